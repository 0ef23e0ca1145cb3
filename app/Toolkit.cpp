#include "app/Toolkit.h"

#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr const char* kNoDisplay =
    "palvenda: no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set).\n";
constexpr const char* kDisplayUnreachable = "palvenda: the display could not be opened";

[[noreturn]] void Refuse(const char* sentence)
{
    std::fputs(sentence, stderr);
    std::fflush(stderr);
    // _Exit: the toolkit is half started, so none of its clean-up may run.
    std::_Exit(1);
}

// One line, with the toolkit's own word on the cause in brackets: any fatal message while the
// toolkit starts ends here, and the cause is what tells a refused display from anything else.
[[noreturn]] void RefuseDisplay(const QString& cause)
{
    const QString reason = cause.simplified();
    std::fprintf(stderr, "%s (%s).\n", kDisplayUnreachable, reason.toLocal8Bit().constData());
    std::fflush(stderr);
    // _Exit: the toolkit is half started, so none of its clean-up may run.
    std::_Exit(1);
}

bool Set(const char* name)
{
    const char* value = std::getenv(name);
    return value && *value;
}

bool DisplayNamed()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    return Set("QT_QPA_PLATFORM") || Set("DISPLAY") || Set("WAYLAND_DISPLAY");
#else
    return true;
#endif
}

// The toolkit's messages while it starts, held back: when the display cannot be opened it
// writes several lines and aborts; then only our sentence is shown.
struct HeldMessage {
    QtMsgType type;
    std::string category;
    QString text;
};
std::vector<HeldMessage> held;
QtMessageHandler previousHandler = nullptr;

// The platform plugin's first message names the cause (the display, the refused connection);
// the fatal one after it only advises reinstalling.
QString CauseOf(const QString& fatal)
{
    for (const HeldMessage& m : held)
        if (m.category.starts_with("qt.qpa"))
            return m.text;
    return fatal;
}

void HoldWhileStarting(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg)
        RefuseDisplay(CauseOf(text));
    held.push_back({type, context.category ? context.category : "", text});
}

void ReleaseHeldMessages()
{
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage& m : held) {
        const QMessageLogContext context(nullptr, 0, nullptr, m.category.c_str());
        qt_message_output(m.type, context, m.text);
    }
    held.clear();
}

}  // namespace

std::unique_ptr<QApplication> StartToolkit(const char* programPath)
{
    if (!DisplayNamed())
        Refuse(kNoDisplay);
    // The toolkit would read its own options (-reverse, -qwindowtitle...) from a longer list.
    static int argc = 1;
    static char* argv[] = {const_cast<char*>(programPath), nullptr};
    previousHandler = qInstallMessageHandler(HoldWhileStarting);
    auto toolkit = std::make_unique<QApplication>(argc, argv);
    ReleaseHeldMessages();
    return toolkit;
}
