#include "main_window/WindowActions.h"

#include "main_window/Sides.h"

#include "main_window/ColoursOut.h"
#include "pencil_tools/ColourToolsOff.h"
#include "pencil_tools/MyPencilsWindow.h"
#include "pencil_tools/NearestPencilDialog.h"
#include "pencil_tools/OwnedSet.h"
#include "pencil_tools/PencilsBetweenWindow.h"
#include "pencil_tools/ReferenceWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMessageBox>
#include <QMimeData>
#include <QToolButton>
#include <QUrl>
#include <algorithm>
#include <functional>
#include <vector>

namespace {

QString WithKey(const QString& tip, const QKeySequence& key)
{
    return QStringLiteral("%1 (%2)").arg(tip, KeyName(key));
}

QAction* MakeAction(QObject* owner, const QString& caption, const QString& tip, const QKeySequence& key = {})
{
    auto* action = new QAction(caption, owner);
    action->setToolTip(key.isEmpty() ? tip : WithKey(tip, key));
    if (!key.isEmpty()) {
        action->setShortcut(key);
        action->setShortcutContext(Qt::WindowShortcut);
        action->setShortcutVisibleInContextMenu(true);
    }
    return action;
}

// A key that presses a control: it runs exactly what a click runs, and the control's tooltip
// names it.
struct TKey {
    TKey(QKeySequence key, QAbstractButton* button, const char16_t* tip)
        : key(key), control(button), press([button] { button->click(); }), tip(tip)
    {}
    TKey(QKeySequence key, QWidget* control, std::function<void()> press, const char16_t* tip)
        : key(key), control(control), press(std::move(press)), tip(tip)
    {}

    QKeySequence key;
    QWidget* control;
    std::function<void()> press;
    const char16_t* tip;
};

// None of these is a key of the number fields or the lists: they take F4, Alt+Up/Down, the
// cursor keys with and without Ctrl or Shift, Enter, Ctrl+A/C/V/X/Z/Y, on X11 Ctrl+D/E/K/U as in
// emacs, Shift+F10 and the Menu key. The shape's keys are function keys, in the same place on
// every layout.
std::vector<TKey> Keys(TMyForm& f)
{
    return {
        {Qt::Key_F1, f.btHelp, u"Help"},
        {Qt::SHIFT | Qt::Key_F1, f.lblurl, [&f] { f.lblurlClick(f.lblurl); }, u"Website van de maker"},
        {Qt::CTRL | Qt::Key_R, f.btLot, u"Willekeurig paar"},
        {Qt::CTRL | Qt::Key_L, f.btZW, u"Lichte of donkere achtergrond"},
        {Qt::Key_F8, f.UpDown1->UpButton(), u"Volgende vorm van het kleurverloop"},
        {Qt::Key_F7, f.UpDown1->DownButton(), u"Vorige vorm van het kleurverloop"},
    };
}

// Ctrl with the digit row's keys 1 to 3 for the upper row of the primary colours, 4 to 6 for the
// upper row of the tertiary ones, each left to right: the colours put on the left side. Shift
// added gives the button under it, its complement, put on the right side.
struct TMainColourKey {
    TSpeedButton* TMyForm::*button;
    const char16_t* tip;
};
// clang-format off
constexpr TMainColourKey kMainColourKeys[6][2] = {
    {{&TMyForm::btRo,   u"Rood links"},        {&TMyForm::btGr,   u"Groen rechts"}},
    {{&TMyForm::btGe,   u"Geel links"},        {&TMyForm::btVi,   u"Violet rechts"}},
    {{&TMyForm::btBl,   u"Blauw links"},       {&TMyForm::btOr,   u"Oranje rechts"}},
    {{&TMyForm::btRoOr, u"Rood-Oranje links"}, {&TMyForm::btBlGr, u"Blauw-Groen rechts"}},
    {{&TMyForm::btGeGr, u"Geel-Groen links"},  {&TMyForm::btRoVi, u"Rood-Violet rechts"}},
    {{&TMyForm::btBlVi, u"Blauw-Violet links"}, {&TMyForm::btGeOr, u"Geel-Oranje rechts"}},
};
// clang-format on

// The digit row's key 1 has X key code 10 on every layout, 2 to 6 follow it. A Belgian or French
// keyboard gives & é " ' ( there without Shift and the digits with it, so the key's place is
// what counts, not the character it types.
constexpr quint32 kDigitOneKeyCode = 10;

bool PlatformGivesXKeyCodes()
{
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland"));
}

// 0..5 for the digit row's keys 1..6, else -1. Events without a key code (those the offscreen
// platform or a test makes) are read by their key.
int DigitRowPlace(const QKeyEvent& event)
{
    const quint32 code = event.nativeScanCode();
    if (code != 0 && PlatformGivesXKeyCodes())
        return code >= kDigitOneKeyCode && code < kDigitOneKeyCode + 6 ? int(code - kDigitOneKeyCode) : -1;
    if (event.modifiers() & Qt::KeypadModifier)
        return -1;
    return event.key() >= Qt::Key_1 && event.key() <= Qt::Key_6 ? event.key() - Qt::Key_1 : -1;
}

bool HasLocalFile(const QMimeData& data)
{
    const QList<QUrl> urls = data.urls();
    return std::any_of(urls.begin(), urls.end(), [](const QUrl& url) { return url.isLocalFile(); });
}

}  // namespace

QString KeyName(const QKeySequence& key) { return key.toString(QKeySequence::PortableText); }

TWindowActions::TWindowActions(TMyForm& form) : QObject(&form), form_(form)
{
    MakeTools();
    MakeKeys();
    MakeMainColourKeys();
    form.installEventFilter(this);
    // A photograph dropped anywhere on the window opens in "Referentie".
    form.setAcceptDrops(true);
}

void TWindowActions::MakeTools()
{
    // F2: F1 is help, and no control of the window does anything with F2. Ctrl+S and Ctrl+P as
    // everywhere; the number fields and lists have no use for either.
    pencilsBetween_ =
        MakeAction(this, QStringLiteral("Potloden ertussen..."),
                   QStringLiteral("De potloden die het dichtst bij de banden van het kleurverloop liggen"), Qt::Key_F2);
    connect(pencilsBetween_, &QAction::triggered, this, &TWindowActions::OpenPencilsBetween);
    // F3, beside it: no control does anything with it either.
    myPencils_ =
        MakeAction(this, QStringLiteral("Mijn potloden..."),
                   QStringLiteral("De potloden in je eigen doos, waar de hulpmiddelen uit kiezen"), Qt::Key_F3);
    connect(myPencils_, &QAction::triggered, this, &TWindowActions::OpenMyPencils);
    // Ctrl+O opens, as everywhere; no control of the window has a use for it.
    reference_ =
        MakeAction(this, QStringLiteral("Referentiefoto openen..."),
                   QStringLiteral("Een foto om kleuren in aan te wijzen en de potloden te vinden die hem tekenen"),
                   Qt::CTRL | Qt::Key_O);
    connect(reference_, &QAction::triggered, this, [this] { OpenReference().OpenFileDialog(); });

    for (const TSide side : {TSide::Left, TSide::Right}) {
        QAction*& nearest = nearest_[side == TSide::Left ? 0 : 1];
        nearest = MakeAction(this, QStringLiteral("Dichtstbijzijnde potlood..."),
                             QStringLiteral("Kies een kleur en zie de vijf potloden die er het dichtst bij liggen"));
        connect(nearest, &QAction::triggered, this, [this, side] { OpenNearestPencil(side); });
    }

    const std::pair<TShape*, TLabel*> swatches[] = {
        {form_.Shape1, form_.lbKleur1}, {form_.Shape2, form_.lbKleur2}, {form_.Shape3, form_.lbLicht},
        {form_.Shape4, form_.lbMiddel}, {form_.Shape5, form_.lbDonker},
    };
    for (int i = 0; i < 5; ++i) {
        const auto [swatch, caption] = swatches[i];
        copyPencil_[i] = MakeAction(this, QStringLiteral("Kopieer kleur"),
                                    QStringLiteral("Het potlood als tekst en als kleur naar het klembord"));
        connect(copyPencil_[i], &QAction::triggered, this, [swatch, caption] { CopyPencil(*swatch, *caption); });
    }
    copyGradient_ = MakeAction(this, QStringLiteral("Kopieer afbeelding"),
                               QStringLiteral("Het kleurverloop zoals getekend naar het klembord"));
    connect(copyGradient_, &QAction::triggered, this, [this] { CopyGradientImage(form_); });

    saveCard_ =
        MakeAction(this, QStringLiteral("Kaart opslaan..."),
                   QStringLiteral("Het paar, het kleurverloop en de toonwaarden als PNG of PDF"), Qt::CTRL | Qt::Key_S);
    printCard_ =
        MakeAction(this, QStringLiteral("Afdrukken..."), QStringLiteral("De kaart afdrukken"), Qt::CTRL | Qt::Key_P);
    connect(saveCard_, &QAction::triggered, this, [this] { SaveCardAs(form_); });
    connect(printCard_, &QAction::triggered, this, [this] { PrintCardWithPreview(form_); });
    form_.addActions({pencilsBetween_, myPencils_, reference_, saveCard_, printCard_});
}

void TWindowActions::MakeKeys()
{
    for (TKey& key : Keys(form_)) {
        const QString tip = QString::fromUtf16(key.tip);
        QAction* action = MakeAction(this, tip, tip, key.key);
        connect(action, &QAction::triggered, this, std::move(key.press));
        form_.addAction(action);
        key.control->setToolTip(action->toolTip());
    }
}

void TWindowActions::MakeMainColourKeys()
{
    // No shortcut of the toolkit: it matches the character a key types, and on a Belgian keyboard
    // Ctrl+Shift+1 would then also match Ctrl+1. The key's place is matched in eventFilter.
    for (int place = 0; place < 6; ++place)
        for (const bool shift : {false, true}) {
            const TMainColourKey& key = kMainColourKeys[place][shift];
            TSpeedButton* button = form_.*key.button;
            const Qt::KeyboardModifiers modifiers =
                shift ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier;
            const QKeySequence named(QKeyCombination(modifiers, Qt::Key(Qt::Key_1 + place)));
            const QString tip = QString::fromUtf16(key.tip);
            QAction* action = MakeAction(this, tip, WithKey(tip, named));
            connect(action, &QAction::triggered, button, &QAbstractButton::click);
            button->setToolTip(action->toolTip());
            mainColour_[place][shift] = action;
        }
}

QAction* TWindowActions::MainColourAction(const QKeyEvent& key) const
{
    const Qt::KeyboardModifiers modifiers = key.modifiers();
    if (modifiers != Qt::ControlModifier && modifiers != (Qt::ControlModifier | Qt::ShiftModifier))
        return nullptr;
    const int place = DigitRowPlace(key);
    return place < 0 ? nullptr : mainColour_[place][modifiers & Qt::ShiftModifier ? 1 : 0];
}

bool TWindowActions::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &form_ && (event->type() == QEvent::DragEnter || event->type() == QEvent::Drop)) {
        auto* drop = static_cast<QDropEvent*>(event);
        const bool picture = drop->mimeData()->hasImage() || HasLocalFile(*drop->mimeData());
        if (picture && event->type() == QEvent::Drop)
            TakeDroppedPicture(*drop->mimeData());
        if (picture)
            drop->acceptProposedAction();
        return picture;
    }
    // A key reaches the window only when the focused control did not take it.
    if (watched == &form_ && event->type() == QEvent::KeyPress) {
        if (QAction* action = MainColourAction(*static_cast<QKeyEvent*>(event))) {
            action->trigger();
            return true;
        }
    }
    return false;
}

void TWindowActions::OpenPencilsBetween()
{
    if (!ColourToolsOn(&form_))
        return;
    if (!pencilsBetweenWindow_)
        pencilsBetweenWindow_ = new TPencilsBetweenWindow(form_, *form_.GradientPanel1, OwnedPencils());
    pencilsBetweenWindow_->Open();
}

void TWindowActions::OpenMyPencils()
{
    if (!myPencilsWindow_)
        myPencilsWindow_ = new TMyPencilsWindow(form_, OwnedPencils());
    myPencilsWindow_->Open();
}

TReferenceWindow& TWindowActions::OpenReference()
{
    if (!referenceWindow_) {
        referenceWindow_ = new TReferenceWindow(form_, OwnedPencils());
        connect(referenceWindow_, &TReferenceWindow::PencilChosen, this,
                [this](TSide side, int entry) { ChoosePencilForSide(form_, side, entry); });
    }
    referenceWindow_->Open();
    return *referenceWindow_;
}

bool TWindowActions::TakeDroppedPicture(const QMimeData& data)
{
    if (data.hasImage()) {
        OpenReference().OpenImage(qvariant_cast<QImage>(data.imageData()), QStringLiteral("uit het gesleepte beeld"));
        return true;
    }
    for (const QUrl& url : data.urls())
        if (url.isLocalFile()) {
            OpenReference().OpenFile(url.toLocalFile());
            return true;
        }
    return false;
}

void TWindowActions::OpenNearestPencil(TSide side)
{
    if (!ColourToolsOn(&form_))
        return;
    auto* dialog =
        new TNearestPencilDialog(form_, side, SideOf(form_, side).swatch->BrushColor(), OwnedPencils().Pencils());
    connect(dialog, &TNearestPencilDialog::PencilChosen, this,
            [this](TSide chosenSide, int entry) { ChoosePencilForSide(form_, chosenSide, entry); });
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

TOwnedSet& TWindowActions::OwnedPencils() const
{
    if (ownedPencils_)
        return *ownedPencils_;
    ownedPencils_ = new TOwnedSet(TOwnedSet::DefaultPath(), const_cast<TWindowActions*>(this));
    // Said once and then out of the way: the tools go on with what could be read.
    connect(ownedPencils_, &TOwnedSet::Problem, &form_, [form = &form_](const QString& message) {
        auto* box =
            new QMessageBox(QMessageBox::Warning, QStringLiteral("Mijn potloden"), message, QMessageBox::Ok, form);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();
    });
    return *ownedPencils_;
}
