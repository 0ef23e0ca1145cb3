// Palvenda: colour pairs and gradients for one range of artists' pencils.

#include "AppIcon.h"
#include "Application.h"
#include "ProgUnit.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

namespace {

bool Set(const char* name)
{
    const char* value = std::getenv(name);
    return value && *value;
}

// Without a display Qt would abort with a long message; one sentence and exit code 1 instead.
bool DisplayAvailable()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    return Set("QT_QPA_PLATFORM") || Set("DISPLAY") || Set("WAYLAND_DISPLAY");
#else
    return true;
#endif
}

}  // namespace

int main(int argc, char** argv)
{
    if (!DisplayAvailable()) {
        std::fputs("palvenda: no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set).\n",
                   stderr);
        return 1;
    }
    QApplication qt(argc, argv);
    TApplication application;
    Application->Initialize();
    Application->SetTitle(QStringLiteral("Palvenda"));
    // Names the installed desktop entry, so desktops show its name and icon for the window.
    QApplication::setDesktopFileName(QStringLiteral("nl.palvenda.Palvenda"));
    QApplication::setWindowIcon(AppIcon());
    Application->CreateForm(MyForm);
    return Application->Run();
}
