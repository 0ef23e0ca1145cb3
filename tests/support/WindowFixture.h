#pragma once
// The real window, created the way the program creates it, shown on the offscreen platform.

#include "main_window/ProgUnit.h"
#include "platform/Application.h"

#include <QImage>
#include <gtest/gtest.h>
#include <memory>

class WindowTest : public ::testing::Test {
protected:
    // A fixed seed, so that the start-up pair is the same on every run.
    static constexpr std::uint64_t kSeed = 20261215;

    void SetUp() override;
    void TearDown() override;

    // The window's pixels, in device pixels.
    QImage Grab() const;
    // The colour at a point of a control, in the control's logical coordinates.
    QRgb PixelAt(const QWidget* control, QPoint point) const;

    // Runs the event loop as the program does, until the test's own queued events end it; after
    // five seconds it gives up, so that a close that never comes cannot hang the suite.
    struct TLoopEnd {
        int exitCode;
        bool timedOut;
    };
    TLoopEnd RunProgramLoop();

    std::unique_ptr<TApplication> app;
    TMyForm* form = nullptr;
};

// 0x00BBGGRR as the 0xAARRGGBB pixel a screen shows.
QRgb Pixel(TColor color);
