/*
 * Mouse, Space and Enter all reach OnClick through Qt's clicked signal.
 */
#include "platform/Button.h"

#include <QKeyEvent>

TButton::TButton(QWidget* owner) : QPushButton(owner)
{
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] { Fire(OnClick, this); });
}

void TButton::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Keypad Enter carries KeypadModifier, so that bit is ignored; Ctrl+Enter goes to the base
    // class.
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        click();
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}
