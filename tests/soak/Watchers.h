#pragma once
// Checks made the moment the window has reacted to a list or a number field, before anything that
// follows in the same event can cover the reaction up. Each slot is connected after the program's
// own handler to the same signal, so it runs exactly when that handler ran, and right after it.

#include "tests/soak/Soak.h"

#include <QObject>
#include <QString>
#include <array>

enum class TSide;

class Watchers {
public:
    Watchers(TMyForm& form, Tally& tally);

    // A new event begins: forget which lists changed.
    void Reset();
    int ListChanges(TSide side) const { return At(listChanges_, side); }
    bool AnyListChanged() const { return listChanges_[0] + listChanges_[1] > 0; }
    // The side's index right after its list's last change in this event.
    int IndexAfterListChange(TSide side) const { return At(indexAfterChange_, side); }
    // What the slots found since the last call.
    Findings TakeFindings();

private:
    static int At(const std::array<int, 2>& pair, TSide side);
    void Watch(TSide side);
    void ListChanged(TSide side, const char* how);
    void NumberChanged(TSide side, const QString& text);

    TMyForm& form_;
    Tally& tally_;
    QObject guard_;  // the connections end with this object
    std::array<int, 2> listChanges_{};
    std::array<int, 2> indexAfterChange_{};
    Findings findings_;
};
