// Build-time maker of the User's Manual's pictures: opens the real main window
// offscreen in a temporary program folder, types the manual's example profile
// into the layer grid as a user does, runs each page's analysis with its
// inputs and grabs every page the manual shows to a PNG file.
// Usage: stratavon_manual_pictures <program folder> <picture folder>
// Any dialog the window opens meanwhile is answered at once with its
// cancelling answer (an empty dialog script), so the run never waits.
#include "app/CPTAutoData.h"
#include "app/GridColumns.h"
#include "app/MainU_.h"
#include "app/Settings.h"
#include "piles/ui/HelicalGridColumns.h"
#include "piles/ui/PileGroupU.h"
#include "model/Globals.h"
#include "model/NumberText.h"
#include "platform/Dialogs.h"
#include "platform/MathImage.h"
#include "platform/RadioGroup.h"
#include "platform/StringGrid.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QComboBox>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include <cstdio>
#include <filesystem>
#include <memory>

namespace {

void Settle() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

// A click on a cell of the layer grid, then the text typed key by key and Enter.
void Enter(TStringGrid& g, int c, int r, const QString& text) {
    g.setFocus(Qt::MouseFocusReason);
    QTest::mouseClick(g.viewport(), Qt::LeftButton, Qt::NoModifier, g.CellRect(c, r).center());
    Settle();
    if (g.EditorMode() && g.InplaceEditor()) g.InplaceEditor()->selectAll();
    // Each key goes to the widget focused at that moment: the first opens the cell's editor.
    for (QChar ch : text) QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &g, char(ch.unicode()));
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &g, Qt::Key_Return);
    Settle();
}

// A layer's material as the material pick list gives it.
void PickMaterial(TStringGrid& g, int layer, TMaterial material, const char* name, int index) {
    TLayer& L = Layers[static_cast<std::size_t>(layer)];
    L.MaterialType = material;
    L.SoilType = name;
    L.MaterialIndex = index;
    L.Drained = material == TMaterial::Gravel || material == TMaterial::Sand;
    g.SetCells(layer_grid::SoilType, layer + 1, name);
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

// A click on the radio button of a group that carries this text.
void Choose(QWidget* group, const char* text) {
    for (QRadioButton* b : group->findChildren<QRadioButton*>())
        if (b->text() == QString::fromLatin1(text)) {
            b->click();
            Settle();
            return;
        }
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
    SetGlobalsToLoadValues();
    DecimalSeparator = '.';
    ProgramFolder = folder.path().toStdString() + "/";
    SetDefaultSettings();
    UnitSystem = 0;
    WriteSettingsFile();
    UnitSystem = 0;

    const platform::TDialogScript noAnswers;
    bool ok = true;
    {
        auto w = std::make_unique<TFRMMain>();
        w->resize(1280, 800);
        w->show();
        Settle();

        // The example profile of the manual.
        TStringGrid& g = *w->SGrdProperties;
        w->EdtLayersApply->setText(QStringLiteral("3"));
        w->BBTNApplyChangeOfLayersNumber->click();
        Settle();
        PickMaterial(g, 1, TMaterial::Sand, "SILTY SAND", 5);
        PickMaterial(g, 2, TMaterial::Clay, "CLAY", 11);
        PickMaterial(g, 3, TMaterial::Gravel, "SANDY GRAVEL", 2);
        const char* ends[] = {"3", "10", "20"};
        const char* blows[] = {"12", "8", "35"};
        for (int i = 0; i < 3; ++i) {
            Enter(g, layer_grid::EndDepth, i + 2, QString::fromLatin1(ends[i]));
            Enter(g, layer_grid::SPTBlows, i + 2, QString::fromLatin1(blows[i]));
        }
        Enter(g, layer_grid::WaterContent, 3, QStringLiteral("28"));
        Enter(g, layer_grid::PlasticityIndex, 3, QStringLiteral("25"));
        Enter(g, layer_grid::LiquidLimit, 3, QStringLiteral("50"));
        ok &= Save(*w, pictures, "manual-geotechnical.png");

        QTabWidget& pages = *w->PageControl1;
        auto page = [&](int index, QPushButton* run, const char* name) {
            pages.setCurrentIndex(index);
            Settle();
            if (run && run->isEnabled()) {
                run->click();
                Settle();
            }
            ok &= Save(*w, pictures, name);
        };
        page(pgStrengthParameters, nullptr, "manual-strength.png");
        page(pgShallowBC, w->BBTNFoundationDesign, "manual-shallow.png");
        // The axial example's pile.
        pages.setCurrentIndex(pgPileBearingCapacity);
        Settle();
        Choose(w->RGPileMaterial, "Steel");
        Type(w->EdtPileWidth, "1");
        Type(w->EdtDepthOfPileTop, "2");
        Type(w->EDTMinPileDepth, "20");
        Type(w->EDTMaxPileDepth, "30");
        page(pgPileBearingCapacity, w->BBTNPileAxialDesign, "manual-piles-axial.png");
        w->PageControl3->setCurrentIndex(1);
        page(pgPileBearingCapacity, w->BBTNTransversePileDesign, "manual-piles-lateral.png");
        w->PageControl3->setCurrentIndex(0);
        pages.setCurrentIndex(pgExpansive);
        Settle();
        Type(w->EDTActiveDepth, "8");
        Type(w->EDTAcceptableSwell, "1");
        page(pgExpansive, w->BBTNExpansiveDesign, "manual-expansive.png");
        // The flexible wall's section, chosen in its list as the user does.
        pages.setCurrentIndex(pgFlexibleWalls);
        Settle();
        if (const int item = w->CBSheetPiles->findText(QStringLiteral("PZ27")); item >= 0) {
            w->CBSheetPiles->setCurrentIndex(item);
            emit w->CBSheetPiles->activated(item);
            Settle();
        }
        page(pgFlexibleWalls, w->BBTNWallDesign, "manual-flexible.png");
        // A 2:1 cut 10 ft high drawn with the mouse, ended with a right click, then the search.
        pages.setCurrentIndex(pgSlopeStability);
        Settle();
        {
            TMathImage& drawing = *w->MISlopeStability;
            const double points[][2] = {{-20, -10}, {0, -10}, {20, 0}, {40, 0}};
            for (const auto& p : points) {
                const QPoint at(drawing.WindowX(p[0]), drawing.WindowY(p[1]));
                QTest::mousePress(&drawing, Qt::LeftButton, Qt::NoModifier, at);
                QTest::mouseRelease(&drawing, Qt::LeftButton, Qt::NoModifier, at);
            }
            const QPoint end(drawing.WindowX(40), drawing.WindowY(0));
            QTest::mousePress(&drawing, Qt::RightButton, Qt::NoModifier, end);
            QTest::mouseRelease(&drawing, Qt::RightButton, Qt::NoModifier, end);
            Settle();
        }
        page(pgSlopeStability, w->BBTNSlopeFactorOfSafety, "manual-slope.png");
        // The helical example: a 3 in shaft, 5 kips, plates of 12 in at 3 ft and 15 in at 8 ft.
        pages.setCurrentIndex(pgHelicalPiles);
        Settle();
        Type(w->EdtAppliedCompressionLoadHelix, "5");
        Type(w->EdtHelixShaftDiameter, "3");
        Type(w->EdtNumberOfHelixPlates, "2");
        {
            TStringGrid& plates = *w->SGRHelixData;
            const char* diameters[] = {"12", "15"};
            const char* depths[] = {"3", "8"};
            for (int i = 0; i < 2 && helix_grid::FirstHelixRow + i < plates.RowCount() - 2; ++i) {
                const int r = helix_grid::FirstHelixRow + i;
                plates.SetCells(helix_grid::Helix, r, QString::number(i + 1));
                plates.SetCells(helix_grid::Diameter, r, QString::fromLatin1(diameters[i]));
                plates.SetCells(helix_grid::Depth, r, QString::fromLatin1(depths[i]));
            }
        }
        page(pgHelicalPiles, w->BBTNPileAxialHelixDesign, "manual-helical.png");
        w->PageControl5->setCurrentIndex(0);
        page(pgGravityCantileverWalls, w->BBTNGravityWallVerifyData, "manual-gravity.png");
        pages.setCurrentIndex(pgGeotechnicalData);
        Settle();

        // The pile group window as DEFINE PILE GROUP opens it.
        {
            TFRMPileGroup group(*w, *w);
            group.show();
            ok &= Save(group, pictures, "manual-pile-group.png");
        }

        // The CPT window with the manual's sounding: 80 records every 0.1 m,
        // qc 1 MPa and fs 0.04 MPa to 3.9 m, then 10 and 0.05 MPa.
        const QString sounding = folder.path() + QStringLiteral("/example.cpt");
        {
            QFile file(sounding);
            if (file.open(QIODevice::WriteOnly)) {
                QTextStream out(&file);
                for (int i = 1; i <= 80; ++i)
                    out << QString::number(0.1 * i, 'f', 1) << ' ' << (i < 40 ? "1.0" : "10.0") << " 0.0 "
                        << (i < 40 ? "0.04" : "0.05") << '\n';
            }
        }
        {
            TFRMCPTAutoData cpt(*w);
            cpt.show();
            Settle();
            if (QRadioButton* metric = cpt.RGCPTUnits->Button(1)) metric->click();
            Settle();
            {
                platform::TDialogScript file;
                file.Then(platform::AnswerFile(sounding));
                cpt.BitBtn1Click();
                Settle();
            }
            cpt.BBTNProduceLayersClick();
            ok &= Save(cpt, pictures, "manual-cpt.png");
            cpt.PageControl1->setCurrentIndex(1);
            ok &= Save(cpt, pictures, "manual-cpt-graphs.png");
        }
    }
    SetGlobalsToLoadValues();
    return ok ? 0 : 1;
}
