#pragma once
// The print module (print/): Qt's print support and the card's print preview, in a Qt plugin of
// their own, loaded the first time the user prints, so that the program's start does not pay for
// loading them.

#include <QString>

class TCardPrinter;

// The module's file: the program's own folder and the path from the installed bin folder to the
// package's library folder, which the build tree lays out alike. Never the current folder nor a
// path from the environment.
QString PrintModulePath();

// The card printer of the module at path, loaded the first time and kept for the rest of the run;
// null, with the reason in failure, when it cannot be loaded.
TCardPrinter* LoadCardPrinter(const QString& path, QString& failure);
