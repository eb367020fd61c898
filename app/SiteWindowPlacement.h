#pragma once
// Placement and look shared by the small windows of the site-data pages.
class QPushButton;
class QWidget;

namespace site_windows {

// Centres a window on the program's main window (the visible top-level main
// window), or on the screen when there is none.
void CenterOnMainWindow(QWidget& window);

// The caption and standard glyph of an OK, Cancel or Close button.
void MakeOKButton(QPushButton& button);
void MakeCancelButton(QPushButton& button);
void MakeCloseButton(QPushButton& button);

// Removes the title-bar buttons (the window keeps its caption).
void RemoveTitleBarButtons(QWidget& window);

}  // namespace site_windows
