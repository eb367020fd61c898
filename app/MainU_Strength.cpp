// Strength parameters of every layer: unit weights, overburdens, corrected
// blow counts, strengths by the chosen sources, OCR, Cc, Cr and e0, shown in
// the strength grid. The strength page's own handlers extend this file.
#include "app/MainU_.h"

#include "model/Globals.h"
#include "model/GlobalsSoil.h"
#include "model/GlobalsUnits.h"
#include "model/NumberText.h"
#include "platform/RadioGroup.h"
#include "platform/StringGrid.h"

#include <QCheckBox>
#include <algorithm>

namespace {

QString Fixed(double v, int precision, int digits) {
    return QString::fromStdString(FloatToTextFixed(v, precision, digits));
}

QString Normalized(const char* text) { return QString::fromStdString(NormalizeDecimalSeparator(text)); }

bool IsGranular(const TLayer& L) { return L.MaterialType == TMaterial::Gravel || L.MaterialType == TMaterial::Sand; }

}  // namespace

void TFRMMain::PerformMaterialsStrengthCalculations() {
    const int n = std::min<int>(LayerCount, static_cast<int>(Layers.size()) - 1);
    TStringGrid* g = SGrdStrength;
    auto cell = [&](int c, int r, const QString& text) {
        if (r < g->RowCount() && c < g->ColCount()) g->SetCells(c, r, text);
    };

    // 1. Four passes let the unit weights and the blow counts corrected for
    // overburden settle on each other.
    for (int pass = 0; pass < 4; ++pass) {
        SetDefaultDryUnitWeights();
        ComputeLayerUnitWeights();
        ComputeLayerOverburdens();
        for (int i = 1; i <= n; ++i) {
            TLayer& L = Layers[static_cast<std::size_t>(i)];
            L.UnitWeight = (CBSPT->isChecked() && L.SPTDataAvailable) ? EstimateUnitWeightBySPT(L)
                                                                      : EstimateUnitWeightByUSCS(L);
            L.TotalUnitWeight = L.UnitWeight;
            if (WaterTableDefined && L.AverageDepth > WaterTableDepth) L.TotalUnitWeight += WaterUnitWeight();
        }
        ComputeLayerOverburdens();
        ComputeCorrectedBlowCounts();
    }

    // 2.
    for (int i = 1; i <= n; ++i) {
        const TLayer& L = Layers[static_cast<std::size_t>(i)];
        cell(2, i + 1, QString::number(L.SPTN_60));
        cell(3, i + 1, Fixed(L.UnitWeight, 6, 1));
        cell(4, i + 1, Fixed(L.AverageOverburden, 10, 2));
        cell(5, i + 1, QString::number(L.SPTN1_60));
    }

    const bool granularByInput = RGGranularStrength->ItemIndex() == 2;
    const bool finesByInput = RGFinesStrength->ItemIndex() == 4;
    for (int i = 1; i <= n; ++i) {
        TLayer& L = Layers[static_cast<std::size_t>(i)];
        const uint8_t conservatism = IsGranular(L) ? GranularConservatism : FinesConservatism;
        // 3. Drained layers.
        if (L.Drained && !granularByInput) {
            ComputeLayerStrength(conservatism, GranularStrengthSource, FinesStrengthSource, L);
            cell(6, i + 1, Normalized("0.0"));
            cell(7, i + 1, Fixed(L.FrictionAngle, 5, 1));
            L.DilatationAngle = std::clamp(L.FrictionAngle - 30, 0.0, 15.0);
        }
        // 4. Undrained layers.
        if (!L.Drained && !finesByInput) {
            ComputeLayerStrength(conservatism, GranularStrengthSource, FinesStrengthSource, L);
            cell(6, i + 1, Fixed(L.cohesion, 5, 1));
            L.FrictionAngle = 0;
            cell(7, i + 1, Normalized("0.0"));
        }
        // 5. Compressibility.
        if (!finesByInput) {
            if (!IsGranular(L)) {
                if (L.CPTTipAvailable)
                    L.OCR = OCRFromCPT(L, L.AverageDepth);
                else if (L.SPTDataAvailable)
                    L.OCR = OCRFromSPT(L, L.AverageDepth);
                else
                    L.OCR = 1;
                if (L.OCR < 1) L.OCR = 1;
                cell(8, i + 1, Fixed(L.OCR, 5, 1));
                L.Cc = CompressionIndexEstimate(L);
                cell(9, i + 1, Fixed(L.Cc, 5, 2));
                L.Cr = RecompressionIndexEstimate(L);
                cell(10, i + 1, Fixed(L.Cr, 5, 2));
                L.eo = InitialVoidRatio(L);
            } else {
                for (int c : {8, 9, 10}) cell(c, i + 1, QStringLiteral(" "));
                L.eo = InitialVoidRatio(L);
            }
        }
    }

    // 6. The OCRs follow their fit over depth, within 1..12 for the fine layers.
    FitOCRProfile();
    for (int i = 1; i <= n; ++i) {
        TLayer& L = Layers[static_cast<std::size_t>(i)];
        if (IsGranular(L)) continue;
        L.OCR = std::clamp(L.OCR, 1.0, 12.0);
        cell(8, i + 1, Fixed(L.OCR, 5, 1));
    }
}

// The radio groups of the page: their full handling comes with the page's own
// part; these keep the chosen source in the program state and recompute.
void TFRMMain::RGGranularAggressivenessClick() {
    GranularConservatism = static_cast<uint8_t>(std::max(0, RGGranularAggressiveness->ItemIndex()));
    if (LayerGeometryDefined) PerformMaterialsStrengthCalculations();
}

void TFRMMain::RGFinesAggressivenessClick() {
    FinesConservatism = static_cast<uint8_t>(std::max(0, RGFinesAggressiveness->ItemIndex()));
    if (LayerGeometryDefined) PerformMaterialsStrengthCalculations();
}

void TFRMMain::RGGranularStrengthClick() {
    const int index = std::max(0, RGGranularStrength->ItemIndex());
    ManualStrengthInput = index == 2;
    GranularStrengthSource = static_cast<uint8_t>(index);
    if (LayerGeometryDefined) PerformMaterialsStrengthCalculations();
}

void TFRMMain::RGFinesStrengthClick() {
    const int index = std::max(0, RGFinesStrength->ItemIndex());
    ManualStrengthInput = index == 4;
    FinesStrengthSource = static_cast<uint8_t>(index);
    if (LayerGeometryDefined) PerformMaterialsStrengthCalculations();
}
