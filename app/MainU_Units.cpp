// The unit switch of the main window: the radio group "UNITS" with "Convert
// Data". It rewrites every unit caption, converts the stored inputs when asked,
// writes the stored values back into the edits and grids of every page (each
// page writes its own), reruns the analyses whose results are on screen and
// returns to the page and pile sub-page shown before.
#include "app/MainU_.h"

#include "app/GridColumns.h"
#include "app/SPTUnit.h"
#include "model/Globals.h"
#include "model/GlobalsConversion.h"
#include "model/GlobalsPages.h"
#include "platform/Guard.h"
#include "platform/RadioGroup.h"
#include "platform/StringGrid.h"

#include <QCheckBox>
#include <QTabWidget>

#include <vector>

namespace {

// Clears EditHandlersActive for its lifetime and sets it again after, also
// when a step raises an error.
struct TEditHandlersOff {
    TEditHandlersOff() { EditHandlersActive = false; }
    ~TEditHandlersOff() { EditHandlersActive = true; }
    TEditHandlersOff(const TEditHandlersOff&) = delete;
    TEditHandlersOff& operator=(const TEditHandlersOff&) = delete;
};

// The switch leaves the project's modified flag as it found it, whatever the
// handlers it runs do to it.
struct TKeepDataModified {
    bool Was = DataModified;
    ~TKeepDataModified() { DataModified = Was; }
};

}  // namespace

void TFRMMain::RGUnitsClick() { SwitchUnitSystem(RGUnits->ItemIndex(), CBRefreshData->isChecked(), false); }

void TFRMMain::SwitchUnitSystem(int System, bool Convert, bool KeepLayers) {
    // 1. Nothing before the first show; choosing the system in force changes nothing.
    if (FirstShowPending) return;
    if (System != 0 && System != 1) return;
    if (System == UnitSystem) return;

    const TKeepDataModified keepModified;

    // 2. The pages to come back to.
    const int mainPage = PageControl1->currentIndex();
    const PileSubPage pileSubPage = ShownPileSubPage();

    // 3. A refill of the CPT column would open the CPT values window.
    if (GridEditCol == layer_grid::CPTResistance) SGrdProperties->SetCol(layer_grid::WaterContent);

    // 4. The anchor list of the old units closes.
    FlexWallUnitSwitchStart();

    // 5, 6, 7. The unit system and its captions.
    UnitSystem = static_cast<uint8_t>(System);
    SetLabels();
    if (SPTForm && SPTForm->isVisible()) SPTForm->FormShow();

    // 8. The stored inputs into the new units.
    if (Convert) {
        FootingWidthStep = UnitSystem == 1 ? 0.15 : 0.5;
        DepthStep = UnitSystem == 1 ? 0.3 : 1.0;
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

    // 9. The units in which CPT readings are given.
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

    // 10 to 14. The edits whose handlers stay quiet meanwhile.
    {
        const TEditHandlersOff quiet;
        ShallowUnitSwitchRefill();
        PileUnitSwitchRefillDimensions();
    }

    // 15 to 17. The edits whose handlers run as typing would run them.
    PileUnitSwitchRefillLoads();
    if (!HelixDesignPending) WriteHelicalInputsToEdits();
    ExpansiveUnitSwitchRefill();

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

    // 18, 19. The analyses of the pages visited; each error is shown and the
    // switch goes on.
    if (ShallowPageVisited) {
        SelectPage(pgShallowBC);
        platform::Guard([this] { ShallowUnitSwitchRerun(); });
    }
    if (PilePageVisited) {
        SelectPage(pgPileBearingCapacity);
        platform::Guard([this] { BBTNPileAxialDesignClick(); });
    }

    // 20 to 22. Back to the page and the pile sub-page shown before, which is
    // brought up to date.
    if (!LayerGeometryDefined) SelectPage(pgGeotechnicalData);
    SelectPileSubPage(pileSubPageBack);
    SelectPage(mainPage);
    if (PageControl1->currentIndex() != pgGeotechnicalData) platform::Guard([this] { PageControl1Change(this); });

    // 23, 24. Flexible walls (the wall shown is designed again).
    FlexWallUnitSwitchRefill(Convert);

    // 25. The footing structural-design strengths.
    if (Convert) ConvertFootingStrengths(UnitSystem);

    // 26 to 29. Gravity and cantilever walls (the check shown runs again).
    GravityWallsUnitsChanged();

    // 30. The slope page.
    SlopeUnitSwitchRefill();
}
