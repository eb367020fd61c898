#pragma once
// The main window with its long-lived site-data windows (pick lists, SPT and
// CPT windows), driven as the user drives them.
#include "app/CPTUnit.h"
#include "app/MaterialsListU.h"
#include "app/SPTUnit.h"
#include "app/SiteDataWindows.h"
#include "app/SoilStiffnessListU.h"
#include "app/USCSListU.h"
#include "platform/RadioGroup.h"
#include "tests/app/MainWindowFixture.h"

#include <QRadioButton>
#include <QTabBar>

namespace sitedata_test {

using namespace mainwindow_test;

class SiteDataPageTest : public MainWindowTest {
protected:
    void TearDown() override {
        // The site-data windows go before the main window they refer to.
        SiteWindows.clear();
        MainWindowTest::TearDown();
    }

    // The main window and its site-data windows, as the start-up makes them.
    TFRMMain& OpenAll(int units = 0) {
        TFRMMain& w = Open(units);
        CreateSiteDataWindows(w, SiteWindows);
        return w;
    }

    // Gives the main window the focus back (as a click into it does).
    void BackToMain() {
        Window->activateWindow();
        QApplication::processEvents();
    }

    // A click on a cell of any string grid, scrolling it into view first.
    static void ClickGridCell(TStringGrid& g, int c, int r) { user_driver::ClickCell(g, c, r); }

    // Opens the pick list of a layer grid column by a click on the layer's cell.
    void OpenList(int col, int layer) {
        BackToMain();
        ClickCell(col, layer + 1);
        QApplication::processEvents();
    }

    // Picks the material of list row `row` for a layer through the materials list.
    void PickMaterialByList(int layer, int row) {
        OpenList(layer_grid::SoilType, layer);
        ASSERT_TRUE(FRMMaterials->isVisible());
        ClickGridCell(*FRMMaterials->SGRDMaterials, 0, row);
        FRMMaterials->BitBtn1->click();
        BackToMain();
    }

    // Closes the SPT window when typing a blow count opened it.
    void CloseSPTWindow() {
        if (SPTForm && SPTForm->isVisible()) SPTForm->BBTNSPTClose->click();
        BackToMain();
    }

    // The user's choice of a radio item.
    static void Choose(platform::TRadioGroup& group, int index) {
        group.Button(index)->click();
        QApplication::processEvents();
    }

    // A click on a tab of the main page control (the user's page change).
    void ClickPage(int index) { user_driver::ClickTab(*Window->PageControl1->tabBar(), index); }

    // US sand layer 0-10 ft with N = 20 over a clay layer 10-20 ft with N = 8,
    // PI 25 and LL 50; no water table; SPT factors 1.
    void SandOverClay() {
        OpenAll();
        ApplyLayers(2);
        PickMaterialByList(1, 3);   // "SAND", entry 4
        PickMaterialByList(2, 10);  // "CLAY", entry 11
        // "SPT Data Available" opens the SPT window, which is closed again.
        Window->CBSPT->click();
        ASSERT_TRUE(SPTForm->isVisible());
        CloseSPTWindow();
        using namespace layer_grid;
        TypeProfile({EndDepth, SPTBlows, PlasticityIndex, LiquidLimit},
                    {{"10", "20", "", ""},
                     {"20", "8", "25", "50"}});
        ASSERT_TRUE(LayerGeometryDefined);
    }

    std::vector<std::unique_ptr<QWidget>> SiteWindows;
};

}  // namespace sitedata_test
