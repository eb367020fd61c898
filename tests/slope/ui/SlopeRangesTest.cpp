// The ranges of the slope model where they are typed, the same the document
// takes: a survey coordinate is taken and read back, a load angle of 370
// degrees, a load of 20 000 kPa, a fill of 60 kN/m^3 or a friction angle of
// 90 degrees is refused when its cell is left, and the 101st surface load is
// refused at its table.
#include "tests/slope/ui/SlopePageFixture.h"

#include "app/ProjectDocument.h"
#include "model/BinaryFile.h"
#include "model/InputRanges.h"
#include "slope/SlopeInputs.h"

#include <QAction>

using namespace slope_test;

namespace {

class SlopeRangesTest : public SlopePageTest {
protected:
    void Save(const std::string& path) {
        script->Then(platform::AnswerFile(QString::fromStdString(path), QStringLiteral("SAVE DATA")));
        Window->SaveData1->trigger();
    }
    void Read(const std::string& path) {
        script->Then(platform::AnswerMessage(TModalResult::OK, QStringLiteral("NOW SELECT DATA FILE TO OPEN")))
            .Then(platform::AnswerFile(QString::fromStdString(path),
                                       QStringLiteral("OPEN EXISTING GEOTECHNICAL DATA DOCUMENT")));
        Window->ReadData1->trigger();
    }
};

}  // namespace

// A point typed at X 500 000 ft (a state-plane easting) is taken, saved and
// read back; one beyond the coordinates' range is refused when the cell is
// left and the point keeps its value.
TEST_F(SlopeRangesTest, ASurveyCoordinateIsTakenAndReadBack) {
    TFRMMain& w = EnterSlopePage();
    CutSlope();
    TStringGrid& g = *w.sGRDSlopeCoordinates;
    TypeCell(g, 1, 4, "500000");  // the last point, (40, 0)
    LeaveCell(g);
    ASSERT_DOUBLE_EQ(SlopeLines[0]->SLPoints[3].X, 500000);
    // Typed key by key, "1e12" passes through "1e1": the point is put back
    // as it was before the typing when the cell is left.
    TypeCell(g, 1, 3, "1e12");
    script->Then(platform::AnswerMessage(TModalResult::OK, QString::fromLatin1(input_range::SlopeCoordinate.What)));
    LeaveCell(g);
    EXPECT_EQ(script->Pending(), 0);
    EXPECT_DOUBLE_EQ(SlopeLines[0]->SLPoints[2].X, 20);
    EXPECT_EQ(g.Cells(1, 3), QStringLiteral("20.00"));

    const std::string path = Folder->File("survey.zkd");
    script->Then(platform::AnswerFile(QString::fromStdString(path), QStringLiteral("SAVE DATA")));
    w.SaveSlopeData1->trigger();
    ASSERT_EQ(script->Pending(), 0);
    w.BBTNClearData->click();
    ASSERT_EQ(SlopeLineCount, 0);
    Read(path);
    EXPECT_EQ(script->Pending(), 0);
    ASSERT_EQ(SlopeLineCount, 1);
    EXPECT_DOUBLE_EQ(SlopeLines[0]->SLPoints[3].X, 500000);
    EXPECT_EQ(CurrentDataFile, path);
}

// Load and fill cells: a value beyond its range is not stored while typed and
// is refused with the range's message when the cell is left.
// (US customary units here; the bounds in both systems are the range table's,
// which the document tests hold in both.)
TEST_F(SlopeRangesTest, LoadAndFillValuesBeyondTheirRangesAreRefusedWhereTyped) {
    {
        const uint8_t units = 0;
        TFRMMain& w = EnterSlopePage();
        CutSlope();
        // One load dragged along the ground.
        if (w.CBShowHints->isChecked()) w.CBShowHints->click();
        w.BBTNAddSlopeSurfaceLoad->click();
        PressWorld(25, 3);
        MoveWorld(35, 3);
        ReleaseWorld(35, 3);
        w.SGRSurfaceLoads->SetEditorMode(false);
        ASSERT_EQ(SlopeSurfaceLoads.size(), 1u);
        TStringGrid& loads = *w.SGRSurfaceLoads;
        const struct {
            int Col;
            const char* Text;
            const TInputRange& Range;
        } refusedLoads[] = {{6, "370", input_range::SurfaceLoadAngle},
                            {3, units == 1 ? "20000" : "500000", input_range::SurfaceLoadIntensity}};
        for (const auto& c : refusedLoads) {
            SCOPED_TRACE(c.Text);
            const TSlopeSurfaceLoad before = *SlopeSurfaceLoads[0];
            TypeCell(loads, c.Col, 2, QString::fromLatin1(c.Text));
            script->Then(platform::AnswerMessage(TModalResult::OK, QString::fromLatin1(c.Range.What)));
            LeaveCell(loads);
            EXPECT_EQ(script->Pending(), 0);
            EXPECT_EQ(SlopeSurfaceLoads[0]->OrientationAngle, before.OrientationAngle);
            EXPECT_EQ(SlopeSurfaceLoads[0]->qStart, before.qStart);
            EXPECT_EQ(SlopeSurfaceLoads[0]->qEnd, before.qEnd);
        }
        // Fills: the fill table of a fill slope.
        w.BBTNClearSlopeGraphClick();
        ChooseFillMode();
        for (tD2Point p : {tD2Point{-20, -10}, tD2Point{0, -10}, tD2Point{20, -10}, tD2Point{60, -10}})
            ClickWorld(p.X, p.Y);
        ClickWorld(60, -10, Qt::RightButton);
        script->Then(platform::AnswerMessage(TModalResult::Yes, QStringLiteral("ADD ANOTHER SLOPE DEFINING SURFACE")));
        for (tD2Point p : {tD2Point{0, -10}, tD2Point{20, 0}, tD2Point{40, 0}, tD2Point{50, -10}}) ClickWorld(p.X, p.Y);
        ClickWorld(50, -10, Qt::RightButton);
        ASSERT_EQ(SlopeLineCount, 2);
        TStringGrid& fills = *w.SGFillMaterials;
        const struct {
            int Col;
            const char* Text;
            const TInputRange& Range;
        } refusedFills[] = {{fill_grid::FrictionAngle, "90", input_range::FillFrictionAngle},
                            {fill_grid::UnitWeight, units == 1 ? "60" : "400", input_range::FillUnitWeight}};
        for (const auto& c : refusedFills) {
            SCOPED_TRACE(c.Text);
            const TFill before = Fills[1];
            TypeCell(fills, c.Col, 2, QString::fromLatin1(c.Text));
            script->Then(platform::AnswerMessage(TModalResult::OK, QString::fromLatin1(c.Range.What)));
            LeaveCell(fills);
            EXPECT_EQ(script->Pending(), 0);
            EXPECT_EQ(Fills[1].FrictionAngle, before.FrictionAngle);
            EXPECT_EQ(Fills[1].TotalUnitWeight, before.TotalUnitWeight);
        }
        // Just inside: taken.
        TypeCell(fills, fill_grid::FrictionAngle, 2, "89.9");
        LeaveCell(fills);
        EXPECT_DOUBLE_EQ(Fills[1].FrictionAngle, 89.9);
    }
}

// The 101st surface load is refused at the load table's Add button, and the
// model keeps its 100.
TEST_F(SlopeRangesTest, TheHundredAndFirstLoadIsRefusedAtItsTable) {
    TFRMMain& w = EnterSlopePage();
    CutSlope();
    if (w.CBShowHints->isChecked()) w.CBShowHints->click();
    for (int i = 0; i < MaxSurfaceLoads; ++i) {
        w.BBTNAddSlopeSurfaceLoad->click();
        PressWorld(25, 3);
        MoveWorld(35, 3);
        ReleaseWorld(35, 3);
        w.SGRSurfaceLoads->SetEditorMode(false);
    }
    ASSERT_EQ(SlopeSurfaceLoads.size(), std::size_t(MaxSurfaceLoads));
    script->Then(platform::AnswerMessage(TModalResult::OK, QStringLiteral("A SLOPE MODEL HOLDS AT MOST 100 SURFACE LOADS")));
    w.BBTNAddSlopeSurfaceLoad->click();
    EXPECT_EQ(script->Pending(), 0);
    EXPECT_FALSE(AddingSurfaceLoad);
    EXPECT_EQ(SlopeSurfaceLoads.size(), std::size_t(MaxSurfaceLoads));
    EXPECT_TRUE(w.BBTNAddSlopeSurfaceLoad->isEnabled());
}
