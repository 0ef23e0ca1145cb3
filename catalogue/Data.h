#pragma once
// The range of 120 pencils as screen colours, compiled in; nothing loads or changes it.

#include <array>
#include <cstdint>
#include <string_view>

struct TPencil {
    std::string_view ColorCode;   // "$00BBGGRR": the screen colour as the text of a TColor
    std::string_view DarkFlag;    // "1": a name written on this colour is drawn in white
    std::string_view PencilName;  // "143 Cobalt blue": the first three characters are the number
};

inline constexpr int kPencilCount = 120;
inline constexpr int kPencilNumberLength = 3;

// Numbered 1..120 like the pencil lists, whose item 0 is their header, so a list index
// addresses the table directly. Callers keep the index within 1..120.
class TPencilTable {
public:
    constexpr explicit TPencilTable(const std::array<TPencil, kPencilCount>& entries) : entries_(entries) {}
    constexpr const TPencil& operator[](int i) const { return entries_[i - 1]; }

private:
    std::array<TPencil, kPencilCount> entries_;
};

extern const TPencilTable PencilTable;

// The entry's colour text ("$00BBGGRR") read as a colour, 0x00BBGGRR: the one reader of it, for
// the window and the colour tools alike.
std::int32_t PencilColor(int entry);

// The texts of the pencil lists: item 0 is the header, items 1..120 the pencil names, two of
// them with an apostrophe that the table's names lack.
inline constexpr std::string_view kListHeader = "Mijn Faber Castell Lijst";
std::string_view ListText(int item);

struct TFindResult {
    int index;  // 1..120; after a failed search the last entry examined, 120
    bool found;
};

// The entry whose name starts with the key, compared as text: exact, case-sensitive, whole key.
// A key that is not three characters long, or not a pencil number, is simply not found.
TFindResult FindPencil(std::u16string_view key);
