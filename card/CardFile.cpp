#include "card/CardFile.h"

#include <QLocale>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <cmath>

namespace {

constexpr int kPdfResolution = 1200;  // dots per inch of the PDF's coordinates, not of an image

bool WritePdf(const TCardContent& content, QIODevice& device)
{
    QPdfWriter pdf(&device);
    pdf.setPageSize(CardPageSize());
    pdf.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    pdf.setResolution(kPdfResolution);
    pdf.setTitle(content.left.name + QStringLiteral(" — ") + content.right.name);
    pdf.setCreator(QStringLiteral("Palvenda"));
    QPainter painter;
    if (!painter.begin(&pdf))
        return false;
    PaintCardOnPage(painter, pdf, content);
    return painter.end();
}

}  // namespace

QPageSize CardPageSize()
{
    return QLocale::system().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize(QPageSize::Letter)
                                                                              : QPageSize(QPageSize::A4);
}

QImage CardImage(const TCardContent& content)
{
    const double ratio = content.panel.isNull() ? 1.0 : content.panel.devicePixelRatio();
    const QSizeF size = LayoutCard(content).size;
    QImage image(int(std::ceil(size.width() * ratio)), int(std::ceil(size.height() * ratio)), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    PaintCard(painter, content, TCardGradient::Pixels);
    return image;
}

QString SaveCard(const TCardContent& content, const QString& path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    const bool pdf = path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive);
    const bool written = pdf ? WritePdf(content, file) : CardImage(content).save(&file, "PNG");
    if (!written) {
        const QString reason = file.error() != QFileDevice::NoError
                                   ? file.errorString()
                                   : QStringLiteral("het bestand kon niet worden geschreven");
        file.cancelWriting();
        return reason;
    }
    if (!file.commit())
        return file.errorString();
    return {};
}

void PaintCardOnPage(QPainter& painter, const QPagedPaintDevice& page, const TCardContent& content)
{
    // A painter on a page starts at the margins' corner.
    const QSizeF card = LayoutCard(content).size;
    const QSize area = page.pageLayout().paintRectPixels(page.logicalDpiX()).size();
    const double scale = std::min(area.width() / card.width(), area.height() / card.height());
    painter.scale(scale, scale);
    PaintCard(painter, content, TCardGradient::Shapes);
}
