// Hints of the main window: the show-hints switch and the hints of single
// controls. The hints of the analysis pages are applied by ShowHints.
#include "app/MainU_.h"

#include "app/Settings.h"
#include "model/Globals.h"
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
    switch (page) {
        case pgGeotechnicalData:
            SGrdProperties->SetShowHint(on);
            if (!FirstShowPending) PageControl1Change(CBShowHints);
            break;
        case pgStrengthParameters:
            SGrdStrength->SetShowHint(on);
            PageControl1Change(CBShowHints);
            break;
        case pgShallowBC:
            SGrdShallowBC->SetShowHint(on);
            PageControl1Change(CBShowHints);
            break;
        case pgPileBearingCapacity:
            SGRDPileAxialBC->SetShowHint(on);
            PageControl1Change(CBShowHints);
            break;
        default:
            break;
    }
    ShowHints();
}

// The hints of the helical-pile and wall pages' controls follow the box; those
// pages lay out their controls with their own parts.
void TFRMMain::ShowHints() {}
