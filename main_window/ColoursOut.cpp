#include "main_window/ColoursOut.h"

#include "card/CardFile.h"
#include "main_window/CardContent.h"
#include "main_window/ProgUnit.h"
#include "print/CardPrinter.h"
#include "print/PrintModule.h"

#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMimeData>
#include <QStandardPaths>

namespace {

const QString kPngFilter = QStringLiteral("PNG-afbeelding (*.png)");
const QString kPdfFilter = QStringLiteral("PDF-document (*.pdf)");

QString SuffixOf(const QString& filter) { return filter == kPdfFilter ? QStringLiteral("pdf") : QStringLiteral("png"); }

// By the name's own suffix; a name with another suffix, by the type chosen.
TCardFormat FormatOf(const QString& path, const QString& filter)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QStringLiteral("pdf") || suffix == QStringLiteral("png"))
        return suffix == QStringLiteral("pdf") ? TCardFormat::Pdf : TCardFormat::Png;
    return filter == kPdfFilter ? TCardFormat::Pdf : TCardFormat::Png;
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
    const TCardContent content = CardOf(form);
    QFileDialog dialog(&form, QStringLiteral("Kaart opslaan"), StartFolder(),
                       kPngFilter + QStringLiteral(";;") + kPdfFilter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The toolkit's own dialog adds the suffix before it asks whether to replace a file, so the
    // question names the file that would be replaced; a native one may ask about the bare name.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setDefaultSuffix(SuffixOf(kPngFilter));
    dialog.selectFile(CardFileName(content) + u'.' + SuffixOf(kPngFilter));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
        dialog.setDefaultSuffix(SuffixOf(filter));
        // The offered name follows the type while it keeps the other type's suffix.
        const QFileInfo typed(dialog.selectedFiles().value(0));
        const QString other = SuffixOf(filter == kPdfFilter ? kPngFilter : kPdfFilter);
        if (typed.suffix().compare(other, Qt::CaseInsensitive) == 0)
            dialog.selectFile(typed.completeBaseName() + u'.' + SuffixOf(filter));
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().constFirst();
    const QString failure = SaveCard(content, path, FormatOf(path, dialog.selectedNameFilter()));
    if (!failure.isEmpty())
        QMessageBox::warning(&form, QStringLiteral("Kaart niet opgeslagen"),
                             QStringLiteral("De kaart kon niet worden opgeslagen als %1: %2.")
                                 .arg(QDir::toNativeSeparators(path), failure));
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
