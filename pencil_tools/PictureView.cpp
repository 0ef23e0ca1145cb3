#include "pencil_tools/PictureView.h"

#include <QColorSpace>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// A smaller copy is made while the picture is larger than this across: the view then never
// scales down more than twofold from what it paints.
constexpr int kSmallestLevel = 2048;
constexpr double kWheelStep = 1.25;  // the zoom of one notch of the wheel
constexpr double kMostZoom = 32;     // picture pixels as squares big enough to point at
constexpr int kScrollStep = 20;
// An arrow key moves the mark about this many view pixels, and at least one picture pixel, so
// that it crosses the view in a few dozen presses at any zoom; Ctrl+arrow moves it one pixel.
constexpr double kKeyStep = 8;
// The mark is the pixel's square, but no smaller than this across, so that it shows when the
// picture is zoomed out; three lines around it, black, white and black, show on any colour.
constexpr double kLeastMark = 9;
constexpr int kMarkLines = 3;

// Each pixel the mean of four, on the job's one thread: the toolkit's smooth scaling shares a
// large picture out over a pool of threads on every processor, which the window's thread would
// then have to compete with.
QImage Halved(const QImage& image)
{
    QImage half(std::max(1, image.width() / 2), std::max(1, image.height() / 2), image.format());
    const int lastX = image.width() - 1, lastY = image.height() - 1;
    for (int y = 0; y < half.height(); ++y) {
        const auto* top = reinterpret_cast<const QRgb*>(image.constScanLine(std::min(2 * y, lastY)));
        const auto* bottom = reinterpret_cast<const QRgb*>(image.constScanLine(std::min(2 * y + 1, lastY)));
        auto* row = reinterpret_cast<QRgb*>(half.scanLine(y));
        for (int x = 0; x < half.width(); ++x) {
            const int left = std::min(2 * x, lastX), right = std::min(2 * x + 1, lastX);
            QRgb mean = 0;
            for (int shift = 0; shift < 32; shift += 8) {
                const auto channel = [shift](QRgb pixel) { return (pixel >> shift) & 0xFFu; };
                const QRgb sum =
                    channel(top[left]) + channel(top[right]) + channel(bottom[left]) + channel(bottom[right]);
                mean |= ((sum + 2) / 4) << shift;
            }
            row[x] = mean;
        }
    }
    half.setColorSpace(image.colorSpace());
    return half;
}

}  // namespace

TPictureLevels PictureLevelsOf(const QImage& picture)
{
    TPictureLevels levels{picture};
    while (!levels.back().isNull() && std::max(levels.back().width(), levels.back().height()) > kSmallestLevel)
        levels.push_back(Halved(levels.back()));
    return levels;
}

TPictureView::TPictureView(QWidget* parent) : QAbstractScrollArea(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setMouseTracking(true);
    horizontalScrollBar()->setSingleStep(kScrollStep);
    verticalScrollBar()->setSingleStep(kScrollStep);
}

void TPictureView::SetPicture(TPictureLevels levels, bool refit)
{
    levels_ = std::move(levels);
    if (!levels_.empty() && levels_.front().isNull())
        levels_.clear();
    if (refit) {
        fitted_ = true;
        zoom_ = FitZoom();
    }
    // The same picture in pencils keeps the mark; a new one drops it, and what it pointed at.
    if (keyPoint_ && (refit || !QRect(QPoint(), PictureSize()).contains(*keyPoint_))) {
        keyPoint_.reset();
        emit Hovered(std::nullopt);
    }
    UpdateScrollBars();
    viewport()->update();
}

QSize TPictureView::PictureSize() const { return levels_.empty() ? QSize() : levels_.front().size(); }

void TPictureView::SetEmptyText(const QString& text)
{
    emptyText_ = text;
    viewport()->update();
}

double TPictureView::FitZoom() const
{
    const QSize picture = PictureSize();
    if (picture.isEmpty())
        return 1;
    const QSize room = viewport()->size();
    return std::clamp(std::min(double(room.width()) / picture.width(), double(room.height()) / picture.height()), 1e-3,
                      kMostZoom);
}

QPointF TPictureView::Origin() const
{
    const QSizeF content = QSizeF(PictureSize()) * zoom_;
    const QSize room = viewport()->size();
    const auto along = [](double content, int room, const QScrollBar* bar) {
        return content < room ? (room - content) / 2 : -double(bar->value());
    };
    return {along(content.width(), room.width(), horizontalScrollBar()),
            along(content.height(), room.height(), verticalScrollBar())};
}

std::optional<QPoint> TPictureView::PixelAt(QPointF point) const
{
    if (!HasPicture())
        return std::nullopt;
    const QPointF at = (point - Origin()) / zoom_;
    const QPoint pixel(int(std::floor(at.x())), int(std::floor(at.y())));
    if (!QRect(QPoint(), PictureSize()).contains(pixel))
        return std::nullopt;
    return pixel;
}

QPointF TPictureView::PointOf(QPoint pixel) const { return Origin() + (QPointF(pixel) + QPointF(0.5, 0.5)) * zoom_; }

void TPictureView::UpdateScrollBars()
{
    const QSizeF content = QSizeF(PictureSize()) * zoom_;
    const QSize room = viewport()->size();
    horizontalScrollBar()->setPageStep(room.width());
    verticalScrollBar()->setPageStep(room.height());
    horizontalScrollBar()->setRange(0, std::max(0, int(std::ceil(content.width())) - room.width()));
    verticalScrollBar()->setRange(0, std::max(0, int(std::ceil(content.height())) - room.height()));
}

void TPictureView::ZoomAround(double zoom, QPointF point)
{
    if (!HasPicture())
        return;
    const QPointF held = (point - Origin()) / zoom_;
    zoom_ = std::clamp(zoom, std::min(FitZoom(), 1.0), std::max(FitZoom(), kMostZoom));
    UpdateScrollBars();
    horizontalScrollBar()->setValue(int(std::lround(held.x() * zoom_ - point.x())));
    verticalScrollBar()->setValue(int(std::lround(held.y() * zoom_ - point.y())));
    viewport()->update();
}

void TPictureView::MoveKeyPoint(QPoint direction, bool byPixel)
{
    const int step = byPixel ? 1 : std::max(1, int(std::lround(kKeyStep / zoom_)));
    QPointF at = QPointF(direction * step) + (keyPoint_ ? QPointF(*keyPoint_) : QPointF());
    if (!keyPoint_) {
        const QRectF shown = QRectF(viewport()->rect()).intersected(QRectF(Origin(), QSizeF(PictureSize()) * zoom_));
        at = (shown.center() - Origin()) / zoom_;
    }
    const QSize picture = PictureSize();
    SetKeyPoint(QPoint(std::clamp(int(std::floor(at.x())), 0, picture.width() - 1),
                       std::clamp(int(std::floor(at.y())), 0, picture.height() - 1)));
}

void TPictureView::SetKeyPoint(std::optional<QPoint> pixel)
{
    const std::optional<QPoint> was = std::exchange(keyPoint_, pixel);
    if (pixel)
        ScrollToShow(*pixel);
    // Scrolling moved the old mark with the picture: it is cleared where it now is.
    if (was)
        viewport()->update(MarkArea(*was));
    if (pixel) {
        viewport()->update(MarkArea(*pixel));
        emit Hovered(pixel);
    }
}

void TPictureView::ScrollToShow(QPoint pixel)
{
    const QRect mark = MarkArea(pixel);
    const auto along = [](QScrollBar* bar, int low, int high, int room) {
        if (low < 0)
            bar->setValue(bar->value() + low);
        else if (high > room)
            bar->setValue(bar->value() + high - room);
    };
    along(horizontalScrollBar(), mark.left(), mark.right() + 1, viewport()->width());
    along(verticalScrollBar(), mark.top(), mark.bottom() + 1, viewport()->height());
}

QRect TPictureView::MarkArea(QPoint pixel) const
{
    const double side = std::max(zoom_, kLeastMark);
    const QRectF square(PointOf(pixel) - QPointF(side, side) / 2, QSizeF(side, side));
    return square.toAlignedRect().adjusted(-kMarkLines, -kMarkLines, kMarkLines, kMarkLines);
}

void TPictureView::PaintMark(QPainter& painter, QPoint pixel) const
{
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    const QRect area = MarkArea(pixel);
    for (int line = 0; line < kMarkLines; ++line) {
        painter.setPen(line % 2 ? Qt::white : Qt::black);
        painter.drawRect(area.adjusted(line, line, -line - 1, -line - 1));
    }
}

const QImage& TPictureView::LevelFor(double zoom) const
{
    // The smallest copy that still has a pixel for every pixel painted.
    const double full = levels_.front().width();
    for (auto level = levels_.rbegin(); level != levels_.rend(); ++level)
        if (level->width() / full >= zoom)
            return *level;
    return levels_.front();
}

void TPictureView::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    if (!HasPicture()) {
        painter.setPen(palette().color(QPalette::PlaceholderText));
        painter.drawText(viewport()->rect().adjusted(12, 12, -12, -12), Qt::AlignCenter | Qt::TextWordWrap, emptyText_);
        return;
    }
    const QPointF origin = Origin();
    const QRectF shown = QRectF(origin, QSizeF(PictureSize()) * zoom_).intersected(QRectF(event->rect()));
    if (shown.isEmpty())
        return;
    const QImage& level = LevelFor(zoom_);
    const double scale = double(level.width()) / PictureSize().width();
    const QRectF source((shown.topLeft() - origin) / zoom_ * scale, shown.size() / zoom_ * scale);
    // Pixels shown as squares when zoomed in, so that the one pointed at is plain to see.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, zoom_ < 1);
    painter.drawImage(shown, level, source);
    if (keyPoint_ && event->rect().intersects(MarkArea(*keyPoint_)))
        PaintMark(painter, *keyPoint_);
}

void TPictureView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    if (fitted_)
        zoom_ = FitZoom();
    UpdateScrollBars();
}

void TPictureView::wheelEvent(QWheelEvent* event)
{
    const double notches = event->angleDelta().y() / 120.0;
    if (!HasPicture() || notches == 0)
        return QAbstractScrollArea::wheelEvent(event);
    fitted_ = false;
    ZoomAround(zoom_ * std::pow(kWheelStep, notches), event->position());
    event->accept();
}

void TPictureView::mouseMoveEvent(QMouseEvent* event)
{
    // The pointer takes over from the keyboard.
    SetKeyPoint(std::nullopt);
    emit Hovered(PixelAt(event->position()));
}

void TPictureView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QAbstractScrollArea::mousePressEvent(event);
    if (const std::optional<QPoint> pixel = PixelAt(event->position()))
        emit Clicked(*pixel, event->modifiers());
}

void TPictureView::keyPressEvent(QKeyEvent* event)
{
    if (!HasPicture())
        return QAbstractScrollArea::keyPressEvent(event);
    const bool byPixel = event->modifiers().testFlag(Qt::ControlModifier);
    switch (event->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal: return ZoomKey(zoom_ * kWheelStep, false);
    case Qt::Key_Minus: return ZoomKey(zoom_ / kWheelStep, false);
    case Qt::Key_0: return ZoomKey(FitZoom(), true);
    case Qt::Key_Left: return MoveKeyPoint({-1, 0}, byPixel);
    case Qt::Key_Right: return MoveKeyPoint({1, 0}, byPixel);
    case Qt::Key_Up: return MoveKeyPoint({0, -1}, byPixel);
    case Qt::Key_Down: return MoveKeyPoint({0, 1}, byPixel);
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!keyPoint_)
            break;
        emit Clicked(*keyPoint_, event->modifiers() & ~Qt::KeypadModifier);
        return;
    default: break;
    }
    QAbstractScrollArea::keyPressEvent(event);
}

void TPictureView::ZoomKey(double zoom, bool fit)
{
    fitted_ = fit;
    // Around the mark when there is one, so that it stays where it is.
    ZoomAround(zoom, keyPoint_ ? PointOf(*keyPoint_) : QRectF(viewport()->rect()).center());
    if (keyPoint_)
        ScrollToShow(*keyPoint_);
}

bool TPictureView::viewportEvent(QEvent* event)
{
    // The readout goes back to the mark, if any, when the pointer leaves.
    if (event->type() == QEvent::Leave)
        emit Hovered(keyPoint_);
    return QAbstractScrollArea::viewportEvent(event);
}

void TPictureView::scrollContentsBy(int dx, int dy) { viewport()->scroll(dx, dy); }
