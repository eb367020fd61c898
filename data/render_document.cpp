// Build-time writer of the program's PDF documents: renders an HTML source
// (with its pictures and style sheet beside it) to a PDF file on A4 paper.
// Usage: stratavon_render_document <source.html> <target.pdf> [<picture folder>]
// A picture named in the source is taken from the picture folder when it is
// there (the pictures the build takes of the program), else from beside the
// source.
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>
#include <QUrl>
#include <cstdio>
#include <utility>

namespace {

// A document whose pictures come first from the picture folder.
class TDocument : public QTextDocument {
public:
    explicit TDocument(QString PictureFolder) : fPictureFolder(std::move(PictureFolder)) {}

protected:
    QVariant loadResource(int Type, const QUrl& Name) override {
        if (Type == QTextDocument::ImageResource && !fPictureFolder.isEmpty()) {
            const QString path = fPictureFolder + QStringLiteral("/") + QFileInfo(Name.path()).fileName();
            if (QFileInfo::exists(path)) {
                QImage picture(path);
                if (!picture.isNull()) return picture;
            }
        }
        return QTextDocument::loadResource(Type, Name);
    }

private:
    QString fPictureFolder;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: %s <source.html> <target.pdf> [<picture folder>]\n", argv[0]);
        return 2;
    }
    // The documents are rendered without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString source = QString::fromLocal8Bit(argv[1]);
    const QString target = QString::fromLocal8Bit(argv[2]);

    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    TDocument document(argc == 4 ? QString::fromLocal8Bit(argv[3]) : QString());
    document.setBaseUrl(QUrl::fromLocalFile(QFileInfo(source).absolutePath() + QStringLiteral("/")));
    document.setDefaultFont(QFont(QStringLiteral("DejaVu Serif"), 10));
    document.setHtml(QString::fromUtf8(in.readAll()));

    const QString partial = target + QStringLiteral(".part");
    {
        QPdfWriter writer(partial);
        writer.setTitle(document.metaInformation(QTextDocument::DocumentTitle));
        writer.setCreator(QStringLiteral("Stratavon"));
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter));
        document.print(&writer);
    }
    QFile::remove(target);
    if (!QFile::rename(partial, target)) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
