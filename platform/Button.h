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

protected:
    // Enter clicks the focused button, as Space does: the desktop the window was made for does so.
    void keyPressEvent(QKeyEvent* event) override;
};
