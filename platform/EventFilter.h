#pragma once
// An event filter that hands every event of the objects it watches to one
// handler, run inside the error guard. The pages use it for what Qt delivers
// as events rather than signals (pointer moves, shows and hides, keys).
//
// A window's filters are freed at the start of its destructor
// (QuietenForDestruction), so that the hide events that taking the window
// apart sends to its controls never reach a handler of a half-destroyed
// window.
#include <QObject>

#include <functional>

class QEvent;

namespace platform {

class TEventFilter : public QObject {
public:
    using THandler = std::function<void(QObject*, QEvent*)>;
    TEventFilter(QObject* parent, THandler handler);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    THandler Handler_;
};

}  // namespace platform
