#pragma once
// The tool window "Potloden ertussen": the pencils nearest to the bands of the gradient, in band
// order, each with its swatch, name, bands and largest ΔE. It follows the window's pair, count
// and shape while it is open, and costs nothing while it is closed.

#include "colour/PencilRuns.h"
#include "controls/GradientTypes.h"
#include "pencil_tools/ToolWindow.h"

#include <optional>
#include <vector>

class QLabel;
class QPushButton;
class QTreeWidget;
class TGradientPanel;

class TPencilsBetweenWindow : public TToolWindow {
    Q_OBJECT

public:
    // Over owner, following panel.
    TPencilsBetweenWindow(QWidget& owner, TGradientPanel& panel);

    // The list as the clipboard gets it: a line a pencil, its name, a tab and #RRGGBB.
    QString ListText() const;
    void CopyList() const;

    QTreeWidget* List() const { return list_; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // One refresh after the handler that changed the panel returns, however many properties
    // it set.
    void FollowPanel();
    void Refresh();

    TGradientPanel& panel_;
    QLabel* summary_ = nullptr;
    QTreeWidget* list_ = nullptr;
    QPushButton* copyButton_ = nullptr;
    std::vector<TPencilRun> runs_;
    std::optional<TGradient> shown_;
    bool refreshPosted_ = false;
    QMetaObject::Connection following_;
};
