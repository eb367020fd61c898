#pragma once
// The pile groups on the Pile Bearing Capacity page
// (piles/ui/MainU_PileGroups.cpp): the controls of the "Axially Loaded Pile
// Group" and "Laterally Loaded Pile Group" sub-pages, and their
// construction, handlers and runs, which reach the window, the rest of the
// pile page and the lateral single pile only through the page services.
// The main window derives from the page, so every name stays a member of
// the window.
#include <memory>
#include <string>
#include <vector>

#include "platform/ControlTypes.h"

class TFRMPileGroup;
class TFRMSolverProgress;
class TPageServices;
struct TAxialGroupRunBasis;
struct TAxialPileDesignResult;
struct TAxialPileGroupResult;
struct TLateralGroupRunBasis;
struct TLateralPileGroupInput;
struct TLateralPileGroupResult;
struct TPilePageControls;
enum class PileSubPage : int;

struct TPileGroupControls {
    TFRMPileGroup *FRMPileGroup = nullptr;
    platform::TRadioGroup *RGSelectColumnRow = nullptr;
    // PNLLateralGroupInfo: the lateral group's length and row choice
    QWidget *PNLLateralGroupInfo = nullptr;
    QLabel *LBLPileGroupLength = nullptr, *LBL51 = nullptr;
    TLineSeries* TransversePileGroupOutput[4] = {nullptr, nullptr, nullptr, nullptr};
};

class TPileGroupsPage : public TPileGroupControls {
public:
    // Services: the main window (it outlives the page it derives from).
    explicit TPileGroupsPage(TPageServices& Services) : Services_(Services) {}

    // The check box "Solve for Pile Group": the button of the dialog and the
    // group tabs whose results stand.
    void CBPileGroupClick();
    // "Define Pile Group": the single-pile design, then the group dialog.
    void BBTNDefinePileGroupClick();
    // The window closed without an analysis: the sub-page shown before it
    // opened again, with the length chosen on it (a group sub-page whose
    // results the window withdrew gives way to its single-pile sub-page).
    // The list of lengths of the lateral group: every column as wide as its
    // heading and its texts at the font in use, the list as wide as its columns.
    void FitPileGroupList();
    void ShowPileSubPageAgain(PileSubPage Page, int SelectedRow, double SelectedLength);
    // The group runs on the program state the dialog has set; the lateral run
    // returns the message of a length it could not solve (empty when all were).
    void RunAxialPileGroupAnalysis();
    std::string RunLateralPileGroupAnalysis(TFRMSolverProgress& Progress);
    // The axial group's capacity chart and grid.
    void PlotAxialPileGroup();
    // The group curve of the grid's current row; of every row with its file.
    void EvaluateAxialPileGroupSettlements();
    void EvaluateALLAxialPileGroupSettlements();
    void SGRDPileAxialGroupBCClick();
    // The rows of one group length (index of the solved lengths) at its deflection.
    void EvaluatePileGroupLateral(int GroupIndex);
    void RGSelectColumnRowClick();
    void SGRDSelectPileGroupSelectCell(int ACol, int ARow, bool& CanSelect);
    // Whether the group results belong to the lengths now in the grids.
    bool AxialGroupResultsMatch() const;
    bool LateralGroupResultsMatch() const;
    // The group grids after an axial run: the lengths, and the results of the
    // group runs that still stand.
    void FillPileGroupGrids();
    // The File-menu commands of the group result files.
    void SaveAxialBearingCapacityofPileGroup1Click();
    void SaveAxialLoadDeformationofPileGroup1Click();
    void SaveCurrentTranvsersePileGroup1Click();

protected:
    // The lateral group's length and row choice beside the depth diagrams on
    // PNLShearAndBending, and the width of its list of lengths (the pile page
    // makes both tabs).
    void BuildPileGroupTabs();
    void ConnectPileGroups();

private:
    TPilePageControls& Pile() const;
    // The group curve of one data row (index from 0) in the load-settlement chart.
    void PlotAxialGroupLoadSettlement(int Index);
    // The lateral group's input from the program state and the page, for the given lengths.
    TLateralPileGroupInput LateralGroupInputFromPage(const std::vector<double>& Lengths) const;
    // Group results whose inputs changed are withdrawn with their tabs.
    void WithdrawStaleGroupResults();

    TPageServices& Services_;
    // The results the dialog's runs leave here.
    std::shared_ptr<TAxialPileGroupResult> fAxialPileGroup;
    std::shared_ptr<const TAxialPileDesignResult> fAxialPileGroupSingle;  // the single piles of that run
    std::shared_ptr<TLateralPileGroupResult> fLateralPileGroup;
    std::shared_ptr<TLateralPileGroupInput> fLateralPileGroupInput;
    // What each group run was computed from; its results stand while the program state matches.
    std::shared_ptr<const TAxialGroupRunBasis> fAxialPileGroupBasis;
    std::shared_ptr<const TLateralGroupRunBasis> fLateralPileGroupBasis;
};
