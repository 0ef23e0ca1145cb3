#pragma once
// The window's additions that open from a context menu or a key: which actions each control's
// menu offers, the keys, and the gradient panel's tooltip. Made in one place, so that a new
// action is a few lines here and nothing of the stored layout changes.

#include "main_window/GradientTip.h"
#include "main_window/ProgUnit.h"

#include <QObject>
#include <vector>

class QAction;
class QMenu;
class TPencilsBetweenWindow;

class TWindowActions : public QObject {
    Q_OBJECT

public:
    explicit TWindowActions(TMyForm& form);

    // F2: the tool window "Potloden ertussen".
    QAction* PencilsBetweenAction() const { return pencilsBetween_; }
    // "Dichtstbijzijnde potlood..." of a side's swatch.
    QAction* NearestPencilAction(TSide side) const { return nearest_[side == TSide::Left ? 0 : 1]; }
    // "Kopieer kleur" of a swatch: 0, 1 the sides, 2..4 the lighter, main and darker tone.
    QAction* CopyPencilAction(int swatch) const { return copyPencil_[swatch]; }
    QAction* CopyGradientAction() const { return copyGradient_; }
    // Ctrl+S and Ctrl+P: the pair's card into a file or onto paper.
    QAction* SaveCardAction() const { return saveCard_; }
    QAction* PrintCardAction() const { return printCard_; }

    // Made the first time it opens: start-up does not pay for it.
    TPencilsBetweenWindow* PencilsBetweenWindow() const { return pencilsBetweenWindow_; }
    void OpenPencilsBetween();
    void OpenNearestPencil(TSide side);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct TControlMenu {
        QWidget* control;
        QList<QAction*> actions;
    };
    // The control's context menu, or none if it has no menu of its own.
    QMenu* MenuFor(QWidget* control) const;
    void ShowTip(QEvent* event);

    TMyForm& form_;
    // Held apart from the form: its widget base still sends events after the form's members are gone.
    TGradientPanel& panel_;
    QAction* pencilsBetween_ = nullptr;
    QAction* nearest_[2] = {};
    QAction* copyPencil_[5] = {};
    QAction* copyGradient_ = nullptr;
    QAction* saveCard_ = nullptr;
    QAction* printCard_ = nullptr;
    std::vector<TControlMenu> menus_;
    TPencilsBetweenWindow* pencilsBetweenWindow_ = nullptr;
    TGradientTip tip_;
};
