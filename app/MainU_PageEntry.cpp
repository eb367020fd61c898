// Entering a page of the main page control. Only the user's choice of a page
// runs it (selecting a page from code does not), and code that refreshes the
// page shown calls it directly.
#include "app/MainU_.h"

#include "model/Globals.h"
#include "platform/ControlHelpers.h"
#include "platform/Dialogs.h"
#include "platform/RadioGroup.h"
#include "platform/StringGrid.h"

#include <QCheckBox>
#include <QTabWidget>

void TFRMMain::PageControl1Change(QObject* Sender) {
    const int page = PageControl1->currentIndex();
    if (!LayerGeometryDefined && page != pgGeotechnicalData) {
        SelectPage(pgGeotechnicalData);
        platform::ShowInformationMessage(QStringLiteral(
            "PLEASE DEFINE THE GEOMETRY OF EACH LAYER (START DEPTH, AND END DEPTH) IN THE GEOTECHNICAL DATA TO SEE "
            "THE STRENGTH PARAMETERS AND BEARING CAPACITY"));
        return;
    }
    switch (page) {
        case pgGeotechnicalData:
            HelpContext = 110;
            PreviousPageIndex = 0;
            break;
        case pgStrengthParameters: {
            HelpContext = 120;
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
        default:
            break;
    }
    ElasticForm1AfterResize();
}
