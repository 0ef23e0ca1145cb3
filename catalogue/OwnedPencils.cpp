/*
 * Turns the text of a hand-edited list of pencil numbers into table entries, and entries back into
 * such text. ParseOwnedPencils cuts the text into lines, strips comments and blanks, looks each
 * number up and ticks the entry off in an array of flags, from which the ascending result is read.
 * OwnedPencilsText uses the same kind of flags, so repeated entries are written once. Its output
 * is made of lines the parser accepts, so the two must change together.
 */
#include "catalogue/OwnedPencils.h"

#include "catalogue/Data.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kEllipsis = "\xE2\x80\xA6";
// Each line has to start with '#', or the parser would report it as a bad line.
constexpr std::string_view kHeader =
    "# Mijn potloden: de potloden in mijn eigen doos, voor Palvenda.\n"
    "# Eén potloodnummer per regel, het nummer dat op het potlood staat (bijvoorbeeld 143).\n"
    "# Alles na een # is commentaar. Zonder dit bestand telt het hele assortiment van 120.\n";
// Three digits at most; one more, 1000, serves the parser as "too large".
constexpr int kLargestNumber = 999;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view Trimmed(std::string_view s)
{
    while (!s.empty() && IsBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

// Entry by the number on the pencil, 0 where no pencil carries it.
std::array<int, kLargestNumber + 1> EntriesByNumber()
{
    std::array<int, kLargestNumber + 1> entries{};
    for (int entry = 1; entry <= kPencilCount; ++entry) {
        int number = 0;
        for (char c : PencilTable[entry].PencilName.substr(0, kPencilNumberLength))
            number = number * 10 + (c - '0');
        entries[std::size_t(number)] = entry;
    }
    return entries;
}

// Cut between characters, not inside one: a UTF-8 continuation byte never starts a character.
std::string Shown(std::string_view line)
{
    std::string shown;
    int characters = 0;
    for (char c : line) {
        // Continuation bytes have 10 as their top bits: of "é", C3 A9, only C3 counts. The cut
        // comes at the start of character 41, so a line of exactly 40 stays whole.
        const bool starts = (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        if (starts && ++characters > kOwnedLineShown) {
            shown += kEllipsis;
            break;
        }
        shown += static_cast<unsigned char>(c) < 0x20 || c == 0x7F ? '?' : c;
    }
    return shown;
}

std::vector<int> WholeRange()
{
    std::vector<int> entries(kPencilCount);
    for (int entry = 1; entry <= kPencilCount; ++entry)
        entries[std::size_t(entry - 1)] = entry;
    return entries;
}

}  // namespace

TOwnedPencils ParseOwnedPencils(std::string_view text)
{
    if (text.starts_with(kByteOrderMark))
        text.remove_prefix(kByteOrderMark.size());
    TOwnedPencils result;
    // Tested after the byte-order mark is gone, so a file holding only that mark counts as empty
    // too.
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) {
        result.entries = WholeRange();
        result.firstBad = TOwnedBadLine{0, TOwnedFault::Empty, {}};
        result.badLines = 1;
        return result;
    }
    static const std::array<int, kLargestNumber + 1> entryOf = EntriesByNumber();
    std::array<bool, kPencilCount + 1> owned{};
    bool anyNumber = false;
    int lineNumber = 0;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        // A last line without '\n' ends at the text's size, and remove_prefix must not go beyond
        // that.
        text.remove_prefix(std::min(end + 1, text.size()));
        ++lineNumber;
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        const std::string_view content = Trimmed(line.substr(0, line.find('#')));
        if (content.empty())
            continue;
        int number = 0;  // capped: only whether it is a pencil's matters
        bool digits = true;
        for (char c : content) {
            if (!IsDigit(c)) {
                digits = false;
                break;
            }
            // The cap keeps a long row of digits from overflowing: "1430" becomes 1000 and stays
            // there. Leading zeros do no harm, "0143" is 143.
            number = std::min(number * 10 + (c - '0'), kLargestNumber + 1);
        }
        std::optional<TOwnedFault> fault;
        const int entry = digits && number <= kLargestNumber ? entryOf[std::size_t(number)] : 0;
        if (!digits)
            fault = TOwnedFault::NotANumber;
        else if (entry == 0)
            fault = TOwnedFault::NoSuchPencil;
        else if (owned[std::size_t(entry)])
            fault = TOwnedFault::Duplicate;
        else
            owned[std::size_t(entry)] = anyNumber = true;
        // The count goes up only when there is a fault, and is 0 before the first one, so later
        // faults are counted but not kept.
        if (fault && result.badLines++ == 0)
            result.firstBad = TOwnedBadLine{lineNumber, *fault, Shown(line)};
    }
    // Both conditions matter: a file of comments alone has no bad line and goes on to an empty
    // result.
    if (!anyNumber && result.badLines > 0) {
        result.entries = WholeRange();
        return result;
    }
    for (int entry = 1; entry <= kPencilCount; ++entry)
        if (owned[std::size_t(entry)])
            result.entries.push_back(entry);
    return result;
}

std::string OwnedPencilsText(std::span<const int> entries)
{
    std::array<bool, kPencilCount + 1> owned{};
    for (int entry : entries)
        if (entry >= 1 && entry <= kPencilCount)
            owned[std::size_t(entry)] = true;
    std::string text(kHeader);
    for (int entry = 1; entry <= kPencilCount; ++entry) {
        if (!owned[std::size_t(entry)])
            continue;
        const std::string_view name = PencilTable[entry].PencilName;
        text += name.substr(0, kPencilNumberLength);
        text += "  # ";
        text += name.substr(kPencilNumberLength + 1);
        text += '\n';
    }
    return text;
}
