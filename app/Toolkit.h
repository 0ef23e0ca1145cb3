#pragma once
// Starting the toolkit for this program: it reads no command line, and a display that cannot be
// opened ends the program with one sentence instead of the toolkit's abort.

#include <QApplication>
#include <memory>

// The toolkit, started with nothing but the program's name. Exits with code 1, after one line on
// standard error, when there is no display or it cannot be opened.
std::unique_ptr<QApplication> StartToolkit(const char* programPath);
