// The materials pick list.
#include "app/MaterialsListU.h"

#include "app/AnsiText.h"
#include "app/GridColumns.h"
#include "app/LayerSnapshot.h"
#include "app/MainU_.h"
#include "app/SiteWindowPlacement.h"
#include "app/controls/LayerStrip.h"
#include "model/GlobalsSoil.h"
#include "model/LayerThickness.h"
#include "model/ProgramError.h"
#include "platform/ControlHelpers.h"
#include "platform/ElasticForm.h"
#include "platform/Guard.h"
#include "platform/StringGrid.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

TFRMMaterials* FRMMaterials = nullptr;

bool MaterialFromSoilTypeEnding(const QString& SoilType, TMaterial& Material) {
    const QString ending = SoilType.right(4);
    if (ending == QLatin1String("AVEL")) Material = TMaterial::Gravel;
    else if (ending == QLatin1String("SAND")) Material = TMaterial::Sand;
    else if (ending == QLatin1String("SILT")) Material = TMaterial::Silt;
    else if (ending == QLatin1String("CLAY")) Material = TMaterial::Clay;
    else return false;
    return true;
}

namespace {

// Drained for gravel and sand, undrained for silt and clay; organic soil keeps its drainage.
template <class T>
void DrainageByMaterial(T& item) {
    switch (item.MaterialType) {
        case TMaterial::Gravel:
        case TMaterial::Sand: item.Drained = true; break;
        case TMaterial::Silt:
        case TMaterial::Clay: item.Drained = false; break;
        case TMaterial::Organic: break;
    }
}

const char* PictureOf(TMaterial m) {
    switch (m) {
        case TMaterial::Gravel: return "gravel300";
        case TMaterial::Sand: return "sand300";
        case TMaterial::Silt: return "silt300";
        case TMaterial::Clay: return "clay300";
        default: return nullptr;
    }
}

// The chosen entry of the materials file, cut to the 19 characters a project
// document keeps.
TStr20 ChosenMaterialName() {
    if (SelectedMaterialIndex < 1 || SelectedMaterialIndex > MaterialNameCount ||
        SelectedMaterialIndex >= int(MaterialNames.size()))
        RaiseProgramError("PLEASE SELECT A SOIL TYPE FROM THE LIST");
    return TStr20(MaterialNames[std::size_t(SelectedMaterialIndex)].view().substr(0, DocumentTextCharacters));
}

}  // namespace

TFRMMaterials::TFRMMaterials(TFRMMain& Main, QWidget* parent)
    : TPickListWindow(Main, "FRMMaterials", QStringLiteral("MATERIALS"), parent) {
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(13);
    f.setBold(true);
    setFont(f);

    LBLSoilType = new QLabel(QStringLiteral("SOIL TYPE"), this);
    LBLSoilType->setAlignment(Qt::AlignCenter);
    Column_->addWidget(LBLSoilType);
    SGRDMaterials = AddList("SGRDMaterials", 200);
    AddButtons();

    SGRDMaterials->OnSelectCell = [this](int c, int r, bool& can) { SGRDMaterialsSelectCell(c, r, can); };

    resize(250, 420);
    ElasticForm1 = new TElasticForm(this);
    FormCreate();
}

TFRMMaterials::~TFRMMaterials() {
    platform::QuietenForDestruction(*this);
    if (FRMMaterials == this) FRMMaterials = nullptr;
}

void TFRMMaterials::FormCreate() { SelectedMaterialIndex = 1; }

void TFRMMaterials::FormShow() { move(PickListLeft, PickListTop); }

void TFRMMaterials::FormActivate() {
    const int n = std::max(0, std::min<int>(MaterialNameCount, int(MaterialNames.size()) - 1));
    // The highlighted row stays as it was at the last use.
    SGRDMaterials->SetRowCount(std::max(1, n));
    SGRDMaterials->ClearCells();
    for (int r = 0; r < n; ++r)
        SGRDMaterials->SetCells(0, r, FromAnsi(MaterialNames[std::size_t(r + 1)].str()));
    move(PickListLeft, PickListTop);
}

void TFRMMaterials::FormClose() {
    Main_.SGrdProperties->setEnabled(true);
    if (SGFillMaterials) SGFillMaterials->setEnabled(true);
    TPickListWindow::FormClose();
}

void TFRMMaterials::SGRDMaterialsSelectCell(int /*ACol*/, int ARow, bool& CanSelect) {
    SelectedMaterialIndex = ARow + 1;
    CanSelect = true;
}

void TFRMMaterials::ConfirmForLayer() {
    TStringGrid* g = Main_.SGrdProperties;
    g->setEnabled(true);
    const int layer = GridEditRow - 1;
    if (layer < 1 || layer > LayerCount || layer >= int(Layers.size()))
        RaiseProgramError("THE LAYER OF THIS SOIL TYPE NO LONGER EXISTS");
    TLayer& L = Layers[std::size_t(layer)];
    L.MaterialIndex = SelectedMaterialIndex;
    L.SoilType = ChosenMaterialName();
    g->SetCells(GridEditCol, GridEditRow, FromAnsi(L.SoilType.str()));
    // The family from the name's ending; the strip picture follows it.
    try {
        MaterialFromSoilTypeEnding(g->Cells(GridEditCol, GridEditRow), L.MaterialType);
        if (const char* picture = PictureOf(L.MaterialType)) {
            if (std::size_t(layer) < Main_.IMGLayerArray.size() && Main_.IMGLayerArray[std::size_t(layer)])
                Main_.IMGLayerArray[std::size_t(layer)]->LoadFromResourceName(QString::fromLatin1(picture));
        }
        DataModified = true;
    } catch (const std::exception&) {
        // The rest of this step is skipped.
    }
    const bool wasDrained = L.Drained;
    DrainageByMaterial(L);
    // Strengths typed for a drained soil do not describe an undrained one,
    // nor the other way round.
    if (L.Drained != wasDrained && ManualStrengthInput) Main_.EstimateStrengthOfChangedSoil(layer);
    // A layer with SPT data gets the density or stiffness of its blow count.
    if (L.SPTDataAvailable) {
        L.Stiffness = StiffnessFromSPT(L);
        const auto k = std::size_t(L.Stiffness);
        if (k < StiffnessNames.size()) g->SetCells(layer_grid::DensityStiffness, GridEditRow, FromAnsi(StiffnessNames[k]));
        L.bStiffnessAvailable = true;
    }
    // The profile's status line speaks of the layer's data as they are now.
    Main_.ShowProfileThicknesses(RecomputeLayerThicknesses(Layers, LayerCount, UnitSystem));
    g->SetOption(TStringGrid::goTabs, false);
    close();
    site_windows::TabOutOf(*g);
}

void TFRMMaterials::ConfirmForFill() {
    if (SGFillMaterials) SGFillMaterials->setEnabled(true);
    const int fill = GridEditRow - 1;
    if (fill < 1 || fill >= int(Fills.size())) RaiseProgramError("THE FILL OF THIS SOIL TYPE NO LONGER EXISTS");
    TFill& F = Fills[std::size_t(fill)];
    F.MaterialIndex = SelectedMaterialIndex;
    F.SoilType = ChosenMaterialName();
    const QString name = FromAnsi(F.SoilType.str());
    if (SGFillMaterials) SGFillMaterials->SetCells(GridEditCol, GridEditRow, name);
    MaterialFromSoilTypeEnding(name, F.MaterialType);
    DrainageByMaterial(F);
    // The fill's material is part of the project.
    DataModified = true;
    if (SGFillMaterials) SGFillMaterials->SetOption(TStringGrid::goTabs, false);
    close();
    if (SGFillMaterials) site_windows::TabOutOf(*SGFillMaterials);
}

void TFRMMaterials::BitBtn1Click() {
    QWidget* page = Main_.PageControl1->currentWidget();
    if (page == Main_.TSGeotechnicalData)
        ConfirmForLayer();
    else if (page == Main_.TSSlopeStability)
        ConfirmForFill();
}

void TFRMMaterials::BitBtn2Click() {
    QWidget* page = Main_.PageControl1->currentWidget();
    TStringGrid* g = page == Main_.TSGeotechnicalData ? Main_.SGrdProperties
                     : page == Main_.TSSlopeStability ? SGFillMaterials
                                                       : nullptr;
    if (page != Main_.TSGeotechnicalData && page != Main_.TSSlopeStability) return;
    if (g) {
        g->setEnabled(true);
        g->SetOption(TStringGrid::goTabs, false);
    }
    close();
    if (g) site_windows::TabOutOf(*g);
}

void TFRMMaterials::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    platform::Guard([this] { FormShow(); });
}
