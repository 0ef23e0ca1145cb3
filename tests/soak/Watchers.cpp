#include "tests/soak/Watchers.h"

#include "tests/soak/Checks.h"
#include "tests/soak/Tally.h"
#include "tests/support/TablePencils.h"

#include <QLineEdit>

Watchers::Watchers(TMyForm& form, Tally& tally) : form_(form), tally_(tally)
{
    Watch(TSide::Left);
    Watch(TSide::Right);
}

void Watchers::Reset()
{
    listChanges_ = {};
    indexAfterChange_ = {};
}

Findings Watchers::TakeFindings() { return std::exchange(findings_, {}); }

int Watchers::At(const std::array<int, 2>& pair, TSide side) { return pair[side == TSide::Left ? 0 : 1]; }

void Watchers::Watch(TSide side)
{
    TComboBox* list = ListOf(form_, side);
    QObject::connect(list, &QComboBox::activated, &guard_, [this, side] { ListChanged(side, "choice"); });
    QObject::connect(list->lineEdit(), &QLineEdit::textEdited, &guard_, [this, side] { ListChanged(side, "edit"); });
    QObject::connect(NumberFieldOf(form_, side), &QLineEdit::textChanged, &guard_,
                     [this, side](const QString& text) { NumberChanged(side, text); });
}

// The list's change event has run: the side's index is the list's item index, and an item that
// is a pencil is on the side.
void Watchers::ListChanged(TSide side, const char* how)
{
    const int slot = side == TSide::Left ? 0 : 1;
    ++listChanges_[slot];
    indexAfterChange_[slot] = IndexOf(form_, side);
    const std::string after = std::string("after a ") + how + " in the " + SideName(side) + " list";
    ExpectListFollowsSide(form_, side, findings_, after);
    const int item = ListOf(form_, side)->ItemIndex();
    tally_.Add(item >= 1   ? "list changes to a pencil"
               : item == 0 ? "list changes to the header"
                           : "list changes to no item");
    if (item >= 1 && item <= 120)
        ExpectSideShows(form_, side, item, findings_, after);
}

// The number field's change event has run: three characters are looked up, found or "FOUT!".
void Watchers::NumberChanged(TSide side, const QString& text)
{
    // A change made from inside the handler has been checked already, with the newer text.
    if (text != NumberFieldOf(form_, side)->Text() || text.size() != 3)
        return;
    const std::string after = std::string("after ") + Quoted(text) + " in the " + SideName(side) + " number field";
    const int entry = EntryNumbered(text);
    tally_.Add(entry ? "numbers found" : "numbers not found");
    if (entry == 0) {
        const QString label = form_.Label1->Caption();
        Expect(label == kNotFoundCaption, findings_, after + ": not a pencil, yet Label1 reads " + Quoted(label));
        return;
    }
    Expect(IndexOf(form_, side) == entry, findings_,
           after + ": side index " + std::to_string(IndexOf(form_, side)) + ", the pencil is entry " +
               std::to_string(entry));
    ExpectListFollowsSide(form_, side, findings_, after);
    ExpectSideShows(form_, side, entry, findings_, after);
}
