// The common frame of the pick lists.
#include "app/PickListWindow.h"

#include "app/SiteWindowPlacement.h"
#include "model/Globals.h"
#include "platform/ControlHelpers.h"
#include "platform/Guard.h"
#include "platform/StringGrid.h"

#include <QCloseEvent>
#include <QEvent>
#include <QFontMetrics>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

TPickListWindow::TPickListWindow(TFRMMain& Main, const char* objectName, const QString& title, QWidget* parent)
    : QDialog(parent), Main_(Main) {
    setObjectName(QLatin1String(objectName));
    setWindowTitle(title);
    site_windows::RemoveTitleBarButtons(*this);
    setModal(false);
    Column_ = new QVBoxLayout(this);
}

TStringGrid* TPickListWindow::AddList(const char* name, int columnWidth) {
    TStringGrid* list = site_windows::NewPickGrid(this, name, columnWidth);
    Column_->addWidget(list, 1);
    return list;
}

void TPickListWindow::AddButtons() {
    BitBtn1 = site_windows::NewOKButton(this, "BitBtn1");
    BitBtn2 = site_windows::NewCancelButton(this, "BitBtn2");
    Column_->addWidget(BitBtn1);
    Column_->addWidget(BitBtn2);
    platform::ConnectClick(*BitBtn1, this, [this] { BitBtn1Click(); });
    platform::ConnectClick(*BitBtn2, this, [this] { BitBtn2Click(); });
    // The window is wide enough for its whole title in a title bar, whose
    // font is commonly larger and bold.
    QFont title = font();
    title.setBold(true);
    // A font given in pixels has no point size (-1): it grows by its pixels.
    if (title.pointSizeF() > 0)
        title.setPointSizeF(title.pointSizeF() * 1.25);
    else if (title.pixelSize() > 0)
        title.setPixelSize(static_cast<int>(std::lround(title.pixelSize() * 1.25)));
    setMinimumWidth(std::max(minimumWidth(), QFontMetrics(title).horizontalAdvance(windowTitle()) + 64));
}

void TPickListWindow::FormClose() { CellSelectHandled = false; }

bool TPickListWindow::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) platform::Guard([this] { FormActivate(); });
    return QDialog::event(e);
}

void TPickListWindow::closeEvent(QCloseEvent* e) {
    platform::Guard([this] { FormClose(); });
    e->accept();
}

void TPickListWindow::reject() { platform::Guard([this] { BitBtn2Click(); }); }
