#include "platform/StyleManager.h"

#include <QApplication>
#include <QStyle>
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
}  // namespace

void RememberStartupLook() {
    if (!Kept()) Kept() = PresentLook();
}

TLook StartupLook() { return Kept() ? *Kept() : PresentLook(); }

bool ApplyLook(const TLook& look) {
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!app) return false;
    QStyle* style = QStyleFactory::create(look.StyleName);
    if (!style) return false;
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
