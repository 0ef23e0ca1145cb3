#pragma once
// The tool window "Referentie": a photograph the artist draws from. Pointing at it names the
// nearest owned pencil of the colour there, a click puts that pencil on a side; "Potloden voor
// deze foto" finds the few owned pencils that draw the whole picture best and shows the picture
// in them. Reading the picture and the search run on a thread of their own: the window answers
// at once throughout, and a new picture, count or set of pencils starts the search anew.

#include "colour/Palette.h"
#include "colour/PictureHistogram.h"
#include "pencil_tools/PictureView.h"
#include "pencil_tools/Side.h"
#include "pencil_tools/ToolWindow.h"
#include "platform/Colors.h"

#include <memory>
#include <optional>
#include <stop_token>
#include <thread>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTreeWidget;
class TOwnedSet;
struct TPictureJob;

class TReferenceWindow : public TToolWindow {
    Q_OBJECT

public:
    TReferenceWindow(QWidget& owner, TOwnedSet& owned);
    // Stops the search and waits for its thread.
    ~TReferenceWindow() override;

    // Each reads the picture off the window's thread; one that cannot be read leaves the shown
    // picture as it was and says why in the window.
    void OpenFile(const QString& path);
    // name says where the image came from in a message ("uit het klembord").
    void OpenImage(const QImage& image, const QString& name);
    void OpenFileDialog();
    // Ctrl+V: an image on the clipboard, or a copied picture file.
    void Paste();

    // The pencils listed as the clipboard gets them: a line a pencil, name, #RRGGBB and share
    // apart by tabs.
    QString ListText() const;
    void CopyList() const;
    void SaveRepainted();

    // What the window shows, for the tests.
    const QImage& Picture() const { return picture_; }
    // The search's answer for the shown picture, count and set; none while it runs.
    const std::optional<TPalette>& Palette() const { return palette_; }
    int PaletteSize() const { return paletteSize_; }
    bool Busy() const { return running_; }
    TPictureView* View() const { return view_; }
    QComboBox* Average() const { return average_; }
    QLabel* Message() const { return message_; }
    QLabel* Pointed() const { return pointed_; }
    QSpinBox* Count() const { return count_; }
    QProgressBar* Progress() const { return progress_; }
    QPushButton* CancelButton() const { return cancel_; }
    QLabel* Summary() const { return summary_; }
    QTreeWidget* List() const { return list_; }
    QCheckBox* InPencils() const { return inPencils_; }

signals:
    // The pencil (a table entry) the user chose for the side.
    void PencilChosen(TSide side, int entry);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QWidget* MakePictureSide();
    QWidget* MakePaletteSide();

    // A new job for the input (none: the shown picture), the running one cancelled.
    void Start(std::shared_ptr<const TPictureJob> input);
    // On the job's thread: reads, searches and posts each answer to the window.
    void Work(std::stop_token stop, int generation, const TPictureJob& job);
    void Restart();
    void Cancel();
    void Ended(std::thread::id thread);
    // Each Show takes what a job found; pictures it replaces, or drops when a newer job started,
    // are let go of off the window's thread.
    void ShowRead(int generation, QImage picture, TPictureLevels levels,
                  std::shared_ptr<const TColourHistogram> histogram);
    void ShowFailure(int generation, const QString& failure);
    void ShowProgress(int generation, int percent);
    void ShowPalette(int generation, TPalette palette, TPictureLevels repainted);
    void ShowBusy(bool busy, bool reading);
    void ShowList();
    void ShowShown();

    // The colour pointed at, averaged over the chosen square; none where nothing is opaque.
    std::optional<TColor> ColourAt(QPoint pixel) const;
    // The nearest owned pencil of the colour at pixel; 0 when none.
    int PencilAt(QPoint pixel);
    void Point(std::optional<QPoint> pixel);
    void Click(QPoint pixel, Qt::KeyboardModifiers modifiers);

    TOwnedSet& owned_;
    TPictureView* view_ = nullptr;
    QComboBox* average_ = nullptr;
    QLabel* message_ = nullptr;
    QLabel* swatch_ = nullptr;
    QLabel* pointed_ = nullptr;
    QSpinBox* count_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QLabel* summary_ = nullptr;
    QTreeWidget* list_ = nullptr;
    QCheckBox* inPencils_ = nullptr;
    QPushButton* copy_ = nullptr;
    QPushButton* save_ = nullptr;

    QImage picture_;
    TPictureLevels levels_;
    std::shared_ptr<const TColourHistogram> histogram_;
    std::optional<TPalette> palette_;
    TPictureLevels repainted_;
    int paletteSize_ = 0;
    TPencilSet paletteAmong_;
    // A picture being read, read again when the count or the set changes before it is shown.
    std::shared_ptr<const TPictureJob> reading_;
    // Results of any job but the last started are dropped when they arrive.
    int generation_ = 0;
    bool running_ = false;
    // The last started job first; the cancelled ones until their thread ends.
    std::vector<std::jthread> jobs_;
    std::optional<QPoint> hovered_;
    int lastPencil_ = 0;
};
