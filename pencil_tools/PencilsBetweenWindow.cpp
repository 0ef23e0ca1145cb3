#include "pencil_tools/PencilsBetweenWindow.h"

#include "controls/GradPnl.h"
#include "pencil_tools/PencilColours.h"
#include "pencil_tools/PencilRows.h"
#include "pencil_tools/PencilsBetween.h"

#include <QAction>
#include <QBoxLayout>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

namespace {

const QString kTitle = QStringLiteral("Potloden ertussen");
const QString kCopyCaption = QStringLiteral("Kopieer lijst");
const QKeySequence kCopyKey(Qt::CTRL | Qt::Key_C);
constexpr QSize kStartSize{360, 340};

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

}  // namespace

TPencilsBetweenWindow::TPencilsBetweenWindow(QWidget& owner, TGradientPanel& panel)
    : TToolWindow(owner, kTitle, kStartSize), panel_(panel)
{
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

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(copyButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(summary_);
    layout->addWidget(list_);
    layout->addLayout(buttons);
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
