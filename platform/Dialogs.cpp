#include "Dialogs.h"

#include "Application.h"

#include <QMessageBox>

void ShowMessagePos(const QString& text, int x, int y)
{
    QMessageBox box(QMessageBox::NoIcon, Application ? Application->Title() : QString(),
                    QString(text).replace(u'\r', u'\n'), QMessageBox::Ok,
                    Application ? Application->MainForm() : nullptr);
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    if (x != -1 || y != -1)
        box.move(x, y);
    box.exec();
}
