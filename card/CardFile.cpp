/*
 * Renders a pair's card to PNG or PDF and saves it, and supplies the title, file name and page
 * layout that go with it. Both formats are built whole in memory, and empty bytes mean failure, so
 * a card that can't be rendered never reaches WriteWholeFile. LayoutCard gives the size and
 * PaintCard does the drawing for both; only the scale and the gradient mode differ.
 */
#include "card/CardFile.h"

#include "platform/WholeFile.h"

#include <QBuffer>
#include <QLocale>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <cmath>

namespace {

constexpr int kPdfResolution = 1200;  // dots per inch of the PDF's coordinates, not of an image

QByteArray Png(const TCardContent& content)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    return CardImage(content).save(&buffer, "PNG") ? bytes : QByteArray();
}

// "143 Cobalt blue" as "143-cobalt-blue": letters and digits, anything else one dash.
QString FileNamePart(const QString& name)
{
    // Apostrophes go first, so that "king's" becomes "kings" and not "king-s".
    static const QRegularExpression apostrophes(QStringLiteral("['’]"));
    static const QRegularExpression others(QStringLiteral("[^\\p{L}\\p{N}]+"));
    QString part = name.toLower().remove(apostrophes).replace(others, QStringLiteral("-"));
    // Each run has already shrunk to one dash, so "(Red) 2" is "-red-2" here and ends as "red-2".
    // A name without letters or digits ends up empty.
    while (part.startsWith(u'-'))
        part.remove(0, 1);
    while (part.endsWith(u'-'))
        part.chop(1);
    return part;
}

}  // namespace

QPageSize CardPageSize()
{
    return QLocale::system().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize(QPageSize::Letter)
                                                                              : QPageSize(QPageSize::A4);
}

QPageLayout CardPageLayout()
{
    return QPageLayout(CardPageSize(), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
}

QString CardTitle(const TCardContent& content)
{
    return content.left.name + QStringLiteral(" — ") + content.right.name;
}

QString CardFileName(const TCardContent& content)
{
    // A part never holds two dashes in a row, so the double dash marks where the left name ends.
    return FileNamePart(content.left.name) + QStringLiteral("--") + FileNamePart(content.right.name);
}

QImage CardImage(const TCardContent& content)
{
    const double ratio = content.panel.isNull() ? 1.0 : content.panel.devicePixelRatio();
    const QSizeF size = LayoutCard(content).size;
    // Rounding up keeps a partly covered last pixel: a width of 300.5 at ratio 1.5 is 450.75, so
    // 451 pixels.
    QImage image(int(std::ceil(size.width() * ratio)), int(std::ceil(size.height() * ratio)), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    PaintCard(painter, content, TCardGradient::Pixels);
    return image;
}

QByteArray CardPdf(const TCardContent& content, const QPageLayout& layout)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner block destroys the painter and then the writer before the bytes are returned.
        QPdfWriter pdf(&buffer);
        pdf.setPageLayout(layout);
        pdf.setResolution(kPdfResolution);
        pdf.setTitle(CardTitle(content));
        pdf.setCreator(QStringLiteral("Palvenda"));
        QPainter painter;
        if (!painter.begin(&pdf))
            return {};
        PaintCardOnPage(painter, pdf, content);
        if (!painter.end())
            return {};
    }
    return bytes;
}

QString SaveCard(const TCardContent& content, const QString& path, TCardFormat format)
{
    const QByteArray bytes = format == TCardFormat::Pdf ? CardPdf(content, CardPageLayout()) : Png(content);
    if (bytes.isEmpty())
        return QStringLiteral("de kaart kon niet worden opgemaakt");
    return WriteWholeFile(path, bytes);
}

QString SaveCard(const TCardContent& content, const QString& path)
{
    // Any other ending, or none, gives a PNG.
    return SaveCard(content, path,
                    path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive) ? TCardFormat::Pdf : TCardFormat::Png);
}

void PaintCardOnPage(QPainter& painter, const QPagedPaintDevice& page, const TCardContent& content)
{
    // A painter on a page starts at the margins' corner.
    const QSizeF card = LayoutCard(content).size;
    const QSize area = page.pageLayout().paintRectPixels(page.logicalDpiX()).size();
    // The smaller ratio fits the whole card without distortion, enlarging it if need be: 400 by
    // 500 on an area of 8504 by 12614 gives 21.26, set by the width.
    const double scale = std::min(area.width() / card.width(), area.height() / card.height());
    painter.scale(scale, scale);
    PaintCard(painter, content, TCardGradient::Shapes);
}
