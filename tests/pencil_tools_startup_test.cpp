// Start-up with the pencil tools installed: nothing of them is worked out or made until the user
// asks, and their keys are where the tooltips say. A program of its own, so that no earlier test
// has worked out the pencils' Lab values.

#include "colour/PencilLab.h"
#include "main_window/ContextMenus.h"
#include "pencil_tools/NearestPencilDialog.h"
#include "pencil_tools/OwnedSet.h"
#include "pencil_tools/PencilsBetweenWindow.h"
#include "tests/support/LoadedLibraries.h"
#include "tests/support/WindowFixture.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QTest>

namespace {

const QString kLittleCms = QStringLiteral("liblcms2.so");

class PencilToolsStartUp : public WindowTest {};

TEST_F(PencilToolsStartUp, WorksOutNoLabValuesAndMakesNoToolWindow)
{
    EXPECT_FALSE(PencilLabsWorkedOut()) << "start-up worked out the pencils' Lab values";
    EXPECT_EQ(form->findChild<TPencilsBetweenWindow*>(), nullptr);
    EXPECT_EQ(form->findChild<TNearestPencilDialog*>(), nullptr);
    EXPECT_TRUE(form->GradientPanel1->toolTip().isEmpty()) << "the tooltip is worked out on hover only";

    // The key is the main window's, for that window only, and its tooltip names it.
    QAction* open = form->WindowActions->PencilsBetweenAction();
    EXPECT_TRUE(form->actions().contains(open));
    EXPECT_EQ(open->shortcut(), QKeySequence(Qt::Key_F2));
    EXPECT_EQ(open->shortcutContext(), Qt::WindowShortcut);
    EXPECT_TRUE(open->toolTip().endsWith(QStringLiteral("(F2)"))) << open->toolTip().toStdString();

    // Opening is what works them out.
    QTest::keyClick(form->cbFaberL, Qt::Key_F2);
    ASSERT_NE(form->findChild<TPencilsBetweenWindow*>(), nullptr);
    EXPECT_TRUE(PencilLabsWorkedOut());
}

// The owned pencils' file is read when a tool first needs it: a bad one says nothing at start-up
// and is reported, once, when "Potloden ertussen" opens.
class OwnedPencilsAtStartUp : public WindowTest {
protected:
    void SetUp() override
    {
        QDir().mkpath(QFileInfo(TOwnedSet::DefaultPath()).path());
        QFile file(TOwnedSet::DefaultPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("143\nLeaf grene\n");
        file.close();
        WindowTest::SetUp();
    }
    void TearDown() override
    {
        WindowTest::TearDown();
        QFile::remove(TOwnedSet::DefaultPath());
    }

    static QMessageBox* Box(const TMyForm& form) { return form.findChild<QMessageBox*>(); }
};

TEST_F(OwnedPencilsAtStartUp, AreReadWhenAToolFirstNeedsThem)
{
    QTest::qWait(50);
    EXPECT_EQ(Box(*form), nullptr) << "start-up read the owned pencils";
    QTest::keyClick(form->cbFaberL, Qt::Key_F2);
    ASSERT_TRUE(QTest::qWaitFor([this] { return Box(*form) && Box(*form)->isVisible(); }));
    EXPECT_TRUE(Box(*form)->text().contains(QStringLiteral("Leaf grene"))) << Box(*form)->text().toStdString();
    EXPECT_TRUE(Box(*form)->text().contains(QStringLiteral("potloden.txt"))) << Box(*form)->text().toStdString();
    EXPECT_EQ(form->WindowActions->OwnedPencils().Count(), 1);
    EXPECT_EQ(form->findChildren<QMessageBox*>().size(), 1);
}

// LittleCMS is an ordinary library of the program, so that the package's dependencies name it.
TEST(PencilToolsLinking, TheProgramIsLinkedToLittleCms)
{
    const QStringList needed = NeededLibraries(QStringLiteral(PALVENDA_READELF), QStringLiteral(PALVENDA_PROGRAM));
    const QString all = needed.join(u' ');
    EXPECT_TRUE(needed.contains(QStringLiteral("libQt6Widgets.so.6"))) << all.toStdString();
    EXPECT_TRUE(Names(needed, kLittleCms)) << all.toStdString();
}

}  // namespace
