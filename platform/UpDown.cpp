/*
 * Keeps position_ between min_ and max_ and writes it to the associated edit. Arrow clicks go
 * through Step, which fires OnClick; SetRange and SetPosition update the text without firing it.
 */
#include "platform/UpDown.h"

#include "platform/Edit.h"

#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {
QToolButton* MakeArrow(QWidget* parent, Qt::ArrowType arrow)
{
    auto* button = new QToolButton(parent);
    button->setArrowType(arrow);
    button->setFocusPolicy(Qt::NoFocus);
    // Holding an arrow down repeats clicked, and so Step.
    button->setAutoRepeat(true);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    return button;
}
}  // namespace

TUpDown::TUpDown(QWidget* owner)
    : QWidget(owner), up_(MakeArrow(this, Qt::UpArrow)), down_(MakeArrow(this, Qt::DownArrow))
{
    setFocusPolicy(Qt::NoFocus);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(up_);
    column->addWidget(down_);
    connect(up_, &QToolButton::clicked, this, [this] { Step(btNext); });
    connect(down_, &QToolButton::clicked, this, [this] { Step(btPrev); });
}

void TUpDown::SetRange(int min, int max)
{
    min_ = min;
    max_ = max;
    // Brings the old position into the new range: 80 becomes 50 after SetRange(0, 50). min must
    // not exceed max, or std::clamp is undefined.
    SetPosition(position_);
}

void TUpDown::SetPosition(int position)
{
    position_ = std::clamp(position, min_, max_);
    ShowPosition();
}

void TUpDown::SetAssociate(TEdit* edit)
{
    associate_ = edit;
    ShowPosition();
}

void TUpDown::Step(TUDBtnType button)
{
    const int next = std::clamp(position_ + (button == btNext ? 1 : -1), min_, max_);
    // At the maximum of 100, 101 is clamped back to 100 and nothing follows.
    if (next == position_)
        return;
    // Stored before OnClick fires, so a handler reads the new Position.
    position_ = next;
    ShowPosition();
    Fire(OnClick, this, button);
}

void TUpDown::ShowPosition()
{
    if (associate_)
        associate_->SetText(QString::number(position_));
}
