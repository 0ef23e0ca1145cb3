#include "pencil_tools/NearestPencilDialog.h"

#include "colour/Lab.h"
#include "colour/NearestPencil.h"
#include "pencil_tools/PencilColours.h"
#include "pencil_tools/PencilRows.h"

#include <QBoxLayout>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace {

constexpr int kNearestCount = 5;
constexpr int kColourSwatchSize = 20;  // layout pixels
const QString kExampleCode = QStringLiteral("#3F79D9");
// A line copied from a colour tool is far shorter; a whole pasted page is held to this.
constexpr int kLongestText = 200;
// The message quotes this much of a text that is no colour, then "…".
constexpr int kLongestQuote = 30;
// The window manager's icon and buttons beside the title; enough for the usual title bars.
constexpr int kTitleBarExtras = 160;
// Room for the longest message, so that it never moves the list.
constexpr int kMessageLines = 3;

QString Title(TSide side)
{
    return side == TSide::Left ? QStringLiteral("Dichtstbijzijnde potlood (links)")
                               : QStringLiteral("Dichtstbijzijnde potlood (rechts)");
}

// A short start of the text, its format characters out, in bidi isolates: a right-to-left text
// or a stray direction mark stays inside the quote and leaves the Dutch around it as it is.
QString Quote(const QString& text)
{
    QString shown = WithoutFormatCharacters(text).trimmed();
    if (shown.size() > kLongestQuote) {
        const int cut = shown.at(kLongestQuote - 1).isHighSurrogate() ? kLongestQuote - 1 : kLongestQuote;
        shown = shown.left(cut) + QChar(0x2026);
    }
    return QChar(0x2068) + shown + QChar(0x2069);
}

}  // namespace

TNearestPencilDialog::TNearestPencilDialog(QWidget& owner, TSide side, TColor start, const TPencilSet& among)
    : QDialog(&owner), side_(side), among_(among)
{
    setWindowTitle(Title(side));
    code_ = new QLineEdit(this);
    code_->setPlaceholderText(QStringLiteral("#RRGGBB"));
    code_->setAccessibleName(QStringLiteral("Kleurcode"));
    code_->setMaxLength(kLongestText);
    swatch_ = new QLabel(this);
    swatch_->setFixedSize(kColourSwatchSize, kColourSwatchSize);
    pick_ = new QPushButton(QStringLiteral("Kies kleur..."), this);
    pick_->setAutoDefault(false);
    pick_->setToolTip(QStringLiteral("Kies een kleur, ook ergens op het scherm"));
    message_ = new QLabel(this);
    message_->setWordWrap(true);
    message_->setStyleSheet(QStringLiteral("color: #B00000"));
    // Whatever the message says, it wraps within the dialog's width and never widens it.
    QSizePolicy messageSize(QSizePolicy::Ignored, QSizePolicy::Fixed);
    messageSize.setRetainSizeWhenHidden(true);
    message_->setSizePolicy(messageSize);
    message_->setFixedHeight(message_->fontMetrics().lineSpacing() * kMessageLines);
    message_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    list_ = new QTreeWidget(this);
    SetUpPencilList(*list_, {QStringLiteral("Potlood"), QStringLiteral("Verschil")});
    list_->setAccessibleName(QStringLiteral("De vijf dichtstbijzijnde potloden"));
    auto* buttons = new QDialogButtonBox(this);
    choose_ = buttons->addButton(side == TSide::Left ? QStringLiteral("Zet links") : QStringLiteral("Zet rechts"),
                                 QDialogButtonBox::AcceptRole);
    choose_->setDefault(true);
    buttons->addButton(QStringLiteral("Annuleren"), QDialogButtonBox::RejectRole);

    auto* codeRow = new QHBoxLayout;
    codeRow->addWidget(new QLabel(QStringLiteral("Kleur:"), this));
    codeRow->addWidget(code_, 1);
    codeRow->addWidget(swatch_);
    codeRow->addWidget(pick_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(codeRow);
    layout->addWidget(message_);
    layout->addWidget(new QLabel(among.none()
                                     ? NoOwnedPencilsText()
                                     : QStringLiteral("De vijf dichtstbijzijnde potloden%1:").arg(FromOwnedText(among)),
                                 this));
    layout->addWidget(list_);
    layout->addWidget(buttons);
    // Wide enough for the whole title in the title bar.
    QFont titleFont = font();
    titleFont.setBold(true);
    setMinimumWidth(QFontMetrics(titleFont).horizontalAdvance(Title(side)) + kTitleBarExtras);

    code_->installEventFilter(this);
    connect(code_, &QLineEdit::textChanged, this, &TNearestPencilDialog::ShowNearest);
    connect(pick_, &QPushButton::clicked, this, &TNearestPencilDialog::PickColour);
    connect(list_, &QTreeWidget::itemActivated, this, &TNearestPencilDialog::accept);
    connect(buttons, &QDialogButtonBox::accepted, this, &TNearestPencilDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TNearestPencilDialog::reject);

    // Starts from the side's own colour: its pencil first, at ΔE 0, then its neighbours.
    code_->setText(HexCode(start));
    code_->selectAll();
}

void TNearestPencilDialog::ShowNearest()
{
    list_->clear();
    const std::optional<TColor> colour = ColourOfText(code_->text());
    choose_->setEnabled(colour.has_value());
    swatch_->setPixmap(colour ? SwatchPixmap(*colour, kColourSwatchSize, devicePixelRatioF()) : QPixmap());
    if (!colour) {
        const bool empty = WithoutFormatCharacters(code_->text()).trimmed().isEmpty();
        const QString how = QStringLiteral("Typ een kleurcode als #RRGGBB, bijvoorbeeld %1.").arg(kExampleCode);
        message_->setText(empty ? how : QStringLiteral("„%1” is geen kleur. %2").arg(Quote(code_->text()), how));
        message_->show();
        return;
    }
    message_->clear();
    message_->hide();
    for (const TPencilMatch& match : NearestPencils(LabOf(*colour), kNearestCount, among_))
        AddPencilRow(*list_, match.entry, {DeltaEText(match.deltaE)})->setData(0, Qt::UserRole, match.entry);
    list_->setCurrentItem(list_->topLevelItem(0));
}

bool TNearestPencilDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != code_ || event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Up && key != Qt::Key_Down)
        return false;
    const int row = list_->indexOfTopLevelItem(list_->currentItem()) + (key == Qt::Key_Down ? 1 : -1);
    if (QTreeWidgetItem* item = list_->topLevelItem(row))
        list_->setCurrentItem(item);
    return true;
}

void TNearestPencilDialog::PickColour()
{
    const std::optional<TColor> current = ColourOfText(code_->text());
    // The toolkit's own dialog, never the desktop's: it is the one with the screen picker.
    const QColor picked = QColorDialog::getColor(current ? ColorToQColor(*current) : QColor(Qt::white), this,
                                                 QStringLiteral("Kies een kleur"), QColorDialog::DontUseNativeDialog);
    if (picked.isValid())
        code_->setText(HexCode(QColorToColor(picked)));
}

void TNearestPencilDialog::accept()
{
    const QTreeWidgetItem* chosen = list_->currentItem();
    if (!chosen || !ColourOfText(code_->text()))
        return;
    emit PencilChosen(side_, chosen->data(0, Qt::UserRole).toInt());
    QDialog::accept();
}
