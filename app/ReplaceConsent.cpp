/*
 * Asks the user before replacing a chosen file that is read-only or another user's.
 * AgreeToReplaceChosenFile classifies the path with ReplaceProblemOf, turns the problem into a
 * question with ReplaceProtectedQuestion, and sets ReplaceProtected only on Yes.
 */
#include "app/ReplaceConsent.h"

#include "platform/Dialogs.h"

#include <QByteArray>
#include <QFile>

std::string ReplaceProtectedQuestion(const std::string& path, TReplaceProblem problem) {
    switch (problem) {
        case TReplaceProblem::ReadOnly: return "THE FILE " + path + " IS READ-ONLY. REPLACE IT ANYWAY?";
        case TReplaceProblem::OtherOwner: return "THE FILE " + path + " BELONGS TO ANOTHER USER. REPLACE IT ANYWAY?";
        // These problems give no question, so the caller goes on without asking.
        case TReplaceProblem::None:
        case TReplaceProblem::Link:
        case TReplaceProblem::NotRegular: break;
    }
    return {};
}

bool AgreeToReplaceChosenFile(const std::string& path, TReplaceOptions& options) {
    // Reset first, so every return leaves the Chosen origin, and a No leaves ReplaceProtected
    // false.
    options = TReplaceOptions{TFileOrigin::Chosen, false};
    const std::string question = ReplaceProtectedQuestion(path, ReplaceProblemOf(path, TFileOrigin::Chosen));
    if (question.empty()) return true;
    // The name is the file system's bytes; the rest of the text is ASCII.
    const QString text = QFile::decodeName(QByteArray::fromStdString(question));
    // No is the default button; any answer but Yes means nothing is written.
    if (platform::MessageDlg(text, platform::TMsgDlgType::Confirmation, platform::mbYesNo, platform::TModalResult::No) !=
        platform::TModalResult::Yes)
        return false;
    options.ReplaceProtected = true;
    return true;
}
