#pragma once
// Small builders of the pages' input panels: a named label, and a titled
// group box with the grid its rows go into.
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QString>

namespace platform {

inline QLabel* NewLabel(QWidget* parent, const char* name, const QString& text = {}) {
    auto* l = new QLabel(text, parent);
    if (name) l->setObjectName(QString::fromLatin1(name));
    return l;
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

}  // namespace platform
