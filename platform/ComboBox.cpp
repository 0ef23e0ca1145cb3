#include "platform/ComboBox.h"

#include "platform/TypedText.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>

TComboBox::TComboBox(QWidget* owner) : QComboBox(owner)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    // Completion is ours: first matching item, selected in the list, reported as a change.
    setCompleter(nullptr);
    connect(this, &QComboBox::activated, this, &TComboBox::UserChose);
    connect(lineEdit(), &QLineEdit::textEdited, this, &TComboBox::UserEdited);
}

void TComboBox::SetItemIndex(int index)
{
    const QSignalBlocker block(this);
    setCurrentIndex(index);
    itemIndex_ = currentIndex();
    lastText_ = currentText();
}

void TComboBox::keyPressEvent(QKeyEvent* event)
{
    typing_ = InsertsText(*event);
    QComboBox::keyPressEvent(event);
    typing_ = false;
}

void TComboBox::inputMethodEvent(QInputMethodEvent* event)
{
    typing_ = !event->commitString().isEmpty();
    QComboBox::inputMethodEvent(event);
    typing_ = false;
}

void TComboBox::UserChose(int index)
{
    itemIndex_ = index;
    lastText_ = currentText();
    Fire(OnChange, this);
}

void TComboBox::UserEdited(const QString& text)
{
    // Typing at the end completes to the first item that starts with the text, also when the
    // typed character replaced a selection; deleting does not complete, so backspace can take a
    // completion away again. A paste that lengthens the text counts as typing.
    const bool typed = typing_ || text.size() > lastText_.size();
    const bool typedAtEnd = typed && lineEdit()->cursorPosition() == text.size();
    const int match = typedAtEnd ? FirstItemStartingWith(text) : ItemEqualTo(text);
    if (match >= 0) {
        const QSignalBlocker block(this);
        setCurrentIndex(match);
        lineEdit()->setText(itemText(match));
        lineEdit()->setSelection(text.size(), itemText(match).size() - text.size());
    }
    itemIndex_ = match;
    // What the user typed, not the completed tail, so the next key extends it.
    lastText_ = text;
    Fire(OnChange, this);
}

int TComboBox::FirstItemStartingWith(const QString& text) const
{
    if (text.isEmpty())
        return -1;
    for (int i = 0; i < count(); ++i)
        if (itemText(i).startsWith(text, Qt::CaseInsensitive))
            return i;
    return -1;
}

int TComboBox::ItemEqualTo(const QString& text) const
{
    for (int i = 0; i < count(); ++i)
        if (itemText(i).compare(text, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}
