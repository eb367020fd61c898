#pragma once
// The mouse pointer's position on the screen: reading it and moving it (the
// program moves the pointer onto a button it wants pressed). While a
// TCursorRecorder lives, moves are recorded instead of reaching the screen,
// so tests see them and no test moves the pointer of the person at the desk.
#include <QPoint>
#include <vector>

namespace platform {

// Moves the pointer to a point in screen coordinates.
void SetCursorPos(const QPoint& screenPos);
// The pointer's position in screen coordinates (the last recorded move while
// a recorder lives and has recorded one).
QPoint CursorPos();

// The hourglass for the length of a scope (a long run): set when made, taken
// back when the scope ends, however it ends.
class TWaitCursor {
public:
    TWaitCursor();
    ~TWaitCursor();
    TWaitCursor(const TWaitCursor&) = delete;
    TWaitCursor& operator=(const TWaitCursor&) = delete;
};

class TCursorRecorder {
public:
    TCursorRecorder();
    ~TCursorRecorder();
    TCursorRecorder(const TCursorRecorder&) = delete;
    TCursorRecorder& operator=(const TCursorRecorder&) = delete;

    const std::vector<QPoint>& Moves() const { return Moves_; }
    void Clear() { Moves_.clear(); }

    static TCursorRecorder* Active();
    void Add(const QPoint& p) { Moves_.push_back(p); }

private:
    std::vector<QPoint> Moves_;
    TCursorRecorder* Outer_ = nullptr;
};

}  // namespace platform
