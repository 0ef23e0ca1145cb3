#pragma once
// Two arrows that step a position between Min and Max without wrapping, and keep an associated
// edit field's text equal to the position. The click event comes only when the position changed.

#include "platform/Events.h"

#include <QWidget>

class QToolButton;
class TEdit;

class TUpDown : public QWidget {
public:
    explicit TUpDown(QWidget* owner);

    int Min() const { return min_; }
    int Max() const { return max_; }
    int Position() const { return position_; }
    void SetRange(int min, int max);
    void SetPosition(int position);
    void SetAssociate(TEdit* edit);

    QToolButton* UpButton() const { return up_; }
    QToolButton* DownButton() const { return down_; }

    TUDClickEvent OnClick;

private:
    void Step(TUDBtnType button);
    void ShowPosition();

    QToolButton* up_;
    QToolButton* down_;
    TEdit* associate_ = nullptr;
    int min_ = 0;
    int max_ = 100;
    int position_ = 0;
};
