// The owned-pencils file: what is used and what is reported for files a user may really have,
// and that a written set reads back as itself.

#include "catalogue/Data.h"
#include "catalogue/OwnedPencils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

namespace {

// The entries of pencil numbers, looked up with the table's own search.
std::vector<int> EntriesOf(std::initializer_list<int> numbers)
{
    std::vector<int> entries;
    // FindPencil takes UTF-16 text, and widening char by char is enough because std::to_string
    // yields only ASCII digits. A miss also returns an index, 120, so the found check is what
    // stops a mistyped number in a row from passing as the last pencil.
    for (int number : numbers) {
        const std::string key = std::to_string(number);
        const TFindResult found = FindPencil(std::u16string(key.begin(), key.end()));
        EXPECT_TRUE(found.found) << number;
        entries.push_back(found.index);
    }
    // Table order isn't number order (219 is entry 18, 143 is entry 45), so sorting lets a row
    // list its numbers freely and still compare equal to the ascending entries of the parser.
    std::sort(entries.begin(), entries.end());
    return entries;
}

// Entries count from 1, as in PencilTable. This is the expected result where a text yields no
// usable number and isn't merely comments.
std::vector<int> AllEntries()
{
    std::vector<int> entries;
    for (int entry = 1; entry <= kPencilCount; ++entry)
        entries.push_back(entry);
    return entries;
}

// Printable noise in lines of varying length, without a digit-only line among them.
std::string Noise(std::size_t size, unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> byte(0, 255), lineLength(0, 200);
    std::string noise;
    while (noise.size() < size) {
        // The leading x keeps a line from being blank, a comment or a number, whatever bytes
        // follow, so each generated line must be reported as bad.
        noise += 'x';
        for (int n = lineLength(random); n > 0; --n) {
            const char c = char(byte(random));
            // A random newline would split the line and might leave a blank or numeric piece.
            // Replacing it keeps one newline per line, which the line count in the test relies on.
            noise += c == '\n' ? ' ' : c;
        }
        noise += '\n';
    }
    return noise;
}

TEST(OwnedPencils, UseTheValidNumbersAndReportTheFirstBadLine)
{
    using enum TOwnedFault;
    // The first 40 characters end after "veertig" and take 42 bytes, since É and é are two bytes
    // each in UTF-8. Hence the substr(0, 42) in the row that uses this text.
    const std::string longLine = "Één heel lange regel die niet in veertig tekens past, dus afgekapt";
    // An unset firstBad means nothing is reported. A negative badLines marks a noise row, whose
    // report is checked by rules instead of by exact values.
    struct Row {
        const char* what;
        std::string text;
        std::vector<int> used;
        std::optional<TOwnedBadLine> firstBad;
        int badLines;
    };
    const Row rows[] = {
        {"numbers", "143\n101\n283", EntriesOf({101, 143, 283}), {}, 0},
        {"comments, blank lines, spaces", "# mijn doos\n\n  143  \n\t101\t# wit\n   \n", EntriesOf({101, 143}), {}, 0},
        {"Windows line ends", "143\r\n101\r\n", EntriesOf({101, 143}), {}, 0},
        {"byte-order mark",
         "\xEF\xBB\xBF"
         "143\n",
         EntriesOf({143}),
         {},
         0},
        {"only comments: no pencils", "# geen\n", {}, {}, 0},
        {"text", "143\nCobalt blue\n101\n", EntriesOf({101, 143}), TOwnedBadLine{2, NotANumber, "Cobalt blue"}, 1},
        {"a number and its name", "143 Cobalt blue\n101\n", EntriesOf({101}),
         TOwnedBadLine{1, NotANumber, "143 Cobalt blue"}, 1},
        {"a carriage return alone", "143\r101\n", AllEntries(), TOwnedBadLine{1, NotANumber, "143?101"}, 1},
        {"out of range", "143\n\n100\n999\n-143\n", EntriesOf({143}), TOwnedBadLine{3, NoSuchPencil, "100"}, 3},
        {"no pencil of that number", "114\n143\n", EntriesOf({143}), TOwnedBadLine{1, NoSuchPencil, "114"}, 1},
        {"a very long number", "143\n99999999999999999999999\n", EntriesOf({143}),
         TOwnedBadLine{2, NoSuchPencil, "99999999999999999999999"}, 1},
        {"duplicates", "143\n101\n0143\n143 # nog eens\n", EntriesOf({101, 143}), TOwnedBadLine{3, Duplicate, "0143"},
         2},
        {"empty file", "", AllEntries(), TOwnedBadLine{0, Empty, ""}, 1},
        {"only line ends and a mark", "\xEF\xBB\xBF \r\n\n", AllEntries(), TOwnedBadLine{0, Empty, ""}, 1},
        {"a long line, cut between characters", "143\n" + longLine, EntriesOf({143}),
         TOwnedBadLine{2, NotANumber, longLine.substr(0, 42) + "…"}, 1},
        {"1 MB of noise after a number", "143\n" + Noise(1 << 20, 1), EntriesOf({143}), {}, -1},
        {"1 MB of noise, no number", Noise(1 << 20, 2), AllEntries(), {}, -1},
        {"1 MB on one line", std::string(1 << 20, 'z'), AllEntries(),
         TOwnedBadLine{1, NotANumber, std::string(40, 'z') + "…"}, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const TOwnedPencils read = ParseOwnedPencils(row.text);
        EXPECT_EQ(read.entries, row.used);
        if (row.badLines >= 0) {
            EXPECT_EQ(read.firstBad, row.firstBad);
            EXPECT_EQ(read.badLines, row.badLines);
            continue;
        }
        // Noise: every line is bad, the first one after the number is reported, kept short.
        const int firstNoise = row.used.size() == 1 ? 2 : 1;
        const std::size_t lines = std::size_t(std::count(row.text.begin(), row.text.end(), '\n'));
        // This must stop the test, because the checks below dereference the optional.
        ASSERT_TRUE(read.firstBad);
        EXPECT_EQ(read.firstBad->line, firstNoise);
        EXPECT_EQ(read.firstBad->fault, NotANumber);
        // The limit is in bytes: up to four for each UTF-8 character shown, plus three for the
        // ellipsis.
        EXPECT_LE(read.firstBad->text.size(), 4u * kOwnedLineShown + 3);
        EXPECT_EQ(std::size_t(read.badLines), lines - std::size_t(firstNoise - 1));
    }
}

TEST(OwnedPencils, ReadBackAsWritten)
{
    std::mt19937 random(7);
    std::vector<int> some = AllEntries();
    std::shuffle(some.begin(), some.end(), random);
    // Cutting a shuffled full list gives 87 distinct entries in no order, so the written text
    // can't depend on sorted input.
    some.resize(87);
    const std::vector<int> sets[] = {{}, {1}, {120}, AllEntries(), some};
    for (const std::vector<int>& set : sets) {
        SCOPED_TRACE(set.size());
        const std::string text = OwnedPencilsText(set);
        std::vector<int> sorted = set;
        std::sort(sorted.begin(), sorted.end());
        // The empty set must come back as empty and without a fault. Its text therefore has to
        // hold a comment line, since a text with no content would read as the whole range.
        EXPECT_EQ(ParseOwnedPencils(text), (TOwnedPencils{sorted, {}, 0}));
        // In the range's order: each number line holds the next owned entry's number.
        std::size_t next = 0, at = 0;
        while (at < text.size()) {
            // On a last line without a newline, find returns npos and substr stops at the end of
            // the text. The step below then moves past the end and finishes the loop.
            const std::string line = text.substr(at, text.find('\n', at) - at);
            at += line.size() + 1;
            if (line.starts_with('#'))
                continue;
            // A surplus line must end the test here, before sorted is indexed out of range. Blank
            // lines aren't skipped, so they count as number lines and fail.
            ASSERT_LT(next, sorted.size());
            EXPECT_EQ(line.substr(0, 3), PencilTable[sorted[next++]].PencilName.substr(0, 3));
        }
        // Catches the opposite case, owned entries that were never written.
        EXPECT_EQ(next, sorted.size());
        EXPECT_TRUE(text.starts_with("# ")) << "the file says what it is";
    }
}

}  // namespace
