#include "app/SelectUnitsU.h"

#include "app/SplashU.h"
#include "app/WindowLook.h"
#include "model/Globals.h"
#include "platform/ControlHelpers.h"
#include "platform/Dialogs.h"
#include "platform/Guard.h"
#include "platform/RadioGroup.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace {
QLabel* CentredLabel(QWidget& parent, const QString& text, int top) {
    auto* l = new QLabel(text, &parent);
    l->setFont(window_look::BoldFont(12));
    l->setAlignment(Qt::AlignCenter);
    l->setGeometry(0, top, TfrmSelectUnits::kClientWidth, 20);
    return l;
}
}  // namespace

TfrmSelectUnits::TfrmSelectUnits(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmSelectUnits"));
    setWindowTitle(QStringLiteral("SELECT UNITS"));
    setFixedSize(kClientWidth, kClientHeight);
    window_look::UseTahoma(*this);

    Label1 = CentredLabel(*this, QStringLiteral("PLEASE SELECT YOUR PREFERRED UNITS"), 16);
    Label2 = CentredLabel(*this, QStringLiteral("YOU CAN CHANGE THE UNITS IN THE MAIN PROGRAM"), 46);
    Label3 = CentredLabel(*this, QStringLiteral("AT ANY TIME"), 66);

    RGUnits = new platform::TRadioGroup(QStringLiteral("UNITS"), this);
    RGUnits->setObjectName(QStringLiteral("RGUnits"));
    RGUnits->setFont(window_look::BoldFont(12));
    RGUnits->SetItems({QStringLiteral("Traditional USA"), QStringLiteral("Metric")});
    RGUnits->SetItemIndex(0);
    RGUnits->setGeometry(24, 92, 185, 76);
    platform::ConnectUserRadioClick(*RGUnits, this, [this] { RGUnitsClick(); });

    BBTNOK = new QPushButton(this);
    BBTNOK->setObjectName(QStringLiteral("BBTNOK"));
    BBTNOK->setFont(window_look::BoldFont(12));
    BBTNOK->setGeometry(24, 178, 105, 36);
    platform::SetButtonKind(*BBTNOK, platform::TModalResult::OK, *this, [this] { BBTNOKClick(); });

    FormCreate();
}

void TfrmSelectUnits::FormCreate() { window_look::MakeRoundedBorderless(*this, kCornerEllipse); }

void TfrmSelectUnits::FormActivate() {
    RGUnits->move(width() / 2 - RGUnits->width() / 2, RGUnits->y());
    BBTNOK->move(width() / 2 - BBTNOK->width() / 2, BBTNOK->y());
}

void TfrmSelectUnits::FormPaint() {
    QPainter p(this);
    window_look::PaintRoundedFrame(p, rect(), QColor(TFRMSplash::kBackColor), kCornerEllipse);
}

void TfrmSelectUnits::RGUnitsClick() {
    const int index = RGUnits->ItemIndex();
    if (index < 0) return;
    FirstRunUnitChoice = std::uint8_t(index);
    UnitSystem = std::uint8_t(index);
    if (index == 0) {
        GroupHorizontalLoad = 20000;
        GroupVerticalLoad = 200000;
        FootingConcreteStrength = 4000;
        FootingRebarYield = 60000;
    } else {
        GroupHorizontalLoad = 90;
        GroupVerticalLoad = 900;
        FootingConcreteStrength = 30;
        FootingRebarYield = 450;
    }
}

void TfrmSelectUnits::BBTNOKClick() {
    // The OK kind closes the window.
}

bool TfrmSelectUnits::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) platform::Guard([this] { FormActivate(); });
    return QDialog::event(e);
}

void TfrmSelectUnits::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    window_look::CenterOnScreen(*this);
    platform::Guard([this] { FormActivate(); });
}

void TfrmSelectUnits::paintEvent(QPaintEvent*) {
    platform::Guard([this] { FormPaint(); });
}
