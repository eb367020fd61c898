#include "app/HelpWindow.h"

#include "model/BinaryFile.h"
#include "model/Globals.h"
#include "model/ProgramError.h"
#include "platform/Help.h"

#include <QFile>
#include <QHelpEngineCore>
#include <QUrl>
#include <QVBoxLayout>
#include <QPointer>

const std::array<THelpTopic, kHelpTopicCount>& HelpTopics() {
    static const std::array<THelpTopic, kHelpTopicCount> topics = {{
        {kHelpWholeFile, "index.html", "Stratavon Help"},
        {105, "spt-window.html", "SPT Data"},
        {107, "cpt-window.html", "CPT Data for a Layer"},
        {108, "cpt-layering.html", "CPT Automatic Layering"},
        {110, "geotechnical-data.html", "Geotechnical Data"},
        {120, "strength-parameters.html", "Strength Parameters"},
        {130, "shallow-bearing-capacity.html", "Shallow Bearing Capacity"},
        {131, "footing-structural-design.html", "Footing Structural Design"},
        {140, "pile-bearing-capacity.html", "Pile Bearing Capacity and Pile Groups"},
        {150, "expansive-soil.html", "Expansive Soil"},
        {160, "flexible-walls.html", "Flexible Walls"},
        {170, "slope-stability.html", "Slope Stability"},
        {171, "slope-coordinates-cut.html", "Coordinates of Slope Points: Cut Slopes"},
        {172, "slope-coordinates-fill.html", "Coordinates of Slope Points: Fill Slopes"},
        {173, "slope-phreatic-surface.html", "Phreatic Surface"},
        {174, "slope-surface-loads.html", "Surface Loads"},
        {175, "slope-seismic-loads.html", "Seismic Loads and Effects"},
        {176, "slope-fill-materials.html", "Fill Materials"},
        {180, "helical-piles.html", "Helical Piles"},
        {190, "gravity-wall.html", "Gravity Walls"},
        {200, "cantilever-wall.html", "Cantilever Walls"},
        {kHelpQuickStart, "quick-start.html", "Quick Start"},
    }};
    return topics;
}

const THelpTopic* HelpTopicOf(int context) {
    for (const auto& t : HelpTopics())
        if (t.Context == context) return &t;
    return nullptr;
}

namespace {
QUrl TopicUrl(const THelpTopic& topic) {
    return QUrl(QStringLiteral("qthelp://%1/doc/%2").arg(QString::fromLatin1(kHelpNamespace),
                                                          QString::fromLatin1(topic.File)));
}
}  // namespace

THelpBrowser::THelpBrowser(QHelpEngineCore& engine, QWidget* parent) : QTextBrowser(parent), Engine_(engine) {
    setOpenLinks(true);
    setOpenExternalLinks(false);
}

QVariant THelpBrowser::loadResource(int type, const QUrl& name) {
    if (name.scheme() == QLatin1String("qthelp")) return QVariant(Engine_.fileData(name));
    return QTextBrowser::loadResource(type, name);
}

THelpWindow::THelpWindow(const QString& collectionFile, QWidget* parent)
    : QDialog(parent), Collection_(collectionFile) {
    setObjectName(QStringLiteral("THelpWindow"));
    setWindowTitle(QStringLiteral("Stratavon Help"));
    setModal(false);
    // The help files are the program's own: read only as regular files and
    // never through a link. The help engine opens them by name and would
    // wait for ever on a pipe, so each is looked at before the engine opens
    // it: the collection first, then every documentation file the
    // collection names, under whatever name it registers it.
    std::string reason;
    switch (ProbeFileForReading(QFile::encodeName(collectionFile).toStdString(), TFileOrigin::Program, &reason)) {
        case TFileReadOutcome::Missing:
            RaiseProgramError("THE HELP FILE " + collectionFile.toStdString() + " IS MISSING");
        case TFileReadOutcome::Failed: RaiseProgramError(CannotBeReadMessage(reason));
        case TFileReadOutcome::Read: break;
    }
    Engine_ = new QHelpEngineCore(collectionFile, this);
    Engine_->setReadOnly(true);
    // Setting up reads the collection only; the documentation files are
    // opened when the first page is read.
    if (!Engine_->setupData())
        RaiseProgramError(CannotBeReadMessage(Engine_->error().toStdString()));
    for (const QString& name : Engine_->registeredDocumentations()) {
        const QString documentation = Engine_->documentationFileName(name);
        // A missing documentation file shows as missing pages below.
        if (ProbeFileForReading(QFile::encodeName(documentation).toStdString(), TFileOrigin::Program, &reason) ==
            TFileReadOutcome::Failed)
            RaiseProgramError("THE HELP FILE " + documentation.toStdString() + " CANNOT BE READ: " + reason);
    }
    Browser = new THelpBrowser(*Engine_, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Browser);
    resize(820, 680);
}

THelpWindow::~THelpWindow() = default;

bool THelpWindow::HasTopic(int context) const {
    const THelpTopic* topic = HelpTopicOf(context);
    return topic && !Engine_->fileData(TopicUrl(*topic)).isEmpty();
}

std::string THelpWindow::CannotBeReadMessage(const std::string& reason) const {
    return "THE HELP FILE " + Collection_.toStdString() + " CANNOT BE READ: " + reason;
}

void THelpWindow::ShowContext(int context) {
    const THelpTopic* topic = HelpTopicOf(context);
    if (!topic) topic = HelpTopicOf(kHelpWholeFile);
    // The page is read before the browser is pointed at it: a page missing
    // from a damaged collection is reported instead of shown blank.
    if (Engine_->fileData(TopicUrl(*topic)).isEmpty())
        RaiseProgramError(CannotBeReadMessage(std::string("ITS PAGE ") + topic->File + " IS MISSING OR DAMAGED"));
    Browser->setSource(TopicUrl(*topic));
    show();
    raise();
    activateWindow();
}

QUrl THelpWindow::CurrentTopic() const { return Browser->source(); }
QString THelpWindow::CurrentTitle() const { return Browser->documentTitle(); }

void InstallWindowHelp(QWidget& window, int context) {
    platform::InstallHelpKey(
        window, [] { return QString::fromStdString(ProgramFolder) + QString::fromLatin1(kHelpCollectionFile); },
        [context] { return context; });
}

namespace {
// The window has no owner: it is freed by CloseProgramHelpWindow, which the
// start-up routine calls when the program ends.
QPointer<THelpWindow>& HelpWindowHolder() {
    static QPointer<THelpWindow> window;
    return window;
}
}  // namespace

void InstallHelpViewer() {
    platform::SetHelpViewer([](const QString& collectionFile, int context) {
        auto& window = HelpWindowHolder();
        if (window && window->CollectionFile() != collectionFile) CloseProgramHelpWindow();
        if (!window) window = new THelpWindow(collectionFile);
        window->ShowContext(context);
    });
}

THelpWindow* ProgramHelpWindow() { return HelpWindowHolder().data(); }

void CloseProgramHelpWindow() {
    delete HelpWindowHolder().data();
    HelpWindowHolder() = nullptr;
}
