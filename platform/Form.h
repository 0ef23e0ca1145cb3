#pragma once
// A top-level window whose controls are its children.

#include "platform/Colors.h"
#include "platform/Events.h"

#include <QMargins>
#include <QWidget>
#include <vector>

// Limits on the outer size of the window, frame included, as measured on the frame of the
// system the layout was made on; 0 means no limit.
struct TSizeConstraints {
    int MinWidth = 0;
    int MinHeight = 0;
    int MaxWidth = 0;
    int MaxHeight = 0;
};

enum class TPosition { poDesigned, poDesktopCenter };
using enum TPosition;

// A monitor: its rectangle in device pixels and the toolkit's scale on it. The toolkit's
// coordinates keep each monitor's device origin and divide only its size by the scale, so under
// scaling monitors side by side leave gaps or overlap there; centring is worked out in device pixels.
struct TMonitor {
    QRect device;
    qreal scale = 1;
};

// Where a window centred on the rectangle spanning all monitors goes: the monitor it lands on
// and its frame's top-left in the toolkit's coordinates, which are that monitor's.
struct TDesktopPlace {
    int monitor = -1;
    QPoint frameTopLeft;
};

// Centres the window, its frame included, on all monitors in device pixels, then moves it right
// or down where its top-left would lie left of or above them. Sizes are the toolkit's.
TDesktopPlace DesktopCentre(const std::vector<TMonitor>& monitors, QSize client, QMargins frame);

class TForm : public QWidget {
public:
    // The frame around the client area on that system: borders and the caption bar.
    static constexpr QSize kStoredFrame{16, 39};

    TForm();

    QString Caption() const { return windowTitle(); }
    void SetCaption(const QString& caption) { setWindowTitle(caption); }
    TColor Color() const { return color_; }
    void SetColor(TColor color);
    void SetClientSize(int width, int height) { resize(width, height); }
    void SetConstraints(const TSizeConstraints& constraints);
    void SetPosition(TPosition position) { position_ = position; }
    // On: OnKeyDown sees every key-down before the focused control does.
    void SetKeyPreview(bool on) { keyPreview_ = on; }
    bool KeyPreview() const { return keyPreview_; }

    // Runs the creation handler; the application calls it once the form's reference is stored.
    void DoCreate() { Fire(OnCreate, this); }
    // Closes the window as its close box does; a dropped-down list goes with it.
    void Close();

    TNotifyEvent OnCreate;
    TKeyEvent OnKeyDown;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool PreviewKey(QObject* receiver, QKeyEvent* event);
    void CentreOnDesktop();
    void CentreFrameOnce();

    TColor color_ = clWhite;
    TPosition position_ = poDesigned;
    bool keyPreview_ = false;
    bool placed_ = false;
    // Centred again once, when the window manager has put its frame around the window.
    bool frameCentred_ = false;
    // The key event last previewed and where it was delivered, so that its propagation to
    // parent widgets is not previewed a second time.
    const QEvent* lastKey_ = nullptr;
    QObject* lastKeyReceiver_ = nullptr;
};
