#include "app/controls/ListBelowBox.h"

#include <QComboBox>

QString ListBelowBoxStyle(const QString& BoxRules) {
    QString rules = QStringLiteral("combobox-popup: 0;");
    if (!BoxRules.isEmpty()) rules += QLatin1Char(' ') + BoxRules;
    return QStringLiteral("QComboBox { ") + rules + QStringLiteral(" }");
}

void DropListBelowBox(QComboBox& Box) { Box.setStyleSheet(ListBelowBoxStyle()); }
