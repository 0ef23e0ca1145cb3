/*
 * Tests rules that must hold whatever event came before, so unlike the event checks it needs no
 * snapshot of an earlier state. Check runs the functions in kInvariants one after another on the
 * same form, each adding its failures to one shared list, and then judges the addresses newly
 * handed to the desktop. An empty result means that all the rules held. A new rule takes effect
 * only once its function is entered in kInvariants.
 */
#include "tests/soak/Invariants.h"

#include "tests/soak/Checks.h"
#include "tests/soak/UrlLog.h"
#include "tests/support/MainColourButtons.h"
#include "tests/support/TablePencils.h"
#include "tests/support/UpDownShapes.h"
#include "tests/support/WindowLayout.h"

namespace {

using Invariant = void (*)(const TMyForm&, Findings&);

void IndicesInRange(const TMyForm& form, Findings& findings)
{
    for (TSide side : {TSide::Left, TSide::Right}) {
        const int index = IndexOf(form, side);
        // -1 is allowed because a side's index has to equal its list's item, which is negative
        // when the list reports none.
        Expect(index >= -1 && index <= 120, findings,
               std::string(SideName(side)) + " index " + std::to_string(index) + " is outside -1..120");
    }
}

void Label1Caption(const TMyForm& form, Findings& findings)
{
    const QString caption = form.Label1->Caption();
    Expect(caption == kNumberCaption || caption == kNotFoundCaption, findings, "Label1 reads " + Quoted(caption));
}

// Swatch, name, name colour and gradient end all belong to the pencil the name names.
void SidesShowOneEntry(const TMyForm& form, Findings& findings)
{
    // The pencil is looked up by the name shown, not by the side's index, so a side whose index is
    // 0 or -1 must still show one pencil consistently.
    for (TSide side : {TSide::Left, TSide::Right}) {
        const QString name = ReadSide(form, side).name;
        const int entry = EntryNamed(name);
        if (entry == 0)
            findings.push_back(std::string(SideName(side)) + " side names no pencil: " + Quoted(name));
        else
            ExpectSideShows(form, side, entry, findings, "by its name");
    }
}

// A list shows the text of the item it reports, and reports no item only for a text that is none.
void ListsShowTheirItem(const TMyForm& form, Findings& findings)
{
    for (TSide side : {TSide::Left, TSide::Right}) {
        const TComboBox* list = ListOf(form, side);
        const int item = list->ItemIndex();
        const QString shown = list->Text();
        const std::string which = std::string(SideName(side)) + " list";
        // The bound is tested before the text is fetched, so an item past the end of the list is
        // reported without being looked up.
        if (item >= 0) {
            Expect(item < list->count() && shown == list->itemText(item), findings,
                   which + " reports item " + std::to_string(item) + " but shows " + Quoted(shown));
            continue;
        }
        // MatchFixedString ignores case, so a text that differs from an item only in its capitals
        // still counts as that item, and the list should then have reported it.
        const int named = list->findText(shown, Qt::MatchFixedString);
        Expect(named < 0, findings,
               which + " reports no item but shows item " + std::to_string(named) + ", " + Quoted(shown));
    }
}

// Whatever moved a side or a list, the two agree: the list reports the side's index.
void ListsFollowTheirSide(const TMyForm& form, Findings& findings)
{
    // Compares the same two values as ExpectListFollowsSide, but after no particular event, so it
    // also catches a list and side that drifted apart through something other than a button.
    for (TSide side : {TSide::Left, TSide::Right}) {
        const int item = ListOf(form, side)->ItemIndex();
        const int index = IndexOf(form, side);
        Expect(item == index, findings,
               std::string(SideName(side)) + " list reports item " + std::to_string(item) +
                   " but the side's index is " + std::to_string(index));
    }
}

void NumberFieldsShort(const TMyForm& form, Findings& findings)
{
    for (TSide side : {TSide::Left, TSide::Right}) {
        const QString text = NumberFieldOf(form, side)->Text();
        // Only the length is limited; an empty field or one with other characters than digits
        // passes.
        Expect(text.size() <= 3, findings, std::string(SideName(side)) + " number field holds " + Quoted(text));
    }
}

void GradientFollowsUpDown(const TMyForm& form, Findings& findings)
{
    const int position = form.UpDown1->Position();
    // ShapeAt is asked only for a position within the bounds, so one outside them ends the check
    // here with a single finding.
    if (position < kFirstShapePosition || position > kLastShapePosition) {
        findings.push_back("up-down position " + std::to_string(position) + " is outside " +
                           std::to_string(kFirstShapePosition) + ".." + std::to_string(kLastShapePosition));
        return;
    }
    const QString shown = form.Edit3->Text();
    // The text must be the plain decimal form of the position; a leading zero or a blank fails.
    Expect(shown == QString::number(position), findings,
           "Edit3 reads " + Quoted(shown) + ", the up-down is at " + std::to_string(position));
    // The position alone decides both the direction and the number of bands, and each is compared
    // separately so that a finding tells which one is off.
    const UpDownShape& shape = ShapeAt(position);
    Expect(form.GradientPanel1->Direction() == shape.direction, findings,
           "gradient shape " + std::to_string(int(form.GradientPanel1->Direction())) + " at up-down position " +
               std::to_string(position));
    Expect(form.GradientPanel1->ColorCount() == shape.bands, findings,
           "gradient of " + std::to_string(form.GradientPanel1->ColorCount()) + " bands at up-down position " +
               std::to_string(position));
}

// One matching row is enough, whichever button was used last. The finding lists the captions only,
// so if they look right together, a swatch colour is what differs.
void ToneRowIsARow(const TMyForm& form, Findings& findings)
{
    for (const MainColourButton& row : kMainColourButtons)
        if (ShowsToneRow(form, row))
            return;
    const WindowState w = ReadWindow(form);
    findings.push_back("the tone row is no button's row: '" + w.toneNames[0].toStdString() + "', '" +
                       w.toneNames[1].toStdString() + "', '" + w.toneNames[2].toStdString() + "', '" +
                       w.toneCaption.toStdString() + "'");
}

// The colours expected under one setting of the dark flag. The outline is the same in both
// schemes; the other four differ.
struct Scheme {
    TColor background, captions, outline, toneCaptions, link;
};
constexpr Scheme kDark{clBlack, clWhite, clSilver, clWhite, 0x00FFFF};
constexpr Scheme kLight{clWhite, clBlack, clSilver, clBlack, 0xA35CA0};

// The flag picks the expected colours, and each control is compared by itself, so a half-applied
// scheme yields a finding for each control left behind. The colour of the pencil names is not
// tested here but through SidesShowOneEntry.
void SchemeFollowsFlag(const TMyForm& form, Findings& findings)
{
    const Scheme& s = form.DarkBackground ? kDark : kLight;
    const std::string scheme = form.DarkBackground ? "dark scheme: " : "light scheme: ";
    Expect(form.Color() == s.background, findings, scheme + "window colour " + std::to_string(form.Color()));
    for (const TLabel* label : {form.Label1, form.Label2, form.Label3, form.Label4, form.Label5, form.Label6,
                                form.Label7, form.Label8, form.Label9})
        Expect(label->FontColor() == s.captions, findings, scheme + label->objectName().toStdString() + " colour");
    for (const TShape* swatch : {form.Shape1, form.Shape2})
        Expect(swatch->PenColor() == s.outline, findings, scheme + swatch->objectName().toStdString() + " outline");
    for (const TLabel* label : {form.lbLicht, form.lbMiddel, form.lbDonker, form.lbLMD})
        Expect(label->FontColor() == s.toneCaptions, findings, scheme + label->objectName().toStdString() + " colour");
    Expect(form.lblurl->FontColor() == s.link, findings, scheme + "lblurl colour");
}

// The client area narrows freely and shrinks to its least height, but never grows past its
// stored size.
void SizeWithinConstraints(const TMyForm& form, Findings& findings)
{
    const QSize size = form.size();
    // The width has only an upper bound, the height has both; a window at exactly its stored size
    // passes.
    Expect(size.width() <= kClientSize.width() && size.height() >= kMinClientHeight &&
               size.height() <= kClientSize.height(),
           findings, "window size " + std::to_string(size.width()) + "x" + std::to_string(size.height()));
}

void WindowOpen(const TMyForm& form, Findings& findings)
{
    Expect(form.isVisible(), findings, "the window has closed");
}

// The order affects only the order of the findings: no rule relies on an earlier one, and a
// failure does not keep the later ones from running.
constexpr Invariant kInvariants[] = {
    IndicesInRange,    Label1Caption,         SidesShowOneEntry, ListsShowTheirItem, ListsFollowTheirSide,
    NumberFieldsShort, GradientFollowsUpDown, ToneRowIsARow,     SchemeFollowsFlag,  SizeWithinConstraints,
    WindowOpen,
};

}  // namespace

Findings InvariantChecker::Check()
{
    Findings findings;
    for (Invariant invariant : kInvariants)
        invariant(form_, findings);
    CheckNewUrls(findings);
    return findings;
}

// Each new address gets its own verdict, so two wrong ones give two findings. How many a click
// should hand over is checked in ClickLink.
void InvariantChecker::CheckNewUrls(Findings& findings)
{
    const QUrl home(QStringLiteral(PALVENDA_HOME_URL));
    for (const QUrl& url : urls_.TakeNew()) {
        const bool web = url.scheme() == u"https";
        // The whole address has to equal the home address, so another page on the same host fails
        // as well.
        Expect(web && url == home, findings, "the desktop was handed " + url.toString().toStdString());
    }
}
