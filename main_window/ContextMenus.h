#pragma once
// The window's context menus, made of its actions: each swatch's and the gradient's own, and the
// window's, which lists every tool per side with its key, so that a keyboard reaches all of them.
// Shift+F10 opens them as the Menu key does. Also the gradient panel's tooltip.

#include "main_window/ProgUnit.h"
#include "main_window/WindowActions.h"
#include "pencil_tools/GradientTip.h"

#include <QList>
#include <QObject>
#include <vector>

class QMenu;

class TContextMenus : public QObject {
    Q_OBJECT

public:
    TContextMenus(TMyForm& form, const TWindowActions& actions);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A swatch, the place it stands for and its actions.
    struct TSwatchMenu {
        QWidget* swatch;
        const char16_t* place;
        const TLabel* name;  // the caption that names its pencil
        QList<QAction*> actions;
    };
    std::vector<TSwatchMenu> Swatches() const;
    // The control's context menu, or none if it has no menu of its own.
    QMenu* MenuFor(QObject* control) const;
    QMenu* NewMenu() const;
    void AddCardActions(QMenu& menu) const;
    void AddWindowMenu(QMenu& menu) const;
    void OpenFocusedControlsMenu(Qt::KeyboardModifiers modifiers);
    void ShowTip(QEvent* event);

    TMyForm& form_;
    // Held apart from the form: its widget base still sends events after the form's members are gone.
    TGradientPanel& panel_;
    const TWindowActions& actions_;
    TGradientTip tip_;
};
