// The window's keys, pressed as a user presses them on whatever control has the focus: each does
// what a click on its control does, names itself in that control's tooltip, and takes nothing from
// the number fields and lists, whose own keys still reach them.

#include "main_window/WindowActions.h"
#include "tests/support/UrlCatcher.h"
#include "tests/support/WindowFixture.h"
#include "tests/support/WindowProbe.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDeadlineTimer>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <functional>

namespace {

struct KeyCase {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* control;  // what the key presses: a button or label by name, or an arrow of UpDown1
    const char* shown;    // how the control's tooltip names the key
};

// The keys as the README lists them.
const KeyCase kKeys[] = {
    {"F1", Qt::Key_F1, Qt::NoModifier, "btHelp", "F1"},
    {"ShiftF1", Qt::Key_F1, Qt::ShiftModifier, "lblurl", "Shift+F1"},
    {"Ctrl1", Qt::Key_1, Qt::ControlModifier, "btRo", "Ctrl+1"},
    {"Ctrl2", Qt::Key_2, Qt::ControlModifier, "btGe", "Ctrl+2"},
    {"Ctrl3", Qt::Key_3, Qt::ControlModifier, "btBl", "Ctrl+3"},
    {"Ctrl4", Qt::Key_4, Qt::ControlModifier, "btRoOr", "Ctrl+4"},
    {"Ctrl5", Qt::Key_5, Qt::ControlModifier, "btGeGr", "Ctrl+5"},
    {"Ctrl6", Qt::Key_6, Qt::ControlModifier, "btBlVi", "Ctrl+6"},
    {"CtrlShift1", Qt::Key_1, Qt::ControlModifier | Qt::ShiftModifier, "btGr", "Ctrl+Shift+1"},
    {"CtrlShift2", Qt::Key_2, Qt::ControlModifier | Qt::ShiftModifier, "btVi", "Ctrl+Shift+2"},
    {"CtrlShift3", Qt::Key_3, Qt::ControlModifier | Qt::ShiftModifier, "btOr", "Ctrl+Shift+3"},
    {"CtrlShift4", Qt::Key_4, Qt::ControlModifier | Qt::ShiftModifier, "btBlGr", "Ctrl+Shift+4"},
    {"CtrlShift5", Qt::Key_5, Qt::ControlModifier | Qt::ShiftModifier, "btRoVi", "Ctrl+Shift+5"},
    {"CtrlShift6", Qt::Key_6, Qt::ControlModifier | Qt::ShiftModifier, "btGeOr", "Ctrl+Shift+6"},
    {"CtrlR", Qt::Key_R, Qt::ControlModifier, "btLot", "Ctrl+R"},
    {"CtrlL", Qt::Key_L, Qt::ControlModifier, "btZW", "Ctrl+L"},
    {"F8", Qt::Key_F8, Qt::NoModifier, "up", "F8"},
    {"F7", Qt::Key_F7, Qt::NoModifier, "down", "F7"},
};

// Everything a key of the window can change, and what it opened.
struct Effect {
    WindowState window;
    bool dark;
    int shapePosition;
    TDirection direction;
    QString boxText;  // a modal box that opened, closed again at once
    QList<QUrl> opened;
    QString focus;  // the window's own, which a box that closed gives back once it is active again

    bool operator==(const Effect&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Effect& e)
{
    return out << e.window << ", dark " << e.dark << ", shape " << e.shapePosition << ", direction " << int(e.direction)
               << ", box '" << e.boxText.left(30).toStdString() << "', opened " << e.opened.size() << ", focus "
               << e.focus.toStdString();
}

class Keys : public WindowTest {
protected:
    QWidget* Control(const char* name) const
    {
        if (std::string_view(name) == "up")
            return form->UpDown1->UpButton();
        if (std::string_view(name) == "down")
            return form->UpDown1->DownButton();
        return form->findChild<QWidget*>(name);
    }

    // Runs `act` with the desktop's web handler and any modal box caught, and reads the window.
    Effect Observe(const std::function<void()>& act)
    {
        UrlCatcher catcher;
        QDesktopServices::setUrlHandler("https", &catcher, "open");
        QString boxText;
        QObject pending;
        QTimer::singleShot(50, &pending, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                boxText = box->text();
                box->close();
            }
        });
        act();
        QDesktopServices::unsetUrlHandler("https");
        return Read(boxText, catcher.opened);
    }

    Effect Read(const QString& boxText = {}, const QList<QUrl>& opened = {}) const
    {
        return {ReadWindow(*form),
                form->DarkBackground,
                form->UpDown1->Position(),
                form->GradientPanel1->Direction(),
                boxText,
                opened,
                form->focusWidget() ? form->focusWidget()->objectName() : QString()};
    }

    // A fresh window, as the fixture makes it: the same seed, so the same start.
    void Restart()
    {
        TearDown();
        SetUp();
    }
};

struct KeyAndFocus {
    KeyCase key;
    const char* focus;
};

void PrintTo(const KeyAndFocus& c, std::ostream* out) { *out << c.key.shown << " from " << c.focus; }

class EveryKey : public Keys, public ::testing::WithParamInterface<KeyAndFocus> {};

// From a button, a number field and a list alike: the key leaves the focus where it was and
// changes the window exactly as a click on its control does, from the same start.
TEST_P(EveryKey, DoesWhatAClickOnItsControlDoes)
{
    const KeyCase& k = GetParam().key;
    auto focus = [&] {
        QWidget* target = form->findChild<QWidget*>(GetParam().focus);
        target->setFocus();
        return target;
    };
    // The up-down stands at its first shape at start-up, where its down arrow has nothing to do.
    auto prepare = [&] {
        if (std::string_view(k.control) == "down")
            Click(form->UpDown1->UpButton());
    };

    prepare();
    const QString focused = focus()->objectName();
    const Effect before = Read();
    const Effect byKey = Observe([&] { QTest::keyClick(QApplication::focusWidget(), k.key, k.modifiers); });

    Restart();
    prepare();
    focus();
    QWidget* control = Control(k.control);
    const Effect byClick = Observe([&] { Click(control); });

    EXPECT_NE(byKey, before) << "the key did nothing";
    EXPECT_EQ(byKey.focus, focused);
    EXPECT_EQ(byKey.window, byClick.window);
    EXPECT_EQ(byKey.dark, byClick.dark);
    EXPECT_EQ(byKey.shapePosition, byClick.shapePosition);
    EXPECT_EQ(byKey.direction, byClick.direction);
    EXPECT_EQ(byKey.boxText, byClick.boxText);
    EXPECT_EQ(byKey.opened, byClick.opened);
}

std::vector<KeyAndFocus> KeysFromEachKindOfControl()
{
    std::vector<KeyAndFocus> cases;
    for (const KeyCase& k : kKeys)
        for (const char* focus : {"btLMeer", "edLeft", "cbFaberR"})
            cases.push_back({k, focus});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Keys, EveryKey, ::testing::ValuesIn(KeysFromEachKindOfControl()), [](const auto& info) {
    return std::string(info.param.key.name) + "_from_" + info.param.focus;
});

// The tooltip says what the control does and names the key; a screen reader reads it as the
// control's description.
TEST_F(Keys, EachControlsTooltipNamesItsKey)
{
    for (const KeyCase& k : kKeys) {
        SCOPED_TRACE(k.name);
        QWidget* control = Control(k.control);
        const QString shown = QStringLiteral("(%1)").arg(QString::fromLatin1(k.shown));
        EXPECT_TRUE(control->toolTip().endsWith(shown)) << control->toolTip().toStdString();
        EXPECT_GT(control->toolTip().size(), shown.size() + 1) << "the tooltip says only the key";
        if (control != form->lblurl) {  // the link has a description of its own
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control);
            EXPECT_EQ(iface->text(QAccessible::Description), control->toolTip());
        }
    }
}

// No key of the window is one that a focused control claims for itself: the toolkit asks the
// focused control first (a shortcut override), and a control that takes the key would keep it
// from the window; a control that does not take it would lose it to the window.
TEST_F(Keys, NoControlThatTakesTheFocusClaimsAKeyOfTheWindow)
{
    std::vector<QWidget*> tabStops;
    for (QWidget* w : form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->focusPolicy() & Qt::TabFocus && w->isVisible())
            tabStops.push_back(w);
    ASSERT_EQ(tabStops.size(), 12u);
    for (QWidget* control : tabStops)
        for (const KeyCase& k : kKeys) {
            control->setFocus();
            QKeyEvent event(QEvent::ShortcutOverride, k.key, k.modifiers);
            event.ignore();
            QApplication::sendEvent(QApplication::focusWidget(), &event);
            EXPECT_FALSE(event.isAccepted()) << control->objectName().toStdString() << " claims " << k.name;
        }
}

// Nor is any of them a standard key of the platform that edit fields and lists act on; the help
// key is the platform's own, and a new pair is a kind of refresh.
TEST_F(Keys, NoneIsAStandardEditingKeyOfThePlatform)
{
    const QKeySequence::StandardKey allowed[] = {QKeySequence::HelpContents, QKeySequence::WhatsThis,
                                                 QKeySequence::Refresh};
    for (int standard = QKeySequence::UnknownKey + 1; standard <= QKeySequence::Cancel; ++standard) {
        if (std::find(std::begin(allowed), std::end(allowed), standard) != std::end(allowed))
            continue;
        for (const QKeySequence& binding : QKeySequence::keyBindings(QKeySequence::StandardKey(standard)))
            for (const KeyCase& k : kKeys)
                EXPECT_NE(binding, QKeySequence(k.key | k.modifiers))
                    << k.name << " is standard key " << standard << " of this platform";
    }
}

// What a key does to the focused control itself; every one of them reaches the control as the
// key it is. Where the test's key events cannot show the effect (the context menu comes from the
// platform's handling of the key), reaching the control is what is checked.
struct ControlKeyCase {
    const char* name;
    const char* control;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    std::function<bool(TMyForm&)> done;
    const char* expected;
};

void PrintTo(const ControlKeyCase& c, std::ostream* out) { *out << c.name << " in " << c.control; }

bool Shows(TMyForm& f, TSide side, const char* name) { return ReadSide(f, side).name == QString::fromLatin1(name); }

// The number field holds "14" with the cursor at its end; the left list shows "166 Grass green"
// (item 60) with its text selected, as Tab leaves it. Each key does what these controls do with
// it in any window.
const ControlKeyCase kControlKeys[] = {
    {"DigitTyped", "edLeft", Qt::Key_3, Qt::NoModifier,
     [](TMyForm& f) { return f.edLeft->Text() == "143" && Shows(f, TSide::Left, "143 Cobalt blue"); },
     "143 typed and shown"},
    {"CtrlLeftByWord", "edLeft", Qt::Key_Left, Qt::ControlModifier,
     [](TMyForm& f) { return f.edLeft->cursorPosition() == 0; }, "cursor at the start"},
    {"Home", "edLeft", Qt::Key_Home, Qt::NoModifier, [](TMyForm& f) { return f.edLeft->cursorPosition() == 0; },
     "cursor at the start"},
    {"ShiftLeftSelects", "edLeft", Qt::Key_Left, Qt::ShiftModifier,
     [](TMyForm& f) { return f.edLeft->selectedText() == "4"; }, "last digit selected"},
    {"CtrlASelectsAll", "edLeft", Qt::Key_A, Qt::ControlModifier,
     [](TMyForm& f) { return f.edLeft->selectedText() == "14"; }, "all selected"},
    {"Backspace", "edLeft", Qt::Key_Backspace, Qt::NoModifier, [](TMyForm& f) { return f.edLeft->Text() == "1"; },
     "last digit gone"},
    {"CtrlZUndoes", "edLeft", Qt::Key_Z, Qt::ControlModifier, [](TMyForm& f) { return f.edLeft->Text() != "14"; },
     "typing undone"},
    {"ShiftF10", "edLeft", Qt::Key_F10, Qt::ShiftModifier, nullptr, "the key in the field"},
    {"MenuKey", "edLeft", Qt::Key_Menu, Qt::NoModifier, nullptr, "the key in the field"},
    {"ListMenuKey", "cbFaberL", Qt::Key_Menu, Qt::NoModifier, nullptr, "the key in the list"},
    {"CtrlDownInList", "cbFaberL", Qt::Key_Down, Qt::ControlModifier, nullptr, "the key in the list"},
    {"CtrlUpInList", "cbFaberL", Qt::Key_Up, Qt::ControlModifier, nullptr, "the key in the list"},
    {"CtrlDownInField", "edLeft", Qt::Key_Down, Qt::ControlModifier, nullptr, "the key in the field"},
    {"DownNextPencil", "cbFaberL", Qt::Key_Down, Qt::NoModifier,
     [](TMyForm& f) { return f.cbFaberL->ItemIndex() == 61 && f.LeftIndex == 61; }, "item 61 chosen"},
    {"UpPreviousPencil", "cbFaberL", Qt::Key_Up, Qt::NoModifier,
     [](TMyForm& f) { return f.cbFaberL->ItemIndex() == 59 && f.LeftIndex == 59; }, "item 59 chosen"},
    {"F4DropsDown", "cbFaberL", Qt::Key_F4, Qt::NoModifier, [](TMyForm& f) { return f.cbFaberL->view()->isVisible(); },
     "list dropped down"},
    {"AltDownDropsDown", "cbFaberL", Qt::Key_Down, Qt::AltModifier,
     [](TMyForm& f) { return f.cbFaberL->view()->isVisible(); }, "list dropped down"},
    {"EndInText", "cbFaberL", Qt::Key_End, Qt::NoModifier,
     [](TMyForm& f) { return f.cbFaberL->lineEdit()->cursorPosition() == f.cbFaberL->Text().size(); },
     "cursor at the end"},
    {"CtrlLeftInText", "cbFaberL", Qt::Key_Left, Qt::ControlModifier,
     [](TMyForm& f) { return f.cbFaberL->lineEdit()->cursorPosition() < f.cbFaberL->Text().size(); },
     "cursor a word back"},
    {"LetterTyped", "cbFaberL", Qt::Key_M, Qt::NoModifier,
     [](TMyForm& f) { return f.cbFaberL->Text() == "Mijn Faber Castell Lijst"; }, "completed to the header"},
};

// Notes every key that reaches a control.
class KeyWatch : public QObject {
public:
    explicit KeyWatch(QWidget* control) { control->installEventFilter(this); }
    std::vector<std::pair<int, Qt::KeyboardModifiers>> pressed;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            pressed.emplace_back(key->key(), key->modifiers());
        }
        return false;
    }
};

class ControlKeys : public Keys, public ::testing::WithParamInterface<ControlKeyCase> {
protected:
    void TearDown() override
    {
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        form->cbFaberL->hidePopup();
        Keys::TearDown();
    }
};

TEST_P(ControlKeys, StillReachTheFocusedControl)
{
    const ControlKeyCase& c = GetParam();
    ChooseWithMouse(form->cbFaberL, 60);
    TypeInto(form->edLeft, "14");
    QWidget* control = form->findChild<QWidget*>(c.control);
    if (control == form->cbFaberL) {  // arrive by Tab, which selects the list's text
        form->cbFaberR->setFocus();
        QTest::keyClick(form->cbFaberR, Qt::Key_Tab);
    } else {
        control->setFocus();
    }
    ASSERT_EQ(QApplication::focusWidget(), control);
    const Effect before = Read();
    KeyWatch watch(control);

    QTest::keyClick(control, c.key, c.modifiers);

    // The modifiers come first, as keys of their own.
    const std::pair<int, Qt::KeyboardModifiers> sent(c.key, c.modifiers);
    EXPECT_NE(std::find(watch.pressed.begin(), watch.pressed.end(), sent), watch.pressed.end())
        << "the key did not reach " << c.control;
    if (c.done) {
        EXPECT_TRUE(c.done(*form)) << "expected " << c.expected;
    }
    // Nothing of the window's own keys happened on the way: no main colour, pair, scheme or shape.
    const Effect after = Read();
    EXPECT_EQ(after.dark, before.dark);
    EXPECT_EQ(after.shapePosition, before.shapePosition);
    EXPECT_EQ(after.window.toneCaption, before.window.toneCaption);
    EXPECT_EQ(after.window.right, before.window.right);
}

INSTANTIATE_TEST_SUITE_P(Keys, ControlKeys, ::testing::ValuesIn(kControlKeys),
                         [](const auto& info) { return std::string(info.param.name); });

// Enter on a focused push button clicks it, as Space does; in a number field or a list it keeps
// its own meaning and clicks nothing.
struct EnterCase {
    const char* name;
    const char* focus;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool clicks;  // the focused control, a push button, once
};

const EnterCase kEnterCases[] = {
    {"ReturnOnStepButton", "btLMeer", Qt::Key_Return, Qt::NoModifier, true},
    {"KeypadEnterOnStepButton", "bt10PlusR", Qt::Key_Enter, Qt::KeypadModifier, true},
    {"ReturnOnRnd", "btLot", Qt::Key_Return, Qt::NoModifier, true},
    {"ReturnOnZW", "btZW", Qt::Key_Return, Qt::NoModifier, true},
    {"CtrlReturnOnButton", "btLMinder", Qt::Key_Return, Qt::ControlModifier, false},
    {"ReturnInField", "edLeft", Qt::Key_Return, Qt::NoModifier, false},
    {"KeypadEnterInField", "edRight", Qt::Key_Enter, Qt::KeypadModifier, false},
    {"ReturnInList", "cbFaberL", Qt::Key_Return, Qt::NoModifier, false},
};

void PrintTo(const EnterCase& c, std::ostream* out) { *out << c.name; }

class EnterKey : public Keys, public ::testing::WithParamInterface<EnterCase> {};

TEST_P(EnterKey, ClicksOnlyAFocusedPushButton)
{
    const EnterCase& c = GetParam();
    QStringList clicked;
    for (TButton* button : form->findChildren<TButton*>())
        QObject::connect(button, &QAbstractButton::clicked, form,
                         [&clicked, button] { clicked << button->objectName(); });
    QWidget* control = form->findChild<QWidget*>(c.focus);
    control->setFocus();

    QTest::keyClick(control, c.key, c.modifiers);

    EXPECT_EQ(clicked, c.clicks ? QStringList{QString::fromLatin1(c.focus)} : QStringList{});
}

INSTANTIATE_TEST_SUITE_P(Keys, EnterKey, ::testing::ValuesIn(kEnterCases),
                         [](const auto& info) { return std::string(info.param.name); });

// What a context menu that opened shows: its name and its entries, submenus included.
QStringList MenuShown()
{
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu)
        return {};
    QStringList shown{menu->objectName()};
    for (QAction* action : menu->actions())
        shown << action->text() + (action->menu() ? QStringLiteral(" >") : QString());
    return shown;
}

void ClosePopups()
{
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
}

// Shift+F10 opens the menu that the Menu key opens: a field's and a list's own editing menu, and
// on a button, which has none, the window's.
struct MenuKeyCase {
    const char* focus;
    bool windowsMenu;
};

void PrintTo(const MenuKeyCase& c, std::ostream* out) { *out << "Shift+F10 in " << c.focus; }

class ShiftF10 : public Keys, public ::testing::WithParamInterface<MenuKeyCase> {
protected:
    void TearDown() override
    {
        ClosePopups();
        Keys::TearDown();
    }
};

TEST_P(ShiftF10, OpensWhatTheMenuKeyOpens)
{
    QWidget* control = form->findChild<QWidget*>(GetParam().focus);
    control->setFocus();
    // The Menu key as the platform delivers it: a keyboard's context-menu event to the focused
    // control, at its text cursor.
    const QPoint at = control->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, at, control->mapToGlobal(at));
    QApplication::sendEvent(control, &menuKey);
    const QStringList byMenuKey = MenuShown();
    ClosePopups();
    ASSERT_EQ(QApplication::focusWidget(), control);

    QTest::keyClick(control, Qt::Key_F10, Qt::ShiftModifier);

    const QStringList byShiftF10 = MenuShown();
    ASSERT_FALSE(byShiftF10.isEmpty()) << "no menu opened";
    EXPECT_EQ(byShiftF10, byMenuKey);
    const auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (GetParam().windowsMenu)
        EXPECT_TRUE(menu->actions().contains(form->WindowActions->PencilsBetweenAction()));
    else
        EXPECT_EQ(menu->objectName(), "qt_edit_menu");
}

INSTANTIATE_TEST_SUITE_P(Keys, ShiftF10,
                         ::testing::Values(MenuKeyCase{"edLeft", false}, MenuKeyCase{"cbFaberR", false},
                                           MenuKeyCase{"btLMeer", true}, MenuKeyCase{"btZW", true}),
                         [](const auto& info) { return std::string(info.param.focus); });

// Every action of the swatches' and the gradient's menus is in the window's menu, the same
// action, and a keyboard reaches it there: Shift+F10 on a button, the arrow keys, Enter.
class WindowsMenu : public Keys {
protected:
    void TearDown() override
    {
        ClosePopups();
        Keys::TearDown();
    }

    QMenu* OpenByKeyboard()
    {
        form->btLMeer->setFocus();
        QTest::keyClick(form->btLMeer, Qt::Key_F10, Qt::ShiftModifier);
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    }

    // Down until `target` is the active entry, then Right into its submenu or Enter on it.
    static bool Reach(QMenu* menu, QAction* target)
    {
        for (int i = 0; i < menu->actions().size() && menu->activeAction() != target; ++i)
            QTest::keyClick(menu, Qt::Key_Down);
        if (menu->activeAction() != target)
            return false;
        QTest::keyClick(menu, target->menu() ? Qt::Key_Right : Qt::Key_Return);
        return true;
    }
};

QList<QAction*> AllEntries(const QMenu& menu)
{
    QList<QAction*> entries;
    for (QAction* action : menu.actions())
        entries += action->menu() ? AllEntries(*action->menu()) : QList<QAction*>{action};
    return entries;
}

TEST_F(WindowsMenu, ListsEveryToolThatAContextMenuOffers)
{
    const TWindowActions& a = *form->WindowActions;
    QMenu* menu = OpenByKeyboard();
    ASSERT_NE(menu, nullptr);
    const QList<QAction*> entries = AllEntries(*menu);
    for (QAction* tool :
         {a.PencilsBetweenAction(), a.NearestPencilAction(TSide::Left), a.NearestPencilAction(TSide::Right),
          a.CopyPencilAction(0), a.CopyPencilAction(1), a.CopyPencilAction(2), a.CopyPencilAction(3),
          a.CopyPencilAction(4), a.CopyGradientAction(), a.SaveCardAction(), a.PrintCardAction()})
        EXPECT_EQ(entries.count(tool), 1) << tool->text().toStdString();
}

// Each swatch's submenu names its side or tone and the pencil it shows; the keyboard reaches and
// runs its entries.
struct SwatchRoute {
    int swatch;
    const char* place;
    const char* name;  // the caption that names the swatch's pencil
    bool nearest;      // "Dichtstbijzijnde potlood..." rather than "Kopieer kleur"
};

void PrintTo(const SwatchRoute& r, std::ostream* out) { *out << r.place << (r.nearest ? ", nearest" : ", copy"); }

class WindowsMenuRoute : public WindowsMenu, public ::testing::WithParamInterface<SwatchRoute> {};

TEST_P(WindowsMenuRoute, ReachesTheSwatchsActionByKeyboard)
{
    const SwatchRoute& r = GetParam();
    const TWindowActions& a = *form->WindowActions;
    QAction* target =
        r.nearest ? a.NearestPencilAction(r.swatch == 0 ? TSide::Left : TSide::Right) : a.CopyPencilAction(r.swatch);
    int triggered = 0;
    QObject::connect(target, &QAction::triggered, form, [&triggered] { ++triggered; });
    const QString title =
        QStringLiteral("%1: %2").arg(QString::fromLatin1(r.place), form->findChild<TLabel*>(r.name)->Caption());
    QMenu* menu = OpenByKeyboard();
    ASSERT_NE(menu, nullptr);
    QAction* submenu = nullptr;
    for (QAction* entry : menu->actions())
        if (entry->menu() && entry->text() == title)
            submenu = entry;
    ASSERT_NE(submenu, nullptr) << "no submenu " << title.toStdString() << " in "
                                << MenuShown().join(", ").toStdString();

    ASSERT_TRUE(Reach(menu, submenu));
    ASSERT_TRUE(submenu->menu()->isVisible());
    ASSERT_TRUE(Reach(submenu->menu(), target));

    EXPECT_EQ(triggered, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, WindowsMenuRoute,
    ::testing::Values(SwatchRoute{0, "Links", "lbKleur1", true}, SwatchRoute{1, "Rechts", "lbKleur2", false},
                      SwatchRoute{1, "Rechts", "lbKleur2", true}, SwatchRoute{2, "Lichte toon", "lbLicht", false},
                      SwatchRoute{4, "Donkere toon", "lbDonker", false}),
    [](const auto& info) { return std::string(info.param.name) + (info.param.nearest ? "_nearest" : "_copy"); });

// The main-colour keys by their place on the keyboard, as a real X server sends them under four
// layouts: on a Belgian or French keyboard the digit row types & é " ' ( without Shift.
class Layouts : public Keys {
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs an X server";
        Keys::SetUp();
    }
    void TearDown() override
    {
        if (form)
            SetLayout("us");
        Keys::TearDown();
    }

    static void SetLayout(const char* layout)
    {
        ASSERT_EQ(QProcess::execute(QStringLiteral("setxkbmap"), {QString::fromLatin1(layout)}), 0);
    }

    // Ctrl (and Shift) with the key of X key code `code`, pressed on the X server.
    QString Press(int code, bool shift)
    {
        const QString keys = QStringLiteral("ctrl+%1%2").arg(shift ? "shift+" : "").arg(code);
        EXPECT_EQ(QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), keys}), 0);
        const QString before = form->lbLMD->Caption();
        QDeadlineTimer deadline(5000);
        while (form->lbLMD->Caption() == before && !deadline.hasExpired())
            QTest::qWait(20);
        return form->lbLMD->Caption();
    }
};

TEST_F(Layouts, MainColourKeysGoByTheKeysPlace)
{
    // The digit row's keys 1..6 have X key codes 10..15; Shift gives the complement.
    const char* const colours[6][2] = {
        {"Rood", "Groen"},
        {"Geel", "Violet"},
        {"Blauw", "Oranje"},
        {"Rood-Oranje", "Blauw-Groen"},
        {"Geel-Groen", "Rood-Violet"},
        {"Blauw-Violet", "Geel-Oranje"},
    };
    // Each key gives a caption other than the one before it, so a key that does nothing shows.
    for (const char* layout : {"us", "be", "fr", "de"}) {
        SetLayout(layout);
        for (int place = 0; place < 6; ++place)
            for (const bool shift : {false, true}) {
                SCOPED_TRACE(std::string(layout) + (shift ? " Ctrl+Shift+" : " Ctrl+") + std::to_string(place + 1));
                EXPECT_EQ(Press(10 + place, shift).toStdString(),
                          std::string("3 Toonwaarden ") + colours[place][shift]);
            }
    }
}

}  // namespace
