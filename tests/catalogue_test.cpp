// The pencil table's integrity and the lookup by pencil number.

#include "catalogue/Data.h"
#include "platform/SysUtils.h"
#include "tests/support/PencilRange.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

bool IsUpperHex(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); }

TEST(PencilTable, HoldsOneHundredTwentyWellFormedEntries)
{
    // The views compare by their characters, so two entries with the same number collide even
    // though their text lies in different places.
    std::set<std::string_view> numbers;
    int dark = 0;
    for (int i = 1; i <= kPencilCount; ++i) {
        SCOPED_TRACE(i);
        const TPencil& p = PencilTable[i];
        // The length is asserted first because the checks below cut the text at fixed positions:
        // "$00", then six upper-case hex digits.
        ASSERT_EQ(p.ColorCode.size(), 9u);
        EXPECT_EQ(p.ColorCode.substr(0, 3), "$00");
        for (char c : p.ColorCode.substr(3))
            EXPECT_TRUE(IsUpperHex(c)) << p.ColorCode;
        EXPECT_TRUE(p.DarkFlag == "0" || p.DarkFlag == "1");
        EXPECT_GE(p.PencilName.size(), 8u);
        EXPECT_LE(p.PencilName.size(), 26u);
        const std::string_view number = p.PencilName.substr(0, 3);
        // Comparing as text works here because numbers of equal length sort the same way as text
        // and as values.
        EXPECT_GE(number, "101");
        EXPECT_LE(number, "283");
        EXPECT_TRUE(numbers.insert(number).second) << "duplicate " << number;
        // Where plain char is signed, a byte above 0x7F is negative and would pass the comparison
        // without the cast.
        for (char c : p.PencilName)
            EXPECT_LT(static_cast<unsigned char>(c), 0x80u);
        dark += p.DarkFlag == "1";
    }
    EXPECT_EQ(numbers.size(), 120u);
    EXPECT_EQ(dark, 48);
}

TEST(PencilTable, HoldsTheRangeEntryByEntry)
{
    // Expectations come from a separate list that carries its own entry number, so a swapped or
    // shifted table row shows up even when it is well formed.
    for (const RangePencil& expected : kPencilRange) {
        SCOPED_TRACE(expected.entry);
        const TPencil& p = PencilTable[expected.entry];
        EXPECT_EQ(p.PencilName, expected.name);
        EXPECT_EQ(p.ColorCode, expected.colorCode);
        EXPECT_EQ(p.DarkFlag, expected.darkFlag);
    }
}

TEST(PencilTable, ColourTextConvertsThroughTheRunTime)
{
    // "$00D9793F": blue D9, green 79, red 3F.
    const int c = StrToInt(QString::fromLatin1(PencilTable[45].ColorCode.data(), 9));
    // Red sits in the lowest byte: 0x3F is 3 * 16 + 15 = 63. Green, 0x79 = 121, and blue, 0xD9 =
    // 217, follow in the next two bytes.
    EXPECT_EQ(c & 0xFF, 63);
    EXPECT_EQ((c >> 8) & 0xFF, 121);
    EXPECT_EQ((c >> 16) & 0xFF, 217);
    EXPECT_EQ(PencilTable[45].DarkFlag, "1");
    // Neighbours whose brightness order disagrees with their flags: the flag is data.
    EXPECT_EQ(PencilTable[17].DarkFlag, "0");
    EXPECT_EQ(PencilTable[18].DarkFlag, "1");
}

TEST(PencilLists, DifferFromTheTableOnlyInTwoApostrophes)
{
    // Item 0 is a heading, which is why list items and table entries share the indexes 1 to 120.
    EXPECT_EQ(ListText(0), "Mijn Faber Castell Lijst");
    int differing = 0;
    for (int i = 1; i <= kPencilCount; ++i)
        differing += ListText(i) != PencilTable[i].PencilName;
    // The count together with the two named pairs below, entries 61 and 116, proves that the
    // remaining texts are identical in list and table.
    EXPECT_EQ(differing, 2);
    EXPECT_EQ(ListText(61), "159 Hooker's green");
    EXPECT_EQ(PencilTable[61].PencilName, "159 Hookers green");
    EXPECT_EQ(ListText(116), "181 Payne's grey");
    EXPECT_EQ(PencilTable[116].PencilName, "181 Paynes grey");
}

// The index is checked on a miss too, because FindPencil then still returns a definite entry.
struct FindCase {
    std::u16string key;
    int index;
    bool found;
};

TEST(FindPencil, FindsByNumberTextAndReportsMissesAtTheLastEntry)
{
    // Index 120 alone is ambiguous: "252" is really there, while a miss returns it as well, so
    // callers must look at found. The misses show that the whole key has to match: "14" isn't
    // taken as a prefix, "143 " isn't trimmed and "1430" isn't cut short.
    const FindCase cases[] = {
        {u"101", 1, true},     {u"143", 45, true},    {u"159", 61, true},        {u"252", 120, true},
        {u"181", 116, true},   {u"219", 18, true},    {u"100", 120, false},      {u"14", 120, false},
        {u"1430", 120, false}, {u" 14", 120, false},  {u"abc", 120, false},      {u"", 120, false},
        {u"099", 120, false},  {u"143 ", 120, false}, {u"1\u00e93", 120, false}, {u"\U0001F600", 120, false},
    };
    for (const FindCase& c : cases) {
        SCOPED_TRACE(QString::fromStdU16String(c.key).toStdString());
        const TFindResult r = FindPencil(c.key);
        EXPECT_EQ(r.found, c.found);
        EXPECT_EQ(r.index, c.index);
    }
}

TEST(FindPencil, FindsEveryEntryByItsOwnNumber)
{
    for (int i = 1; i <= kPencilCount; ++i) {
        const std::string_view n = PencilTable[i].PencilName.substr(0, 3);
        const TFindResult r = FindPencil(std::u16string(n.begin(), n.end()));
        EXPECT_TRUE(r.found);
        // Requiring the entry's own index, not just a hit, also exposes a repeated number, since
        // one of the two entries would get the other's index.
        EXPECT_EQ(r.index, i);
    }
}

}  // namespace
