// Unit captions of the main window for the current unit system.
#include "app/MainU_.h"

#include "app/UiText.h"
#include "model/Globals.h"
#include "model/GlobalsUnits.h"
#include "platform/StringGrid.h"

#include <QCheckBox>
#include <QLabel>
#include <initializer_list>

namespace {

using ui_text::Q;

void Units(TStringGrid* g, std::initializer_list<int> cols, const QString& caption) {
    for (int c : cols)
        if (c < g->ColCount() && g->RowCount() > 1) g->SetCells(c, 1, caption);
}

void Caption(std::initializer_list<QLabel*> labels, const QString& caption) {
    for (QLabel* l : labels) l->setText(caption);
}

}  // namespace

void TFRMMain::SetLabels() {
    const QString L = Q(LengthUnitLabel());
    const QString S = Q(SmallLengthUnitLabel());  // also sets SmallLengthDecimals
    const QString G = Q(UnitWeightUnitLabel());
    const QString PL = Q(PerLengthUnitLabel());
    const QString BC = Q(BlowCountUnitLabel());
    const QString P = Q(PressureUnitLabel());
    const QString M = Q(StressUnitLabel());
    const QString F = Q(ForceUnitLabel());
    const QString T = Q(MomentUnitLabel());
    const QString A = Q(AreaUnitLabel());
    const QString LI = Q(LargeInertiaUnitLabel());
    const QString D = Q(DistributedLoadUnitLabel());
    const QString LL = Q(LineLoadUnitLabel());
    const QString TL = Q(MomentPerLengthUnitLabel());
    const QString selection = QStringLiteral("SELECTION");
    const QString blank = QStringLiteral(" ");

    LBL01->setText(L);

    Units(SGrdProperties, {1, 2, 3}, L);
    Units(SGrdProperties, {4, 5, 8}, selection);
    Units(SGrdProperties, {6}, G);
    Units(SGrdProperties, {7}, PL);
    Units(SGrdProperties, {9}, blank);
    Units(SGrdProperties, {10, 11, 12}, QStringLiteral("%"));

    Units(SGrdStrength, {1}, selection);
    Units(SGrdStrength, {2, 5}, BC);
    Units(SGrdStrength, {3}, G);
    Units(SGrdStrength, {4, 6}, P);
    Units(SGrdStrength, {7}, QStringLiteral("DEGREES"));
    Units(SGrdStrength, {8, 9, 10}, blank);

    const QString bearing = CBBearingLoad->isChecked() ? F : P;
    Units(SGrdShallowBC, {0, 1}, L);
    Units(SGrdShallowBC, {2}, bearing);
    Units(SGrdShallowBC, {3}, S);
    Units(SGrdShallowBC, {4, 5}, S + QStringLiteral("/") + S);
    CBBearingLoad->setText(UnitSystem == 1 ? QStringLiteral("SHOW BEARING LOAD (kN)")
                                           : QStringLiteral("SHOW BEARING LOAD (KIPS)"));

    for (TStringGrid* g : {SGRDPileAxialBC, SGRDPileAxialGroupBC}) {
        Units(g, {0}, L);
        Units(g, {1, 2, 3}, F);
    }
    Units(SGRDSelectPile, {0}, L);
    Units(SGRDSelectPileGroup, {0}, L);
    Units(SGRDSelectPileGroup, {1}, S);
    for (TStringGrid* g : {SGRDTransversePile, SGRDLateralPileGroup}) {
        Units(g, {0, 1}, L);
        Units(g, {2}, LI);
        Units(g, {3}, D);
        Units(g, {4}, S);
        Units(g, {5}, F);
        Units(g, {6}, T);
    }

    Caption({LBL02, LBL03, LBL04, LBL05, LBLOverburdenUnits}, L);
    Caption({LBL06}, S);
    Caption({LBL102}, M);
    Caption({LblMaxAllowedPressure}, bearing);
    LBLEccentricityB->setText(QStringLiteral("ECCENTRICITY IN B (") + L + QStringLiteral(")"));
    LBLEccentricityL->setText(QStringLiteral("ECCENTRICITY IN L (") + L + QStringLiteral(")"));
    Caption({LBL07, LBL08, LBL09, LBL10}, L);
    Caption({LBL11, LBL12}, A);
    Caption({LBL13, LBL14}, S);
    Caption({LBL20}, L);
    Caption({LBL27}, L);
    Caption({LBL34}, S);
    Units(sGRDExpansivePiles, {0, 5}, L);
    Units(sGRDExpansivePiles, {1, 2, 3}, F);
    Caption({LBL40, LBL41, LBL42}, M);
    Caption({LBL48, LBL50}, F);
    Caption({LBL49}, T);
    Caption({LBLFixedTopDisplacement}, S);
    Caption({LBL53, LBL54, LBL55, LBL56, LBL57}, L);
    Caption({LBL103, LBL101}, M);
    Caption({LBL58}, F);
    Caption({LBL60, Lbl66, LBL63}, L);
    Caption({LBL61, LBL65, LBL64, LBL62, LBL70}, S);
    CBSheetPilesSelect(this);
    SetSlopeLabels();
    Caption({LblHelixShaftLengthUnits}, L);
    Caption({LblHelixShaftDiameterUnits, LblHelixShaftThicknessUnits}, S);
    Caption({Label124, Label120, LBLHelicalTensionUnits, LBLHelicalCompressionUnits}, F);
    Units(SGRHelixData, {1}, S);
    Units(SGRHelixData, {2}, L);
    Units(SGRHelixData, {3, 4}, F);
    Caption({LBL133}, M);
    Caption({Label142, Label174, Label175}, L);
    Caption({Label143, Label161, Label168, Label154}, P);
    Caption({Label150, Label159, Label166, Label152}, G);
    Caption({LblGWEarthPressure, Label179, Label186}, LL);
    Caption({Label182, Label184}, TL);
}
