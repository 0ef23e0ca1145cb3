/*
 * Serves the context menus and the gradient's tooltip through one event filter, installed on the
 * form, the gradient panel and the five swatches. A context-menu event gets a menu chosen by the
 * control that received it, built afresh from the shared actions. Shift+F10 is turned into such an
 * event and sent to the focused control, so both ways in meet in the same code. The table from
 * Swatches feeds the swatches' own menus as well as the submenus of the window's menu.
 */
#include "main_window/ContextMenus.h"

#include "pencil_tools/OwnedSet.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QMenu>
#include <QToolTip>

// The form is the QObject parent and so deletes this filter. The actions are held by reference and
// must outlive it.
TContextMenus::TContextMenus(TMyForm& form, const TWindowActions& actions)
    : QObject(&form), form_(form), panel_(*form.GradientPanel1), actions_(actions)
{
    form.installEventFilter(this);
    panel_.installEventFilter(this);
    for (const TSwatchMenu& swatch : Swatches())
        swatch.swatch->installEventFilter(this);
}

// The number given to CopyPencilAction is the shape's number less one. Only the first two swatches
// stand for a side, so only they offer the nearest pencil. A row needs at least one action,
// because MenuFor takes an empty list for a control without a menu.
std::vector<TContextMenus::TSwatchMenu> TContextMenus::Swatches() const
{
    const TMyForm& f = form_;
    const TWindowActions& a = actions_;
    return {
        {f.Shape1, u"Links", f.lbKleur1, {a.CopyPencilAction(0), a.NearestPencilAction(TSide::Left)}},
        {f.Shape2, u"Rechts", f.lbKleur2, {a.CopyPencilAction(1), a.NearestPencilAction(TSide::Right)}},
        {f.Shape3, u"Lichte toon", f.lbLicht, {a.CopyPencilAction(2)}},
        {f.Shape4, u"Hoofdtoon", f.lbMiddel, {a.CopyPencilAction(3)}},
        {f.Shape5, u"Donkere toon", f.lbDonker, {a.CopyPencilAction(4)}},
    };
}

bool TContextMenus::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ContextMenu:
        if (QMenu* menu = MenuFor(watched)) {
            menu->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
            // Stops the event here; passed on, it could reach the window and open the window's
            // menu over this one.
            return true;
        }
        return false;
    case QEvent::KeyPress: {
        // Reaches the window only when the focused control did not take the key.
        const auto* key = static_cast<QKeyEvent*>(event);
        // The modifiers are compared whole, so F10 with Shift and Ctrl together is left alone.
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
    // With no focus, or focus in another window, the form itself gets the event and shows the menu
    // that lists every tool.
    if (!focused || focused->window() != &form_)
        focused = &form_;
    const QPoint at = focused->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    QContextMenuEvent menuEvent(QContextMenuEvent::Keyboard, at, focused->mapToGlobal(at), modifiers);
    // sendEvent returns only after delivery, so the event may live on the stack.
    QApplication::sendEvent(focused, &menuEvent);
}

QMenu* TContextMenus::MenuFor(QObject* control) const
{
    if (control == &form_) {
        QMenu* menu = NewMenu();
        AddWindowMenu(*menu);
        return menu;
    }
    QList<QAction*> own;
    if (control == &panel_)
        own = {actions_.PencilsBetweenAction(), actions_.CopyGradientAction()};
    for (const TSwatchMenu& swatch : Swatches())
        if (swatch.swatch == control)
            own = swatch.actions;
    if (own.isEmpty())
        return nullptr;
    QMenu* menu = NewMenu();
    // The menu does not take ownership of added actions, so they survive its deletion and serve
    // the next one.
    menu->addActions(own);
    AddCardActions(*menu);
    return menu;
}

QMenu* TContextMenus::NewMenu() const
{
    auto* menu = new QMenu(&form_);
    // Without this every request would leave another menu behind as a child of the form.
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
    menu.addActions({actions_.PencilsBetweenAction(), actions_.MyPencilsAction(), actions_.ReferenceAction()});
    for (const TSwatchMenu& swatch : Swatches()) {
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
    const TGradientTipText tip = tip_.At(panel_, help->pos(), actions_.OwnedPencils().Pencils());
    // The area is in the panel's coordinates; the tip goes away once the pointer leaves it.
    if (tip.text.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(help->globalPos(), tip.text, &panel_, tip.area);
}
