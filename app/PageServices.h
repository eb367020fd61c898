#pragma once
// The services of the main window that the pages and their dialogs call
// without needing the window itself: the hints of single controls and the
// width of a text on the screen. A page source that needs no more of the
// window can include this header instead of app/MainU_.h.
class QFont;
class QString;
class QWidget;

// Hints of single controls: the text a control shows as its hint, and whether
// it shows it now.
void SetControlHint(QWidget* control, const QString& text);
void ShowControlHint(QWidget* control, bool show);

// Width in pixels of a text drawn in a font, measured on the screen.
int MeasureTextWidth(const QString& Text, const QFont& Font);
