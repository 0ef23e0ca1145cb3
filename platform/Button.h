#pragma once
// A push button.

#include "platform/Events.h"

#include <QPushButton>

class TButton : public QPushButton {
public:
    explicit TButton(QWidget* owner);

    QString Caption() const { return text(); }
    void SetCaption(const QString& caption) { setText(caption); }

    TNotifyEvent OnClick;
};
