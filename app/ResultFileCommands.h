#pragma once
// The File-menu commands that save result files, and the "SAVE OUTCOME"
// buttons that share them. Each analysis rewrites its temporary result file in
// the program folder (its path variable in model/Globals.h stays empty until
// then); a save command copies that file to a name chosen in the save dialog.
// "Save Strength Data and Parameters" writes the table of layer data and
// strength parameters straight to the chosen name.
//
// Every command: the save dialog (title of the command, start folder
// `DataFolder`, filter "MS EXCEL comma delimited documents|*.csv", extension
// "csv"); Cancel ends it. `DataFolder` becomes the folder of the chosen name
// (with its trailing separator), whatever follows. An existing file is
// replaced only after "File already exists!  Overwrite?" is answered Yes.
// The copy replaces the target only when complete. A command with no result
// file to copy, or whose copy or write fails, says so in an error message.
//
// Dialogs and messages open through platform/Dialogs.h, so tests answer them.
// Each command returns true when it saved the file.
#include <QString>
#include <functional>
#include <string>

// The copy command itself: copies the temporary result file at TempPath (empty
// when the analysis has not written it yet). BeforeCopy, when given, runs after
// the name is confirmed and before the copy (it may rewrite the file).
bool SaveTemporaryResultFile(const QString& DialogTitle, const std::string& TempPath,
                             const std::function<void()>& BeforeCopy = {});

// The commands of the File menu, named after the menu items.
bool SaveBearingCapacityData();              // "tempFootingBC"; also "SAVE OUTCOME" of the shallow page
bool SaveStructuralDesignOfFooting();        // "TempFootingStructuralDesign"
bool SaveAxialPileBearingCapacityCalcs();    // "temppile"
bool SaveAxialPilesLoadDeformation();        // "temppile2"
bool SaveCurrentTransversePile();            // "temppile3"
bool SaveAxialBearingCapacityOfPileGroup();  // "TempPileGroupAxial"
// "TempGroupAxialDeformation": RecomputeFile rewrites it from the present
// pile-group results after the name is confirmed and before the copy.
bool SaveAxialLoadDeformationOfPileGroup(const std::function<void()>& RecomputeFile);
bool SaveCurrentTransversePileGroup();       // "TransversePileGroup"
bool SaveDataForSolvedFlexibleWall();        // "TempFile_FW"; also "SAVE OUTCOME" of the flexible-wall page
// Writes the strength data file of layers 1..LayerCount to the chosen name.
bool SaveStrengthDataAndParameters();

// The dialog titles of the commands.
namespace result_files {
inline constexpr const char* BearingCapacityTitle = "SAVE BEARING CAPACITY DATA IN MS EXCEL FORMAT";
inline constexpr const char* StructuralDesignTitle = "SAVE CURRENTLY SELECTED STRUCTURAL DESIGN IN MS EXCEL FORMAT";
inline constexpr const char* AxialPileTitle = "SAVE PILE BEARING CAPACITY DATA IN MS EXCEL FORMAT";
inline constexpr const char* AxialPileCurvesTitle = "SAVE PILE LOAD-DEFORMATION CURVES IN MS EXCEL FORMAT";
inline constexpr const char* TransversePileTitle = "SAVE CURENT TRANSVERSELY LOADED PILE DIAGRAMS IN MS EXCEL FORMAT";
inline constexpr const char* PileGroupAxialTitle = "SAVE PILE GROUP BEARING CAPACITY DATA IN MS EXCEL FORMAT";
inline constexpr const char* PileGroupDeformationTitle = "SAVE PILE GROUP LOAD-DEFORMATION RELATIONS IN MS EXCEL FORMAT";
inline constexpr const char* FlexibleWallTitle = "SAVE DATA FOR SOLVED FLEXIBLE WALL IN MS EXCEL FORMAT";
inline constexpr const char* StrengthDataTitle = "SAVE LAYER DATA AND STRENGTH PARAMETERS IN MS EXCEL FORMAT";
inline constexpr const char* Filter = "MS EXCEL comma delimited documents|*.csv";
inline constexpr const char* DefaultExt = "csv";
inline constexpr const char* OverwriteQuestion = "File already exists!  Overwrite?";
inline constexpr const char* NothingToSaveMessage =
    "THERE ARE NO RESULTS TO SAVE YET: RUN THE ANALYSIS FIRST";
}  // namespace result_files
