#include "ContextMenus.h"

#include "NearestPencilDialog.h"
#include "PencilsBetweenWindow.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QMenu>
#include <QToolTip>

namespace {

// F2: F1 is help, F4 and Alt+Up/Down open a list, and the edits take their editing keys,
// Shift+F10 and the Menu key; no control of the window does anything with F2.
const QKeySequence kPencilsBetweenKey(Qt::Key_F2);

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

TWindowActions::TWindowActions(TMyForm& form) : QObject(&form), form_(form)
{
    pencilsBetween_ = MakeAction(this, QStringLiteral("Potloden ertussen..."),
                                 QStringLiteral("De potloden die het dichtst bij de banden van het kleurverloop liggen"),
                                 kPencilsBetweenKey);
    form.addAction(pencilsBetween_);
    connect(pencilsBetween_, &QAction::triggered, this, &TWindowActions::OpenPencilsBetween);

    for (const TSide side : {TSide::Left, TSide::Right}) {
        QAction*& nearest = nearest_[side == TSide::Left ? 0 : 1];
        nearest = MakeAction(this, QStringLiteral("Dichtstbijzijnde potlood..."),
                             QStringLiteral("Kies een kleur en zie de vijf potloden die er het dichtst bij liggen"));
        connect(nearest, &QAction::triggered, this, [this, side] { OpenNearestPencil(side); });
    }

    menus_ = {
        {form.GradientPanel1, {pencilsBetween_}},
        {form.Shape1, {nearest_[0]}},
        {form.Shape2, {nearest_[1]}},
    };
    for (const TControlMenu& menu : menus_)
        menu.control->installEventFilter(this);
}

void TWindowActions::OpenPencilsBetween()
{
    if (!pencilsBetweenWindow_)
        pencilsBetweenWindow_ = new TPencilsBetweenWindow(form_);
    pencilsBetweenWindow_->Open();
}

void TWindowActions::OpenNearestPencil(TSide side)
{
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
    if (event->type() == QEvent::ToolTip && watched == form_.GradientPanel1) {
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
    const TGradientTipText tip = tip_.At(*form_.GradientPanel1, help->pos());
    if (tip.text.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(help->globalPos(), tip.text, form_.GradientPanel1, tip.area);
}
