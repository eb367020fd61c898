// A fill document read into the page of a cut: the page ends in fill mode as
// the user's choice of "Fill" leaves it (the fill controls shown, the side of
// the fill, the top of the drawing window raised to its middle), with the
// side the document names or, for a document that names none, the side the
// page shows.
#include "tests/slope/ui/SlopePageFixture.h"

#include "app/ProjectDocument.h"
#include "model/BinaryFile.h"
#include "tests/common/TestFolder.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QTabWidget>

#include <array>
#include <filesystem>
#include <fstream>
#include <optional>

using namespace slope_test;
using platform::AnswerMessage;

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

namespace {

// What a read of a document leaves on the slope page: the drawing window, the
// texts of the four limit edits, cut or fill, and the model.
struct TReadOutcome {
    double XMin = 0, XMax = 0, YMin = 0, YMax = 0;
    std::array<QString, 4> Texts;
    int CutOrFillItem = -1;
    TSlopeDocSection Model;
};

std::array<QLineEdit*, 4> LimitEdits(const TFRMMain& w) {
    return {w.EDTSlopeXMin, w.EDTSlopeXMax, w.EDTSlopeYMin, w.EDTSlopeYMax};
}

TReadOutcome OutcomeOf(const TFRMMain& w) {
    TReadOutcome o;
    o.XMin = SlopeXMin;
    o.XMax = SlopeXMax;
    o.YMin = SlopeYMin;
    o.YMax = SlopeYMax;
    for (std::size_t i = 0; i < 4; ++i) o.Texts[i] = LimitEdits(w)[i]->text();
    o.CutOrFillItem = w.RGCutOrFill->ItemIndex();
    o.Model = CaptureSlopeSection();
    return o;
}

void WriteDocument(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                std::streamsize(bytes.size()));
}

std::vector<std::uint8_t> CorpusDocument(const char* name) {
    return ReadWholeFile(
        (std::filesystem::path(STRATAVON_SOURCE_DIR) / "tests/fuzz/corpus/project_document" / name).string());
}

}  // namespace

// A sound document is read whatever the slope page's limit edits hold typed
// and not applied: a minus sign (the first key of a negative number), a text
// that is no number, an empty edit, a limit past the opposite one. The read
// leaves the page as the same read with untouched edits leaves it (a read
// opens another project: the edits then show the window in force): for cut
// and fill pages, cut and fill documents, and a drawing window as the page
// starts it or lying far below 0.
TEST_F(SlopePageTest, ASoundDocumentIsReadWhateverTheLimitEditsHoldTyped) {
    // Past the opposite limit in every window below: X from about -10 to
    // 80, Y from -140 to at most 25.
    const char* const pastOpposite[4] = {"500", "-500", "500", "-500"};
    const char* const edits[4] = {"X min", "X max", "Y min", "Y max"};

    const std::string cutPath = Folder->File("cut.zkd");
    const std::string fillPath = Folder->File("fill.zkd");
    WriteDocument(cutPath, CorpusDocument("cut-slope"));
    WriteDocument(fillPath, CorpusDocument("fill-slope"));

    // A new program with the page entered, the window moved below 0 as the
    // user types it, and cut or fill chosen.
    auto enter = [&](bool fillPage, bool windowBelowZero) -> TFRMMain& {
        SiteWindows.clear();
        Window.reset();
        ResetState();
        TFRMMain& w = EnterSlopePage();
        if (windowBelowZero) {
            TypeEdit(w.EDTSlopeXMin, "-10");
            TypeEdit(w.EDTSlopeXMax, "80");
            TypeEdit(w.EDTSlopeYMin, "-140");
            TypeEdit(w.EDTSlopeYMax, "-90");
            user_driver::ClickOn(*w.BBTNApplyLimitsInDrawing);
            EXPECT_DOUBLE_EQ(SlopeYMax, -90.0);
        }
        if (fillPage) ChooseFillMode();
        // The drawing window lies mostly below 0: a fill read over a cut
        // raises its top.
        EXPECT_LT(SlopeYMax, (SlopeYMax - SlopeYMin) / 2);
        EXPECT_EQ(script->Pending(), 0);
        return w;
    };
    // File > Read as the user gives it: no refusal is shown.
    auto fileRead = [&](TFRMMain& w, const std::string& path) {
        if (DataModified) script->Then(AnswerMessage(TModalResult::No, QStringLiteral("BEFORE YOU OPEN ANOTHER")));
        script->Then(AnswerMessage(TModalResult::OK, QStringLiteral("NOW SELECT DATA FILE TO OPEN")))
            .Then(platform::AnswerFile(QFile::decodeName(QByteArray::fromStdString(path)),
                                       QStringLiteral("OPEN EXISTING GEOTECHNICAL DATA DOCUMENT")));
        const std::size_t shown = script->Shown().size();
        w.ReadData1->trigger();
        QApplication::processEvents();
        for (std::size_t i = shown; i < script->Shown().size(); ++i) {
            const QString text = script->Shown()[i].Text;
            EXPECT_FALSE(text.contains(QStringLiteral("DAMAGED"))) << text.toStdString();
            EXPECT_FALSE(text.contains(QStringLiteral("PLEASE PROVIDE"))) << text.toStdString();
            EXPECT_FALSE(text.contains(QStringLiteral("MUST BE GREATER"))) << text.toStdString();
        }
        EXPECT_EQ(script->Pending(), 0);
    };

    int cases = 0;
    for (const bool fillPage : {false, true})
        for (const bool fillDocument : {false, true})
            for (const bool windowBelowZero : {false, true}) {
                const std::string path = fillDocument ? fillPath : cutPath;
                const std::string state = std::string(fillPage ? "a fill page" : "a cut page") + " reading " +
                                          (fillDocument ? "the fill document" : "the cut document") +
                                          (windowBelowZero ? ", the window below 0" : ", the window as entered");
                // The read with the edits as the page shows them.
                TReadOutcome untouched;
                {
                    SCOPED_TRACE(state + ", edits untouched");
                    TFRMMain& w = enter(fillPage, windowBelowZero);
                    fileRead(w, path);
                    untouched = OutcomeOf(w);
                    EXPECT_EQ(CurrentDataFile, path);
                    EXPECT_EQ(untouched.CutOrFillItem, fillDocument ? 1 : 0);
                }
                for (std::size_t e = 0; e < 4; ++e)
                    for (const QString& typed : {QStringLiteral("-"), QStringLiteral("abc"), QString(),
                                                QString::fromLatin1(pastOpposite[e])}) {
                        SCOPED_TRACE(state + ", " + edits[e] + " holding \"" + typed.toStdString() + "\"");
                        TFRMMain& w = enter(fillPage, windowBelowZero);
                        TypeEdit(LimitEdits(w)[e], typed);
                        fileRead(w, path);
                        ++cases;
                        // The document was read, as with untouched edits.
                        EXPECT_EQ(CurrentDataFile, path);
                        const TReadOutcome read = OutcomeOf(w);
                        EXPECT_EQ(read.XMin, untouched.XMin);
                        EXPECT_EQ(read.XMax, untouched.XMax);
                        EXPECT_EQ(read.YMin, untouched.YMin);
                        EXPECT_EQ(read.YMax, untouched.YMax);
                        EXPECT_EQ(read.CutOrFillItem, untouched.CutOrFillItem);
                        EXPECT_TRUE(read.Model == untouched.Model);
                        // A read opens another project: the four edits show
                        // the window in force, the text typed before is gone.
                        for (std::size_t k = 0; k < 4; ++k)
                            EXPECT_EQ(read.Texts[k].toStdString(), untouched.Texts[k].toStdString()) << edits[k];
                    }
            }
    EXPECT_EQ(cases, 2 * 2 * 2 * 4 * 4);
}
