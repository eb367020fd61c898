// Build-time maker of the User's Manual's pictures. For each picture it opens
// a fresh main window offscreen in a temporary program folder, types the
// inputs of that picture's section as the manual has the user type them (the
// shared table of ManualExampleInputs.h, which the manual-examples test types
// too), runs the page's analysis and grabs the page to a PNG file.
// Usage: stratavon_manual_pictures <program folder> <picture folder>
// Any dialog the window opens meanwhile is answered at once with its
// cancelling answer (an empty dialog script), so the run never waits; the
// questions the steps answer otherwise are scripted where they are asked.
// Returns 1 when a picture could not be taken or saved.
#include "data/ManualExampleInputs.h"

#include "app/CPTAutoData.h"
#include "app/GridColumns.h"
#include "app/MainU_.h"
#include "app/PageServices.h"
#include "app/MaterialsListU.h"
#include "app/SPTUnit.h"
#include "app/Settings.h"
#include "app/SiteDataWindows.h"
#include "app/USCSListU.h"
#include "piles/ui/HelicalGridColumns.h"
#include "piles/ui/PileGroupU.h"
#include "model/Globals.h"
#include "model/NumberText.h"
#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "platform/MathImage.h"
#include "platform/RadioGroup.h"
#include "platform/StringGrid.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

namespace {

using namespace manual_example;

void Settle() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

// The widget a key goes to: the focused one (as in the running program).
QWidget* KeyTarget(QWidget* fallback) {
    QWidget* w = QApplication::focusWidget();
    return w ? w : fallback;
}

// A click on a cell of a grid, scrolled into view first where it lies beyond
// the grid's edge; the grid is scrolled back afterwards so that the picture
// shows it from its first column and row.
void ClickCell(TStringGrid& g, int c, int r, Qt::MouseButton button = Qt::LeftButton) {
    const QRect rect = g.CellRect(c, r);
    if (rect.isEmpty() || rect.right() >= g.viewport()->width() || rect.bottom() >= g.viewport()->height()) {
        g.SetLeftCol(std::max(g.FixedCols(), std::min(c, g.ColCount() - 1)));
        g.SetTopRow(std::max(g.FixedRows(), std::min(r, g.RowCount() - 1)));
    }
    g.setFocus(Qt::MouseFocusReason);
    QTest::mouseClick(g.viewport(), button, Qt::NoModifier, g.CellRect(c, r).center());
    Settle();
}

// A click on a cell, then the text typed key by key (it replaces the cell's
// text) and Enter.
void EnterCell(TStringGrid& g, int c, int r, const char* text) {
    if (!text || !*text) return;
    const int left = g.LeftCol(), top = g.TopRow();
    ClickCell(g, c, r);
    if (g.EditorMode() && g.InplaceEditor()) g.InplaceEditor()->selectAll();
    for (const char* ch = text; *ch; ++ch) QTest::keyClick(KeyTarget(&g), *ch);
    QTest::keyClick(KeyTarget(&g), Qt::Key_Return);
    Settle();
    g.SetLeftCol(left);
    g.SetTopRow(top);
    Settle();
}

// Types a text into an edit as the user does (it replaces the text), then
// leaves it with Tab.
void Type(QLineEdit* e, const char* text) {
    e->setFocus();
    e->selectAll();
    for (const char* c = text; *c; ++c) QTest::keyClick(e, *c);
    QTest::keyClick(e, Qt::Key_Tab);
    Settle();
}

void Click(QAbstractButton* b) {
    if (auto* box = qobject_cast<QCheckBox*>(b)) box->click();
    else QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, b->rect().center());
    Settle();
}

void Choose(platform::TRadioGroup& group, int index) {
    if (QRadioButton* b = group.Button(index)) b->click();
    Settle();
}

void ClickTab(QTabWidget& pages, int index) {
    QTabBar& bar = *pages.tabBar();
    QTest::mouseClick(&bar, Qt::LeftButton, Qt::NoModifier, bar.tabRect(index).center());
    Settle();
    if (pages.currentIndex() != index) {  // a tab scrolled out of the bar's view
        pages.setCurrentIndex(index);
        Settle();
    }
}

// The row of a pick list whose first column shows `text`, or -1.
int RowOf(TStringGrid& list, const char* text) {
    for (int r = 0; r < list.RowCount(); ++r)
        if (list.Cells(0, r).trimmed() == QString::fromLatin1(text)) return r;
    return -1;
}

// A click on the row of a footing grid that shows the embedment `df` and the
// width `b` (the row a section reads its figures from), scrolled into view.
bool ShowFootingRow(TStringGrid& g, const char* df, const char* b) {
    for (int r = g.FixedRows(); r < g.RowCount(); ++r)
        if (g.Cells(bearing_grid::Embedment, r).trimmed() == QString::fromLatin1(df) &&
            g.Cells(bearing_grid::FootingWidth, r).trimmed() == QString::fromLatin1(b)) {
            ClickCell(g, bearing_grid::Embedment, r);
            return true;
        }
    std::fprintf(stderr, "manual pictures: no footing row %s / %s\n", df, b);
    return false;
}

bool Save(QWidget& w, const QString& folder, const char* name) {
    Settle();
    const QPixmap picture = w.grab();
    if (picture.isNull() || !picture.save(folder + QStringLiteral("/") + QString::fromLatin1(name))) {
        std::fprintf(stderr, "cannot write the picture %s\n", name);
        return false;
    }
    return true;
}

const char* const kManualInputWarning = "YOU HAVE SELECTED TO INPUT MATERIAL PARAMETERS MANUALLY";

// One main window with its site-data windows, as the start-up makes them, in
// the maker's program folder; each picture gets a fresh one.
class TPictureWindow {
public:
    TPictureWindow(const std::string& programFolder, int units) {
        SetGlobalsToLoadValues();
        DecimalSeparator = '.';
        ProgramFolder = programFolder;
        platform::ClearTerminate();
        SetDefaultSettings();
        UnitSystem = static_cast<uint8_t>(units);
        WriteSettingsFile();
        UnitSystem = 0;
        W = std::make_unique<TFRMMain>();
        W->resize(1280, 800);
        W->show();
        W->activateWindow();
        Settle();
        CreateSiteDataWindows(*W, SiteWindows);
        Settle();
    }
    ~TPictureWindow() {
        // The site-data windows go before the main window they refer to.
        SiteWindows.clear();
        W.reset();
        SetGlobalsToLoadValues();
    }
    TPictureWindow(const TPictureWindow&) = delete;
    TPictureWindow& operator=(const TPictureWindow&) = delete;

    TFRMMain& operator*() { return *W; }
    TFRMMain* operator->() { return W.get(); }
    TStringGrid& Layers() { return *W->SGrdProperties; }
    TStringGrid& Strength() { return *W->SGrdStrength; }

    void BackToMain() {
        W->activateWindow();
        Settle();
    }
    void Page(int index) { ClickTab(*W->PageControl1, index); }

    // A soil type (and a USCS class) picked from their lists for a layer.
    bool PickSoil(int layer, const char* soil, const char* uscs) {
        BackToMain();
        ClickCell(Layers(), layer_grid::SoilType, layer + 1);
        if (!FRMMaterials || !FRMMaterials->isVisible()) return Fail("the materials list did not open");
        const int row = RowOf(*FRMMaterials->SGRDMaterials, soil);
        if (row < 0) return Fail("the materials list has no such soil");
        ClickCell(*FRMMaterials->SGRDMaterials, 0, row);
        FRMMaterials->BitBtn1->click();
        BackToMain();
        if (!uscs) return true;
        ClickCell(Layers(), layer_grid::USCSClassification, layer + 1);
        if (!FRMUSCS || !FRMUSCS->isVisible()) return Fail("the USCS list did not open");
        const int uscsRow = RowOf(*FRMUSCS->SGRDUSCS, uscs);
        if (uscsRow < 0) return Fail("the USCS list has no such class");
        ClickCell(*FRMUSCS->SGRDUSCS, 0, uscsRow);
        FRMUSCS->BitBtn1->click();
        BackToMain();
        return true;
    }

    // A strength typed on the Strength Parameters page; the first one
    // switches the page to "Input Data" after its warning, answered OK.
    void TypeStrength(int col, int layer, const char* text) {
        if (!text) return;
        platform::TDialogScript warning;
        if (W->RGGranularStrength->ItemIndex() != 2)
            warning.Then(platform::AnswerMessage(platform::TModalResult::OK, QString::fromLatin1(kManualInputWarning)));
        EnterCell(Strength(), col, layer + 1, text);
    }

    // The one-layer site of an example, typed on the two site-data pages;
    // ends on the Strength Parameters page.
    bool OneLayer(const TOneLayerSite& site) {
        if (!PickSoil(1, site.Soil, nullptr)) return false;
        EnterCell(Layers(), layer_grid::EndDepth, 2, site.EndDepth);
        EnterCell(Layers(), layer_grid::DryUnitWeight, 2, site.DryUnitWeight);
        EnterCell(Layers(), layer_grid::WaterContent, 2, site.WaterContent);
        EnterCell(Layers(), layer_grid::LiquidLimit, 2, site.LiquidLimit);
        if (!LayerGeometryDefined) return Fail("the site's layer is incomplete");
        Page(pgStrengthParameters);
        TypeStrength(strength_grid::FrictionAngle, 1, site.FrictionAngle);
        TypeStrength(strength_grid::Cohesion, 1, site.Cohesion);
        return true;
    }

    // The example profile of Sections 2 and 3 on the Geotechnical Data page.
    bool ExampleProfile() {
        Type(W->EdtLayersApply, "3");
        Click(W->BBTNApplyChangeOfLayersNumber);
        for (int i = 0; i < 3; ++i) EnterCell(Layers(), layer_grid::EndDepth, i + 2, kExampleProfile[i].EndDepth);
        for (int i = 0; i < 3; ++i)
            if (!PickSoil(i + 1, kExampleProfile[i].Soil, kExampleProfile[i].USCS)) return false;
        Click(W->CBSPT);
        if (!SPTForm || !SPTForm->isVisible()) return Fail("the SPT window did not open");
        platform::TRadioGroup* groups[4] = {SPTForm->RGEquipmentForEnergy, SPTForm->RGBHDiameter,
                                            SPTForm->RGSamplingMethod, SPTForm->RGRodLength};
        for (int i = 0; i < 4; ++i) Choose(*groups[i], kExampleSPTChoices[i]);
        SPTForm->BBTNSPTClose->click();
        BackToMain();
        for (int i = 0; i < 3; ++i) {
            const TProfileLayer& l = kExampleProfile[i];
            EnterCell(Layers(), layer_grid::SPTBlows, i + 2, l.Blows);
            EnterCell(Layers(), layer_grid::WaterContent, i + 2, l.WaterContent);
            EnterCell(Layers(), layer_grid::PlasticityIndex, i + 2, l.PlasticityIndex);
            EnterCell(Layers(), layer_grid::LiquidLimit, i + 2, l.LiquidLimit);
        }
        Click(W->CBWaterTable);
        Type(W->EDTWaterTableDepth, kExampleWaterTable);
        if (!LayerGeometryDefined) return Fail("the example profile is incomplete");
        return true;
    }

    void FootingRanges() {
        Type(W->EDTMinDepth, kFootingRanges.MinDepth);
        Type(W->EDTMaxDepth, kFootingRanges.MaxDepth);
        Type(W->EDTMinFootWidth, kFootingRanges.MinWidth);
        Type(W->EDTMaxFootWidth, kFootingRanges.MaxWidth);
        Type(W->EDTFS, kFootingRanges.FactorOfSafety);
        Type(W->EDTMaxSettlement, kFootingRanges.MaxSettlement);
    }

    // Section 7's lateral site and pile of one length, its axial run done.
    bool LateralPile(const char* length) {
        if (!OneLayer(kLateralPileSite)) return false;
        Page(pgPileBearingCapacity);
        Choose(*W->RGPileMaterial, 0);  // Steel
        Type(W->EdtPileWidth, kLateralPileWidth);
        Type(W->EdtDepthOfPileTop, kLateralPileTop);
        Type(W->EDTMaxPileDepth, length);
        Type(W->EDTMinPileDepth, length);
        Type(W->EDTFY, kLateralPileFY);
        Click(W->BBTNPileAxialDesign);
        return true;
    }

    bool Fail(const char* why) {
        std::fprintf(stderr, "manual pictures: %s\n", why);
        return false;
    }

private:
    std::vector<std::unique_ptr<QWidget>> SiteWindows;
    std::unique_ptr<TFRMMain> W;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <program folder> <picture folder>\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const std::filesystem::path programDir = std::filesystem::path(argv[1]);
    const QString pictures = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(pictures);

    // A program folder of its own: the reference files and a settings file.
    QTemporaryDir folder;
    if (!folder.isValid()) {
        std::fprintf(stderr, "cannot create a temporary folder\n");
        return 1;
    }
    for (const char* name :
         {"MATERIALS CLASSIFICATION.zkc", "AISC Shapes Database v14.1-HP.zkc", "Standard Sheet Piles.zkc"}) {
        std::error_code error;
        std::filesystem::copy_file(programDir / name, std::filesystem::path(folder.path().toStdString()) / name,
                                   std::filesystem::copy_options::overwrite_existing, error);
        if (error) {
            std::fprintf(stderr, "cannot copy %s\n", name);
            return 1;
        }
    }
    const std::string programFolder = folder.path().toStdString() + "/";

    const platform::TDialogScript noAnswers;
    bool ok = true;
    auto save = [&](QWidget& w, const char* name) { ok &= Save(w, pictures, name); };

    // Sections 2 to 4: the example profile and its strengths.
    {
        TPictureWindow w(programFolder, 0);
        if (w.ExampleProfile()) {
            save(*w, "manual-geotechnical.png");
            w.Page(pgStrengthParameters);
            save(*w, "manual-strength.png");
        } else {
            ok = false;
        }
    }
    // Section 5: the footings on the sand.
    {
        TPictureWindow w(programFolder, 0);
        if (w.OneLayer(kFootingSite)) {
            w.Page(pgShallowBC);
            w.FootingRanges();
            Click(w->BBTNFoundationDesign);
            ok &= ShowFootingRow(*w->SGrdShallowBC, kFootingRowEmbedment, kFootingRowWidth);
            save(*w, "manual-shallow.png");
        } else {
            ok = false;
        }
    }
    // Section 7: the axial pile on the example profile and its group in the
    // pile group window (the window as DEFINE PILE GROUP opens it, typed).
    {
        TPictureWindow w(programFolder, 0);
        if (w.ExampleProfile()) {
            EnterCell(w.Layers(), layer_grid::EndDepth, 4, kPileGravelEnd);
            for (int i = 0; i < 3; ++i) {
                EnterCell(w.Layers(), layer_grid::DryUnitWeight, i + 2, kPileDryUnitWeights[i][0]);
                EnterCell(w.Layers(), layer_grid::WaterContent, i + 2, kPileDryUnitWeights[i][1]);
            }
            w.Page(pgStrengthParameters);
            w.TypeStrength(strength_grid::FrictionAngle, 1, kPileFrictionAngle1);
            w.TypeStrength(strength_grid::Cohesion, 2, kPileCohesion2);
            w.TypeStrength(strength_grid::FrictionAngle, 3, kPileFrictionAngle3);
            w.Page(pgPileBearingCapacity);
            Choose(*w->RGPileMaterial, 0);  // Steel
            Type(w->EdtPileWidth, kAxialPile.Width);
            Type(w->EdtDepthOfPileTop, kAxialPile.Top);
            Type(w->EDTMinPileDepth, kAxialPile.MinLength);
            Type(w->EDTMaxPileDepth, kAxialPile.MaxLength);
            Type(w->EDTFSPileTip, kAxialPile.TipFS);
            Type(w->EDTFSPileSide, kAxialPile.SideFS);
            Click(w->BBTNPileAxialDesign);
            save(*w, "manual-piles-axial.png");

            if (!w->CBPileGroup->isChecked()) Click(w->CBPileGroup);
            bool grabbed = false;
            platform::TDialogScript group;
            group.Then(platform::AnswerWindow(QStringLiteral("FRMPileGroup"), [&](QDialog& d) {
                auto& g = static_cast<TFRMPileGroup&>(d);
                Type(g.EDTPileRows, kAxialGroup.Rows);
                Type(g.EDTPileColumns, kAxialGroup.Columns);
                if (!g.CBPilesSpacing->isChecked()) Click(g.CBPilesSpacing);
                Type(g.EDTXSpacing, kAxialGroup.Spacing);
                Type(g.EDTYSpacing, kAxialGroup.Spacing);
                Type(g.EDTGroupVerticalLoad, kAxialGroup.VerticalLoad);
                Type(g.EDTEccentricityX, kAxialGroup.Eccentricity);
                Type(g.EDTEccentricityY, kAxialGroup.Eccentricity);
                Type(g.EDTTransitionCoefficient, kAxialGroup.TransitionCoefficient);
                save(g, "manual-pile-group.png");
                grabbed = true;
                Click(g.BBTNPileAxialDesign);
                if (g.isVisible()) Click(g.BitBtn1);
            }));
            Click(w->BBTNDefinePileGroup);
            if (!grabbed) ok = w.Fail("the pile group window did not open");
        } else {
            ok = false;
        }
    }
    // Section 7: the laterally loaded single pile in its own sand.
    {
        TPictureWindow w(programFolder, 0);
        if (w.LateralPile(kLateralPileLength)) {
            ClickTab(*w->PageControl3, PileSubPageIndex(PileSubPage::Lateral));
            Type(w->EDTTopHLoad, kLateralTopLoad);
            Type(w->EDTTopMLoad, kLateralTopMoment);
            Click(w->BBTNTransversePileDesign);
            save(*w, "manual-piles-lateral.png");
        } else {
            ok = false;
        }
    }
    // Section 8: the footings on the clay at the prescribed pressure, then the Expansive Soil page.
    {
        TPictureWindow w(programFolder, 0);
        if (w.OneLayer(kExpansiveSite)) {
            w.Page(pgShallowBC);
            Type(w->EDTMinDepth, kFootingRanges.MinDepth);
            Type(w->EDTMaxDepth, kFootingRanges.MaxDepth);
            Type(w->EDTMinFootWidth, kFootingRanges.MinWidth);
            Type(w->EDTMaxFootWidth, kFootingRanges.MaxWidth);
            Click(w->CBMaxAllowedPressure);
            Type(w->EDTMaxAllowedPressure, kExpansivePressure);
            Click(w->BBTNFoundationDesign);
            w.Page(pgExpansive);
            Type(w->EDTActiveDepth, kExpansiveActiveDepth);
            Type(w->EDTAcceptableSwell, kExpansiveAcceptableSwell);
            Click(w->BBTNExpansiveDesign);
            ok &= ShowFootingRow(*w->SGRDExpansiveShallow, kFootingRowEmbedment, kFootingRowWidth);
            save(*w, "manual-expansive.png");
        } else {
            ok = false;
        }
    }
    // Section 9: the sheet pile wall in the deep sand, its section chosen in its list.
    {
        TPictureWindow w(programFolder, 0);
        if (w.OneLayer(kFlexibleWallSite)) {
            {
                // The page asks for a section as it opens; the list below answers it.
                platform::TDialogScript ask;
                ask.Then(platform::AnswerMessage(platform::TModalResult::OK,
                                                 QStringLiteral("PLEASE SELECT A SHEET PILE TO PRODUCE A WALL DESIGN")));
                w.Page(pgFlexibleWalls);
            }
            if (const int item = w->CBSheetPiles->findText(QString::fromLatin1(kSheetPile)); item >= 0) {
                w->CBSheetPiles->setCurrentIndex(item);
                emit w->CBSheetPiles->activated(item);
                Settle();
            } else {
                ok = w.Fail("the sheet pile list lacks the example's section");
            }
            Click(w->BBTNWallDesign);
            save(*w, "manual-flexible.png");
        } else {
            ok = false;
        }
    }
    // Section 10 (SI): the 2:1 cut drawn with four clicks and a right click,
    // then typed exactly in its point table, and the search.
    {
        TPictureWindow w(programFolder, 1);
        if (w.OneLayer(kSlopeSite)) {
            w.Page(pgSlopeStability);
            TMathImage& drawing = *w->MISlopeStability;
            for (const auto& p : kSlopeClicks)
                QTest::mouseClick(&drawing, Qt::LeftButton, Qt::NoModifier,
                                  QPoint(drawing.WindowX(p[0]), drawing.WindowY(p[1])));
            QTest::mouseClick(&drawing, Qt::RightButton, Qt::NoModifier,
                              QPoint(drawing.WindowX(kSlopeClicks[3][0]), drawing.WindowY(kSlopeClicks[3][1])));
            Settle();
            TStringGrid& points = *w->sGRDSlopeCoordinates;
            if (points.RowCount() == 5) {
                for (int i = 0; i < 4; ++i)
                    for (int c : {1, 2}) EnterCell(points, c, i + 1, kSlopePoints[i][c - 1]);
            } else {
                ok = w.Fail("the drawn slope has not four points");
            }
            Click(w->BBTNSlopeFactorOfSafety);
            save(*w, "manual-slope.png");
        } else {
            ok = false;
        }
    }
    // Section 11: the helical pile in the clay.
    {
        TPictureWindow w(programFolder, 0);
        if (w.OneLayer(kHelicalSite)) {
            w.Page(pgHelicalPiles);
            Type(w->EdtNumberOfHelixPlates, kHelixPlateCount);
            Type(w->EdtHelixShaftDiameter, kHelixShaftDiameter);
            Type(w->EdtAppliedCompressionLoadHelix, kHelixCompression);
            Type(w->EdtAppliedTensionLoadHelix, kHelixTension);
            TStringGrid& plates = *w->SGRHelixData;
            for (int i = 0; i < 2; ++i) {
                EnterCell(plates, helix_grid::Diameter, helix_grid::FirstHelixRow + i, kHelixPlates[i][0]);
                EnterCell(plates, helix_grid::Depth, helix_grid::FirstHelixRow + i, kHelixPlates[i][1]);
            }
            Click(w->BBTNPileAxialHelixDesign);
            save(*w, "manual-helical.png");
        } else {
            ok = false;
        }
    }
    // Section 12: the gravity wall with its sub-page's inputs on its sand.
    {
        TPictureWindow w(programFolder, 0);
        if (w.OneLayer(kWallSite)) {
            w.Page(pgGravityCantileverWalls);
            ClickTab(*w->PageControl5, 0);
            Click(w->BBTNGravityWallVerifyData);
            save(*w, "manual-gravity.png");
        } else {
            ok = false;
        }
    }
    // Section 13: the sounding as a file, read and layered in the CPT window
    // that "CPT Data Available" opens.
    {
        TPictureWindow w(programFolder, 0);
        const QString sounding = folder.path() + QStringLiteral("/example.txt");
        {
            QFile file(sounding);
            if (file.open(QIODevice::WriteOnly)) {
                QTextStream out(&file);
                for (int i = 0; i < kSoundingRecords; ++i) {
                    const bool upper = i < kSoundingFirstOfLayer2;
                    out << QString::number(0.1 * i, 'f', 1) << ' ' << (upper ? "1.0" : "10.0") << " 0.0 "
                        << (upper ? "0.04" : "0.05") << "\r\n";
                }
            }
        }
        int grabbed = 0;
        platform::TDialogScript cpt;
        cpt.Then(platform::AnswerWindow(QStringLiteral("FRMCPTAutoData"), [&](QDialog& d) {
            auto& c = static_cast<TFRMCPTAutoData&>(d);
            // The window opens maximised; the offscreen screen is only 800
            // pixels wide, so it is given the size it has on the desktop the
            // other pictures are taken on.
            c.setWindowState(Qt::WindowNoState);
            c.resize(1148, 720);
            Choose(*c.RGCPTUnits, 1);
            Click(c.BitBtn1);
            Click(c.BBTNProduceLayers);
            grabbed += Save(c, pictures, "manual-cpt.png") ? 1 : 0;
            c.PageControl1->setCurrentIndex(1);
            grabbed += Save(c, pictures, "manual-cpt-graphs.png") ? 1 : 0;
            c.PageControl1->setCurrentIndex(0);
            Click(c.BitBtn3);
        }));
        cpt.Then(platform::AnswerFile(sounding));
        Click(w->CBCPTFull);
        if (grabbed != 2) ok = w.Fail("the CPT window's pictures were not taken");
    }
    SetGlobalsToLoadValues();
    return ok ? 0 : 1;
}
