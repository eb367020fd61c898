// The USCS classification pick list.
#include "app/USCSListU.h"

#include "app/AnsiText.h"
#include "app/LayerSnapshot.h"
#include "app/MainU_.h"
#include "app/SiteWindowPlacement.h"
#include "app/controls/LayerStrip.h"
#include "model/Globals.h"
#include "model/LayerThickness.h"
#include "model/ProgramError.h"
#include "platform/ControlHelpers.h"
#include "platform/Guard.h"
#include "platform/RadioGroup.h"
#include "platform/StringGrid.h"

#include <QPushButton>
#include <QVBoxLayout>

TFRMUSCS* FRMUSCS = nullptr;

namespace {

enum TUSCSGroup { ugGravels = 0, ugSands = 1, ugSilts = 2, ugClays = 3, ugAll = 4 };

// Indexes into USCSSymbols of the silt and clay groups, row by row.
constexpr int SiltIndexes[5] = {20, 21, 24, 19, 23};
constexpr int ClayIndexes[5] = {22, 21, 25, 19, 23};

const std::vector<TStr20>& GroupSymbols(int group) {
    switch (group) {
        case ugGravels: return USCSGravelSymbols;
        case ugSands: return USCSSandSymbols;
        case ugSilts: return USCSSiltSymbols;
        case ugClays: return USCSClaySymbols;
        default: return USCSSymbols;
    }
}

// The index into USCSSymbols of the group's first entry.
int FirstIndexOf(int group) {
    switch (group) {
        case ugSands: return 10;
        case ugSilts: return 20;
        case ugClays: return 22;
        default: return 1;
    }
}

}  // namespace

TFRMUSCS::TFRMUSCS(TFRMMain& Main, QWidget* parent)
    : TPickListWindow(Main, "FRMUSCS", QStringLiteral("USCS CLASSIFICATION"), parent) {
    RGUSCSSoilType = new platform::TRadioGroup(QString(), this);
    RGUSCSSoilType->setObjectName(QStringLiteral("RGUSCSSoilType"));
    RGUSCSSoilType->SetItems({QStringLiteral("Gravels"), QStringLiteral("Sands"), QStringLiteral("Silts"),
                              QStringLiteral("Clays"), QStringLiteral("ALL")});
    RGUSCSSoilType->SetItemIndex(ugAll);
    Column_->addWidget(RGUSCSSoilType);
    SGRDUSCS = AddList("SGRDUSCS", 175);
    AddButtons();

    platform::ConnectUserRadioClick(*RGUSCSSoilType, this, [this] { RGUSCSSoilTypeClick(); });
    SGRDUSCS->OnSelectCell = [this](int c, int r, bool& can) { SGRDUSCSSelectCell(c, r, can); };
    resize(230, 460);
    FormCreate();
}

TFRMUSCS::~TFRMUSCS() {
    platform::QuietenForDestruction(*this);
    if (FRMUSCS == this) FRMUSCS = nullptr;
}

void TFRMUSCS::FormCreate() { SelectedUSCSIndex = FirstIndexOf(RGUSCSSoilType->ItemIndex()); }

void TFRMUSCS::FillList() {
    const int group = RGUSCSSoilType->ItemIndex();
    const std::vector<TStr20>& symbols = GroupSymbols(group);
    // The group lists hold their entries from 1 on, as the symbols do.
    int n = 0;
    switch (group) {
        case ugGravels:
        case ugSands: n = 9; break;
        case ugSilts:
        case ugClays: n = 5; break;
        default: n = USCSSymbolCount; break;
    }
    n = std::max(0, std::min<int>(n, int(symbols.size()) - 1));
    SGRDUSCS->ClearCells();
    SGRDUSCS->SetRowCount(n + 1);  // the entries, then one empty row
    for (int r = 0; r < n; ++r) SGRDUSCS->SetCells(0, r, FromAnsi(symbols[std::size_t(r + 1)].str()));
}

void TFRMUSCS::FormActivate() {
    move(PickListLeft, PickListTop);
    FillList();
    SelectedUSCSIndex = FirstIndexOf(RGUSCSSoilType->ItemIndex());
    SGRDUSCS->SetSelection({0, 0, 0, 0});
    if (SGRDUSCS->Row() != 0) SGRDUSCS->SetRow(0);
}

void TFRMUSCS::RGUSCSSoilTypeClick() { FillList(); }

void TFRMUSCS::SGRDUSCSSelectCell(int /*ACol*/, int ARow, bool& CanSelect) {
    CanSelect = true;
    switch (RGUSCSSoilType->ItemIndex()) {
        case ugGravels:
        case ugAll: SelectedUSCSIndex = ARow + 1; break;
        case ugSands: SelectedUSCSIndex = ARow + 10; break;
        case ugSilts:
            if (ARow >= 0 && ARow < 5) SelectedUSCSIndex = SiltIndexes[ARow];
            break;
        case ugClays:
            if (ARow >= 0 && ARow < 5) SelectedUSCSIndex = ClayIndexes[ARow];
            break;
        default: break;
    }
}

void TFRMUSCS::BitBtn1Click() {
    // The empty last row confirms nothing: the list stays open.
    if (SGRDUSCS->Row() == SGRDUSCS->RowCount() - 1) return;
    TStringGrid* g = Main_.SGrdProperties;
    g->setEnabled(true);
    const int layer = GridEditRow - 1;
    if (layer < 1 || layer > LayerCount || layer >= int(Layers.size()))
        RaiseProgramError("THE LAYER OF THIS CLASSIFICATION NO LONGER EXISTS");
    if (SelectedUSCSIndex < 1 || SelectedUSCSIndex > USCSSymbolCount || SelectedUSCSIndex >= int(USCSSymbols.size()))
        RaiseProgramError("PLEASE SELECT A CLASSIFICATION FROM THE LIST");
    TLayer& L = Layers[std::size_t(layer)];
    L.ClassificationIndex = SelectedUSCSIndex;
    // A project document keeps 19 characters of a symbol: the layer takes no more.
    L.USCSClassification =
        TStr20(USCSSymbols[std::size_t(SelectedUSCSIndex)].view().substr(0, DocumentTextCharacters));
    L.USCSAvailable = true;
    const QString symbol = FromAnsi(L.USCSClassification.str());
    g->SetCells(GridEditCol, GridEditRow, symbol);
    DataModified = true;
    g->SetOption(TStringGrid::goTabs, false);
    if (std::size_t(layer) < Main_.LBLLayerArray.size() && Main_.LBLLayerArray[std::size_t(layer)])
        Main_.LBLLayerArray[std::size_t(layer)]->SetCaption(QStringLiteral("Layer %1 %2").arg(layer).arg(symbol));
    // The profile's status line speaks of the layer's data as they are now.
    Main_.ShowProfileThicknesses(RecomputeLayerThicknesses(Layers, LayerCount, UnitSystem));
    close();
    site_windows::TabOutOf(*g);
}

void TFRMUSCS::BitBtn2Click() {
    TStringGrid* g = Main_.SGrdProperties;
    g->setEnabled(true);
    g->SetOption(TStringGrid::goTabs, false);
    close();
    site_windows::TabOutOf(*g);
}
