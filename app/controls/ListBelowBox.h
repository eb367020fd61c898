#pragma once
// Pick lists that drop below their box. The style lays a list over its box
// with the current item on the box; a list whose items cover the box exactly
// then looks as if it never opened while it holds the mouse. A list that
// drops below its box in a frame of its own is seen to open.
#include <QString>

class QComboBox;

// The style sheet of a box whose list drops below it, with further rules of
// the box's own look (such as "background-color: yellow;") added.
QString ListBelowBoxStyle(const QString& BoxRules = QString());

// Gives a box that style sheet, with no further rules.
void DropListBelowBox(QComboBox& Box);
