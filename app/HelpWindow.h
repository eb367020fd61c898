#pragma once
// The program's help: the help collection "StratavonHelp" of the program
// folder (built from the topics under data/help), shown in a help window
// opened at a help context.
#include <QDialog>
#include <QString>
#include <QTextBrowser>
#include <array>
#include <string>

class QHelpEngineCore;

struct THelpTopic {
    int Context;
    const char* File;   // topic file in the collection
    const char* Title;
};

// Help contexts used by the program's pages and windows.
inline constexpr int kHelpWholeFile = 10;
inline constexpr int kHelpQuickStart = 400;
inline constexpr int kHelpTopicCount = 22;
const std::array<THelpTopic, kHelpTopicCount>& HelpTopics();
// The topic of a context; nullptr for a context without one.
const THelpTopic* HelpTopicOf(int context);

// The collection file in the program folder.
inline constexpr const char* kHelpCollectionFile = "StratavonHelp.qhc";
inline constexpr const char* kHelpDocumentationFile = "StratavonHelp.qch";
inline constexpr const char* kHelpNamespace = "com.zelkor.stratavon.help";

// Text browser that reads its pages from the help engine.
class THelpBrowser : public QTextBrowser {
public:
    THelpBrowser(QHelpEngineCore& engine, QWidget* parent);
    QVariant loadResource(int type, const QUrl& name) override;

private:
    QHelpEngineCore& Engine_;
};

class THelpWindow : public QDialog {
public:
    // Opens the collection; raises the program's error when it cannot be read.
    explicit THelpWindow(const QString& collectionFile, QWidget* parent = nullptr);
    ~THelpWindow() override;

    // Shows the topic of the context (the whole help file for an unknown
    // context) and brings the window up. A page that cannot be read from the
    // collection raises the program's error and leaves the window as it was.
    void ShowContext(int context);
    // The address and title of the topic shown.
    QUrl CurrentTopic() const;
    QString CurrentTitle() const;
    // Whether the collection holds the topic of this context.
    bool HasTopic(int context) const;
    QString CollectionFile() const { return Collection_; }

    THelpBrowser* Browser = nullptr;

private:
    std::string CannotBeReadMessage(const std::string& reason) const;

    QString Collection_;
    // Only the pages are needed: the core engine reads them on demand and
    // builds no content or index model (whose background reading of a
    // damaged collection is not safe).
    QHelpEngineCore* Engine_ = nullptr;
};

// F1 in the window opens the program's help collection at the window's own context.
inline constexpr int kHelpSPTWindow = 105;
inline constexpr int kHelpCPTWindow = 107;
void InstallWindowHelp(QWidget& window, int context);

// The help viewer of the program: one help window, made on first use, opened
// at the context asked for. Registered with the platform's context help.
void InstallHelpViewer();
// The help window made by the viewer (nullptr before the first request).
THelpWindow* ProgramHelpWindow();
// Closes and frees the help window.
void CloseProgramHelpWindow();
