// "?" with its modal box, and the web label.

#include "tests/soak/Checks.h"
#include "tests/soak/SoakEvents.h"
#include "tests/soak/Tally.h"
#include "tests/soak/UrlLog.h"
#include "tests/soak/Watchers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <memory>

namespace {

// Closes whatever modal box is open with its first button, as a user pressing OK would. A zero
// timer fires inside the box's own event loop, right after the box has shown itself.
struct BoxCloser {
    // Stays false if no modal box was open when the timer fired; there is no second try.
    bool found = false;

    static void CloseSoon(const std::shared_ptr<BoxCloser>& closer)
    {
        // The lambda's copy of the pointer keeps the closer alive even if the timer fires after
        // ClickHelp has returned and its check is gone.
        QTimer::singleShot(0, qApp, [closer] { closer->Close(); });
    }

    void Close()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        found = true;
        // The click below may destroy the box; the QPointer then becomes null, where a plain
        // pointer would dangle.
        QPointer<QWidget> box = modal;
        if (auto* message = qobject_cast<QMessageBox*>(modal); message && !message->buttons().isEmpty())
            QTest::mouseClick(message->buttons().front(), Qt::LeftButton);
        // Catches a modal widget that is no message box, one without buttons, and one that its
        // first button did not close.
        if (box && box->isVisible())
            box->close();
    }
};

}  // namespace

Event ClickHelp(SoakContext& soak)
{
    TMyForm& form = soak.form;
    const WindowState before = ReadWindow(form);
    auto closer = std::make_shared<BoxCloser>();
    // The closer must be queued before the click: a modal box holds up the click until it is
    // closed, so a later call would come too late.
    BoxCloser::CloseSoon(closer);
    ClickAsUser(form.btHelp);
    return {"click btHelp",
            [&form, &watchers = soak.watchers, &tally = soak.tally, before, closer](Findings& findings) {
                if (closer->found)
                    tally.Add("help boxes closed");
                // Two separate faults: the box never appeared, or one is still open after the
                // closer ran.
                Expect(closer->found, findings, "after btHelp: no modal box was open");
                Expect(QApplication::activeModalWidget() == nullptr, findings, "after btHelp: a modal box stays open");
                if (!watchers.AnyListChanged())
                    ExpectUnchanged(before, form, findings, "after btHelp");
            }};
}

Event ClickLink(SoakContext& soak)
{
    TMyForm& form = soak.form;
    const WindowState before = ReadWindow(form);
    // The log keeps counting over the run, so only the difference tells what this click did: with
    // 4 before, 5 must follow.
    const long handed = soak.urls.Count();
    ClickAsUser(form.lblurl);
    return {"click lblurl", [&form, &urls = soak.urls, &tally = soak.tally, before, handed](Findings& findings) {
                if (urls.Count() > handed)
                    tally.Add("addresses handed over");
                // Only the number of addresses is judged here; InvariantChecker::CheckNewUrls
                // judges where they lead.
                Expect(urls.Count() == handed + 1, findings,
                       "after lblurl: " + std::to_string(urls.Count() - handed) +
                           " addresses handed to the desktop, expected 1");
                ExpectUnchanged(before, form, findings, "after lblurl");
            }};
}
