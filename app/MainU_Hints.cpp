// Hints of the main window: the show-hints switch and the hints of single
// controls. The hints of the analysis pages are applied by ShowHints.
#include "app/MainU_.h"

#include "app/Settings.h"
#include "model/Globals.h"
#include "platform/RadioGroup.h"
#include "platform/StringGrid.h"

#include <QCheckBox>
#include <QTabWidget>
#include <QVariant>
#include <QWidget>

namespace {
const char* const HintProperty = "stratavonHint";
}

void SetControlHint(QWidget* control, const QString& text) {
    control->setProperty(HintProperty, text);
    control->setToolTip(QString());
    control->setToolTipDuration(8000);
}

void ShowControlHint(QWidget* control, bool show) {
    control->setToolTip(show ? control->property(HintProperty).toString() : QString());
}

void TFRMMain::CBShowHintsClick() {
    const int page = PageControl1->currentIndex();
    const bool on = CBShowHints->isChecked();
    // The flag of the page shown follows the box, and the settings file is
    // written with it (a failed write is not shown).
    StoreShowHintsAndWriteSettings(page, on);
    // The page is entered again to refresh it, unless the box was set by the
    // page entry itself (which goes on with the page's work).
    const bool reenter = !fInPageEntry;
    switch (page) {
        case pgGeotechnicalData:
            SGrdProperties->SetShowHint(on);
            if (!FirstShowPending && reenter) PageControl1Change(CBShowHints);
            break;
        case pgStrengthParameters:
            SGrdStrength->SetShowHint(on);
            if (reenter) PageControl1Change(CBShowHints);
            break;
        case pgShallowBC:
            SGrdShallowBC->SetShowHint(on);
            if (reenter) PageControl1Change(CBShowHints);
            break;
        case pgPileBearingCapacity:
            SGRDPileAxialBC->SetShowHint(on);
            if (reenter) PageControl1Change(CBShowHints);
            break;
        case pgSlopeStability:
            ShowControlHint(RGCutOrFill, on);
            ShowControlHint(RGLeftOrRight, on);
            break;
        case pgExpansive:
            ExpansiveShowHintsClick(on);
            break;
        default:
            break;
    }
    ShowHints();
}

namespace {

// The controls of the helical-pile and gravity-wall pages whose hints follow
// the "SHOW HINTS" box, by name.
const char* const HintedControls[] = {
    // Helical Piles
    "RGHelicalTypeOfLoad", "EdtAppliedCompressionLoadHelix", "EdtAppliedTensionLoadHelix", "CBLoadsAreFactored",
    "EdtHelixShaftLength", "EdtHelixShaftDiameter", "EdtHelixShaftThickness", "EdtSteelYieldHelix", "EDTFSHelix",
    "EDTFSHelixSide", "EdtShaftFrictionFraction", "EdtNumberOfHelixPlates", "SGRHelixData",
    // Gravity Walls, gravity inputs
    "EdtConcrL1", "EdtBackfill2L2", "EdtBackfill1H0", "EdtConcrAlpha", "EdtConcrH1", "EdtBackfill2H2", "EdtConcrT1",
    "EdtGravityPressureQ", "EdtGravityOffsetLX1", "EdtGravityLengthLX2", "EdtBackfill2Beta", "EdtCutoffGamma",
    "EdtSoilHeightH3",
    // Gravity Walls, soil and concrete
    "EDTGWConcreteGamma", "EDTBF1Gamma", "EDTBF1c", "EDTBF1phi", "EDTBF2gamma", "EDTBF2c", "EDTBF2phi",
    "CBDrilledData", "RGDrillingStart", "EdtExistingUnitWeight", "EdtExistingCohesion", "EdtExistingFrictionAngle",
    "EdtGWBaseFrictionCoefficient", "EdtGravityLoadWidth", "EdtGravityWallWidth", "EDTGWDelta", "EDTGWKh", "EDTGWKv",
    // Gravity Walls, results
    "EdtGWActiveEarthPressure", "EdtGWPassiveEarthPressure", "EdtGWSlideResistance", "EdtGWSlideFactorOfSafety",
    "EdtGWOverturningMoment", "EdtGWResistingMoment", "EdtGWOverturnFactorOfSafety", "EdtGWBCFS",
    // Gravity Walls, cantilever inputs
    "EDTCWBB", "EDTCWBO", "EDTCWLK", "EDTCWBK", "EDTCWHK", "EDTCWHT", "EDTCWH0", "EDTCWL1", "EDTCWL2", "EDTCWH1",
    "EDTCWH2", "EDTCWGamma", "EDTCWBeta", "EDTCWBT", "EdtCWq", "EdtCWLX1", "EdtCWLX2", "EDTCWH3",
};

}  // namespace

void TFRMMain::ShowHints() {
    const bool on = CBShowHints->isChecked();
    for (const char* name : HintedControls) {
        QWidget* w = findChild<QWidget*>(QString::fromLatin1(name));
        if (!w) continue;
        if (auto* grid = qobject_cast<TStringGrid*>(w))
            grid->SetShowHint(on);
        else
            ShowControlHint(w, on);
    }
}
