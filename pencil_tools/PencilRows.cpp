/*
 * Builds the rows and texts that the pencil tools share. A list is first given its columns by
 * SetUpPencilList and then filled by AddPencilRow, which takes each swatch from a cache of icons
 * drawn on first use. The text helpers strip invisible format characters before a colour is read,
 * and write decimals with a comma.
 */
#include "pencil_tools/PencilRows.h"

#include "colour/ColourText.h"
#include "pencil_tools/PencilColours.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QPainter>
#include <QPixmap>
#include <QTreeWidget>
#include <array>

namespace {
constexpr int kSwatchSize = 16;  // layout pixels
constexpr TColor kSwatchEdge = 0x808080;
}  // namespace

QString WithoutFormatCharacters(const QString& text)
{
    QString kept;
    kept.reserve(text.size());
    for (auto at = text.cbegin(); at != text.cend(); ++at) {
        // A character beyond the first plane comes as two halves; it is looked at whole.
        const bool pair = at->isHighSurrogate() && at + 1 != text.cend() && (at + 1)->isLowSurrogate();
        const char32_t code = pair ? QChar::surrogateToUcs4(*at, *(at + 1)) : at->unicode();
        if (QChar::category(code) != QChar::Other_Format) {
            kept += *at;
            if (pair)
                kept += *(at + 1);
        }
        // Steps over the second half, already handled with the first. A lone half is looked at by
        // itself and kept, as its category is surrogate, not format.
        at += pair ? 1 : 0;
    }
    return kept;
}

std::optional<TColor> ColourOfText(const QString& text)
{
    const QString kept = WithoutFormatCharacters(text);
    // The view points into kept's own buffer, so kept must live until the parse is done.
    const std::optional<std::int32_t> colour =
        ColourInText(std::u16string_view(reinterpret_cast<const char16_t*>(kept.utf16()), std::size_t(kept.size())));
    return colour ? std::optional<TColor>(*colour) : std::nullopt;
}

QString DecimalText(double value) { return QString::number(value, 'f', 1).replace(QLatin1Char('.'), QLatin1Char(',')); }

QString CountedText(std::size_t count, const char* one, const char* many)
{
    return QStringLiteral("%1 %2").arg(count).arg(QLatin1String(count == 1 ? one : many));
}

QString DeltaEText(double deltaE) { return QStringLiteral("ΔE %1").arg(DecimalText(deltaE)); }

QString BandsText(int firstBand, int lastBand)
{
    // Bands count from 0 here and from 1 on screen: 0 to 4 reads "banden 1–5".
    if (firstBand == lastBand)
        return QStringLiteral("band %1").arg(firstBand + 1);
    return QStringLiteral("banden %1–%2").arg(firstBand + 1).arg(lastBand + 1);
}

QPixmap SwatchPixmap(TColor colour, int size, qreal ratio)
{
    // The size is in layout pixels: 16 at ratio 2 makes a pixmap of 32 by 32.
    QPixmap pixmap(QSize(size, size) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(ColorToQColor(colour));
    QPainter painter(&pixmap);
    painter.setPen(ColorToQColor(kSwatchEdge));
    // The right and bottom lines are drawn at the full width and height, so the rectangle is one
    // device pixel smaller: 15.5 for 16 at ratio 2.
    painter.drawRect(QRectF(0, 0, size - 1.0 / ratio, size - 1.0 / ratio));
    return pixmap;
}

const QIcon& PencilSwatchIcon(int entry)
{
    static std::array<QIcon, kPencilCount> icons;
    // Let go with the application: pixmaps outliving it are not the toolkit's to free.
    static const bool cleared = (qAddPostRoutine([] { icons.fill(QIcon()); }), true);
    Q_UNUSED(cleared);
    // Entry 1 uses slot 0; at() throws for an entry outside the range.
    QIcon& icon = icons.at(std::size_t(entry - 1));
    if (!icon.isNull())
        return icon;
    // Drawn at 1x and 2x, so the swatch stays sharp at 200 %.
    for (const int scale : {1, 2}) {
        const QPixmap pixmap = SwatchPixmap(PencilColor(entry), kSwatchSize, scale);
        // The same square when its row is selected: the style's selected tint would change
        // the very colour the swatch is there to show.
        icon.addPixmap(pixmap, QIcon::Normal);
        icon.addPixmap(pixmap, QIcon::Selected);
    }
    return icon;
}

void SetUpPencilList(QTreeWidget& list, const QStringList& columnNames)
{
    const int columns = int(columnNames.size());
    list.setColumnCount(columns);
    list.setHeaderLabels(columnNames);
    list.setHeaderHidden(true);
    list.setRootIsDecorated(false);
    list.setUniformRowHeights(true);
    list.setSelectionBehavior(QAbstractItemView::SelectRows);
    list.setSelectionMode(QAbstractItemView::SingleSelection);
    list.setAllColumnsShowFocus(true);
    list.setEditTriggers(QAbstractItemView::NoEditTriggers);
    list.setIconSize(QSize(kSwatchSize, kSwatchSize));
    // Otherwise the last column would also take spare width, which is meant for the name in column
    // 0.
    list.header()->setStretchLastSection(false);
    list.header()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column = 1; column < columns; ++column)
        list.header()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
}

QTreeWidgetItem* AddPencilRow(QTreeWidget& list, int entry, const QStringList& rest)
{
    // Naming the list as parent appends the row and makes the list its owner: a caller may add
    // data to it but must not delete it.
    auto* row = new QTreeWidgetItem(&list, QStringList{PencilName(entry)} + rest);
    row->setIcon(0, PencilSwatchIcon(entry));
    // Goes by the list's column count, so SetUpPencilList must have run first.
    for (int column = 1; column < list.columnCount(); ++column)
        row->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
    return row;
}
