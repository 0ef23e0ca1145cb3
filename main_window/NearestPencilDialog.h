#pragma once
// "Dichtstbijzijnde potlood": a colour, picked with the colour dialog (which has a screen picker)
// or typed or pasted as #RRGGBB, and the five pencils nearest to it. The one chosen goes on the
// dialog's side exactly as a choice in that side's list puts it there.

#include "main_window/ProgUnit.h"

#include <QDialog>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

class TNearestPencilDialog : public QDialog {
    Q_OBJECT

public:
    TNearestPencilDialog(TMyForm& form, TSide side);

    QLineEdit* Code() const { return code_; }
    QTreeWidget* List() const { return list_; }
    QLabel* Message() const { return message_; }
    QPushButton* ChooseButton() const { return choose_; }
    QPushButton* PickButton() const { return pick_; }

    void accept() override;

protected:
    // Up and Down in the code field move through the pencils: the keyboard can stay there.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The five nearest to the code's colour, or a message and no pencils when it is no colour.
    void ShowNearest();
    void PickColour();

    TMyForm& form_;
    TSide side_;
    QLineEdit* code_ = nullptr;
    QLabel* swatch_ = nullptr;
    QPushButton* pick_ = nullptr;
    QLabel* message_ = nullptr;
    QTreeWidget* list_ = nullptr;
    QPushButton* choose_ = nullptr;
};

// Puts table entry `entry` on the side as a list choice does: the side's index, the side shown
// by it, both lists in line.
void ChoosePencilForSide(TMyForm& form, TSide side, int entry);
