#pragma once
// The twelve main-colour buttons as the soak knows them, kept apart from the program's own table:
// the pencil each puts on its side, its lighter and darker tone and the caption of the tone row.

#include "main_window/ProgUnit.h"

#include <array>

struct MainColourRow {
    TSpeedButton* TMyForm::*button;
    const char* name;
    TSide side;
    int main;
    int lighter;
    int darker;
    const char* caption;
};

// clang-format off
inline constexpr std::array<MainColourRow, 12> kMainColours{{
    {&TMyForm::btRo,   "btRo",   TSide::Left,  121, 132, 217, "3 Toonwaarden Rood"},
    {&TMyForm::btGe,   "btGe",   TSide::Left,  105, 102, 268, "3 Toonwaarden Geel"},
    {&TMyForm::btBl,   "btBl",   TSide::Left,  110, 146, 144, "3 Toonwaarden Blauw"},
    {&TMyForm::btGr,   "btGr",   TSide::Right, 112, 171, 165, "3 Toonwaarden Groen"},
    {&TMyForm::btVi,   "btVi",   TSide::Right, 137, 138, 141, "3 Toonwaarden Violet"},
    {&TMyForm::btOr,   "btOr",   TSide::Right, 111, 108, 186, "3 Toonwaarden Oranje"},
    {&TMyForm::btRoOr, "btRoOr", TSide::Left,  115, 109, 188, "3 Toonwaarden Rood-Oranje"},
    {&TMyForm::btGeGr, "btGeGr", TSide::Left,  170, 205, 174, "3 Toonwaarden Geel-Groen"},
    {&TMyForm::btBlVi, "btBlVi", TSide::Left,  151, 140, 247, "3 Toonwaarden Blauw-Violet"},
    {&TMyForm::btBlGr, "btBlGr", TSide::Right, 156, 154, 153, "3 Toonwaarden Blauw-Groen"},
    {&TMyForm::btRoVi, "btRoVi", TSide::Right, 134, 119, 194, "3 Toonwaarden Rood-Violet"},
    {&TMyForm::btGeOr, "btGeOr", TSide::Right, 185, 103, 183, "3 Toonwaarden Geel-Oranje"},
}};
// clang-format on

// The window opens with the tone row of "Ro-Vi", so the table above covers start-up too.
inline constexpr int kStartupToneRow = 10;
static_assert(kMainColours[kStartupToneRow].lighter == 119 && kMainColours[kStartupToneRow].main == 134 &&
              kMainColours[kStartupToneRow].darker == 194);
