#include "platform/TabFit.h"

#include <QEvent>
#include <QFont>
#include <QObject>
#include <QPointer>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>

namespace platform {

namespace {

// The smallest font the captions are shrunk to, as a share of the widget's.
constexpr double kSmallestShare = 0.75;

class TTabFitter : public QObject {
public:
    explicit TTabFitter(QTabWidget& tabs) : QObject(&tabs), Tabs_(tabs) {
        setObjectName(QStringLiteral("stratavonTabFitter"));
        tabs.installEventFilter(this);
        // The scroll buttons stay for a widget narrower than the tabs at the
        // smallest font, and keep its smallest width free of the tabs'.
        tabs.setUsesScrollButtons(true);
        tabs.tabBar()->setElideMode(Qt::ElideNone);
        Fit();
    }

    void Fit() {
        if (fitting_) return;
        fitting_ = true;
        QTabBar* bar = Tabs_.tabBar();
        const int room = std::max(1, Tabs_.width() - 4);
        QFont base = Tabs_.font();
        QFont f = base;
        bar->setFont(f);
        if (TabsWidth(Tabs_) > room) {
            const double full = base.pointSizeF() > 0 ? base.pointSizeF() : base.pixelSize();
            const bool points = base.pointSizeF() > 0;
            for (double size = full - 0.5; size >= full * kSmallestShare; size -= 0.5) {
                if (points) {
                    f.setPointSizeF(size);
                } else {
                    f.setPixelSize(int(size));
                }
                bar->setFont(f);
                if (TabsWidth(Tabs_) <= room) break;
            }
        }
        // The bar's font is the fitter's, not one of its own: window scaling
        // scales the tab widget's font, and the fitter fits again from that.
        bar->setAttribute(Qt::WA_SetFont, false);
        fitting_ = false;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched == &Tabs_ && (e->type() == QEvent::Resize || e->type() == QEvent::FontChange ||
                                  e->type() == QEvent::StyleChange || e->type() == QEvent::Show))
            Fit();
        return false;
    }

private:
    QTabWidget& Tabs_;
    bool fitting_ = false;
};

}  // namespace

int TabsWidth(const QTabWidget& tabs) { return tabs.tabBar()->sizeHint().width(); }

void KeepTabsInView(QTabWidget& tabs) {
    if (tabs.findChild<QObject*>(QStringLiteral("stratavonTabFitter"), Qt::FindDirectChildrenOnly)) return;
    new TTabFitter(tabs);
}

}  // namespace platform
