#pragma once
// "Dichtstbijzijnde potlood": a colour, picked with the colour dialog (which has a screen picker)
// or typed or pasted as #RRGGBB, and the five pencils nearest to it. The one chosen goes on the
// dialog's side exactly as a choice in that side's list puts it there: the dialog says which one
// (PencilChosen) and the window puts it there.

#include "colour/PencilSet.h"
#include "pencil_tools/Side.h"
#include "platform/Colors.h"

#include <QDialog>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

class TNearestPencilDialog : public QDialog {
    Q_OBJECT

public:
    // Over owner, for the side, starting from the side's own colour; the pencils come from among.
    TNearestPencilDialog(QWidget& owner, TSide side, TColor start, const TPencilSet& among = AllPencils());

    QLineEdit* Code() const { return code_; }
    QTreeWidget* List() const { return list_; }
    QLabel* Message() const { return message_; }
    QPushButton* ChooseButton() const { return choose_; }
    QPushButton* PickButton() const { return pick_; }

    void accept() override;

signals:
    // The pencil (a table entry) the user chose for the side.
    void PencilChosen(TSide side, int entry);

protected:
    // Up and Down in the code field move through the pencils: the keyboard can stay there.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The five nearest to the code's colour, or a message and no pencils when it is no colour.
    void ShowNearest();
    void PickColour();

    TSide side_;
    TPencilSet among_;
    QLineEdit* code_ = nullptr;
    QLabel* swatch_ = nullptr;
    QPushButton* pick_ = nullptr;
    QLabel* message_ = nullptr;
    QTreeWidget* list_ = nullptr;
    QPushButton* choose_ = nullptr;
};
