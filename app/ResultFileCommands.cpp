#include "app/ResultFileCommands.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <cstdint>
#include <vector>

#include "model/BinaryFile.h"
#include "model/Globals.h"
#include "model/ProgramError.h"
#include "app/ReplaceConsent.h"
#include "model/ResultFile.h"
#include "platform/Dialogs.h"

namespace {

using namespace result_files;

// File names pass between Qt and the model as the bytes of the file system.
QString QtFileName(const std::string& name) { return QFile::decodeName(QByteArray::fromStdString(name)); }
std::string ModelFileName(const QString& name) { return QFile::encodeName(name).toStdString(); }

// DataFolder := the folder of the chosen name with its trailing separator,
// whole: only the settings file's field has a length limit.
void RememberDataFolder(const QString& chosen) {
    QString folder = QFileInfo(chosen).absolutePath();
    if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
    DataFolder = ModelFileName(folder);
}

// The save dialog and the overwrite question: false when the user cancels or
// declines. DataFolder moves to the chosen folder whatever the answer.
bool ChooseTargetFile(const QString& title, QString& chosen) {
    platform::TFileDialogOptions options;
    options.Title = title;
    options.StartFolder = QtFileName(DataFolder);
    options.Filter = QString::fromLatin1(Filter);
    options.DefaultExt = QString::fromLatin1(DefaultExt);
    if (!platform::SaveFileDialog(options, chosen)) return false;
    RememberDataFolder(chosen);
    if (QFileInfo::exists(chosen)) {
        const platform::TModalResult answer =
            platform::MessageDlg(QString::fromLatin1(OverwriteQuestion), platform::TMsgDlgType::Confirmation,
                                 platform::mbYesNoCancel);
        if (answer != platform::TModalResult::Yes) return false;
    }
    return true;
}

bool ResultFileExists(const std::string& path) {
    return !path.empty() && QFileInfo(QtFileName(path)).isFile();
}

// The whole content of a temporary result file, one of the program's own;
// false, with the reason, when it cannot be read.
bool ReadResultFile(const std::string& path, std::string& bytes, std::string& reason) {
    std::vector<std::uint8_t> content;
    if (TryReadFileStart(path, SIZE_MAX, content, &reason, TFileOrigin::Program) != TFileReadOutcome::Read)
        return false;
    bytes.assign(content.begin(), content.end());
    return true;
}

// Writes the bytes to the chosen file, or says why it could not. The file is
// the user's choice: written through a link to it, and over a read-only file
// or another user's only when the user says so.
bool WriteChosenFile(const QString& chosen, const std::string& bytes) {
    const std::string name = ModelFileName(chosen);
    TReplaceOptions options;
    if (!AgreeToReplaceChosenFile(name, options)) return false;
    try {
        WriteFileReplacing(name, std::string_view(bytes), options);
    } catch (const EProgramError& error) {
        platform::ShowErrorMessage(QString::fromUtf8(error.what()));
        return false;
    }
    return true;
}

}  // namespace

bool SaveTemporaryResultFile(const QString& DialogTitle, const std::string& TempPath,
                             const std::function<void()>& BeforeCopy) {
    // Without a file to copy there is nothing to ask for, unless the command
    // writes the file itself first.
    if (!BeforeCopy && !ResultFileExists(TempPath)) {
        platform::ShowErrorMessage(QString::fromLatin1(NothingToSaveMessage));
        return false;
    }
    QString chosen;
    if (!ChooseTargetFile(DialogTitle, chosen)) return false;
    if (BeforeCopy) {
        BeforeCopy();
        if (!ResultFileExists(TempPath)) {
            platform::ShowErrorMessage(QString::fromLatin1(NothingToSaveMessage));
            return false;
        }
    }
    std::string bytes;
    std::string reason;
    if (!ReadResultFile(TempPath, bytes, reason)) {
        platform::ShowErrorMessage(QStringLiteral("THE RESULT FILE %1 COULD NOT BE READ: %2")
                                       .arg(QtFileName(TempPath), QString::fromUtf8(reason)));
        return false;
    }
    return WriteChosenFile(chosen, bytes);
}

bool SaveBearingCapacityData() {
    return SaveTemporaryResultFile(QString::fromLatin1(BearingCapacityTitle), TempFootingBCPath);
}

bool SaveStructuralDesignOfFooting() {
    return SaveTemporaryResultFile(QString::fromLatin1(StructuralDesignTitle), TempFootingStructuralDesignPath);
}

bool SaveAxialPileBearingCapacityCalcs() {
    return SaveTemporaryResultFile(QString::fromLatin1(AxialPileTitle), TempPilePath);
}

bool SaveAxialPilesLoadDeformation() {
    return SaveTemporaryResultFile(QString::fromLatin1(AxialPileCurvesTitle), TempPile2Path);
}

bool SaveCurrentTransversePile() {
    return SaveTemporaryResultFile(QString::fromLatin1(TransversePileTitle), TempPile3Path);
}

bool SaveAxialBearingCapacityOfPileGroup() {
    return SaveTemporaryResultFile(QString::fromLatin1(PileGroupAxialTitle), TempPileGroupAxialPath);
}

bool SaveAxialLoadDeformationOfPileGroup(const std::function<void()>& RecomputeFile) {
    // The path variable itself is passed on, so a path that the recomputation
    // sets is the one copied.
    return SaveTemporaryResultFile(QString::fromLatin1(PileGroupDeformationTitle), TempGroupAxialDeformationPath,
                                   RecomputeFile);
}

bool SaveCurrentTransversePileGroup() {
    return SaveTemporaryResultFile(QString::fromLatin1(PileGroupDeformationTitle), TransversePileGroupPath);
}

bool SaveDataForSolvedFlexibleWall() {
    return SaveTemporaryResultFile(QString::fromLatin1(FlexibleWallTitle), TempFileFWPath);
}

bool SaveStrengthDataAndParameters() {
    QString chosen;
    if (!ChooseTargetFile(QString::fromLatin1(StrengthDataTitle), chosen)) return false;
    return WriteChosenFile(chosen, StrengthDataFileText());
}
