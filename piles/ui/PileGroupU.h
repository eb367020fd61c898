#pragma once
// The pile-group dialog "Define Pile Group Geometry": the rows and columns of
// identical piles under a rectangular cap, given by the cap's size or by the
// spacings, the group loads with the vertical load's eccentricities or the
// cap moments, the plan drawn to scale, the group section properties, and
// the two buttons that run the axial and the lateral group analyses. The
// progress window of the lateral group analysis.
#include <QDialog>
#include <QString>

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
