// "Referentie" from the main window: a picture file dropped on the main window opens there, and
// a click on the picture puts the pencil under the pointer on the side as a list choice does.

#include "main_window/WindowActions.h"
#include "pencil_tools/PictureView.h"
#include "pencil_tools/ReferenceWindow.h"
#include "tests/support/TablePencils.h"
#include "tests/support/WindowFixture.h"

#include <QAction>
#include <QDropEvent>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace {

class ReferenceFromTheWindow : public WindowTest {};

TEST_F(ReferenceFromTheWindow, ADroppedPictureOpensAndAClickChoosesTheSidesPencil)
{
    EXPECT_EQ(form->WindowActions->ReferenceAction()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
    // Two pencils side by side.
    const int left = 30, right = 95;
    QImage picture(40, 20, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, Pixel(ColourOf(x < 20 ? left : right)));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("foto.png"));
    ASSERT_TRUE(picture.save(path));

    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    const QPoint at = form->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form, &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form, &drop);
    ASSERT_TRUE(drop.isAccepted());

    TReferenceWindow* window = form->WindowActions->ReferenceWindow();
    ASSERT_TRUE(window && window->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([window] { return window->Palette().has_value(); }, 20000));
    EXPECT_EQ(window->Picture().size(), picture.size());

    // Each half on the side it is clicked for: a click the left, Shift+click the right.
    const std::pair<int, Qt::KeyboardModifiers> clicks[] = {{right, Qt::NoModifier}, {left, Qt::ShiftModifier}};
    for (const auto& [entry, modifiers] : clicks) {
        const QPoint pixel(entry == left ? 5 : 35, 10);
        QTest::mouseClick(window->View()->viewport(), Qt::LeftButton, modifiers,
                          window->View()->PointOf(pixel).toPoint());
        const TLabel* caption = modifiers ? form->lbKleur2 : form->lbKleur1;
        EXPECT_EQ(caption->Caption(), NameOf(entry)) << (modifiers ? "right" : "left");
    }
}

}  // namespace
