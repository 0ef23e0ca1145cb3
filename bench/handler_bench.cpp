// Click-to-repainted-window time of three handlers, next to one full repaint of the window.
// Runs on the offscreen platform; set QT_SCALE_FACTOR=2 for 200 %.
//
//   QT_QPA_PLATFORM=offscreen build/bench/handler_bench
//   QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=2 build/bench/handler_bench

#include "main_window/ProgUnit.h"
#include "main_window/WindowActions.h"
#include "pencil_tools/PencilColours.h"
#include "pencil_tools/PencilsBetween.h"
#include "pencil_tools/PictureView.h"
#include "pencil_tools/ReferenceWindow.h"
#include "platform/Application.h"
#include "platform/Random.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <random>
#include <vector>

namespace {

constexpr int kSamples = 301;

double MedianMicroseconds(const std::function<void(int)>& action)
{
    std::vector<double> times;
    times.reserve(kSamples);
    for (int i = 0; i < kSamples; ++i) {
        QElapsedTimer timer;
        timer.start();
        action(i);
        // The click's paints are deferred updates: deliver them, so the window is repainted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        QCoreApplication::processEvents();
        times.push_back(double(timer.nsecsElapsed()) / 1e3);
    }
    std::nth_element(times.begin(), times.begin() + kSamples / 2, times.end());
    return times[kSamples / 2];
}

void Click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication qt(argc, argv);
    SeedRandom(1);
    TApplication application;
    Application->SetTitle(QStringLiteral("Palvenda"));
    Application->CreateForm(MyForm);
    MyForm->show();
    if (!QTest::qWaitForWindowExposed(MyForm))
        return 1;
    TMyForm& f = *MyForm;

    const double repaint = MedianMicroseconds([&](int) { f.repaint(); });
    struct Row {
        const char* name;
        std::function<void(int)> action;
    };
    const Row rows[] = {
        {"Rnd", [&](int) { Click(f.btLot); }},
        // Alternating two buttons, so every click changes the window.
        {"main-colour button (Ro/Bl)", [&](int i) { Click(i % 2 ? f.btRo : f.btBl); }},
        // Up and down between two shapes, elliptic ones included.
        {"up-down step (4 <-> 5)",
         [&](int i) {
             if (i == 0)
                 for (int k = 0; k < 3; ++k)
                     Click(f.UpDown1->UpButton());
             Click(i % 2 ? f.UpDown1->DownButton() : f.UpDown1->UpButton());
         }},
    };
    std::printf("scale %.0f %%, median of %d, window %d x %d device pixels\n", f.devicePixelRatioF() * 100, kSamples,
                int(f.width() * f.devicePixelRatioF()), int(f.height() * f.devicePixelRatioF()));
    std::printf("%-30s %10.1f us\n", "full window repaint", repaint);
    for (const Row& row : rows) {
        const double t = MedianMicroseconds(row.action);
        std::printf("%-30s %10.1f us  (%.2f x a full repaint)\n", row.name, t, t / repaint);
    }

    // The pencils between a new pair at the window's count and shape; the pencils' Lab is
    // worked out once, before, as the first use in the program does.
    std::mt19937 pairs(7);
    std::uniform_int_distribution<int> entry(1, kPencilCount);
    std::vector<std::pair<int, int>> pairList(kSamples);
    for (auto& [left, right] : pairList) {
        left = entry(pairs);
        do
            right = entry(pairs);
        while (right == left);
    }
    const TGradient shown = f.GradientPanel1->Gradient();
    std::size_t runs = PencilsBetween(shown).size();
    const double between = MedianMicroseconds([&](int i) {
        const TGradient g{PencilColor(pairList[std::size_t(i)].first), PencilColor(pairList[std::size_t(i)].second),
                          shown.Count, shown.Direction};
        runs += PencilsBetween(g).size();
    });
    std::printf("%-30s %10.1f us  (%d bands, %zu runs in all)\n", "pencils between a new pair", between,
                int(shown.Count), runs);
    std::printf("pencils between / full repaint: %.2f\n", between / repaint);
    // The same pairs searched the straightforward way, every band against every pencil.
    const double plain = MedianMicroseconds([&](int i) {
        const TGradient g{PencilColor(pairList[std::size_t(i)].first), PencilColor(pairList[std::size_t(i)].second),
                          shown.Count, shown.Direction};
        runs += PencilRunsPlain(PanelBandColours(g)).size();
    });
    std::printf("every band against every pencil / full repaint: %.2f\n", plain / repaint);
    // What the tool window does for a new pair: every band's difference to all 120 pencils, the
    // band-by-band list from them and the plan in 9 steps.
    // One answer kept and filled again, as the window keeps its own.
    std::size_t steps = 0;
    TBetweenAnswer answer;
    const double plan = MedianMicroseconds([&](int i) {
        const TGradient g{PencilColor(pairList[std::size_t(i)].first), PencilColor(pairList[std::size_t(i)].second),
                          shown.Count, shown.Direction};
        AnswerBetween(g, AllPencils(), kMaxPlanSteps, answer);
        steps += answer.plan.steps.size();
    });
    std::printf("%-30s %10.1f us  (%zu steps in all)\n", "layering plan for a new pair", plan, steps);
    std::printf("layering plan / full repaint: %.2f\n", plan / repaint);

    // The pointer moving over a picture in "Referentie": the colour under it, averaged over
    // 5 x 5 pixels, its nearest pencil, and the window's answer repainted.
    TReferenceWindow& reference = f.WindowActions->OpenReference();
    QImage picture(1200, 800, QImage::Format_RGB32);
    std::mt19937 noise(3);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb((x * 255 / 1199 + int(noise() % 9)) & 0xFF, y * 255 / 799, (x + y) % 256));
    reference.OpenImage(picture, QStringLiteral("uit de benchmark"));
    if (!QTest::qWaitFor([&reference] { return !reference.Busy() && reference.Palette(); }, 60000))
        return 1;
    reference.Average()->setCurrentIndex(reference.Average()->count() - 1);
    TPictureView* view = reference.View();
    std::uniform_int_distribution<int> px(0, picture.width() - 1), py(0, picture.height() - 1);
    const double hover =
        MedianMicroseconds([&](int) { QTest::mouseMove(view, view->PointOf(QPoint(px(noise), py(noise))).toPoint()); });
    std::printf("%-30s %10.1f us\n", "hover nearest", hover);
    std::printf("hover nearest / full repaint: %.2f\n", hover / repaint);
    return 0;
}
