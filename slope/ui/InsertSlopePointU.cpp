// The "Insert Slope Point" dialog.
#include "slope/ui/InsertSlopePointU.h"

#include "platform/Dialogs.h"
#include "platform/RadioGroup.h"

#include <QBoxLayout>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

TFRMInsertSlopePoint::TFRMInsertSlopePoint(int SelectedRow, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FRMInsertSlopePoint"));
    setWindowTitle(QStringLiteral("Insert Slope Point"));
    auto* layout = new QVBoxLayout(this);
    RGInsertBeforeAfter = new platform::TRadioGroup(QString(), this);
    RGInsertBeforeAfter->setObjectName(QStringLiteral("RGInsertBeforeAfter"));
    RGInsertBeforeAfter->SetItems(
        {QStringLiteral("Insert Before Selected Point"), QStringLiteral("Insert After Selected Point")});
    // With no point selected the new point goes after the last one.
    RGInsertBeforeAfter->SetItemIndex(SelectedRow == 0 ? 1 : 0);
    layout->addWidget(RGInsertBeforeAfter);
    auto* buttons = new QHBoxLayout;
    BBTNOK = new QPushButton(this);
    BBTNOK->setObjectName(QStringLiteral("BBTNOK"));
    BBTNCancel = new QPushButton(this);
    BBTNCancel->setObjectName(QStringLiteral("BBTNCancel"));
    platform::SetButtonKind(*BBTNOK, platform::TModalResult::OK, *this);
    platform::SetButtonKind(*BBTNCancel, platform::TModalResult::Cancel, *this);
    buttons->addStretch(1);
    buttons->addWidget(BBTNOK);
    buttons->addWidget(BBTNCancel);
    layout->addLayout(buttons);
    setFixedSize(sizeHint());
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect r = geometry();
        r.moveCenter(screen->availableGeometry().center());
        move(r.topLeft());
    }
}
