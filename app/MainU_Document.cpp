// The project document commands of the main window: "Save Geotechnical Data",
// "Read Geotechnical Data", "Save Slope Data", Clear Data, and the saving and
// printing of the slope drawing.
//
// A document is written whole through a temporary file that replaces the
// target only when complete, so a failed write leaves the old file as it was.
// A document is read whole and decoded into a record of its own first
// (app/ProjectDocument.h); only a document that passed every check reaches
// the model, so a damaged or foreign file gives one message and changes
// nothing: neither the model, nor the file name, nor the flags. The program
// then takes the document's unit system, the model takes the document
// (ApplyMainSection of model/MainSection.h), and the site-data pages are
// written once from the model with no edit handler run. Once nothing of the
// read can fail, the pages whose inputs no document holds start as a fresh
// start in the document's unit system starts them.
#include "app/MainU_.h"
#include "app/MainPageTable.h"
#include "app/MaterialsListU.h"
#include "model/DesignRange.h"
#include "model/LayerThickness.h"
#include "app/Printing.h"

#include "app/GridColumns.h"
#include "app/ProjectDocument.h"
#include "app/ReplaceConsent.h"
#include "app/UiText.h"
#include "app/controls/LayerStrip.h"
#include "app/controls/ZKRulers.h"
#include "model/BinaryFile.h"
#include "model/Globals.h"
#include "model/GlobalsPages.h"
#include "model/GlobalsSoil.h"
#include "model/GlobalsUnits.h"
#include "model/NumberText.h"
#include "model/MainSection.h"
#include "model/ProgramError.h"
#include "model/ScopedValue.h"
#include "model/SlopeGeometry.h"
#include "model/SoilProfile.h"
#include "platform/ControlHelpers.h"
#include "platform/Dialogs.h"
#include "platform/Guard.h"
#include "platform/LineChart.h"
#include "platform/MathImage.h"
#include "platform/PageControls.h"
#include "platform/PrintSetup.h"
#include "platform/RadioGroup.h"
#include "platform/StringGrid.h"
#include "slope/ui/SlopeGraphPicture.h"
#include "slope/ui/SlopeOptionDefaults.h"
#include "shallow/ui/FootingStructuralDesignU.h"
#include "walls/ui/GravityWallsClear.h"
#include "slope/ui/SlopeLimitEdit.h"

#include <QAction>
#include <QApplication>
#include <QByteArray>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <QSignalBlocker>
#include <QVariant>
#include <QTabWidget>
#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <tuple>
#include <utility>

namespace {

using ui_text::Fixed;

constexpr const char* kProgramCaption = "Stratavon by Zelkor Engineering";
constexpr const char* kSaveTitle = "SAVE DATA";
constexpr const char* kSaveFilter = "Zelkor Data Files|*.zkd";
constexpr const char* kOpenTitle = "OPEN EXISTING GEOTECHNICAL DATA DOCUMENT";
constexpr const char* kOpenFilter = "Zelkor data files|*.zkd";
constexpr const char* kDefaultExt = "zkd";
constexpr const char* kOverwriteQuestion = "File already exists!  Overwrite?";
constexpr const char* kReadQuestion =
    "WOULD YOU LIKE TO SAVE YOUR GEOTECHNICAL DATA BEFORE YOU OPEN ANOTHER DOCUMENT?";
constexpr const char* kSelectFileMessage = "NOW SELECT DATA FILE TO OPEN";
constexpr const char* kClearQuestion = "WOULD YOU LIKE TO SAVE YOUR DATA BEFORE IT IS CLEARED?";
constexpr const char* kGraphTitle = "SAVE SLOPE STABILITY GRAPH ";
constexpr const char* kGraphFilter = "Graphics Files|*.jpg|Graphics Files|*.png";
constexpr const char* kGraphDefaultExt = "jpg";
// A project document is small: its layers, and the points of a slope model.
constexpr std::size_t kLargestDocument = std::size_t(64) * 1024 * 1024;

// File names pass between Qt and the model as the bytes of the file system.
QString QtFileName(const std::string& name) { return QFile::decodeName(QByteArray::fromStdString(name)); }
std::string ModelFileName(const QString& name) { return QFile::encodeName(name).toStdString(); }

// The folder of a file name with its trailing separator.
std::string FolderOf(const QString& chosen) {
    QString folder = QFileInfo(chosen).absolutePath();
    if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
    return ModelFileName(folder);
}

// Yes to "File already exists!  Overwrite?" when the file exists.
bool MayWrite(const QString& chosen) {
    if (!QFileInfo::exists(chosen)) return true;
    return platform::MessageDlg(QString::fromLatin1(kOverwriteQuestion), platform::TMsgDlgType::Confirmation,
                                platform::mbYesNoCancel) == platform::TModalResult::Yes;
}

// The read's trial of a decoded document (below).
void TrialReadDocument(const TProjectDocument& document);

}  // namespace

QRect SlopeGraphPrintRect(int PageWidth, int PageHeight, int PictureWidth, int PictureHeight) {
    return PicturePlacement(PageWidth, PageHeight, PictureWidth, PictureHeight);
}

void TFRMMain::ConnectDocumentCommands() {
    const auto on = [this](QAction* item, void (TFRMMain::*handler)()) {
        item->setEnabled(true);
        connect(item, &QAction::triggered, this, [this, handler] { platform::Guard([&] { (this->*handler)(); }); });
    };
    on(ReadData1, &TFRMMain::ReadData1Click);
    on(SaveData1, &TFRMMain::SaveData1Click);
    on(SaveSlopeData1, &TFRMMain::SaveSlopeData1Click);
    on(SaveSlopeStabilityGraph1, &TFRMMain::SaveSlopeStabilityGraph1Click);
    on(PrintSlopeStabilityGraph1, &TFRMMain::PrintSlopeStabilityGraph1Click);
    BBTNClearData->setEnabled(true);
    platform::ConnectClick(*BBTNClearData, this, [this] { BBTNClearDataClick(); });
}

void TFRMMain::ShowDocumentCaption(const std::string& FileName) {
    QString caption = QString::fromLatin1(kProgramCaption);
    if (!FileName.empty()) caption += QStringLiteral("   ") + QtFileName(FileName);
    setWindowTitle(caption);
}

// ---------------------------------------------------------------------------
// Writing
// ---------------------------------------------------------------------------

TMainSectionSwitches TFRMMain::MainSectionSwitches() const {
    TMainSectionSwitches s;
    s.SPTAvailable = CBSPT->isChecked();
    s.SPT = SPTWindowSettings();
    s.CPTAvailable = CBCPT->isChecked();
    s.GranularSource = RGGranularStrength->ItemIndex();
    s.FinesSource = RGFinesStrength->ItemIndex();
    return s;
}

TProjectDocument TFRMMain::CaptureDocument(bool WithSlopeSection) const {
    TProjectDocument d;
    d.Main = CaptureMainSection(MainSectionSwitches());
    d.HasSlopeSection = WithSlopeSection;
    if (WithSlopeSection) d.Slope = CaptureSlopeSection();
    return d;
}

std::vector<std::uint8_t> TFRMMain::DocumentBytesToSave(bool WithSlopeSection) const {
    if (LayerCount < 1) RaiseProgramError("THERE IS NO LAYER TO SAVE");
    // A model the document cannot hold is refused here, before any question
    // about the file: nothing is asked and nothing is written.
    const TProjectDocument document = CaptureDocument(WithSlopeSection);
    std::vector<std::uint8_t> bytes = EncodeProjectDocument(document);
    // What the save writes the read takes: the read's trial runs first.
    try {
        TrialReadDocument(document);
    } catch (const EProgramError& e) {
        RaiseProgramError(std::string(UnsavableDocumentPrefix) + e.what());
    }
    return bytes;
}

bool TFRMMain::WriteDocumentBytes(const std::string& FileName, const std::vector<std::uint8_t>& Bytes) {
    // The document is the user's choice: written through a link to it, and
    // over a read-only file or another user's only when the user says so.
    TReplaceOptions options;
    if (!AgreeToReplaceChosenFile(FileName, options)) return false;
    WriteFileReplacing(FileName, Bytes, options);
    return true;
}

bool TFRMMain::WriteDocumentFile(const std::string& FileName, bool WithSlopeSection) {
    return WriteDocumentBytes(FileName, DocumentBytesToSave(WithSlopeSection));
}

void TFRMMain::SaveData1Click() { SaveDocumentAs(); }

bool TFRMMain::SaveDocumentAs(bool WithSlopeSection) {
    platform::TFileDialogOptions options;
    options.Title = QString::fromLatin1(kSaveTitle);
    options.StartFolder = QtFileName(DataFolder);
    options.Filter = QString::fromLatin1(kSaveFilter);
    options.DefaultExt = QString::fromLatin1(kDefaultExt);
    options.FileName = QtFileName(CurrentDataFile);
    QString chosen;
    // A cancelled or declined save writes nothing and leaves the data changed.
    if (!platform::SaveFileDialog(options, chosen)) return false;
    DataFolder = FolderOf(chosen);
    // The slope model goes with every save that finds slope data in it. The
    // model is checked before the user is asked to overwrite a file.
    const std::vector<std::uint8_t> bytes = DocumentBytesToSave(WithSlopeSection || SlopeModelHasData());
    if (!MayWrite(chosen)) return false;
    const std::string name = ModelFileName(chosen);
    if (!WriteDocumentBytes(name, bytes)) return false;
    CurrentDataFile = name;
    ShowDocumentCaption(name);
    DataModified = false;
    return true;
}

bool TFRMMain::SaveCurrentFile() {
    if (CurrentDataFile.empty()) return false;
    if (!WriteDocumentFile(CurrentDataFile, SlopeModelHasData())) return false;
    DataModified = false;
    return true;
}

void TFRMMain::SaveSlopeData1Click() {
    // Every fill is stored with the Mohr-Coulomb strength.
    for (std::size_t j = 1; j < Fills.size(); ++j) Fills[j].StrengthMethod = 0;
    SaveDocumentAs(true);
}

// ---------------------------------------------------------------------------
// Reading
// ---------------------------------------------------------------------------

void TFRMMain::ReadData1Click() {
    if (DataModified) {
        const platform::TModalResult answer = platform::MessageDlg(
            QString::fromLatin1(kReadQuestion), platform::TMsgDlgType::Confirmation, platform::mbYesNoCancel);
        if (answer != platform::TModalResult::Yes && answer != platform::TModalResult::No) return;
        if (answer == platform::TModalResult::Yes) {
            // An untitled project is named in the save dialog; the read goes
            // on only when the data were written.
            const bool saved = CurrentDataFile.empty() ? SaveDocumentAs() : SaveCurrentFile();
            if (!saved) return;
        }
    }
    platform::ShowInformationMessage(QString::fromLatin1(kSelectFileMessage));
    platform::TFileDialogOptions options;
    options.Title = QString::fromLatin1(kOpenTitle);
    options.StartFolder = QtFileName(DataFolder);
    options.Filter = QString::fromLatin1(kOpenFilter);
    QString chosen;
    if (!platform::OpenFileDialog(options, chosen)) return;
    const std::string folder = FolderOf(chosen);
    DataFolder = IsExistingFolder(folder) ? folder : ProgramFolder;
    ReadDocumentFile(ModelFileName(chosen));
}

void (*DocumentReadStepCheck)(TDocumentReadStep Step) = nullptr;

namespace {
void Step(TDocumentReadStep step) {
    if (DocumentReadStepCheck) DocumentReadStepCheck(step);
}

// The read's trial of a document that passed its checks: the values derived
// from its layers worked out with the program state put back. It judges the
// document alone (what a page holds typed and not applied never decides
// whether a file is sound): a read refuses the document with the first
// problem, and a save refuses to write what the read would refuse.
void TrialReadDocument(const TProjectDocument& document) {
    const TMainSection& s = document.Main;
    TrialApplyMainSection(s, static_cast<std::uint8_t>(s.HasUnitSystem ? s.UnitSystemValue : 0));
}
}  // namespace

namespace {

// The inputs every window of the program shows, as they stand: the text and
// the properties of every edit, the state of every check box and of every
// radio button outside a radio group, the item of every radio group and
// combo box, and every cell of every grid. A unit switch writes the pages'
// edits afresh from the values stored behind them (a typed "2" comes back as
// "2.00", a text typed and not yet run as the value stored before it); a read
// that fails after its switch puts these back, with no handler run, so that
// every page shows what it showed before the read.
class TShownInputs {
public:
    TShownInputs() {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            Take(top);
            for (QWidget* w : top->findChildren<QWidget*>()) Take(w);
        }
        // A radio group's buttons follow its item; the others keep their own state.
        for (QRadioButton* radio : fRadios)
            if (!fGroupButtons.count(radio)) fButtons.emplace_back(radio, radio->isChecked());
        fRadios.clear();
    }

    void PutBack() const {
        // A combo box first: the edit of one that takes typing shows its item,
        // and then the text it showed.
        for (const auto& [box, item] : fCombos) {
            if (!box) continue;
            const QSignalBlocker quiet(box.data());
            box->setCurrentIndex(item);
        }
        for (const TEditInput& e : fEdits) {
            if (!e.Edit) continue;
            const QSignalBlocker quiet(e.Edit.data());
            if (e.Edit->text() != e.Text) e.Edit->setText(e.Text);
            for (const auto& [name, value] : e.Properties) e.Edit->setProperty(name.constData(), value);
        }
        for (const auto& [button, checked] : fButtons) {
            if (!button) continue;
            const QSignalBlocker quiet(button.data());
            button->setChecked(checked);
        }
        for (const auto& [group, item] : fGroups)
            if (group && group->ItemIndex() != item) group->SetItemIndex(item);
        for (const TGridInput& g : fGrids) {
            if (!g.Grid) continue;
            if (g.Grid->RowCount() != g.Rows) g.Grid->SetRowCount(g.Rows);
            if (g.Grid->ColCount() != g.Cols) g.Grid->SetColCount(g.Cols);
            for (int r = 0; r < g.Rows; ++r)
                for (int c = 0; c < g.Cols; ++c) {
                    const QString& text = g.Cells[static_cast<std::size_t>(r * g.Cols + c)];
                    if (g.Grid->Cells(c, r) != text) g.Grid->SetCells(c, r, text);
                }
        }
    }

private:
    struct TEditInput {
        QPointer<QLineEdit> Edit;
        QString Text;
        std::vector<std::pair<QByteArray, QVariant>> Properties;
    };
    struct TGridInput {
        QPointer<TStringGrid> Grid;
        int Rows = 0, Cols = 0;
        std::vector<QString> Cells;
    };

    void Take(QWidget* w) {
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            TEditInput input{e, e->text(), {}};
            for (const QByteArray& name : e->dynamicPropertyNames())
                input.Properties.emplace_back(name, e->property(name.constData()));
            fEdits.push_back(std::move(input));
        } else if (auto* group = qobject_cast<platform::TRadioGroup*>(w)) {
            fGroups.emplace_back(group, group->ItemIndex());
            for (int i = 0; i < group->Count(); ++i) fGroupButtons.insert(group->Button(i));
        } else if (auto* box = qobject_cast<QComboBox*>(w)) {
            fCombos.emplace_back(box, box->currentIndex());
        } else if (auto* grid = qobject_cast<TStringGrid*>(w)) {
            TGridInput input{grid, grid->RowCount(), grid->ColCount(), {}};
            input.Cells.reserve(static_cast<std::size_t>(input.Rows) * static_cast<std::size_t>(input.Cols));
            for (int r = 0; r < input.Rows; ++r)
                for (int c = 0; c < input.Cols; ++c) input.Cells.push_back(grid->Cells(c, r));
            fGrids.push_back(std::move(input));
        }
        if (auto* check = qobject_cast<QCheckBox*>(w)) fButtons.emplace_back(check, check->isChecked());
        if (auto* radio = qobject_cast<QRadioButton*>(w)) fRadios.push_back(radio);
    }

    std::vector<TEditInput> fEdits;
    std::vector<std::pair<QPointer<QAbstractButton>, bool>> fButtons;
    std::vector<std::pair<QPointer<platform::TRadioGroup>, int>> fGroups;
    std::vector<std::pair<QPointer<QComboBox>, int>> fCombos;
    std::vector<TGridInput> fGrids;
    std::vector<QRadioButton*> fRadios;
    std::set<const QRadioButton*> fGroupButtons;
};

}  // namespace

namespace {

// The layers of the program whose unit weight comes from their cone readings
// (the correlation the CPT layering gives its layers) and differs from the
// weight of their USCS classification, which a document saved before the
// readings set the weight showed: one text naming each with both weights,
// or empty.
QString ConeUnitWeightsNotice(bool SPTUnitWeights) {
    const TSoilProfile profile = CurrentSoilProfile();
    const QString unit = QString::fromStdString(UnitWeightUnitLabel(profile.UnitSystem));
    QStringList lines;
    for (int k = 1; k <= profile.LayerCount && k < static_cast<int>(profile.Layers.size()); ++k) {
        const TLayer& L = profile.Layers[static_cast<std::size_t>(k)];
        double cone = 0.0;
        if ((SPTUnitWeights && L.SPTDataAvailable) || !EstimateUnitWeightByCPT(profile, L, cone)) continue;
        const double uscs = EstimateUnitWeightByUSCS(profile, L);
        if (Fixed(uscs, 6, 1) == Fixed(L.UnitWeight, 6, 1)) continue;
        lines << QStringLiteral("LAYER %1: %2 %3 FROM ITS CONE READINGS (BY ITS USCS CLASSIFICATION %4 %3)")
                     .arg(k)
                     .arg(Fixed(L.UnitWeight, 6, 1), unit, Fixed(uscs, 6, 1));
    }
    if (lines.isEmpty()) return {};
    return QStringLiteral(
               "THE UNIT WEIGHTS OF THESE LAYERS ARE TAKEN FROM THEIR CONE TIP AND SIDE RESISTANCES, AS THE CPT "
               "LAYERING TAKES THEM, AND NOT FROM THEIR USCS CLASSIFICATION: WHERE THE DOCUMENT WAS LAST SHOWN WITH "
               "THE OTHER WEIGHTS, THE STRENGTHS AND RESULTS CHANGE WITH THEM.\n") +
           lines.join(QLatin1Char('\n')) +
           QStringLiteral("\nTYPE A LAYER'S DRY UNIT WEIGHT AND WATER CONTENT TO SET ITS WEIGHT.");
}

}  // namespace

void TFRMMain::ReadDocumentFile(const std::string& FileName) {
    // The whole file is decoded and checked before anything changes.
    const TProjectDocument document = DecodeProjectDocument(ReadWholeFile(FileName, kLargestDocument, TFileOrigin::Chosen), MaterialNameCount);
    // The values derived from the layers are worked out once on trial, with
    // the program state put back: a document that cannot be taken is refused
    // here as the damaged file it is, before the model or a page changes.
    // What a page holds typed and not applied plays no part in it.
    try {
        TrialReadDocument(document);
    } catch (const EProgramError& e) {
        RaiseProgramError(std::string(DamagedDocumentMessage) + " (" + e.what() + ")");
    }

    // The steps of the read: the document into the model and the pages.
    // Restoring: the program's own state put back after a step failed (the
    // label sizes stay as they are). The pages outside the document are
    // started afresh only once the read has succeeded (below), so a failed
    // read never reaches them: the unit switch back returns their values.
    bool finesByCPTWithoutData = false;
    auto apply = [this, &finesByCPTWithoutData](const TProjectDocument& read, bool Restoring) {
        const TMainSection& section = read.Main;
        // The pages' results belong to the data read before: no rerun of them
        // happens while the document comes in, and none of them stays beside it.
        FoundationPageVisited = false;
        ShallowPageVisited = false;
        PilePageVisited = false;
        ClearPileGroupResults();
        // The slope model is the document's, or none; no caption of a circle of
        // the project before stays.
        BBTNClearSlopeGraphClick();
        LblFailureCircleXYR->clear();
        Step(TDocumentReadStep::SlopeCleared);

        // The program takes the document's unit system (US customary when it has
        // none) before anything of the document goes in: the inputs of the pages
        // follow it as the unit switch makes them, and the document's values then
        // go in as stored, with nothing converted after them.
        const int units = section.HasUnitSystem ? section.UnitSystemValue : 0;
        // The read ends on the Geotechnical Data page: the switch comes back
        // to it, so no other page is entered (nor speaks) while the document
        // comes in.
        SelectPage(pgGeotechnicalData);
        platform::SetItemIndex(*RGUnits, units, [this] { RGUnitsClick(); });
        if (UnitSystem != units) {
            UnitSystem = static_cast<std::uint8_t>(units);
            SetLabels();
        }
        ClearShallowResults();
        Step(TDocumentReadStep::UnitsSwitched);

        // The strengths come from the layers with the conservatism a fresh
        // start has (no document holds one), so a document gives the same
        // strengths whatever project was open before it.
        if (!Restoring) StartStrengthAggressivenessAfresh();
        // The document into the model, then the site-data pages from the model,
        // the Geotechnical Data page shown.
        const TMainSectionDerived derived = ApplyMainSection(section, TLayerTable::New);
        Step(TDocumentReadStep::LayersApplied);
        platform::SetChecked(*CBShowLayers, false, [this] { CBShowLayersClick(); });
        PNLLayers->hide();
        SelectPage(pgGeotechnicalData);
        SelectPileSubPage(PileSubPage::Axial);
        RefreshSiteDataPages(section, derived, DocumentRefresh);
        Step(TDocumentReadStep::PagesRefreshed);
        if (read.HasSlopeSection) ReadSlopeData(read.Slope);
        Step(TDocumentReadStep::SlopeRead);
        if (!Restoring) {
            LayerLabelFontSize = 11;
            GradeLabelFontSize = 11;
            ZoomFontSize = 22;
        }
        Step(TDocumentReadStep::PageDefaultsWritten);
        FoundationPageVisited = false;
        ShallowPageVisited = false;
        PilePageVisited = false;
        ClearPileGroupResults();
        if (LayerCount <= 10) platform::SetChecked(*CBShowLayers, true, [this] { CBShowLayersClick(); });
        finesByCPTWithoutData = derived.FinesByCPTWithoutData;
        Step(TDocumentReadStep::Done);
    };

    // What the program holds, put back whole should a later step fail: the
    // model as a document, the file name, the caption, the modified flag and
    // the page shown. Exit then never saves one document's data under
    // another's name.
    TProjectDocument before;
    bool restorable = true;
    try {
        before = CaptureDocument(true);
    } catch (const EProgramError&) {
        restorable = false;
    }
    const std::string fileBefore = CurrentDataFile;
    const QString titleBefore = windowTitle();
    const bool modifiedBefore = DataModified;
    const int pageBefore = CurrentPage();
    const std::array<bool, 3> visitedBefore = {FoundationPageVisited, ShallowPageVisited, PilePageVisited};
    const std::array<double, 6> windowBefore = {SlopeXMin, SlopeXMax, SlopeYMin, SlopeYMax, SlopeXRange, SlopeYRange};
    const bool spacingStaleBefore = SlopeGridSpacingStale;
    const auto conservatismBefore = std::pair{GranularConservatism, FinesConservatism};
    const TShownInputs inputsBefore;
    try {
        apply(document, false);
    } catch (...) {
        // The strengths of the document before are derived as they were.
        std::tie(GranularConservatism, FinesConservatism) = conservatismBefore;
        if (restorable) {
            const TScopedValue noStepCheck(DocumentReadStepCheck, nullptr);
            try {
                apply(before, true);
            } catch (...) {
            }
        }
        CurrentDataFile = fileBefore;
        setWindowTitle(titleBefore);
        DataModified = modifiedBefore;
        SelectPage(pageBefore);
        FoundationPageVisited = visitedBefore[0];
        ShallowPageVisited = visitedBefore[1];
        PilePageVisited = visitedBefore[2];
        SlopeXMin = windowBefore[0];
        SlopeXMax = windowBefore[1];
        SlopeYMin = windowBefore[2];
        SlopeYMax = windowBefore[3];
        SlopeXRange = windowBefore[4];
        SlopeYRange = windowBefore[5];
        SlopeGridSpacingStale = spacingStaleBefore;
        // Every page shows the inputs it showed before the read (the slope
        // page's drawing limits with the values they stand for).
        inputsBefore.PutBack();
        throw;
    }
    CurrentDataFile = FileName;
    ShowDocumentCaption(FileName);
    // A read opens another project, and nothing of it can fail any more: the
    // pages whose inputs no document holds start as a fresh start in the
    // document's unit system starts them (never with the last project's
    // values, nor with values of the other system converted).
    WriteDocumentPageDefaults();
    DataModified = false;
    // The undrained strength the document asked for cannot be had: the user
    // is told that the SPT data stand in for it.
    if (finesByCPTWithoutData) platform::ShowErrorMessage(QString::fromLatin1(kNoCPTDataMessage));
    // Layers whose weights come from their cone readings: said once for
    // each document, on its first read.
    static std::set<std::string> toldOfConeWeights;
    const QString cone = ConeUnitWeightsNotice(CBSPT->isChecked());
    if (!cone.isEmpty() && toldOfConeWeights.insert(FileName).second) platform::ShowInformationMessage(cone);
}

void TFRMMain::RefreshSiteDataPages(const TMainSection& s, const TMainSectionDerived& derived,
                                    const TSiteDataRefresh& How) {
    const TScopedValue quiet(EditHandlersActive, false);
    // The number of layers, both grids with a row per layer and the strip.
    const int n = LayerCount;
    if (How.WholeDocument) {
        EdtLayers->blockSignals(true);
        EdtLayers->setText(QString::number(n));
        EdtLayers->blockSignals(false);
        EdtLayersApply->setText(QString::number(n));
    }
    ShowLayerRows(n);
    for (int i = 1; i <= n; ++i) ShowLayerRow(i);

    // The derived values: the thicknesses, then the strength parameters in
    // the order they were derived, with the typed strengths between them.
    ShowProfileThicknesses(derived.Thicknesses);
    if (!derived.Refreshes.empty()) ShowStrengthRefresh(derived.Refreshes.front());
    if (s.StrengthsPresent) ShowTypedStrengths(s);
    if (derived.Refreshes.size() > 1) ShowStrengthRefresh(derived.Refreshes.back());
    if (!derived.Refreshes.empty()) {
        MarkStrengthSourceGaps();
        ShowCompatibility(derived.Compatibility);
    }
    // The layer grid's cell last edited is the thickness of the last layer,
    // as after the recomputation of the layers.
    fLayerCellBefore = {};
    if (n >= 1) {
        GridEditCol = layer_grid::Thickness;
        GridEditRow = n + 1;
        SGrdProperties->SetOption(TStringGrid::goEditing, true);
        ForgetLayerCellBefore();
    }
    PNLLayers->setVisible(CBShowLayers->isChecked());

    // "SPT Data Available" with the SPT window's settings (a decimal point in
    // its factors); the window opens when the box is checked from now on.
    CBSPT->blockSignals(true);
    CBSPT->setChecked(s.SPTAvailable);
    CBSPT->blockSignals(false);
    if (s.SPTAvailable) {
        if (How.SPTWindowOpensAfterSettings) SPTFormOnCheck = true;
        TSPTWindowSettings spt = s.SPT;
        if (How.FactorTextsToDecimalPoint)
            for (std::string* text : {&spt.CE, &spt.CB, &spt.CS, &spt.CR}) *text = NormalizeDecimalSeparator(*text);
        ShowSPTWindowSettings(spt);
    }
    // "CPT Avg Data Available" and the strength sources in force.
    CBCPT->blockSignals(true);
    CBCPT->setChecked(s.CPTAvailable);
    CBCPT->blockSignals(false);
    CBCPTFull->blockSignals(true);
    CBCPTFull->setChecked(false);
    CBCPTFull->blockSignals(false);
    RGGranularStrength->SetItemIndex(GranularStrengthSource);
    RGFinesStrength->SetItemIndex(FinesStrengthSource);
    // The water table: the edit shows two decimals, the depth keeps the
    // stored value; the walls take it as their upstream water.
    CBWaterTable->blockSignals(true);
    CBWaterTable->setChecked(WaterTableDefined);
    CBWaterTable->blockSignals(false);
    EDTWaterTableDepth->setEnabled(WaterTableDefined);
    if (WaterTableDefined || How.WholeDocument) {
        EDTWaterTableDepth->blockSignals(true);
        EDTWaterTableDepth->setText(WaterTableDefined ? Fixed(WaterTableDepth, 15, 2) : QStringLiteral("0"));
        EDTWaterTableDepth->blockSignals(false);
    }
    if (WaterTableDefined && How.WallsToldOfWaterTable) WaterTableChangedForWalls();
}

void TFRMMain::ShowTypedStrengths(const TMainSection& s) {
    auto fixed2 = [](double v) { return Fixed(v, 15, 2); };
    const int n = std::min<int>(LayerCount, static_cast<int>(s.Strengths.size()));
    for (int i = 1; i <= n; ++i) {
        const TLayerStrengths& t = s.Strengths[static_cast<std::size_t>(i - 1)];
        const int row = i + 1;
        SGrdStrength->SetCells(6, row, fixed2(t.cohesion));
        SGrdStrength->SetCells(7, row, fixed2(t.FrictionAngle));
        if (t.OCR >= 1) SGrdStrength->SetCells(8, row, fixed2(t.OCR));
        if (t.Cc > 0.0001) SGrdStrength->SetCells(9, row, fixed2(t.Cc));
        if (t.Cr > 0.0001) SGrdStrength->SetCells(10, row, fixed2(t.Cr));
    }
}

void TFRMMain::WriteDocumentPageDefaults() {
    StartPagesAfresh();
    // The walls take the document's water table as their upstream water.
    if (WaterTableDefined) WaterTableChangedForWalls();
    // Nothing typed on a page before the read is the new project's.
    platform::TypingStored(*this);
}

void TFRMMain::StartPagesAfresh() {
    // The design grids step in the units in force, as on a fresh start
    // (a switch without conversion kept the steps of the units before).
    FootingWidthStep = design_range::WidthStepOf(UnitSystem);
    DepthStep = design_range::DepthStepOf(UnitSystem);
    // Every page as a fresh start shows it; no run stands, so no page speaks
    // of the values a run rested on.
    for (const TMainPageEntry& page : PageTable()) {
        if (page.StartAfresh) page.StartAfresh(*this, false);
        for (QPlainTextEdit* TFRMMain::*notices : page.Notices)
            if (notices) platform::ShowNotices(*(this->*notices), {});
    }
}

// ---------------------------------------------------------------------------
// Clear Data
// ---------------------------------------------------------------------------

bool TFRMMain::BBTNClearDataClick() {
    if (!AskToSaveBeforeClearing()) return false;
    ClearDocument();
    return true;
}

bool TFRMMain::AskToSaveBeforeClearing() {
    if (!DataModified) return true;
    const platform::TModalResult answer = platform::MessageDlg(
        QString::fromLatin1(kClearQuestion), platform::TMsgDlgType::Confirmation, platform::mbYesNoCancel);
    if (answer == platform::TModalResult::No) return true;
    if (answer != platform::TModalResult::Yes) return false;
    return SaveDocumentAs();
}

void TFRMMain::ClearDocument() {
    SlopePlotted = false;
    SelectPage(pgGeotechnicalData);
    SelectPileSubPage(PileSubPage::Axial);
    // One new layer.
    LayerCount = 0;
    Layers.assign(1, TLayer{});
    if (EdtLayers->text() == QStringLiteral("1")) {
        EdtLayersChange();
    } else {
        platform::SetEditText(*EdtLayers, QStringLiteral("1"), [this] { EdtLayersChange(); });
    }
    LayerGeometryDefined = false;
    // The data cells of the new layer are empty; its CPT cell keeps the
    // "CPT Data" that opens the CPT values window, as on a fresh start.
    for (int c = 2; c <= 13 && c < SGrdProperties->ColCount(); ++c)
        if (c != layer_grid::CPTResistance) SGrdProperties->SetCells(c, 2, QString());
    // Nothing typed before goes on into the new project: a cell editor still
    // open is closed without its input running, and the keys go to the cell
    // a fresh start selects (the first start depth), as does the next click.
    SGrdProperties->StartAfresh(layer_grid::StartDepth, 2);
    GridEditCol = GridEditRow = GridPointedCol = GridPointedRow = 0;
    SelectedLayer = 0;
    CellSelectHandled = false;
    fGridTyping = false;
    fLayerCellBefore = {};

    platform::SetItemIndex(*RGGranularStrength, 0, [this] { RGGranularStrengthClick(); });
    platform::SetItemIndex(*RGFinesStrength, 0, [this] { RGFinesStrengthClick(); });
    platform::SetChecked(*CBSPT, false, [this] { CBSPTClick(); });
    StartSiteWindowsAfresh();
    StartStrengthAggressivenessAfresh();
    BBTNClearSlopeGraphClick();
    LblFailureCircleXYR->clear();

    // The wall deflection chart, empty.
    TCWallBending->RemoveAllSeries();
    TCWallBending->LeftAxis().SetInverted(true);
    TCWallBending->SetBackgroundColor(0xFFFFFF);
    TCWallBending->SetLegendVisible(false);
    TCWallBending->SetTitleFont(static_cast<int>(std::lround(fResize() * 11)), true);
    // A new project has no water table, and the Flexible Walls page starts
    // from its defaults: nothing of the last wall's inputs or design is kept.
    WaterTableDefined = false;
    WaterTableDepth = 0;
    CBWaterTable->blockSignals(true);
    CBWaterTable->setChecked(false);
    CBWaterTable->blockSignals(false);
    EDTWaterTableDepth->setEnabled(false);
    EDTWaterTableDepth->blockSignals(true);
    EDTWaterTableDepth->setText(QStringLiteral("0"));
    EDTWaterTableDepth->blockSignals(false);
    // Every page as a new project starts it, with nothing of the project
    // before: its inputs, switches and outcome; the slope page's options too.
    StartPagesAfresh();
    {
        const TScopedValue quiet(EditHandlersActive, false);
        WriteSlopeOptionDefaults(*this);
    }
    // The depth ruler waits for the new profile's end depths, as at start.
    VRDepth->hide();
    VRDepth->SetYMax(100);
    VRDepth->SetYDiv(0);

    LayerLabelFontSize = 11;
    GradeLabelFontSize = 11;
    ZoomFontSize = 22;
    FoundationPageVisited = false;
    ShallowPageVisited = false;
    PilePageVisited = false;
    ClearPileGroupResults();
    PreviousPageIndex = 0;
    platform::SetChecked(*CBCPT, false, [this] { CBCPTClick(); });
    platform::SetChecked(*CBCPTFull, false, {});

    // As on a fresh start: the status line speaks of the one new layer, the
    // MATERIALS list opens at its first soil type and the unit switch
    // converts the data.
    ShowProfileThicknesses(RecomputeLayerThicknesses(Layers, LayerCount, UnitSystem));
    SelectedMaterialIndex = 1;
    if (FRMMaterials) {
        FRMMaterials->SGRDMaterials->SetRow(0);
        FRMMaterials->SGRDMaterials->SetTopRow(0);
    }
    CBRefreshData->setChecked(true);
    // Nothing typed before is the new project's.
    platform::TypingStored(*this);

    // An untitled project with nothing to save.
    CurrentDataFile.clear();
    ShowDocumentCaption({});
    DataModified = false;
}

// ---------------------------------------------------------------------------
// The slope drawing
// ---------------------------------------------------------------------------

void TFRMMain::SaveSlopeStabilityGraph1Click() {
    platform::TFileDialogOptions options;
    options.Title = QString::fromLatin1(kGraphTitle);
    options.StartFolder = QtFileName(DataFolder);
    options.Filter = QString::fromLatin1(kGraphFilter);
    options.DefaultExt = QString::fromLatin1(kGraphDefaultExt);
    QString chosen;
    if (!platform::SaveFileDialog(options, chosen)) return;
    DataFolder = FolderOf(chosen);
    if (!MayWrite(chosen)) return;
    // The format the name's extension says: PNG for ".png", JPEG otherwise.
    const bool png = QFileInfo(chosen).suffix().compare(QStringLiteral("png"), Qt::CaseInsensitive) == 0;
    // The picture carries what the page shows: title, circle, factor of
    // safety and units.
    const QImage picture = SlopeGraphOfPage(*this);
    QSaveFile file(chosen);
    QImageWriter writer(&file, png ? "PNG" : "JPG");
    if (!file.open(QIODevice::WriteOnly) || !writer.write(picture) || !file.commit())
        RaiseProgramError("THE PICTURE COULD NOT BE SAVED TO " + chosen.toStdString());
}

void TFRMMain::PrintSlopeStabilityGraph1Click() {
    if (!platform::PrinterSetupDialog(this)) return;
    if (MISlopeStability->Picture().isNull()) RaiseProgramError("THERE IS NO SLOPE DRAWING TO PRINT");
    const QImage picture = SlopeGraphOfPage(*this);
    QPrinter& printer = platform::Printer();
    printer.setCopyCount(1);
    PrintPicture(printer, picture, QStringLiteral("Slope Stability"), printer.pageLayout().orientation());
}
