#pragma once
// The program's own error: an action that meets input it cannot use stops with
// a message for the user. The event-loop guard shows the text and ends the action.
#include <stdexcept>
#include <string>

class EProgramError : public std::runtime_error {
public:
    explicit EProgramError(const std::string& message) : std::runtime_error(message) {}
};

// Raises the program's error with exactly this text.
[[noreturn]] inline void RaiseProgramError(const std::string& message) { throw EProgramError(message); }
