// The window "Referentie" in use: a picture opened by each way in (given, file, pasted,
// dropped) gives the pencils it is made of; a click on it puts the pencil under the pointer on a
// side, and so do the arrow keys and Enter; a picture that cannot be read leaves the shown one as it was; a new count
// while the search runs gives the answer for that count alone; a cancelled search starts again on request.

#include "colour/PictureHistogram.h"
#include "pencil_tools/OwnedSet.h"
#include "pencil_tools/Picture.h"
#include "pencil_tools/ReferenceWindow.h"
#include "tests/support/TablePencils.h"

#include "tests/support/PicturePencils.h"
#include <QAbstractItemModel>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

QRgb RgbOf(TColor colour) { return qRgb(GetRValue(colour), GetGValue(colour), GetBValue(colour)); }

QString Hex(TColor c) { return QStringLiteral("#%1").arg(RgbOf(c) & 0xFFFFFF, 6, 16, QLatin1Char('0')).toUpper(); }

// The pencils' colours in upright bands, the i-th band i + 1 columns wide, so that no two pencils
// take the same share.
QImage Bands(const std::vector<int>& entries, int height = 6)
{
    const int width = int(entries.size() * (entries.size() + 1) / 2);
    QImage image(width, height, QImage::Format_RGB32);
    for (int x = 0, band = 0; band < int(entries.size()); ++band)
        for (int column = 0; column <= band; ++column, ++x)
            for (int y = 0; y < height; ++y)
                image.setPixel(x, y, RgbOf(ColourOf(entries[std::size_t(band)])));
    return image;
}

// The first column of each band.
int BandStart(int band) { return band * (band + 1) / 2; }

// Photograph-like enough to keep the search busy for a while: a smooth light with noise on it,
// so that nearly every bin of the histogram holds pixels.
QImage Noisy(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    std::mt19937 random(7);
    std::uniform_int_distribution<int> noise(-40, 40);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const auto channel = [&](int base) { return std::clamp(base + noise(random), 0, 255); };
            image.setPixel(x, y, qRgb(channel(255 * x / width), channel(255 * y / height), channel(128)));
        }
    return image;
}

enum class TRoute { Image, File, Paste, Drop };

class ReferenceWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        window.resize(900, 600);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    void Open(const QImage& picture, TRoute route = TRoute::Image)
    {
        switch (route) {
        case TRoute::Image: window.OpenImage(picture, QStringLiteral("uit de test")); break;
        case TRoute::File: window.OpenFile(Saved(picture)); break;
        case TRoute::Drop: {
            QMimeData data;
            data.setUrls({QUrl::fromLocalFile(Saved(picture))});
            // As a drag arrives: it enters the window first, then it is let go.
            const QPoint at = window.View()->geometry().center();
            QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&window, &enter);
            ASSERT_TRUE(enter.isAccepted());
            QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&window, &drop);
            ASSERT_TRUE(drop.isAccepted());
            break;
        }
        case TRoute::Paste:
            QGuiApplication::clipboard()->setImage(picture);
            QTest::keyClick(window.View(), Qt::Key_V, Qt::ControlModifier);
            break;
        }
    }

    QString Saved(const QImage& picture)
    {
        const QString path = folder.filePath(QStringLiteral("foto.png"));
        EXPECT_TRUE(picture.save(path));
        return path;
    }

    void OpenAndWait(const QImage& picture, TRoute route = TRoute::Image)
    {
        Open(picture, route);
        ASSERT_TRUE(QTest::qWaitFor([this] { return window.Palette().has_value(); }, 20000));
    }

    QTemporaryDir folder;
    TOwnedSet owned{folder.filePath(QStringLiteral("potloden.txt"))};
    QWidget owner;
    TReferenceWindow window{owner, owned};
};

struct TPaletteCase {
    int count;
    TRoute route;
};

class PictureOfPencils : public ReferenceWindowTest, public ::testing::WithParamInterface<TPaletteCase> {};

TEST_P(PictureOfPencils, GivesThePencilsItIsMadeOfByShare)
{
    const auto [count, route] = GetParam();
    const std::vector<int> entries = DistinctPencils(count, unsigned(count));
    window.Count()->setValue(count);
    OpenAndWait(Bands(entries), route);

    // The widest band first; each band's share of the picture's columns.
    const int columns = BandStart(count);
    QString expected;
    for (int band = count - 1; band >= 0; --band) {
        const int entry = entries[std::size_t(band)];
        expected += NameOf(entry) + u'\t' + Hex(ColourOf(entry)) + u'\t' +
                    QStringLiteral("%1 %").arg(std::lround(100.0 * (band + 1) / columns)) + u'\n';
    }
    EXPECT_EQ(window.ListText().toStdString(), expected.toStdString());
    EXPECT_NEAR(window.Palette()->meanDeltaE, 0, 1e-6);
    ASSERT_EQ(window.List()->topLevelItemCount(), count);
    EXPECT_EQ(window.List()->topLevelItem(0)->text(0), NameOf(entries.back()));
    EXPECT_FALSE(window.Busy());
}

INSTANTIATE_TEST_SUITE_P(Routes, PictureOfPencils,
                         ::testing::Values(TPaletteCase{3, TRoute::Image}, TPaletteCase{7, TRoute::File},
                                           TPaletteCase{12, TRoute::Paste}, TPaletteCase{4, TRoute::Drop}));

TEST_F(ReferenceWindowTest, PointingNamesThePencilAndAClickPutsItOnASide)
{
    const std::vector<int> entries = DistinctPencils(5, 3);
    OpenAndWait(Bands(entries));
    QSignalSpy chosen(&window, &TReferenceWindow::PencilChosen);
    QWidget* viewport = window.View()->viewport();

    const QPoint second = window.View()->PointOf(QPoint(BandStart(1), 2)).toPoint();
    QTest::mouseMove(viewport, second);
    EXPECT_TRUE(window.Pointed()->text().contains(Hex(ColourOf(entries[1]))));
    EXPECT_TRUE(window.Pointed()->text().contains(NameOf(entries[1])));
    // However long the readout, it asks for less room than its one line: it never widens the window.
    const QLabel* pointed = window.Pointed();
    EXPECT_LT(pointed->minimumSizeHint().width(), pointed->fontMetrics().horizontalAdvance(pointed->text()));

    QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, second);
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::ShiftModifier,
                      window.View()->PointOf(QPoint(BandStart(4), 5)).toPoint());
    ASSERT_EQ(chosen.count(), 2);
    EXPECT_EQ(chosen[0][0].value<TSide>(), TSide::Left);
    EXPECT_EQ(chosen[0][1].toInt(), entries[1]);
    EXPECT_EQ(chosen[1][0].value<TSide>(), TSide::Right);
    EXPECT_EQ(chosen[1][1].toInt(), entries[4]);
}

// Three areas: a on the upper left, b on the upper right, c along the bottom.
constexpr QSize kAreas{400, 200};
constexpr int kAreasRight = 150, kAreasBottom = 150;

QImage Areas(TColor a, TColor b, TColor c)
{
    QImage image(kAreas, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, RgbOf(y >= kAreasBottom ? c : x >= kAreasRight ? b : a));
    return image;
}

TEST_F(ReferenceWindowTest, TheArrowsPointAtAColourAndEnterPutsItsPencilOnASide)
{
    const std::vector<int> entries = DistinctPencils(3, 5);
    const int a = entries[0], b = entries[1], c = entries[2];
    for (const int entry : entries)
        ASSERT_TRUE(ColourOf(entry) != RGB(0, 0, 0) && ColourOf(entry) != RGB(255, 255, 255));
    OpenAndWait(Areas(ColourOf(a), ColourOf(b), ColourOf(c)));
    TPictureView* view = window.View();
    QSignalSpy chosen(&window, &TReferenceWindow::PencilChosen);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(view);
    ASSERT_NE(accessible, nullptr);
    const auto names = [this](int entry) { return window.Pointed()->text().contains(NameOf(entry)); };
    const auto press = [view](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(view, key, modifiers);
        return view->KeyPoint().value_or(QPoint(-1, -1));
    };
    const auto shown = [view] { return QRectF(view->viewport()->rect()).contains(view->PointOf(*view->KeyPoint())); };

    // The first arrow shows the point in the middle of the picture, in b, and says so.
    ASSERT_FALSE(view->KeyPoint());
    QPoint at = press(Qt::Key_Left);
    EXPECT_EQ(at, *view->PixelAt(QRectF(view->viewport()->rect()).center()));
    EXPECT_TRUE(names(b)) << window.Pointed()->text().toStdString();
    EXPECT_TRUE(accessible->text(QAccessible::Description).contains(NameOf(b)));

    // Marked plainly: black and white beside the pixel, where the picture has neither.
    const QImage painted = view->viewport()->grab().toImage();
    bool black = false, white = false;
    const QPoint centre = view->PointOf(at).toPoint();
    for (int y = centre.y() - 12; y <= centre.y() + 12; ++y)
        for (int x = centre.x() - 12; x <= centre.x() + 12; ++x) {
            black |= (painted.pixel(x, y) & 0xFFFFFF) == 0;
            white |= (painted.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF;
        }
    EXPECT_TRUE(black && white);

    // Left to a, a few view pixels a press; Enter puts a on the left.
    int presses = 0;
    while (!names(a) && ++presses < 100) {
        const QPoint from = at;
        at = press(Qt::Key_Left);
        EXPECT_EQ(at.y(), from.y());
        EXPECT_GE(at.x(), 0);
        EXPECT_NEAR(view->PointOf(from).x() - view->PointOf(at).x(), 8, 4);
    }
    ASSERT_TRUE(names(a));
    EXPECT_LT(at.x(), kAreasRight);
    EXPECT_TRUE(accessible->text(QAccessible::Description).contains(NameOf(a)));
    QTest::keyClick(view, Qt::Key_Return);

    // Ctrl+arrow goes one pixel at a time: up to the last pixel of a, then over into b.
    while (at.x() < kAreasRight - 1) {
        const QPoint from = at;
        at = press(Qt::Key_Right, Qt::ControlModifier);
        ASSERT_EQ(at, from + QPoint(1, 0));
    }
    EXPECT_TRUE(names(a));
    at = press(Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(at.x(), kAreasRight);
    EXPECT_TRUE(names(b));
    QTest::keyClick(view, Qt::Key_Enter, Qt::ShiftModifier | Qt::KeypadModifier);
    ASSERT_EQ(chosen.count(), 2);
    EXPECT_EQ(chosen[0][0].value<TSide>(), TSide::Left);
    EXPECT_EQ(chosen[0][1].toInt(), a);
    EXPECT_EQ(chosen[1][0].value<TSide>(), TSide::Right);
    EXPECT_EQ(chosen[1][1].toInt(), b);

    // Zoomed in around the point, which stays in view; down to c, the view scrolling along.
    for (int zoom = 0; zoom < 20; ++zoom)
        QTest::keyClick(view, Qt::Key_Plus);
    ASSERT_GT(view->Zoom(), 20);
    EXPECT_EQ(view->KeyPoint(), at);
    EXPECT_TRUE(shown());
    const int top = view->verticalScrollBar()->value();
    presses = 0;
    while (!names(c) && ++presses < 200) {
        const QPoint from = at;
        at = press(Qt::Key_Down);
        ASSERT_EQ(at, from + QPoint(0, 1));
        ASSERT_TRUE(shown()) << "row " << at.y();
    }
    EXPECT_EQ(at.y(), kAreasBottom);
    EXPECT_GT(view->verticalScrollBar()->value(), top + 20);
    EXPECT_TRUE(accessible->text(QAccessible::Description).contains(NameOf(c)));
    QTest::keyClick(view, Qt::Key_Return);
    ASSERT_EQ(chosen.count(), 3);
    EXPECT_EQ(chosen[2][1].toInt(), c);

    // The same picture in pencils keeps the point; the pointer takes over; a new picture drops it.
    ASSERT_TRUE(window.InPencils()->isEnabled());
    window.InPencils()->setChecked(true);
    EXPECT_EQ(view->KeyPoint(), at);
    QTest::mouseMove(view->viewport(), view->PointOf(at - QPoint(0, 1)).toPoint());
    EXPECT_FALSE(view->KeyPoint());
    EXPECT_TRUE(names(b));
    press(Qt::Key_Up);
    ASSERT_TRUE(view->KeyPoint());
    Open(Areas(ColourOf(c), ColourOf(b), ColourOf(a)));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !window.Busy(); }, 20000));
    EXPECT_EQ(window.Picture().pixel(0, 0) & 0xFFFFFF, RgbOf(ColourOf(c)) & 0xFFFFFF);
    EXPECT_FALSE(view->KeyPoint());
    EXPECT_TRUE(window.Pointed()->text().isEmpty());
}

TEST_F(ReferenceWindowTest, APictureThatCannotBeReadLeavesTheShownOne)
{
    OpenAndWait(Bands(DistinctPencils(4, 9)));
    const QImage shown = window.Picture();
    const QString list = window.ListText();
    const QString broken = folder.filePath(QStringLiteral("kapot.jpg"));
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("geen afbeelding");
    file.close();

    for (const QString& path : {broken, folder.filePath(QStringLiteral("er niet.png"))}) {
        window.Message()->clear();
        window.OpenFile(path);
        ASSERT_TRUE(QTest::qWaitFor([this] { return !window.Message()->text().isEmpty(); }));
        EXPECT_EQ(window.Message()->text(), ReadPicture(path).failure);
        EXPECT_TRUE(window.Message()->isVisible());
        EXPECT_EQ(window.Picture(), shown);
        EXPECT_EQ(window.View()->PictureSize(), shown.size());
        EXPECT_EQ(window.ListText(), list);
        EXPECT_FALSE(window.Busy());
    }
}

TEST_F(ReferenceWindowTest, ANewCountWhileSearchingGivesTheAnswerForThatCountAlone)
{
    // The most pencils: the longest search.
    window.Count()->setValue(kMostPaletteColours);
    Open(Noisy(800, 600));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !window.Picture().isNull(); }, 20000));
    ASSERT_TRUE(window.Busy());
    // Every row the list ever shows from here on.
    QSignalSpy rows(window.List()->model(), &QAbstractItemModel::rowsInserted);
    window.Count()->setValue(5);
    EXPECT_FALSE(window.Palette().has_value());
    ASSERT_TRUE(QTest::qWaitFor([this] { return window.Palette().has_value(); }, 20000));
    EXPECT_EQ(window.Palette()->pencils.size(), 5u);
    EXPECT_EQ(window.PaletteSize(), 5);
    // No answer of the cancelled search arrives later either.
    QTest::qWait(200);
    EXPECT_EQ(rows.count(), 5);
    EXPECT_EQ(window.List()->topLevelItemCount(), 5);
}

TEST_F(ReferenceWindowTest, ACancelledSearchKeepsThePictureAndStartsAgainOnRequest)
{
    window.Count()->setValue(kMostPaletteColours);
    Open(Noisy(800, 600));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !window.Picture().isNull(); }, 20000));
    ASSERT_TRUE(window.Busy());
    QSignalSpy rows(window.List()->model(), &QAbstractItemModel::rowsInserted);
    window.CancelButton()->click();
    EXPECT_FALSE(window.Busy());
    QTest::qWait(300);
    EXPECT_EQ(rows.count(), 0);
    EXPECT_FALSE(window.Palette().has_value());
    EXPECT_EQ(window.Picture().size(), QSize(800, 600));

    ASSERT_TRUE(window.CancelButton()->isEnabled());
    window.CancelButton()->click();
    ASSERT_TRUE(QTest::qWaitFor([this] { return window.Palette().has_value(); }, 20000));
    EXPECT_EQ(window.Palette()->pencils.size(), std::size_t(kMostPaletteColours));
}

}  // namespace
