#pragma once
// Small builders of the pages' input panels: a named label, a titled group
// box with the grid its rows go into, a number edit and a string grid.
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QString>

#include <string>
#include <vector>

#include "platform/StringGrid.h"

namespace platform {

inline QLabel* NewLabel(QWidget* parent, const char* name, const QString& text = {}) {
    auto* l = new QLabel(text, parent);
    if (name) l->setObjectName(QString::fromLatin1(name));
    return l;
}

// A notice beside a page's results, what its run rests on: dark red text on
// the window's ground, read only, hidden until ShowNotices gives it texts.
// It is `lines` lines high whatever it holds (a longer list scrolls), so that
// the results beside it keep their room.
inline QPlainTextEdit* NewNoticeBox(QWidget* parent, const char* name, int lines = 4) {
    auto* box = new QPlainTextEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setReadOnly(true);
    box->setFrameShape(QFrame::NoFrame);
    box->setFocusPolicy(Qt::NoFocus);
    box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    box->setStyleSheet(QStringLiteral("QPlainTextEdit { color: rgb(160, 0, 0); font-weight: bold; "
                                      "background: transparent; }"));
    box->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    box->setFixedHeight(lines * box->fontMetrics().lineSpacing() + 2 * static_cast<int>(box->document()->documentMargin()) +
                        4);
    box->hide();
    return box;
}

// The texts one after the other, each from a line of its own; none hides the box.
inline void ShowNotices(QPlainTextEdit& box, const std::vector<std::string>& texts) {
    QString shown;
    for (const std::string& t : texts) {
        if (!shown.isEmpty()) shown += QLatin1Char('\n');
        shown += QString::fromStdString(t);
    }
    if (shown == box.toPlainText() && box.isVisibleTo(box.parentWidget()) == !shown.isEmpty()) return;
    box.setPlainText(shown);
    box.setVisible(!shown.isEmpty());
}

// The group's grid has the panels' margins and spacings.
inline QGroupBox* NewGroup(QWidget* parent, const char* caption, QGridLayout*& grid) {
    auto* g = new QGroupBox(QString::fromLatin1(caption), parent);
    grid = new QGridLayout(g);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(3);
    return g;
}

// How a page's number edit looks: right-aligned; its width bounds (0: no
// bound; a fixed width sets both); whether the pointer over it is tracked (its
// hover hint follows the pointer); read-only edits show a grey ground.
struct TEditLook {
    int MaxWidth = 80;
    int MinWidth = 0;
    int FixedWidth = 0;
    bool MouseTracking = true;
    bool ReadOnly = false;
};

// A number edit named `name` holding `text`, with the hover hint `hint` (none
// when null). The hint is set through `setHint`, the page's own hint store.
template <class SetHint>
QLineEdit* NewEdit(QWidget* parent, const char* name, const QString& text, const char* hint, SetHint&& setHint,
                   const TEditLook& look = {}) {
    auto* e = new QLineEdit(text, parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setAlignment(Qt::AlignRight);
    if (look.FixedWidth > 0) {
        e->setFixedWidth(look.FixedWidth);
    } else {
        if (look.MinWidth > 0) e->setMinimumWidth(look.MinWidth);
        if (look.MaxWidth > 0) e->setMaximumWidth(look.MaxWidth);
    }
    e->setMouseTracking(look.MouseTracking);
    if (look.ReadOnly) {
        e->setReadOnly(true);
        QPalette pal = e->palette();
        pal.setColor(QPalette::Base, QColor(235, 235, 235));
        e->setPalette(pal);
    }
    if (hint) setHint(e, QString::fromUtf8(hint));
    return e;
}

// The lines every page grid draws (fixed and cell lines, both ways).
inline constexpr TStringGrid::TGridOptions kGridLines = TStringGrid::goFixedVertLine | TStringGrid::goFixedHorzLine |
                                                        TStringGrid::goVertLine | TStringGrid::goHorzLine;

// A grid named `name` of cols x rows cells, the first fixedRows rows and
// fixedCols columns fixed, with the given options; hints shown 8 s.
inline TStringGrid* NewGrid(QWidget* parent, const char* name, int cols, int rows, int fixedRows, int fixedCols,
                            TStringGrid::TGridOptions options = kGridLines, bool mouseTracking = true) {
    auto* g = new TStringGrid(parent);
    g->setObjectName(QString::fromLatin1(name));
    g->SetColCount(cols);
    g->SetRowCount(rows);
    g->SetFixedRows(fixedRows);
    g->SetFixedCols(fixedCols);
    g->SetOptions(options);
    g->setToolTipDuration(8000);
    g->setMouseTracking(mouseTracking);
    return g;
}

}  // namespace platform
