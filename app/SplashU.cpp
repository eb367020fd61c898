#include "app/SplashU.h"

#include "app/WindowLook.h"
#include "model/Globals.h"
#include "platform/Application.h"
#include "platform/Desktop.h"
#include "platform/Dialogs.h"
#include "platform/Guard.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

QString SupportMailLink() {
    return QStringLiteral("mailto:") + QString::fromLatin1(kSupportEmail) + QStringLiteral("?subject=") +
           QStringLiteral("Support Request: ") + QStringLiteral("&Body=") + QStringLiteral(" ");
}

QString TFRMSplash::TermsOfUse() {
    return QStringLiteral(
               "TERMS OF USE\n"
               "\n"
               "STRATAVON is a tool for qualified engineers. It assists engineering judgement; it does not "
               "replace it.\n"
               "\n"
               "ZELKOR ENGINEERING LLC bears no responsibility for the use that is made of this software, for "
               "the data entered into it, or for the confidence placed in those data and in the results that "
               "the software gives.\n"
               "\n"
               "The choice of the methods of analysis, of the factors of safety and of the final material "
               "properties, and every bearing-capacity recommendation, remain the sole responsibility of the "
               "user. ZELKOR ENGINEERING LLC bears no responsibility for the outcomes of the analyses and "
               "designs made with this software.\n"
               "\n"
               "The user checks every result independently before relying on it.\n"
               "\n") +
           QStringLiteral("Please press the CANCEL BUTTON TO TERMINATE THIS SOFTWARE IF YOU DO ") + '\n' +
           QStringLiteral("NOT AGREE WITH THE ABOVE AGREEMENT FOR THE USE OF THIS SOFTWARE.");
}

TFRMSplash::TFRMSplash(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FRMSplash"));
    setFixedSize(kClientWidth, kClientHeight);
    window_look::UseTahoma(*this);

    LblVersion = new QLabel(this);
    LblVersion->setObjectName(QStringLiteral("LblVersion"));
    LblVersion->setFont(window_look::BoldFont(27));
    LblVersion->setAlignment(Qt::AlignCenter);
    LblVersion->setGeometry(10, 22, kClientWidth - 20, 36);
    window_look::SetTextColor(*LblVersion, QColor(128, 0, 0));

    LblBy = new QLabel(QStringLiteral("BY"), this);
    LblBy->setFont(window_look::BoldFont(29));
    LblBy->setAlignment(Qt::AlignCenter);
    LblBy->setGeometry(10, 62, kClientWidth - 20, 36);

    LblMaker = new QLabel(QStringLiteral("ZELKOR ENGINEERING LLC"), this);
    LblMaker->setFont(window_look::BoldFont(29));
    LblMaker->setAlignment(Qt::AlignCenter);
    LblMaker->setGeometry(10, 100, kClientWidth - 20, 38);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setPlainText(TermsOfUse());
    Memo1->setGeometry(24, 150, kClientWidth - 48, 240);

    LblContact = new QLabel(QStringLiteral("Contact:"), this);
    LblContact->setFont(window_look::BoldFont(14));
    LblContact->setGeometry(24, 402, 80, 24);

    Label5 = new QLabel(QString::fromLatin1(kSupportEmail), this);
    Label5->setObjectName(QStringLiteral("Label5"));
    QFont link = window_look::BoldFont(14);
    link.setUnderline(true);
    Label5->setFont(link);
    window_look::SetTextColor(*Label5, Qt::blue);
    Label5->setGeometry(108, 402, kClientWidth - 132, 24);
    Label5->installEventFilter(this);

    const int buttonTop = kClientHeight - kButtonHeight - 24;
    bbtnOK = new QPushButton(this);
    bbtnOK->setObjectName(QStringLiteral("bbtnOK"));
    bbtnOK->setGeometry(24, buttonTop, kButtonWidth, kButtonHeight);
    platform::SetButtonKind(*bbtnOK, platform::TModalResult::OK, *this, [this] { BitBtn1Click(); });

    bbtnCancel = new QPushButton(this);
    bbtnCancel->setObjectName(QStringLiteral("bbtnCancel"));
    bbtnCancel->setGeometry(kClientWidth - 24 - kButtonWidth, buttonTop, kButtonWidth, kButtonHeight);
    platform::SetButtonKind(*bbtnCancel, platform::TModalResult::Cancel, *this, [this] { bbtnCancelClick(); });

    BitBtn3 = new QPushButton(this);
    BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
    BitBtn3->setGeometry((kClientWidth - kButtonWidth) / 2, buttonTop, kButtonWidth, kButtonHeight);
    platform::SetButtonKind(*BitBtn3, platform::TModalResult::OK, *this);
    BitBtn3->hide();

    FormCreate();
}

void TFRMSplash::FormCreate() {
    window_look::MakeRoundedBorderless(*this, kCornerEllipse);
}

void TFRMSplash::FormActivate() {
    LblVersion->setText(
        (QStringLiteral("STRATAVON\u2122  Version ") + QString::fromStdString(VersionText)).left(45));
    Memo1->moveCursor(QTextCursor::Start);
    Memo1->verticalScrollBar()->setValue(0);
    const int w = width();
    bbtnOK->move(2 * bbtnOK->width() / 3, bbtnOK->y());
    bbtnCancel->move(w - bbtnCancel->width() - 2 * bbtnCancel->width() / 3, bbtnCancel->y());
    BitBtn3->move((w - BitBtn3->width()) / 2, BitBtn3->y());
}

void TFRMSplash::FormShow() { window_look::SetTextColor(*LblVersion, Qt::black); }

void TFRMSplash::FormPaint() {
    QPainter p(this);
    window_look::PaintRoundedFrame(p, rect(), QColor(kBackColor), kCornerEllipse);
}

void TFRMSplash::BitBtn1Click() {
    // The OK kind closes the window; the start goes on.
}

void TFRMSplash::bbtnCancelClick() { platform::RequestTerminate(); }

void TFRMSplash::Label5Click() { platform::OpenLink(SupportMailLink()); }

void TFRMSplash::Label5MouseEnter() { setCursor(Qt::PointingHandCursor); }

void TFRMSplash::Label5MouseLeave() { unsetCursor(); }

bool TFRMSplash::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) platform::Guard([this] { FormActivate(); });
    return QDialog::event(e);
}

void TFRMSplash::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    window_look::CenterOnScreen(*this);
    platform::Guard([this] { FormShow(); });
    platform::Guard([this] { FormActivate(); });
}

void TFRMSplash::paintEvent(QPaintEvent*) {
    platform::Guard([this] { FormPaint(); });
}

bool TFRMSplash::eventFilter(QObject* watched, QEvent* e) {
    if (watched == Label5) {
        switch (e->type()) {
            case QEvent::Enter: platform::Guard([this] { Label5MouseEnter(); }); break;
            case QEvent::Leave: platform::Guard([this] { Label5MouseLeave(); }); break;
            case QEvent::MouseButtonRelease: {
                auto* m = static_cast<QMouseEvent*>(e);
                if (m->button() == Qt::LeftButton && Label5->rect().contains(m->position().toPoint()))
                    platform::Guard([this] { Label5Click(); });
                break;
            }
            default: break;
        }
    }
    return QDialog::eventFilter(watched, e);
}
