// Layer count, layer strip and the layer snapshot "tempsave" through which
// the layers keep their data when their number changes.
#include "app/MainU_.h"

#include "app/AnsiText.h"
#include "app/GridColumns.h"
#include "app/InputText.h"
#include "app/LayerSnapshot.h"
#include "app/controls/LayerStrip.h"
#include "app/controls/ZKRulers.h"
#include "model/Globals.h"
#include "model/GlobalsSoil.h"
#include "model/MATHLIBf.h"
#include "model/NumberText.h"
#include "model/MainSection.h"
#include "model/ProgramError.h"
#include "model/ScopedValue.h"
#include "platform/ControlHelpers.h"
#include "platform/Dialogs.h"
#include "platform/ElasticForm.h"
#include "platform/Guard.h"
#include "platform/RadioGroup.h"
#include "platform/StringGrid.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>
#include <filesystem>

namespace {

QString LayerCaption(int i) { return QStringLiteral("Layer ") + QString::number(i); }

QString StripLabelCaption(int i, const TLayer& L) {
    if (L.USCSAvailable) return LayerCaption(i) + QLatin1Char(' ') + FromAnsi(L.USCSClassification.str());
    return LayerCaption(i);
}

// The picture a layer shows before a material is picked for it: by position.
QString PictureByPosition(int i) {
    switch (i % 4) {
        case 1: return QStringLiteral("sand300");
        case 2: return QStringLiteral("gravel300");
        case 3: return QStringLiteral("silt300");
        default: return QStringLiteral("clay300");
    }
}

std::string SnapshotPath() { return ProgramFilePath(LayerSnapshotFileName); }

// Whether a layer holds anything given by the user or read from a file.
bool LayerHoldsData(const TLayer& L) {
    return L.bLayerDefined || !L.SoilType.empty() || (L.USCSAvailable && !L.USCSClassification.empty()) ||
           L.DryUnitWeightAvailable ||
           L.bStiffnessAvailable || L.SPTDataAvailable || L.CPTTipAvailable || L.CPTTipWaterAvailable ||
           L.CPTSideAvailable || L.CPTSideWaterAvailable || L.WaterContentAvailable || L.PIAvailable ||
           L.LLAvailable || L.StartDepth != 0 || L.EndDepth != 0;
}

}  // namespace

// ---------------------------------------------------------------------------
// Applying a new count
// ---------------------------------------------------------------------------

void TFRMMain::BBTNApplyChangeOfLayersNumberClick() {
    int n = 0;
    if (!ParseTypedInteger(EdtLayersApply->text(), n) || n <= 0) {
        EdtLayersApply->setText(QString::number(LayerCount));
        RaiseProgramError("PLEASE PROVIDE A POSITIVE INTEGER NUMBER OF LAYERS");
    }
    if (n > MaxLayerCount) {
        EdtLayersApply->setText(QString::number(LayerCount));
        RaiseProgramError("PLEASE PROVIDE A NUMBER OF LAYERS BETWEEN 1 AND 200");
    }
    platform::SetEditText(*EdtLayers, EdtLayersApply->text(), [this] { EdtLayersChange(); });
}

void TFRMMain::EdtLayersApplyKeyPress(int Key) {
    if (Key == Qt::Key_Return || Key == Qt::Key_Enter) BBTNApplyChangeOfLayersNumberClick();
}

void TFRMMain::EdtLayersChange() {
    // The new count.
    const int old = LayerCount;
    const QString text = EdtLayers->text();
    int n = 0;
    if (!ParseTypedInteger(text, n)) {
        if (!text.isEmpty()) {
            platform::ShowInformationMessage(QStringLiteral("Number of Layers must an a posite integer Number"));
            platform::SetEditText(*EdtLayers, QString(), [this] { EdtLayersChange(); });
        }
        n = LayerCount;
    } else if (n < 0 || n > MaxLayerCount) {
        platform::ShowInformationMessage(QStringLiteral("PLEASE PROVIDE A NUMBER OF LAYERS BETWEEN 1 AND 200"));
        EdtLayers->blockSignals(true);
        EdtLayers->setText(QString::number(LayerCount));
        EdtLayers->blockSignals(false);
        EdtLayersApply->setText(QString::number(LayerCount));
        return;
    }
    LayerCount = n;
    fLayerCellBefore = {};

    // The layer table keeps the layers that existed.
    Layers.resize(static_cast<std::size_t>(n) + 1);

    ShowLayerRows(n);
    // Every layer drained until its material is known.
    for (int i = 1; i <= n; ++i) Layers[static_cast<std::size_t>(i)].Drained = true;

    // The layers added.
    for (int i = old + 1; i <= n; ++i) SetNewLayerDefaults(Layers[static_cast<std::size_t>(i)]);

    // The layers that existed come back into both grids. A single layer
    // keeps its values in its row too, so that the grid and the layer table
    // never disagree.
    if (old >= 2) {
        TWrittenSnapshot written;
        try {
            written = SaveDataTemp(old, n);
            ReadDataTemp(old, n, written);
        } catch (...) {
            // The layers are still in memory: the grids show them, and the
            // failure of the snapshot file is reported. Only the snapshot
            // this attempt wrote goes; whatever else bears its name (a link,
            // another user's file) stays as it is.
            RemoveWrittenSnapshot(SnapshotPath(), written);
            for (int i = 1; i <= LayerCount; ++i) RefillLayerRow(i);
            RecomputeLayerTable();
            EdtLayersApply->setText(EdtLayers->text());
            throw;
        }
    } else if (old == 1 && n >= 1 && LayerHoldsData(Layers[1])) {
        RefillLayerRow(1);
    }
    // The profile is judged again with its new layers.
    RecomputeLayerTable();

    EdtLayersApply->setText(EdtLayers->text());
}

void TFRMMain::ShowLayerRows(int n) {
    // Both grids get a row per layer; the rows are emptied and the layer
    // grid's first start depth is 0.
    for (TStringGrid* g : {SGrdProperties, SGrdStrength}) {
        g->SetRowCount(n + 2);
        if (n >= 1) g->SetFixedRows(2);
    }
    for (int r = 2; r <= n + 1; ++r)
        for (int c = 1; c <= 13; ++c) SGrdProperties->SetCells(c, r, "");
    if (n >= 1) SGrdProperties->SetCells(1, 2, "0");
    for (int r = 2; r <= n + 1; ++r)
        for (int c = 1; c < SGrdStrength->ColCount(); ++c) SGrdStrength->SetCells(c, r, "");

    // The CPT column opens the CPT values window of its layer.
    for (int r = 2; r <= n + 1; ++r) SGrdProperties->SetCells(9, r, "CPT Data");

    // The strip: a panel with its soil picture and caption per layer.
    RebuildLayerStrip();

    // The row captions of both grids.
    for (int r = 2; r <= n + 1; ++r) {
        SGrdProperties->SetCells(3, r, " ");
        SGrdProperties->SetCells(0, r, LayerCaption(r - 1));
        SGrdStrength->SetCells(0, r, LayerCaption(r - 1));
        SGrdStrength->SetCells(1, r, "DRAINED");
    }

    // The grids follow the window's scale.
    if (ElasticForm1) {
        ElasticForm1->Rescale(SGrdProperties);
        ElasticForm1->Rescale(SGrdStrength);
    }
}

// ---------------------------------------------------------------------------
// The strip
// ---------------------------------------------------------------------------

void TFRMMain::RebuildLayerStrip() {
    const int n = LayerCount;
    for (TLayerPanel* p : PNLLayerArray) delete p;  // with the pictures and labels inside
    PNLLayerArray.assign(static_cast<std::size_t>(n) + 2, nullptr);
    IMGLayerArray.assign(static_cast<std::size_t>(n) + 2, nullptr);
    LBLLayerArray.assign(static_cast<std::size_t>(n) + 2, nullptr);

    const QRect client = PNLLayers->contentsRect();
    auto* background = new TLayerPanel(PNLLayers);
    background->setAutoFillBackground(true);
    QPalette pal = background->palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::WindowText, Qt::white);
    background->setPalette(pal);
    background->setFrameShape(QFrame::NoFrame);
    background->setGeometry(client);
    background->show();
    PNLLayerArray[0] = background;

    QFont labelFont = font();
    labelFont.setBold(true);
    labelFont.setPointSize(std::max(6, static_cast<int>(std::lround(10 * fResize()))));
    for (int i = 1; i <= n; ++i) {
        auto* panel = new TLayerPanel(PNLLayers);
        panel->Caption = LayerCaption(i);
        panel->setFrameShape(QFrame::Box);
        panel->setLineWidth(1);
        panel->OnClick = [this](TLayerPanel* p) { platform::Guard([&] { ValidateID(p); }); };
        auto* picture = new TSoilPicture(panel);
        picture->LoadFromResourceName(PictureByPosition(i));
        auto* label = new TLayerLabel(picture);
        label->setFont(labelFont);
        label->SetCaption(StripLabelCaption(i, Layers[static_cast<std::size_t>(i)]));
        PNLLayerArray[static_cast<std::size_t>(i)] = panel;
        IMGLayerArray[static_cast<std::size_t>(i)] = picture;
        LBLLayerArray[static_cast<std::size_t>(i)] = label;
        panel->show();
    }
    LayOutLayersEqually();
}

// Places panel i at (top, height) and fits its picture and label into it. A
// panel too low for its border and caption becomes a thin band of its soil.
static void PlaceLayerPanel(TLayerPanel* panel, TSoilPicture* picture, TLayerLabel* label, const QRect& client,
                            int top, int height) {
    height = std::max(1, height);
    const bool thin = height < TLayerPanel::FramedHeight;
    panel->SetThin(thin);
    panel->setFrameShape(thin ? QFrame::NoFrame : QFrame::Box);
    panel->setGeometry(client.x(), client.y() + top, client.width(), height);
    const QRect inside = panel->PictureRect();
    picture->setGeometry(inside);
    const int lh = label->TextHeight() + 2;
    label->setGeometry(1, (inside.height() - lh) / 2, std::max(1, inside.width() - 2), lh);
    label->setVisible(!thin);
}

// The boundaries of n panels sharing `height` pixels in proportion to the
// weights: each rounded (or rounded down) from the running sum, so the last
// ends at `height`.
static std::vector<int> ShareHeight(int height, const std::vector<double>& weights, bool down) {
    double total = 0;
    for (double w : weights) total += w;
    std::vector<int> bounds(weights.size() + 1, 0);
    double sum = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        sum += weights[i];
        const double at = height * sum / total;
        bounds[i + 1] = i + 1 == weights.size() ? height : static_cast<int>(down ? std::floor(at) : std::round(at));
    }
    return bounds;
}

void TFRMMain::LayOutLayersEqually() {
    const QRect client = PNLLayers->contentsRect();
    if (!PNLLayerArray.empty() && PNLLayerArray[0]) PNLLayerArray[0]->setGeometry(client);
    const int n = std::min<int>(LayerCount, static_cast<int>(PNLLayerArray.size()) - 2);
    if (n < 1) return;
    // Equal shares (height div count) of the whole height; the pixels left
    // over go to the lower panels, so the strip is filled to its bottom.
    const std::vector<int> bounds =
        ShareHeight(client.height(), std::vector<double>(static_cast<std::size_t>(n), 1.0), true);
    for (int i = 1; i <= n; ++i) {
        const auto k = static_cast<std::size_t>(i);
        PlaceLayerPanel(PNLLayerArray[k], IMGLayerArray[k], LBLLayerArray[k], client, bounds[k - 1],
                        bounds[k] - bounds[k - 1]);
    }
}

void TFRMMain::LayOutLayersByThickness() {
    const int n = std::min<int>(LayerCount, static_cast<int>(PNLLayerArray.size()) - 2);
    if (n < 1) return;
    double total = 0;
    std::vector<double> lengths;
    for (int i = 1; i <= n; ++i) {
        lengths.push_back(Layers[static_cast<std::size_t>(i)].Length);
        total += lengths.back();
    }
    if (!(total > 0) || !std::isfinite(total)) return;
    VRDepth->SetYMax(CeilToMultiple(total, 1));
    VRDepth->SetYDiv(RoundToMultiple(total / 10, 5));
    VRDepth->show();
    const QRect client = PNLLayers->contentsRect();
    if (PNLLayerArray[0]) PNLLayerArray[0]->setGeometry(client);
    // Each panel after the first stands one pixel below the one above: those
    // gaps are taken from the height shared out, so the last panel ends at
    // the bottom of the strip. Panels too many for the gaps touch, each
    // keeping the border line at its top.
    const int gap = client.height() - (n - 1) >= TLayerPanel::FramedHeight * n ? 1 : 0;
    const std::vector<int> bounds = ShareHeight(client.height() - gap * (n - 1), lengths, false);
    for (int i = 1; i <= n; ++i) {
        const auto k = static_cast<std::size_t>(i);
        PlaceLayerPanel(PNLLayerArray[k], IMGLayerArray[k], LBLLayerArray[k], client, bounds[k - 1] + gap * (i - 1),
                        bounds[k] - bounds[k - 1]);
    }
}

void TFRMMain::StripResized() {
    if (LayerGeometryDefined)
        LayOutLayersByThickness();
    else
        LayOutLayersEqually();
}

void TFRMMain::ValidateID(TLayerPanel* Sender) {
    if (!Sender) return;
    const QString caption = Sender->Caption;
    if (!caption.startsWith(QStringLiteral("Layer "))) return;
    int n = 0;
    if (!ParseTypedInteger(caption.mid(6), n) || n < 1 || n > LayerCount ||
        static_cast<std::size_t>(n) >= Layers.size())
        return;
    static const char* const families[] = {"Gravel", "Sand", "Silt", "Clay", "Organic"};
    const int m = static_cast<int>(Layers[static_cast<std::size_t>(n)].MaterialType);
    if (m >= 0 && m <= 4) platform::ShowMessage(QString::fromLatin1(families[m]));
}

void TFRMMain::CBShowLayersClick() { PNLLayers->setVisible(CBShowLayers->isChecked()); }

void TFRMMain::Panel2MouseMove() {
    if (!CBShowLayers->isChecked()) platform::SetChecked(*CBShowLayers, true, [this] { CBShowLayersClick(); });
}

void TFRMMain::Panel5MouseMove() { Panel2MouseMove(); }

void TFRMMain::EdtLayersApplyMouseMove() { ShowControlHint(EdtLayersApply, CBShowHints->isChecked()); }

void TFRMMain::BBTNApplyChangeOfLayersNumberMouseMove() {
    ShowControlHint(BBTNApplyChangeOfLayersNumber, CBShowHints->isChecked());
}

// ---------------------------------------------------------------------------
// Refilling a layer's rows from the layer table
// ---------------------------------------------------------------------------

void TFRMMain::RefillLayerRow(int i) {
    if (i < 1 || i > LayerCount || static_cast<std::size_t>(i) >= Layers.size()) return;
    // The thicknesses and, once complete, the strength parameters.
    RecomputeLayersAtRow(i + 1);
    TLayer& L = Layers[static_cast<std::size_t>(i)];
    L.Drained = IsGranular(L);
    ShowLayerRow(i);
}

void TFRMMain::ShowLayerRow(int i) {
    if (i < 1 || i > LayerCount || static_cast<std::size_t>(i) >= Layers.size()) return;
    TStringGrid* g = SGrdProperties;
    const int row = i + 1;
    auto fixed = [](double v, int decimals) { return QString::fromStdString(FloatToTextFixed(v, 15, decimals)); };
    const TLayer& L = Layers[static_cast<std::size_t>(i)];
    g->SetCells(1, row, fixed(L.StartDepth, 2));
    g->SetCells(2, row, fixed(L.EndDepth, 2));
    g->SetCells(4, row, FromAnsi(L.SoilType.str()));
    if (row < SGrdStrength->RowCount()) SGrdStrength->SetCells(1, row, L.Drained ? "DRAINED" : "UNDRAINED");
    const QString picture = SoilPatternNameOfMaterial(static_cast<int>(L.MaterialType));
    if (!picture.isEmpty() && static_cast<std::size_t>(i) < IMGLayerArray.size() && IMGLayerArray[static_cast<std::size_t>(i)])
        IMGLayerArray[static_cast<std::size_t>(i)]->LoadFromResourceName(picture);
    if (static_cast<std::size_t>(i) < LBLLayerArray.size() && LBLLayerArray[static_cast<std::size_t>(i)])
        LBLLayerArray[static_cast<std::size_t>(i)]->SetCaption(StripLabelCaption(i, L));
    g->SetCells(5, row, L.USCSAvailable ? FromAnsi(L.USCSClassification.str()) : QString());
    g->SetCells(6, row, L.DryUnitWeightAvailable ? fixed(L.DryUnitWeight, 2) : QString());
    const auto k = static_cast<std::size_t>(L.Stiffness);
    g->SetCells(8, row, L.bStiffnessAvailable && k < StiffnessNames.size() ? FromAnsi(StiffnessNames[k]) : QString());
    g->SetCells(7, row, L.SPTDataAvailable ? QString::number(L.SPTBlowCount) : QString());
    g->SetCells(10, row, L.WaterContentAvailable ? fixed(L.WaterContent, 1) : QString());
    g->SetCells(11, row, L.PIAvailable ? fixed(L.PlasticityIndex, 0) : QString());
    g->SetCells(12, row, L.LLAvailable ? fixed(L.LiquidLimit, 0) : QString());
}

// ---------------------------------------------------------------------------
// Layer snapshot
// ---------------------------------------------------------------------------

TWrittenSnapshot TFRMMain::SaveDataTemp(int OldSize, int NewSize) {
    // The layers added below the old ones repeat the layer above them.
    for (int i = OldSize + 1; i <= NewSize; ++i) {
        if (Layers.size() < static_cast<std::size_t>(i) + 1) Layers.resize(static_cast<std::size_t>(i) + 1);
        AddLayerBelow(i);
    }
    const TMainSection s = CaptureMainSection(MainSectionSwitches());
    return WriteLayerSnapshot(SnapshotPath(), EncodeMainSection(s, ManualStrengthInput));
}

void TFRMMain::ReadDataTemp(int, int, const TWrittenSnapshot& written) {
    // Only the file this attempt wrote is read back: a file put in its
    // place since is not the program's snapshot.
    if (!written.Written) return;
    const std::string path = SnapshotPath();
    const TMainSection s = DecodeMainSection(ReadWholeFile(path), TMainSectionKind::Snapshot);
    // Reading the snapshot back changes neither the caption, the data folder
    // nor whether the data were modified.
    const TScopedValue keepModified(DataModified);
    // The section into the layers in memory, then the pages from the model.
    const TMainSectionDerived derived = ApplyMainSection(s, TLayerTable::Kept);
    RefreshSiteDataPages(s, derived, SnapshotRefresh);
    RemoveWrittenSnapshot(path, written);
}
