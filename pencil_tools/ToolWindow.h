#pragma once
// What every tool window of the program shares: a window of its own over the main window, with a
// title a screen reader announces; it opens beside the main window the first time and where the
// user left it afterwards; Esc closes it, and the keyboard goes back to the main window.

#include <QWidget>

class QAction;
class QKeySequence;

class TToolWindow : public QWidget {
    Q_OBJECT

public:
    TToolWindow(QWidget& owner, const QString& title, QSize startSize);

    // Shows it beside the main window the first time, where it was afterwards, and brings it
    // to the front with the keyboard in it.
    void Open();

protected:
    void closeEvent(QCloseEvent* event) override;

    // A key of this window alone, working while it is the active window; the caller connects
    // what it does.
    QAction* WindowKey(const QKeySequence& key);

    // The main window as a widget, held apart from the form: the form's own members are gone
    // while its widget base still closes and sends this window its last events.
    QWidget& Owner() const { return owner_; }

private:
    void PlaceBesideOwner();

    QWidget& owner_;
    bool placed_ = false;
};
