// The chooser of a surface load's orientation.
#include "slope/ui/LoadOrientationU.h"

#include "platform/Guard.h"

#include <QBoxLayout>
#include <QListWidget>

TFRMLoadOrientation::TFRMLoadOrientation(const QStringList& Items, QWidget* parent)
    : QDialog(parent, Qt::Popup | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("FRMLoadOrientation"));
    setWindowTitle(QStringLiteral("Make Selection"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    LBOrientations = new QListWidget(this);
    LBOrientations->setObjectName(QStringLiteral("LBOrientations"));
    LBOrientations->addItems(Items);
    LBOrientations->setFixedHeight(LBOrientations->sizeHintForRow(0) * int(Items.size()) + 4);
    LBOrientations->setMinimumWidth(LBOrientations->sizeHintForColumn(0) + 16);
    layout->addWidget(LBOrientations);
    connect(LBOrientations, &QListWidget::itemClicked, this,
            platform::Guarded([this](QListWidgetItem* item) { Choose(LBOrientations->row(item)); }));
    setFixedSize(sizeHint());
}

void TFRMLoadOrientation::Choose(int i) {
    Chosen = i;
    accept();
}
