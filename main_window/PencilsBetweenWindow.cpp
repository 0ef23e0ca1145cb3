/*
 * Shows in a tool window which pencils PencilsBetween finds for the main window's gradient panel,
 * and copies them as text. While the window is shown it filters the panel's events: a paint goes
 * through FollowPanel to a queued Refresh, which rebuilds the rows only if the gradient differs
 * from the one in shown_. showEvent installs the filter and hideEvent removes it, so changes made
 * in between are caught up with at the next show.
 */
#include "main_window/PencilsBetweenWindow.h"

#include "main_window/PencilColours.h"
#include "main_window/PencilRows.h"
#include "main_window/PencilsBetween.h"
#include "main_window/ProgUnit.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QClipboard>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTreeWidget>

namespace {

const QString kTitle = QStringLiteral("Potloden ertussen");
const QString kCopyCaption = QStringLiteral("Kopieer lijst");
const QKeySequence kCopyKey(Qt::CTRL | Qt::Key_C);
constexpr QSize kStartSize{360, 340};
constexpr int kGapToForm = 8;  // between the main window's frame and this one's

// Compares the four values that PanelGradient reads. A value added there belongs here too, or a
// change in it alone would not renew the list.
bool SameGradient(const TGradient& a, const TGradient& b)
{
    return a.ColorFrom == b.ColorFrom && a.ColorTo == b.ColorTo && a.Count == b.Count && a.Direction == b.Direction;
}

// The noun follows its own number: 1 and 12 give "1 potlood over 12 banden".
QString Summary(std::size_t pencils, int bands)
{
    return QStringLiteral("%1 %2 over %3 %4")
        .arg(pencils)
        .arg(pencils == 1 ? QStringLiteral("potlood") : QStringLiteral("potloden"))
        .arg(bands)
        .arg(bands == 1 ? QStringLiteral("band") : QStringLiteral("banden"));
}

}  // namespace

// The form owns this window as its parent, while Qt::Tool keeps it a window of its own.
// GradientPanel1 is dereferenced here, so the form's layout has to be built first.
TPencilsBetweenWindow::TPencilsBetweenWindow(TMyForm& form)
    : QWidget(&form, Qt::Tool), form_(form), panel_(*form.GradientPanel1)
{
    setWindowTitle(kTitle);
    summary_ = new QLabel(this);
    list_ = new QTreeWidget(this);
    SetUpPencilList(*list_, 3);
    list_->setAccessibleName(kTitle);
    copyButton_ = new QPushButton(kCopyCaption, this);
    copyButton_->setToolTip(
        QStringLiteral("Kopieer de lijst naar het klembord (%1)").arg(kCopyKey.toString(QKeySequence::NativeText)));

    // A shortcut works only once its action belongs to a widget, hence addAction. The window
    // context lets it work whichever child has the focus.
    auto* copy = new QAction(kCopyCaption, this);
    copy->setShortcut(kCopyKey);
    copy->setShortcutContext(Qt::WindowShortcut);
    addAction(copy);
    connect(copy, &QAction::triggered, this, &TPencilsBetweenWindow::CopyList);
    connect(copyButton_, &QPushButton::clicked, this, &TPencilsBetweenWindow::CopyList);

    // Esc closes this window and nothing else: its keys never reach the main window's preview.
    auto* closeAction = new QAction(this);
    closeAction->setShortcut(Qt::Key_Escape);
    closeAction->setShortcutContext(Qt::WindowShortcut);
    addAction(closeAction);
    connect(closeAction, &QAction::triggered, this, &QWidget::close);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(copyButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(summary_);
    layout->addWidget(list_);
    layout->addLayout(buttons);
    resize(kStartSize);
}

void TPencilsBetweenWindow::Open()
{
    // Placed at the first opening only; later ones leave the window where the user put it.
    if (!placed_)
        PlaceBesideForm();
    placed_ = true;
    show();
    raise();
    activateWindow();
}

QString TPencilsBetweenWindow::ListText() const
{
    QString text;
    for (const TPencilRun& run : runs_)
        text += PencilName(run.entry) + QLatin1Char('\t') + HexCode(PencilColor(run.entry)) + QLatin1Char('\n');
    return text;
}

void TPencilsBetweenWindow::CopyList() const { QGuiApplication::clipboard()->setText(ListText()); }

bool TPencilsBetweenWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &panel_ && event->type() == QEvent::Paint)
        FollowPanel();
    // False lets the event go on to the panel, which would otherwise not be painted.
    return false;
}

void TPencilsBetweenWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The base class comes first. The window already counts as visible here, which Refresh asks
    // for. Installing the filter again at a repeated show does not double it, as Qt keeps one
    // entry for each filter object.
    Refresh();
    panel_.installEventFilter(this);
}

// The form is also the context of the queued call, so Qt drops the call if the form is destroyed
// before it runs.
void TPencilsBetweenWindow::closeEvent(QCloseEvent* event)
{
    // Closed with the keyboard in it: the keyboard goes back to the main window, once this one
    // is gone, whatever the window manager would pick.
    if (QApplication::activeWindow() == this)
        QMetaObject::invokeMethod(
            &form_, [form = &form_] { form->activateWindow(); }, Qt::QueuedConnection);
    QWidget::closeEvent(event);
}

void TPencilsBetweenWindow::hideEvent(QHideEvent* event)
{
    panel_.removeEventFilter(this);
    QWidget::hideEvent(event);
}

TGradient TPencilsBetweenWindow::PanelGradient() const
{
    return {panel_.ColorFrom(), panel_.ColorTo(), panel_.ColorCount(), panel_.Direction()};
}

void TPencilsBetweenWindow::FollowPanel()
{
    // Paints also come without a new gradient, for instance when the panel is uncovered; those end
    // here. So do further paints while a refresh is waiting.
    if (refreshPosted_ || (shown_ && SameGradient(*shown_, PanelGradient())))
        return;
    refreshPosted_ = true;
    // This runs while the panel is being painted, so the rebuilding of the list is left to the
    // event loop.
    QMetaObject::invokeMethod(this, &TPencilsBetweenWindow::Refresh, Qt::QueuedConnection);
}

void TPencilsBetweenWindow::Refresh()
{
    // Cleared before the early return below; left set, it would stop FollowPanel from ever posting
    // again.
    refreshPosted_ = false;
    const TGradient gradient = PanelGradient();
    // The window may have been hidden since the call was queued. shown_ then stays as it was, and
    // the next show compares anew.
    if (!isVisible() || (shown_ && SameGradient(*shown_, gradient)))
        return;
    shown_ = gradient;
    runs_ = PencilsBetween(gradient);
    list_->clear();
    for (const TPencilRun& run : runs_)
        AddPencilRow(*list_, run.entry, {BandsText(run.firstBand, run.lastBand), DeltaEText(run.maxDeltaE)});
    summary_->setText(Summary(runs_.size(), gradient.Count));
}

void TPencilsBetweenWindow::PlaceBesideForm()
{
    // To the right of the main window, else to its left, else as far right as the screen lets it.
    const QRect form = form_.frameGeometry();
    const QScreen* screen = form_.screen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    // QRect's right() is the last pixel inside, hence the + 1. With a form from 1400 to 1829 on an
    // area of 0 to 1919, right is 1838; a width of 360 would end at 2198, past 1920, so x becomes
    // left, 1400 - 8 - 360 = 1032.
    const int right = form.right() + 1 + kGapToForm;
    const int left = form.left() - kGapToForm - width();
    int x = right;
    if (right + width() > area.right() + 1)
        x = left >= area.left() ? left : std::max(area.left(), area.right() + 1 - width());
    // std::clamp needs a lower bound that is not above the upper one. The inner max sees to that
    // when this window is taller than the screen, and the window then starts at the top.
    move(x, std::clamp(form.top(), area.top(), std::max(area.top(), area.bottom() + 1 - height())));
}
