/*
 * Runs a window around one picture: pointing turns a pixel into an averaged colour and its nearest
 * pencil, while a search on another thread picks a small palette for the whole picture. The open,
 * paste and drop handlers pack their input in a job for Start, which hands a copy to Work on a new
 * thread; Work posts its answers back to the Show methods on the window's thread. Each job carries
 * the value generation_ had when it started, and an answer with another value is dropped. What the
 * buttons and texts say follows from picture_, palette_, reading_ and running_, so these must be
 * set before ShowBusy and ShowList are called.
 */
#include "pencil_tools/ReferenceWindow.h"

#include "colour/Lab.h"
#include "colour/NearestPencil.h"
#include "pencil_tools/OwnedSet.h"
#include "pencil_tools/PencilColours.h"
#include "pencil_tools/PencilRows.h"
#include "pencil_tools/Picture.h"
#include "pencil_tools/PictureRepaint.h"
#include "pencil_tools/ReleasedPictures.h"
#include "platform/AccessibleWidgets.h"
#include "platform/WholeFile.h"

#include <QAction>
#include <QBoxLayout>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QGroupBox>
#include <QGuiApplication>
#include <QImageReader>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTreeWidget>
#include <array>
#include <cmath>

// What one job is given: a picture to read (from a file or an image), or none, and then the
// shown picture's histogram; the pencils and the count to search for.
struct TPictureJob {
    // When false, Work skips reading and searches with the picture and histogram below.
    bool read = false;
    QString path;  // read from the file when not empty, else image
    QImage image;
    QString name;
    // From here on Start fills in the fields itself, from the window's state at that moment. When
    // read is set, Work puts what it has read in place of picture and histogram.
    QImage picture;
    std::shared_ptr<const TColourHistogram> histogram;
    TPencilSet among;
    int count = 0;
};

namespace {

const QString kTitle = QStringLiteral("Referentie");
const QString kEmptyText = QStringLiteral("Open een foto (Ctrl+O), sleep er een hierheen of plak er een (Ctrl+V).");
const QString kPointingText = QStringLiteral(
    "Wijs een kleur aan met de muis of de pijltjes (Ctrl+pijltje: één pixel); klikken of Enter zet het potlood "
    "links, met Shift rechts. Plus, min en 0 zoomen.");
constexpr QSize kStartSize{900, 600};
constexpr int kDefaultPaletteSize = 12;
// The squares of pixels the colour pointed at is averaged over, as the choice lists them.
constexpr std::array kAverageSizes{1, 3, 5};
constexpr int kPointedSwatch = 20;

QString ShareText(double share)
{
    const long percent = std::lround(share * 100);
    return percent == 0 && share > 0 ? QStringLiteral("< 1 %") : QStringLiteral("%1 %").arg(percent);
}

// The patterns come from the image formats Qt can read when the program runs, so an added format
// plugin shows up by itself. The second filter lets a file with an unusual suffix be chosen too.
QString ImageFilter()
{
    QStringList patterns;
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        patterns << QStringLiteral("*.") + QString::fromLatin1(format);
    return QStringLiteral("Afbeeldingen (%1);;Alle bestanden (*)").arg(patterns.join(u' '));
}

// The folder Qt names need not exist on the disk; the dialog then starts in the home folder.
QString PicturesFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return QDir(folder).exists() ? folder : QDir::homePath();
}

// A copied or dragged picture file: the first local file among the addresses, if any.
QString LocalFileOf(const QMimeData& data)
{
    for (const QUrl& url : data.urls())
        if (url.isLocalFile())
            return url.toLocalFile();
    return {};
}

// A local file of any kind counts, since its content is not looked at here. Whether it is a
// picture turns out in the job, which answers with ShowFailure when it cannot be read.
bool HoldsPicture(const QMimeData& data) { return data.hasImage() || !LocalFileOf(data).isEmpty(); }

}  // namespace

TReferenceWindow::TReferenceWindow(QWidget& owner, TOwnedSet& owned)
    : TToolWindow(owner, kTitle, kStartSize), owned_(owned)
{
    setAcceptDrops(true);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(MakePictureSide(), 1);
    layout->addWidget(MakePaletteSide());

    connect(WindowKey(QKeySequence::Open), &QAction::triggered, this, &TReferenceWindow::OpenFileDialog);
    connect(WindowKey(QKeySequence::Paste), &QAction::triggered, this, &TReferenceWindow::Paste);
    // Both answers depend on the owned set: the palette is searched again, and the pixel last
    // pointed at is named again without the pointer having to move.
    connect(&owned_, &TOwnedSet::Changed, this, [this] {
        Restart();
        Point(hovered_);
    });
    // Comes after both sides are made, because it touches the list, the summary and the buttons.
    // It leaves the buttons disabled, as there is no palette yet.
    ShowList();
}

TReferenceWindow::~TReferenceWindow()
{
    // All asked first, so that no thread waits for another's turn to hear it.
    for (std::jthread& job : jobs_)
        job.request_stop();
    // Destroying a std::jthread joins it. The threads use this window, so they must end here,
    // while its members still exist. Answers still queued for the window are discarded with it.
    jobs_.clear();
}

QWidget* TReferenceWindow::MakePictureSide()
{
    auto* side = new QWidget(this);
    message_ = new QLabel(side);
    message_->setWordWrap(true);
    message_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    message_->hide();
    view_ = new TPictureView(side);
    view_->setAccessibleName(QStringLiteral("Foto"));
    // Until there is a picture, a screen reader hears how to get one, as the view shows it.
    view_->setAccessibleDescription(kEmptyText);
    view_->SetEmptyText(kEmptyText);
    connect(view_, &TPictureView::Hovered, this, &TReferenceWindow::Point);
    connect(view_, &TPictureView::Clicked, this, &TReferenceWindow::Click);

    average_ = new QComboBox(side);
    // ColourAt uses the index of the chosen row in kAverageSizes, so these texts must keep the
    // order and the number of the sizes there.
    average_->addItems({QStringLiteral("1 pixel"), QStringLiteral("3 × 3 pixels"), QStringLiteral("5 × 5 pixels")});
    average_->setAccessibleName(QStringLiteral("Gemiddelde over"));
    auto* averageLabel = new QLabel(QStringLiteral("&Gemiddelde over:"), side);
    averageLabel->setBuddy(average_);
    connect(average_, &QComboBox::currentIndexChanged, this, [this] { Point(hovered_); });
    swatch_ = new QLabel(side);
    swatch_->setFixedSize(kPointedSwatch, kPointedSwatch);
    pointed_ = new QLabel(side);
    pointed_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A long readout goes on a second line rather than widening the window past the screen.
    pointed_->setWordWrap(true);
    auto* open = new QPushButton(QStringLiteral("Foto &openen..."), side);
    connect(open, &QPushButton::clicked, this, &TReferenceWindow::OpenFileDialog);

    auto* pointRow = new QHBoxLayout;
    pointRow->addWidget(averageLabel);
    pointRow->addWidget(average_);
    pointRow->addSpacing(8);
    pointRow->addWidget(swatch_);
    pointRow->addWidget(pointed_, 1);
    pointRow->addWidget(open);
    auto* layout = new QVBoxLayout(side);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(message_);
    layout->addWidget(view_, 1);
    layout->addLayout(pointRow);
    return side;
}

QWidget* TReferenceWindow::MakePaletteSide()
{
    auto* side = new QGroupBox(QStringLiteral("Potloden voor deze foto"), this);
    count_ = new QSpinBox(side);
    count_->setRange(kFewestPaletteColours, kMostPaletteColours);
    count_->setValue(kDefaultPaletteSize);
    count_->setAccessibleName(QStringLiteral("Aantal potloden"));
    auto* countLabel = new QLabel(QStringLiteral("&Aantal:"), side);
    countLabel->setBuddy(count_);
    // Each change of the number starts a new search at once and stops the one before it. The start
    // value is set before this connection, so it does not call Restart.
    connect(count_, &QSpinBox::valueChanged, this, &TReferenceWindow::Restart);
    progress_ = new QProgressBar(side);
    progress_->setAccessibleName(QStringLiteral("Voortgang"));
    cancel_ = new QPushButton(QStringLiteral("A&nnuleren"), side);
    // One button: it cancels the search while it runs and starts a cancelled one again.
    connect(cancel_, &QPushButton::clicked, this, [this] { running_ ? Cancel() : Restart(); });
    summary_ = new QLabel(side);
    summary_->setWordWrap(true);
    list_ = new QTreeWidget(side);
    SetUpPencilList(*list_, {QStringLiteral("Potlood"), QStringLiteral("Deel")});
    list_->setAccessibleName(QStringLiteral("Potloden voor deze foto"));
    inPencils_ = new QCheckBox(QStringLiteral("&In potloden"), side);
    inPencils_->setToolTip(QStringLiteral("Toon de foto in de gevonden potloden"));
    connect(inPencils_, &QCheckBox::toggled, this, &TReferenceWindow::ShowShown);
    copy_ = new QPushButton(QStringLiteral("&Kopieer lijst"), side);
    connect(copy_, &QPushButton::clicked, this, &TReferenceWindow::CopyList);
    save_ = new QPushButton(QStringLiteral("Opslaan als &PNG..."), side);
    connect(save_, &QPushButton::clicked, this, &TReferenceWindow::SaveRepainted);

    auto* countRow = new QHBoxLayout;
    countRow->addWidget(countLabel);
    countRow->addWidget(count_);
    countRow->addStretch();
    auto* progressRow = new QHBoxLayout;
    progressRow->addWidget(progress_, 1);
    progressRow->addWidget(cancel_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(copy_);
    buttons->addWidget(save_);
    auto* layout = new QVBoxLayout(side);
    layout->addLayout(countRow);
    layout->addLayout(progressRow);
    layout->addWidget(summary_);
    layout->addWidget(list_, 1);
    layout->addWidget(inPencils_);
    layout->addLayout(buttons);
    side->setMinimumWidth(280);
    // Needs progress_ and cancel_ to exist. It puts both in their resting state.
    ShowBusy(false, false);
    return side;
}

// The path must not be empty: Work takes an empty one as the sign that the job holds an image
// instead.
void TReferenceWindow::OpenFile(const QString& path)
{
    auto job = std::make_shared<TPictureJob>();
    job->read = true;
    job->path = path;
    Start(std::move(job));
}

// The path stays empty, which makes Work use the image. QImage shares its pixels between copies,
// so handing it over is cheap even for a large picture.
void TReferenceWindow::OpenImage(const QImage& image, const QString& name)
{
    auto job = std::make_shared<TPictureJob>();
    job->read = true;
    job->image = image;
    job->name = name;
    Start(std::move(job));
}

void TReferenceWindow::OpenFileDialog()
{
    const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("Foto openen"), PicturesFolder(),
                                                      ImageFilter(), nullptr, QFileDialog::DontUseNativeDialog);
    if (path.isEmpty())
        return;
    // The toolkit gives the keyboard back to the window that had it before the dialog: the main
    // window, when Ctrl+O opened this one just then. The picture chosen is where the user goes on.
    Open();
    OpenFile(path);
}

void TReferenceWindow::Paste()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    // The clipboard may give no data at all, hence the test for null. A refused paste leaves the
    // shown picture and a running job alone; the message stays until a picture has been read or
    // another message replaces it.
    if (!data || !HoldsPicture(*data)) {
        message_->setText(QStringLiteral("Het klembord bevat geen afbeelding."));
        message_->show();
        return;
    }
    // The file goes before the image, for the reason given in dropEvent.
    if (const QString file = LocalFileOf(*data); !file.isEmpty())
        OpenFile(file);
    else
        OpenImage(qvariant_cast<QImage>(data->imageData()), QStringLiteral("uit het klembord"));
}

void TReferenceWindow::dragEnterEvent(QDragEnterEvent* event)
{
    // Qt sends the drop to a widget that accepted the drag, so dropEvent depends on this
    // acceptance.
    if (HoldsPicture(*event->mimeData()))
        event->acceptProposedAction();
}

void TReferenceWindow::dropEvent(QDropEvent* event)
{
    const QMimeData& data = *event->mimeData();
    // A file rather than its image: the file keeps the profile and the orientation it was made with.
    if (const QString file = LocalFileOf(data); !file.isEmpty())
        OpenFile(file);
    else if (data.hasImage())
        OpenImage(qvariant_cast<QImage>(data.imageData()), QStringLiteral("die hierheen is gesleept"));
    else
        return;
    event->acceptProposedAction();
}

// Runs on the window's thread and does not wait for earlier jobs. They are asked to stop and stay
// in jobs_ until their threads end, so several may be there at once.
void TReferenceWindow::Start(std::shared_ptr<const TPictureJob> input)
{
    for (std::jthread& job : jobs_)
        job.request_stop();
    // A copy, because the input stays unchanged in reading_ for a restart with another count or
    // set. The thread works from this copy and needs no lock on the window's members.
    auto job = std::make_shared<TPictureJob>(input ? *input : TPictureJob{});
    job->picture = picture_;
    job->histogram = histogram_;
    job->among = owned_.Pencils();
    job->count = count_->value();
    // From here on, answers of earlier jobs no longer match, including those already waiting in
    // the event queue.
    const int generation = ++generation_;
    reading_ = std::move(input);
    paletteSize_ = job->count;
    paletteAmong_ = job->among;
    TReleasedPictures released;
    if (!reading_) {
        // A new search over the shown picture makes the old answer invalid. repainted_ is emptied
        // before ShowShown, so that the view goes back to the plain picture even with the box
        // ticked. When a new picture is to be read, the old one and its palette stay until
        // ShowRead replaces them.
        palette_.reset();
        released.Hold(std::exchange(repainted_, {}));
        ShowShown();
    }
    // Set before ShowBusy and ShowList, since ShowList picks its text by running_ and reading_.
    running_ = true;
    ShowBusy(true, reading_ != nullptr);
    ShowList();

    jobs_.emplace_back([this, generation, job](std::stop_token stop) {
        Work(stop, generation, *job);
        // Told when the thread is done, so that it is joined without a wait.
        QMetaObject::invokeMethod(
            this, [this, thread = std::this_thread::get_id()] { Ended(thread); }, Qt::QueuedConnection);
    });
}

// Runs on the job's thread and leaves the window's members alone: everything it finds goes through
// post. That is why generation_ can be a plain int, compared on the window's thread.
void TReferenceWindow::Work(std::stop_token stop, int generation, const TPictureJob& job)
{
    // Each answer goes to the window's thread, which drops it when a newer job has started.
    const auto post = [this](auto show) { QMetaObject::invokeMethod(this, std::move(show), Qt::QueuedConnection); };
    QImage picture = job.picture;
    std::shared_ptr<const TColourHistogram> histogram = job.histogram;
    if (job.read) {
        // One of the two gives either a picture or a failure text; the text ends the job before
        // anything else is posted.
        TPictureRead read = job.path.isEmpty() ? PictureFromImage(job.image, job.name) : ReadPicture(job.path);
        if (!read.failure.isEmpty())
            return post([this, generation, failure = read.failure] { ShowFailure(generation, failure); });
        picture = read.picture;
        // Shared and const, because the window keeps it in histogram_ while this thread goes on
        // reading it for the search.
        histogram = std::make_shared<const TColourHistogram>(HistogramOf(PicturePixels(picture)));
        // Posted before the search, so that the picture can be seen and pointed at while the
        // pencils are still sought. The smaller copies are made here, in the capture, and not on
        // the window's thread.
        post([this, generation, picture, levels = PictureLevelsOf(picture), histogram]() mutable {
            ShowRead(generation, std::move(picture), std::move(levels), std::move(histogram));
        });
    }
    if (stop.stop_requested() || !histogram)
        return;
    // Posts just when the whole percent changes, so that the event queue does not fill up: 0.501
    // and 0.509 both give 50 and post once. Starting at -1 lets 0 be posted too.
    int shownPercent = -1;
    const std::optional<TPalette> palette = PicturePalette(*histogram, job.among, job.count, stop, [&](double done) {
        if (const int percent = int(done * 100); percent != shownPercent) {
            shownPercent = percent;
            post([this, generation, percent] { ShowProgress(generation, percent); });
        }
    });
    if (!palette)
        return;
    // Uses the local picture and histogram, which belong together: those just read, or the shown
    // ones when nothing was read.
    TPictureLevels repainted = PictureLevelsOf(RepaintedPicture(picture, *histogram, *palette));
    if (stop.stop_requested())
        return;
    post([this, generation, palette = *palette, repainted = std::move(repainted)]() mutable {
        ShowPalette(generation, std::move(palette), std::move(repainted));
    });
}

// A picture still being read goes first, otherwise a changed count would drop it and search the
// old picture. It is then read from the start again. With no picture at all, nothing happens.
void TReferenceWindow::Restart()
{
    if (reading_)
        Start(reading_);
    else if (!picture_.isNull())
        Start(nullptr);
}

void TReferenceWindow::Cancel()
{
    for (std::jthread& job : jobs_)
        job.request_stop();
    // Asking to stop is not enough: an answer may already be queued, or the thread may not have
    // noticed yet. If the job had 4, generation_ is now 5 and its answers are dropped.
    ++generation_;
    // A picture not yet read is not shown; the shown one stays.
    reading_.reset();
    running_ = false;
    ShowBusy(false, false);
    ShowList();
}

void TReferenceWindow::Ended(std::thread::id thread)
{
    // Erasing joins the thread, which is short because this call was the last thing it posted. Its
    // id cannot pass to another thread before that join, so the comparison finds the right one.
    std::erase_if(jobs_, [thread](const std::jthread& job) { return job.get_id() == thread; });
}

void TReferenceWindow::ShowRead(int generation, QImage picture, TPictureLevels levels,
                                std::shared_ptr<const TColourHistogram> histogram)
{
    TReleasedPictures released;
    // The job was replaced or cancelled in the meantime. Its large images still go through
    // released rather than being freed here.
    if (generation != generation_) {
        released.Hold(std::move(picture));
        return released.Hold(std::move(levels));
    }
    released.Hold(std::exchange(picture_, std::move(picture)));
    released.Hold(std::exchange(levels_, std::move(levels)));
    released.Hold(std::exchange(repainted_, {}));
    // From now on Restart searches the shown picture with histogram_ instead of reading it again.
    // running_ stays true, as the same job goes on with the search.
    reading_.reset();
    histogram_ = std::move(histogram);
    palette_.reset();
    message_->hide();
    view_->SetPicture(levels_);
    view_->setAccessibleDescription(kPointingText);
    ShowBusy(true, false);
    ShowList();
    // hovered_ may still be a pixel of the previous picture. Point checks it against the new one:
    // (3000, 2000) is outside a picture of 800 by 600, and the readout is cleared.
    Point(hovered_);
}

void TReferenceWindow::ShowFailure(int generation, const QString& failure)
{
    if (generation != generation_)
        return;
    // Cleared before anything else is shown or started; otherwise ShowList would still say that
    // the picture is being read, and Restart would try the same input again.
    reading_.reset();
    message_->setText(failure);
    message_->show();
    running_ = false;
    ShowBusy(false, false);
    // The search for the shown picture may have been cancelled by the failed one: it starts again.
    if (!picture_.isNull() && !palette_)
        Start(nullptr);
    else
        ShowList();
}

void TReferenceWindow::ShowProgress(int generation, int percent)
{
    // Late progress from a stopped job would otherwise move the bar of the new one.
    if (generation == generation_)
        progress_->setValue(percent);
}

void TReferenceWindow::ShowPalette(int generation, TPalette palette, TPictureLevels repainted)
{
    TReleasedPictures released;
    if (generation != generation_)
        return released.Hold(std::move(repainted));
    released.Hold(std::exchange(repainted_, std::move(repainted)));
    // Must come before ShowBusy, which takes a picture without a palette, when not busy, for a
    // cancelled search and would offer to search again.
    palette_ = std::move(palette);
    running_ = false;
    ShowBusy(false, false);
    ShowList();
    ShowShown();
}

void TReferenceWindow::ShowBusy(bool busy, bool reading)
{
    // While a picture is read there is no telling how far it is.
    progress_->setRange(0, reading ? 0 : 100);
    progress_->setValue(0);
    progress_->setTextVisible(busy && !reading);
    progress_->setEnabled(busy);
    // Worked out from the state rather than passed in. When idle with a palette, or without a
    // picture, there is nothing to cancel or to repeat, and the button is disabled.
    const bool cancelled = !busy && !picture_.isNull() && !palette_;
    cancel_->setText(cancelled ? QStringLiteral("&Zoek opnieuw") : QStringLiteral("A&nnuleren"));
    cancel_->setEnabled(busy || cancelled);
}

void TReferenceWindow::ShowList()
{
    list_->clear();
    const bool shown = palette_ && !palette_->pencils.empty();
    if (palette_)
        for (const TPaletteShare& pencil : palette_->pencils)
            AddPencilRow(*list_, pencil.entry, {ShareText(pencil.share)});
    inPencils_->setEnabled(shown);
    copy_->setEnabled(shown);
    save_->setEnabled(shown);
    // The order of the tests matters. paletteAmong_ is the set the last job was given, and an
    // empty one explains a missing result better than the other texts. A palette that is shown
    // keeps its summary while the next picture is read. reading_ is tested before running_,
    // because running_ is true during reading too.
    if (paletteAmong_.none() && (palette_ || running_))
        summary_->setText(NoOwnedPencilsText());
    else if (shown)
        summary_->setText(QStringLiteral("%1, gemiddeld %2%3")
                              .arg(CountedText(palette_->pencils.size(), "potlood", "potloden"),
                                   DeltaEText(palette_->meanDeltaE), FromOwnedText(paletteAmong_)));
    else if (reading_)
        summary_->setText(QStringLiteral("De foto wordt gelezen..."));
    else if (running_)
        summary_->setText(QStringLiteral("De potloden worden gezocht..."));
    else if (!picture_.isNull() && !palette_)
        summary_->setText(QStringLiteral("Geannuleerd."));
    else
        summary_->clear();
}

// Called when the box is toggled and when the repainted picture comes or goes. Without a repainted
// picture a ticked box has no effect. The zoom and place are kept, which relies on both pictures
// being the same size.
void TReferenceWindow::ShowShown()
{
    const bool inPencils = inPencils_->isChecked() && !repainted_.empty();
    view_->SetPicture(inPencils ? repainted_ : levels_, false);
}

std::optional<TColor> TReferenceWindow::ColourAt(QPoint pixel) const
{
    // Whole division gives the pixels on each side of the middle: 5 / 2 = 2 makes a square from -2
    // to +2, five wide, and 1 / 2 = 0 leaves the pixel itself. A combo box without a choice has
    // index -1, which counts as the first size.
    const int reach = kAverageSizes[std::size_t(std::max(0, average_->currentIndex()))] / 2;
    // Made from two corners, a QRect includes both, hence the <= in the loops. At the edge the
    // square shrinks: a reach of 2 around (0, 0) leaves 3 by 3 pixels. Wholly outside the picture
    // it is empty, and the result is none.
    const QRect square = QRect(pixel - QPoint(reach, reach), pixel + QPoint(reach, reach)).intersected(picture_.rect());
    // Each pixel counts as much as it is opaque, as in the search.
    double red = 0, green = 0, blue = 0, weight = 0;
    for (int y = square.top(); y <= square.bottom(); ++y) {
        // Reading the row as QRgb needs picture_ to have 32 bits a pixel, with colours not
        // multiplied by alpha; the weighting below would otherwise count alpha twice.
        const auto* row = reinterpret_cast<const QRgb*>(picture_.constScanLine(y));
        for (int x = square.left(); x <= square.right(); ++x) {
            const double alpha = qAlpha(row[x]);
            // For example, a red of 200 with alpha 255 and a red of 50 with alpha 51 give (51000 +
            // 2550) / 306 = 175, so the faint pixel pulls the mean down just a little.
            red += alpha * qRed(row[x]);
            green += alpha * qGreen(row[x]);
            blue += alpha * qBlue(row[x]);
            weight += alpha;
        }
    }
    // Also keeps the mean from dividing by zero. The exact comparison works because the weight is
    // a sum of whole numbers.
    if (weight == 0)
        return std::nullopt;
    const auto mean = [weight](double sum) { return int(std::lround(sum / weight)); };
    return RGB(mean(red), mean(green), mean(blue));
}

int TReferenceWindow::PencilAt(QPoint pixel)
{
    const std::optional<TColor> colour = ColourAt(pixel);
    if (!colour)
        return 0;
    // lastPencil_ is shared with Point: each passes the entry found last to the next search and
    // then replaces it. A transparent spot returns earlier and leaves it as it was.
    lastPencil_ = NearestPencil(LabOf(*colour), lastPencil_, owned_.Pencils()).entry;
    return lastPencil_;
}

void TReferenceWindow::Point(std::optional<QPoint> pixel)
{
    // Kept before any early return, so that a change of the average or of the owned set can repeat
    // the readout for the same pixel.
    hovered_ = pixel;
    // The view's description is the readout, or how to point while there is none; a mark moved
    // from the keyboard is said at once, as a reader says where a cursor went (the toolkit's bridge
    // does not pass a description's new text on).
    const auto tell = qScopeGuard([this, pixel] {
        // Without a picture the description stays the text on how to open one. The guard runs on
        // leaving Point, by whichever return, and so reads the label after it has its new text.
        if (picture_.isNull())
            return;
        view_->setAccessibleDescription(pointed_->text().isEmpty() ? kPointingText : pointed_->text());
        if (pixel && pixel == view_->KeyPoint() && !pointed_->text().isEmpty())
            Announce(this, pointed_->text());
    });
    // Cleared first, so that the returns below for no pixel or a transparent one leave no old
    // colour behind.
    swatch_->clear();
    if (!pixel || picture_.isNull() || !picture_.rect().contains(*pixel))
        return pointed_->clear();
    const std::optional<TColor> colour = ColourAt(*pixel);
    if (!colour)
        return pointed_->setText(QStringLiteral("Doorzichtig"));
    swatch_->setPixmap(SwatchPixmap(*colour, kPointedSwatch, devicePixelRatioF()));
    const TPencilSet& among = owned_.Pencils();
    // With no pencils to choose from, the colour code is still shown and the search is skipped.
    if (among.none())
        return pointed_->setText(HexCode(*colour) + QStringLiteral(" · ") + NoOwnedPencilsText());
    const TPencilMatch match = NearestPencil(LabOf(*colour), lastPencil_, among);
    lastPencil_ = match.entry;
    pointed_->setText(
        QStringLiteral("%1 · %2, %3%4")
            .arg(HexCode(*colour), PencilName(match.entry), DeltaEText(match.deltaE), FromOwnedText(among)));
}

void TReferenceWindow::Click(QPoint pixel, Qt::KeyboardModifiers modifiers)
{
    // Entry 0 means that no pencil was found, as on a transparent spot; no signal is sent then.
    if (const int entry = PencilAt(pixel))
        emit PencilChosen(modifiers.testFlag(Qt::ShiftModifier) ? TSide::Right : TSide::Left, entry);
}

// The colour code is that of the pencil itself, not of the picture. Each line ends with a line
// break, the last one too; without a palette the text is empty.
QString TReferenceWindow::ListText() const
{
    QString text;
    if (palette_)
        for (const TPaletteShare& pencil : palette_->pencils)
            text += PencilName(pencil.entry) + u'\t' + HexCode(PencilColor(pencil.entry)) + u'\t' +
                    ShareText(pencil.share) + u'\n';
    return text;
}

void TReferenceWindow::CopyList() const { QGuiApplication::clipboard()->setText(ListText()); }

void TReferenceWindow::SaveRepainted()
{
    // The repainted picture is there just while a finished search holds for the shown picture.
    if (repainted_.empty())
        return;
    QFileDialog dialog(this, QStringLiteral("Foto in potloden opslaan"), PicturesFolder(),
                       QStringLiteral("PNG-afbeelding (*.png)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The toolkit's own dialog adds the suffix before it asks whether to replace a file.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setDefaultSuffix(QStringLiteral("png"));
    dialog.selectFile(QStringLiteral("foto in potloden.png"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().constFirst();
    // The first level is the picture at full size; the others are the smaller copies for the view.
    const QByteArray bytes = PngBytes(repainted_.front());
    // An empty text means that the file was written. When no PNG could be made, WriteWholeFile is
    // not called, so a file already at that path is left alone.
    const QString failure =
        bytes.isEmpty() ? QStringLiteral("de afbeelding kon niet als PNG worden gemaakt") : WriteWholeFile(path, bytes);
    if (!failure.isEmpty())
        QMessageBox::warning(this, QStringLiteral("Foto niet opgeslagen"),
                             QStringLiteral("De foto in potloden kon niet worden opgeslagen als %1: %2.")
                                 .arg(QDir::toNativeSeparators(path), failure));
}
