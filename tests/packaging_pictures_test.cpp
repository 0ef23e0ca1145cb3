// The pictures program: renders the real window with the fixed pair, in both schemes and the
// nine shapes of the up-down, at 100 % and 200 %, and refuses arguments it cannot honour.

#include "tests/support/WindowLayout.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <array>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Runs the pictures program as a process of its own and checks the files it leaves behind. The
// fixture starts it once per scale, into one temporary directory that its tests share, and gathers
// any nonzero exit in one string that stops every fixture test before its body. The tests then
// rebuild each file name from scheme, position and scale, load the picture and read pixels at
// logical points multiplied by the scale. The argument test needs no pictures, so it stands
// outside the fixture with a directory of its own.
const QString kProgram = QStringLiteral(PALVENDA_PICTURES);

// The up-down's positions 1..9 and the shapes they choose, as the file names spell them.
constexpr std::array<const char*, 9> kShapes{
    "left-to-right", "center-to-edges", "edges-to-center",  "elliptic-in",      "elliptic-out",
    "bottom-to-top", "top-to-bottom",   "vcenter-to-edges", "edges-to-vcenter",
};
constexpr int kScales[] = {1, 2};
constexpr bool kDark[] = {true, false};

constexpr QSize kWindow = kClientSize;  // the client area, in logical pixels
const QRect kPanel = LayoutOf("GradientPanel1").bounds;
constexpr QPoint kBackground(5, 200);                  // the window left of the panel
constexpr QPoint kLeftSwatch(33, 138);                 // inside Shape1, below the name
constexpr QPoint kRightSwatch(252, 138);               // the same place in Shape2
constexpr QRgb kCobaltBlue = qRgb(63, 121, 217);       // "143 Cobalt blue", $00D9793F
constexpr QRgb kPaleGeraniumLake = qRgb(240, 66, 79);  // "121 Pale geranium lake", $004F42F0

QString Name(bool dark, int position, int scale)
{
    return QStringLiteral("palvenda-%1-%2-%3@%4x.png")
        .arg(dark ? "dark" : "light")
        .arg(position)
        .arg(kShapes[position - 1])
        .arg(scale);
}

// The exit code is the program's own, or -1 when it did not start, crashed or ran out of time. The
// callers expect 0 or 2, so -1 fails them.
struct Outcome {
    int exitCode;
    QString output;
};

Outcome RunProgram(const QStringList& arguments)
{
    QProcess process;
    // Both output streams land in one text, so a test finds the usage lines whichever stream they
    // went to.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(kProgram, arguments);
    // Five minutes at most; the QProcess destructor kills a program that is still running then.
    if (!process.waitForFinished(300000) || process.exitStatus() != QProcess::NormalExit)
        return {-1, QStringLiteral("did not finish: ") + process.errorString()};
    return {process.exitCode(), QString::fromLocal8Bit(process.readAll())};
}

class Pictures : public ::testing::Test {
protected:
    // Both scales render once into one directory, as the README's command does.
    static void SetUpTestSuite()
    {
        dir = std::make_unique<QTemporaryDir>();
        for (int scale : kScales) {
            const Outcome run = RunProgram({"--out", dir->path(), "--scale", QString::number(scale)});
            // Noted rather than asserted, so that the second scale still runs and its failure is
            // reported as well.
            if (run.exitCode != 0)
                failures += QStringLiteral("--scale %1: exit %2: %3").arg(scale).arg(run.exitCode).arg(run.output);
        }
    }
    // Deleting the QTemporaryDir also removes the pictures from the disk.
    static void TearDownTestSuite() { dir.reset(); }

    void SetUp() override { ASSERT_TRUE(failures.isEmpty()) << failures.toStdString(); }

    static QImage Load(bool dark, int position, int scale)
    {
        // A missing or unreadable file gives a null image, which the size and null checks of the
        // tests catch.
        QImage image(QDir(dir->path()).filePath(Name(dark, position, scale)));
        return image.convertToFormat(QImage::Format_RGB32);
    }
    // The pixel at a logical point: the top-left device pixel of that point.
    static QRgb At(const QImage& image, QPoint logical, int scale)
    {
        // At scale 2 the logical point (33, 138) is read at (66, 276). The alpha byte is set so
        // that the result compares equal to a qRgb() value.
        return image.pixel(logical * scale) | 0xFF000000u;
    }

    // Static, because googletest makes a new fixture object for each test while the pictures are
    // rendered once for the suite.
    static inline std::unique_ptr<QTemporaryDir> dir;
    static inline QString failures;
};

TEST_F(Pictures, WritesOnePicturePerSchemeShapeAndScale)
{
    QStringList expected;
    for (int scale : kScales)
        for (bool dark : kDark)
            for (int position = 1; position <= 9; ++position)
                expected << Name(dark, position, scale);
    // The directory lists in an order of its own, so both lists are sorted before they are
    // compared. Equal lists also mean that no extra file was written.
    QStringList written = QDir(dir->path()).entryList(QDir::Files);
    expected.sort();
    written.sort();
    // 2 scales × 2 schemes × 9 positions.
    EXPECT_EQ(written.size(), 36);
    EXPECT_EQ(written, expected);
}

TEST_F(Pictures, ShowTheWholeWindowWithTheSchemeAndThePair)
{
    for (int scale : kScales)
        for (bool dark : kDark)
            for (int position = 1; position <= 9; ++position) {
                SCOPED_TRACE(Name(dark, position, scale).toStdString());
                const QImage image = Load(dark, position, scale);
                // Fatal, because the pixel reads below are valid only inside a picture of the
                // expected size.
                ASSERT_EQ(image.size(), kWindow * scale);
                EXPECT_EQ(At(image, kBackground, scale), dark ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
                EXPECT_EQ(At(image, kLeftSwatch, scale), kCobaltBlue);
                EXPECT_EQ(At(image, kRightSwatch, scale), kPaleGeraniumLake);
            }
}

TEST_F(Pictures, EveryShapeShowsADifferentGradient)
{
    for (int scale : kScales)
        for (bool dark : kDark) {
            std::array<QImage, 9> panels;
            // Cropped to the panel, so that a difference elsewhere in the window does not count as
            // a different gradient.
            for (int position = 1; position <= 9; ++position)
                panels[position - 1] =
                    Load(dark, position, scale).copy(QRect(kPanel.topLeft() * scale, kPanel.size() * scale));
            // Each unordered pair once: 8 + 7 + … + 1 = 36 comparisons per scheme and scale.
            for (int a = 0; a < 9; ++a)
                for (int b = a + 1; b < 9; ++b) {
                    SCOPED_TRACE(testing::Message() << (dark ? "dark" : "light") << " @" << scale << "x, shapes "
                                                    << a + 1 << " and " << b + 1);
                    ASSERT_FALSE(panels[a].isNull());
                    EXPECT_NE(panels[a], panels[b]);
                }
        }
}

TEST_F(Pictures, TheFirstShapeRunsFromTheLeftPencilToTheRight)
{
    for (int scale : kScales) {
        SCOPED_TRACE(testing::Message() << "@" << scale << "x");
        const QImage image = Load(true, 1, scale);
        const int y = kPanel.center().y();
        // The first visible band is one step from the left colour; the right end is the right colour.
        const QRgb first = At(image, {kPanel.left(), y}, scale);
        // Between the two colours red changes by 177, green by 55 and blue by 138. Spread over
        // some 255 bands, one step moves no channel by more than 1.
        EXPECT_LE(std::abs(qRed(first) - qRed(kCobaltBlue)), 1);
        EXPECT_LE(std::abs(qGreen(first) - qGreen(kCobaltBlue)), 1);
        EXPECT_LE(std::abs(qBlue(first) - qBlue(kCobaltBlue)), 1);
        EXPECT_EQ(At(image, {kPanel.right() - 2, y}, scale), kPaleGeraniumLake);
    }
}

TEST(PicturesArguments, RefusesWhatItCannotHonour)
{
    QTemporaryDir out;
    // Each list lacks an option or a value, gives a scale other than 1 or 2, has an empty
    // directory, or adds an unknown option to a command that is otherwise complete.
    const QStringList cases[] = {
        {},
        {"--out", out.path()},
        {"--scale", "2"},
        {"--out", out.path(), "--scale", "3"},
        {"--out", out.path(), "--scale", "1.5"},
        {"--out", out.path(), "--scale"},
        {"--out", "", "--scale", "1"},
        {"--out", out.path(), "--scale", "1", "--seed", "7"},
    };
    for (const QStringList& arguments : cases) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const Outcome run = RunProgram(arguments);
        EXPECT_EQ(run.exitCode, 2) << run.output.toStdString();
        EXPECT_TRUE(run.output.contains("usage:")) << run.output.toStdString();
    }
    // Checked after all cases, as they share the directory: a refusal must come before any picture
    // is written.
    EXPECT_TRUE(QDir(out.path()).entryList(QDir::Files).isEmpty());
}

}  // namespace
