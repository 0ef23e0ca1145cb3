#include "main_window/ContextMenus.h"

#include "main_window/ColourToolsOff.h"
#include "main_window/ColoursOut.h"
#include "main_window/NearestPencilDialog.h"
#include "main_window/PencilsBetweenWindow.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QMenu>
#include <QToolTip>

namespace {

// F2: F1 is help, F4 and Alt+Up/Down open a list, and the edits take their editing keys,
// Shift+F10 and the Menu key; no control of the window does anything with F2.
const QKeySequence kPencilsBetweenKey(Qt::Key_F2);
// Ctrl+S and Ctrl+P as everywhere; the number fields and lists have no use for either.
const QKeySequence kSaveCardKey(Qt::CTRL | Qt::Key_S);
const QKeySequence kPrintCardKey(Qt::CTRL | Qt::Key_P);

QAction* MakeAction(QObject* owner, const QString& caption, const QString& tip, const QKeySequence& key = {})
{
    auto* action = new QAction(caption, owner);
    if (key.isEmpty()) {
        action->setToolTip(tip);
        return action;
    }
    action->setShortcut(key);
    action->setShortcutContext(Qt::WindowShortcut);
    action->setShortcutVisibleInContextMenu(true);
    action->setToolTip(QStringLiteral("%1 (%2)").arg(tip, key.toString(QKeySequence::NativeText)));
    return action;
}

}  // namespace

TWindowActions::TWindowActions(TMyForm& form) : QObject(&form), form_(form), panel_(*form.GradientPanel1)
{
    pencilsBetween_ = MakeAction(
        this, QStringLiteral("Potloden ertussen..."),
        QStringLiteral("De potloden die het dichtst bij de banden van het kleurverloop liggen"), kPencilsBetweenKey);
    form.addAction(pencilsBetween_);
    connect(pencilsBetween_, &QAction::triggered, this, &TWindowActions::OpenPencilsBetween);

    for (const TSide side : {TSide::Left, TSide::Right}) {
        QAction*& nearest = nearest_[side == TSide::Left ? 0 : 1];
        nearest = MakeAction(this, QStringLiteral("Dichtstbijzijnde potlood..."),
                             QStringLiteral("Kies een kleur en zie de vijf potloden die er het dichtst bij liggen"));
        connect(nearest, &QAction::triggered, this, [this, side] { OpenNearestPencil(side); });
    }

    const std::pair<TShape*, TLabel*> swatches[] = {
        {form.Shape1, form.lbKleur1}, {form.Shape2, form.lbKleur2}, {form.Shape3, form.lbLicht},
        {form.Shape4, form.lbMiddel}, {form.Shape5, form.lbDonker},
    };
    for (int i = 0; i < 5; ++i) {
        const auto [swatch, caption] = swatches[i];
        copyPencil_[i] = MakeAction(this, QStringLiteral("Kopieer kleur"),
                                    QStringLiteral("Het potlood als tekst en als kleur naar het klembord"));
        connect(copyPencil_[i], &QAction::triggered, this, [swatch, caption] { CopyPencil(*swatch, *caption); });
    }
    copyGradient_ = MakeAction(this, QStringLiteral("Kopieer afbeelding"),
                               QStringLiteral("Het kleurverloop zoals getekend naar het klembord"));
    connect(copyGradient_, &QAction::triggered, this, [&form] { CopyGradientImage(form); });

    saveCard_ = MakeAction(this, QStringLiteral("Kaart opslaan..."),
                           QStringLiteral("Het paar, het kleurverloop en de toonwaarden als PNG of PDF"), kSaveCardKey);
    printCard_ = MakeAction(this, QStringLiteral("Afdrukken..."), QStringLiteral("De kaart afdrukken"), kPrintCardKey);
    form.addActions({saveCard_, printCard_});
    connect(saveCard_, &QAction::triggered, this, [&form] { SaveCardAs(form); });
    connect(printCard_, &QAction::triggered, this, [&form] { PrintCardWithPreview(form); });

    auto* separator = new QAction(this);
    separator->setSeparator(true);
    const QList<QAction*> card{separator, saveCard_, printCard_};
    menus_ = {
        {form.GradientPanel1, QList<QAction*>{pencilsBetween_, copyGradient_} + card},
        {form.Shape1, QList<QAction*>{copyPencil_[0], nearest_[0]} + card},
        {form.Shape2, QList<QAction*>{copyPencil_[1], nearest_[1]} + card},
        {form.Shape3, QList<QAction*>{copyPencil_[2]} + card},
        {form.Shape4, QList<QAction*>{copyPencil_[3]} + card},
        {form.Shape5, QList<QAction*>{copyPencil_[4]} + card},
        // The window itself: a right click where no control has a menu of its own.
        {&form, card},
    };
    for (const TControlMenu& menu : menus_)
        menu.control->installEventFilter(this);
}

void TWindowActions::OpenPencilsBetween()
{
    if (!ColourToolsOn(&form_))
        return;
    if (!pencilsBetweenWindow_)
        pencilsBetweenWindow_ = new TPencilsBetweenWindow(form_);
    pencilsBetweenWindow_->Open();
}

void TWindowActions::OpenNearestPencil(TSide side)
{
    if (!ColourToolsOn(&form_))
        return;
    auto* dialog = new TNearestPencilDialog(form_, side);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

bool TWindowActions::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ContextMenu) {
        if (QMenu* menu = MenuFor(static_cast<QWidget*>(watched))) {
            menu->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
            return true;
        }
    }
    if (event->type() == QEvent::ToolTip && watched == &panel_) {
        ShowTip(event);
        return true;
    }
    return false;
}

QMenu* TWindowActions::MenuFor(QWidget* control) const
{
    for (const TControlMenu& entry : menus_) {
        if (entry.control != control)
            continue;
        auto* menu = new QMenu(&form_);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->setToolTipsVisible(true);
        menu->addActions(entry.actions);
        return menu;
    }
    return nullptr;
}

void TWindowActions::ShowTip(QEvent* event)
{
    const auto* help = static_cast<QHelpEvent*>(event);
    const TGradientTipText tip = tip_.At(panel_, help->pos());
    if (tip.text.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(help->globalPos(), tip.text, &panel_, tip.area);
}
