#pragma once
// The left and the right side of the window: which controls and state belong to each, and the
// one way of putting a pencil on a side that every caller shares.

#include "main_window/ProgUnit.h"

struct TSideView {
    int& index;
    TComboBox* list;
    TShape* swatch;
    TLabel* name;
    TEdit* number;
    void (TGradientPanel::*setGradientEnd)(TColor);
};

TSideView SideOf(TMyForm& form, TSide side);

// Swatch fill, name, name colour by the dark flag, gradient end, and "KleurNr" back in Label1.
void PutPencilOnSide(TMyForm& form, TSide side, int entry);
// Puts table entry `entry` on the side as a list choice does: the side's index, the side shown
// by it, both lists in line.
void ChoosePencilForSide(TMyForm& form, TSide side, int entry);
// The pencil of the side's index, unless that is the header or no item; empties the number field.
void ShowSideByIndex(TMyForm& form, TSide side);
// The pencil typed in the side's number field, or "FOUT!" when there is none.
void ShowTypedOnSide(TMyForm& form, TSide side);
// A fixed pencil number on the side: shown, number field emptied, index set.
void ShowNumberOnSide(TMyForm& form, TSide side, int pencilNumber);

inline const QString kNumberLabel = QStringLiteral("KleurNr");
inline const QString kNotFoundLabel = QStringLiteral("FOUT!");
