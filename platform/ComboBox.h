#pragma once
// An editable drop-down list with auto-completion. A user's choice of an item and a user's edit
// of the text raise the change event; setting the item index from code raises none.

#include "platform/Events.h"

#include <QComboBox>

class TComboBox : public QComboBox {
public:
    explicit TComboBox(QWidget* owner);

    // The selected item, -1 when the typed text matches no item.
    int ItemIndex() const { return itemIndex_; }
    void SetItemIndex(int index);
    QString Text() const { return currentText(); }

    void SetDropDownCount(int count) { setMaxVisibleItems(count); }

    TNotifyEvent OnChange;

protected:
    // Note whether the edit that follows a key or an input method commit is typing, so that
    // typing over a selection completes and a deletion does not.
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    void UserChose(int index);
    void UserEdited(const QString& text);
    int FirstItemStartingWith(const QString& text) const;
    int ItemEqualTo(const QString& text) const;

    int itemIndex_ = -1;
    QString lastText_;
    bool typing_ = false;
};
