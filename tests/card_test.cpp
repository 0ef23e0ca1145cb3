// The swatch card of the pair, written as PNG and PDF and printed through the print module,
// rendered back: the pencils, the tones and the gradient where the card lays them out; files
// written whole or not at all.

#include "card/CardFile.h"
#include "main_window/CardContent.h"
#include "main_window/ContextMenus.h"
#include "tests/support/ExpectedRuns.h"
#include "tests/support/MainColourButtons.h"
#include "tests/support/ModalWatch.h"
#include "tests/support/TablePencils.h"
#include "tests/support/WindowFixture.h"
#include "tests/support/WindowProbe.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMimeData>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr int kRenderDpi = 150;
constexpr double kMarginMm = 15;  // the card's page margins

// A rendered card and how card units map onto its pixels.
struct Rendered {
    QImage image;
    double scale = 1;  // pixels per card unit
    QPointF origin;    // pixel of the card's corner

    QRgb At(QPointF card) const
    {
        const QPointF p = origin + card * scale;
        return image.pixel(int(p.x()), int(p.y())) | 0xFF000000u;
    }
};

QString Output(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QStringLiteral("FAILED: ") + QString::fromLocal8Bit(process.readAllStandardError());
    return QString::fromUtf8(process.readAllStandardOutput());
}

Rendered RenderPdf(const QString& pdf, const QSizeF& card)
{
    const QString out = pdf + QStringLiteral("-page");
    Output(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(kRenderDpi),
                                        QStringLiteral("-singlefile"), pdf, out});
    Rendered r{QImage(out + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32), 1, {}};
    // The page is the card's page size; the card fills its width or height within the margins.
    const QSizeF page = CardPageSize().size(QPageSize::Inch) * kRenderDpi;
    const double margin = kMarginMm / 25.4 * kRenderDpi;
    r.scale = std::min((page.width() - 2 * margin) / card.width(), (page.height() - 2 * margin) / card.height());
    r.origin = QPointF(margin, margin);
    return r;
}

bool Near(QRgb a, QRgb b, int tolerance)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

class Card : public WindowTest {
protected:
    void SetUp() override
    {
        QStandardPaths::setTestModeEnabled(true);  // the save dialog's memory stays out of the user's settings
        WindowTest::SetUp();
        TypeInto(form->edLeft, "143");                          // 143 Cobalt blue on the left
        Click(form->btGr);                                      // 112 Leaf green on the right, tones 171, 112, 165
        ChooseWithMouse(form->cbFaberR, EntryNumbered("121"));  // 121 Pale geranium lake
        ASSERT_TRUE(dir.isValid());
    }

    // The card saved as PNG and read back; a null image when it could not be saved.
    QImage SavedPng(const TCardContent& content)
    {
        const QString path = dir.filePath(QStringLiteral("kaart.png"));
        EXPECT_EQ(SaveCard(content, path), QString());
        return QImage(path).convertToFormat(QImage::Format_RGB32);
    }

    // The card's checks common to every way of writing it; tolerance for the PDF's edges.
    void ExpectCardShowsTheWindow(const Rendered& r, const TCardContent& content, int tolerance)
    {
        const TCardLayout l = LayoutCard(content);
        EXPECT_EQ(r.At(l.leftSwatch.center()), Pixel(ColourOf(45)));
        EXPECT_EQ(r.At(l.rightSwatch.center()), Pixel(ColourOf(EntryNumbered("121"))));
        const char* tones[] = {"171", "112", "165"};
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_EQ(r.At(l.tones[i].center()), Pixel(ColourOf(EntryNumbered(tones[i])))) << tones[i];
        // Three points of the gradient: the panel's own pixel there.
        const QImage& panel = form->GradientPanel1->Surface();
        for (double at : {0.25, 0.5, 0.75}) {
            const QPointF card = l.gradient.topLeft() + QPointF(l.gradient.width() * at, l.gradient.height() / 2);
            const QRgb own = panel.pixel(int(panel.width() * at), panel.height() / 2) | 0xFF000000u;
            EXPECT_TRUE(Near(r.At(card), own, tolerance))
                << "at " << at << ": card " << std::hex << r.At(card) << ", panel " << own;
        }
    }

    QTemporaryDir dir;
};

TEST_F(Card, PngHoldsThePanelsOwnPixels)
{
    const TCardContent content = CardOf(*form);
    const QImage image = SavedPng(content);
    ASSERT_FALSE(image.isNull());
    ExpectCardShowsTheWindow({image, image.width() / LayoutCard(content).size.width(), {}}, content, 0);
    // The whole gradient, pixel for pixel.
    const QImage& panel = form->GradientPanel1->Surface();
    const QPoint corner = LayoutCard(content).gradient.topLeft().toPoint();
    int differing = 0;
    for (int y = 0; y < panel.height(); ++y)
        for (int x = 0; x < panel.width(); ++x) {
            const QRgb own = panel.pixel(x, y);
            const QRgb expected = qAlpha(own) ? (own | 0xFF000000u) : 0xFFFFFFFFu;
            differing += (image.pixel(corner + QPoint(x, y)) | 0xFF000000u) != expected;
        }
    EXPECT_EQ(differing, 0);
}

TEST_F(Card, PdfIsShapesAndTextWithFontsEmbedded)
{
    Click(form->UpDown1->UpButton());  // CenterToEdges: frames, not stripes
    Click(form->UpDown1->UpButton());
    Click(form->UpDown1->UpButton());  // EllipticIn
    const TCardContent content = CardOf(*form);
    const QString path = dir.filePath(QStringLiteral("kaart.pdf"));
    ASSERT_EQ(SaveCard(content, path), QString());
    ExpectCardShowsTheWindow(RenderPdf(path, LayoutCard(content).size), content, 3);
    // Titled by the pair, as a reader's window and a printer's queue name it.
    EXPECT_TRUE(Output(QStringLiteral("pdfinfo"), {path})
                    .contains(QStringLiteral("Title:           143 Cobalt blue — 121 Pale geranium lake\n")));

    const QString text = Output(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    for (const QString& expected : {QStringLiteral("143 Cobalt blue"), QStringLiteral("#3F79D9"),
                                    QStringLiteral("Laagplan: 5 stappen"), form->lbLMD->Caption()})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << " not in:\n" << text.toStdString();
    // No picture in it: the gradient and the swatches are drawn as shapes.
    const QStringList images =
        Output(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path}).split(u'\n', Qt::SkipEmptyParts);
    EXPECT_EQ(images.size(), 2) << images.join(u'\n').toStdString();  // the two header lines only
    // Every font embedded.
    const QStringList fonts = Output(QStringLiteral("pdffonts"), {path}).split(u'\n', Qt::SkipEmptyParts).mid(2);
    EXPECT_FALSE(fonts.isEmpty());
    for (const QString& font : fonts)
        EXPECT_TRUE(font.contains(QStringLiteral(" yes "))) << font.toStdString();
}

// A word of a PDF's text where pdftotext -bbox finds it, in points from the page's corner.
struct Word {
    QString text;
    QRectF box;
};

std::vector<Word> WordsOf(const QString& pdf)
{
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    std::vector<Word> words;
    const QString html = Output(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    for (const QRegularExpressionMatch& m : word.globalMatch(html)) {
        const QPointF from(m.captured(1).toDouble(), m.captured(2).toDouble());
        const QPointF to(m.captured(3).toDouble(), m.captured(4).toDouble());
        QString text = m.captured(5);
        text.replace(QStringLiteral("&amp;"), QStringLiteral("&"))
            .replace(QStringLiteral("&#39;"), QStringLiteral("'"));
        words.push_back({text, QRectF(from, to)});
    }
    return words;
}

// A place on the card and the text a user reads there.
struct Place {
    std::string what;
    QRectF area;  // card units
    QString text;
};

// The text at each place of the card: the words whose middle lies there, line by line, each
// lying wholly there (so no caption runs into its neighbour's place).
void ExpectTextInPlace(const std::vector<Word>& words, const QSizeF& card, const std::vector<Place>& places)
{
    const QSizeF page = CardPageSize().size(QPageSize::Point);
    const double margin = kMarginMm / 25.4 * 72;
    const double scale =
        std::min((page.width() - 2 * margin) / card.width(), (page.height() - 2 * margin) / card.height());
    for (const Place& place : places) {
        SCOPED_TRACE(place.what);
        const QRectF area(QPointF(margin, margin) + place.area.topLeft() * scale, place.area.size() * scale);
        std::vector<Word> inside;
        for (const Word& w : words)
            if (area.contains(w.box.center()))
                inside.push_back(w);
        std::stable_sort(inside.begin(), inside.end(), [](const Word& a, const Word& b) {
            const double line = (a.box.height() + b.box.height()) / 4;  // the same line within half its height
            return std::abs(a.box.center().y() - b.box.center().y()) > line ? a.box.center().y() < b.box.center().y()
                                                                            : a.box.left() < b.box.left();
        });
        QStringList read;
        for (const Word& w : inside) {
            read << w.text;
            EXPECT_TRUE(area.adjusted(-0.5, -0.5, 0.5, 0.5).contains(w.box))
                << w.text.toStdString() << " runs out of its place";
        }
        EXPECT_EQ(read.join(u' ').toStdString(), place.text.toStdString());
    }
}

QString HexOf(int entry) { return QColor(Pixel(ColourOf(entry))).name(QColor::HexRgb).toUpper(); }

// The card's places and their texts, from the pencils the window was given and the tests' own
// tables: both sides' names and codes, the tones in order, the first two rows of the list.
std::vector<Place> PlacesOf(const TCardLayout& l, int left, int right, const MainColourButton& tones,
                            const TLayeringPlan& plan)
{
    const auto under = [&l](const QRectF& swatch) {
        return QRectF(swatch.left(), swatch.bottom(), swatch.width(), l.gradient.top() - swatch.bottom());
    };
    const auto tone = [](const QRectF& swatch) {  // two lines of names under it
        return QRectF(swatch.left(), swatch.bottom(), swatch.width(), 36);
    };
    const auto pencil = [](int entry) { return NameOf(entry) + u' ' + HexOf(entry); };
    const auto row = [&](std::size_t i) {
        const TPlanStep& step = plan.steps.at(i);
        return NameOf(step.entry) + u' ' + StepBands(step) + QStringLiteral(" ΔE ") + Decimal(step.meanDeltaE) +
               QStringLiteral(" / ") + Decimal(step.maxDeltaE);
    };
    const auto rowArea = [&l](std::size_t i) {
        return QRectF(l.betweenList.left(), l.betweenList.top() + l.rowHeight * double(i), l.betweenList.width(),
                      l.rowHeight);
    };
    return {
        {"under the left swatch", under(l.leftSwatch), pencil(left)},
        {"under the right swatch", under(l.rightSwatch), pencil(right)},
        {"under the lighter tone", tone(l.tones[0]), NameOf(EntryNumbered(tones.lighter.number))},
        {"under the main tone", tone(l.tones[1]), NameOf(EntryNumbered(tones.main.number))},
        {"under the darker tone", tone(l.tones[2]), NameOf(EntryNumbered(tones.darker.number))},
        {"the list's first row", rowArea(0), row(0)},
        {"the list's second row", rowArea(1), row(1)},
    };
}

const MainColourButton& MainColour(const char* name)
{
    return *std::find_if(kMainColourButtons.begin(), kMainColourButtons.end(),
                         [name](const MainColourButton& b) { return std::string_view(b.button) == name; });
}

TEST_F(Card, EachTextStandsInItsPlace)
{
    struct State {
        const char* button;  // the main colour pressed, whose tones the card shows
        const char* chosen;  // then this pencil chosen on the right, if any
        const char* left;
        const char* right;
    };
    // "GeGr" brings 205 Cadmium yellow lemon, too long for one line under its tone.
    const State states[] = {{"btGr", "121", "143", "121"}, {"btGeGr", nullptr, "170", "121"}};
    for (const State& state : states) {
        SCOPED_TRACE(state.button);
        const MainColourButton& button = MainColour(state.button);
        Click(form->findChild<QWidget*>(QString::fromLatin1(state.button)));
        if (state.chosen)
            ChooseWithMouse(form->cbFaberR, EntryNumbered(state.chosen));
        const int left = EntryNumbered(state.left);
        const int right = EntryNumbered(state.right);
        const TCardContent content = CardOf(*form);
        const TLayeringPlan plan =
            ExpectedPlan(BandsOf(ColourOf(left), ColourOf(right), 255, LeftToRight), AllPencils(), 5);
        ASSERT_GE(plan.steps.size(), 2u);
        const QString path = dir.filePath(QStringLiteral("%1.pdf").arg(QString::fromLatin1(state.button)));
        ASSERT_EQ(SaveCard(content, path), QString());
        const TCardLayout layout = LayoutCard(content);
        ExpectTextInPlace(WordsOf(path), layout.size, PlacesOf(layout, left, right, button, plan));
    }
}

// A line of the card's 11-pixel text, a line every 16 units.
struct Line {
    QString text;
    bool bold = false;
};

// How far the picture is from the lines drawn in it at the best offset within its first units:
// the pixels that are ink in one and not in the other.
int Distance(const QImage& picture, const std::vector<Line>& lines)
{
    int best = std::numeric_limits<int>::max();
    for (int dy = 0; dy <= 8; ++dy)
        for (int dx = 0; dx <= 3; ++dx) {
            QImage drawn(picture.size(), QImage::Format_RGB32);
            drawn.fill(Qt::white);
            QPainter p(&drawn);
            p.setPen(Qt::black);
            for (std::size_t i = 0; i < lines.size(); ++i) {
                QFont font;
                font.setPixelSize(11);
                font.setBold(lines[i].bold);
                p.setFont(font);
                p.drawText(QRectF(QPointF(dx, dy + 16.0 * double(i)), QSizeF(picture.width(), 16)),
                           Qt::AlignLeft | Qt::AlignTop, lines[i].text);
            }
            p.end();
            int differing = 0;
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x)
                    differing += (qGray(picture.pixel(x, y)) < 128) != (qGray(drawn.pixel(x, y)) < 128);
            best = std::min(best, differing);
        }
    return best;
}

TEST_F(Card, PngTextStandsInItsPlace)
{
    // Of the texts that could stand in a place, the one drawn there is the nearest to what the
    // picture shows there.
    const TCardContent content = CardOf(*form);
    const QImage image = SavedPng(content);
    ASSERT_FALSE(image.isNull());
    const TCardLayout l = LayoutCard(content);
    ASSERT_EQ(image.width(), int(std::ceil(l.size.width())));  // one pixel a card unit at 100 %
    const auto pencil = [](const char* number) {
        const int entry = EntryNumbered(number);
        return std::vector<Line>{{NameOf(entry), true}, {HexOf(entry)}};
    };
    const auto tone = [](int number) { return std::vector<Line>{{NameOf(EntryNumbered(number))}}; };
    const MainColourButton& green = MainColour("btGr");
    struct Group {
        std::vector<QRectF> places;
        std::vector<std::vector<Line>> texts;  // the text of each place, in the same order
    };
    const auto under = [&l](const QRectF& swatch, double height) {
        return QRectF(swatch.left(), swatch.bottom(), swatch.width(), height);
    };
    const Group groups[] = {
        {{under(l.leftSwatch, 40), under(l.rightSwatch, 40)}, {pencil("143"), pencil("121")}},
        {{under(l.tones[0], 20), under(l.tones[1], 20), under(l.tones[2], 20)},
         {tone(green.lighter.number), tone(green.main.number), tone(green.darker.number)}},
    };
    for (const Group& group : groups)
        for (std::size_t place = 0; place < group.places.size(); ++place) {
            SCOPED_TRACE(group.texts[place].front().text.toStdString());
            const QImage picture = image.copy(group.places[place].toAlignedRect());
            const int own = Distance(picture, group.texts[place]);
            for (std::size_t other = 0; other < group.texts.size(); ++other) {
                if (other != place) {
                    EXPECT_LT(own, Distance(picture, group.texts[other]))
                        << "reads more like " << group.texts[other].front().text.toStdString();
                }
            }
        }
}

TEST_F(Card, PrintedCardIsTheSameCard)
{
    // As the user prints: the window's action, the print module's preview, printed from there. The
    // preview's printer is sent to a PDF file instead of a printer.
    const TCardContent content = CardOf(*form);
    const QString path = dir.filePath(QStringLiteral("afdruk.pdf"));
    bool printed = false;
    const auto print = [&](QWidget& modal) {
        auto* preview = qobject_cast<QPrintPreviewDialog*>(&modal);
        auto* pages = preview ? preview->findChild<QPrintPreviewWidget*>() : nullptr;
        if (!pages)
            return;
        QPrinter& printer = *preview->printer();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        printer.setPageMargins(QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm), QPageLayout::Millimeter);
        pages->print();
        printed = true;
        preview->reject();
    };
    WhileModal([&] { form->WindowActions->PrintCardAction()->trigger(); }, print);
    ASSERT_TRUE(printed) << "no print preview opened";
    ExpectCardShowsTheWindow(RenderPdf(path, LayoutCard(content).size), content, 3);
    // Titled by the pair, as a reader's window and a printer's queue name it.
    EXPECT_TRUE(Output(QStringLiteral("pdfinfo"), {path})
                    .contains(QStringLiteral("Title:           143 Cobalt blue — 121 Pale geranium lake\n")));
}

TEST_F(Card, AFailedSaveSaysWhyAndLeavesNoFile)
{
    QFile notAFolder(dir.filePath(QStringLiteral("gewoon-bestand")));
    ASSERT_TRUE(notAFolder.open(QIODevice::WriteOnly));
    notAFolder.close();
    const QString paths[] = {
        dir.filePath(QStringLiteral("gewoon-bestand/kaart.png")),  // a file where a folder should be
        dir.filePath(QStringLiteral("bestaat-niet/kaart.pdf")),    // no such folder
        QStringLiteral("/proc/palvenda-kaart.pdf"),                // a folder nobody may write, root neither
    };
    const TCardContent content = CardOf(*form);
    for (const QString& path : paths) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_FALSE(SaveCard(content, path).isEmpty());
        EXPECT_FALSE(QFile::exists(path));
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"gewoon-bestand"});
}

TEST_F(Card, AnExistingFileIsReplacedWhole)
{
    const TCardContent content = CardOf(*form);
    const QString fresh = dir.filePath(QStringLiteral("nieuw.png"));
    ASSERT_EQ(SaveCard(content, fresh), QString());
    const QString old = dir.filePath(QStringLiteral("oud.png"));
    QFile file(old);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(4 << 20, 'x'));  // longer than any card
    file.close();
    ASSERT_EQ(SaveCard(content, old), QString());
    QFile a(old), b(fresh);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    EXPECT_EQ(a.readAll(), b.readAll());
}

TEST_F(Card, CopyColourPutsThePencilAsTextAndAsAColour)
{
    struct Case {
        int swatch;
        const char* number;
    };
    // 143 and 121 on the sides, the tones of "Gr": 171, 112, 165.
    const Case cases[] = {{0, "143"}, {1, "121"}, {2, "171"}, {3, "112"}, {4, "165"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        QGuiApplication::clipboard()->clear();
        form->WindowActions->CopyPencilAction(c.swatch)->trigger();
        const int entry = EntryNumbered(c.number);
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        ASSERT_NE(data, nullptr);
        const QColor colour(Pixel(ColourOf(entry)));
        EXPECT_EQ(data->text(), NameOf(entry) + u' ' + colour.name(QColor::HexRgb).toUpper());
        EXPECT_EQ(qvariant_cast<QColor>(data->colorData()), colour);
        EXPECT_TRUE(data->hasFormat(QStringLiteral("application/x-color")));
    }
    // The example every user sees first.
    form->WindowActions->CopyPencilAction(0)->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "143 Cobalt blue #3F79D9");
}

TEST_F(Card, CopyImageIsThePanelInDevicePixelsAsPainted)
{
    form->WindowActions->CopyGradientAction()->trigger();
    const QImage copied = QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_ARGB32);
    const QImage own = form->GradientPanel1->Surface().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(copied.size(), own.size());
    int differing = 0;
    for (int y = 0; y < own.height(); ++y)
        for (int x = 0; x < own.width(); ++x)
            differing += copied.pixel(x, y) != own.pixel(x, y);
    EXPECT_EQ(differing, 0);
}

}  // namespace
