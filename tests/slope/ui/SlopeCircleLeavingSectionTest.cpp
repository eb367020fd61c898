// A critical circle that runs out of the drawn section through its end: the
// arc is drawn to where it leaves the ground drawn, and the page says that
// the circle runs past it.
#include "tests/slope/ui/SlopePageFixture.h"

using namespace slope_test;

namespace {

class SlopeCircleLeavingSectionTest : public SlopePageTest {
protected:
    // The profile of the manual's pile section: silty sand 0-3 ft, clay
    // 3-10 ft, sandy gravel 3-60 ft, blow counts 12, 8 and 35 with the
    // automatic hammer (CE 1.25) and rods of 10 to 13 ft (CR 0.75), water at
    // 8 ft; dry unit weights 100, 93.75 and 104 pcf (the gravel's W 25 %);
    // friction angles 34 and 38 degrees and the clay's cohesion 1000 psf typed
    // on the Strength Parameters page.
    void PileSectionProfile() {
        OpenAll();
        ApplyLayers(3);
        PickMaterialByList(1, 4);   // "SILTY SAND", entry 5
        PickMaterialByList(2, 10);  // "CLAY", entry 11
        PickMaterialByList(3, 1);   // "SANDY GRAVEL", entry 2
        Window->CBSPT->click();
        ASSERT_TRUE(SPTForm->isVisible());
        Choose(*SPTForm->RGEquipmentForEnergy, 2);
        CloseSPTWindow();
        using namespace layer_grid;
        TypeProfile({EndDepth, SPTBlows, WaterContent, PlasticityIndex, LiquidLimit, DryUnitWeight},
                    {{"3", "12", "", "", "", "100"}, {"10", "8", "28", "25", "50", "93.75"}, {"60", "35", "25", "", "", "104"}});
        Window->CBWaterTable->click();
        TypeEditText(Window->EDTWaterTableDepth, QStringLiteral("8"));
        ASSERT_TRUE(LayerGeometryDefined);
        ClickPage(pgStrengthParameters);
        TypeStrength(strength_grid::FrictionAngle, 1, "34");
        TypeStrength(strength_grid::Cohesion, 2, "1000");
        TypeStrength(strength_grid::FrictionAngle, 3, "38");
        ASSERT_EQ(Layers[2].cohesion, 1000.0);
        ASSERT_EQ(Layers[3].FrictionAngle, 38.0);
    }
    void TypeEditText(QLineEdit* e, const QString& text) {
        TypeEdit(e, text);
        TypeKey(e, Qt::Key_Tab);
    }
    void TypeStrength(int col, int layer, const char* text) {
        if (Window->RGGranularStrength->ItemIndex() != 2)
            script->Then(platform::AnswerMessage(TModalResult::OK,
                                                 QStringLiteral("YOU HAVE SELECTED TO INPUT MATERIAL PARAMETERS MANUALLY")));
        TStringGrid& g = *Window->SGrdStrength;
        ClickGridCell(g, col, layer + 1);
        TypeText(&g, QString::fromLatin1(text));
        TypeKey(&g, Qt::Key_Return);
        QApplication::processEvents();
    }
    // The ground (0, -29.92) (9.35, -29.92) (59.84, 0) (99.11, 0) ft: four
    // points clicked, then their coordinates typed into the point table.
    void BenchedGround() {
        ClickPage(pgSlopeStability);
        for (tD2Point p : {tD2Point{0, -30}, tD2Point{10, -30}, tD2Point{20, -10}, tD2Point{30, 0}}) ClickWorld(p.X, p.Y);
        ClickWorld(30, 0, Qt::RightButton);
        ASSERT_FALSE(SlopeLineInProgress);
        ClickSubPage(Window->TSPointCoordinates);
        TStringGrid& g = *Window->sGRDSlopeCoordinates;
        const char* typed[][3] = {{"4", "1", "99.11"}, {"4", "2", "0"}, {"3", "1", "59.84"}, {"3", "2", "0"}, {"2", "1", "9.35"},
                                  {"2", "2", "-29.92"}, {"1", "2", "-29.92"}};
        for (const auto& t : typed) {
            TypeCell(g, std::atoi(t[1]), std::atoi(t[0]), QString::fromLatin1(t[2]));
            LeaveCell(g);
        }
        ExpectPoints(*SlopeLines[0], {{0, -29.92}, {9.35, -29.92}, {59.84, 0}, {99.11, 0}});
    }
};

}  // namespace

namespace {

// The dashed red lines of the drawing: the circle where it runs on past the ground.
std::vector<TDrawPrimitive> PastTheGround(const std::vector<TDrawPrimitive>& drawn) {
    std::vector<TDrawPrimitive> runs;
    for (const TDrawPrimitive& p : drawn)
        if (p.Kind == TDrawKind::Polyline && p.PenStyle == Qt::DashLine && p.PenColor == 0xFF0000) runs.push_back(p);
    return runs;
}

}  // namespace

// The benched ground on the pile section's profile: the circle shown passes
// under the toe bench and out through the section's left end (x = 0). The
// arc is drawn from there to where it comes up through the bench, and the
// drawing says beside the factor of safety that the circle runs past the
// ground drawn.
TEST_F(SlopeCircleLeavingSectionTest, ACircleLeavingThroughTheSectionsEndIsDrawnToItAndSaidSo) {
    PileSectionProfile();
    BenchedGround();
    RunSearch();
    ASSERT_GT(FailureSurfaceCount, 0);
    const auto& row = FailureSurfaces[std::size_t(SelectedFailureSurface)];
    const double cx = row[1], cy = row[2], r = row[3];
    // Under the bench at the left end: y = cy - sqrt(r^2 - cx^2) below -29.92.
    ASSERT_LT(cx, 0.0);
    const double yAtEnd = cy - std::sqrt(r * r - cx * cx);
    ASSERT_LT(yAtEnd, -29.92) << "the circle shown does not leave through the section's end";
    // It comes up through the bench where cy - sqrt(r^2 - (x - cx)^2) = -29.92.
    const double xUp = cx + std::sqrt(r * r - (cy + 29.92) * (cy + 29.92));
    ASSERT_LT(xUp, 9.35);
    const std::vector<TDrawPrimitive> runs = PastTheGround(MI().Primitives());
    ASSERT_EQ(runs.size(), 1u);
    const TFloatPointList& arc = runs[0].World;
    ASSERT_GT(arc.size(), 2u);
    EXPECT_DOUBLE_EQ(arc.front().x(), 0.0);
    EXPECT_NEAR(arc.front().y(), yAtEnd, 1e-9);
    EXPECT_NEAR(arc.back().x(), xUp, 0.1);
    EXPECT_NEAR(arc.back().y(), -29.92, 0.01);
    EXPECT_TRUE(HasText(MI().Primitives(), QString::fromLatin1(CirclePastTheGroundNote)));
    // The factor of safety is still the header's.
    EXPECT_TRUE(Window->LblFailureCircleXYR->text().endsWith(
        QStringLiteral("FS=") + QString::fromStdString(FloatToTextFixed(row[0], 10, 2))));
}

// A circle that leaves the ground inside the section says nothing more.
TEST_F(SlopeCircleLeavingSectionTest, ACircleInsideTheSectionIsDrawnAsBefore) {
    EnterSlopePage();
    CutSlope();
    RunSearch();
    ASSERT_GT(FailureSurfaceCount, 0);
    const auto& row = FailureSurfaces[std::size_t(SelectedFailureSurface)];
    // Above the ground at both ends (-20, -10) and (40, 0), or not reaching them.
    for (const auto& [x, ground] : {std::pair{-20.0, -10.0}, std::pair{40.0, 0.0}}) {
        const double d = row[3] * row[3] - (x - row[1]) * (x - row[1]);
        if (d > 0) {
            ASSERT_GT(row[2] - std::sqrt(d), ground) << x;
        }
    }
    EXPECT_TRUE(PastTheGround(MI().Primitives()).empty());
    EXPECT_FALSE(HasText(MI().Primitives(), QStringLiteral("RUNS PAST")));
}
