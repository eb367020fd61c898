// Entering a page of the main page control. Only the user's choice of a page
// runs it (selecting a page from code does not), and code that refreshes the
// page shown calls it directly.
#include "app/MainU_.h"

#include "model/Globals.h"
#include "model/GlobalsPages.h"
#include "model/NumberText.h"
#include "model/ScopedValue.h"
#include "platform/ControlHelpers.h"
#include "platform/Dialogs.h"
#include "platform/RadioGroup.h"
#include "platform/StringGrid.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <cmath>

namespace {

// The show-hints flag of each main page.
bool& PageHintFlag(int Page) {
    switch (Page) {
        case pgStrengthParameters: return ShowHintsStrength;
        case pgShallowBC: return ShowHintsShallow;
        case pgPileBearingCapacity: return ShowHintsPiles;
        case pgExpansive: return ShowHintsExpansive;
        case pgFlexibleWalls: return ShowHintsFlexibleWalls;
        case pgSlopeStability: return ShowHintsSlope;
        case pgHelicalPiles: return ShowHintsHelical;
        case pgGravityCantileverWalls: return ShowHintsGravityWalls;
        default: return ShowHintsGeotechnical;
    }
}

}  // namespace

int TFRMMain::PageHelpContext(int Page) const {
    switch (Page) {
        case pgGeotechnicalData: return 110;
        case pgStrengthParameters: return 120;
        case pgShallowBC: return 130;
        case pgPileBearingCapacity: return 140;
        case pgExpansive: return 150;
        case pgFlexibleWalls: return 160;
        case pgSlopeStability: return 170;
        case pgHelicalPiles: return 180;
        case pgGravityCantileverWalls:
            if (PageControl5 && PageControl5->currentWidget() == TSGravityWall) return 190;
            if (PageControl5 && PageControl5->currentWidget() == TSCantileverWall) return 200;
            return -1;
        default: return -1;
    }
}

void TFRMMain::PageControl1Change(QObject* Sender) {
    const int page = PageControl1->currentIndex();
    // Refusals: the program state stays as it was.
    if (!LayerGeometryDefined && page != pgGeotechnicalData) {
        SelectPage(pgGeotechnicalData);
        platform::ShowInformationMessage(QStringLiteral(
            "PLEASE DEFINE THE GEOMETRY OF EACH LAYER (START DEPTH, AND END DEPTH) IN THE GEOTECHNICAL DATA TO SEE "
            "THE STRENGTH PARAMETERS AND BEARING CAPACITY"));
        return;
    }
    if (page == pgExpansive && !FoundationPageVisited) {
        SelectPage(PreviousPageIndex);
        platform::ShowInformationMessage(
            QStringLiteral("YOU MUST DEFINE SHALLOW OR PILE FOUNDATIONS BEFORE YOU ACCESS THE EXPANSIVE SOILS PAGE"));
        return;
    }

    const TScopedValue inEntry(fInPageEntry, true);
    // Results made on a profile that has changed since go from every page.
    ProfileMayHaveChanged();

    // The hints box follows the page (the show-hints switch runs when it
    // changes; within this entry it does not enter the page a second time).
    platform::SetChecked(*CBShowHints, PageHintFlag(page), [this] { CBShowHintsClick(); });
    const int context = PageHelpContext(page);
    if (context >= 0) HelpContext = context;
    // The hinted controls follow the box; leaving the slope page ends the
    // slope line being drawn.
    ShowHints();
    if (page != pgSlopeStability) SlopeLineInProgress = false;

    // The page's own work.
    switch (page) {
        case pgGeotechnicalData:
            PreviousPageIndex = 0;
            break;
        case pgStrengthParameters: {
            PreviousPageIndex = 1;
            for (int i = 1; i <= LayerCount && i + 1 < SGrdStrength->RowCount(); ++i)
                SGrdStrength->SetCells(1, i + 1, Layers[static_cast<std::size_t>(i)].Drained ? "DRAINED" : "UNDRAINED");
            if (!CBSPT->isChecked() && CBCPT->isChecked()) {
                if (RGGranularStrength->ItemIndex() == 0)
                    platform::SetItemIndex(*RGGranularStrength, 1, [this] { RGGranularStrengthClick(); });
                if (RGFinesStrength->ItemIndex() == 0)
                    platform::SetItemIndex(*RGFinesStrength, 1, [this] { RGFinesStrengthClick(); });
            }
            PerformMaterialsStrengthCalculations();
            break;
        }
        case pgShallowBC: {
            Panel10->hide();
            PreviousPageIndex = 2;
            const int w = SGrdShallowBC->ClientWidth() / 5 - 10;
            for (int c = 0; c < SGrdShallowBC->ColCount(); ++c) SGrdShallowBC->SetColWidths(c, w);
            for (int c : {0, 1}) SGrdShallowBC->SetColWidths(c, static_cast<int>(std::lround(0.92 * w)));
            SGrdShallowBC->SetColWidths(2, static_cast<int>(std::lround(1.15 * w)));
            for (int c : {3, 4}) SGrdShallowBC->SetColWidths(c, w - 10);
            platform::ShowStoredText(*EDTFS, QString::fromStdString(FloatToTextFixed(ShallowFoundationFS, 3, 1)), {});
            PerformMaterialsStrengthCalculations();
            SGrdShallowBC->SetHint(QStringLiteral(
                "RIGHT CLICK ON ANY LINE TO SELECT A FOOTING AND PRODUCE A STRUCTURAL DESIGN FOR THAT FOOTING"));
            SGrdShallowBC->SetShowHint(ShowHintsShallow && SettlementsReliable);
            FoundationPageVisited = true;
            ShallowPageVisited = true;
            Panel10->show();
            break;
        }
        case pgPileBearingCapacity:
            PilePageEntry();
            break;
        case pgSlopeStability:
            SlopePageEntered();
            break;
        case pgExpansive:
            ExpansivePageEntry(Sender);
            break;
        case pgGravityCantileverWalls:
            GravityWallsPageEntry();
            break;
        case pgFlexibleWalls:
            FlexibleWallsPageEntry();
            break;
        default:
            // The Helical Piles page needs no work of its own on entry.
            break;
    }

    ElasticForm1AfterResize();
    if (page == pgShallowBC) BBTNFoundationDesignClick();
    if (page == pgPileBearingCapacity) BBTNPileAxialDesign->show();
}

void TFRMMain::PageControl1MouseMove() { ShowControlHint(EDTMaxSettlement, ShowHintsShallow); }
