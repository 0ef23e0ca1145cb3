#include "print/CardPrinterPlugin.h"

#include "card/CardFile.h"
#include "print/PrintCard.h"

#include <QAction>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QToolButton>

namespace {

// The preview's own Print action, taken from the toolkit's handler, which closes the preview as
// printed whatever became of the file. Found by its connection, not by its translated text.
QAction* TakePrintAction(QPrintPreviewDialog& preview)
{
    for (QAction* action : preview.findChildren<QAction*>())
        if (QObject::disconnect(action, SIGNAL(triggered(bool)), &preview, SLOT(_q_print())))
            return action;
    return nullptr;
}

// The printer chosen, the card printed; a failure is said over the preview, which stays open.
void PrintFromPreview(QPrintPreviewDialog& preview, const TCardContent& content)
{
    QPrintDialog dialog(preview.printer(), &preview);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString failure = PrintCard(content, *preview.printer());
    if (!failure.isEmpty()) {
        QMessageBox::warning(&preview, QStringLiteral("Kaart niet afgedrukt"), failure);
        return;
    }
    preview.accept();
}

// Enter that no control of the preview took prints, as Ctrl+P does.
class TEnterPrints : public QObject {
public:
    TEnterPrints(QAction& print, QObject& parent) : QObject(&parent), print_(print) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            const Qt::KeyboardModifiers others = key->modifiers() & ~Qt::KeyboardModifiers(Qt::KeypadModifier);
            if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && others == Qt::NoModifier) {
                print_.trigger();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QAction& print_;
};

// The toolkit's preview keeps its tool buttons out of the tab chain: a keyboard user could not
// print. Tab reaches them, Ctrl+P and Enter print.
void OpenToKeyboard(QPrintPreviewDialog& preview, QAction& print)
{
    for (QToolButton* button : preview.findChildren<QToolButton*>())
        button->setFocusPolicy(Qt::TabFocus);
    print.setShortcut(QKeySequence::Print);
    print.setToolTip(print.text() + QStringLiteral(" (Ctrl+P, Enter)"));
    preview.installEventFilter(new TEnterPrints(print, preview));
}

}  // namespace

void TCardPrinterPlugin::PreviewCard(const TCardContent& content, QWidget& parent)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(CardPageSize());
    printer.setDocName(CardTitle(content));
    QPrintPreviewDialog preview(&printer, &parent);
    preview.setWindowTitle(QStringLiteral("Afdrukvoorbeeld"));
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&content](QPrinter* p) { PaintCardOnPrinter(content, *p); });
    if (QAction* print = TakePrintAction(preview)) {
        QObject::connect(print, &QAction::triggered, &preview, [&] { PrintFromPreview(preview, content); });
        OpenToKeyboard(preview, *print);
    }
    preview.exec();
}
