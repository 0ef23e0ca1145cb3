#pragma once
// The pencils in the artist's own box, kept as a text file that is easy to edit by hand: one
// pencil number per line, the number printed on the pencil (143, not its place in the range);
// '#' starts a comment; blank lines and spaces around a number are allowed. Reading and writing
// the file, and wording the messages, are the window's; this is the text only.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

enum class TOwnedFault {
    Empty,         // no characters but spaces and line ends: read as no file, so all pencils
    NotANumber,    // anything but digits, such as a name or a number followed by text
    NoSuchPencil,  // digits that no pencil carries, such as 114 or 999
    Duplicate,     // a number given on an earlier line already
};

// A bad line's text is kept to this many characters, and "…" added where it was cut.
inline constexpr int kOwnedLineShown = 40;

struct TOwnedBadLine {
    int line = 0;  // 1-based; 0 for an empty file
    TOwnedFault fault = TOwnedFault::NotANumber;
    std::string text;  // as written, shortened, control characters shown as '?'

    friend bool operator==(const TOwnedBadLine&, const TOwnedBadLine&) = default;
};

struct TOwnedPencils {
    std::vector<int> entries;  // table entries 1..120, ascending
    std::optional<TOwnedBadLine> firstBad;
    int badLines = 0;

    friend bool operator==(const TOwnedPencils&, const TOwnedPencils&) = default;
};

// The valid numbers are used and the first bad line reported; one pass over the text. Line ends
// may be "\n" or "\r\n", as editors on either system write them, and a UTF-8 byte-order mark at
// the start is skipped: neither is a fault. A file with no number at all and a bad line, like an
// empty one, says nothing about the box, so all pencils are used; a file with comments only (as
// written for an empty set) owns none.
TOwnedPencils ParseOwnedPencils(std::string_view text);

// A Dutch header saying what the file is, then the given entries' numbers, one a line in the
// range's order, each with its name as a comment. Entries outside 1..120 are left out.
std::string OwnedPencilsText(std::span<const int> entries);
