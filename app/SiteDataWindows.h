#pragma once
// The windows of the site-data pages that live from start-up to the end of
// the program: the materials, USCS and density/stiffness pick lists, the SPT
// window and the CPT values window.
#include <memory>
#include <vector>

class QWidget;
class TFRMMain;

// Creates the five windows in that order, sets FRMMaterials, FRMUSCS,
// FRMStiffness, SPTForm and FRMCPTData, and appends them to `Windows`, which
// owns them (they must be freed before the main window).
void CreateSiteDataWindows(TFRMMain& Main, std::vector<std::unique_ptr<QWidget>>& Windows);
