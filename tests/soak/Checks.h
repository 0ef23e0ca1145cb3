#pragma once
// Expectations that several events and watchers share; each adds a line to the findings when it
// does not hold.

#include "tests/soak/Soak.h"
#include "tests/support/WindowProbe.h"

// Label1's two captions.
inline const QString kNumberCaption = QStringLiteral("KleurNr");
inline const QString kNotFoundCaption = QStringLiteral("FOUT!");

const char* SideName(TSide side);
TSide OtherSide(TSide side);
TComboBox* ListOf(const TMyForm& form, TSide side);
TEdit* NumberFieldOf(const TMyForm& form, TSide side);
int IndexOf(const TMyForm& form, TSide side);

void Expect(bool holds, Findings& findings, const std::string& what);
// The side shows that entry: swatch, name, name colour by the dark flag, gradient end.
void ExpectSideShows(const TMyForm& form, TSide side, int entry, Findings& findings, const std::string& after);
// The side's list has the side's index selected.
void ExpectListFollowsSide(const TMyForm& form, TSide side, Findings& findings, const std::string& after);
void ExpectListsFollowSides(const TMyForm& form, Findings& findings, const std::string& after);
// What a pencil put on a side by a button does besides: number field emptied, "KleurNr".
void ExpectFreshSide(const TMyForm& form, TSide side, Findings& findings, const std::string& after);
// A button put entry on the side: index, what the side shows, the fresh side, both lists.
void ExpectButtonPut(const TMyForm& form, TSide side, int entry, Findings& findings, const std::string& after);
// Nothing the probe reads has changed.
void ExpectUnchanged(const WindowState& before, const TMyForm& form, Findings& findings, const std::string& after);

struct MainColourButton;
// The three tone swatches and lbLMD show that button's row.
bool ShowsToneRow(const TMyForm& form, const MainColourButton& row);

std::string Quoted(const QString& text);

// A click as a user makes it: a control that the window's size cuts off is brought back into
// view by giving the window its full size first, then the click lands at its position.
void ClickAsUser(QWidget* control);
