#include "pencil_tools/PencilsBetweenWindow.h"

#include "controls/GradPnl.h"
#include "pencil_tools/PencilColours.h"
#include "pencil_tools/PencilRows.h"
#include "pencil_tools/PencilsBetween.h"
#include "pencil_tools/WindowPlacement.h"

#include <QAccessibleWidget>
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

bool SameGradient(const TGradient& a, const TGradient& b)
{
    return a.ColorFrom == b.ColorFrom && a.ColorTo == b.ColorTo && a.Count == b.Count && a.Direction == b.Direction;
}

QString Summary(std::size_t pencils, int bands)
{
    return QStringLiteral("%1 %2 over %3 %4")
        .arg(pencils)
        .arg(pencils == 1 ? QStringLiteral("potlood") : QStringLiteral("potloden"))
        .arg(bands)
        .arg(bands == 1 ? QStringLiteral("band") : QStringLiteral("banden"));
}

// A window of its own with a title to a screen reader, as a dialog is: a plain widget would
// be an untitled filler.
QAccessibleInterface* AccessibleToolWindow(const QString& className, QObject* object)
{
    if (className != QLatin1String(TPencilsBetweenWindow::staticMetaObject.className()) || !object->isWidgetType())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
}

}  // namespace

TPencilsBetweenWindow::TPencilsBetweenWindow(QWidget& owner, TGradientPanel& panel)
    : QWidget(&owner, Qt::Tool), form_(owner), panel_(panel)
{
    static const bool accessible = (QAccessible::installFactory(AccessibleToolWindow), true);
    Q_UNUSED(accessible);
    setWindowTitle(kTitle);
    summary_ = new QLabel(this);
    list_ = new QTreeWidget(this);
    SetUpPencilList(*list_, {QStringLiteral("Potlood"), QStringLiteral("Banden"), QStringLiteral("Grootste verschil")});
    list_->setAccessibleName(kTitle);
    copyButton_ = new QPushButton(kCopyCaption, this);
    copyButton_->setToolTip(
        QStringLiteral("Kopieer de lijst naar het klembord (%1)").arg(kCopyKey.toString(QKeySequence::NativeText)));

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

void TPencilsBetweenWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    Refresh();
    // Followed only while open: closed, it costs the panel nothing.
    following_ = connect(&panel_, &TGradientPanel::Changed, this, &TPencilsBetweenWindow::FollowPanel);
}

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
    disconnect(following_);
    QWidget::hideEvent(event);
}

void TPencilsBetweenWindow::FollowPanel()
{
    if (refreshPosted_ || (shown_ && SameGradient(*shown_, panel_.Gradient())))
        return;
    refreshPosted_ = true;
    QMetaObject::invokeMethod(this, &TPencilsBetweenWindow::Refresh, Qt::QueuedConnection);
}

void TPencilsBetweenWindow::Refresh()
{
    refreshPosted_ = false;
    const TGradient gradient = panel_.Gradient();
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
    const QScreen* screen = form_.screen();
    if (!screen)
        return;
    // Not shown yet, this window has no frame of its own: the main window's tells how much the
    // window manager adds.
    const QRect form = form_.frameGeometry();
    const QSize frame = size() + form.size() - form_.size();
    move(PlaceBeside(form, frame, screen->availableGeometry(), kGapToForm).topLeft());
}
