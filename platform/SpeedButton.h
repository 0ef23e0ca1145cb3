#pragma once
// A button that acts on a click and never takes the keyboard focus.

#include "platform/Events.h"

#include <QToolButton>

class TSpeedButton : public QToolButton {
public:
    explicit TSpeedButton(QWidget* owner);

    QString Caption() const { return text(); }
    void SetCaption(const QString& caption) { setText(caption); }

    TNotifyEvent OnClick;
};
