#include "app/SiteWindowPlacement.h"

#include "app/WindowLook.h"

#include <QApplication>
#include <QMainWindow>
#include <QPushButton>
#include <QStyle>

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
