#include "main_window/Keys.h"

#include "main_window/ProgUnit.h"

#include <QAbstractButton>
#include <QKeySequence>
#include <QShortcut>
#include <QToolButton>
#include <functional>
#include <vector>

namespace {

struct TKey {
    // A button's key clicks it, so the key runs exactly what a click runs.
    TKey(const char* keys, QAbstractButton* button, const char16_t* tip)
        : keys(keys), control(button), press([button] { button->click(); }), tip(tip)
    {}
    TKey(const char* keys, QWidget* control, std::function<void()> press, const char16_t* tip)
        : keys(keys), control(control), press(std::move(press)), tip(tip)
    {}

    const char* keys;  // as QKeySequence reads them, and as the README lists them
    QWidget* control;  // whose tooltip names the key
    std::function<void()> press;
    const char16_t* tip;
};

// Ctrl+1 to 3 for the upper row of the primary colours, Ctrl+4 to 6 for the upper row of the
// tertiary ones, each left to right: the colours put on the left side. Shift added gives the
// button under it, its complement, put on the right side.
// None of these is a key of the edit fields or the lists: they use F4, Alt+Up/Down, the cursor
// keys with and without Ctrl, Ctrl+A/C/V/X/Z/Y, and, on X11, Ctrl+D/E/K/U as in emacs.
std::vector<TKey> Keys(TMyForm& f)
{
    return {
        {"F1", f.btHelp, u"Help"},
        {"Shift+F1", f.lblurl, [&f] { f.lblurlClick(f.lblurl); }, u"Website van de maker"},
        {"Ctrl+1", f.btRo, u"Rood links"},
        {"Ctrl+2", f.btGe, u"Geel links"},
        {"Ctrl+3", f.btBl, u"Blauw links"},
        {"Ctrl+4", f.btRoOr, u"Rood-Oranje links"},
        {"Ctrl+5", f.btGeGr, u"Geel-Groen links"},
        {"Ctrl+6", f.btBlVi, u"Blauw-Violet links"},
        {"Ctrl+Shift+1", f.btGr, u"Groen rechts"},
        {"Ctrl+Shift+2", f.btVi, u"Violet rechts"},
        {"Ctrl+Shift+3", f.btOr, u"Oranje rechts"},
        {"Ctrl+Shift+4", f.btBlGr, u"Blauw-Groen rechts"},
        {"Ctrl+Shift+5", f.btRoVi, u"Rood-Violet rechts"},
        {"Ctrl+Shift+6", f.btGeOr, u"Geel-Oranje rechts"},
        {"Ctrl+R", f.btLot, u"Willekeurig paar"},
        {"Ctrl+L", f.btZW, u"Lichte of donkere achtergrond"},
        {"Ctrl+Up", f.UpDown1->UpButton(), u"Volgende vorm van het kleurverloop"},
        {"Ctrl+Down", f.UpDown1->DownButton(), u"Vorige vorm van het kleurverloop"},
    };
}

// The key as a Dutch keyboard user reads it.
QString DutchKeyName(const char* keys)
{
    QString name = QString::fromLatin1(keys);
    name.replace(QStringLiteral("Up"), QStringLiteral("Pijl omhoog"));
    name.replace(QStringLiteral("Down"), QStringLiteral("Pijl omlaag"));
    return name;
}

}  // namespace

void InstallKeys(TMyForm& form)
{
    for (TKey& key : Keys(form)) {
        auto* shortcut = new QShortcut(QKeySequence(QString::fromLatin1(key.keys)), &form);
        shortcut->setContext(Qt::WindowShortcut);
        QObject::connect(shortcut, &QShortcut::activated, &form, std::move(key.press));
        key.control->setToolTip(QStringLiteral("%1 (%2)").arg(QString::fromUtf16(key.tip), DutchKeyName(key.keys)));
    }
}
