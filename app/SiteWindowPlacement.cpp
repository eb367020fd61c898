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

void RemoveTitleBarButtons(QWidget& window) {
    window.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}

}  // namespace site_windows
