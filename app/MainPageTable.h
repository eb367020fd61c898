#pragma once
// The pages of the main window, one entry each in page order: everything a
// walk over the pages needs of a page. The window's creation builds the
// pages from it, Clear Data and a read start them afresh from it, the results
// watch and the unit switch go through it; no walk lists the pages itself.
// Each entry spells every walk out, "nullptr" where the page has no part in
// it, so that a page added to the table is given a thought in each walk.
#include "app/PageServices.h"

#include <array>
#include <functional>
#include <vector>

class QPlainTextEdit;
class QWidget;
class TFRMMain;
namespace platform {
class TResultsWatch;
}

// A step of the page for the window; Converted tells, within a unit switch,
// whether the stored inputs were converted (elsewhere false).
using TPageStep = void (*)(TFRMMain&, bool Converted);

// Makes a results watch of the window with the function that takes a page's
// results off.
using TMakeResultsWatch = std::function<platform::TResultsWatch&(std::function<void()> Clear)>;

// The page's part in a unit switch. Each step is run for every page that has
// it, in the order of the table, at its place in the switch:
//  - BeforeSwitch: before the unit system changes (the page closes what
//    belongs to the old units);
//  - QuietRefill: the stored values back into the page's edits with the edit
//    handlers idle;
//  - LiveRefill: the values into edits whose handlers run as typing would;
//  - Rerun: the page's analysis when its results were on screen (an error is
//    said on the page shown once the switch is back there, naming the page,
//    and the switch goes on);
//  - AfterReturn: once the page shown before is back, the page brought up to
//    date (a rerun of the design it shows included).
struct TUnitSwitchSteps {
    TPageStep BeforeSwitch;
    TPageStep QuietRefill;
    TPageStep LiveRefill;
    TPageStep Rerun;
    TPageStep AfterReturn;
};

struct TMainPageEntry {
    TMainPage Page;         // its index in the page control (its place in the table)
    const char* Caption;    // the tab's caption
    const char* SheetName;  // the sheet's object name
    QWidget* TFRMMain::*Sheet;
    // Builds the page's controls on its sheet (the frame made the sheet).
    void (*Build)(TFRMMain&);
    // Clear Data and a read: the page's inputs, switches and outcome as a
    // fresh start in the unit system in force shows them.
    TPageStep StartAfresh;
    // The boxes beside the page's results that say what a run rested on;
    // emptied whenever the page starts afresh.
    std::array<QPlainTextEdit* TFRMMain::*, 2> Notices;
    // Hands the page's inputs to results watches, each with the function
    // that takes the results resting on them off the page.
    void (*WatchResults)(TFRMMain&, const TMakeResultsWatch&);
    TUnitSwitchSteps UnitSwitch;
};
