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
// A new OK or Cancel button of that look, with the given object name.
QPushButton* NewOKButton(QWidget* parent, const char* name);
QPushButton* NewCancelButton(QWidget* parent, const char* name);

// Removes the title-bar buttons (the window keeps its caption).
void RemoveTitleBarButtons(QWidget& window);

}  // namespace site_windows

class TStringGrid;
namespace site_windows {
// A pick list: one column of the given width, no fixed rows or columns,
// whole rows selected, read only.
TStringGrid* NewPickGrid(QWidget* parent, const char* name, int columnWidth);
// Moves the focus from a grid to the next control, as a Tab key press does
// when the grid's own Tab navigation is off.
void TabOutOf(QWidget& grid);
}  // namespace site_windows
