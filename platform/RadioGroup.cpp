#include "platform/RadioGroup.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>
#include <QSignalBlocker>

#include <memory>

namespace platform {

TRadioGroup::TRadioGroup(const QString& caption, QWidget* parent)
    : QGroupBox(caption, parent), Group_(new QButtonGroup(this)), Layout_(new QGridLayout(this)) {
    Group_->setExclusive(true);
    connect(Group_, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked) Changed_ = true;
    });
    connect(Group_, &QButtonGroup::idClicked, this, [this](int) {
        if (!Changed_) return;
        Changed_ = false;
        emit Click();
    });
}

void TRadioGroup::SetItems(const QStringList& items) {
    const int keep = ItemIndex();
    for (QRadioButton* b : Buttons_) {
        Group_->removeButton(b);
        delete b;
    }
    Buttons_.clear();
    for (int i = 0; i < items.size(); ++i) {
        auto* b = new QRadioButton(items[i], this);
        Group_->addButton(b, i);
        Buttons_.push_back(b);
    }
    Relayout();
    SetItemIndex(keep < Count() ? keep : -1);
}

QStringList TRadioGroup::Items() const {
    QStringList items;
    for (QRadioButton* b : Buttons_) items << b->text();
    return items;
}

void TRadioGroup::SetColumns(int columns) {
    Columns_ = columns < 1 ? 1 : columns;
    Relayout();
}

void TRadioGroup::Relayout() {
    for (QRadioButton* b : Buttons_) Layout_->removeWidget(b);
    const int n = Count();
    const int rows = (n + Columns_ - 1) / Columns_;
    for (int i = 0; i < n; ++i) Layout_->addWidget(Buttons_[i], rows ? i % rows : 0, rows ? i / rows : 0);
}

int TRadioGroup::ItemIndex() const { return Group_->checkedId(); }

void TRadioGroup::SetItemIndex(int index) {
    QSignalBlocker blockGroup(Group_);
    std::vector<std::unique_ptr<QSignalBlocker>> blockers;
    for (QRadioButton* b : Buttons_) blockers.push_back(std::make_unique<QSignalBlocker>(b));
    if (index < 0 || index >= Count()) {
        Group_->setExclusive(false);
        for (QRadioButton* b : Buttons_) b->setChecked(false);
        Group_->setExclusive(true);
    } else {
        Buttons_[index]->setChecked(true);
    }
    Changed_ = false;
}

QRadioButton* TRadioGroup::Button(int index) const {
    return index >= 0 && index < Count() ? Buttons_[index] : nullptr;
}

}  // namespace platform
