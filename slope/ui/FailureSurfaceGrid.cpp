// The results grid of the circle search over the program's table of circles.
#include "slope/ui/FailureSurfaceGrid.h"

#include "model/GlobalsPages.h"
#include "platform/Guard.h"
#include "slope/CriticalCircleSearch.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMouseEvent>

namespace {

// The fixed rows above the circles: captions (the header) and units.
constexpr int kFixedRows = 2;

}  // namespace

class TFailureSurfaceModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    // The listed count and unit system as of the last reset.
    int Listed = 0;
    uint8_t System = 0;

    void Reset(int listed) {
        beginResetModel();
        Listed = listed;
        System = UnitSystem;
        endResetModel();
    }

    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : Listed + 1; }
    int columnCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : FailureSurfaceColumnCount;
    }

    // Grid row r (0 captions, 1 units, 2 .. circles) of column c.
    QString Cell(int c, int r) const {
        if (r >= kFixedRows && (r - kFixedRows >= Listed || r - kFixedRows >= int(FailureSurfaces.size())))
            return {};
        return QString::fromStdString(FailureSurfaceGridCell(FailureSurfaces, c, r, System));
    }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid()) return {};
        if (role == Qt::DisplayRole) return Cell(index.column(), index.row() + 1);
        if (role == Qt::TextAlignmentRole) return int(Qt::AlignRight | Qt::AlignVCenter);
        if (role == Qt::BackgroundRole && index.row() == 0) return QColor(0xF0, 0xF0, 0xF0);
        return {};
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole) return Cell(section, 0);
        return QAbstractTableModel::headerData(section, orientation, role);
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override {
        if (!index.isValid() || index.row() == 0) return Qt::ItemIsEnabled;
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    }
};

TFailureSurfaceGrid::TFailureSurfaceGrid(QWidget* parent)
    : QTableView(parent), Model_(new TFailureSurfaceModel(this)), Notice_(new QLabel(parent ? parent : this)) {
    Notice_->setObjectName(QStringLiteral("LBLCriticalCircleEdge"));
    Notice_->setWordWrap(true);
    Notice_->setStyleSheet(QStringLiteral("color: rgb(160, 0, 0);"));
    {
        QFont f = Notice_->font();
        f.setBold(true);
        Notice_->setFont(f);
    }
    Notice_->hide();
    setModel(Model_);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    setMouseTracking(true);
    setWordWrap(false);
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            platform::Guarded([this](const QModelIndex& current, const QModelIndex&) {
                if (Selecting_ || !current.isValid() || !OnSelectCell) return;
                OnSelectCell(current.column(), current.row() + 1);
            }));
    Model_->Reset(0);
}

TFailureSurfaceGrid::~TFailureSurfaceGrid() = default;

void TFailureSurfaceGrid::Refresh() {
    Selecting_ = true;
    Model_->Reset(FailureSurfaceCount);
    Selecting_ = false;
    ShowNotice(Model_->Listed > 0 ? QString::fromStdString(CriticalCircleEdge) : QString());
}

void TFailureSurfaceGrid::SetWaterNotice(const QString& Text) {
    Water_ = Text;
    ShowNotice(Edge_);
}

void TFailureSurfaceGrid::Clear() {
    Selecting_ = true;
    Model_->Reset(0);
    Selecting_ = false;
    ShowNotice(QString());
}

void TFailureSurfaceGrid::ShowNotice(const QString& Text) {
    Edge_ = Text;
    QString shown = Edge_;
    if (!Water_.isEmpty()) shown += (shown.isEmpty() ? QString() : QStringLiteral("\n")) + Water_;
    Notice_->setText(shown);
    Notice_->setVisible(!shown.isEmpty());
}

int TFailureSurfaceGrid::RowCount() const { return Model_->Listed + kFixedRows; }

QString TFailureSurfaceGrid::Cells(int ACol, int ARow) const { return Model_->Cell(ACol, ARow); }

int TFailureSurfaceGrid::Row() const {
    const QModelIndex current = currentIndex();
    return current.isValid() && current.row() > 0 ? current.row() + 1 : -1;
}

void TFailureSurfaceGrid::SelectRow(int ARow) {
    Selecting_ = true;
    if (ARow >= kFixedRows && ARow < RowCount()) {
        const QModelIndex index = Model_->index(ARow - 1, 0);
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        scrollTo(index);
    } else {
        selectionModel()->clear();
    }
    Selecting_ = false;
}

void TFailureSurfaceGrid::mouseMoveEvent(QMouseEvent* e) {
    QTableView::mouseMoveEvent(e);
    platform::Guard([this] {
        if (OnMouseMove) OnMouseMove();
    });
}

void TFailureSurfaceGrid::leaveEvent(QEvent* e) {
    QTableView::leaveEvent(e);
    platform::Guard([this] {
        if (OnMouseLeave) OnMouseLeave();
    });
}
