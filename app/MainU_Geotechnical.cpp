// Geotechnical Data page: the layer grid's input routine with depth chaining,
// the thicknesses and completeness of the profile, the compatibility column,
// the grid's hints and drawing, and the site switches (water table, SPT, CPT).
#include "app/MainU_.h"

#include "app/CPTAutoData.h"
#include "app/GridColumns.h"
#include "app/AnsiText.h"
#include "app/InputText.h"
#include "app/WindowLook.h"
#include "model/Globals.h"
#include "model/GlobalsSoil.h"
#include "model/GlobalsUnits.h"
#include "model/MATHLIBf.h"
#include "model/NumberText.h"
#include "model/InputRanges.h"
#include "model/SoilProfileRules.h"
#include "model/CPTLayering.h"
#include "model/LayerThickness.h"
#include "model/StrengthParameters.h"
#include "platform/ControlHelpers.h"
#include "platform/Dialogs.h"
#include "platform/Guard.h"
#include "platform/RadioGroup.h"
#include "platform/StringGrid.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTabWidget>
#include <cmath>

namespace {

const QString InvalidAtterberg = QStringLiteral("INVALID: PI>LL");

// The layer grid's cell as it was when it was entered (or last left), so that
// a value refused once the cell is left gives back what was there before the
// typing began: the layer, the cell's text and, for a blow count, the
// density/stiffness text it writes.
template <class TBefore>
void RememberLayerCell(TBefore& before, const TStringGrid& g, int col, int row) {
    before = TBefore{};
    const int layer = row - 1;
    if (row < 2 || col < 1 || row >= g.RowCount() || col >= g.ColCount() || layer > LayerCount ||
        static_cast<std::size_t>(layer) >= Layers.size())
        return;
    before = {col, row, Layers[static_cast<std::size_t>(layer)], g.Cells(col, row),
              g.Cells(layer_grid::DensityStiffness, row)};
}

}  // namespace

// ---------------------------------------------------------------------------
// Cell input
// ---------------------------------------------------------------------------

void TFRMMain::SGrdPropertiesDataInput() {
    TStringGrid* g = SGrdProperties;
    const int col = GridEditCol, row = GridEditRow;
    if (row < 2 || col < 1) return;
    const int layer = row - 1;
    if (row >= g->RowCount() || col >= g->ColCount() || layer > LayerCount ||
        static_cast<std::size_t>(layer) >= Layers.size())
        return;
    g->SetOption(TStringGrid::goEditing, true);
    const QString text = g->Cells(col, row);
    TLayer& L = Layers[static_cast<std::size_t>(layer)];
    // A text that is not a value becomes a blank only once the cell is left:
    // while it is being typed (".", "-", "2.") it stays as it is. A blanked
    // cell takes along the value that a valid start of its text left stored
    // ("20" of "20,5"), so that the model holds what the grid shows.
    const bool leaving = !fGridTyping;
    auto blank = [&] {
        if (leaving) g->SetCells(col, row, " ");
    };
    // A value outside its physical range is never stored; once the cell is
    // left it is refused with a message and the cell gets back what it held
    // before the typing began.
    auto refused = [&](const std::string& problem) {
        if (problem.empty()) return false;
        if (!leaving) return true;
        if (fLayerCellBefore.Col == col && fLayerCellBefore.Row == row) {
            L = fLayerCellBefore.Layer;
            g->SetCells(col, row, fLayerCellBefore.Text);
            if (col == layer_grid::SPTBlows) g->SetCells(layer_grid::DensityStiffness, row, fLayerCellBefore.DensityText);
        } else {
            // Nothing remembered: the cell shows the value the layer keeps.
            auto shown = [](bool given, double value) {
                return given ? QString::fromStdString(FloatToTextGeneral(value, 15, 2)) : QStringLiteral(" ");
            };
            QString kept = QStringLiteral(" ");
            switch (col) {
                case layer_grid::StartDepth: kept = shown(true, L.StartDepth); break;
                case layer_grid::EndDepth: kept = shown(L.bLayerDefined, L.EndDepth); break;
                case layer_grid::DryUnitWeight: kept = shown(L.DryUnitWeightAvailable, L.DryUnitWeight); break;
                case layer_grid::SPTBlows:
                    if (L.SPTDataAvailable) kept = QString::number(L.SPTBlowCount);
                    break;
                case layer_grid::WaterContent: kept = shown(L.WaterContentAvailable, L.WaterContent); break;
                case layer_grid::PlasticityIndex: kept = shown(L.PIAvailable, L.PlasticityIndex); break;
                case layer_grid::LiquidLimit: kept = shown(L.LLAvailable, L.LiquidLimit); break;
                default: break;
            }
            g->SetCells(col, row, kept);
        }
        platform::ShowErrorMessage(QStringLiteral("LAYER %1: ").arg(layer) + QString::fromStdString(problem));
        return true;
    };
    // A cell that shows a stored value as the program wrote it (after a unit
    // switch or a document read) was not typed: selecting, clicking or
    // leaving it keeps the stored value, never its rounded text.
    auto shows = [&text](bool available, double stored, int digits) {
        return available && (ShowsStoredValue(text, stored, 15, digits) || ShowsStoredValue(text, stored, 6, digits));
    };
    // A text that is no number (a word, another decimal separator, a number
    // beyond what a double holds, NaN, infinity) is refused in words once the
    // cell is left, and the cell keeps its value; an emptied cell is a blank.
    auto noNumber = [&](const char* what, bool whole) {
        double x = 0;
        int n = 0;
        if (text.trimmed().isEmpty() || (whole ? ParseTypedInteger(text, n) : ParseTypedReal(text, x))) return false;
        return refused(std::string("THE ") + what + (whole ? " MUST BE A WHOLE NUMBER ('" : " MUST BE A NUMBER ('") +
                       text.trimmed().toStdString() + "' IS NOT ONE)");
    };
    double v = 0;
    switch (col) {
        case layer_grid::StartDepth:
            if (shows(true, L.StartDepth, 2)) break;
            if (noNumber("START DEPTH", false)) break;
            if (ParseTypedReal(text, v) && refused(DepthRangeProblem("START DEPTH", v, UnitSystem))) break;
            // Layer 1 starts at the ground surface (a deeper layer that does
            // not meet the one above leaves the profile not complete).
            if (layer == 1 && ParseTypedReal(text, v) && refused(LayerStartProblem(1, v, 0.0, UnitSystem))) break;
            if (ParseTypedReal(text, v)) {
                L.StartDepth = v;
                g->SetCells(layer_grid::StartDepth, row, text);
                DataModified = true;
            } else {
                blank();
                if (leaving) L.StartDepth = 0;
            }
            break;
        case layer_grid::EndDepth:
            if (shows(true, L.EndDepth, 2)) break;
            if (noNumber("END DEPTH", false)) break;
            if (ParseTypedReal(text, v) && refused(DepthRangeProblem("END DEPTH", v, UnitSystem))) break;

            if (ParseTypedReal(text, v)) {
                L.EndDepth = v;
                if (v > L.StartDepth)
                    DataModified = true;
                else
                    L.Length = 0;
                L.bLayerDefined = true;
            } else {
                blank();
                if (leaving) {
                    L.EndDepth = 0;
                    L.bLayerDefined = false;
                }
            }
            break;
        case layer_grid::Thickness:
            ForgetLayerCellBefore();
            break;
        case layer_grid::SoilType:
        case layer_grid::USCSClassification:
        case layer_grid::DensityStiffness:
            // These columns are filled from their pick lists, never typed.
            g->SetOption(TStringGrid::goEditing, false);
            OpenPickList(col);
            return;
        case layer_grid::DryUnitWeight:
            // A dry unit weight of 0 or less is no dry unit weight.
            if (shows(L.DryUnitWeightAvailable, L.DryUnitWeight, 2)) break;
            if (noNumber("DRY UNIT WEIGHT", false)) break;
            if (ParseTypedReal(text, v) && v > 0 && refused(DryUnitWeightRangeProblem(v, UnitSystem))) break;
            if (ParseTypedReal(text, v) && v > 0) {
                L.DryUnitWeight = v;
                L.DryUnitWeightAvailable = true;
                DataModified = true;
            } else {
                L.DryUnitWeightAvailable = false;
                blank();
            }
            break;
        case layer_grid::SPTBlows: {
            int n = 0;
            // A negative blow count is no blow count.
            if (noNumber("SPT BLOW COUNT", true)) break;
            if (ParseTypedInteger(text, n) && n >= 0 && refused(SPTBlowCountRangeProblem(n))) break;
            if (ParseTypedInteger(text, n) && n >= 0) {
                L.SPTBlowCount = n;
                L.SPTDataAvailable = true;
                DataModified = true;
                ComputeCorrectedBlowCounts();
            } else {
                blank();
                L.SPTDataAvailable = false;
                if (leaving) {
                    L.SPTBlowCount = 0;
                    L.SPTN = 0;
                    L.SPTN_60 = 0;
                    L.SPTN1_60 = 0;
                }
            }
            if (!CBSPT->isChecked()) platform::SetChecked(*CBSPT, true, [this] { CBSPTClick(); });
            if (L.SPTDataAvailable) {
                L.Stiffness = static_cast<TStiffness>(StiffnessFromSPT(L));
                const auto k = static_cast<std::size_t>(L.Stiffness);
                if (k < StiffnessNames.size()) g->SetCells(layer_grid::DensityStiffness, row, FromAnsi(StiffnessNames[k]));
                L.bStiffnessAvailable = true;
            }
            break;
        }
        case layer_grid::CPTResistance:
            g->SetCells(layer_grid::CPTResistance, row, "CPT Data");
            g->SetOption(TStringGrid::goEditing, false);
            CPTData();
            DataModified = true;
            break;
        case layer_grid::WaterContent:
            if (shows(L.WaterContentAvailable, L.WaterContent, 1)) break;
            if (noNumber("WATER CONTENT", false)) break;
            if (ParseTypedReal(text, v) && v >= 0 && refused(WaterContentRangeProblem(v))) break;
            if (ParseTypedReal(text, v) && v >= 0) {
                L.WaterContent = v;
                L.WaterContentAvailable = true;
                DataModified = true;
            } else {
                L.WaterContentAvailable = false;
                if (leaving) L.WaterContent = 0;
                blank();
            }
            break;
        case layer_grid::PlasticityIndex:
            if (shows(L.PIAvailable, L.PlasticityIndex, 0)) break;
            if (noNumber("PLASTICITY INDEX", false)) break;
            if (ParseTypedReal(text, v) && v >= 0 && refused(AtterbergLimitRangeProblem("PLASTICITY INDEX", v))) break;
            if (ParseTypedReal(text, v) && v >= 0) {
                L.PlasticityIndex = v;
                L.PIAvailable = true;
                DataModified = true;
            } else {
                L.PIAvailable = false;
                if (leaving) L.PlasticityIndex = 0;
                blank();
            }
            break;
        case layer_grid::LiquidLimit:
            if (shows(L.LLAvailable, L.LiquidLimit, 0)) break;
            if (noNumber("LIQUID LIMIT", false)) break;
            if (ParseTypedReal(text, v) && v >= 0 && refused(AtterbergLimitRangeProblem("LIQUID LIMIT", v))) break;
            if (ParseTypedReal(text, v) && v >= 0) {
                L.LiquidLimit = v;
                L.LLAvailable = true;
                DataModified = true;
            } else {
                L.LLAvailable = false;
                if (leaving) L.LiquidLimit = 0;
                blank();
            }
            break;
        default:
            return;
    }
    if (col == layer_grid::StartDepth || col == layer_grid::EndDepth) DepthChaining(layer);
    RecomputeLayerTable();
}

void TFRMMain::ForgetLayerCellBefore() {
    // The layers are refilled from the model through the thickness column:
    // what was remembered of a cell before is no longer theirs.
    fLayerCellBefore = {};
    // From the first input of the thickness on, Tab leaves the grid.
    fGridTabsOff = true;
    SGrdProperties->SetOption(TStringGrid::goTabs, false);
}

void TFRMMain::RecomputeLayersAtRow(int Row) {
    // The unit switch and the pick lists look at the grid cell last edited:
    // after a recomputation it is the thickness cell of the row, as after an
    // edit of that cell, which parses nothing and only recomputes.
    GridEditCol = layer_grid::Thickness;
    GridEditRow = Row;
    TStringGrid* g = SGrdProperties;
    const int layer = Row - 1;
    if (Row < 2 || Row >= g->RowCount() || layer_grid::Thickness >= g->ColCount() || layer > LayerCount ||
        static_cast<std::size_t>(layer) >= Layers.size())
        return;
    g->SetOption(TStringGrid::goEditing, true);
    ForgetLayerCellBefore();
    RecomputeLayerTable();
}

void TFRMMain::DepthChaining(int layer) {
    TStringGrid* g = SGrdProperties;
    const int row = layer + 1;
    if (layer < LayerCount && static_cast<std::size_t>(layer + 1) < Layers.size()) {
        Layers[static_cast<std::size_t>(layer + 1)].StartDepth = Layers[static_cast<std::size_t>(layer)].EndDepth;
        if (row + 1 < g->RowCount()) g->SetCells(layer_grid::StartDepth, row + 1, g->Cells(layer_grid::EndDepth, row));
    }
    // A start depth beyond the site's range is never taken from its cell.
    double v = 0;
    TLayer& L = Layers[static_cast<std::size_t>(layer)];
    const QString start = g->Cells(layer_grid::StartDepth, row);
    const bool shown = ShowsStoredValue(start, L.StartDepth, 15, 2) || ShowsStoredValue(start, L.StartDepth, 6, 2);
    if (!shown && ParseTypedReal(start, v) && DepthRangeProblem("START DEPTH", v, UnitSystem).empty() &&
        (layer != 1 || LayerStartProblem(1, v, 0.0, UnitSystem).empty()))
        L.StartDepth = v;
}

void TFRMMain::RecomputeLayerTable() {
    const TProfileThicknesses profile = RecomputeLayerThicknesses(Layers, LayerCount, UnitSystem);
    ShowProfileThicknesses(profile);
    if (profile.Complete()) {
        PerformMaterialsStrengthCalculations();
        EvaluateCompatibility();
    }
}

void TFRMMain::ShowProfileThicknesses(const TProfileThicknesses& profile) {
    TStringGrid* g = SGrdProperties;
    const int n = profile.LayerCount;
    for (int i = 1; i <= n; ++i) {
        const TLayer& L = Layers[static_cast<std::size_t>(i)];
        if (i + 1 < g->RowCount())
            g->SetCells(layer_grid::Thickness, i + 1, L.Length > 0 ? QString::fromStdString(FloatToTextFixed(L.Length, 6, 2)) : QString());
    }
    fProfileProblem = QString::fromStdString(profile.Problem);
    if (profile.Complete()) {
        LayerGeometryDefined = true;
        window_look::SetStatusTone(*LBLProfileStatus, window_look::TStatusTone::Done);
        LBLProfileStatus->setText(QString::fromStdString(profile.Status));
        LayOutLayersByThickness();
    } else {
        LayerGeometryDefined = false;
        window_look::SetStatusTone(*LBLProfileStatus,
                                    profile.OnlyMissing ? window_look::TStatusTone::Prompt : window_look::TStatusTone::Fault);
        LBLProfileStatus->setText(QString::fromStdString(profile.Status));
    }
}

// ---------------------------------------------------------------------------
// Compatibility of the SPT, plasticity and liquidity data
// ---------------------------------------------------------------------------

void TFRMMain::EvaluateCompatibility() { ShowCompatibility(EvaluateLayerCompatibility(SGrdProperties->RowCount() - 2)); }

void TFRMMain::ShowCompatibility(const std::vector<TLayerCompatibility>& result) {
    TStringGrid* g = SGrdProperties;
    for (std::size_t i = 1; i < result.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        if (result[i].Compared) {
            switch (Layers[i].CompatibilityLevel) {
                case TCompatibilityLevel::CLHigh: g->SetCells(layer_grid::DataCompatibility, row, "GOOD"); break;
                case TCompatibilityLevel::CLMedium: g->SetCells(layer_grid::DataCompatibility, row, "WEAK"); break;
                case TCompatibilityLevel::CLLow: g->SetCells(layer_grid::DataCompatibility, row, "V. WEAK"); break;
                // Limits that are valid now: a verdict left from an earlier
                // PI above the LL is not theirs (no verdict until all three
                // cohesions can be compared).
                case TCompatibilityLevel::CLInvalid: g->SetCells(layer_grid::DataCompatibility, row, QString()); break;
            }
        } else {
            g->SetCells(layer_grid::DataCompatibility, row, result[i].AtterbergInvalid ? InvalidAtterberg : QString());
        }
    }
}

// ---------------------------------------------------------------------------
// Grid events
// ---------------------------------------------------------------------------

void TFRMMain::SGrdPropertiesSelectCell(int ACol, int ARow, bool& CanSelect) {
    GridEditCol = GridPointedCol = ACol;
    GridEditRow = GridPointedRow = ARow;
    SelectedLayer = ARow - 1;
    SGrdPropertiesDataInput();
    RememberLayerCell(fLayerCellBefore, *SGrdProperties, ACol, ARow);
    CellSelectHandled = true;
    CanSelect = true;
}

void TFRMMain::SGrdPropertiesClick() {
    if (CellSelectHandled) {
        CellSelectHandled = false;
        return;
    }
    GridEditCol = SGrdProperties->Col();
    GridEditRow = SGrdProperties->Row();
    SGrdPropertiesDataInput();
}

void TFRMMain::SGrdPropertiesKeyUp(int&, Qt::KeyboardModifiers) {
    // While the cell's editor is open the key was typed into the cell: its text
    // so far is stored, but not yet judged.
    fGridTyping = SGrdProperties->EditorMode();
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{fGridTyping};
    GridEditCol = SGrdProperties->Col();
    GridEditRow = SGrdProperties->Row();
    SGrdPropertiesDataInput();
    SGrdProperties->viewport()->update();
    if (GridPointedCol == layer_grid::LiquidLimit || GridPointedCol == layer_grid::DataCompatibility) RefreshGridHint(GridPointedCol, GridPointedRow);
}

void TFRMMain::SGrdPropertiesCellLeft(int ACol, int ARow) {
    // The rules that wait for the end of typing: a value that is not a number
    // (or out of range) becomes a blank.
    switch (ACol) {
        case layer_grid::StartDepth:
        case layer_grid::EndDepth:
        case layer_grid::DryUnitWeight:
        case layer_grid::SPTBlows:
        case layer_grid::WaterContent:
        case layer_grid::PlasticityIndex:
        case layer_grid::LiquidLimit:
            break;
        default:
            return;
    }
    if (ARow < 2) return;
    fGridTyping = false;
    GridEditCol = ACol;
    GridEditRow = ARow;
    SGrdPropertiesDataInput();
    RememberLayerCell(fLayerCellBefore, *SGrdProperties, ACol, ARow);
}

void TFRMMain::RefreshGridHint(int ACol, int ARow) {
    if (ACol < 0 || ACol >= static_cast<int>(LayerGridHints.size())) return;
    QString hint = FromAnsi(LayerGridHints[static_cast<std::size_t>(ACol)]);
    if ((ACol == layer_grid::LiquidLimit || ACol == layer_grid::DataCompatibility) && SGrdProperties->Cells(layer_grid::DataCompatibility, ARow) == InvalidAtterberg)
        hint = QStringLiteral("PI CANNOT BE GREATER THAN THE LL");
    SGrdProperties->SetHint(hint);
}

void TFRMMain::SGrdPropertiesMouseMove(Qt::KeyboardModifiers, int X, int Y) {
    if (!CBShowLayers->isChecked()) platform::SetChecked(*CBShowLayers, true, [this] { CBShowLayersClick(); });
    int c = -1, r = -1;
    SGrdProperties->MouseToCell(X, Y, c, r);
    if (c < 0 || c > 13) return;
    GridPointedCol = c;
    GridPointedRow = r;
    RefreshGridHint(c, r);
    // A column's hint shows only once the pointer has moved within it twice.
    SGrdProperties->SetShowHint(CBShowHints->isChecked() && c == LastHintCol);
    LastHintCol = c;
}

void TFRMMain::SGrdPropertiesDrawCell(QPainter& Canvas, int ACol, int ARow, const QRect& Rect, unsigned) {
    if (ACol != layer_grid::DataCompatibility || ARow < 2) return;
    const int layer = ARow - 1;
    if (layer > LayerCount || static_cast<std::size_t>(layer) >= Layers.size()) return;
    QColor colour;
    switch (Layers[static_cast<std::size_t>(layer)].CompatibilityLevel) {
        case TCompatibilityLevel::CLLow:
        case TCompatibilityLevel::CLInvalid: colour = QColor(255, 0, 0); break;
        case TCompatibilityLevel::CLMedium: colour = QColor(255, 140, 0); break;
        default: return;
    }
    Canvas.fillRect(Rect, Canvas.brush());
    QFont f = Canvas.font();
    f.setBold(true);
    Canvas.setFont(f);
    Canvas.setPen(colour);
    Canvas.drawText(Rect.adjusted(2, 2, -2, -2), Qt::AlignLeft | Qt::AlignVCenter, SGrdProperties->Cells(ACol, ARow));
}

// ---------------------------------------------------------------------------
// Site switches
// ---------------------------------------------------------------------------

void TFRMMain::CBSPTClick() {
    DataModified = true;
    if (CBSPT->isChecked() && SPTFormOnCheck) ShowSPTWindow();
}

void TFRMMain::CBCPTClick() {
    DataModified = true;
    if (CBCPT->isChecked()) platform::SetChecked(*CBCPTFull, false, [this] { CBCPTFullClick(); });
}

void TFRMMain::CBCPTFullClick() {
    if (CBCPTFull->isChecked()) {
        // The box works as a command: it never stays checked. The import
        // replaces the document: Clear Data's question comes first, and when
        // the user cancels it (or a save it asked for wrote nothing) the
        // import stops and the layers stay.
        if (!AskToSaveBeforeClearing()) {
            platform::SetChecked(*CBCPTFull, false, {});
            return;
        }
        // Everything the import may change, for an import whose layers are
        // not taken over (nothing read, a refused sounding, Cancel).
        const std::vector<TLayer> layersBefore = Layers;
        const int countBefore = LayerCount;
        const bool cptBefore = CBCPT->isChecked();
        const bool stripBefore = CBShowLayers->isChecked();
        const int granularBefore = RGGranularStrength->ItemIndex();
        const int finesBefore = RGFinesStrength->ItemIndex();
        const uint8_t cptUnitsBefore[4] = {CPTTipUnits, CPTTipWaterUnits, CPTSideUnits, CPTSideWaterUnits};
        const bool modifiedBefore = DataModified;

        platform::SetChecked(*CBCPT, false, [this] { CBCPTClick(); });
        platform::SetChecked(*CBCPTFull, false, {});
        platform::SetChecked(*CBShowLayers, false, [this] { CBShowLayersClick(); });

        TFRMCPTAutoData window(*this);
        platform::ExecModal(window);
        const int units = window.ClosingUnitSystem;
        // The main window takes the unit system chosen in the window, its
        // stored inputs converted ("Convert Data" keeps its state).
        auto takeUnits = [this, units] {
            if (units == UnitSystem) return;
            platform::Guard([&] {
                platform::SetItemIndex(*RGUnits, units, [this, units] { SwitchUnitSystem(units, true, false); });
            });
        };

        if (!window.LayersProduced() || !CPTLayersStored) {
            // Not taken over: the profile and every switch as they were, then
            // the unit system, which converts the user's layers with the rest.
            Layers = layersBefore;
            LayerCount = countBefore;
            CPTLayersStored = false;
            platform::SetItemIndex(*RGGranularStrength, granularBefore, [this] { RGGranularStrengthClick(); });
            platform::SetItemIndex(*RGFinesStrength, finesBefore, [this] { RGFinesStrengthClick(); });
            platform::SetChecked(*CBCPT, cptBefore, [this] { CBCPTClick(); });
            platform::SetChecked(*CBCPTFull, false, {});
            platform::SetChecked(*CBShowLayers, stripBefore, [this] { CBShowLayersClick(); });
            CPTTipUnits = cptUnitsBefore[0];
            CPTTipWaterUnits = cptUnitsBefore[1];
            CPTSideUnits = cptUnitsBefore[2];
            CPTSideWaterUnits = cptUnitsBefore[3];
            DataModified = modifiedBefore;
            takeUnits();
            return;
        }
        // Taken over: the document is cleared first, the unit system taken,
        // and only then the new layers stored (in that system) with the CPT
        // choices of the sounding.
        std::vector<TLayer> imported = Layers;
        const int importedCount = LayerCount;
        const uint8_t importedSystem = window.LayersUnitSystem;
        ClearDocument();
        takeUnits();
        ConvertCPTLayersInto(imported, importedCount, importedSystem, UnitSystem);
        Layers = std::move(imported);
        LayerCount = importedCount;
        CPTLayersStored = true;
        platform::SetChecked(*CBCPT, true, [this] { CBCPTClick(); });
        platform::SetItemIndex(*RGGranularStrength, 1, [this] { RGGranularStrengthClick(); });
        platform::SetItemIndex(*RGFinesStrength, 1, [this] { RGFinesStrengthClick(); });
        // The grids and the strip are rebuilt from the new layers.
        EdtLayers->blockSignals(true);
        EdtLayers->setText(QString::number(LayerCount));
        EdtLayers->blockSignals(false);
        EdtLayersChange();
        // The imported profile is not saved yet.
        DataModified = true;
        return;
    }
    // Unchecked: the strength sources follow the SPT data; nothing is
    // cleared here, so the data keep their state and the pages theirs.
    const bool sptOnly = CBSPT->isChecked() && !CBCPT->isChecked();
    if (sptOnly && RGGranularStrength->ItemIndex() != 2)
        platform::SetItemIndex(*RGGranularStrength, 0, [this] { RGGranularStrengthClick(); });
    if (sptOnly && RGFinesStrength->ItemIndex() != 4)
        platform::SetItemIndex(*RGFinesStrength, 0, [this] { RGFinesStrengthClick(); });
}

void TFRMMain::ReadRawCPTData1Click() { platform::SetChecked(*CBCPTFull, true, [this] { CBCPTFullClick(); }); }

void TFRMMain::CBWaterTableClick() {
    EDTWaterTableDepth->setEnabled(CBWaterTable->isChecked());
    WaterTableDefined = CBWaterTable->isChecked();
    DataModified = true;
    PageControl1Change(CBWaterTable);
}

void TFRMMain::EDTWaterTableDepthChange() { WaterTableDepthInput(false); }

void TFRMMain::WaterTableDepthInput(bool Final) {
    double v = 0;
    const bool number = ParseTypedReal(EDTWaterTableDepth->text(), v);
    const bool negative = number && v < 0;
    // A depth beyond the site's range is no water table depth either.
    const std::string beyond = number && !negative ? DepthRangeProblem("WATER TABLE DEPTH", v, UnitSystem) : std::string();
    if (!beyond.empty()) {
        if (!Final) return;
        WaterTableDepth = 0;
        EDTWaterTableDepth->blockSignals(true);
        EDTWaterTableDepth->setText(QStringLiteral("0"));
        EDTWaterTableDepth->blockSignals(false);
        platform::ShowErrorMessage(QString::fromStdString(beyond) +
                                   QStringLiteral(": IT IS TAKEN AS 0 (WATER AT THE GROUND SURFACE)"));
        DataModified = true;
        WaterTableChangedForWalls();
        if (PageControl1->currentIndex() != 0) PageControl1Change(EDTWaterTableDepth);
        return;
    }
    // A number was stored while it was typed: leaving the edit changes nothing.
    if (Final && number && !negative) return;
    if (number && !negative) {
        WaterTableDepth = v;
    } else {
        WaterTableDepth = 0;
        // Only once the edit is left: typing ".5" or "-" is not destroyed
        // half-way. The user is told that the water now stands at the surface.
        if (Final) {
            EDTWaterTableDepth->blockSignals(true);
            EDTWaterTableDepth->setText(QStringLiteral("0"));
            EDTWaterTableDepth->blockSignals(false);
            if (negative)
                platform::ShowErrorMessage(QStringLiteral(
                    "THE WATER TABLE DEPTH CANNOT BE NEGATIVE: IT IS TAKEN AS 0 (WATER AT THE GROUND SURFACE)"));
            else
                platform::ShowInformationMessage(QStringLiteral(
                    "THE WATER TABLE DEPTH IS NOT A NUMBER: IT IS TAKEN AS 0 (WATER AT THE GROUND SURFACE)"));
        }
    }
    DataModified = true;
    WaterTableChangedForWalls();
    if (PageControl1->currentIndex() != 0) PageControl1Change(EDTWaterTableDepth);
}

void TFRMMain::CBSPTMouseMove() { ShowControlHint(CBSPT, ShowHintsGeotechnical); }
void TFRMMain::CBCPTMouseMove() { ShowControlHint(CBCPT, ShowHintsGeotechnical); }
void TFRMMain::CBCPTFullMouseMove() { ShowControlHint(CBCPTFull, ShowHintsGeotechnical); }

// ---------------------------------------------------------------------------
// Unit switch: the converted layers back into the grids
// ---------------------------------------------------------------------------

void TFRMMain::GeotechnicalUnitSwitchRefill() {
    auto fixed = [](double v) { return QString::fromStdString(FloatToTextFixed(v, 6, 2)); };
    if (ManualStrengthInput)
        for (int i = 1; i <= LayerCount && static_cast<std::size_t>(i) < Layers.size(); ++i)
            if (i + 1 < SGrdStrength->RowCount())
                SGrdStrength->SetCells(strength_grid::Cohesion, i + 1,
                                       fixed(Layers[static_cast<std::size_t>(i)].cohesion));
    SelectPage(pgGeotechnicalData);
    TStringGrid* g = SGrdProperties;
    for (int i = 1; i <= LayerCount && static_cast<std::size_t>(i) < Layers.size() && i + 1 < g->RowCount(); ++i) {
        const int row = i + 1;
        const TLayer& L = Layers[static_cast<std::size_t>(i)];
        g->SetCells(layer_grid::StartDepth, row, fixed(L.StartDepth));
        g->SetCells(layer_grid::EndDepth, row, fixed(L.EndDepth));
        RecomputeLayersAtRow(row);
        if (Layers[static_cast<std::size_t>(i)].DryUnitWeightAvailable)
            g->SetCells(layer_grid::DryUnitWeight, row, fixed(Layers[static_cast<std::size_t>(i)].DryUnitWeight));
    }
    EDTWaterTableDepth->setText(fixed(WaterTableDepth));
}
