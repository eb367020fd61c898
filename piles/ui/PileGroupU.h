#pragma once
// The pile-group dialog "Define Pile Group Geometry": the rows and columns of
// identical piles under a rectangular cap, given by the cap's size or by the
// spacings, the group loads with the vertical load's eccentricities or the
// cap moments, the plan drawn to scale, the group section properties, and
// the two buttons that run the axial and the lateral group analyses. The
// progress window of the lateral group analysis.
#include <QDialog>
#include <QString>

#include "model/Globals.h"
#include "platform/Cursor.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class TElasticForm;
class TPageServices;
class TMathImage;
namespace platform {
class TRadioGroup;
}
struct TLateralPileControls;

// What the pile group window may change, in the program state and on the
// pile page, as it stood when the window opened: the geometry, loads and
// switches its edits store as they are left, what its runs read in before
// they refuse, and whether the group results stand. A window closed without
// a run puts it back, so that Cancel stores nothing of what was typed or
// refused in it and the results of the last run stay.
struct TPileGroupWindowState {
    int Rows = 0;
    int Columns = 0;
    double CapXMin = 0.0, CapYMin = 0.0, CapXMax = 0.0, CapYMax = 0.0;
    double CapWidth = 0.0, CapLength = 0.0;
    double SpacingX = 0.0, SpacingY = 0.0;
    bool UsesEccentricity = true;
    uint8_t MomentType = 0;
    double EccentricityX = 0.0, EccentricityY = 0.0;
    double MomentX = 0.0, MomentY = 0.0;
    double VerticalLoad = 0.0, HorizontalLoad = 0.0;
    TTransverseDirection LoadOrientation = TTransverseDirection::X;
    double TransitionCoefficient = 0.0;
    bool TopRotationFixed = false;
    int Elements = 0;
    int ResultsPage = 0;
    bool AxialDone = false;
    bool LateralDone = false;
    bool LateralFailed = false;
    // The pile page's own switches the window mirrors.
    bool PageTopFixedChecked = false;
    int PageOrientationItem = 0;

    static TPileGroupWindowState Capture(const TLateralPileControls& Page);
    // Puts the state back: the page's pile-top box through its handler when
    // it differs, then the program state. The caller offers the group tabs
    // again for the results that stand.
    void Restore(const TLateralPileControls& Page, TPageServices& Services) const;
};

class TFRMPileGroup : public QDialog {
public:
    // The dialog of the pile page whose lateral pile controls are Page;
    // Services is the main window, which runs the designs.
    TFRMPileGroup(const TLateralPileControls& Page, TPageServices& Services, QWidget* parent = nullptr);
    ~TFRMPileGroup() override;

    // Fills the controls from the program state.
    void FormCreate();
    // Reads and checks the geometry and the eccentricities or moments into the
    // program state, then draws the plan. A refused input keeps the last valid
    // value and leaves the picture as it was; its message is kept for the
    // leave of the edit and the runs, which show it.
    void ElasticForm1AfterResize();
    // The edit was left: its inputs are read, and a refusal is shown once for
    // the texts as they stand.
    void EditExit();

    // Section properties of the group in the current units (ft^4 or m^4, ft^2 or m^2).
    double GroupInertiaX() const;
    double GroupInertiaY() const;
    double GroupPolarInertia() const;
    double GroupPileArea() const;

    // "AXIAL PILE GROUP CAPACITY" and "LATERAL PILE GROUP CAPACITY".
    void BBTNPileAxialDesignClick();
    void BBTNTransversePileDesignClick();

    // The message of the last refused input; empty when the last reading passed.
    const QString& ValidationMessage() const { return fValidationMessage; }

    // Handlers.
    void InputChange();  // rows, columns, transition coefficient, loads, eccentricities, moments
    void EDTWidthChange();
    void EDTXSpacingChange();
    void CBCapDimensionsClick();
    void CBPilesSpacingClick();
    void RGTypeOfMomentClick();
    void RGHorizontalLoadOrientationClick();
    void CBPileTopFixedClick();

    QLineEdit* EDTPileRows = nullptr;
    QLineEdit* EDTPileColumns = nullptr;
    QCheckBox* CBCapDimensions = nullptr;
    QLineEdit* EDTWidth = nullptr;
    QLineEdit* EDTLength = nullptr;
    QCheckBox* CBPilesSpacing = nullptr;
    QLineEdit* EDTXSpacing = nullptr;
    QLineEdit* EDTYSpacing = nullptr;
    QLineEdit* EDTxSpacingD = nullptr;
    QLineEdit* EDTySpacingD = nullptr;
    QLineEdit* EDTTransitionCoefficient = nullptr;
    QLineEdit* EDTGroupVerticalLoad = nullptr;
    QLineEdit* EDTGroupHorizontalLoad = nullptr;
    platform::TRadioGroup* RGHorizontalLoadOrientation = nullptr;
    platform::TRadioGroup* RGTypeOfMoment = nullptr;
    QLineEdit* EDTEccentricityX = nullptr;
    QLineEdit* EDTEccentricityY = nullptr;
    QLineEdit* EDTMomentY = nullptr;
    QLineEdit* EDTMomentX = nullptr;
    QCheckBox* CBPileTopFixed = nullptr;
    QPushButton* BBTNPileAxialDesign = nullptr;
    QPushButton* BBTNTransversePileDesign = nullptr;
    QPushButton* BitBtn1 = nullptr;
    TMathImage* MIPIleGroup = nullptr;
    QLabel* LBL01 = nullptr;
    QLabel* LBL02 = nullptr;
    QLabel* LBL03 = nullptr;
    QLabel* LBL04 = nullptr;
    QLabel* LBL05 = nullptr;
    QLabel* LBL06 = nullptr;
    QLabel* LBL07 = nullptr;
    QLabel* LBL08 = nullptr;
    QLabel* LBL09 = nullptr;
    QLabel* LBL10 = nullptr;
    TElasticForm* ElasticForm1 = nullptr;

private:
    // False with a message when the analyses may not run now.
    bool AnalysisAllowed();
    // The group loads, the orientation and the section properties into the program state.
    void ReadGroupLoads(bool ZeroHorizontalAllowed);
    void DrawPlan();
    void WithdrawGroupResults();

    const TLateralPileControls& Page_;
    TPageServices& Services_;
    bool bFormStarting = false;
    QString fValidationMessage;
    // The refusal in fValidationMessage was shown for the texts as they stand.
    bool fRefusalShown = false;
};

// The progress of the lateral group solution; the hourglass shows while it lives.
class TFRMSolverProgress : public QDialog {
public:
    explicit TFRMSolverProgress(QWidget* owner);

    QLabel* LBLPileLength = nullptr;
    QLabel* LBLLengthUnits = nullptr;
    QProgressBar* PGGroupSolutionProgress = nullptr;

private:
    platform::TWaitCursor Wait_;
};
