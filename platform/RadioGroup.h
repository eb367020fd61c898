#pragma once
// A captioned group of radio buttons with one item index, as the program's
// windows use it. Click is emitted when the user selects another item (not
// when the selected item is clicked again, and not when code sets the index:
// code that must run the click handler uses platform::SetItemIndex).
#include <QGroupBox>
#include <QStringList>
#include <vector>

class QButtonGroup;
class QGridLayout;
class QRadioButton;

namespace platform {

class TRadioGroup : public QGroupBox {
    Q_OBJECT
public:
    explicit TRadioGroup(const QString& caption = {}, QWidget* parent = nullptr);

    void SetItems(const QStringList& items);
    QStringList Items() const;
    int Count() const { return int(Buttons_.size()); }
    // Items are laid out in this many columns, filled column by column.
    void SetColumns(int columns);
    int Columns() const { return Columns_; }

    // -1 when no item is selected.
    int ItemIndex() const;
    // Sets the index from code without emitting Click; -1 clears the selection.
    void SetItemIndex(int index);

    QRadioButton* Button(int index) const;

signals:
    void Click();

private:
    void Relayout();

    QButtonGroup* Group_;
    QGridLayout* Layout_;
    std::vector<QRadioButton*> Buttons_;
    int Columns_ = 1;
    bool Changed_ = false;
};

}  // namespace platform
