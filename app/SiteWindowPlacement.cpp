#include "app/SiteWindowPlacement.h"

#include "app/WindowLook.h"

#include <QApplication>
#include <QMainWindow>
#include <QPushButton>
#include <QStyle>

#include <cstdint>
#include <cstdlib>
#if QT_CONFIG(xcb) && defined(STRATAVON_HAS_XCB)
#include <QGuiApplication>
#include <xcb/xcb.h>
#endif

namespace site_windows {

void CenterOnMainWindow(QWidget& window) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w != &window && w->isVisible() && qobject_cast<QMainWindow*>(w)) {
            const QRect frame = w->geometry();
            window.move(frame.center() - QPoint(window.width() / 2, window.height() / 2));
            return;
        }
    }
    window_look::CenterOnScreen(window);
}

namespace {
void Make(QPushButton& button, const char* caption, QStyle::StandardPixmap glyph) {
    button.setText(QString::fromLatin1(caption));
    button.setIcon(button.style()->standardIcon(glyph));
    button.setAutoDefault(false);
}
}  // namespace

void MakeOKButton(QPushButton& button) {
    Make(button, "OK", QStyle::SP_DialogOkButton);
    button.setDefault(true);
}
void MakeCancelButton(QPushButton& button) { Make(button, "Cancel", QStyle::SP_DialogCancelButton); }
void MakeCloseButton(QPushButton& button) { Make(button, "Close", QStyle::SP_DialogCloseButton); }

QPushButton* NewOKButton(QWidget* parent, const char* name) {
    auto* button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    MakeOKButton(*button);
    return button;
}

QPushButton* NewCancelButton(QWidget* parent, const char* name) {
    auto* button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    MakeCancelButton(*button);
    return button;
}

void RemoveTitleBarButtons(QWidget& window) {
    window.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
#if QT_CONFIG(xcb) && defined(STRATAVON_HAS_XCB)
    // Qt tells an X window manager which buttons to draw, but leaves every
    // window function (minimise, maximise, close) open when none is asked
    // for, and many window managers draw the buttons of the functions. Only
    // moving is offered: a title bar with its caption and no buttons.
    auto* x11 = QGuiApplication::platformName() == QLatin1String("xcb")
                    ? qApp->nativeInterface<QNativeInterface::QX11Application>()
                    : nullptr;
    if (xcb_connection_t* connection = x11 ? x11->connection() : nullptr) {
        static const char kName[] = "_MOTIF_WM_HINTS";
        const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, 0, sizeof(kName) - 1, kName);
        if (xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr)) {
            enum : std::uint32_t { kFunctions = 1, kDecorations = 2, kMove = 4, kBorder = 2, kTitle = 8 };
            const std::uint32_t hints[5] = {kFunctions | kDecorations, kMove, kBorder | kTitle, 0, 0};
            xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.winId()),
                                reply->atom, reply->atom, 32, 5, hints);
            xcb_flush(connection);
            std::free(reply);
        }
    }
#endif
}

}  // namespace site_windows

#include "platform/StringGrid.h"

namespace site_windows {

TStringGrid* NewPickGrid(QWidget* parent, const char* name, int columnWidth) {
    auto* g = new TStringGrid(parent);
    g->setObjectName(QLatin1String(name));
    g->SetColCount(1);
    g->SetRowCount(1);
    g->SetFixedCols(0);
    g->SetFixedRows(0);
    g->SetOptions(TStringGrid::goFixedVertLine | TStringGrid::goFixedHorzLine | TStringGrid::goVertLine |
                  TStringGrid::goHorzLine | TStringGrid::goRowSelect);
    g->SetColWidths(0, columnWidth);
    g->setMinimumWidth(columnWidth + 24);
    return g;
}

void TabOutOf(QWidget& grid) {
    QWidget* next = grid.nextInFocusChain();
    while (next && next != &grid && (!next->isEnabled() || !next->isVisible() || !(next->focusPolicy() & Qt::TabFocus)))
        next = next->nextInFocusChain();
    if (next && next != &grid) next->setFocus(Qt::TabFocusReason);
}

}  // namespace site_windows
