// The unit switch of the main window: the radio group "UNITS" with "Convert
// Data". It rewrites every unit caption, converts the stored inputs when asked,
// writes the stored values back into the edits and grids of every page (each
// page writes its own), reruns the analyses whose results are on screen and
// returns to the page and pile sub-page shown before.
#include "app/MainU_.h"
#include "app/MainPageTable.h"

#include "app/GridColumns.h"
#include "app/ProjectDocument.h"
#include "app/SPTUnit.h"
#include "model/DesignRange.h"
#include "model/Globals.h"
#include "model/LayerThickness.h"
#include "model/NumberText.h"
#include "model/SoilProfile.h"
#include "walls/FlexibleWallDesign.h"
#include "model/GlobalsConversion.h"
#include "model/GlobalsPages.h"
#include "model/GlobalsUnits.h"
#include "model/ScopedValue.h"
#include "platform/Dialogs.h"
#include "platform/Guard.h"
#include "platform/RadioGroup.h"
#include "platform/StringGrid.h"

#include <QCheckBox>
#include <QStringList>
#include <QLineEdit>
#include <QTabWidget>

#include <cmath>
#include <vector>

namespace {

enum class TUnitSwitchPhase { BeforeSwitch, QuietRefill, LiveRefill, Rerun, AfterReturn };

// A page's analysis that the switch could not run again, and why.
struct TRerunRefusal {
    const char* Page;
    QString Text;
};

// Runs the step of the phase (app/MainPageTable.h) for every page that has
// it, in page order. In the Rerun phase a page's error is kept in Refusals
// and the switch goes on, so that it is said on the page the user is on, once
// the switch has come back to it.
void RunUnitSwitchPhase(TUnitSwitchPhase Phase, TFRMMain& Window, bool Converted,
                        std::vector<TRerunRefusal>* Refusals = nullptr) {
    for (const TMainPageEntry& page : TFRMMain::PageTable()) {
        TPageStep step = nullptr;
        switch (Phase) {
            case TUnitSwitchPhase::BeforeSwitch: step = page.UnitSwitch.BeforeSwitch; break;
            case TUnitSwitchPhase::QuietRefill: step = page.UnitSwitch.QuietRefill; break;
            case TUnitSwitchPhase::LiveRefill: step = page.UnitSwitch.LiveRefill; break;
            case TUnitSwitchPhase::Rerun: step = page.UnitSwitch.Rerun; break;
            case TUnitSwitchPhase::AfterReturn: step = page.UnitSwitch.AfterReturn; break;
        }
        if (!step) continue;
        if (!Refusals) {
            step(Window, Converted);
            continue;
        }
        try {
            step(Window, Converted);
        } catch (const std::exception& error) {
            Refusals->push_back({page.Caption, QString::fromUtf8(error.what())});
        }
    }
}

// "AFTER THE UNIT SWITCH THE SHALLOW BEARING CAPACITY PAGE COULD NOT BE
// UPDATED: ..." for each reason, naming every page it stopped; the reason
// itself then counts as said, so the refresh of the page shown does not
// repeat it.
void SayRerunRefusals(const std::vector<TRerunRefusal>& Refusals, platform::TErrorsShownOnce& Once) {
    QStringList texts;
    for (const TRerunRefusal& r : Refusals)
        if (!texts.contains(r.Text)) texts << r.Text;
    for (const QString& text : texts) {
        QStringList pages;
        for (const TRerunRefusal& r : Refusals)
            if (r.Text == text) pages << QString::fromLatin1(r.Page).toUpper();
        const QString named = pages.size() == 1 ? QStringLiteral("THE %1 PAGE").arg(pages.front())
                                                : QStringLiteral("THE %1 PAGES").arg(pages.join(QStringLiteral(" AND ")));
        if (Once.FirstShowing(text))
            platform::ShowErrorText(QStringLiteral("AFTER THE UNIT SWITCH %1 COULD NOT BE UPDATED: %2").arg(named, text));
    }
}

// What a number typed into an edit stands for: the stored input it is taken
// into and the edit's number per unit held (a force held in lb and shown in
// kips gives 1/1000). The switch converts the stored inputs by their kind
// (ConvertDataToUnitSystem), so a number typed here and not yet taken by a
// run is converted as the stored ones are, and the page writes it back in the
// new units. The pages that keep their own typed numbers for the switch (the
// wall checks, the helical pile) are not listed.
struct TTypedInput {
    QLineEdit* TFRMMain::*Edit;
    double* Held;
    double (*ShownPerHeld)();
};

double Same() { return 1.0; }
double PileLoadShown() { return 1.0 / ForcePerForceUnit(UnitSystem); }
double WallForceShown() { return 1.0 / FlexWallForceFactor(UnitSystem); }
double WallSmallLengthShown() { return FlexWallSmallLengthFactor(UnitSystem); }

const TTypedInput kTypedInputs[] = {
    // Shallow footings
    {&TFRMMain::EDTMinDepth, &MinFootingDepth, Same},
    {&TFRMMain::EDTMaxDepth, &MaxFootingDepth, Same},
    {&TFRMMain::EDTOverburdenThickness, &OverburdenThickness, Same},
    {&TFRMMain::EDTMinFootWidth, &MinFootingWidth, Same},
    {&TFRMMain::EDTMaxFootWidth, &MaxFootingWidth, Same},
    {&TFRMMain::EDTMaxSettlement, &MaxAllowedSettlement, Same},
    {&TFRMMain::EDTLoadEccentricityB, &LoadEccentricityB, Same},
    {&TFRMMain::EDTLoadEccentricityL, &LoadEccentricityL, Same},
    // Single piles
    {&TFRMMain::EdtDepthOfPileTop, &PileTopDepth, Same},
    {&TFRMMain::EDTMinPileDepth, &MinPileDepth, Same},
    {&TFRMMain::EDTMaxPileDepth, &MaxPileDepth, Same},
    {&TFRMMain::EDTMaxPileSettlement, &MaxPileSettlement, Same},
    {&TFRMMain::EDTFcp, &PileConcreteStrength, Same},
    {&TFRMMain::EDTFY, &PileSteelStrength, Same},
    {&TFRMMain::EDTFp, &PileTimberStrength, Same},
    {&TFRMMain::EDTTopHLoad, &PileTopHLoad, PileLoadShown},
    {&TFRMMain::EDTTopMLoad, &PileTopMLoad, PileLoadShown},
    // Expansive soils
    {&TFRMMain::EDTActiveDepth, &ActiveDepth, Same},
    {&TFRMMain::EDTAcceptableSwell, &AcceptableSwell, Same},
    // Flexible walls (the braces' edits first: the anchors' share their inputs)
    {&TFRMMain::EDTHorizontalAnchorSpacingAB, &AnchorHorizontalSpacing, Same},
    {&TFRMMain::EdtMaxFlexWallDeflectionAB, &FlexWallMaxDeflection, Same},
    {&TFRMMain::EDTDepthOfWallTop, &WallTopDepth, Same},
    {&TFRMMain::EDTFlexWallRetainedHeightH, &FlexWallRetainedHeight, Same},
    {&TFRMMain::EDTFlexWallEmbedmentDepthD, &FlexWallEmbedmentDepth, Same},
    {&TFRMMain::EDTUpstreamWaterHwu, &UpstreamWaterDepth, Same},
    {&TFRMMain::EDTDownstreamWaterHwd, &DownstreamWaterDepth, Same},
    {&TFRMMain::EdtWallFY, &WallSteelStrength, Same},
    {&TFRMMain::EDTWallFcp, &WallConcreteStrength, Same},
    {&TFRMMain::EDTWallFp, &WallTimberStrength, Same},
    {&TFRMMain::EDTFailureDeflection, &FailureDeflection, WallSmallLengthShown},
    {&TFRMMain::EDTFixedAnchorMovement, &FixedAnchorMovement, WallSmallLengthShown},
    {&TFRMMain::EDTMaxAnchorForce, &MaxAnchorForce, WallForceShown},
    {&TFRMMain::EDTHorizontalAnchorSpacing, &AnchorHorizontalSpacing, Same},
    {&TFRMMain::EdtMaxFlexWallDeflection, &FlexWallMaxDeflection, Same},
    {&TFRMMain::EDTAnchorDiameter, &AnchorDiameter, Same},
    {&TFRMMain::EDTAnchorLength, &AnchorLength, Same},
};

// Before the units change: every number the user typed in a listed edit and
// no run has taken becomes its stored input; so does the number an edit shows
// for an input the program holds none of yet (0: the settlement limit before
// the first run).
void TakeTypedInputs(TFRMMain& Window) {
    for (const TTypedInput& in : kTypedInputs) {
        const QLineEdit* e = Window.*in.Edit;
        if (!e) continue;
        double x = 0.0;
        if (!TryTextToFloat(NormalizeDecimalSeparator(e->text().trimmed().toStdString()), x) || !std::isfinite(x))
            continue;
        if (e->isModified() || (*in.Held == 0.0 && x != 0.0)) *in.Held = x / in.ShownPerHeld();
    }
}

// The question of a switch into `System` without conversion that would leave
// these values outside their ranges: one named as it is, several each on a
// line of its own after a dash, the first kNamedAtMost of a longer list with
// the count of the others.
constexpr std::size_t kNamedAtMost = 10;

QString UnconvertedSwitchQuestion(int System, const std::vector<std::string>& Problems) {
    const QString units = System == 1 ? QStringLiteral("METRIC") : QStringLiteral("TRADITIONAL USA");
    const QString dash = Problems.size() == 1 ? QString() : QStringLiteral("- ");
    QStringList lines;
    for (std::size_t i = 0; i < Problems.size() && i < kNamedAtMost; ++i)
        lines << dash + QString::fromStdString(Problems[i]);
    if (Problems.size() > kNamedAtMost)
        lines << QStringLiteral("AND %1 MORE").arg(static_cast<qulonglong>(Problems.size() - kNamedAtMost));
    const QString where =
        Problems.size() == 1
            ? QStringLiteral("WHERE THIS VALUE LIES OUTSIDE ITS RANGE")
            : QStringLiteral("WHERE THESE %1 VALUES LIE OUTSIDE THEIR RANGES").arg(static_cast<qulonglong>(Problems.size()));
    return QStringLiteral("WITHOUT \"CONVERT DATA\" THE NUMBERS STAY AND ARE READ IN %1 UNITS, %2:\n%3\n\n"
                          "KEEP THE SWITCH? (NO TAKES IT BACK)")
        .arg(units, where, lines.join(QLatin1Char('\n')));
}

}  // namespace

bool TFRMMain::UnconvertedSwitchAgreed() {
    const int System = RGUnits->ItemIndex();
    if (System == UnitSystem || System < 0 || CBRefreshData->isChecked() || FirstShowPending) return true;
    // Without conversion the numbers stay and are read in the new units. A
    // value that would then lie outside the new system's ranges (the ranges
    // the save and the runs hold) is named here, and the user may take the
    // switch back: nothing has changed yet.
    if (LayerCount >= 1) {
        TProjectDocument after = CaptureDocument(SlopeModelHasData());
        after.Main.HasUnitSystem = true;
        after.Main.UnitSystemValue = System;
        const std::vector<std::string> problems = DocumentProblems(after);
        if (!problems.empty()) {
            const platform::TModalResult answer = platform::MessageDlg(
                UnconvertedSwitchQuestion(System, problems), platform::TMsgDlgType::Warning, platform::mbYesNo);
            if (answer != platform::TModalResult::Yes) {
                RGUnits->SetItemIndex(UnitSystem);
                return false;
            }
        }
    }

    return true;
}

void TFRMMain::RGUnitsUserClick() {
    if (!UnconvertedSwitchAgreed()) return;
    // What the user typed and no run has taken yet is converted (or kept) with
    // the stored inputs.
    if (!FirstShowPending && RGUnits->ItemIndex() != UnitSystem) TakeTypedInputs(*this);
    RGUnitsClick();
}

void TFRMMain::RGUnitsClick() { SwitchUnitSystem(RGUnits->ItemIndex(), CBRefreshData->isChecked(), false); }

void TFRMMain::SwitchUnitSystem(int System, bool Convert, bool KeepLayers) {
    // Nothing before the first show; choosing the system in force changes nothing.
    if (FirstShowPending) return;
    if (System != 0 && System != 1) return;
    if (System == UnitSystem) return;

    // The switch leaves the project's modified flag as it found it, whatever
    // the handlers it runs do to it.
    const TScopedValue keepModified(DataModified);
    // The reruns of the switch and the refresh of the page shown come back
    // to the same profile: a refusal of it is said once.
    platform::TErrorsShownOnce refusalsOnce;
    // The page and the pile sub-page to come back to.
    const int mainPage = PageControl1->currentIndex();
    const PileSubPage pileSubPage = ShownPileSubPage();

    // A refill of the CPT column would open the CPT values window.
    if (GridEditCol == layer_grid::CPTResistance) SGrdProperties->SetCol(layer_grid::WaterContent);

    RunUnitSwitchPhase(TUnitSwitchPhase::BeforeSwitch, *this, Convert);

    // The unit system, its captions, and the SPT window's captions when it is open.
    UnitSystem = static_cast<uint8_t>(System);
    SetLabels();
    if (SPTForm && SPTForm->isVisible()) SPTForm->FormShow();

    // The stored inputs into the new units, and the layer grid from them.
    if (Convert) {
        FootingWidthStep = design_range::WidthStepOf(UnitSystem);
        DepthStep = design_range::DepthStepOf(UnitSystem);
        if (KeepLayers) {
            // The layers were just built in the new units: they stay as they are.
            const std::vector<TLayer> layers = Layers;
            ConvertDataToUnitSystem();
            Layers = layers;
        } else {
            ConvertDataToUnitSystem();
        }
        GeotechnicalUnitSwitchRefill();
    } else {
        // The numbers stay; those held in another unit than shown follow
        // their edits.
        KeepShownNumbersInto(UnitSystem);
    }
    // The profile's status line says its depths in the new unit.
    ShowProfileThicknesses(RecomputeLayerThicknesses(Layers, LayerCount, UnitSystem));

    // The units in which CPT readings are given.
    if (UnitSystem == 1) {
        CPTTipUnits = 3;       // MPa
        CPTTipWaterUnits = 4;  // kPa
        CPTSideUnits = 3;
        CPTSideWaterUnits = 4;
    } else {
        CPTTipUnits = 0;       // tsf
        CPTTipWaterUnits = 2;  // psi
        CPTSideUnits = 0;
        CPTSideWaterUnits = 2;
    }

    // Without conversion every number now means another quantity: no page
    // keeps a result of the numbers before (those that run again on a
    // switch show new ones). Converted, the pages convert or run again what
    // they show.
    if (Convert)
        fProfileSeen = std::make_shared<const TSoilProfile>(CurrentSoilProfile());
    else
        ProfileMayHaveChanged();
    {
        const TScopedValue quiet(EditHandlersActive, false);
        RunUnitSwitchPhase(TUnitSwitchPhase::QuietRefill, *this, Convert);
    }
    RunUnitSwitchPhase(TUnitSwitchPhase::LiveRefill, *this, Convert);

    // The pile-group results were computed in the old units and are not run
    // again by the switch: their tabs close, and the pile page comes back on
    // its first sub-page when a group tab was shown.
    if (GroupAxialDone || GroupLateralDone) {
        GroupAxialDone = false;
        GroupLateralDone = false;
        OfferPileSubPage(PileSubPage::AxialGroup, false);
        OfferPileSubPage(PileSubPage::LateralGroup, false);
    }
    const PileSubPage pileSubPageBack =
        pileSubPage == PileSubPage::AxialGroup || pileSubPage == PileSubPage::LateralGroup ? PileSubPage::Axial
                                                                                          : pileSubPage;

    std::vector<TRerunRefusal> rerunRefusals;
    RunUnitSwitchPhase(TUnitSwitchPhase::Rerun, *this, Convert, &rerunRefusals);

    // Back to the page and the pile sub-page shown before, which is brought
    // up to date; what the reruns refused is said there.
    if (!LayerGeometryDefined) SelectPage(pgGeotechnicalData);
    SelectPileSubPage(pileSubPageBack);
    SelectPage(mainPage);
    SayRerunRefusals(rerunRefusals, refusalsOnce);
    if (PageControl1->currentIndex() != pgGeotechnicalData) platform::Guard([this] { PageControl1Change(this); });

    RunUnitSwitchPhase(TUnitSwitchPhase::AfterReturn, *this, Convert);
}
