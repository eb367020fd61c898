#pragma once
// What the SPT window tells the main window: a user action or a close of the
// window changed a correction factor or the data type.
#include <functional>

// Runs after such a change when set (the main window sets it at start-up to
// show the strengths that follow from the factors); empty by default.
extern std::function<void()> SPTFactorsChanged;
