// Window scaling: fonts follow the window's size; after-resize rules follow.
#include "platform/ElasticForm.h"

#include "platform/ControlErrors.h"

#include <QEvent>
#include <QFont>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {
constexpr double MinFactor = 0.5;
constexpr double MaxFactor = 3.0;
}  // namespace

TElasticForm::TElasticForm(QWidget* form) : QObject(form), form_(form) {
    if (!form) throw EControlError("THE WINDOW SCALING NEEDS A WINDOW");
    designSize_ = form->size();
    RecordTree(form);
    form->installEventFilter(this);
}

TElasticForm::~TElasticForm() {
    if (form_) form_->removeEventFilter(this);
}

void TElasticForm::SetDesignSize(const QSize& size) {
    if (size.width() <= 0 || size.height() <= 0) throw EControlError("THE DESIGN SIZE OF A WINDOW MUST BE POSITIVE");
    designSize_ = size;
}

double TElasticForm::FactorFor(const QSize& size) const {
    if (designSize_.width() <= 0 || designSize_.height() <= 0 || size.width() <= 0 || size.height() <= 0) {
        return factor_;
    }
    const double f = std::min(double(size.width()) / designSize_.width(), double(size.height()) / designSize_.height());
    return std::clamp(f, MinFactor, MaxFactor);
}

void TElasticForm::Record(QWidget* w, bool evenWithoutOwnFont) {
    if (!w || fonts_.count(w)) return;
    if (!evenWithoutOwnFont && !w->testAttribute(Qt::WA_SetFont)) return;
    const QFont font = w->font();
    DesignFont d;
    if (font.pointSizeF() > 0) {
        d.pointSize = font.pointSizeF() / factor_;
    } else if (font.pixelSize() > 0) {
        d.pixelSize = std::max(1, int(std::lround(font.pixelSize() / factor_)));
    } else {
        return;
    }
    fonts_[w] = {QPointer<QWidget>(w), d};
}

void TElasticForm::RecordTree(QWidget* root) {
    if (!root) return;
    Record(root, root == form_.data());
    for (QWidget* child : root->findChildren<QWidget*>()) Record(child, false);
}

void TElasticForm::Rescale(QWidget* control) { RecordTree(control); }

void TElasticForm::Apply(double factor) {
    factor_ = factor;
    applying_ = true;
    for (auto it = fonts_.begin(); it != fonts_.end();) {
        QWidget* w = it->second.first.data();
        if (!w) {
            it = fonts_.erase(it);
            continue;
        }
        const DesignFont& d = it->second.second;
        QFont font = w->font();
        if (d.pointSize > 0) {
            font.setPointSizeF(std::max(1.0, d.pointSize * factor));
        } else {
            font.setPixelSize(std::max(1, int(std::lround(d.pixelSize * factor))));
        }
        w->setFont(font);
        ++it;
    }
    applying_ = false;
}

bool TElasticForm::eventFilter(QObject* watched, QEvent* e) {
    if (watched == form_.data() && e->type() == QEvent::Resize && enabled_ && !applying_) {
        platform::GuardControlEvent([&] {
            RecordTree(form_);  // controls given their own font since the last resize
            const double f = FactorFor(form_->size());
            if (std::abs(f - factor_) > 1e-3) Apply(f);
            if (OnAfterResize) OnAfterResize();
        });
    }
    return QObject::eventFilter(watched, e);
}
