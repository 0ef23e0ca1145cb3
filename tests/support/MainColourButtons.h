#pragma once
// The twelve main-colour buttons as the tests and the soak expect them: the pencil each puts on
// its side, the row of lighter, main and darker tone, and the caption of that row. Written out
// independently of the program's own tables, so that a slip in those shows up as a difference.

#include "main_window/ProgUnit.h"

#include <array>

// A pencil by its number and by the name under which the pencil table holds it.
struct NamedPencil {
    int number;
    const char* name;
};

struct MainColourButton {
    const char* button;
    TSide side;  // upper row: left; lower row, the complements of the buttons above: right
    NamedPencil main;
    int position;  // the main pencil's list index, which lands in the side's index
    NamedPencil lighter;
    NamedPencil darker;
    const char* toneCaption;  // lbLMD
};

// clang-format off
inline constexpr auto kMainColourButtons = std::to_array<MainColourButton>({
    {"btRo",   TSide::Left,  {121, "121 Pale geranium lake"},   16, {132, "132 Light flesh"},
                             {217, "217 Middle cadmium red"},   "3 Toonwaarden Rood"},
    {"btGe",   TSide::Left,  {105, "105 Light cadmium yellow"},  6, {102, "102 Cream"},
                             {268, "268 Green gold"},           "3 Toonwaarden Geel"},
    {"btBl",   TSide::Left,  {110, "110 Phthalo blue"},         49, {146, "146 Smalt blue / Hemels..."},
                             {144, "144 Cobalt blue-greenish"}, "3 Toonwaarden Blauw"},
    {"btGr",   TSide::Right, {112, "112 Leaf green"},           67, {171, "171 Light green"},
                             {165, "165 Juniper green"},        "3 Toonwaarden Groen"},
    {"btVi",   TSide::Right, {137, "137 Blue violet"},          39, {138, "138 Violet"},
                             {141, "141 Delft blue"},           "3 Toonwaarden Violet"},
    {"btOr",   TSide::Right, {111, "111 Cadmium orange"},       11, {108, "108 Dark cadmium yellow"},
                             {186, "186 Terracotta"},           "3 Toonwaarden Oranje"},
    {"btRoOr", TSide::Left,  {115, "115 Dark cadmium orange"},  13, {109, "109 Dark chrome yellow"},
                             {188, "188 Sanguine"},             "3 Toonwaarden Rood-Oranje"},
    {"btGeGr", TSide::Left,  {170, "170 May green"},            73, {205, "205 Cadmium yellow lemon"},
                             {174, "174 Chrome green opaque"},  "3 Toonwaarden Geel-Groen"},
    {"btBlVi", TSide::Left,  {151, "151 Helioblue-reddish"},    43, {140, "140 Light ultramarine"},
                             {247, "247 Indianthrene blue"},    "3 Toonwaarden Blauw-Violet"},
    {"btBlGr", TSide::Right, {156, "156 Cobalt green"},         57, {154, "154 Light cobalt turquoise"},
                             {153, "153 Cobalt turquoise"},     "3 Toonwaarden Blauw-Groen"},
    {"btRoVi", TSide::Right, {134, "134 Crimson"},              32, {119, "119 Light magenta"},
                             {194, "194 Red-violet"},           "3 Toonwaarden Rood-Violet"},
    {"btGeOr", TSide::Right, {185, "185 Napels yellow"},        93, {103, "103 Ivory"},
                             {183, "183 Light yellow ochre"},   "3 Toonwaarden Geel-Oranje"},
});
// clang-format on
static_assert(kMainColourButtons.size() == 12);
