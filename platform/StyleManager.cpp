#include "platform/StyleManager.h"

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleOption>
#include <QStyleFactory>
#include <optional>

namespace platform {

namespace {
std::optional<TLook>& Kept() {
    static std::optional<TLook> look;
    return look;
}

QString& AppliedStyleName() {
    static QString name;
    return name;
}

TLook PresentLook() {
    TLook look;
    look.StyleName = QApplication::style() ? QApplication::style()->name() : QString();
    look.Palette = QApplication::palette();
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) look.StyleSheet = app->styleSheet();
    return look;
}
// The style of a theme with check and radio boxes whose edge stands out from
// any ground: the box as the style draws it, then an outline half-way between
// the palette's text and base colours, so that an unchecked box stays plain
// to see on a dark window.
class TReadableIndicatorStyle : public QProxyStyle {
public:
    explicit TReadableIndicatorStyle(QStyle* base) : QProxyStyle(base) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        if (element != PE_IndicatorCheckBox && element != PE_IndicatorRadioButton) return;
        const QColor text = option->palette.color(QPalette::Text);
        const QColor base = option->palette.color(QPalette::Base);
        const QColor edge((text.red() * 3 + base.red()) / 4, (text.green() * 3 + base.green()) / 4,
                          (text.blue() * 3 + base.blue()) / 4);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, element == PE_IndicatorRadioButton);
        painter->setPen(QPen(edge, 1));
        painter->setBrush(Qt::NoBrush);
        const QRect r = option->rect.adjusted(0, 0, -1, -1);
        if (element == PE_IndicatorRadioButton) {
            painter->drawEllipse(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5));
        } else {
            painter->drawRect(r);
        }
        painter->restore();
    }
};

}  // namespace

void RememberStartupLook() {
    if (!Kept()) Kept() = PresentLook();
}

TLook StartupLook() { return Kept() ? *Kept() : PresentLook(); }

bool ApplyLook(const TLook& look) {
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!app) return false;
    QStyle* base = QStyleFactory::create(look.StyleName);
    if (!base) return false;
    QStyle* style = new TReadableIndicatorStyle(base);
    // The style sheet is cleared first so that the new style and palette are
    // not polished against the old sheet.
    app->setStyleSheet(QString());
    // Fonts and palettes pass from a control to its children under a style
    // sheet as they do without one: a window that scales its own font (see
    // ElasticForm.h) scales every control that takes the font from it.
    QCoreApplication::setAttribute(Qt::AA_UseStyleSheetPropagationInWidgetStyles, true);
    QApplication::setStyle(style);
    QApplication::setPalette(look.Palette);
    app->setStyleSheet(look.StyleSheet);
    AppliedStyleName() = look.StyleName;
    return true;
}

QString CurrentStyleName() {
    if (!AppliedStyleName().isEmpty()) return AppliedStyleName();
    return QApplication::style() ? QApplication::style()->name() : QString();
}

void RestoreStartupLook() {
    if (Kept()) ApplyLook(*Kept());
}

}  // namespace platform
