#pragma once
// A one-line edit field. Its change event follows every change of the text, by the user or by
// code; its key-press event sees each typed character first and may drop it.

#include "platform/Events.h"

#include <QLineEdit>

class TEdit : public QLineEdit {
public:
    explicit TEdit(QWidget* owner);

    QString Text() const { return text(); }
    void SetText(const QString& text) { setText(text); }

    // Refuses typed characters other than digits; like its model it leaves pasted text alone.
    void SetNumbersOnly(bool on) { numbersOnly_ = on; }

    TNotifyEvent OnChange;
    TKeyPressEvent OnKeyPress;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The typed characters that survive the handler and the digit rule.
    QString FilterTyped(const QString& typed);

    bool numbersOnly_ = false;
};
