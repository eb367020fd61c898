#include "platform/EventFilter.h"

#include "platform/Guard.h"

namespace platform {

TEventFilter::TEventFilter(QObject* parent, THandler handler) : QObject(parent), Handler_(std::move(handler)) {}

bool TEventFilter::eventFilter(QObject* watched, QEvent* e) {
    if (Handler_) Guard([&] { Handler_(watched, e); });
    return QObject::eventFilter(watched, e);
}

}  // namespace platform
