#pragma once
// The user's word before a file they chose is replaced although it is
// read-only or belongs to another user: such a file is never replaced
// silently. The question opens through platform/Dialogs.h, so tests answer it.
#include "model/BinaryFile.h"

#include <string>

// The question asked for a file that is read-only or another user's; empty
// for a file without such a problem.
std::string ReplaceProtectedQuestion(const std::string& path, TReplaceProblem problem);

// The options of writing the chosen file at `path`: a chosen file, whose
// protection the user may overrule. A file that is read-only or another
// user's is named in a confirmation; false when the user does not answer Yes
// (nothing is to be written then). Without such a problem nothing is asked.
bool AgreeToReplaceChosenFile(const std::string& path, TReplaceOptions& options);
