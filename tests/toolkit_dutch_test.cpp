// The toolkit's own dialogs and menus speak Dutch, as the captions do, once the program has
// installed the toolkit's translation; the system's language (the test runs under several) has
// no say in it.

#include "app/ToolkitDutch.h"

#include <QAbstractButton>
#include <QAction>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The texts a dialog shows on its buttons and labels.
QStringList TextsOf(const QWidget& dialog)
{
    QStringList texts;
    for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
        texts << button->text();
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        texts << label->text();
    return texts;
}

QStringList ColourDialog()
{
    QColorDialog dialog;
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    return TextsOf(dialog);
}

QStringList SaveDialog()
{
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    return TextsOf(dialog);
}

// The edit menu of a field, without the keys shown after a tab.
QStringList EditMenu()
{
    QLineEdit field;
    const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
    QStringList texts;
    for (const QAction* action : menu->actions())
        texts << action->text().section(QLatin1Char('\t'), 0, 0);
    return texts;
}

QStringList StandardButtons()
{
    const QDialogButtonBox box(QDialogButtonBox::Save | QDialogButtonBox::Cancel);
    return TextsOf(box);
}

struct ToolkitText {
    const char* where;
    std::function<QStringList()> texts;
    const char* english;
    const char* dutch;
};

const ToolkitText kTexts[] = {
    {"colour dialog", ColourDialog, "&Pick Screen Color", "Schermkleur o&ppakken"},
    {"colour dialog", ColourDialog, "&Add to Custom Colors", "Aan &eigen kleuren toevoegen"},
    {"save dialog", SaveDialog, "Look in:", "Zoeken in:"},
    {"save dialog", SaveDialog, "File &name:", "Bestands&naam:"},
    {"save dialog", SaveDialog, "&Save", "Op&slaan"},
    {"field's edit menu", EditMenu, "&Copy", "&Kopiëren"},
    {"field's edit menu", EditMenu, "Select All", "Alles selecteren"},
    {"standard buttons", StandardButtons, "Save", "Opslaan"},
    {"standard buttons", StandardButtons, "Cancel", "Annuleren"},
};

TEST(ToolkitDutch, DialogsAndMenusSpeakDutch)
{
    ASSERT_TRUE(LoadToolkitDutch()) << "qtbase_nl.qm not found (Debian package qt6-translations-l10n)";
    for (const ToolkitText& text : kTexts) {
        SCOPED_TRACE(std::string(text.where) + ": " + text.english);
        const QStringList shown = text.texts();
        EXPECT_TRUE(shown.contains(QString::fromUtf8(text.dutch))) << shown.join(" | ").toStdString();
        EXPECT_FALSE(shown.contains(QString::fromUtf8(text.english)));
    }
}

}  // namespace
