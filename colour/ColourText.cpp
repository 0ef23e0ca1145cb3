/*
 * Scans a text from left to right for hash and rgb( codes and reduces what it finds to one colour.
 * The readers add one entry per code to a shared list, an empty one for a broken code, and return
 * the position where scanning goes on. Only after the whole text is read is the list judged, so a
 * broken code late in the text still cancels a good one before it.
 */
#include "colour/ColourText.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// ASCII only: other scripts' digits and full-width signs are no part of a code.
bool IsHexDigit(char16_t c) { return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F'); }
bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
bool IsWordChar(char16_t c)
{
    return IsHexDigit(c) || (c >= u'g' && c <= u'z') || (c >= u'G' && c <= u'Z') || c == u'_';
}
bool IsSpace(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f' || c == u'\v'; }

// Takes only characters that passed IsHexDigit. Setting bit 0x20 folds capitals to small letters:
// F becomes f, 5 + 10 = 15.
int HexValue(char16_t c)
{
    if (c <= u'9')
        return c - u'0';
    return (c | 0x20) - u'a' + 10;
}

// Red goes in the lowest byte, so #3F79D9 becomes 0xD9793F.
TColor Rgb(int r, int g, int b) { return r | (g << 8) | (b << 16); }

// What one piece of the text says: a colour, or none for a code that is broken.
using Found = std::optional<TColor>;

// "#" and three or six hex digits, standing alone. `at` is on the '#'; returns where the piece ends.
std::size_t ReadHash(std::u16string_view text, std::size_t at, std::vector<Found>& found)
{
    // Runs over the whole word, not just hex digits, so that #12345G fails as one piece instead of
    // being cut short.
    std::size_t end = at + 1;
    while (end < text.size() && IsWordChar(text[end]))
        ++end;
    const std::u16string_view digits = text.substr(at + 1, end - at - 1);
    // A code glued to a word or a second hash is broken, as in 143#3F79D9 or #FFF#FFF.
    const bool joined = at > 0 && (IsWordChar(text[at - 1]) || text[at - 1] == u'#');
    const bool hex = std::all_of(digits.begin(), digits.end(), IsHexDigit);
    // A lone hash passes the hex test, which holds for no digits, and is turned down by its
    // length.
    if (joined || !hex || (digits.size() != 3 && digits.size() != 6)) {
        found.emplace_back();
        return std::max(end, at + 1);
    }
    if (digits.size() == 3) {
        // Times 17 doubles the digit: F gives 15 * 17 = 255, the same as FF.
        const auto twice = [&](std::size_t i) { return HexValue(digits[i]) * 17; };
        found.emplace_back(Rgb(twice(0), twice(1), twice(2)));
    } else {
        const auto pair = [&](std::size_t i) { return HexValue(digits[i]) * 16 + HexValue(digits[i + 1]); };
        found.emplace_back(Rgb(pair(0), pair(2), pair(4)));
    }
    return end;
}

void SkipSpaces(std::u16string_view text, std::size_t& at)
{
    while (at < text.size() && IsSpace(text[at]))
        ++at;
}

// A whole number 0..255 at `at`, spaces before it allowed.
std::optional<int> ReadChannel(std::u16string_view text, std::size_t& at)
{
    SkipSpaces(text, at);
    const std::size_t start = at;
    // Stops after a fourth digit, enough to tell that the number is too long; the value below then
    // has at most three digits and cannot overflow.
    while (at < text.size() && IsDigit(text[at]) && at - start < 4)
        ++at;
    if (at == start || at - start > 3 || (at < text.size() && IsDigit(text[at])))
        return std::nullopt;
    int value = 0;
    for (std::size_t i = start; i < at; ++i)
        value = value * 10 + (text[i] - u'0');
    return value <= 255 ? std::optional<int>(value) : std::nullopt;
}

bool ReadSign(std::u16string_view text, std::size_t& at, char16_t sign)
{
    SkipSpaces(text, at);
    if (at >= text.size() || text[at] != sign)
        return false;
    ++at;
    return true;
}

// "rgb(" three channels ")", any case. `at` is on the 'r'; returns where the piece ends.
std::size_t ReadRgb(std::u16string_view text, std::size_t at, std::vector<Found>& found)
{
    std::size_t end = at + 4;
    std::optional<int> channels[3];
    bool whole = true;
    for (int i = 0; i < 3 && whole; ++i) {
        channels[i] = ReadChannel(text, end);
        whole = channels[i].has_value() && ReadSign(text, end, i < 2 ? u',' : u')');
    }
    if (!whole) {
        found.emplace_back();
        // Resumes just after the bracket, since end may have stopped anywhere inside the broken
        // code.
        return at + 4;
    }
    found.emplace_back(Rgb(*channels[0], *channels[1], *channels[2]));
    return end;
}

bool StartsRgb(std::u16string_view text, std::size_t at)
{
    // The subtraction needs at to be no greater than the text's size, or it would wrap around.
    if (text.size() - at < 4 || (at > 0 && IsWordChar(text[at - 1])))
        return false;
    const char16_t* word = u"rgb(";
    // Only the letters are case-folded; folding the bracket too would let the control character
    // 0x08 pass for it.
    for (std::size_t i = 0; i < 4; ++i)
        if ((i < 3 ? text[at + i] | 0x20 : text[at + i]) != word[i])
            return false;
    return true;
}

std::u16string_view Trimmed(std::u16string_view text)
{
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

}  // namespace

std::optional<TColor> ColourInText(std::u16string_view text)
{
    // A bare code, as typed into a field meant for one.
    const std::u16string_view bare = Trimmed(text);
    if (bare.size() == 6 && std::all_of(bare.begin(), bare.end(), IsHexDigit)) {
        std::vector<Found> found;
        // The added hash lets ReadHash do the conversion; at position 0 nothing can be joined to
        // it.
        const std::u16string hashed = u"#" + std::u16string(bare);
        ReadHash(hashed, 0, found);
        return found.front();
    }
    std::vector<Found> found;
    // Every branch moves at least one character on, so the loop ends.
    for (std::size_t at = 0; at < text.size();) {
        if (text[at] == u'#')
            at = ReadHash(text, at, found);
        else if (StartsRgb(text, at))
            at = ReadRgb(text, at, found);
        else
            ++at;
    }
    if (found.empty() || std::any_of(found.begin(), found.end(), [](const Found& f) { return !f; }))
        return std::nullopt;
    // Reading the entries relies on the check above: the list has one, and none is empty.
    const TColor first = *found.front();
    const bool one = std::all_of(found.begin(), found.end(), [&](const Found& f) { return *f == first; });
    return one ? std::optional<TColor>(first) : std::nullopt;
}
