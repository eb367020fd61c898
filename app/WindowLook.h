#pragma once
// The look shared by the start-up windows: Tahoma, bold captions, the
// borderless rounded window with its solid colour and black frame.
#include <QColor>
#include <QFont>
#include <QRect>
#include <QRegion>

class QLabel;
class QPainter;
class QWidget;

namespace window_look {

// The window and its controls use Tahoma.
void UseTahoma(QWidget& window);
// Bold Tahoma of the given height in pixels.
QFont BoldFont(int pixelSize);
// The text colour of a label.
void SetTextColor(QWidget& label, const QColor& color);
// Removes the border and caption bar and makes the window's region a rounded
// rectangle over its client area with corner ellipses of ellipse x ellipse pixels.
void MakeRoundedBorderless(QWidget& window, int ellipse);
// The rounded region itself.
QRegion RoundedRegion(const QRect& area, int ellipse);
// Fills the area with the colour, then draws the rounded rectangle over it
// with a black pen 4 pixels wide.
void PaintRoundedFrame(QPainter& painter, const QRect& area, const QColor& fill, int ellipse);
// Centres the window on its screen.
void CenterOnScreen(QWidget& window);

// How a status line reads: a state reached, a plain prompt, or a fault.
enum class TStatusTone { Done, Prompt, Fault };
// Colours a status label in its tone with a shade that reads on the theme's
// window colour, light or dark, and colours it anew whenever the theme changes.
void SetStatusTone(QLabel& label, TStatusTone tone);

}  // namespace window_look
