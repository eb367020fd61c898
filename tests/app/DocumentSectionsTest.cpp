// Every page of the main window, every sub-page of the pile and wall pages and
// the windows and topics the manual walks through have their section in both
// documents of the program folder: a heading (or an anchor) whose id is the
// page's caption in lower case with its words joined by '-'. A page added to
// the window without its sections in the documents fails here.
#include "tests/app/MainWindowFixture.h"

#include <QFile>
#include <QRegularExpression>
#include <QTabWidget>

using namespace mainwindow_test;

namespace {

const QString kDocuments = QStringLiteral(STRATAVON_SOURCE_DIR "/data/documents/");

// "Helical Piles - β" -> "page-helical-piles".
QString SectionId(const QString& caption) {
    QString id;
    for (QChar ch : caption.toLower()) {
        if ((ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9'))
            id += ch;
        else if (!id.isEmpty() && !id.endsWith('-'))
            id += '-';
    }
    while (id.endsWith('-')) id.chop(1);
    return QStringLiteral("page-") + id;
}

QString ReadDocument(const QString& name) {
    QFile f(kDocuments + name);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
    return QString::fromUtf8(f.readAll());
}

bool HasSection(const QString& html, const QString& id) {
    const QRegularExpression anchor(QStringLiteral("<(h[1-4]|a)\\b[^>]*\\b(id|name)=\"%1\"")
                                        .arg(QRegularExpression::escape(id)));
    return anchor.match(html).hasMatch();
}

}  // namespace

TEST(DocumentSections, CaptionsGiveTheirIds) {
    EXPECT_EQ(SectionId(QStringLiteral("Geotechnical Data")), QStringLiteral("page-geotechnical-data"));
    EXPECT_EQ(SectionId(QString::fromUtf8("Helical Piles - \u03B2")), QStringLiteral("page-helical-piles"));
    EXPECT_EQ(SectionId(QStringLiteral("Axially Loaded Pile Group")), QStringLiteral("page-axially-loaded-pile-group"));
}

TEST_F(MainWindowTest, EveryPageHasItsSectionInBothDocuments) {
    TFRMMain& w = Open();
    QStringList ids;
    for (QTabWidget* pages : {w.PageControl1, w.PageControl3, w.PageControl5})
        for (int i = 0; i < pages->count(); ++i) ids << SectionId(pages->tabText(i));
    EXPECT_EQ(ids.size(), w.PageControl1->count() + w.PageControl3->count() + w.PageControl5->count());
    EXPECT_GE(ids.size(), 15);
    // The windows and topics the manual walks through.
    ids << QStringLiteral("window-footing-structural-design") << QStringLiteral("window-pile-group")
        << QStringLiteral("window-cpt-layering") << QStringLiteral("topic-unit-switch")
        << QStringLiteral("topic-project-document") << QStringLiteral("topic-printing");
    for (const char* name : {"UsersManual.html", "Basis of Calculations.html"}) {
        const QString html = ReadDocument(QString::fromLatin1(name));
        for (const QString& id : ids)
            EXPECT_TRUE(HasSection(html, id)) << name << " has no section " << id.toStdString();
    }
}
