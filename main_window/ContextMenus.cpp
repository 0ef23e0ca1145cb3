#include "main_window/ContextMenus.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QMenu>
#include <QToolTip>

TContextMenus::TContextMenus(TMyForm& form, const TWindowActions& actions)
    : QObject(&form), form_(form), panel_(*form.GradientPanel1), actions_(actions)
{
    for (QWidget* control :
         {static_cast<QWidget*>(&form), static_cast<QWidget*>(form.GradientPanel1), static_cast<QWidget*>(form.Shape1),
          static_cast<QWidget*>(form.Shape2), static_cast<QWidget*>(form.Shape3), static_cast<QWidget*>(form.Shape4),
          static_cast<QWidget*>(form.Shape5)})
        control->installEventFilter(this);
}

bool TContextMenus::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ContextMenu:
        if (QMenu* menu = MenuFor(watched)) {
            menu->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
            return true;
        }
        return false;
    case QEvent::KeyPress: {
        // Reaches the window only when the focused control did not take the key.
        const auto* key = static_cast<QKeyEvent*>(event);
        if (watched != &form_ || key->key() != Qt::Key_F10 || key->modifiers() != Qt::ShiftModifier)
            return false;
        OpenFocusedControlsMenu(key->modifiers());
        return true;
    }
    case QEvent::ToolTip:
        if (watched != &panel_)
            return false;
        ShowTip(event);
        return true;
    default: return false;
    }
}

// As the toolkit does for the Menu key: a keyboard's context-menu event to the focused control,
// at its text cursor or its middle; a control without a menu of its own passes it on to the window.
void TContextMenus::OpenFocusedControlsMenu(Qt::KeyboardModifiers modifiers)
{
    QWidget* focused = QApplication::focusWidget();
    if (!focused || focused->window() != &form_)
        focused = &form_;
    const QPoint at = focused->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    QContextMenuEvent menuEvent(QContextMenuEvent::Keyboard, at, focused->mapToGlobal(at), modifiers);
    QApplication::sendEvent(focused, &menuEvent);
}

QMenu* TContextMenus::MenuFor(QObject* control) const
{
    const TMyForm& f = form_;
    QList<QAction*> own;
    if (control == f.GradientPanel1)
        own = {actions_.PencilsBetweenAction(), actions_.CopyGradientAction()};
    else if (control == f.Shape1)
        own = {actions_.CopyPencilAction(0), actions_.NearestPencilAction(TSide::Left)};
    else if (control == f.Shape2)
        own = {actions_.CopyPencilAction(1), actions_.NearestPencilAction(TSide::Right)};
    else if (control == f.Shape3 || control == f.Shape4 || control == f.Shape5)
        own = {actions_.CopyPencilAction(control == f.Shape3 ? 2 : control == f.Shape4 ? 3 : 4)};
    else if (control != &form_)
        return nullptr;

    QMenu* menu = NewMenu();
    if (control == &form_) {
        AddWindowMenu(*menu);
        return menu;
    }
    menu->addActions(own);
    AddCardActions(*menu);
    return menu;
}

QMenu* TContextMenus::NewMenu() const
{
    auto* menu = new QMenu(&form_);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setToolTipsVisible(true);
    return menu;
}

void TContextMenus::AddCardActions(QMenu& menu) const
{
    menu.addSeparator();
    menu.addActions({actions_.SaveCardAction(), actions_.PrintCardAction()});
}

// Every tool of the window, each swatch's in a submenu named by its place and pencil.
void TContextMenus::AddWindowMenu(QMenu& menu) const
{
    const TMyForm& f = form_;
    menu.addAction(actions_.PencilsBetweenAction());
    const struct {
        const char16_t* place;
        const TLabel* name;
        QList<QAction*> actions;
    } swatches[] = {
        {u"Links", f.lbKleur1, {actions_.CopyPencilAction(0), actions_.NearestPencilAction(TSide::Left)}},
        {u"Rechts", f.lbKleur2, {actions_.CopyPencilAction(1), actions_.NearestPencilAction(TSide::Right)}},
        {u"Lichte toon", f.lbLicht, {actions_.CopyPencilAction(2)}},
        {u"Hoofdtoon", f.lbMiddel, {actions_.CopyPencilAction(3)}},
        {u"Donkere toon", f.lbDonker, {actions_.CopyPencilAction(4)}},
    };
    for (const auto& swatch : swatches) {
        QMenu* submenu =
            menu.addMenu(QStringLiteral("%1: %2").arg(QString::fromUtf16(swatch.place), swatch.name->Caption()));
        submenu->setToolTipsVisible(true);
        submenu->addActions(swatch.actions);
    }
    menu.addAction(actions_.CopyGradientAction());
    AddCardActions(menu);
}

void TContextMenus::ShowTip(QEvent* event)
{
    const auto* help = static_cast<QHelpEvent*>(event);
    const TGradientTipText tip = tip_.At(panel_, help->pos());
    if (tip.text.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(help->globalPos(), tip.text, &panel_, tip.area);
}
