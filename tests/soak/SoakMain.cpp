// soak --events N --seed S: opens the real window on the offscreen platform, feeds it a seeded
// random stream of real input through the toolkit, and checks after every event that the window
// still shows one consistent state. Exit code 0 only when nothing was violated.

#include "app/MemoryArena.h"
#include "main_window/ProgUnit.h"
#include "platform/Random.h"
#include "tests/soak/History.h"
#include "tests/soak/Invariants.h"
#include "tests/soak/Memory.h"
#include "tests/soak/Options.h"
#include "tests/soak/SoakEvents.h"
#include "tests/soak/Tally.h"
#include "tests/soak/UndoRecords.h"
#include "tests/soak/UrlLog.h"
#include "tests/soak/Watchers.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <cinttypes>
#include <cstdio>
#include <memory>

namespace {

constexpr long kMemoryMark = 10000;

// The application and its window, made the way the program and the window tests make them.
std::unique_ptr<TApplication> OpenWindow(std::uint64_t seed)
{
    SeedRandom(seed);
    auto app = std::make_unique<TApplication>();
    Application->SetTitle(QStringLiteral("Palvenda"));
    Application->CreateForm(MyForm);
    MyForm->show();
    if (!QTest::qWaitForWindowExposed(MyForm))
        std::printf("note: the window was not exposed\n");
    MyForm->activateWindow();
    if (!QTest::qWaitForWindowActive(MyForm))
        std::printf("note: the window did not become active\n");
    return app;
}

// The offscreen platform says so whenever a window asks for what only a real desktop offers;
// those lines are noise here. Everything else the toolkit or the program says is kept.
void QuietOffscreenNotes()
{
    static const QtMessageHandler next = qInstallMessageHandler(nullptr);
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (!message.startsWith(QLatin1String("This plugin does not support ")))
            next(type, context, message);
    });
}

void Settle()
{
    QCoreApplication::processEvents();
    // No event loop runs between events, so objects handed to deleteLater() would wait forever.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Report(std::uint64_t seed, long event, const Findings& findings, const History& history)
{
    for (const std::string& finding : findings)
        std::printf("VIOLATION seed %" PRIu64 ", event %ld: %s\n", seed, event, finding.c_str());
    std::printf("  the last events:\n");
    for (const std::string& line : history.Lines())
        std::printf("    %s\n", line.c_str());
    std::fflush(stdout);
}

// The states an event left behind that the random stream should reach now and then.
void TallyState(const TMyForm& form, Tally& tally)
{
    if (form.LeftIndex < 1 || form.RightIndex < 1)
        tally.Add("events ending with a side off the list");
    if (form.Label1->Caption() != QLatin1String("KleurNr"))
        tally.Add("events ending with FOUT!");
}

void PrintMemory(const char* when)
{
    std::printf("rss %s: %ld KiB\n", when, ResidentKiB());
    std::fflush(stdout);
}

// One event: sent, given time to settle, then judged by its own promises and the invariants.
Findings SendAndJudge(SoakContext& soak, InvariantChecker& invariants, History& history, long number)
{
    soak.watchers.Reset();
    Event event = RandomEvent(soak);
    history.Add("#" + std::to_string(number) + " " + event.description);
    Settle();
    Findings findings = soak.watchers.TakeFindings();
    if (event.check)
        event.check(findings);
    for (std::string& finding : invariants.Check())
        findings.push_back(std::move(finding));
    TallyState(soak.form, soak.tally);
    return findings;
}

// Sends the events one by one and counts what each left violated.
long Soak(const SoakOptions& options, TMyForm& form)
{
    Tally tally;
    UrlLog urls;
    Watchers watchers(form, tally);
    InvariantChecker invariants(form, urls);
    Rng rng(options.seed);
    SoakContext soak{form, rng, watchers, urls, tally};
    History history;
    ResidentGrowth memory(options.events);
    long violations = 0;

    history.Add("#0 start-up");
    if (const Findings atStart = invariants.Check(); !atStart.empty()) {
        Report(options.seed, 0, atStart, history);
        violations += long(atStart.size());
    }
    history.Add("#0 the longest line pasted and replaced in both pencil lists");
    if (const Findings filled = FillUndoRecords(form); !filled.empty()) {
        Report(options.seed, 0, filled, history);
        violations += long(filled.size());
    }
    for (long number = 1; number <= options.events; ++number) {
        const Findings findings = SendAndJudge(soak, invariants, history, number);
        if (!findings.empty()) {
            Report(options.seed, number, findings, history);
            violations += long(findings.size());
        }
        if (number == kMemoryMark)
            PrintMemory(("after " + std::to_string(kMemoryMark) + " events").c_str());
        memory.After(number);
    }
    std::printf("reached: %s\n", tally.Summary().c_str());
    if (const std::optional<std::string> grown = memory.Judge()) {
        std::printf("VIOLATION seed %" PRIu64 ": %s\n", options.seed, grown->c_str());
        ++violations;
    }
    return violations;
}

}  // namespace

int main(int argc, char** argv)
{
    ShareOneMemoryArena();  // as the program does
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QuietOffscreenNotes();
    // The owned pencils are kept in a configuration folder of the soak's own, removed with it.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QApplication qt(argc, argv);
    const std::optional<SoakOptions> options = ParseOptions(argc, argv);
    if (!options) {
        std::fprintf(stderr, "usage: soak [--events N] [--seed S]\n");
        return 2;
    }
    std::printf("seed %" PRIu64 "\n", options->seed);
    std::fflush(stdout);

    std::unique_ptr<TApplication> app = OpenWindow(options->seed);
    const long violations = Soak(*options, *MyForm);
    PrintMemory("at end");
    std::printf("%ld events, %ld invariant violations\n", options->events, violations);
    app.reset();
    MyForm = nullptr;
    return violations == 0 ? 0 : 1;
}
