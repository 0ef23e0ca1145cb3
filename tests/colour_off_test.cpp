// The colour tools when LittleCMS cannot make its transform: whichever tool the user reaches first
// gives one message, no tool gives a second, and the window goes on. LittleCMS fails here by its
// own memory plug-in, whose every allocation fails, so that no profile can be made.

#include "colour/Lab.h"
#include "colour/PencilRuns.h"
#include "main_window/ContextMenus.h"
#include "pencil_tools/NearestPencilDialog.h"
#include "pencil_tools/PencilsBetweenWindow.h"
#include "tests/support/WindowFixture.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolTip>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <lcms2_plugin.h>

namespace {

void* NoMemory(cmsContext, cmsUInt32Number) { return nullptr; }
void* NoMoreMemory(cmsContext, void*, cmsUInt32Number) { return nullptr; }
void Release(cmsContext, void* block) { std::free(block); }

cmsPluginMemHandler FailingMemory()
{
    cmsPluginMemHandler handler{};
    handler.base.Magic = cmsPluginMagicNumber;
    handler.base.ExpectedVersion = LCMS_VERSION;
    handler.base.Type = cmsPluginMemHandlerSig;
    handler.MallocPtr = NoMemory;
    handler.FreePtr = Release;
    handler.ReallocPtr = NoMoreMemory;
    return handler;
}

// Before main, so before any colour is looked at.
cmsPluginMemHandler failingMemory = FailingMemory();
const bool failing = cmsPlugin(&failingMemory) != 0;

// The messages shown, from their Show events.
class MessageWatch : public QObject {
public:
    MessageWatch() { qApp->installEventFilter(this); }
    QStringList shown;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            if (auto* box = qobject_cast<QMessageBox*>(watched))
                shown << box->text();
        return false;
    }
};

void CloseMessages()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QMessageBox*>(w) && w->isVisible())
            w->close();
    QCoreApplication::processEvents();
}

struct ToolEntry {
    const char* name;
    std::function<void(TMyForm&, const QString& folder)> use;
};

void Hover(TMyForm& form, const QString&)
{
    QWidget& panel = *form.GradientPanel1;
    const QPoint centre = panel.rect().center();
    QHelpEvent event(QEvent::ToolTip, centre, panel.mapToGlobal(centre));
    QApplication::sendEvent(&panel, &event);
}

// Runs act, which opens a dialog of the card: a file dialog is answered with a file in folder,
// any other dialog but a message is cancelled.
void AnswerDialogs(const QString& folder, const std::function<void()>& act)
{
    QTimer answer;
    answer.setInterval(20);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QDialog*>(w);
            if (!dialog || !dialog->isVisible() || qobject_cast<QMessageBox*>(w))
                continue;
            if (auto* files = qobject_cast<QFileDialog*>(w)) {
                // The toolkit's own dialog reads the name from its field when accepted; a whole
                // path handed to selectFile waits for the folder to be read first.
                files->setDirectory(folder);
                if (auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                    name->setText(QStringLiteral("kaart.png"));
                static_cast<QDialog*>(files)->accept();
            } else {
                dialog->reject();
            }
        }
    });
    answer.start();
    act();
}

const ToolEntry kEntries[] = {
    // The actions the keys F2, Ctrl+S and Ctrl+P trigger (where the keys go is the start-up test's).
    {"F2", [](TMyForm& f, const QString&) { f.WindowActions->PencilsBetweenAction()->trigger(); }},
    {"nearest left", [](TMyForm& f, const QString&) { f.WindowActions->NearestPencilAction(TSide::Left)->trigger(); }},
    {"nearest right",
     [](TMyForm& f, const QString&) { f.WindowActions->NearestPencilAction(TSide::Right)->trigger(); }},
    {"gradient tooltip", Hover},
    {"Ctrl+S",
     [](TMyForm& f, const QString& folder) {
         AnswerDialogs(folder, [&] { f.WindowActions->SaveCardAction()->trigger(); });
     }},
    {"Ctrl+P",
     [](TMyForm& f, const QString& folder) {
         AnswerDialogs(folder, [&] { f.WindowActions->PrintCardAction()->trigger(); });
     }},
};

// Each case starts from a different tool, in a process of its own (the message is once a run).
class ColourOff : public WindowTest, public testing::WithParamInterface<int> {};

TEST_P(ColourOff, FirstToolGivesTheOneMessageAndTheWindowGoesOn)
{
    ASSERT_TRUE(failing) << "LittleCMS took no memory plug-in";
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    MessageWatch messages;
    constexpr int count = int(std::size(kEntries));
    for (int i = 0; i < count; ++i) {
        const ToolEntry& entry = kEntries[(GetParam() + i) % count];
        SCOPED_TRACE(entry.name);
        entry.use(*form, folder.path());
        QCoreApplication::processEvents();
        ASSERT_EQ(messages.shown.size(), 1);
        EXPECT_TRUE(messages.shown.front().contains(QStringLiteral("LittleCMS")))
            << messages.shown.front().toStdString();
        CloseMessages();
    }
    EXPECT_FALSE(ColourWorks());
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->findChild<TPencilsBetweenWindow*>(), nullptr);
    EXPECT_EQ(form->findChild<TNearestPencilDialog*>(), nullptr);
    EXPECT_FALSE(QToolTip::isVisible());
    // The card is saved all the same, without its pencils in between.
    EXPECT_GT(QFileInfo(folder.filePath(QStringLiteral("kaart.png"))).size(), 0);
    // What the colour code answers meanwhile: nothing, rather than an exception.
    const TLab lab = LabOf(0x102030);
    EXPECT_TRUE(std::isnan(lab.L) && std::isnan(lab.a) && std::isnan(lab.b));
    EXPECT_EQ(NearestPencil(lab, 7).entry, 0);
    EXPECT_TRUE(NearestPencils(lab, 5).empty());
    EXPECT_TRUE(PencilRuns(std::vector<TColor>{0x102030, 0x405060}).empty());
}

INSTANTIATE_TEST_SUITE_P(EachToolFirst, ColourOff, testing::Range(0, int(std::size(kEntries))));

}  // namespace
