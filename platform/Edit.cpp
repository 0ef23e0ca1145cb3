#include "platform/Edit.h"

#include "platform/TypedText.h"

#include <QKeyEvent>

TEdit::TEdit(QWidget* owner) : QLineEdit(owner)
{
    connect(this, &QLineEdit::textChanged, this, [this] { Fire(OnChange, this); });
}

QString TEdit::FilterTyped(const QString& typed)
{
    QString kept;
    for (QChar c : typed) {
        char16_t key = c.unicode();
        Fire(OnKeyPress, this, key);
        if (key == 0)
            continue;
        const bool printable = key >= 0x20;
        if (numbersOnly_ && printable && !(key >= u'0' && key <= u'9'))
            continue;
        kept += QChar(key);
    }
    return kept;
}

void TEdit::keyPressEvent(QKeyEvent* event)
{
    // Shortcuts (Ctrl+V, Ctrl+A...) and editing keys (Delete, the cursor keys) are commands,
    // not typed characters: they never reach the key-press handler.
    const QString typed = event->text();
    if (!IsTypedText(*event)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const QString kept = FilterTyped(typed);
    if (kept == typed) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // Some characters of the event were dropped: insert the printable ones that were kept.
    for (QChar c : kept)
        if (c.unicode() >= 0x20)
            insert(QString(c));
    event->accept();
}
