#include "app/MissingFileWindow.h"

#include "app/WindowLook.h"
#include "platform/Dialogs.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

namespace {
QLabel* Line(QWidget& parent, const QString& text, const QFont& font, int left, int top) {
    auto* l = new QLabel(text, &parent);
    l->setFont(font);
    const int w = QFontMetrics(font).horizontalAdvance(text) + 4;
    l->setGeometry(left, top, w, 22);
    return l;
}
}  // namespace

TMissingFileWindow::TMissingFileWindow(const QString& name, const QString& caption, const QString& fileLine,
                                       QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint) {
    setObjectName(name);
    setWindowTitle(caption);
    setFixedSize(kClientWidth, kClientHeight);
    window_look::UseTahoma(*this);
    const QFont bold = window_look::BoldFont(15);
    QFont italic = bold;
    italic.setItalic(true);

    const int left = 24;
    LblRequired = Line(*this, QStringLiteral("REQUIRED DOCUMENT "), bold, left, 12);
    LblFile = Line(*this, fileLine, italic, LblRequired->geometry().right() + 1, 12);
    window_look::SetTextColor(*LblFile, Qt::red);
    LblNotInFolder =
        Line(*this, QStringLiteral("IS NOT IN THE APPLICATION FOLDER"), bold, LblFile->geometry().right() + 1, 12);
    LblCorrupted = Line(*this, QStringLiteral("OR IT HAS BEEN CORRUPTED!"), bold, left, 38);
    LblRunSetup = Line(*this, QStringLiteral("PLEASE RUN THE STRATAVON INSTALLATION PROGRAM AGAIN"), bold, left, 64);
    LblContact = Line(*this, QStringLiteral("OR CONTACT ZELKOR ENGINEERING LLC"), bold, left, 90);

    BBTNClose = new QPushButton(this);
    BBTNClose->setObjectName(QStringLiteral("BBTNClose"));
    BBTNClose->setFont(bold);
    BBTNClose->setGeometry(432, 126, 120, 42);
    platform::SetButtonKind(*BBTNClose, platform::TModalResult::Close, *this);
}

void TMissingFileWindow::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    window_look::CenterOnScreen(*this);
}
