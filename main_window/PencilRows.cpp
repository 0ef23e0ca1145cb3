/*
 * Turns colours, differences and band ranges into the texts and swatches that a list of pencils
 * shows, and reads a typed hex code back into a colour. SetUpPencilList fixes the columns and the
 * look of a tree widget, and AddPencilRow then fills it. The set-up has to come first, since a new
 * row asks the list how many columns to align.
 */
#include "main_window/PencilRows.h"

#include "main_window/PencilColours.h"

#include <QHeaderView>
#include <QPainter>
#include <QPixmap>
#include <QTreeWidget>
#include <algorithm>

namespace {
constexpr int kSwatchSize = 16;  // layout pixels
constexpr TColor kSwatchEdge = 0x808080;
}  // namespace

std::optional<TColor> ParseHexCode(const QString& text)
{
    QString code = text.trimmed();
    if (code.startsWith(QLatin1Char('#')))
        code.remove(0, 1);
    // Counted after one leading # is gone. A second # passes this test, as in ##12345, but then
    // fails the digit test below.
    if (code.size() != 6)
        return std::nullopt;
    // ASCII only: QChar's digit test would take other scripts' digits too.
    const auto hexDigit = [](QChar c) {
        const char16_t u = c.unicode();
        return (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'f') || (u >= u'A' && u <= u'F');
    };
    if (!std::all_of(code.cbegin(), code.cend(), hexDigit))
        return std::nullopt;
    // Six checked digits always convert and fit 24 bits: FF8000 splits into 255, 128 and 0.
    const uint rgb = code.toUInt(nullptr, 16);
    return RGB(int(rgb >> 16), int((rgb >> 8) & 0xFF), int(rgb & 0xFF));
}

QString DeltaEText(double deltaE)
{
    // QString::number writes a point in every locale, so the replacement is enough: 2.34 becomes
    // "2.3" and then "2,3".
    return QStringLiteral("ΔE %1").arg(QString::number(deltaE, 'f', 1).replace(QLatin1Char('.'), QLatin1Char(',')));
}

QString BandsText(int firstBand, int lastBand)
{
    if (firstBand == lastBand)
        return QStringLiteral("band %1").arg(firstBand + 1);
    return QStringLiteral("banden %1–%2").arg(firstBand + 1).arg(lastBand + 1);
}

QIcon SwatchIcon(TColor colour)
{
    // Drawn at 1x and 2x, so the swatch stays sharp at 200 %.
    QIcon icon;
    for (const int scale : {1, 2}) {
        QPixmap pixmap(kSwatchSize * scale, kSwatchSize * scale);
        pixmap.setDevicePixelRatio(scale);
        pixmap.fill(ColorToQColor(colour));
        QPainter painter(&pixmap);
        painter.setPen(ColorToQColor(kSwatchEdge));
        // The painter works in layout pixels. The side is 15 at 1x and 15.5 at 2x, one device
        // pixel short of the square, so that the right and bottom edges still fall inside the
        // pixmap.
        painter.drawRect(QRectF(0, 0, kSwatchSize - 1.0 / scale, kSwatchSize - 1.0 / scale));
        // The same square when its row is selected: the style's selected tint would change
        // the very colour the swatch is there to show.
        icon.addPixmap(pixmap, QIcon::Normal);
        icon.addPixmap(pixmap, QIcon::Selected);
    }
    return icon;
}

void SetUpPencilList(QTreeWidget& list, int columns)
{
    list.setColumnCount(columns);
    list.setHeaderHidden(true);
    list.setRootIsDecorated(false);
    list.setUniformRowHeights(true);
    list.setSelectionBehavior(QAbstractItemView::SelectRows);
    list.setSelectionMode(QAbstractItemView::SingleSelection);
    list.setAllColumnsShowFocus(true);
    list.setEditTriggers(QAbstractItemView::NoEditTriggers);
    list.setIconSize(QSize(kSwatchSize, kSwatchSize));
    list.header()->setStretchLastSection(false);
    // The name column takes the width that is left over; the others are as wide as their texts.
    list.header()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column = 1; column < columns; ++column)
        list.header()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
}

QTreeWidgetItem* AddPencilRow(QTreeWidget& list, int entry, const QStringList& rest)
{
    // Giving the list as parent appends the row and makes the list its owner, so the returned
    // pointer is good until the list is cleared.
    auto* row = new QTreeWidgetItem(&list, QStringList{PencilName(entry)} + rest);
    row->setIcon(0, SwatchIcon(PencilColor(entry)));
    for (int column = 1; column < list.columnCount(); ++column)
        row->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
    return row;
}
