// The density or consistency pick list.
#include "app/SoilStiffnessListU.h"

#include "app/AnsiText.h"
#include "app/MainU_.h"
#include "app/SiteWindowPlacement.h"
#include "model/Globals.h"
#include "model/GlobalsSoil.h"
#include "model/ProgramError.h"
#include "platform/ControlHelpers.h"
#include "platform/Guard.h"
#include "platform/RadioGroup.h"
#include "platform/StringGrid.h"

#include <QPushButton>
#include <QVBoxLayout>

TFRMStiffness* FRMStiffness = nullptr;

namespace {
enum TStiffnessGroup { sgGranulars = 0, sgFines = 1, sgAll = 2 };
constexpr int FirstFinesName = int(TStiffness::Very_Soft);  // 5
constexpr int LastName = int(TStiffness::Hard);              // 10
}  // namespace

TFRMStiffness::TFRMStiffness(TFRMMain& Main, QWidget* parent)
    : TPickListWindow(Main, "FRMStiffness", QStringLiteral("SOIL DENSITY/STIFFNESS"), parent) {
    RGStiffnessList = new platform::TRadioGroup(QString(), this);
    RGStiffnessList->setObjectName(QStringLiteral("RGStiffnessList"));
    RGStiffnessList->SetItems({QStringLiteral("Granulars"), QStringLiteral("Fines"), QStringLiteral("All")});
    RGStiffnessList->SetItemIndex(sgAll);
    Column_->addWidget(RGStiffnessList);
    SGRDStiffness = AddList("SGRDStiffness", 170);
    AddButtons();

    platform::ConnectUserRadioClick(*RGStiffnessList, this, [this] { RGStiffnessListClick(); });
    SGRDStiffness->OnSelectCell = [this](int c, int r, bool& can) { SGRDStiffnessSelectCell(c, r, can); };
    resize(220, 400);
    ShowNames(0, LastName);
}

TFRMStiffness::~TFRMStiffness() {
    platform::QuietenForDestruction(*this);
    if (FRMStiffness == this) FRMStiffness = nullptr;
}

void TFRMStiffness::ShowNames(int first, int last) {
    last = std::min<int>(last, int(StiffnessNames.size()) - 1);
    fFirstShown = first;
    SGRDStiffness->ClearCells();
    SGRDStiffness->SetRowCount(std::max(1, last - first + 1));
    for (int i = first; i <= last; ++i) SGRDStiffness->SetCells(0, i - first, FromAnsi(StiffnessNames[std::size_t(i)]));
}

void TFRMStiffness::FormActivate() {
    move(PickListLeft, PickListTop);
    // The names follow the layer's material, whatever the group shows.
    bool granular = true;
    if (SelectedLayer >= 1 && SelectedLayer < int(Layers.size())) {
        granular = IsGranular(Layers[std::size_t(SelectedLayer)]);
    }
    if (granular)
        ShowNames(0, FirstFinesName - 1);
    else
        ShowNames(FirstFinesName, LastName);
    SelectedStiffness = fFirstShown;
    SGRDStiffness->SetSelection({0, 0, 0, 0});
    if (SGRDStiffness->Row() != 0) SGRDStiffness->SetRow(0);
}

void TFRMStiffness::RGStiffnessListClick() {
    switch (RGStiffnessList->ItemIndex()) {
        case sgGranulars: ShowNames(0, FirstFinesName - 1); break;
        case sgFines: ShowNames(FirstFinesName, LastName); break;
        default: ShowNames(0, LastName); break;
    }
}

void TFRMStiffness::SGRDStiffnessSelectCell(int /*ACol*/, int ARow, bool& CanSelect) {
    CanSelect = true;
    SelectedStiffness = fFirstShown + ARow;
}

void TFRMStiffness::BitBtn1Click() {
    TStringGrid* g = Main_.SGrdProperties;
    g->setEnabled(true);
    const int layer = GridEditRow - 1;
    if (layer < 1 || layer > LayerCount || layer >= int(Layers.size()))
        RaiseProgramError("THE LAYER OF THIS DENSITY OR STIFFNESS NO LONGER EXISTS");
    if (SelectedStiffness < 0 || SelectedStiffness >= int(StiffnessNames.size()))
        RaiseProgramError("PLEASE SELECT A DENSITY OR STIFFNESS FROM THE LIST");
    TLayer& L = Layers[std::size_t(layer)];
    L.Stiffness = TStiffness(SelectedStiffness);
    L.bStiffnessAvailable = true;
    g->SetCells(GridEditCol, GridEditRow, FromAnsi(StiffnessNames[std::size_t(SelectedStiffness)]));
    DataModified = true;
    close();
}

void TFRMStiffness::BitBtn2Click() {
    Main_.SGrdProperties->setEnabled(true);
    close();
}
