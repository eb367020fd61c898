#pragma once
// The look shared by the start-up windows: Tahoma, bold captions, the
// borderless rounded window with its solid colour and black frame.
#include <QColor>
#include <QFont>
#include <QMargins>
#include <QSize>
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

// The client rectangle of a window of the design size whose frame (title bar
// included, `frame` around the client area) fits the work area: the design
// size where it fits, else as much as the work area leaves; the frame centred
// in the work area, its top left corner (the title bar) never outside it. A
// work area too small for the window's smallest layout (`minimum`) leaves the
// design size: the window is then larger than the screen whatever its size.
QRect ClientRectOnWorkArea(const QSize& design, const QSize& minimum, const QMargins& frame, const QRect& work);
// Sizes and places a top-level window by that rule on its screen's work
// area. Before the window system has framed the window its frame is not
// known: room for a title bar and borders is kept instead.
void FitOnWorkArea(QWidget& window, const QSize& design);

// How a status line reads: a state reached, a plain prompt, or a fault.
enum class TStatusTone { Done, Prompt, Fault };
// Colours a status label in its tone with a shade that reads on the theme's
// window colour, light or dark, and colours it anew whenever the theme changes.
void SetStatusTone(QLabel& label, TStatusTone tone);

}  // namespace window_look
