// Renders the window offscreen to PNG files, for the README and for reviewing a change to the look:
// a fixed random seed and a fixed pair, both colour schemes, the nine gradient shapes the up-down
// offers, at 100 % or 200 %. The window is the real one, driven through its own controls.
//
// usage: palvenda_pictures --out DIR --scale 1|2
// writes DIR/palvenda-<dark|light>-<position>-<shape>@<scale>x.png, 18 files

#include "controls/GradientTypes.h"
#include "main_window/ProgUnit.h"
#include "platform/Application.h"
#include "platform/Random.h"

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QToolButton>
#include <array>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

namespace {

constexpr std::uint64_t kSeed = 20261215;  // the start-up draw, replaced by the pair, stays the same too
constexpr int kLeftItem = 45;              // "143 Cobalt blue"
constexpr int kRightItem = 16;             // "121 Pale geranium lake"
constexpr int kPositions = 9;              // the up-down's tenth position repeats the first shape

// Words for the file names, in the order of TDirection.
constexpr std::array<const char*, kDirectionCount> kShapeNames{
    "top-to-bottom",    "bottom-to-top",    "left-to-right",    "right-to-left",
    "edges-to-center",  "center-to-edges",  "hcenter-to-edges", "edges-to-hcenter",
    "vcenter-to-edges", "edges-to-vcenter", "top-left",         "bottom-left",
    "top-right",        "bottom-right",     "elliptic-in",      "elliptic-out",
};
static_assert(kShapeNames.back() != nullptr, "one name per direction");

struct Options {
    QString out;
    int scale = 0;
};

// Read before the application object exists, because the scale must be in place by then.
std::optional<Options> Parse(int argc, char** argv)
{
    Options options;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        const std::string value = argv[i + 1];
        if (name == "--out" && !value.empty())
            options.out = QString::fromLocal8Bit(argv[i + 1]);
        else if (name == "--scale" && (value == "1" || value == "2"))
            options.scale = value[0] - '0';
        else
            return std::nullopt;
    }
    if (argc % 2 == 0 || options.out.isEmpty() || options.scale == 0)
        return std::nullopt;
    return options;
}

// A user's choice of a list item: the list selects it and raises its change event.
void Choose(TComboBox* list, int item)
{
    list->SetItemIndex(item);
    Fire(list->OnChange, list);
}

// Clicks the up-down's arrows until it stands at `position`.
bool StepTo(TUpDown* upDown, int position)
{
    while (upDown->Position() != position) {
        const int before = upDown->Position();
        (before < position ? upDown->UpButton() : upDown->DownButton())->click();
        if (upDown->Position() == before)
            return false;
    }
    return true;
}

bool Save(TMyForm* form, const QDir& out, int position, int scale)
{
    const QString name = QStringLiteral("palvenda-%1-%2-%3@%4x.png")
                             .arg(form->DarkBackground ? "dark" : "light")
                             .arg(position)
                             .arg(kShapeNames[int(form->GradientPanel1->Direction())])
                             .arg(scale);
    if (form->grab().toImage().save(out.filePath(name), "PNG"))
        return true;
    std::fprintf(stderr, "palvenda_pictures: cannot write %s\n", qPrintable(out.filePath(name)));
    return false;
}

int Render(const QDir& out, int scale)
{
    TApplication application;
    Application->Initialize();
    Application->SetTitle(QStringLiteral("Palvenda"));
    SeedRandom(kSeed);
    Application->CreateForm(MyForm);
    TMyForm* form = MyForm;
    form->show();
    form->activateWindow();
    QApplication::processEvents();
    if (form->devicePixelRatioF() != scale) {
        std::fprintf(stderr, "palvenda_pictures: the window came up at %g x, not %d x\n", form->devicePixelRatioF(),
                     scale);
        return 1;
    }

    Choose(form->cbFaberL, kLeftItem);
    Choose(form->cbFaberR, kRightItem);
    int written = 0;
    for (int pass = 0; pass < 2; ++pass) {
        if (pass == 1)
            form->btZW->click();  // from the start-up's dark scheme to the light one
        for (int position = 1; position <= kPositions; ++position) {
            if (!StepTo(form->UpDown1, position)) {
                std::fprintf(stderr, "palvenda_pictures: the up-down does not reach %d\n", position);
                return 1;
            }
            if (!Save(form, out, position, scale))
                return 1;
            ++written;
        }
    }
    std::printf("palvenda_pictures: %d pictures at %d x in %s\n", written, scale, qPrintable(out.path()));
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::optional<Options> options = Parse(argc, argv);
    if (!options) {
        std::fputs("usage: palvenda_pictures --out DIR --scale 1|2\n", stderr);
        return 2;
    }
    const QDir out(options->out);
    if (!out.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "palvenda_pictures: cannot create %s\n", qPrintable(options->out));
        return 1;
    }
    // Qt reads these when the application object is made. Other scaling settings of the
    // developer's session would multiply the factor or change the font size.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", QByteArray::number(options->scale));
    for (const char* name : {"QT_SCREEN_SCALE_FACTORS", "QT_ENABLE_HIGHDPI_SCALING", "QT_FONT_DPI"})
        qunsetenv(name);
    QApplication qt(argc, argv);
    return Render(out, options->scale);
}
