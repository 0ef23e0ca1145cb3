#pragma once
// The tool window "Potloden ertussen": for the pair and the gradient shown, first the layering
// plan (the bands in a few steps, each drawn with one of the artist's own pencils), then the
// nearest pencil band by band. It follows the window's pair, count and shape and the artist's
// pencils while it is open, and costs nothing while it is closed.

#include "controls/GradientTypes.h"
#include "pencil_tools/PencilsBetween.h"
#include "pencil_tools/ToolWindow.h"

#include <optional>

class QLabel;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTreeWidget;
class TGradientPanel;
class TOwnedSet;

class TPencilsBetweenWindow : public TToolWindow {
    Q_OBJECT

public:
    // Over owner, following panel and the owned pencils.
    TPencilsBetweenWindow(QWidget& owner, TGradientPanel& panel, TOwnedSet& owned);

    // The band-by-band list as the clipboard gets it: a line a pencil, its name, a tab and #RRGGBB.
    QString ListText() const;
    void CopyList() const;
    void CopyPlan() const;

    QTabWidget* Views() const { return views_; }
    QTreeWidget* Plan() const { return plan_; }
    QSpinBox* Steps() const { return steps_; }
    QLabel* PlanSummary() const { return planSummary_; }
    QLabel* Hint() const { return hint_; }
    QTreeWidget* List() const { return list_; }
    const TBetweenAnswer& Answer() const { return answer_; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QWidget* MakePlanView();
    QWidget* MakeListView();
    // One refresh after the handler that changed the panel or the set returns, however many
    // properties it set.
    void Follow();
    void Refresh();
    void ShowPlan();
    void ShowList();
    // Ctrl+C: what the view in front shows.
    void CopyShown() const;

    TGradientPanel& panel_;
    TOwnedSet& owned_;
    QLabel* planSummary_ = nullptr;
    QLabel* hint_ = nullptr;
    QSpinBox* steps_ = nullptr;
    QTreeWidget* plan_ = nullptr;
    QLabel* summary_ = nullptr;
    QTreeWidget* list_ = nullptr;
    QTabWidget* views_ = nullptr;
    TBetweenAnswer answer_;
    // What the shown answer was worked out for.
    std::optional<TGradient> shown_;
    TPencilSet shownAmong_;
    bool refreshPosted_ = false;
    QMetaObject::Connection following_;
    QMetaObject::Connection followingSet_;
};
