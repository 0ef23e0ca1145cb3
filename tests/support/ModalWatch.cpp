/*
 * Sets up timers before calling act, because act blocks while its dialog is open and only the
 * dialog's own event loop can then run them. The callbacks look up the active modal window and
 * pass it to the test.
 */
#include "tests/support/ModalWatch.h"

#include <QApplication>
#include <QObject>
#include <QPointer>
#include <QTimer>

bool WhileModal(const std::function<void()>& act, const std::function<void(QWidget&)>& look)
{
    bool found = false;
    QObject pending;  // takes both timers with it when act returns
    QTimer::singleShot(0, &pending, [&] {
        // The pointer turns null if look deletes the window, so the check after it stays valid.
        QPointer<QWidget> modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        found = true;
        look(*modal);
        if (modal && modal->isVisible())
            modal->close();
    });
    QTimer::singleShot(5000, &pending, [] {
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
    });
    act();
    return found;
}

int WhileModals(const std::function<void()>& act, const std::function<void(QWidget&)>& answer)
{
    // A destroyed window's entry turns null, so a later window at the same address still counts as
    // new.
    QList<QPointer<QWidget>> seen;
    QObject pending;
    QTimer watch(&pending);
    QObject::connect(&watch, &QTimer::timeout, &pending, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || seen.contains(modal))
            return;
        seen.append(modal);
        answer(*modal);
    });
    watch.start(10);
    QTimer::singleShot(10000, &pending, [] {
        // Closing one window can bring up the one beneath it, hence up to ten rounds.
        for (int chain = 0; chain < 10; ++chain)
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
    });
    act();
    return int(seen.size());
}
