/*
 * Creates the application and its main form anew for each test and reads pixels back from the live
 * window. The random generator is seeded before the form exists, because start-up already draws
 * from it.
 */
#include "tests/support/WindowFixture.h"

#include "platform/Random.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

void WindowTest::SetUp()
{
    SeedRandom(kSeed);
    app = std::make_unique<TApplication>();
    Application->SetTitle(QStringLiteral("Palvenda"));
    Application->CreateForm(MyForm);
    form = MyForm;
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
}

void WindowTest::TearDown()
{
    app.reset();
    // This global outlives the application object, so it is cleared for the next test.
    MyForm = nullptr;
}

QImage WindowTest::Grab() const { return form->grab().toImage().convertToFormat(QImage::Format_RGB32); }

QRgb WindowTest::PixelAt(const QWidget* control, QPoint point) const
{
    const QImage image = Grab();
    const qreal ratio = image.devicePixelRatio();
    // Scales logical to device pixels: at ratio 2, point (10, 5) reads pixel (20, 10).
    const QPoint p = control->mapTo(form, point) * ratio;
    return image.pixel(p) | 0xFF000000u;
}

QRgb Pixel(TColor color) { return ToPixel(color); }

WindowTest::TLoopEnd WindowTest::RunProgramLoop()
{
    TLoopEnd end{-1, false};
    QObject guard;  // takes the timer with it when the loop ends in time
    QTimer::singleShot(5000, &guard, [&end] {
        end.timedOut = true;
        // This exit code is 0, like that of a normal end, so only timedOut tells them apart.
        QApplication::exit();
    });
    end.exitCode = Application->Run();
    return end;
}
