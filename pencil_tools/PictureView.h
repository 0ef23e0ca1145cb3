#pragma once
// A picture to point at: fitted to the view at first, zoomed with the wheel around the pointer,
// scrolled with the bars or the keys. It says which pixel of the picture is under the pointer and
// which one was clicked; from the keyboard, the arrows move a marked pixel and Enter clicks it. It paints only what is
// exposed, from a smaller copy when zoomed out, so that a photograph of tens of megapixels costs no more than the
// view's own pixels.

#include <QAbstractScrollArea>
#include <QImage>
#include <optional>
#include <vector>

class QPainter;

// A picture and copies of it at half, a quarter... of its size, the full one first.
using TPictureLevels = std::vector<QImage>;

// The halved copies down to about the size of a screen; made once, off the window's thread.
TPictureLevels PictureLevelsOf(const QImage& picture);

class TPictureView : public QAbstractScrollArea {
    Q_OBJECT

public:
    explicit TPictureView(QWidget* parent = nullptr);

    // A new picture is fitted to the view; refit false keeps the zoom and place, for another
    // picture of the same size shown over it (the same picture in pencils). No levels: empty.
    void SetPicture(TPictureLevels levels, bool refit = true);
    bool HasPicture() const { return !levels_.empty(); }
    QSize PictureSize() const;
    // What the view says while it has no picture.
    void SetEmptyText(const QString& text);

    // View pixels a picture pixel is wide.
    double Zoom() const { return zoom_; }
    // The picture pixel at a point of the viewport, none outside the picture.
    std::optional<QPoint> PixelAt(QPointF point) const;
    // The centre of a picture pixel in the viewport.
    QPointF PointOf(QPoint pixel) const;
    // The pixel marked from the keyboard: shown by the first arrow key, gone when the pointer
    // moves over the view or a new picture comes.
    std::optional<QPoint> KeyPoint() const { return keyPoint_; }

signals:
    // The picture pixel under the pointer, or the marked one as it moves; none when the pointer
    // left the picture.
    void Hovered(std::optional<QPoint> pixel);
    void Clicked(QPoint pixel, Qt::KeyboardModifiers modifiers);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    double FitZoom() const;
    // Sets the zoom, keeping the picture point under the viewport point where it is.
    void ZoomAround(double zoom, QPointF point);
    void UpdateScrollBars();
    // Where the picture's top left corner is in the viewport.
    QPointF Origin() const;
    const QImage& LevelFor(double zoom) const;
    // An arrow key: the mark moves by a step, or shows at the centre of what is shown.
    // +, - and 0: the zoom around the mark when there is one, else around the centre.
    void ZoomKey(double zoom, bool fit);
    void MoveKeyPoint(QPoint direction, bool byPixel);
    void SetKeyPoint(std::optional<QPoint> pixel);
    // Scrolls as little as it takes to show the whole mark of the pixel.
    void ScrollToShow(QPoint pixel);
    // What the mark of the pixel covers in the viewport.
    QRect MarkArea(QPoint pixel) const;
    void PaintMark(QPainter& painter, QPoint pixel) const;

    TPictureLevels levels_;
    QString emptyText_;
    double zoom_ = 1;
    // Until the user zooms, the picture follows the view's size.
    bool fitted_ = true;
    std::optional<QPoint> keyPoint_;
};
