// The save commands of the result files with scripted dialog answers.
#include <gtest/gtest.h>

#include <QFile>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "app/ResultFileCommands.h"
#include "model/BinaryFile.h"
#include "model/Globals.h"
#include "model/NumberText.h"
#include "model/ResultFile.h"
#include "platform/Dialogs.h"
#include "tests/common/TestFolder.h"

namespace {

using platform::AnswerFile;
using platform::AnswerMessage;
using platform::CancelFile;
using platform::TDialogKind;
using platform::TDialogScript;
using platform::TModalResult;

// Reads the whole file in binary mode so that the "\r\n" line ends are compared exactly; a file
// that cannot be opened gives an empty string.
std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Creates or truncates the file and writes the bytes unchanged, in binary so no line-end
// translation happens.
void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// The dialog script and the shown dialogs deal in QString, so paths are turned into QString
// through Qt's local file-name decoding, the same route Qt uses for names it gets from the system.
QString Q(const std::filesystem::path& path) { return QFile::decodeName(QByteArray::fromStdString(path.string())); }

// A program folder with a bearing-capacity result file in it and a data
// folder beside it where the user saves.
class ResultFileCommands : public ::testing::Test {
protected:
    // Each test starts with the bearing-capacity temporary file written into the program folder
    // and DataFolder pointing at that folder, so a test can tell whether a save moved it to the
    // data folder.
    void SetUp() override {
        SetGlobalsToLoadValues();
        TempFootingBCPath = program.File("tempFootingBC");
        WriteBytes(TempFootingBCPath, content);
        data = program.Path() / "data";
        std::filesystem::create_directory(data);
        DataFolder = program.Folder();
    }

    // Puts the script's list of unmet or unexpected dialogs together with the transcript of
    // everything shown, for the failure message.
    std::string Problems(const TDialogScript& script) {
        return (script.Problems() + "\n" + script.Transcript()).toStdString();
    }

    TestProgramFolder program;
    std::filesystem::path data;
    // Semicolon-separated text with CRLF line ends and decimal commas; the copies must match it
    // byte for byte.
    const std::string content = "sep=;\r\nBEARING CAPACITY OF FOOTING\r\n\r\n3,0;1,5\r\n";
};

}  // namespace

TEST_F(ResultFileCommands, CopiesTheTemporaryFileAndRemembersTheFolder) {
    TDialogScript script;
    // The chosen name has no extension, so the check on footings.csv below shows that the save
    // appends ".csv".
    script.Then(AnswerFile(Q(data / "footings"), "SAVE BEARING CAPACITY DATA"));
    EXPECT_TRUE(SaveBearingCapacityData());
    EXPECT_TRUE(script.Problems().isEmpty()) << Problems(script);
    // The dialog: title, start folder, filter; the name gets the extension "csv".
    ASSERT_EQ(script.Shown().size(), 1u);
    EXPECT_EQ(script.Shown()[0].Kind, TDialogKind::SaveFile);
    EXPECT_EQ(script.Shown()[0].Caption, "SAVE BEARING CAPACITY DATA IN MS EXCEL FORMAT");
    EXPECT_EQ(script.Shown()[0].Text, "MS EXCEL comma delimited documents|*.csv");
    EXPECT_EQ(ReadBytes(data / "footings.csv"), content);
    // DataFolder keeps a trailing "/" after the chosen folder.
    EXPECT_EQ(DataFolder, data.string() + "/");
    // The temporary file stays for later saves.
    EXPECT_EQ(ReadBytes(TempFootingBCPath), content);
}

TEST_F(ResultFileCommands, ALongFolderIsRememberedWhole) {
    // Nested folders of 60 characters each: the folder name is well over 255
    // characters, and the next save dialog must start in it.
    std::filesystem::path deep = data;
    for (int level = 0; level < 5; ++level) deep /= std::string(60, static_cast<char>('a' + level));
    std::filesystem::create_directories(deep);
    ASSERT_GT(deep.string().size(), 300u);
    TDialogScript script;
    // Here the name already ends in ".csv", and the check below shows that no second extension is
    // added.
    script.Then(AnswerFile(Q(deep / "footings.csv")));
    EXPECT_TRUE(SaveBearingCapacityData());
    EXPECT_TRUE(script.Problems().isEmpty()) << Problems(script);
    EXPECT_EQ(DataFolder, deep.string() + "/");
    EXPECT_EQ(ReadBytes(deep / "footings.csv"), content);
}

TEST_F(ResultFileCommands, CancelDoesNothing) {
    TDialogScript script;
    script.Then(CancelFile());
    // Cancel returns false, leaves DataFolder at the program folder and creates no file.
    EXPECT_FALSE(SaveBearingCapacityData());
    EXPECT_TRUE(script.Problems().isEmpty()) << Problems(script);
    EXPECT_EQ(DataFolder, program.Folder());
    EXPECT_FALSE(std::filesystem::exists(data / "footings.csv"));
}

TEST_F(ResultFileCommands, AnExistingFileIsReplacedOnlyAfterYes) {
    const std::filesystem::path target = data / "old.csv";
    // Each answer is tried from the same start: the target is rewritten with "old" and DataFolder
    // is reset on every pass.
    for (TModalResult answer : {TModalResult::No, TModalResult::Cancel, TModalResult::Yes}) {
        WriteBytes(target, "old");
        DataFolder = program.Folder();
        TDialogScript script;
        script.Then(AnswerFile(Q(target))).Then(AnswerMessage(answer, "File already exists!  Overwrite?"));
        EXPECT_EQ(SaveBearingCapacityData(), answer == TModalResult::Yes);
        EXPECT_TRUE(script.Problems().isEmpty()) << Problems(script);
        // Exactly two dialogs are shown: the save dialog and then one Yes/No/Cancel confirmation.
        // Only Yes lets the copy replace the bytes.
        ASSERT_EQ(script.Shown().size(), 2u);
        EXPECT_EQ(script.Shown()[1].Type, platform::TMsgDlgType::Confirmation);
        EXPECT_EQ(script.Shown()[1].Buttons, platform::mbYesNoCancel);
        EXPECT_EQ(ReadBytes(target), answer == TModalResult::Yes ? content : "old");
        // The folder moves whatever the answer.
        EXPECT_EQ(DataFolder, data.string() + "/");
    }
}

TEST_F(ResultFileCommands, NoResultFileYetSaysSo) {
    // The analysis has not run: no path, or a path whose file is gone.
    for (const std::string& path : {std::string(), program.File("temppile")}) {
        TempPilePath = path;
        TDialogScript script;
        script.Then(AnswerMessage(TModalResult::OK, "NO RESULTS TO SAVE"));
        EXPECT_FALSE(SaveAxialPileBearingCapacityCalcs());
        EXPECT_TRUE(script.Problems().isEmpty()) << Problems(script);
        // Only the error message appears; no file dialog is opened when there is nothing to copy.
        ASSERT_EQ(script.Shown().size(), 1u);
        EXPECT_EQ(script.Shown()[0].Type, platform::TMsgDlgType::Error);
    }
}

TEST_F(ResultFileCommands, AFailedCopySaysSoAndKeepsTheTarget) {
    // A folder that does not exist.
    {
        TDialogScript script;
        // The parent folder "missing" was never created, so the copy fails and an error message
        // follows the file dialog.
        script.Then(AnswerFile(Q(data / "missing" / "footings.csv")))
            .Then(AnswerMessage(TModalResult::OK, "COULD NOT BE WRITTEN"));
        EXPECT_FALSE(SaveBearingCapacityData());
        EXPECT_TRUE(script.Problems().isEmpty()) << Problems(script);
        EXPECT_EQ(script.Shown().back().Type, platform::TMsgDlgType::Error);
    }
    // A target that cannot be replaced (a folder with a file in it) is left alone.
    const std::filesystem::path target = data / "taken.csv";
    std::filesystem::create_directory(target);
    WriteBytes(target / "inside", "kept");
    {
        TDialogScript script;
        // The user agrees to overwrite, but a folder that is not empty cannot be replaced by a
        // file, so the save reports a failure instead.
        script.Then(AnswerFile(Q(target)))
            .Then(AnswerMessage(TModalResult::Yes, "Overwrite?"))
            .Then(AnswerMessage(TModalResult::OK, "COULD NOT BE WRITTEN"));
        EXPECT_FALSE(SaveBearingCapacityData());
        EXPECT_TRUE(script.Problems().isEmpty()) << Problems(script);
    }
    // The file inside the folder survives, so the failed replace did not remove the folder's
    // contents.
    EXPECT_EQ(ReadBytes(target / "inside"), "kept");
}

TEST_F(ResultFileCommands, EachCommandCopiesItsOwnFile) {
    // Each entry pairs a save command with the global path it copies from, the temporary file name
    // and the caption its dialog must show.
    struct Command { bool (*run)(); std::string* path; const char* name; const char* title; };
    const Command commands[] = {
        {SaveBearingCapacityData, &TempFootingBCPath, "tempFootingBC", result_files::BearingCapacityTitle},
        {SaveStructuralDesignOfFooting, &TempFootingStructuralDesignPath, "TempFootingStructuralDesign",
         result_files::StructuralDesignTitle},
        {SaveAxialPileBearingCapacityCalcs, &TempPilePath, "temppile", result_files::AxialPileTitle},
        {SaveAxialPilesLoadDeformation, &TempPile2Path, "temppile2", result_files::AxialPileCurvesTitle},
        {SaveCurrentTransversePile, &TempPile3Path, "temppile3", result_files::TransversePileTitle},
        {SaveAxialBearingCapacityOfPileGroup, &TempPileGroupAxialPath, "TempPileGroupAxial",
         result_files::PileGroupAxialTitle},
        {SaveCurrentTransversePileGroup, &TransversePileGroupPath, "TransversePileGroup",
         result_files::PileGroupDeformationTitle},
        {SaveDataForSolvedFlexibleWall, &TempFileFWPath, "TempFile_FW", result_files::FlexibleWallTitle},
    };
    for (const Command& c : commands) {
        *c.path = program.File(c.name);
        // The content of each temporary file includes its own name, so a command that copied
        // another command's file would fail the comparison below.
        WriteBytes(*c.path, std::string("sep=;\r\n") + c.name + "\r\n");
        TDialogScript script;
        script.Then(AnswerFile(Q(data / (std::string(c.name) + ".csv"))));
        EXPECT_TRUE(c.run()) << c.name;
        EXPECT_TRUE(script.Problems().isEmpty()) << Problems(script);
        ASSERT_EQ(script.Shown().size(), 1u);
        EXPECT_EQ(script.Shown()[0].Caption, c.title);
        EXPECT_EQ(ReadBytes(data / (std::string(c.name) + ".csv")), ReadBytes(*c.path)) << c.name;
    }
}

TEST_F(ResultFileCommands, PileGroupDeformationIsRecomputedAfterTheNameIsChosen) {
    // The path starts empty, so the file to copy exists only once the callback has run.
    TempGroupAxialDeformationPath.clear();
    int recomputed = 0;
    auto recompute = [&] {
        ++recomputed;
        TempGroupAxialDeformationPath = program.File("TempGroupAxialDeformation");
        WriteBytes(TempGroupAxialDeformationPath, "sep=;\r\nLOAD VS DEFORMATION OF EACH PILE\r\n");
    };
    {
        TDialogScript script;
        script.Then(CancelFile());
        // Cancel returns before the callback is ever called.
        EXPECT_FALSE(SaveAxialLoadDeformationOfPileGroup(recompute));
        EXPECT_EQ(recomputed, 0);
    }
    {
        TDialogScript script;
        script.Then(AnswerFile(Q(data / "group.csv")));
        // Once a name is chosen, the callback runs exactly once and the file it writes is the one
        // that is copied.
        EXPECT_TRUE(SaveAxialLoadDeformationOfPileGroup(recompute));
        EXPECT_TRUE(script.Problems().isEmpty()) << Problems(script);
        EXPECT_EQ(recomputed, 1);
        EXPECT_EQ(ReadBytes(data / "group.csv"), "sep=;\r\nLOAD VS DEFORMATION OF EACH PILE\r\n");
    }
}

TEST_F(ResultFileCommands, StrengthDataFileIsWrittenToTheChosenName) {
    DecimalSeparator = '.';
    // Layers is indexed from 1: slot 0 is left empty and LayerCount 1 covers only Layers[1].
    Layers.assign(2, TLayer{});
    LayerCount = 1;
    Layers[1].MaterialType = TMaterial::Sand;
    Layers[1].SoilType = "SAND";
    Layers[1].EndDepth = Layers[1].Length = 5.0;
    Layers[1].UnitWeight = 120.0;
    Layers[1].AverageOverburden = 300.0;
    Layers[1].FrictionAngle = 32.0;
    Layers[1].Drained = true;
    TDialogScript script;
    script.Then(AnswerFile(Q(data / "strength.csv"), "SAVE LAYER DATA AND STRENGTH PARAMETERS"));
    EXPECT_TRUE(SaveStrengthDataAndParameters());
    EXPECT_TRUE(script.Problems().isEmpty()) << Problems(script);
    // The saved file must equal the text StrengthDataFileText builds from the same globals.
    EXPECT_EQ(ReadBytes(data / "strength.csv"), StrengthDataFileText());
    // With '.' as the decimal separator, the single layer shows up as one semicolon-separated row
    // ending in empty fields.
    EXPECT_NE(ReadBytes(data / "strength.csv").find("0;5;5;SAND;120;300;0;32;DRAINED;;;;;\r\n"), std::string::npos);
    EXPECT_EQ(DataFolder, data.string() + "/");
    // Cancel writes nothing.
    TDialogScript cancel;
    cancel.Then(CancelFile());
    // A cancel on the second dialog returns false.
    EXPECT_FALSE(SaveStrengthDataAndParameters());
}

// A chosen target that is read-only, or another user's, is replaced only
// after the user said Yes to a question that names the file and why.
TEST_F(ResultFileCommands, AProtectedTargetIsReplacedOnlyAfterTheUserAgreed) {
    struct TCase {
        const char* Name;
        mode_t Mode;
        uid_t Owner;
        const char* Question;
    };
    // The read-only case always runs. The case of a file owned by another user needs chown, so it
    // runs only when the test runs as root.
    std::vector<TCase> cases = {{"read-only.csv", 0444, ::geteuid(), " IS READ-ONLY. REPLACE IT ANYWAY?"}};
    if (::geteuid() == 0) cases.push_back({"others.csv", 0644, 65534, " BELONGS TO ANOTHER USER. REPLACE IT ANYWAY?"});
    for (const TCase& c : cases) {
        for (TModalResult answer : {TModalResult::No, TModalResult::Yes}) {
            SCOPED_TRACE(std::string(c.Name) + " " + platform::ModalResultName(answer).toStdString());
            const std::filesystem::path target = data / c.Name;
            WriteBytes(target, "old");
            ASSERT_EQ(::chmod(target.c_str(), c.Mode), 0);
            if (c.Owner != ::geteuid()) {
                ASSERT_EQ(::chown(target.c_str(), c.Owner, c.Owner), 0);
            }
            TDialogScript script;
            // Three answers in order: the file name, Yes to the plain overwrite question, then the
            // answer to the question about protection.
            script.Then(AnswerFile(Q(target)))
                .Then(AnswerMessage(TModalResult::Yes, "Overwrite?"))
                .Then(AnswerMessage(answer, QString::fromLatin1(c.Question)));
            EXPECT_EQ(SaveBearingCapacityData(), answer == TModalResult::Yes);
            EXPECT_TRUE(script.Problems().isEmpty()) << Problems(script);
            ASSERT_EQ(script.Shown().size(), 3u);
            // The third dialog names the full target path before giving the reason, and offers
            // only Yes and No.
            EXPECT_EQ(script.Shown()[2].Text, "THE FILE " + Q(target) + QString::fromLatin1(c.Question));
            EXPECT_EQ(script.Shown()[2].Type, platform::TMsgDlgType::Confirmation);
            EXPECT_EQ(script.Shown()[2].Buttons, platform::mbYesNo);
            EXPECT_EQ(ReadBytes(target), answer == TModalResult::Yes ? content : "old");
            struct stat info {};
            ASSERT_EQ(::stat(target.c_str(), &info), 0);
            // The permission bits stay as they were set above, whether the content was replaced or
            // not.
            EXPECT_EQ(info.st_mode & 0777, c.Mode);
            // Removing the target lets the next answer start from a freshly written file.
            std::filesystem::remove(target);
        }
    }
}

// The temporary result file is the program's own: a link planted in its
// place is not read through, so no file of the user's reaches the copy.
TEST_F(ResultFileCommands, ALinkInThePlaceOfTheTemporaryFileIsRefused) {
    const std::filesystem::path work = data / "private.txt";
    WriteBytes(work, "the user's private text");
    std::filesystem::remove(TempFootingBCPath);
    // A symbolic link to the user's file takes the place of the temporary result file.
    std::filesystem::create_symlink(work, TempFootingBCPath);
    TDialogScript script;
    script.Then(AnswerFile(Q(data / "copy.csv"))).Then(AnswerMessage(TModalResult::OK, "COULD NOT BE READ"));
    EXPECT_FALSE(SaveBearingCapacityData());
    EXPECT_TRUE(script.Problems().isEmpty()) << Problems(script);
    ASSERT_EQ(script.Shown().size(), 2u);
    // The refusal message names the temporary path and gives kLinkRefusedReason as the cause, and
    // no copy is left behind.
    EXPECT_EQ(script.Shown()[1].Text, QStringLiteral("THE RESULT FILE %1 COULD NOT BE READ: %2")
                                          .arg(Q(TempFootingBCPath), QString::fromLatin1(kLinkRefusedReason)));
    EXPECT_FALSE(std::filesystem::exists(data / "copy.csv"));
}
