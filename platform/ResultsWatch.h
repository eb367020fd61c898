#pragma once
// The results a page shows belong to the inputs they were made from. A page
// hands its inputs to a results watch, with the function that takes its
// results off the page (grids emptied, chart series removed, captions
// cleared); every change the user makes to one of those inputs runs it:
//  - an edit when it is left or Enter is pressed in it, with a text that
//    reads as another value than the one it showed when the user entered it
//    (typing "20" over "20.00", or only passing through, changes nothing;
//    half-typed texts are not judged);
//  - a check box the user presses, a radio button not chosen yet that the
//    user presses (before the click's own handler, which may run the design
//    again), a combo item the user chooses other than the one shown;
//  - a grid cell left with another text than the grid held when the user
//    entered it.
// Inputs that every page depends on (the soil profile, the unit system)
// reach every watch of the window through InputOfEveryPageChanged.
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QAbstractButton;
class QComboBox;
class QLineEdit;
class TStringGrid;

namespace platform {

class TRadioGroup;

class TResultsWatch : public QObject {
public:
    // The watch lives as long as `owner` (the page's window).
    explicit TResultsWatch(QObject* owner);
    ~TResultsWatch() override;
    TResultsWatch(const TResultsWatch&) = delete;
    TResultsWatch& operator=(const TResultsWatch&) = delete;

    // The function that takes the page's results off (it must do nothing
    // harmful when there are none).
    void SetClear(std::function<void()> Clear);

    void Watch(QLineEdit& Edit);
    // An edit whose text the page refuses unless `Takes` holds for it: a
    // refused text is no change (the run keeps the value in force and says so).
    void Watch(QLineEdit& Edit, std::function<bool(const QString&)> Takes);
    void Watch(QComboBox& Combo);
    void Watch(QAbstractButton& Button);
    void Watch(TRadioGroup& Group);
    // The grid's cell-left handler is kept and runs first; watch a grid
    // after its page has set that handler.
    void Watch(TStringGrid& Grid);

    // An input of the page changed: its results go.
    void InputChanged();
    // An input of every page changed (the soil profile, the unit system, a
    // new project): the results of every page go.
    static void InputOfEveryPageChanged();

    // How a typed text reads as a number: true with its value, false for a
    // text that is no number. The program hands every watch the one reader
    // its pages read their inputs with, so that the watch and the page agree
    // on what a text says; without one, only equal texts say the same.
    using TNumberReader = std::function<bool(const QString& Text, double& Value)>;
    static void SetNumberReader(TNumberReader Reader);
    // The reader in force on Text: false without a reader.
    static bool ReadNumber(const QString& Text, double& Value);

    // Whether two texts of an edit say the same: the same text (blanks at
    // the ends aside), or two finite numbers of equal value by the reader
    // ("20" and "20.00", "1,5" and "1.5").
    static bool SameValue(const QString& A, const QString& B);

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void JudgeEdit(QLineEdit& Edit);
    static QStringList GridTexts(const TStringGrid& Grid);

    std::function<void()> Clear_;
    struct TEditSeen {
        QLineEdit* Edit;
        QString Text;
        bool Typed;  // the user typed since the text was seen
        std::function<bool(const QString&)> Takes;
    };
    std::vector<TEditSeen> Edits_;
    struct TGridSeen {
        TStringGrid* Grid;
        QStringList Texts;
    };
    std::vector<TGridSeen> Grids_;
    bool Clearing_ = false;
};

}  // namespace platform
