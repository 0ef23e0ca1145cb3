#pragma once
// Everything the window does from a key or a menu, made once as actions: the keys of the buttons
// that Tab does not reach (or reaches the long way round), the tools of the context menus, their
// keys and the tooltips that name them. The menus and the keys share these actions, so a tool is
// a few lines here and nothing of the stored layout changes.

#include "main_window/ProgUnit.h"

#include <QObject>
#include <QString>
#include <array>

class QAction;
class QKeyEvent;
class QKeySequence;
class TMyPencilsWindow;
class TOwnedSet;
class TReferenceWindow;
class QMimeData;
class TPencilsBetweenWindow;

// How the tooltips name a key: the toolkit's untranslated names, the words on Dutch keyboards too.
QString KeyName(const QKeySequence& key);

class TWindowActions : public QObject {
    Q_OBJECT

public:
    explicit TWindowActions(TMyForm& form);

    // F2: the tool window "Potloden ertussen".
    QAction* PencilsBetweenAction() const { return pencilsBetween_; }
    // F3: the tool window "Mijn potloden".
    QAction* MyPencilsAction() const { return myPencils_; }
    // Ctrl+O: a reference picture in the window "Referentie".
    QAction* ReferenceAction() const { return reference_; }
    // "Dichtstbijzijnde potlood..." of a side's swatch.
    QAction* NearestPencilAction(TSide side) const { return nearest_[side == TSide::Left ? 0 : 1]; }
    // "Kopieer kleur" of a swatch: 0, 1 the sides, 2..4 the lighter, main and darker tone.
    QAction* CopyPencilAction(int swatch) const { return copyPencil_[swatch]; }
    QAction* CopyGradientAction() const { return copyGradient_; }
    // Ctrl+S and Ctrl+P: the pair's card into a file or onto paper.
    QAction* SaveCardAction() const { return saveCard_; }
    QAction* PrintCardAction() const { return printCard_; }

    // The artist's own pencils, which every tool answers from; made (and its file read) when a
    // tool first asks, never at start-up.
    TOwnedSet& OwnedPencils() const;

    // Made the first time it opens: start-up does not pay for it.
    TPencilsBetweenWindow* PencilsBetweenWindow() const { return pencilsBetweenWindow_; }
    void OpenPencilsBetween();
    TMyPencilsWindow* MyPencilsWindow() const { return myPencilsWindow_; }
    void OpenMyPencils();
    TReferenceWindow* ReferenceWindow() const { return referenceWindow_; }
    TReferenceWindow& OpenReference();
    void OpenNearestPencil(TSide side);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void MakeTools();
    void MakeKeys();
    void MakeMainColourKeys();
    // A picture dropped on the main window goes to "Referentie"; true when there was one.
    bool TakeDroppedPicture(const QMimeData& data);
    // The main-colour button of a key that no focused control took, or none.
    QAction* MainColourAction(const QKeyEvent& key) const;

    TMyForm& form_;
    QAction* pencilsBetween_ = nullptr;
    QAction* myPencils_ = nullptr;
    QAction* reference_ = nullptr;
    QAction* nearest_[2] = {};
    QAction* copyPencil_[5] = {};
    QAction* copyGradient_ = nullptr;
    QAction* saveCard_ = nullptr;
    QAction* printCard_ = nullptr;
    // By the place of the digit key, 1 to 6: without Shift, then with it.
    std::array<std::array<QAction*, 2>, 6> mainColour_ = {};
    TPencilsBetweenWindow* pencilsBetweenWindow_ = nullptr;
    TMyPencilsWindow* myPencilsWindow_ = nullptr;
    TReferenceWindow* referenceWindow_ = nullptr;
    mutable TOwnedSet* ownedPencils_ = nullptr;
};
