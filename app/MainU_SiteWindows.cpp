// The main window's side of the site-data windows: opening the pick lists
// beside the pointer, the SPT window and its settings, the CPT values window
// of a layer; and the creation of those windows at start-up.
#include "app/MainU_.h"

#include "app/AnsiText.h"
#include "app/CPTUnit.h"
#include "app/MaterialsListU.h"
#include "app/SPTUnit.h"
#include "app/SiteDataWindows.h"
#include "app/SoilStiffnessListU.h"
#include "app/USCSListU.h"
#include "model/Globals.h"
#include "platform/ControlHelpers.h"
#include "platform/Dialogs.h"
#include "platform/RadioGroup.h"
#include "platform/StringGrid.h"

#include "app/SPTFactorsNotice.h"

#include <algorithm>

#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QSignalBlocker>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QWindow>
#include <utility>

void CreateSiteDataWindows(TFRMMain& Main, std::vector<std::unique_ptr<QWidget>>& Windows) {
    auto materials = std::make_unique<TFRMMaterials>(Main);
    FRMMaterials = materials.get();
    Windows.push_back(std::move(materials));
    auto uscs = std::make_unique<TFRMUSCS>(Main);
    FRMUSCS = uscs.get();
    Windows.push_back(std::move(uscs));
    auto stiffness = std::make_unique<TFRMStiffness>(Main);
    FRMStiffness = stiffness.get();
    Windows.push_back(std::move(stiffness));
    // A factor the SPT window changes shows at once on the Strength
    // Parameters page.
    auto spt = std::make_unique<TSPTForm>();
    SPTFactorsChanged = [&Main] {
        if (Main.PageControl1->currentIndex() == pgStrengthParameters) Main.PerformMaterialsStrengthCalculations();
    };
    SPTForm = spt.get();
    Windows.push_back(std::move(spt));
    auto cpt = std::make_unique<TFRMCPTData>();
    cpt->SetUnitChoice(Main.RGUnits);
    FRMCPTData = cpt.get();
    Windows.push_back(std::move(cpt));
}

// ---------------------------------------------------------------------------
// Pick lists
// ---------------------------------------------------------------------------

void TFRMMain::OpenPickList(int Column) {
    // A list opens from its own cell only: a click into the grid's empty part
    // (below the rows or right of the columns) leaves the current cell alone.
    if (!SGrdProperties->ClickedOnCell()) return;
    QDialog* list = nullptr;
    const int layer = GridEditRow - 1;
    const bool layerExists = layer >= 1 && layer <= LayerCount && layer < static_cast<int>(Layers.size());
    switch (Column) {
        case 4: list = FRMMaterials; break;
        case 5:
            if (FRMUSCS && layerExists) {
                int group = -1;
                switch (Layers[static_cast<std::size_t>(layer)].MaterialType) {
                    case TMaterial::Gravel: group = 0; break;
                    case TMaterial::Sand: group = 1; break;
                    case TMaterial::Silt: group = 2; break;
                    case TMaterial::Clay: group = 3; break;
                    case TMaterial::Organic: break;
                }
                if (group >= 0)
                    platform::SetItemIndex(*FRMUSCS->RGUSCSSoilType, group, [] { FRMUSCS->RGUSCSSoilTypeClick(); });
            }
            list = FRMUSCS;
            break;
        case 8:
            if (FRMStiffness && layerExists) {
                int group = -1;
                switch (Layers[static_cast<std::size_t>(layer)].MaterialType) {
                    case TMaterial::Gravel:
                    case TMaterial::Sand: group = 0; break;
                    case TMaterial::Silt:
                    case TMaterial::Clay: group = 1; break;
                    case TMaterial::Organic: break;
                }
                if (group >= 0)
                    platform::SetItemIndex(*FRMStiffness->RGStiffnessList, group,
                                           [] { FRMStiffness->RGStiffnessListClick(); });
            }
            list = FRMStiffness;
            break;
        default: return;
    }
    if (!list) return;
    // Beside the pointer, ending at least 50 pixels above the bottom of the
    // screen, and wholly on the screen's work area: moved left when the
    // pointer is too near its right edge.
    const QPoint pointer = QCursor::pos();
    PickListLeft = pointer.x();
    PickListTop = pointer.y();
    QScreen* screen = QGuiApplication::screenAt(pointer);
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (screen) {
        const QRect area = screen->availableGeometry();
        // The frame the window manager adds, as far as it is known yet.
        const QSize frame = list->frameGeometry().size() - list->geometry().size();
        const QSize outer = list->size().expandedTo(list->minimumSizeHint()) + frame;
        const int screenHeight = screen->geometry().height();
        if (PickListTop + list->height() > screenHeight - 50) PickListTop = screenHeight - list->height() - 50;
        PickListLeft = std::max(area.left(), std::min(PickListLeft, area.right() + 1 - outer.width()));
        PickListTop = std::max(area.top(), std::min(PickListTop, area.bottom() + 1 - outer.height()));
    }
    // It stands over the main window, whichever page was shown meanwhile.
    list->winId();
    if (QWindow* own = list->windowHandle(); own && windowHandle()) own->setTransientParent(windowHandle());
    list->show();
    list->raise();
    list->activateWindow();
    SGrdProperties->setEnabled(false);
}

// ---------------------------------------------------------------------------
// SPT window
// ---------------------------------------------------------------------------

void TFRMMain::ShowSPTWindow() {
    if (!SPTForm) return;
    // Opened by the first blow count typed into the layer grid, the window
    // shows beside the grid without taking the keyboard: the keys the user
    // goes on typing stay in the cell. Opened from anywhere else it comes
    // to the front with the keyboard.
    // It stands over the main window: opened without the keyboard, it would
    // otherwise be free to open behind it.
    SPTForm->winId();
    if (QWindow* own = SPTForm->windowHandle(); own && windowHandle()) own->setTransientParent(windowHandle());
    QWidget* focus = QApplication::focusWidget();
    const bool typingInGrid = focus && (focus == SGrdProperties || SGrdProperties->isAncestorOf(focus));
    if (!typingInGrid) {
        SPTForm->show();
        SPTForm->raise();
        SPTForm->activateWindow();
        return;
    }
    platform::ShowBesideTyping(*SPTForm, *focus);
}

TSPTWindowSettings TFRMMain::SPTWindowSettings() const {
    if (!SPTForm) return fSPTSettings;
    TSPTWindowSettings s;
    s.SPTType = SPTForm->RGSPTType->ItemIndex();
    s.EnergyEquipment = SPTForm->RGEquipmentForEnergy->ItemIndex();
    s.CE = ToAnsi(SPTForm->EdtCE->text());
    s.BoreholeDiameter = SPTForm->RGBHDiameter->ItemIndex();
    s.CB = ToAnsi(SPTForm->EDTCB->text());
    s.SamplingMethod = SPTForm->RGSamplingMethod->ItemIndex();
    s.CS = ToAnsi(SPTForm->EDTCS->text());
    s.RodLength = SPTForm->RGRodLength->ItemIndex();
    s.CR = ToAnsi(SPTForm->EDTCR->text());
    return s;
}

void TFRMMain::ShowSPTWindowSettings(const TSPTWindowSettings& Settings) {
    fSPTSettings = Settings;
    TSPTForm* f = SPTForm;
    if (!f) return;
    f->RGSPTType->SetItemIndex(Settings.SPTType);
    f->RGEquipmentForEnergy->SetItemIndex(Settings.EnergyEquipment);
    f->RGBHDiameter->SetItemIndex(Settings.BoreholeDiameter);
    f->RGSamplingMethod->SetItemIndex(Settings.SamplingMethod);
    f->RGRodLength->SetItemIndex(Settings.RodLength);
    const std::pair<QLineEdit*, const std::string*> boxes[] = {
        {f->EdtCE, &Settings.CE}, {f->EDTCB, &Settings.CB}, {f->EDTCS, &Settings.CS}, {f->EDTCR, &Settings.CR}};
    for (const auto& [box, text] : boxes) {
        const QSignalBlocker block(box);
        box->setText(FromAnsi(*text));
    }
    // The factors are typed for uncorrected blow counts only.
    if (f->RGSPTType->ItemIndex() >= 0) f->PNLSPTFactors->setVisible(f->RGSPTType->ItemIndex() == 0);
    f->hide();
}

void TFRMMain::StartSiteWindowsAfresh() {
    SPTFactorCE = SPTFactorCB = SPTFactorCS = SPTFactorCR = 1.0;
    SPTDataType = 0;
    fSPTSettings = {};
    if (SPTForm) SPTForm->StartAfresh();
}

// ---------------------------------------------------------------------------
// CPT values window
// ---------------------------------------------------------------------------

void TFRMMain::CPTData() {
    if (!CBCPT->isChecked() || !FRMCPTData) return;
    FRMCPTData->SetUnitChoice(RGUnits);
    FRMCPTData->ShowForLayer(SelectedLayer);
    FRMCPTData->activateWindow();
}
