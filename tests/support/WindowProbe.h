#pragma once
// Reading what the window shows, for comparisons in tests and the soak.

#include "main_window/ProgUnit.h"

#include <QString>
#include <gtest/gtest.h>

// Everything that belongs to one side of the window.
struct SideState {
    int index;
    int listIndex;
    QString listText;
    TColor swatch;
    QString name;
    TColor nameColor;
    TColor gradientEnd;
    QString number;

    bool operator==(const SideState&) const = default;
};

SideState ReadSide(const TMyForm& form, TSide side);

// The whole visible selection state, to check that an action changed nothing.
struct WindowState {
    SideState left;
    SideState right;
    QString label1;
    TColor tones[3];
    QString toneNames[3];
    QString toneCaption;

    bool operator==(const WindowState&) const = default;
};

WindowState ReadWindow(const TMyForm& form);

// The side shows table entry `entry`: swatch, name, name colour by the dark flag, gradient end.
::testing::AssertionResult SideShows(const TMyForm& form, TSide side, int entry);

std::ostream& operator<<(std::ostream& out, const SideState& s);
std::ostream& operator<<(std::ostream& out, const WindowState& s);

// Real input. A click goes to whatever the window shows at the control's point, as a user's
// click does, so that a control covering another is caught.
void Click(QWidget* control);
void ClickAt(QWidget* control, QPoint point);
// Chooses an item of a pencil list by clicking it in the dropped-down list.
void ChooseWithMouse(TComboBox* list, int item);
void TypeInto(QWidget* control, const QString& text);
void PasteInto(QWidget* control, const QString& text);
