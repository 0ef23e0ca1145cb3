/*
 * Holds the pencil range as a compiled-in table and answers lookups on it by entry and by printed
 * number. The rows are checked during compilation for unique three-digit numbers and well-formed
 * colour codes, so the functions below parse them without checks of their own. Two numberings meet
 * here: an entry is a row's place, 1 to 120, while the number is the text at the start of its
 * name; FindPencil goes from the second to the first. The data is constant, so calls need no order
 * and share no changing state.
 */
#include "catalogue/Data.h"

#include <algorithm>

namespace {

// A row's place is its entry number, which callers use as an index: 143 Cobalt blue is entry 45.
// Inserting or reordering rows therefore shifts the entries of the rows after it, and the items in
// kListSpellings have to move along. The array has a fixed size, so a row too many doesn't
// compile, and a row too few leaves an empty last entry that the checks below refuse.
constexpr std::array<TPencil, kPencilCount> kEntries{{
    {"$00F1FAFD", "0", "101 White"},                   // 1
    {"$00E5F9FB", "0", "103 Ivory"},                   // 2
    {"$00C9FAFC", "0", "102 Cream"},                   // 3
    {"$009CFCFD", "0", "104 Light yellow glaze"},      // 4
    {"$0071F9F5", "0", "205 Cadmium yellow lemon"},    // 5
    {"$0077FBFD", "0", "105 Light cadmium yellow"},    // 6
    {"$0063F6FB", "0", "106 Light chrome yellow"},     // 7
    {"$0059EEFC", "0", "107 Cadmium yellow"},          // 8
    {"$0036ECFA", "0", "108 Dark cadmium yellow"},     // 9
    {"$0065D3FB", "0", "109 Dark chrome yellow"},      // 10
    {"$002DBDF9", "0", "111 Cadmium orange"},          // 11
    {"$002694F6", "0", "113 Orange glaze"},            // 12
    {"$00207FF6", "0", "115 Dark cadmium orange"},     // 13
    {"$00236EF4", "0", "117 Light cadmium red"},       // 14
    {"$001E5AF1", "0", "118 Scarlet red"},             // 15
    {"$004F42F0", "0", "121 Pale geranium lake"},      // 16
    {"$00234DF0", "0", "223 Deep red"},                // 17
    {"$001A14E4", "1", "219 Deep scarlet red"},        // 18
    {"$004316DC", "1", "126 Permanent carmine"},       // 19
    {"$005C13D7", "1", "226 Alizarin crimson"},        // 20
    {"$002535C2", "1", "217 Middle cadmium red"},      // 21
    {"$004F18A9", "1", "225 Dark red"},                // 22
    {"$00681EC4", "1", "142 Madder / Kraplak"},        // 23
    {"$006956E1", "0", "127 Pink carmine"},            // 24
    {"$00827CED", "0", "124 Rose carmine"},            // 25
    {"$00AB85EC", "0", "129 Pink madder lake"},        // 26
    {"$009D78EB", "0", "128 Light purple pink"},       // 27
    {"$008B5AE6", "0", "123 Fuchsia"},                 // 28
    {"$006425A9", "1", "133 Magenta"},                 // 29
    {"$009756BA", "1", "125 Middle purple pink"},      // 30
    {"$00D09EED", "0", "119 Light magenta"},           // 31
    {"$00CA87E4", "0", "134 Crimson"},                 // 32
    {"$009667BC", "1", "135 Light red-violet"},        // 33
    {"$006D4E98", "1", "194 Red-violet"},              // 34
    {"$00C795C7", "0", "160 Manganese Violet"},        // 35
    {"$00D3A5C5", "0", "138 Violet"},                  // 36
    {"$00D17BBC", "0", "136 Purple violet"},           // 37
    {"$00A94C6C", "1", "249 Mauve"},                   // 38
    {"$00C1788B", "0", "137 Blue violet"},             // 39
    {"$00962E3B", "1", "141 Delft blue"},              // 40
    {"$00745A49", "1", "157 Dark Indigo"},             // 41
    {"$0080574A", "1", "247 Indianthrene blue"},       // 42
    {"$00B95D24", "1", "151 Helioblue-reddish"},       // 43
    {"$009A721D", "1", "144 Cobalt blue-greenish"},    // 44
    {"$00D9793F", "1", "143 Cobalt blue"},             // 45
    {"$00DB8166", "1", "120 Ultramarine"},             // 46
    {"$00EEA894", "0", "140 Light ultramarine"},       // 47
    {"$00F2CEC3", "0", "146 Smalt blue / Hemels..."},  // 48
    {"$00C08121", "1", "110 Phthalo blue"},            // 49
    {"$00E29755", "1", "152 Middle phthalo blue"},     // 50
    {"$00EBBD8D", "0", "145 Light phthalo blue"},      // 51
    {"$00967434", "1", "149 Bluish turquoise"},        // 52
    {"$0093511F", "1", "246 Prussian blue"},           // 53
    {"$00827026", "1", "155 Helio turquoise"},         // 54
    {"$00A08127", "1", "153 Cobalt turquoise"},        // 55
    {"$00E3D595", "0", "154 Light cobalt turquoise"},  // 56
    {"$00C9B666", "0", "156 Cobalt green"},            // 57
    {"$00726921", "1", "158 Deep cobalt green"},       // 58
    {"$0096B335", "0", "161 Phthalo green"},           // 59
    {"$00AAB335", "0", "276 Chrome oxide green f."},   // 60
    {"$00676D2E", "1", "159 Hookers green"},           // 61
    {"$00748220", "1", "264 Dark phthalo green"},      // 62
    {"$008EC750", "0", "163 Emerald green"},           // 63
    {"$009FD06B", "0", "162 Light phthalo green"},     // 64
    {"$008FEACB", "0", "171 Light green"},             // 65
    {"$0072DDA3", "0", "166 Grass green"},             // 66
    {"$0077D492", "0", "112 Leaf green"},              // 67
    {"$002D8A3D", "0", "266 Permanent green"},         // 68
    {"$0051613A", "1", "267 Pine green"},              // 69
    {"$00697C4E", "1", "165 Juniper green"},           // 70
    {"$0041697A", "1", "173 Olive green yellowish"},   // 71
    {"$002DAED9", "0", "268 Green gold"},              // 72
    {"$005BC0C0", "0", "170 May green"},               // 73
    {"$005BB2AE", "0", "168 Earth green yellowish"},   // 74
    {"$00428A76", "0", "167 Perm. green olive"},       // 75
    {"$004F6B4D", "1", "278 Chrome oxide green"},      // 76
    {"$0063908C", "0", "174 Chrome green opaque"},     // 77
    {"$009DB0A3", "0", "172 Earth green"},             // 78
    {"$00616099", "1", "169 Caput mortum"},            // 79
    {"$00695A8F", "1", "263 Caput mortum violet"},     // 80
    {"$006050B8", "1", "193 Burnt carmine"},           // 81
    {"$009093F4", "0", "130 Dark Flesh"},              // 82
    {"$00929EF5", "0", "131 Medium flesh"},            // 83
    {"$006868E8", "0", "191 Pompeian red"},            // 84
    {"$00B9CEF8", "0", "132 Light flesh"},             // 85
    {"$0092ABE7", "0", "189 Cinnamon"},                // 86
    {"$004C70D2", "0", "190 Venetian red"},            // 87
    {"$005C3FA9", "1", "192 Indian red"},              // 88
    {"$002A74D8", "0", "188 Sanguine"},                // 89
    {"$0060A9EB", "0", "186 Terracotta"},              // 90
    {"$003480D3", "0", "187 Burnt ochre"},             // 91
    {"$0064BCE6", "0", "183 Light yellow ochre"},      // 92
    {"$005FD3F5", "0", "185 Napels yellow"},           // 93
    {"$0061C7F8", "0", "184 Dark Napels ochre"},       // 94
    {"$005580AE", "0", "182 Brown ochre"},             // 95
    {"$00206A97", "1", "180 Raw umber"},               // 96
    {"$00325C97", "1", "283 Burnt siena"},             // 97
    {"$005281A9", "0", "179 Bistre"},                  // 98
    {"$00547597", "1", "178 Nougat"},                  // 99
    {"$00365776", "1", "280 Burnt umber"},             // 100
    {"$001F3751", "1", "176 Van Dyck brown"},          // 101
    {"$00424D66", "1", "177 Walnut brown"},            // 102
    {"$003E4950", "1", "175 Dark sepia"},              // 103
    {"$00565A5D", "1", "275 Warm grey VI"},            // 104
    {"$00656A6E", "1", "274 Warm grey V"},             // 105
    {"$007D818B", "0", "273 Warm grey IV"},            // 106
    {"$00A6AFBC", "0", "272 Warm grey III"},           // 107
    {"$00BCCCD9", "0", "271 Warm grey II"},            // 108
    {"$00CFDCE5", "0", "270 Warm grey I"},             // 109
    {"$00DDE2E7", "0", "230 Cold grey I"},             // 110
    {"$00D4DADF", "0", "231 Cold grey II"},            // 111
    {"$00B5B4BA", "0", "232 Cold grey III"},           // 112
    {"$0098989F", "0", "233 Cold grey IV"},            // 113
    {"$00828186", "1", "234 Cold grey V"},             // 114
    {"$006E6F73", "1", "235 Cold grey VI"},            // 115
    {"$005C5856", "1", "181 Paynes grey"},             // 116
    {"$003E4143", "1", "199 Black"},                   // 117
    {"$00D7D7D6", "0", "251 Silver"},                  // 118
    {"$0087B9C1", "0", "250 Gold"},                    // 119
    {"$00868699", "0", "252 Copper"},                  // 120
}};

// Asks for at least five characters: three digits, a blank and one character of name. Code that
// cuts a name after its number and blank can then count on text being left. The size is tested
// first, so the indexing never runs past a short name.
constexpr bool IsPencilName(std::string_view name)
{
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    return name.size() >= 5 && digit(name[0]) && digit(name[1]) && digit(name[2]) && name[3] == ' ';
}

// Compares each row's first three characters with those of the rows after it, then checks the form
// of the names. The quadratic loop costs nothing at run time, since its only use is in the
// assertion below. Comparing text is enough because the form is fixed: with exactly three digits,
// two different texts can't be the same number.
constexpr bool NumbersAreUnique()
{
    for (std::size_t i = 0; i < kEntries.size(); ++i)
        for (std::size_t j = i + 1; j < kEntries.size(); ++j)
            if (kEntries[i].PencilName.substr(0, kPencilNumberLength) ==
                kEntries[j].PencilName.substr(0, kPencilNumberLength))
                return false;
    return std::all_of(kEntries.begin(), kEntries.end(), [](const TPencil& p) { return IsPencilName(p.PencilName); });
}
// Lookups rely on this: with a number given twice, FindPencil would stop at the first of the two
// rows and the second could never be found by its number.
static_assert(NumbersAreUnique(), "every pencil number occurs once, as three digits and a blank");

// A colour code is "$" and eight hexadecimal digits, upper case, as the table writes them.
constexpr int HexDigit(char c) { return c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1; }

// Lower-case digits are refused, as HexDigit knows upper case only and gives -1 for the rest.
// PencilColor adds up those results unchecked, so a code that slipped through with a bad digit
// would turn into a wrong colour without any error.
constexpr bool IsColorCode(std::string_view code)
{
    return code.size() == 9 && code[0] == '$' &&
           std::all_of(code.begin() + 1, code.end(), [](char c) { return HexDigit(c) >= 0; });
}
static_assert(std::all_of(kEntries.begin(), kEntries.end(), [](const TPencil& p) { return IsColorCode(p.ColorCode); }),
              "every colour code is $ and eight hexadecimal digits");

// The lists spell two names with an apostrophe; lookup reads only the number, so this is display only.
struct ListSpelling {
    // The entry in kEntries, not the number on the pencil: 61 is the row of 159.
    int item;
    std::string_view text;
};
// Only names that differ from the table's belong here; ListText takes the others from the table.
// The whole text is replaced, so each spelling has to repeat the pencil's number.
constexpr std::array<ListSpelling, 2> kListSpellings{{
    {61, "159 Hooker's green"},
    {116, "181 Payne's grey"},
}};

}  // namespace

// Built from constants by a constexpr constructor, so it is ready before any start-up code runs,
// and initialisers of other globals may read it.
const TPencilTable PencilTable{kEntries};

// Drops the "$" and reads the eight digits from the left, multiplying by 16 at each step. Entry
// 45, "$00D9793F", gives 0x00D9793F: blue 217, green 121, red 63. Eight digits just fill the
// unsigned 32 bits, and as the rows start with 00 the signed result isn't negative.
std::int32_t PencilColor(int entry)
{
    std::uint32_t value = 0;
    for (const char c : PencilTable[entry].ColorCode.substr(1))
        value = value * 16 + std::uint32_t(HexDigit(c));
    return std::int32_t(value);
}

std::string_view ListText(int item)
{
    // Must come before the table is read: the table subtracts 1 from its index, so item 0 would
    // reach before the first row.
    if (item == 0)
        return kListHeader;
    for (const ListSpelling& s : kListSpellings)
        if (s.item == item)
            return s.text;
    // As with the other two returns, the view points at a string literal and stays valid for the
    // whole run.
    return PencilTable[item].PencilName;
}

// Walks the rows from entry 1 and stops at the first match. "143" gives {45, true}, and "120"
// gives entry 46, Ultramarine, not the last entry. "114" is on no pencil, so the loop runs out
// with i at 120 and gives {120, false}; callers have to look at found, as the index alone looks
// valid.
TFindResult FindPencil(std::u16string_view key)
{
    auto matches = [key](std::string_view name) {
        // The length comes first because the comparison reads as many characters of the name as
        // the key has: an empty key would match the first row, and a long one could read past a
        // name's end.
        return key.size() == kPencilNumberLength &&
               std::equal(key.begin(), key.end(), name.begin(),
                          [](char16_t k, char c) { return k == char16_t(static_cast<unsigned char>(c)); });
    };
    int i = 0;
    do {
        ++i;
        if (matches(PencilTable[i].PencilName))
            return {i, true};
    } while (i < kPencilCount);
    return {i, false};
}
