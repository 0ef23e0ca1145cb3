// Palvenda: colour pairs and gradients for one range of artists' pencils.

#include "app/AppIcon.h"
#include "app/MemoryArena.h"
#include "app/Toolkit.h"
#include "app/ToolkitDutch.h"
#include "main_window/ProgUnit.h"
#include "platform/Application.h"

int main(int argc, char** argv)
{
    ShareOneMemoryArena();
    const auto toolkit = StartToolkit(argc > 0 ? argv[0] : "palvenda");
    LoadToolkitDutch();
    TApplication application;
    Application->Initialize();
    Application->SetTitle(QStringLiteral("Palvenda"));
    // Names the installed desktop entry, so desktops show its name and icon for the window.
    QApplication::setDesktopFileName(QStringLiteral("nl.palvenda.Palvenda"));
    QApplication::setWindowIcon(AppIcon());
    Application->CreateForm(MyForm);
    return Application->Run();
}
