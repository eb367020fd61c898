#pragma once
// Context help: a help collection opened at a context number. The program
// registers the viewer that shows it; F1 in a window opens the window's
// present context. While a THelpRecorder lives, requests are recorded instead
// of shown, so tests see them.
#include <QString>
#include <functional>
#include <vector>

class QWidget;

namespace platform {

using THelpViewer = std::function<void(const QString& collectionFile, int context)>;

// The viewer that shows help requests (replaces any earlier one).
void SetHelpViewer(THelpViewer viewer);
// Opens the collection at the context: recorded under a THelpRecorder, shown
// by the viewer otherwise. Returns false when there is no viewer.
bool ShowHelp(const QString& collectionFile, int context);

// F1 in `window` (or any of its children) opens the collection of
// `collection()` at the context that `context()` gives at the moment of the key.
void InstallHelpKey(QWidget& window, std::function<QString()> collection, std::function<int()> context);

struct THelpRequest {
    QString CollectionFile;
    int Context = 0;
};

class THelpRecorder {
public:
    THelpRecorder();
    ~THelpRecorder();
    THelpRecorder(const THelpRecorder&) = delete;
    THelpRecorder& operator=(const THelpRecorder&) = delete;

    const std::vector<THelpRequest>& Requests() const { return Requests_; }
    static THelpRecorder* Active();
    void Add(const THelpRequest& r) { Requests_.push_back(r); }

private:
    std::vector<THelpRequest> Requests_;
    THelpRecorder* Outer_ = nullptr;
};

}  // namespace platform
