#include "main_window/ColoursOut.h"

#include "card/CardFile.h"
#include "card/CardPrinter.h"
#include "main_window/CardContent.h"
#include "main_window/PrintModule.h"
#include "main_window/ProgUnit.h"

#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMimeData>
#include <QStandardPaths>

namespace {

const QString kPngFilter = QStringLiteral("PNG-afbeelding (*.png)");
const QString kPdfFilter = QStringLiteral("PDF-document (*.pdf)");

// The name as typed, with the chosen type's suffix when it has neither.
QString WithSuffix(QString path, const QString& filter)
{
    if (!path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive) &&
        !path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        path += filter == kPdfFilter ? QStringLiteral(".pdf") : QStringLiteral(".png");
    return path;
}

// The pictures folder, else home: never the toolkit's remembered last folder, which may be one
// whose files block when read to guess their type (as in /proc).
QString StartFolder()
{
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return QDir(pictures).exists() ? pictures : QDir::homePath();
}

}  // namespace

void CopyPencil(const TShape& swatch, const TLabel& caption)
{
    auto* data = new QMimeData;
    data->setText(caption.Caption() + u' ' + HexCode(swatch.BrushColor()));
    data->setColorData(ColorToQColor(swatch.BrushColor()));
    QGuiApplication::clipboard()->setMimeData(data);
}

void CopyGradientImage(const TMyForm& form)
{
    QImage image = form.GradientPanel1->Surface().convertToFormat(QImage::Format_ARGB32);
    image.setDevicePixelRatio(1);  // device pixels, whatever the screen's scale
    QGuiApplication::clipboard()->setImage(image);
}

void SaveCardAs(TMyForm& form)
{
    QString filter = kPngFilter;
    const QString chosen = QFileDialog::getSaveFileName(&form, QStringLiteral("Kaart opslaan"), StartFolder(),
                                                        kPngFilter + QStringLiteral(";;") + kPdfFilter, &filter);
    if (chosen.isEmpty())
        return;
    const QString path = WithSuffix(chosen, filter);
    const QString failure = SaveCard(CardOf(form), path);
    if (!failure.isEmpty())
        QMessageBox::warning(&form, QStringLiteral("Kaart niet opgeslagen"),
                             QStringLiteral("De kaart kon niet worden opgeslagen als\n%1\n\n%2").arg(path, failure));
}

void PrintCardWithPreview(TMyForm& form) { PrintCardWithPreview(form, PrintModulePath()); }

void PrintCardWithPreview(TMyForm& form, const QString& modulePath)
{
    QString failure;
    TCardPrinter* printer = LoadCardPrinter(modulePath, failure);
    if (!printer) {
        QMessageBox::warning(&form, QStringLiteral("Afdrukken niet mogelijk"),
                             QStringLiteral("De afdrukmodule kon niet worden geladen:\n%1\n\n%2")
                                 .arg(QDir::toNativeSeparators(modulePath), failure));
        return;
    }
    printer->PreviewCard(CardOf(form), form);
}
