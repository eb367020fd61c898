#include "piles/ui/SelectWhatToPrintU.h"

#include "app/PageServices.h"
#include "platform/Dialogs.h"
#include "platform/ElasticForm.h"
#include "platform/Guard.h"
#include "platform/RadioGroup.h"

#include <QBoxLayout>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cmath>

namespace {
constexpr int kDesignWidth = 520;
constexpr int kDesignHeight = 330;
// Point sizes of the choices at the design size.
constexpr double kGroupFontSize = 20;
constexpr double kItemFontSize = 14;

int Scaled(double points, double factor) { return std::max(1, static_cast<int>(std::lround(points * factor))); }
}  // namespace

TfrmSavePileData::TfrmSavePileData(TPageServices& Services, QWidget* parent)
    : QDialog(parent ? parent : &Services.MainWindow()), Services_(Services) {
    setObjectName(QStringLiteral("frmSavePileData"));
    setWindowTitle(QStringLiteral("Save Pile/Drilled Shaft  Data"));
    resize(kDesignWidth, kDesignHeight);
    auto* layout = new QVBoxLayout(this);

    RGSelectPilePrint = new platform::TRadioGroup(QStringLiteral("Select what to Save"), this);
    RGSelectPilePrint->setObjectName(QStringLiteral("RGSelectPilePrint"));
    RGSelectPilePrint->SetItems({QStringLiteral("Save Axial Pile Bearing Capacity Calcs"),
                                 QStringLiteral("Save Axial Piles Load-Deformation"),
                                 QStringLiteral("Save Current Transverse Pile"),
                                 QStringLiteral("Save Axial Bearing Capacity of PILE GROUP"),
                                 QStringLiteral("Save Axial Load-Deformation of PILE GROUP"),
                                 QStringLiteral("Save Current Transverse PILE GROUP")});
    layout->addWidget(RGSelectPilePrint, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    BitBtn1 = new QPushButton(this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    platform::SetButtonKind(*BitBtn1, platform::TModalResult::OK, *this, [this] { BitBtn1Click(); });
    BitBtn2 = new QPushButton(this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    platform::SetButtonKind(*BitBtn2, platform::TModalResult::Cancel, *this);
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    buttons->addStretch(1);
    layout->addLayout(buttons);

    ElasticForm1 = new TElasticForm(this);
    ElasticForm1->SetDesignSize(QSize(kDesignWidth, kDesignHeight));
    ElasticForm1->OnAfterResize = [this] { platform::Guard([this] { ElasticForm1AfterResize(); }); };
    ElasticForm1AfterResize();
}

void TfrmSavePileData::BitBtn1Click() {
    switch (RGSelectPilePrint->ItemIndex()) {
        case 0: Services_.SaveAxialPileBearingCapacityCalcs1Click(); break;
        case 1: Services_.SaveAxialPilesLoadDeformation1Click(); break;
        case 2: Services_.SaveCurrentTransversePile1Click(); break;
        case 3: Services_.SaveAxialBearingCapacityofPileGroup1Click(); break;
        case 4: Services_.SaveAxialLoadDeformationofPileGroup1Click(); break;
        case 5: Services_.SaveCurrentTranvsersePileGroup1Click(); break;
        default: break;
    }
}

void TfrmSavePileData::ElasticForm1AfterResize() {
    const double f = ElasticForm1->fResize();
    QFont group = RGSelectPilePrint->font();
    group.setPointSize(Scaled(kGroupFontSize, f));
    group.setBold(true);
    RGSelectPilePrint->setFont(group);
    for (int i = 0; i < RGSelectPilePrint->Count(); ++i) {
        QFont item = RGSelectPilePrint->Button(i)->font();
        item.setPointSize(Scaled(kItemFontSize, f));
        item.setBold(false);
        RGSelectPilePrint->Button(i)->setFont(item);
    }
}
