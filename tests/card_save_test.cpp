// Saving and printing the card to a file as a user does, through the save dialog and the print
// preview: whatever byte the disk refuses, the old file stays whole and the user is told why; the
// name typed gets the chosen type's suffix before the dialog asks about replacing a file; the
// preview can be worked from the keyboard.

#include "card/CardFile.h"
#include "main_window/CardContent.h"
#include "main_window/ContextMenus.h"
#include "platform/WholeFile.h"
#include "tests/support/ModalWatch.h"
#include "tests/support/TablePencils.h"
#include "tests/support/WindowFixture.h"
#include "tests/support/WindowProbe.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <cerrno>
#include <csignal>
#include <functional>
#include <memory>
#include <sys/fsuid.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// The process's file-size limit at limit bytes, SIGXFSZ ignored (its default ends the process),
// both as they were once it goes: a disk that refuses the byte after limit, without root.
class TFileSizeLimit {
public:
    explicit TFileSizeLimit(rlim_t limit)
    {
        getrlimit(RLIMIT_FSIZE, &before_);
        signal_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit now = before_;
        now.rlim_cur = limit;
        setrlimit(RLIMIT_FSIZE, &now);
    }
    ~TFileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, signal_);
    }
    TFileSizeLimit(const TFileSizeLimit&) = delete;
    TFileSizeLimit& operator=(const TFileSizeLimit&) = delete;

private:
    rlimit before_{};
    void (*signal_)(int) = SIG_DFL;
};

// Files written as an ordinary user: root writes into any folder, the user's folders do not let
// it. Only this thread, where the program writes, and back to root once it goes.
class TAsOrdinaryUser {
public:
    TAsOrdinaryUser()
    {
        if (geteuid() == 0)
            setfsuid(65534);
    }
    ~TAsOrdinaryUser()
    {
        if (geteuid() == 0)
            setfsuid(0);
    }
    TAsOrdinaryUser(const TAsOrdinaryUser&) = delete;
    TAsOrdinaryUser& operator=(const TAsOrdinaryUser&) = delete;
};

QByteArray Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

void Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// A PDF without what differs between two writings of one card: the time it was made.
QByteArray Timeless(QByteArray pdf)
{
    static const QRegularExpression date(QStringLiteral("\\(D:[0-9+\\-Z']*\\)|<xmp:[A-Za-z]*Date>[^<]*<"));
    return QString::fromLatin1(pdf).replace(date, QStringLiteral("(date)")).toLatin1();
}

QStringList Entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden, QDir::Name);
}

class CardSave : public WindowTest {
protected:
    void SetUp() override
    {
        QStandardPaths::setTestModeEnabled(true);  // the file dialog's history stays out of the user's settings
        WindowTest::SetUp();
        TypeInto(form->edLeft, "143");                          // 143 Cobalt blue
        ChooseWithMouse(form->cbFaberR, EntryNumbered("121"));  // 121 Pale geranium lake
        ASSERT_TRUE(dir.isValid());
    }

    QTemporaryDir dir;
    const QByteArray old = QByteArray("de oude kaart, die heel moet blijven\n").repeated(100);
};

TEST_F(CardSave, OverAnExistingFileUnderAnyFileSizeLimitIsWholeOrReportedWithTheOldFileKept)
{
    const TCardContent content = CardOf(*form);
    QStringList files;  // what the folder holds: the two cards of each kind and nothing else
    for (const char* suffix : {"png", "pdf"}) {
        const QString fresh = dir.filePath(QStringLiteral("nieuw.%1").arg(suffix));
        ASSERT_EQ(SaveCard(content, fresh), QString());
        const QByteArray card = Read(fresh);
        const QString path = dir.filePath(QStringLiteral("oud.%1").arg(suffix));
        files << QFileInfo(fresh).fileName() << QFileInfo(path).fileName();
        files.sort();
        // Every 512 bytes across the card's size, and one byte either side of it.
        std::vector<qsizetype> limits;
        for (qsizetype limit = 0; limit < card.size() + 1024; limit += 512)
            limits.push_back(limit);
        limits.insert(limits.end(), {card.size() - 1, card.size(), card.size() + 1});
        for (const qsizetype limit : limits) {
            SCOPED_TRACE(testing::Message() << suffix << ", limit " << limit << " of " << card.size());
            Write(path, old);
            QString failure;
            {
                const TFileSizeLimit disk{rlim_t(limit)};
                failure = SaveCard(content, path);
            }
            const QByteArray now = Read(path);
            if (limit >= card.size()) {
                EXPECT_EQ(failure, QString());
                EXPECT_EQ(Timeless(now), Timeless(card)) << "not the whole new card";
            } else {
                EXPECT_EQ(failure,
                          QStringLiteral("het bestand wordt groter dan toegestaan (%1)").arg(qt_error_string(EFBIG)));
                EXPECT_EQ(now, old) << "the old file changed";
            }
            EXPECT_EQ(Entries(dir.path()), files) << "a temporary file left behind";
        }
    }
}

// Prints the card to a PDF file as a user does: Ctrl+P in the window, the preview's own print
// key, "Print to File (PDF)" in the print dialog. What the preview and the user saw on the way.
struct PrintedToFile {
    int printDialogs = 0;
    QStringList messages;
    bool openAfterMessage = false;  // the preview, once the message was read
    int previewResult = -1;
};

PrintedToFile PrintToFile(TMyForm& form, const QString& path, rlim_t limit)
{
    PrintedToFile seen;
    QPointer<QPrintPreviewDialog> preview;
    std::unique_ptr<TFileSizeLimit> disk;
    WhileModals([&] { form.WindowActions->PrintCardAction()->trigger(); },
                [&](QWidget& modal) {
                    if (auto* dialog = qobject_cast<QPrintPreviewDialog*>(&modal)) {
                        preview = dialog;
                        QObject::connect(dialog, &QDialog::finished, [&](int result) { seen.previewResult = result; });
                        dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
                        dialog->printer()->setOutputFileName(path);
                        QTimer::singleShot(0, dialog,
                                           [dialog] { QTest::keyClick(dialog, Qt::Key_P, Qt::ControlModifier); });
                    } else if (auto* dialog = qobject_cast<QPrintDialog*>(&modal)) {
                        ++seen.printDialogs;
                        disk = std::make_unique<TFileSizeLimit>(limit);
                        dialog->accept();
                    } else if (auto* box = qobject_cast<QMessageBox*>(&modal)) {
                        if (QAbstractButton* yes = box->button(QMessageBox::Yes)) {
                            yes->click();  // the print dialog's question: replace the file
                            return;
                        }
                        seen.messages << box->text();
                        seen.openAfterMessage = preview && preview->isVisible();
                        box->accept();
                        QTimer::singleShot(0, preview, [preview] { preview->reject(); });
                    }
                });
    return seen;
}

TEST_F(CardSave, PrintedToAFileUnderAnyFileSizeLimitIsWholeOrReportedWithThePreviewOpen)
{
    const QString fresh = dir.filePath(QStringLiteral("nieuw.pdf"));
    const PrintedToFile first = PrintToFile(*form, fresh, RLIM_INFINITY);
    ASSERT_EQ(first.printDialogs, 1) << "Ctrl+P in the preview opens the print dialog";
    ASSERT_EQ(first.messages, QStringList());
    EXPECT_EQ(first.previewResult, QDialog::Accepted) << "printed, the preview closes";
    const QByteArray card = Read(fresh);
    ASSERT_TRUE(card.startsWith("%PDF")) << card.left(64).toStdString();
    const QString path = dir.filePath(QStringLiteral("oud.pdf"));
    for (qsizetype limit = 0; limit < card.size() + 2048; limit += 2048) {
        SCOPED_TRACE(testing::Message() << "limit " << limit << " of " << card.size());
        Write(path, old);
        const PrintedToFile printed = PrintToFile(*form, path, rlim_t(limit));
        const QByteArray now = Read(path);
        if (limit >= card.size()) {
            EXPECT_EQ(printed.messages, QStringList());
            EXPECT_EQ(printed.previewResult, QDialog::Accepted);
            EXPECT_EQ(Timeless(now), Timeless(card)) << "not the whole card";
        } else {
            EXPECT_EQ(printed.messages,
                      QStringList(QStringLiteral("De kaart kon niet worden afgedrukt naar %1: het bestand wordt groter "
                                                 "dan toegestaan (%2).")
                                      .arg(path, qt_error_string(EFBIG))));
            EXPECT_TRUE(printed.openAfterMessage) << "the preview closed as if it had printed";
            EXPECT_EQ(now, old) << "the old file changed";
        }
        EXPECT_EQ(Entries(dir.path()), (QStringList{"nieuw.pdf", "oud.pdf"})) << "a temporary file left behind";
    }
}

TEST_F(CardSave, ThePreviewsButtonsTakeTheKeyboardAndCtrlPOrEnterPrints)
{
    struct Way {
        const char* what;
        std::function<void(QWidget&)> press;
    };
    const Way ways[] = {
        {"Ctrl+P", [](QWidget& at) { QTest::keyClick(&at, Qt::Key_P, Qt::ControlModifier); }},
        {"Enter", [](QWidget& at) { QTest::keyClick(&at, Qt::Key_Return); }},
        {"Enter on the keypad", [](QWidget& at) { QTest::keyClick(&at, Qt::Key_Enter, Qt::KeypadModifier); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.what);
        int printDialogs = 0;
        int buttons = 0;
        QStringList unreached;
        WhileModals([&] { form->WindowActions->PrintCardAction()->trigger(); },
                    [&](QWidget& modal) {
                        if (qobject_cast<QPrintDialog*>(&modal)) {
                            ++printDialogs;
                            const QPointer<QWidget> preview = modal.parentWidget();
                            modal.close();
                            QTimer::singleShot(0, preview, [preview] { preview->close(); });
                            return;
                        }
                        auto* preview = qobject_cast<QPrintPreviewDialog*>(&modal);
                        if (!preview)
                            return;
                        // Tab from the page the preview opens with, round the whole preview.
                        preview->activateWindow();
                        ASSERT_TRUE(QTest::qWaitForWindowActive(preview));
                        QWidget* page = preview->findChild<QPrintPreviewWidget*>();
                        page->setFocus();
                        QList<QWidget*> reached;
                        for (int step = 0; step < 60; ++step) {
                            QTest::keyClick(preview->focusWidget(), Qt::Key_Tab);
                            reached << preview->focusWidget();
                        }
                        for (QToolButton* button : preview->findChildren<QToolButton*>()) {
                            if (!button->isVisibleTo(preview) || !button->isEnabled())
                                continue;
                            ++buttons;
                            if (!reached.contains(button))
                                unreached << button->text();
                        }
                        page->setFocus();
                        QTimer::singleShot(0, page, [&way, page] { way.press(*page); });
                    });
        EXPECT_EQ(printDialogs, 1) << "no print dialog";
        EXPECT_GT(buttons, 0);
        EXPECT_TRUE(unreached.isEmpty()) << "buttons Tab does not reach: " << unreached.join(u',').toStdString();
    }
}

// What came of one save through the dialog.
struct SavedThroughDialog {
    QString offered;    // the name the dialog offered
    QStringList asked;  // its questions whether to replace a file
    QStringList messages;
};

// "Kaart opslaan..." as a user works the toolkit's own dialog: the folder, the type chosen in its
// list by the keyboard, the name typed, Enter; a question whether to replace a file answered yes.
SavedThroughDialog SaveThroughDialog(TMyForm& form, const QString& folder, const QString& typed, int filter)
{
    SavedThroughDialog seen;
    WhileModals([&] { form.WindowActions->SaveCardAction()->trigger(); },
                [&](QWidget& modal) {
                    if (auto* dialog = qobject_cast<QFileDialog*>(&modal)) {
                        seen.offered = QFileInfo(dialog->selectedFiles().value(0)).fileName();
                        dialog->setDirectory(folder);
                        auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
                        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                        if (!types || !name)
                            return;
                        types->setFocus();
                        while (types->currentIndex() != filter)
                            QTest::keyClick(types, types->currentIndex() < filter ? Qt::Key_Down : Qt::Key_Up);
                        name->setFocus();
                        name->selectAll();
                        QTest::keyClick(name, Qt::Key_Delete);
                        QTest::keyClicks(name, typed);
                        QTimer::singleShot(0, name, [name] { QTest::keyClick(name, Qt::Key_Return); });
                    } else if (auto* box = qobject_cast<QMessageBox*>(&modal)) {
                        if (QAbstractButton* yes = box->button(QMessageBox::Yes)) {
                            seen.asked << box->text();
                            yes->click();
                            return;
                        }
                        seen.messages << box->windowTitle() + u'|' + box->text();
                        box->accept();
                    }
                });
    return seen;
}

TEST_F(CardSave, TheSaveDialogWritesTheNameTypedWithTheChosenTypesSuffix)
{
    constexpr int kPng = 0, kPdf = 1;  // the dialog's list of types, in its order
    struct Case {
        const char* typed;
        int filter;
        const char* existing;  // a file already in the folder, or none
        const char* written;
        const char* format;  // how the file starts
    };
    const Case cases[] = {
        {"kaart", kPdf, nullptr, "kaart.pdf", "%PDF"},        {"kaart", kPng, nullptr, "kaart.png", "\x89PNG"},
        {"kaart.PDF", kPdf, nullptr, "kaart.PDF", "%PDF"},    {"kaart.PDF", kPng, nullptr, "kaart.PDF", "%PDF"},
        {"kaart", kPng, "kaart.png", "kaart.png", "\x89PNG"},  // the question names kaart.png
        {"kaart", kPdf, "kaart.png", "kaart.pdf", "%PDF"},     // no question: kaart.png stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.typed << ", type " << c.filter << ", beside "
                                        << (c.existing ? c.existing : "nothing"));
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        QStringList files{QString::fromLatin1(c.written)};
        if (c.existing) {
            Write(folder.filePath(QString::fromLatin1(c.existing)), old);
            files << QString::fromLatin1(c.existing);
        }
        files.removeDuplicates();
        files.sort();
        const SavedThroughDialog saved =
            SaveThroughDialog(*form, folder.path(), QString::fromLatin1(c.typed), c.filter);
        EXPECT_EQ(saved.offered, "143-cobalt-blue--121-pale-geranium-lake.png");
        EXPECT_EQ(saved.messages.join(u'\n').toStdString(), "");
        const bool replaces = c.existing && QString::fromLatin1(c.existing) == QString::fromLatin1(c.written);
        ASSERT_EQ(saved.asked.size(), replaces ? 1 : 0) << saved.asked.join(u'\n').toStdString();
        if (replaces) {
            EXPECT_TRUE(saved.asked.first().contains(QString::fromLatin1(c.written)))
                << saved.asked.first().toStdString();
        }
        EXPECT_EQ(Entries(folder.path()), files);
        EXPECT_TRUE(Read(folder.filePath(QString::fromLatin1(c.written))).startsWith(c.format));
        if (c.existing && !replaces) {
            EXPECT_EQ(Read(folder.filePath(QString::fromLatin1(c.existing))), old);
        }
    }
}

TEST_F(CardSave, TheSaveDialogSaysWhyNotInOneDutchSentenceAndWritesNothing)
{
    // A folder the user may not write in (as root, the test writes as an ordinary user).
    ASSERT_TRUE(QFile::setPermissions(
        dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
    const QString folder = dir.filePath(QStringLiteral("alleen-lezen"));
    ASSERT_TRUE(QDir().mkdir(folder));
    ASSERT_TRUE(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
    SavedThroughDialog saved;
    {
        const TAsOrdinaryUser user;
        saved = SaveThroughDialog(*form, folder, QStringLiteral("kaart"), 0);
    }
    const QString path = QDir(folder).filePath(QStringLiteral("kaart.png"));
    EXPECT_EQ(saved.messages,
              QStringList(QStringLiteral("Kaart niet opgeslagen|De kaart kon niet worden opgeslagen als %1: er is geen "
                                         "toestemming om daar te schrijven (%2).")
                              .arg(QDir::toNativeSeparators(path), qt_error_string(EACCES))));
    EXPECT_EQ(Entries(folder), QStringList());
}

TEST(WriteFailureReason, NamesTheCommonCausesInDutchWithTheSystemsOwnText)
{
    const std::pair<int, const char*> causes[] = {
        {EACCES, "er is geen toestemming om daar te schrijven"},
        {ENOENT, "die map bestaat niet"},
        {ENOSPC, "de schijf is vol"},
        {EDQUOT, "de schijf is vol"},
        {EFBIG, "het bestand wordt groter dan toegestaan"},
    };
    for (const auto& [error, words] : causes) {
        SCOPED_TRACE(error);
        EXPECT_EQ(WriteFailureReason(error),
                  QStringLiteral("%1 (%2)").arg(QString::fromUtf8(words), qt_error_string(error)));
    }
    EXPECT_EQ(WriteFailureReason(EIO), qt_error_string(EIO)) << "another cause: the system's own text";
}

}  // namespace
