/*
 * Shows how a gradient can be drawn in pencils, on two tabs fed by one answer. Showing the window
 * calls Refresh and connects both Changed signals to Follow, which queues a single Refresh; hiding
 * disconnects them. Refresh works out the answer when the gradient or the pencil set differs from
 * what was last shown, then ShowPlan and ShowList fill the tabs. The step count takes a shorter
 * path: it remakes the plan from the stored differences and redraws that tab alone.
 */
#include "pencil_tools/PencilsBetweenWindow.h"

#include "controls/GradPnl.h"
#include "pencil_tools/OwnedSet.h"
#include "pencil_tools/PencilColours.h"
#include "pencil_tools/PencilRows.h"

#include <QAction>
#include <QBoxLayout>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTreeWidget>

namespace {

const QString kTitle = QStringLiteral("Potloden ertussen");
const QKeySequence kCopyKey(Qt::CTRL | Qt::Key_C);
constexpr QSize kStartSize{420, 400};

// Refresh skips its work when this holds, so a field of TGradient that affects the answer has to
// be compared here too, or a change in it would leave old rows on show.
bool SameGradient(const TGradient& a, const TGradient& b)
{
    return a.ColorFrom == b.ColorFrom && a.ColorTo == b.ColorTo && a.Count == b.Count && a.Direction == b.Direction;
}

QString ListSummary(std::size_t pencils, int bands, const TPencilSet& among)
{
    return CountedText(pencils, "potlood", "potloden") + QStringLiteral(" over ") +
           CountedText(std::size_t(bands), "band", "banden") + FromOwnedText(among);
}

QString PlanSummaryText(const TLayeringPlan& plan, int bands, const TPencilSet& among)
{
    return QStringLiteral("%1 over %2, gemiddeld %3%4")
        .arg(CountedText(plan.steps.size(), "stap", "stappen"), CountedText(std::size_t(bands), "band", "banden"),
             DeltaEText(plan.meanDeltaE), FromOwnedText(among));
}

QString HintText(int hint)
{
    return QStringLiteral("Advies: %1; elke stap meer maakt het gemiddelde minder dan %2 kleiner.")
        .arg(CountedText(std::size_t(hint), "stap", "stappen"), DeltaEText(kPlanHintGain));
}

QPushButton* CopyButton(QWidget& parent, const QString& caption, const QString& what)
{
    auto* button = new QPushButton(caption, &parent);
    button->setToolTip(
        QStringLiteral("Kopieer %1 naar het klembord (%2)").arg(what, kCopyKey.toString(QKeySequence::NativeText)));
    return button;
}

// The row has no parent yet: the caller's addLayout takes ownership of it. The stretch before the
// widget takes the spare width and pushes it to the right.
QBoxLayout* RightAligned(QWidget* widget)
{
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(widget);
    return row;
}

}  // namespace

TPencilsBetweenWindow::TPencilsBetweenWindow(QWidget& owner, TGradientPanel& panel, TOwnedSet& owned)
    : TToolWindow(owner, kTitle, kStartSize), panel_(panel), owned_(owned)
{
    views_ = new QTabWidget(this);
    // The plan has to be added first: CopyShown takes index 0 for it.
    views_->addTab(MakePlanView(), QStringLiteral("Laagplan"));
    views_->addTab(MakeListView(), QStringLiteral("Per band"));

    connect(WindowKey(kCopyKey), &QAction::triggered, this, &TPencilsBetweenWindow::CopyShown);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(views_);
}

QWidget* TPencilsBetweenWindow::MakePlanView()
{
    auto* view = new QWidget(this);
    steps_ = new QSpinBox(view);
    steps_->setRange(kFewestPlanSteps, kMaxPlanSteps);
    steps_->setValue(kDefaultPlanSteps);
    steps_->setAccessibleName(QStringLiteral("Stappen"));
    auto* stepsLabel = new QLabel(QStringLiteral("&Stappen:"), view);
    stepsLabel->setBuddy(steps_);
    planSummary_ = new QLabel(view);
    planSummary_->setWordWrap(true);
    hint_ = new QLabel(view);
    hint_->setWordWrap(true);
    plan_ = new QTreeWidget(view);
    SetUpPencilList(*plan_, {QStringLiteral("Potlood"), QStringLiteral("Banden"), QStringLiteral("Gemiddeld"),
                             QStringLiteral("Grootste")});
    plan_->setHeaderHidden(false);  // two differences a row: they need their names
    plan_->setAccessibleName(QStringLiteral("Laagplan"));
    QPushButton* copy = CopyButton(*view, QStringLiteral("Kopieer plan"), QStringLiteral("het plan"));
    connect(copy, &QPushButton::clicked, this, &TPencilsBetweenWindow::CopyPlan);
    // Connected after the starting value is set, so building the view sets off no replanning. The
    // runs do not depend on the steps, so the list tab stays as it is.
    connect(steps_, &QSpinBox::valueChanged, this, [this](int steps) {
        ReplanBetween(answer_, steps);
        ShowPlan();
    });

    auto* stepsRow = new QHBoxLayout;
    stepsRow->addWidget(stepsLabel);
    stepsRow->addWidget(steps_);
    stepsRow->addStretch();
    auto* layout = new QVBoxLayout(view);
    layout->addLayout(stepsRow);
    layout->addWidget(planSummary_);
    layout->addWidget(hint_);
    layout->addWidget(plan_);
    layout->addLayout(RightAligned(copy));
    return view;
}

QWidget* TPencilsBetweenWindow::MakeListView()
{
    auto* view = new QWidget(this);
    summary_ = new QLabel(view);
    summary_->setWordWrap(true);
    list_ = new QTreeWidget(view);
    SetUpPencilList(*list_, {QStringLiteral("Potlood"), QStringLiteral("Banden"), QStringLiteral("Grootste verschil")});
    list_->setAccessibleName(QStringLiteral("Per band"));
    QPushButton* copy = CopyButton(*view, QStringLiteral("Kopieer lijst"), QStringLiteral("de lijst"));
    connect(copy, &QPushButton::clicked, this, &TPencilsBetweenWindow::CopyList);

    auto* layout = new QVBoxLayout(view);
    layout->addWidget(summary_);
    layout->addWidget(list_);
    layout->addLayout(RightAligned(copy));
    return view;
}

QString TPencilsBetweenWindow::ListText() const
{
    QString text;
    for (const TPencilRun& run : answer_.runs)
        text += PencilName(run.entry) + QLatin1Char('\t') + HexCode(PencilColor(run.entry)) + QLatin1Char('\n');
    return text;
}

void TPencilsBetweenWindow::CopyList() const { QGuiApplication::clipboard()->setText(ListText()); }

void TPencilsBetweenWindow::CopyPlan() const { QGuiApplication::clipboard()->setText(PlanText(answer_.plan)); }

void TPencilsBetweenWindow::CopyShown() const
{
    if (views_->currentIndex() == 0)
        CopyPlan();
    else
        CopyList();
}

void TPencilsBetweenWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Catches up at once with changes made while the window was closed; Qt already counts the
    // widget as visible here, which Refresh requires.
    Refresh();
    // Followed only while open: closed, it costs the panel nothing.
    following_ = connect(&panel_, &TGradientPanel::Changed, this, &TPencilsBetweenWindow::Follow);
    followingSet_ = connect(&owned_, &TOwnedSet::Changed, this, &TPencilsBetweenWindow::Follow);
}

void TPencilsBetweenWindow::hideEvent(QHideEvent* event)
{
    // A Refresh already queued is not taken back by this; if the window is still hidden when it
    // runs, it returns without working anything out.
    disconnect(following_);
    disconnect(followingSet_);
    QWidget::hideEvent(event);
}

void TPencilsBetweenWindow::Follow()
{
    // With three changes in one handler, the first posts a Refresh, the other two return here, and
    // that one Refresh reads the final state.
    if (refreshPosted_)
        return;
    refreshPosted_ = true;
    QMetaObject::invokeMethod(this, &TPencilsBetweenWindow::Refresh, Qt::QueuedConnection);
}

void TPencilsBetweenWindow::Refresh()
{
    // Cleared before the returns below: left set, it would make Follow ignore later changes.
    refreshPosted_ = false;
    if (!isVisible())
        return;
    const TGradient gradient = panel_.Gradient();
    const TPencilSet& among = owned_.Pencils();
    // shown_ is empty before the first answer, so that one is always worked out. After it, closing
    // and reopening the window with nothing changed keeps the rows as they are.
    if (shown_ && SameGradient(*shown_, gradient) && shownAmong_ == among)
        return;
    // Both are copies, so that the next Refresh can tell a change, and are set before the Show
    // methods, which read the band count and the set from them.
    shown_ = gradient;
    shownAmong_ = among;
    AnswerBetween(gradient, among, steps_->value(), answer_);
    ShowPlan();
    ShowList();
}

void TPencilsBetweenWindow::ShowPlan()
{
    plan_->clear();
    for (const TPlanStep& step : answer_.plan.steps)
        AddPencilRow(
            *plan_, step.entry,
            {BandsText(step.firstBand, step.lastBand), DeltaEText(step.meanDeltaE), DeltaEText(step.maxDeltaE)});
    // No pencils to choose from: one message stands in for the summary, and the hint is cleared so
    // that none stays from an earlier set.
    if (shownAmong_.none()) {
        planSummary_->setText(NoOwnedPencilsText());
        hint_->clear();
        return;
    }
    planSummary_->setText(PlanSummaryText(answer_.plan, shown_ ? shown_->Count : 0, shownAmong_));
    // A hint of 0 gives no advice, so the label is emptied.
    hint_->setText(answer_.hint > 0 ? HintText(answer_.hint) : QString());
}

void TPencilsBetweenWindow::ShowList()
{
    list_->clear();
    for (const TPencilRun& run : answer_.runs)
        AddPencilRow(*list_, run.entry, {BandsText(run.firstBand, run.lastBand), DeltaEText(run.maxDeltaE)});
    // The same test as in ShowPlan, so both tabs give the same message for an empty set.
    summary_->setText(shownAmong_.none() ? NoOwnedPencilsText()
                                         : ListSummary(answer_.runs.size(), shown_ ? shown_->Count : 0, shownAmong_));
}
