#pragma once
// Opening documents and mail links with the desktop (the system shell's
// "open" action). While a TDesktopRecorder lives, the requests are recorded
// instead of being passed to the desktop, so tests see them.
#include <QString>
#include <QStringList>

namespace platform {

// Opens a document with its desktop application. A bare or relative file name
// is taken in the current folder. Returns false when the desktop refused.
bool OpenDocument(const QString& fileName);
// Opens a link (for example "mailto:..."), given as the exact text of the link.
bool OpenLink(const QString& link);

class TDesktopRecorder {
public:
    TDesktopRecorder();
    ~TDesktopRecorder();
    TDesktopRecorder(const TDesktopRecorder&) = delete;
    TDesktopRecorder& operator=(const TDesktopRecorder&) = delete;

    // Documents as full file names, links as given.
    const QStringList& Documents() const { return Documents_; }
    const QStringList& Links() const { return Links_; }

    static TDesktopRecorder* Active();
    void AddDocument(const QString& f) { Documents_ << f; }
    void AddLink(const QString& l) { Links_ << l; }

private:
    QStringList Documents_;
    QStringList Links_;
    TDesktopRecorder* Outer_ = nullptr;
};

}  // namespace platform
