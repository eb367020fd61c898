#pragma once
// Drives the program as a user does, through Qt Test: keys go to the focused
// widget (as in the running program), clicks land on cells, tabs and buttons,
// and pictures of windows are saved when STRATAVON_SCREENSHOT_DIR is set.
#include "platform/StringGrid.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QStringList>
#include <QTabBar>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>

namespace user_driver {

// The widget a key goes to: the focused one, else the given one.
inline QWidget* KeyTarget(QWidget* fallback) {
    QWidget* w = QApplication::focusWidget();
    return w ? w : fallback;
}

// One key press and release on exactly this widget, with the text Qt gives that key.
inline void SendKey(QWidget* target, int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::keyClick(target, Qt::Key(key), mods);
}

// One character typed on exactly this widget (its key and its text).
inline void SendChar(QWidget* target, QChar ch) {
    if (ch.unicode() < 0x80) {
        QTest::keyClick(target, char(ch.unicode()));
    } else {
        QTest::sendKeyEvent(QTest::Press, target, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, target, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
}

// A key as the user presses it: to the focused widget.
inline void TypeKey(QWidget* fallback, int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    SendKey(KeyTarget(fallback), key, mods);
}

// A character as the user types it: to the focused widget.
inline void TypeChar(QWidget* fallback, QChar ch) { SendChar(KeyTarget(fallback), ch); }

// Characters typed one at a time; each goes to the widget focused at that moment.
inline void TypeText(QWidget* fallback, const QString& text) {
    for (QChar ch : text) TypeChar(fallback, ch);
}


inline void Press(QWidget* target, QPoint pos, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mousePress(target, button, Qt::NoModifier, pos);
}

inline void Release(QWidget* target, QPoint pos, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseRelease(target, button, Qt::NoModifier, pos);
}

inline void ClickAt(QWidget* target, QPoint pos, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(target, button, Qt::NoModifier, pos);
}

// A click in the middle of a widget.
inline void ClickOn(QWidget& w) { QTest::mouseClick(&w, Qt::LeftButton, Qt::NoModifier, w.rect().center()); }

// The pointer moved over a widget with no button held.
inline void MoveMouse(QWidget* target, QPoint pos) {
    QMouseEvent e(QEvent::MouseMove, QPointF(pos), QPointF(target->mapToGlobal(pos)), Qt::NoButton, Qt::NoButton,
                  Qt::NoModifier);
    QApplication::sendEvent(target, &e);
}

// A click on a cell of a string grid, scrolled into view first; the click
// gives the grid the focus, as a real one does.
inline void ClickCell(TStringGrid& g, int c, int r, Qt::MouseButton button = Qt::LeftButton) {
    const QRect rect = g.CellRect(c, r);
    if (rect.isEmpty() || rect.right() >= g.viewport()->width() || rect.bottom() >= g.viewport()->height()) {
        g.SetLeftCol(std::max(g.FixedCols(), std::min(c, g.ColCount() - 1)));
        g.SetTopRow(std::max(g.FixedRows(), std::min(r, g.RowCount() - 1)));
    }
    g.setFocus(Qt::MouseFocusReason);
    ClickAt(g.viewport(), g.CellRect(c, r).center(), button);
    QApplication::processEvents();
}

// A click on a tab of a tab bar (the user's page change).
inline void ClickTab(QTabBar& bar, int index) {
    ClickAt(&bar, bar.tabRect(index).center());
    QApplication::processEvents();
}

// The visible controls of a window that do not show whole: one that reaches
// beyond the control it lies in, or that its layout gave less room than its
// text and frame need (its minimum size hint). The contents of a scroll area
// scroll, so they are not looked into.
inline QStringList ClippedControls(QWidget& window) {
    QStringList found;
    const auto name = [](const QWidget* c) {
        return QStringLiteral("%1 \"%2\"").arg(QString::fromLatin1(c->metaObject()->className()), c->objectName());
    };
    std::function<void(QWidget*)> look = [&](QWidget* parent) {
        const auto* area = qobject_cast<QAbstractScrollArea*>(parent);
        for (QObject* o : parent->children()) {
            auto* c = qobject_cast<QWidget*>(o);
            if (!c || c->isWindow() || !c->isVisibleTo(&window)) continue;
            if (area && c == area->viewport()) continue;
            const QRect r = c->geometry();
            if (!parent->rect().contains(r))
                found << QStringLiteral("%1 at %2,%3 %4x%5 reaches beyond %6 (%7x%8)")
                             .arg(name(c))
                             .arg(r.x())
                             .arg(r.y())
                             .arg(r.width())
                             .arg(r.height())
                             .arg(name(parent))
                             .arg(parent->width())
                             .arg(parent->height());
            QSize least = c->minimumSizeHint();
            const auto* label = qobject_cast<QLabel*>(c);
            const bool text = qobject_cast<QAbstractButton*>(c) || label;
            // A wrapped text needs the height of its lines at the width it has.
            if (label && label->wordWrap()) least = QSize(0, label->heightForWidth(label->width()));
            if (text && least.isValid() && (c->width() < least.width() || c->height() < least.height()))
                found << QStringLiteral("%1 is %2x%3, less than the %4x%5 it needs")
                             .arg(name(c))
                             .arg(c->width())
                             .arg(c->height())
                             .arg(least.width())
                             .arg(least.height());
            look(c);
        }
    };
    look(&window);
    return found;
}

// Grabs the window to a picture; with STRATAVON_SCREENSHOT_DIR set it is written there as `name`.
// The picture has the window's size and every visible control of it shows whole
// (unless `wholeControls` is false, for a picture of a known fault).
inline void SaveScreenshot(QWidget& w, const char* name, bool wholeControls = true) {
    QApplication::processEvents();
    const QPixmap pm = w.grab();
    EXPECT_FALSE(pm.isNull());
    EXPECT_EQ(pm.deviceIndependentSize().toSize(), w.size()) << name;
    const QStringList clipped = wholeControls ? ClippedControls(w) : QStringList();
    EXPECT_TRUE(clipped.isEmpty()) << name << ":\n" << clipped.join(QStringLiteral("\n")).toStdString();
    if (const char* dir = std::getenv("STRATAVON_SCREENSHOT_DIR")) pm.save(QString::fromLocal8Bit(dir) + "/" + name);
}

}  // namespace user_driver
