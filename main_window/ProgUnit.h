#pragma once
// The program's one window: its controls, its handlers and the pencils it shows.

#include "controls/GradPnl.h"
#include "pencil_tools/Side.h"
#include "platform/Application.h"
#include "platform/Button.h"
#include "platform/ComboBox.h"
#include "platform/Edit.h"
#include "platform/Form.h"
#include "platform/Label.h"
#include "platform/Shape.h"
#include "platform/SpeedButton.h"
#include "platform/UpDown.h"

class TWindowActions;

class TMyForm : public TForm {
public:
    TMyForm();

    // The controls, in stored order (StoredLayout.cpp); the window owns them all.
    TLabel* lblurl = nullptr;
    TLabel* Label1 = nullptr;
    TGradientPanel* GradientPanel1 = nullptr;
    TLabel* Label2 = nullptr;
    TLabel* Label3 = nullptr;
    TLabel* Label4 = nullptr;
    TLabel* Label5 = nullptr;
    TSpeedButton* btRo = nullptr;
    TSpeedButton* btGe = nullptr;
    TSpeedButton* btBl = nullptr;
    TSpeedButton* btGr = nullptr;
    TSpeedButton* btVi = nullptr;
    TSpeedButton* btOr = nullptr;
    TLabel* Label6 = nullptr;
    TSpeedButton* btRoOr = nullptr;
    TSpeedButton* btBlVi = nullptr;
    TSpeedButton* btGeGr = nullptr;
    TSpeedButton* btBlGr = nullptr;
    TSpeedButton* btGeOr = nullptr;
    TSpeedButton* btRoVi = nullptr;
    TLabel* Label7 = nullptr;
    TShape* Shape1 = nullptr;
    TLabel* lbKleur1 = nullptr;
    TShape* Shape2 = nullptr;
    TLabel* lbKleur2 = nullptr;
    TShape* Shape3 = nullptr;
    TShape* Shape4 = nullptr;
    TShape* Shape5 = nullptr;
    TLabel* lbLicht = nullptr;
    TLabel* lbMiddel = nullptr;
    TLabel* lbDonker = nullptr;
    TLabel* lbLMD = nullptr;
    TSpeedButton* btHelp = nullptr;
    TLabel* Label8 = nullptr;
    TLabel* Label9 = nullptr;
    TButton* btLMeer = nullptr;
    TEdit* edLeft = nullptr;
    TButton* btLMinder = nullptr;
    TButton* bt10PlusL = nullptr;
    TEdit* edRight = nullptr;
    TButton* btRMeer = nullptr;
    TUpDown* UpDown1 = nullptr;
    TEdit* Edit3 = nullptr;
    TButton* btRMinder = nullptr;
    TButton* bt10PlusR = nullptr;
    TButton* btZW = nullptr;
    TComboBox* cbFaberR = nullptr;
    TComboBox* cbFaberL = nullptr;
    TButton* btLot = nullptr;

    // Start-up and the keyboard.
    void FormCreate(TObject* sender);
    void FormKeyDown(TObject* sender, std::uint16_t& key, TShiftState shift);

    // Choosing the pencil pair.
    void cbFaberLChange(TObject* sender);
    void cbFaberRChange(TObject* sender);
    void btLMinderClick(TObject* sender);
    void btLMeerClick(TObject* sender);
    void bt10PlusLClick(TObject* sender);
    void btRMinderClick(TObject* sender);
    void btRMeerClick(TObject* sender);
    void bt10PlusRClick(TObject* sender);
    void edLeftChange(TObject* sender);
    void edRightChange(TObject* sender);
    void edLeftKeyPress(TObject* sender, char16_t& key);
    void edRightKeyPress(TObject* sender, char16_t& key);
    void btLotClick(TObject* sender);
    void PickRandomPair();

    // The main-colour buttons.
    void btRoClick(TObject* sender);
    void btGeClick(TObject* sender);
    void btBlClick(TObject* sender);
    void btGrClick(TObject* sender);
    void btViClick(TObject* sender);
    void btOrClick(TObject* sender);
    void btRoOrClick(TObject* sender);
    void btGeGrClick(TObject* sender);
    void btBlViClick(TObject* sender);
    void btBlGrClick(TObject* sender);
    void btRoViClick(TObject* sender);
    void btGeOrClick(TObject* sender);

    // Background, help, web link, gradient style.
    void btZWClick(TObject* sender);
    void btHelpClick(TObject* sender);
    void lblurlClick(TObject* sender);
    void UpDown1Click(TObject* sender, TUDBtnType button);

    // The selection: each side's list index (-1, 0 or 1..120), the pencil numbers the
    // main-colour buttons last showed, and the colour scheme. One window, so one of each.
    int LeftIndex = 0;
    int RightIndex = 0;
    int LeftMainNr = 0;
    int RightMainNr = 0;
    int LighterNr = 0;
    int MiddleNr = 0;
    int DarkerNr = 0;
    bool DarkBackground = false;

    // What the window does from a key or a menu: the keys of its buttons and its tools.
    TWindowActions* WindowActions = nullptr;

    // Putting pencils on the sides and the lists in line with them.
    void ShowLeftByIndex();
    void ShowRightByIndex();
    void ShowTypedLeft();
    void ShowTypedRight();
    void SyncCombos();
    void ShowMainLeft();
    void ShowMainRight();
    void ShowLighter();
    void ShowMiddle();
    void ShowDarker();

private:
    void CreateControls();
};

// The application's one window, stored before its creation handler runs.
extern TMyForm* MyForm;

// Drops every typed character but digits, backspace and line feed; the text is not used.
void FilterDigitKey(char16_t& key, const QString& text);
