#pragma once
// The kinds of input the soak sends through the toolkit. Each sends one action as a user would
// and returns its log line with the promises that action makes.

#include "tests/soak/Soak.h"

// Buttons: "<<<", ">>>", "+ 10" on either side; the twelve main colours; "Rnd"; "Z/W"; the up-down.
Event ClickStep(SoakContext& soak);
Event ClickMainColour(SoakContext& soak);
Event ClickRandomPair(SoakContext& soak);
Event ClickScheme(SoakContext& soak);
Event ClickGradientStyle(SoakContext& soak);
// "?" with its modal box, and the web label.
Event ClickHelp(SoakContext& soak);
Event ClickLink(SoakContext& soak);
// The pencil lists, by mouse in the dropped-down list, by the keyboard and by the wheel.
Event ChooseByMouse(SoakContext& soak);
Event ChooseByKeyboard(SoakContext& soak);
Event WheelOverList(SoakContext& soak);
// Typed keys and pasted texts, into the lists and the number fields.
Event TypeKeys(SoakContext& soak);
Event PasteText(SoakContext& soak);
// The window's size, also far beyond its limits.
Event ResizeWindow(SoakContext& soak);
// The tools: "Potloden ertussen" opened or closed, and its list copied; the nearest-pencil dialog
// opened, given a text and closed; a colour or the gradient copied; the card saved.
Event TogglePencilsBetween(SoakContext& soak);
Event CopyPencilsBetween(SoakContext& soak);
Event UseNearestPencil(SoakContext& soak);
Event CopyColours(SoakContext& soak);
Event SaveCardToFolder(SoakContext& soak);
// The artist's own pencils: "Mijn potloden", the layering plan's steps and copy, a picture in
// "Referentie".
Event UseMyPencils(SoakContext& soak);
Event UseLayeringPlan(SoakContext& soak);
Event UseReference(SoakContext& soak);

// One of the above, chosen by weight.
Event RandomEvent(SoakContext& soak);
