// What assistive technology reads from the window, through Qt's accessibility interfaces, what
// it is told when the window changes, and the focus ring that keyboard users see.

#include "main_window/WindowActions.h"
#include "pencil_tools/PencilColours.h"
#include "pencil_tools/ReferenceWindow.h"
#include "tests/support/WindowFixture.h"
#include "tests/support/WindowLayout.h"
#include "tests/support/WindowProbe.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <cmath>
#include <functional>

namespace {

QString AccessibleName(QWidget* w)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    return iface ? iface->text(QAccessible::Name) : QString();
}

class Accessibility : public WindowTest {};

TEST_F(Accessibility, EveryControlHasAName)
{
    for (QObject* child : form->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (!w || w->isWindow())
            continue;
        EXPECT_FALSE(AccessibleName(w).trimmed().isEmpty()) << w->objectName().toStdString();
    }
    EXPECT_EQ(AccessibleName(form->btLMinder), "Links terug");
    EXPECT_EQ(AccessibleName(form->btRo), "Rood");
    EXPECT_EQ(AccessibleName(form->UpDown1->UpButton()), "Volgende vorm");
    EXPECT_EQ(AccessibleName(form->Label2), "Primaire Kleuren:");
}

TEST_F(Accessibility, SwatchesAndGradientAnnounceTheirPencils)
{
    TypeInto(form->edLeft, "143");
    Click(form->btGr);  // 112 Leaf green on the right, tones 171, 112, 165
    EXPECT_EQ(AccessibleName(form->Shape1), "143 Cobalt blue");
    EXPECT_EQ(AccessibleName(form->Shape2), "112 Leaf green");
    EXPECT_EQ(AccessibleName(form->Shape3), "171 Light green");
    EXPECT_EQ(AccessibleName(form->Shape4), "112 Leaf green");
    EXPECT_EQ(AccessibleName(form->Shape5), "165 Juniper green");
    EXPECT_EQ(AccessibleName(form->GradientPanel1), "Kleurverloop van 143 Cobalt blue naar 112 Leaf green");

    Click(form->btLot);
    EXPECT_EQ(AccessibleName(form->Shape1), form->lbKleur1->Caption());
    EXPECT_EQ(AccessibleName(form->GradientPanel1),
              "Kleurverloop van " + form->lbKleur1->Caption() + " naar " + form->lbKleur2->Caption());
}

TEST_F(Accessibility, StartUpTonesAreAnnounced)
{
    EXPECT_EQ(AccessibleName(form->Shape3), "119 Light magenta");
    EXPECT_EQ(AccessibleName(form->Shape5), "194 Red-violet");
}

TEST_F(Accessibility, TheWindowIsAFrameNamedByItsCaption)
{
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), "Palvenda vs.4.0");
    EXPECT_EQ(window->childCount(), kControlCount);
}

// The hidden field that holds the up-down's position is no place to type for a reader.
TEST_F(Accessibility, TheShapesHiddenFieldIsNotOfferedAsAText)
{
    QAccessibleInterface* field = QAccessible::queryAccessibleInterface(form->Edit3);
    ASSERT_NE(field, nullptr);
    EXPECT_TRUE(field->state().invisible);
    EXPECT_FALSE(field->state().focusable);
}

// Two lists side by side, told apart by their names; the pencil each shows is its value.
TEST_F(Accessibility, EachListIsNamedBySideWithItsPencilAsValue)
{
    struct ListCase {
        TComboBox* list;
        const char* name;
        int item;
        const char* pencil;
    };
    const ListCase cases[] = {{form->cbFaberL, "Potlood links", 45, "143 Cobalt blue"},
                              {form->cbFaberR, "Potlood rechts", 61, "159 Hooker's green"}};
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.name);
        ChooseWithMouse(c.list, c.item);
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(c.list);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->role(), QAccessible::ComboBox);
        EXPECT_EQ(list->text(QAccessible::Name), c.name);
        EXPECT_EQ(list->text(QAccessible::Value), c.pencil);
        // Its children, as the toolkit's own lists have them: the popup list and the text.
        ASSERT_EQ(list->childCount(), 2);
        EXPECT_EQ(list->child(0)->object(), c.list->view());
        EXPECT_EQ(list->child(1)->object(), c.list->lineEdit());
        EXPECT_EQ(list->indexOfChild(list->child(1)), 1);
        EXPECT_EQ(list->child(1)->parent()->object(), c.list);
        // Opening it is an action a screen reader offers.
        QAccessibleActionInterface* actions = list->actionInterface();
        ASSERT_NE(actions, nullptr);
        ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::showMenuAction()));
        actions->doAction(QAccessibleActionInterface::showMenuAction());
        EXPECT_TRUE(c.list->view()->isVisible());
        c.list->hidePopup();
    }
}

// Contrast ratio of two colours as the web's accessibility guidelines define it, computed here
// on its own so that a slip in the program's version shows up.
double ContrastRatio(QRgb a, QRgb b)
{
    auto luminance = [](QRgb c) {
        auto channel = [](int v) {
            const double s = v / 255.0;
            return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

class FocusRing : public WindowTest {
protected:
    // The band two device pixels deep along each side of the control, sampled at a quarter, the
    // middle and three quarters of each side (the corners may be rounded by the theme).
    static std::vector<QPoint> Band(const QRect& r)
    {
        std::vector<QPoint> points;
        for (int depth : {0, 1})
            for (double at : {0.25, 0.5, 0.75}) {
                const int x = r.left() + int(at * r.width());
                const int y = r.top() + int(at * r.height());
                points.insert(points.end(), {QPoint(x, r.top() + depth), QPoint(x, r.bottom() - depth),
                                             QPoint(r.left() + depth, y), QPoint(r.right() - depth, y)});
            }
        return points;
    }

    QRect DeviceRect(const QWidget* control, qreal ratio) const
    {
        const QRect r(control->mapTo(form, QPoint(0, 0)), control->size());
        return QRect((r.topLeft() * ratio), (r.size() * ratio));
    }
};

// Tab through every stop on the black and on the white background, with the theme's highlight
// and with a pale and a very dark one, neither of which stands out from both backgrounds: the
// focused control gets a band two device pixels wide that was not there before it had the focus
// and that stands out from the background by 3:1 or more.
TEST_F(FocusRing, IsTwoDevicePixelsWideAndStandsOutOnBothBackgrounds)
{
    const std::vector<QWidget*> stops = {form->btLMeer, form->edLeft,   form->btLMinder, form->bt10PlusL,
                                         form->edRight, form->btRMeer,  form->btRMinder, form->bt10PlusR,
                                         form->btZW,    form->cbFaberR, form->cbFaberL,  form->btLot};
    const std::pair<const char*, QColor> highlights[] = {
        {"the theme's highlight", form->btLMeer->palette().color(QPalette::Highlight)},
        {"a pale highlight", QColor(0xFF, 0xF4, 0xB0)},
        {"a very dark highlight", QColor(0x10, 0x18, 0x40)},
    };
    for (const auto& [theme, highlight] : highlights) {
        for (QWidget* stop : stops) {
            QPalette palette = stop->palette();
            palette.setColor(QPalette::Highlight, highlight);
            stop->setPalette(palette);
        }
        for (bool dark : {true, false}) {
            SCOPED_TRACE(std::string(theme) + (dark ? ", black background" : ", white background"));
            if (form->DarkBackground != dark)
                Click(form->btZW);
            ASSERT_EQ(form->DarkBackground, dark);
            const QRgb background = Pixel(form->Color());
            form->btLot->setFocus();
            for (QWidget* stop : stops) {
                SCOPED_TRACE(stop->objectName().toStdString());
                const QImage unfocused = Grab();
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                ASSERT_EQ(QApplication::focusWidget(), stop);
                const QImage focused = Grab();
                for (const QPoint& p : Band(DeviceRect(stop, focused.devicePixelRatio()))) {
                    const QRgb ring = focused.pixel(p);
                    EXPECT_NE(ring, unfocused.pixel(p)) << "no ring at " << p.x() << "," << p.y();
                    EXPECT_GE(ContrastRatio(ring, background), 3.0)
                        << "at " << p.x() << "," << p.y() << ": #" << std::hex << (ring & 0xFFFFFF);
                }
            }
        }
    }
}

// Change events reach the toolkit's update handler only while assistive technology listens, which
// on Linux means the desktop's accessibility bus (at-spi2): accessibility_events_test runs these
// with one, and fails when it cannot be reached.
struct Heard {
    QAccessible::Event type;
    QObject* object;
    QString value;
};
std::vector<Heard> heard;

// A value change keeps its value; a notification that shows keeps what it says, read at once as a
// reader reads it when the event arrives.
void Hear(QAccessibleEvent* event)
{
    QString value;
    if (event->type() == QAccessible::ValueChanged)
        value = static_cast<QAccessibleValueChangeEvent*>(event)->value().toString();
    QAccessibleInterface* iface = event->accessibleInterface();
    if (event->type() == QAccessible::ObjectShow && iface && iface->role() == QAccessible::Notification)
        value = iface->text(QAccessible::Name);
    heard.push_back({event->type(), event->object(), value});
}

class Announcements : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        if (!qEnvironmentVariableIsSet("PALVENDA_ACCESSIBILITY_BUS") && !QAccessible::isActive())
            GTEST_SKIP() << "no accessibility bus: accessibility_events_test runs these with one";
        QElapsedTimer waited;  // the bridge connects to the bus once the event loop runs
        waited.start();
        while (!QAccessible::isActive() && waited.elapsed() < 5000)
            QTest::qWait(20);
        ASSERT_TRUE(QAccessible::isActive())
            << "the accessibility bus is there, but the toolkit's bridge is not active";
        previous_ = QAccessible::installUpdateHandler(Hear);
        heard.clear();
    }

    void TearDown() override
    {
        if (previous_)
            QAccessible::installUpdateHandler(previous_);
        heard.clear();
        WindowTest::TearDown();
    }

    static int Count(QAccessible::Event type, const QObject* object)
    {
        return int(std::count_if(heard.begin(), heard.end(),
                                 [&](const Heard& h) { return h.type == type && h.object == object; }));
    }

    // What the window told a reader to say, in order.
    static QStringList Said()
    {
        QStringList said;
        for (const Heard& h : heard)
            if (h.type == QAccessible::ObjectShow && !h.value.isEmpty())
                said << h.value;
        return said;
    }

    // Runs the action and returns what is said after it, once the event loop has run again; more
    // than one utterance are joined by " | ".
    static std::string SaidAfter(const std::function<void()>& action)
    {
        heard.clear();
        action();
        // What is said comes once the event loop runs; a case where nothing is said waits it out.
        static_cast<void>(QTest::qWaitFor([] { return !Said().isEmpty(); }, 500));
        QTest::qWait(20);  // anything said a second time would be here by now
        return Said().join(QStringLiteral(" | ")).toStdString();
    }

    static QStringList Values(const QObject* object)
    {
        QStringList values;
        for (const Heard& h : heard)
            if (h.type == QAccessible::ValueChanged && h.object == object)
                values << h.value;
        return values;
    }

    // One name change for each swatch whose pencil changed, none for the others; the gradient
    // changes with each end put on it, so a new pair is two changes.
    void ExpectNamesAnnounced(const std::vector<std::pair<QWidget*, QString>>& before)
    {
        for (const auto& [control, name] : before) {
            SCOPED_TRACE(control->objectName().toStdString());
            const bool changed = control->accessibleName() != name;
            if (control == form->GradientPanel1 && changed)
                EXPECT_GE(Count(QAccessible::NameChanged, control), 1);
            else
                EXPECT_EQ(Count(QAccessible::NameChanged, control), changed ? 1 : 0);
        }
    }

    std::vector<std::pair<QWidget*, QString>> Names() const
    {
        std::vector<std::pair<QWidget*, QString>> names;
        for (QWidget* w : std::initializer_list<QWidget*>{form->Shape1, form->Shape2, form->Shape3, form->Shape4,
                                                          form->Shape5, form->GradientPanel1})
            names.emplace_back(w, w->accessibleName());
        return names;
    }

private:
    QAccessible::UpdateHandler previous_ = nullptr;
};

TEST_F(Announcements, AMarkMovedOnAReferencePictureSaysTheColourAndItsPencil)
{
    const int entry = 112;
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Pixel(PencilColor(entry)));
    TReferenceWindow& window = form->WindowActions->OpenReference();
    window.OpenImage(picture, QStringLiteral("uit de test"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.Palette().has_value(); }, 20000));

    const std::string said = SaidAfter([&] { QTest::keyClick(window.View(), Qt::Key_Right); });
    EXPECT_NE(said.find(HexCode(PencilColor(entry)).toStdString()), std::string::npos) << said;
    EXPECT_NE(said.find(PencilName(entry).toStdString()), std::string::npos) << said;
    // The pointer takes over: moving it says nothing.
    EXPECT_EQ(SaidAfter([&] { QTest::mouseMove(window.View()->viewport(), QPoint(5, 5)); }), "");
}

TEST_F(Announcements, RndAnnouncesTheNewPairOnTheSwatchesTheGradientAndTheLists)
{
    const auto before = Names();
    Click(form->btLot);
    ASSERT_NE(form->Shape1->accessibleName(), before[0].second);
    ExpectNamesAnnounced(before);
    EXPECT_EQ(Values(form->cbFaberL), QStringList{form->cbFaberL->Text()});
    EXPECT_EQ(Values(form->cbFaberR), QStringList{form->cbFaberR->Text()});
    EXPECT_EQ(Count(QAccessible::Alert, form->Label1), 0);
}

TEST_F(Announcements, AMainColourAnnouncesItsSideItsTonesAndTheGradient)
{
    const auto before = Names();
    Click(form->btGr);  // 112 Leaf green on the right, tones 171, 112, 165 after 119, 134, 194
    ExpectNamesAnnounced(before);
    EXPECT_EQ(Count(QAccessible::NameChanged, form->Shape3), 1);
    EXPECT_EQ(Count(QAccessible::NameChanged, form->Shape1), 0);
    EXPECT_EQ(Values(form->cbFaberR), QStringList{"112 Leaf green"});
    EXPECT_TRUE(Values(form->cbFaberL).isEmpty());
}

// Each change is said once, as one sentence in Dutch, whatever has the focus: the pencils that
// changed (both sides of a new pair together), the shape by how it looks, the background.
TEST_F(Announcements, EachChangeIsSaidOnceInDutch)
{
    struct SaidCase {
        const char* what;
        std::function<void()> action;
        std::function<QString()> said;
    };
    const SaidCase cases[] = {
        {"Rnd", [&] { Click(form->btLot); },
         [&] { return "Links " + form->lbKleur1->Caption() + ", rechts " + form->lbKleur2->Caption(); }},
        {"a main colour on the right", [&] { Click(form->btGr); },
         [] { return QStringLiteral("Rechts 112 Leaf green"); }},
        {"a main colour on the left", [&] { Click(form->btRo); },
         [] { return QStringLiteral("Links 121 Pale geranium lake"); }},
        {"a typed number", [&] { TypeInto(form->edLeft, "143"); },
         [] { return QStringLiteral("Links 143 Cobalt blue"); }},
        {"the next shape", [&] { Click(form->UpDown1->UpButton()); },
         [] { return QStringLiteral("Vorm: rechthoek, van het midden naar de randen"); }},
        {"the shape after it", [&] { Click(form->UpDown1->UpButton()); },
         [] { return QStringLiteral("Vorm: rechthoek, van de randen naar het midden"); }},
        {"the previous shape", [&] { Click(form->UpDown1->DownButton()); },
         [] { return QStringLiteral("Vorm: rechthoek, van het midden naar de randen"); }},
        {"the light background", [&] { Click(form->btZW); }, [] { return QStringLiteral("Lichte achtergrond"); }},
        {"the dark background", [&] { Click(form->btZW); }, [] { return QStringLiteral("Donkere achtergrond"); }},
    };
    for (const SaidCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string said = SaidAfter(c.action);
        EXPECT_EQ(said, c.said().toStdString());
    }
}

TEST_F(Announcements, ATypedNumberAnnouncesItsPencil)
{
    const auto before = Names();
    TypeInto(form->edLeft, "143");
    ExpectNamesAnnounced(before);
    EXPECT_EQ(Count(QAccessible::NameChanged, form->Shape1), 1);
    EXPECT_EQ(Values(form->cbFaberL), QStringList{"143 Cobalt blue"});
    EXPECT_EQ(Count(QAccessible::Alert, form->Label1), 0);
}

// Every typed number that finds no pencil is an alert, also the second in a row, after which
// "FOUT!" stands in the label unchanged; an unfinished number is none.
TEST_F(Announcements, ANumberWithoutPencilRaisesFoutAsAnAlert)
{
    TypeInto(form->edRight, "99");
    EXPECT_EQ(Count(QAccessible::Alert, form->Label1), 0);
    TypeInto(form->edRight, "9");
    ASSERT_EQ(form->Label1->Caption(), "FOUT!");
    EXPECT_EQ(Count(QAccessible::Alert, form->Label1), 1);
    QTest::keyClick(form->edRight, Qt::Key_Backspace);
    EXPECT_EQ(Count(QAccessible::Alert, form->Label1), 1);
    TypeInto(form->edRight, "8");
    EXPECT_EQ(Count(QAccessible::Alert, form->Label1), 2);
    heard.clear();
    TypeInto(form->edLeft, "101");
    EXPECT_EQ(form->Label1->Caption(), "KleurNr");
    EXPECT_EQ(Count(QAccessible::Alert, form->Label1), 0);
}

// "FOUT!" is said for each number without a pencil, the second in a row too; an unfinished number
// says nothing.
TEST_F(Announcements, FoutIsSaidForEachNumberWithoutPencil)
{
    EXPECT_EQ(SaidAfter([&] { TypeInto(form->edRight, "99"); }), "");
    EXPECT_EQ(SaidAfter([&] { TypeInto(form->edRight, "9"); }), "FOUT!");
    EXPECT_EQ(SaidAfter([&] { QTest::keyClick(form->edRight, Qt::Key_Backspace); }), "");
    EXPECT_EQ(SaidAfter([&] { TypeInto(form->edRight, "8"); }), "FOUT!");
}

}  // namespace
