#pragma once
// Keeps every tab of a tab widget in view without scrolling: when the tabs'
// captions, at the widget's own font, are wider than the widget, the tab bar
// takes the largest smaller font (down to three quarters of the widget's)
// at which they fit. The captions themselves are never shortened.
class QTabWidget;

namespace platform {

// Fits the tabs now and at every resize of the widget.
void KeepTabsInView(QTabWidget& tabs);

// The total width the tab bar's tabs need at its current font.
int TabsWidth(const QTabWidget& tabs);

}  // namespace platform
