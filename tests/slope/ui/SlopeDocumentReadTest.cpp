// A fill document read into the page of a cut: the page ends in fill mode as
// the user's choice of "Fill" leaves it (the fill controls shown, the side of
// the fill, the top of the drawing window raised to its middle), with the
// side the document names or, for a document that names none, the side the
// page shows.
#include "tests/slope/ui/SlopePageFixture.h"

#include "app/ProjectDocument.h"
#include "model/BinaryFile.h"
#include "tests/common/TestFolder.h"

#include <QLineEdit>
#include <QTabWidget>

#include <filesystem>
#include <fstream>
#include <optional>

using namespace slope_test;

namespace {

// What the page's choice of cut or fill decides.
struct TFillControls {
    int CutOrFillItem = -1, SideItem = -1;
    bool SideShown = false, CurrentSlopeShown = false, DefineFillShown = false, FillTabShown = false;
    bool IsFill = false, IsCut = false, OnLeft = false;
    double XMin = 0, XMax = 0, YMin = 0, YMax = 0;
    QString XMaxText, YMaxText;
    bool operator==(const TFillControls&) const = default;
};

std::ostream& operator<<(std::ostream& out, const TFillControls& c) {
    return out << "mode item " << c.CutOrFillItem << " side item " << c.SideItem << " shown " << c.SideShown
               << c.CurrentSlopeShown << c.DefineFillShown << c.FillTabShown << " fill " << c.IsFill << " cut "
               << c.IsCut << " left " << c.OnLeft << " window " << c.XMin << " " << c.XMax << " " << c.YMin << " "
               << c.YMax << " edits " << c.XMaxText.toStdString() << " " << c.YMaxText.toStdString();
}

TFillControls FillControlsOf(const TFRMMain& w) {
    TFillControls c;
    c.CutOrFillItem = w.RGCutOrFill->ItemIndex();
    c.SideItem = w.RGLeftOrRight->ItemIndex();
    c.SideShown = !w.RGLeftOrRight->isHidden();
    c.CurrentSlopeShown = !w.PNLCurrentSlope->isHidden();
    c.DefineFillShown = !w.PNLDefineFill->isHidden();
    c.FillTabShown = w.PageControl4->isTabVisible(w.PageControl4->indexOf(w.TSFillMaterial));
    c.IsFill = SlopeIsFill;
    c.IsCut = SlopeIsCut;
    c.OnLeft = FillSlopeOnLeft;
    c.XMin = SlopeXMin;
    c.XMax = SlopeXMax;
    c.YMin = SlopeYMin;
    c.YMax = SlopeYMax;
    c.XMaxText = w.EDTSlopeXMax->text();
    c.YMaxText = w.EDTSlopeYMax->text();
    return c;
}

// The fill document of the corpus with the side of its fill as given (none:
// a document written before the side was stored).
std::vector<std::uint8_t> FillDocument(std::optional<bool> onLeft) {
    const std::string seed =
        (std::filesystem::path(STRATAVON_SOURCE_DIR) / "tests/fuzz/corpus/project_document/fill-slope").string();
    TProjectDocument d = DecodeProjectDocument(ReadWholeFile(seed), MaterialNameCount);
    EXPECT_TRUE(d.HasSlopeSection && d.Slope.FillMode);
    d.Slope.FillOnLeft = onLeft.value_or(true);
    std::vector<std::uint8_t> bytes = EncodeProjectDocument(d);
    // The side is the last field of the document.
    if (!onLeft) bytes.resize(bytes.size() - 4);
    EXPECT_EQ(DecodeProjectDocument(bytes, MaterialNameCount).Slope.HasFillFace, onLeft.has_value());
    return bytes;
}

}  // namespace

TEST_F(SlopePageTest, AFillDocumentReadOverACutLeavesThePageAsTheChoiceOfFillDoes) {
    struct TCase {
        const char* Name;
        bool RightFillBefore;         // the page was a fill on the right before it went back to cut
        std::optional<bool> OnLeft;   // the side the document stores
    } const cases[] = {
        {"no side stored, a page never in fill mode", false, std::nullopt},
        {"no side stored, a page that had a fill on the right", true, std::nullopt},
        {"the right side stored", false, false},
        {"the left side stored, a page that had a fill on the right", true, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new program each time, the page entered with the profile and in cut mode.
        auto enterCut = [&]() -> TFRMMain& {
            SiteWindows.clear();
            Window.reset();
            ResetState();
            TFRMMain& w = EnterSlopePage();
            if (c.RightFillBefore) {
                ChooseFillMode();
                Choose(*w.RGLeftOrRight, 1);
                Choose(*w.RGCutOrFill, 0);
            }
            EXPECT_EQ(w.RGCutOrFill->ItemIndex(), 0);
            EXPECT_TRUE(SlopeIsCut);
            return w;
        };

        // The user's choice of "Fill", then of the side the document stores.
        TFRMMain& chosen = enterCut();
        const double topBefore = SlopeYMax;
        ChooseFillMode();
        if (c.OnLeft) Choose(*chosen.RGLeftOrRight, *c.OnLeft ? 0 : 1);
        const TFillControls expected = FillControlsOf(chosen);
        // The page entered with a 20 ft profile: a window from -20.9 to 1.1
        // ft, whose top the choice raises to its middle.
        ASSERT_GT(expected.YMax, topBefore);
        ASSERT_EQ(expected.OnLeft, c.OnLeft.value_or(!c.RightFillBefore));

        // The same page reading the fill document instead.
        TFRMMain& read = enterCut();
        const std::string path = Folder->File("fill.zkd");
        {
            const std::vector<std::uint8_t> bytes = FillDocument(c.OnLeft);
            std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                        std::streamsize(bytes.size()));
        }
        read.ReadDocumentFile(path);
        EXPECT_EQ(FillControlsOf(read), expected);
        ASSERT_GT(SlopeLineCount, 1);
        EXPECT_EQ(read.CBCurrentSlope->count(), SlopeLineCount);
    }
}
