#pragma once
// The tool window "Mijn potloden": the 120 pencils, each ticked or not as it is in the artist's
// own box, with "Alle", "Geen", a filter by number or name and the count. A tick changes the
// owned set at once; the window follows the set however it changes.

#include "pencil_tools/ToolWindow.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class TOwnedSet;

class TMyPencilsWindow : public TToolWindow {
    Q_OBJECT

public:
    TMyPencilsWindow(QWidget& owner, TOwnedSet& set);

    QLineEdit* Filter() const { return filter_; }
    QTreeWidget* List() const { return list_; }
    QPushButton* AllButton() const { return allButton_; }
    QPushButton* NoneButton() const { return noneButton_; }
    QLabel* CountLabel() const { return count_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The rows are made, and the set read, when the window first shows.
    void MakeRows();
    void ShowSet();
    void ApplyFilter();
    void RowChanged(QTreeWidgetItem* row);

    TOwnedSet& set_;
    QLineEdit* filter_ = nullptr;
    QTreeWidget* list_ = nullptr;
    QLabel* count_ = nullptr;
    QPushButton* allButton_ = nullptr;
    QPushButton* noneButton_ = nullptr;
};
