#include "platform/Application.h"

#include <QApplication>

TApplication* Application = nullptr;

TApplication::TApplication() { Application = this; }

TApplication::~TApplication()
{
    forms_.clear();
    if (Application == this)
        Application = nullptr;
}

void TApplication::SetTitle(const QString& title)
{
    title_ = title;
    // Not the display name: Qt would append that to every window caption.
    QCoreApplication::setApplicationName(title);
}

int TApplication::Run()
{
    if (TForm* main = MainForm()) {
        main->show();
        QApplication::exec();
    }
    return 0;
}
