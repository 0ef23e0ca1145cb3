// The print module: the program does not link Qt's print support; the window loads the module the
// first time the user prints, from the program's own folder whatever the current folder, and keeps
// it; a module that cannot be loaded is a warning that says why, not a crash.

#include "main_window/ColoursOut.h"
#include "main_window/ContextMenus.h"
#include "print/CardPrinter.h"
#include "print/PrintModule.h"
#include "tests/support/LoadedLibraries.h"
#include "tests/support/ModalWatch.h"
#include "tests/support/WindowFixture.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QTemporaryDir>
#include <functional>

namespace {

// Checks that printing lives in a separately loaded module, by looking at the running process, at
// the libraries the built files need and at the dialogs the user gets. Printing through the
// window's action must show a preview of the card and map both the module and Qt's print support,
// which were absent before. The loader is also called directly, with a good path and with three
// bad ones, and the reason it reports must come back in the warning box. Order matters: the check
// that nothing is mapped yet holds only while no earlier test in the process has printed.
const QString kPrintSupport = QStringLiteral("libQt6PrintSupport.so");

QStringList Needed(const QString& file) { return NeededLibraries(QStringLiteral(PALVENDA_READELF), file); }

// How many pixels of the image have the colour.
int Count(const QImage& image, QRgb colour)
{
    // One known pixel format first, so that the comparison does not depend on the format of the
    // grabbed image.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    int count = 0;
    // The alpha byte is set on both sides, so only red, green and blue decide: 0x00FF0000 and
    // 0xFFFF0000 count as equal.
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x)
            count += (rgb.pixel(x, y) | 0xFF000000u) == (colour | 0xFF000000u);
    return count;
}

using PrintModule = WindowTest;

// First in this file, so that no test before it has printed.
TEST_F(PrintModule, PrintSupportIsLoadedWhenTheUserFirstPrintsAndStays)
{
    const QString module = PrintModulePath();
    const QString moduleName = QFileInfo(module).fileName();
    EXPECT_FALSE(Mapped(kPrintSupport)) << "the window's start loaded Qt's print support";
    EXPECT_FALSE(Mapped(moduleName)) << "the window's start loaded the print module";

    const QRgb left = Pixel(form->Shape1->BrushColor());
    const QRgb right = Pixel(form->Shape2->BrushColor());
    // The second pass takes the same action with the module already loaded, so one load must serve
    // more than one print.
    for (const char* time : {"first print", "second print"}) {
        SCOPED_TRACE(time);
        bool preview = false;
        QString title;
        QWidget* parent = nullptr;
        QImage shown;
        // The dialog is read while it is open and its values are copied into locals; the checks on
        // them come afterwards.
        ASSERT_TRUE(WhileModal([&] { form->WindowActions->PrintCardAction()->trigger(); },
                               [&](QWidget& modal) {
                                   preview = modal.inherits("QPrintPreviewDialog");
                                   title = modal.windowTitle();
                                   parent = modal.parentWidget();
                                   shown = modal.grab().toImage();
                               }));
        EXPECT_TRUE(preview) << title.toStdString();
        EXPECT_EQ(title.toStdString(), "Afdrukvoorbeeld");
        EXPECT_EQ(parent, form);
        // The page it shows is the card of the pair: both pencils' swatches.
        EXPECT_GT(Count(shown, left), 100);
        EXPECT_GT(Count(shown, right), 100);
        // Looked up after the preview has been handled, so the libraries must still be mapped at
        // that point in both passes.
        EXPECT_TRUE(Mapped(kPrintSupport));
        EXPECT_TRUE(Mapped(moduleName));
    }
}

TEST_F(PrintModule, TheProgramDoesNotNeedPrintSupportButTheModuleDoes)
{
    const QStringList program = Needed(QStringLiteral(PALVENDA_PROGRAM));
    // Guards the next check: an empty list, from a failed reading of the file, would also lack
    // print support and pass.
    EXPECT_TRUE(program.contains(QStringLiteral("libQt6Widgets.so.6"))) << program.join(u' ').toStdString();
    EXPECT_FALSE(Names(program, kPrintSupport)) << program.join(u' ').toStdString();
    const QStringList module = Needed(PrintModulePath());
    EXPECT_TRUE(Names(module, kPrintSupport)) << module.join(u' ').toStdString();
}

TEST_F(PrintModule, FoundFromTheProgramsFolderWhateverTheCurrentFolder)
{
    const QString module = PrintModulePath();
    EXPECT_TRUE(QFileInfo(module).isAbsolute()) << module.toStdString();
    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(elsewhere.path()));
    const QString fromElsewhere = PrintModulePath();
    QString failure;
    TCardPrinter* first = LoadCardPrinter(fromElsewhere, failure);
    TCardPrinter* second = LoadCardPrinter(fromElsewhere, failure);
    // Put back before the checks, because a failing ASSERT leaves the test at once and later tests
    // would inherit the temporary folder.
    QDir::setCurrent(before);
    EXPECT_EQ(fromElsewhere, module);
    ASSERT_NE(first, nullptr) << failure.toStdString();
    EXPECT_EQ(second, first) << "loaded once, kept loaded";
}

TEST_F(PrintModule, AModuleThatCannotBeLoadedIsAWarningThatSaysWhy)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct Case {
        const char* what;
        QString path;
    };
    const QString offscreen =
        QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms/libqoffscreen.so");
    // Without this file the third case would only repeat the first, a path where nothing exists.
    ASSERT_TRUE(QFile::exists(offscreen)) << offscreen.toStdString();
    const Case cases[] = {
        {"no such file", dir.filePath(QStringLiteral("libpalvenda_print.so"))},
        {"not a plugin: this test program", QCoreApplication::applicationFilePath()},
        {"a plugin of another kind", offscreen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QString failure;
        EXPECT_EQ(LoadCardPrinter(c.path, failure), nullptr);
        // Must hold before the text is searched below, since every string contains the empty
        // string.
        ASSERT_FALSE(failure.isEmpty());

        QString title, text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        ASSERT_TRUE(WhileModal([&] { PrintCardWithPreview(*form, c.path); },
                               [&](QWidget& modal) {
                                   auto* box = qobject_cast<QMessageBox*>(&modal);
                                   // A failing ASSERT leaves only this callback; title and icon
                                   // then keep their starting values and the checks below fail
                                   // too.
                                   ASSERT_NE(box, nullptr) << modal.metaObject()->className();
                                   title = box->windowTitle();
                                   text = box->text();
                                   icon = box->icon();
                               }));
        EXPECT_EQ(title.toStdString(), "Afdrukken niet mogelijk");
        EXPECT_EQ(icon, QMessageBox::Warning);
        EXPECT_TRUE(text.contains(QDir::toNativeSeparators(c.path))) << text.toStdString();
        EXPECT_TRUE(text.contains(failure)) << text.toStdString() << "\nlacks: " << failure.toStdString();
        EXPECT_TRUE(form->isVisible());
    }
}

}  // namespace
