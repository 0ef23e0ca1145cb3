/*
 * Binds a list of checkable pencil rows to a shared owned set, which decides what is ticked. A
 * user's tick goes through RowChanged into the set, whose Changed signal calls ShowSet to write
 * the ticks and the count back, with the list's signals blocked so that nothing loops. The rows
 * are made at the first show, in table order, and the filter only hides them, so a row's position
 * keeps telling its entry.
 */
#include "pencil_tools/MyPencilsWindow.h"

#include "pencil_tools/OwnedSet.h"
#include "pencil_tools/PencilColours.h"
#include "pencil_tools/PencilRows.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <algorithm>

namespace {

const QString kTitle = QStringLiteral("Mijn potloden");
constexpr QSize kStartSize{320, 480};

// Digits pick pencils by the start of their number ("14": 140 to 149); anything else is looked
// for in the number and name, whatever the case.
bool Matches(int entry, const QString& filter)
{
    const QString name = PencilName(entry);
    if (!filter.isEmpty() && std::all_of(filter.cbegin(), filter.cend(), [](QChar c) { return c.isDigit(); }))
        return name.startsWith(filter);
    // An empty filter ends here too: every name contains the empty text, so all rows show.
    return name.contains(filter, Qt::CaseInsensitive);
}

// Rows count from 0 and entries from 1; a row that is not in the list gives -1 + 1 = 0, which
// SetOwned ignores.
int EntryOf(const QTreeWidget& list, QTreeWidgetItem* row) { return list.indexOfTopLevelItem(row) + 1; }

}  // namespace

TMyPencilsWindow::TMyPencilsWindow(QWidget& owner, TOwnedSet& set) : TToolWindow(owner, kTitle, kStartSize), set_(set)
{
    filter_ = new QLineEdit(this);
    filter_->setPlaceholderText(QStringLiteral("Zoek op nummer of naam"));
    filter_->setAccessibleName(QStringLiteral("Zoek een potlood op nummer of naam"));
    filter_->setClearButtonEnabled(true);
    list_ = new QTreeWidget(this);
    SetUpPencilList(*list_, {QStringLiteral("Potlood")});
    list_->setAccessibleName(kTitle);
    count_ = new QLabel(this);
    allButton_ = new QPushButton(QStringLiteral("&Alle"), this);
    allButton_->setToolTip(QStringLiteral("Alle %1 potloden aanvinken").arg(kPencilCount));
    noneButton_ = new QPushButton(QStringLiteral("&Geen"), this);
    noneButton_->setToolTip(QStringLiteral("Alle potloden uitvinken"));

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(count_);
    bottom->addStretch();
    bottom->addWidget(allButton_);
    bottom->addWidget(noneButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(filter_);
    layout->addWidget(list_);
    layout->addLayout(bottom);
    setTabOrder(filter_, list_);
    setTabOrder(list_, allButton_);
    setTabOrder(allButton_, noneButton_);

    connect(filter_, &QLineEdit::textChanged, this, &TMyPencilsWindow::ApplyFilter);
    connect(list_, &QTreeWidget::itemChanged, this, &TMyPencilsWindow::RowChanged);
    // Sets the whole range, rows hidden by the filter included; the ticks follow through Changed.
    connect(allButton_, &QPushButton::clicked, this, [this] { set_.SetPencils(AllPencils()); });
    connect(noneButton_, &QPushButton::clicked, this, [this] { set_.SetPencils(TPencilSet()); });
    connect(&set_, &TOwnedSet::Changed, this, &TMyPencilsWindow::ShowSet);
}

void TMyPencilsWindow::showEvent(QShowEvent* event)
{
    if (list_->topLevelItemCount() == 0)
        MakeRows();
    TToolWindow::showEvent(event);
}

void TMyPencilsWindow::MakeRows()
{
    const QSignalBlocker quiet(list_);  // a row being made is no tick
    for (int entry = 1; entry <= kPencilCount; ++entry)
        AddPencilRow(*list_, entry, {});
    ShowSet();
    // The filter may have been given text before there were rows to hide.
    ApplyFilter();
}

void TMyPencilsWindow::ShowSet()
{
    if (list_->topLevelItemCount() == 0)
        return;  // not shown yet: the set is read when it is
    const TPencilSet& owned = set_.Pencils();
    // Within MakeRows this blocker is nested; on leaving, it puts back the blocked state it found.
    const QSignalBlocker quiet(list_);  // the set's own state, not the user's ticks
    // The first setCheckState is also what gives a new row its box.
    for (int entry = 1; entry <= kPencilCount; ++entry)
        list_->topLevelItem(entry - 1)->setCheckState(0, Holds(owned, entry) ? Qt::Checked : Qt::Unchecked);
    count_->setText(QStringLiteral("%1 van %2").arg(owned.count()).arg(kPencilCount));
}

void TMyPencilsWindow::ApplyFilter()
{
    // An invisible mark pasted along with "14" would make the digit test in Matches fail.
    const QString filter = WithoutFormatCharacters(filter_->text()).trimmed();
    // Stays null when nothing matches; the current row is then left as it was.
    QTreeWidgetItem* firstShown = nullptr;
    for (int entry = 1; entry <= list_->topLevelItemCount(); ++entry) {
        QTreeWidgetItem* row = list_->topLevelItem(entry - 1);
        row->setHidden(!Matches(entry, filter));
        if (!firstShown && !row->isHidden())
            firstShown = row;
    }
    // The keyboard stays on a row that can be seen.
    if (firstShown && (!list_->currentItem() || list_->currentItem()->isHidden()))
        list_->setCurrentItem(firstShown);
}

void TMyPencilsWindow::RowChanged(QTreeWidgetItem* row)
{
    // itemChanged reports other changes to a row too; a state the set already has alters nothing
    // and writes no file.
    set_.SetOwned(EntryOf(*list_, row), row->checkState(0) == Qt::Checked);
}
