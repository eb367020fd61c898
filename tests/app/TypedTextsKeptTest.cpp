// What the user types stays on the page: on every page with a run button a
// valid value typed into one input and a refused one into another, the run
// pressed (and refused), another page shown and the page shown again leave
// every edit of the page showing exactly what it showed after the typing.
#include "tests/app/MainWindowFixture.h"

#include "model/GlobalsPages.h"

#include <QComboBox>
#include <QMap>

#include <functional>

using namespace mainwindow_test;
using platform::TModalResult;

namespace {

class TypedTextsKeptTest : public MainWindowTest {
protected:
    TFRMMain& W() { return *Window; }

    void ClickTab(int page) { user_driver::ClickTab(*Window->PageControl1->tabBar(), page); }

    // Every message of a step is answered OK; which ones the step shows is
    // not what this test looks at.
    template <class F>
    void AnsweringEveryMessage(F step) {
        platform::TDialogScript any;
        for (int i = 0; i < 12; ++i) any.Then(platform::AnswerMessage(TModalResult::OK));
        step();
        QApplication::processEvents();
    }

    // Types a text into an edit as the user does: a click into it, all of it
    // selected, the keys.
    void Type(QLineEdit* e, const QString& text) {
        ASSERT_TRUE(e->isVisible()) << e->objectName().toStdString();
        user_driver::ClickOn(*e);
        e->selectAll();
        user_driver::SendKey(e, Qt::Key_Delete);
        for (QChar ch : text) user_driver::SendChar(e, ch);
        QApplication::processEvents();
    }

    // The texts of the page's edits the user can type into.
    QMap<QString, QString> EditTexts(QWidget* page) {
        QMap<QString, QString> out;
        for (QLineEdit* e : page->findChildren<QLineEdit*>())
            if (!e->objectName().isEmpty() && !e->isReadOnly() && e->isEnabled() &&
                !qobject_cast<QComboBox*>(e->parentWidget()))
                out[e->objectName()] = e->text();
        return out;
    }

    void SandSite() {
        PickMaterial(1, TMaterial::Sand, "SAND", 4);
        Enter(layer_grid::EndDepth, 2, "60");
        Enter(layer_grid::DryUnitWeight, 2, "120");
        Enter(layer_grid::SPTBlows, 2, "20");
        ASSERT_TRUE(LayerGeometryDefined);
    }
};

struct TKeptCase {
    const char* Name;
    int Page;
    // What the user does on the page before the typing (a choice, a sub-page).
    std::function<void(TFRMMain&)> Ready;
    QLineEdit* TFRMMain::*Valid;
    const char* ValidText;
    QLineEdit* TFRMMain::*Refused;
    const char* RefusedText;
    std::function<QAbstractButton*(TFRMMain&)> Run;
};

void ChooseSheetPile(TFRMMain& w) {
    QComboBox* c = w.CBSheetPiles;
    const int item = c->findText(QStringLiteral("PZ27"));
    c->setCurrentIndex(item);
    emit c->activated(item);
}

template <class T, class C>
std::function<QAbstractButton*(TFRMMain&)> Button(T* C::*member) {
    return [member](TFRMMain& w) -> QAbstractButton* { return w.*member; };
}

TEST_F(TypedTextsKeptTest, ARefusedRunAndAPageChangeKeepEveryTypedText) {
    const auto none = [](TFRMMain&) {};
    const TKeptCase cases[] = {
        {"shallow footings, a prescribed pressure that is no number", pgShallowBC,
         [](TFRMMain& w) { user_driver::ClickAt(w.CBMaxAllowedPressure, QPoint(8, w.CBMaxAllowedPressure->height() / 2)); },
         &TFRMMain::EDTMaxDepth, "6", &TFRMMain::EDTMaxAllowedPressure, "abc", Button(&TFRMMain::BBTNFoundationDesign)},
        {"axial pile, the shortest pile longer than the longest", pgPileBearingCapacity, none,
         &TFRMMain::EDTMaxPileDepth, "35", &TFRMMain::EDTMinPileDepth, "40", Button(&TFRMMain::BBTNPileAxialDesign)},
        {"flexible wall", pgFlexibleWalls, ChooseSheetPile, &TFRMMain::EDTFlexWallRetainedHeightH, "20",
         &TFRMMain::EdtWallFY, "abc", Button(&TFRMMain::BBTNWallDesign)},
        {"gravity wall", pgGravityCantileverWalls, none, &TFRMMain::EdtConcrH1, "9", &TFRMMain::EDTBF1Gamma, "abc",
         Button(&TFRMMain::BBTNGravityWallVerifyData)},
        {"cantilever wall", pgGravityCantileverWalls,
         [](TFRMMain& w) { user_driver::ClickTab(*w.PageControl5->tabBar(), 1); }, &TFRMMain::EDTCWH1, "12",
         &TFRMMain::EDTCWBB, "abc", Button(&TFRMMain::BBTNCantileverWallVerifyData)},
        {"helical pile", pgHelicalPiles, none, &TFRMMain::EDTFSHelix, "2.5", &TFRMMain::EdtHelixShaftLength, "abc",
         Button(&TFRMMain::BBTNPileAxialHelixDesign)},
    };
    for (const TKeptCase& c : cases) {
        SCOPED_TRACE(c.Name);
        ResetState();
        Open(0);
        SandSite();
        TFRMMain& w = W();
        AnsweringEveryMessage([&] { ClickTab(c.Page); });
        ASSERT_EQ(w.PageControl1->currentIndex(), c.Page);
        AnsweringEveryMessage([&] { c.Ready(w); });
        QWidget* page = w.PageControl1->widget(c.Page);
        Type(w.*c.Valid, QString::fromLatin1(c.ValidText));
        Type(w.*c.Refused, QString::fromLatin1(c.RefusedText));
        const QMap<QString, QString> typed = EditTexts(page);
        ASSERT_EQ(typed.value((w.*c.Valid)->objectName()), QString::fromLatin1(c.ValidText));
        ASSERT_EQ(typed.value((w.*c.Refused)->objectName()), QString::fromLatin1(c.RefusedText));

        QAbstractButton* run = c.Run(w);
        ASSERT_TRUE(run->isVisible()) << run->objectName().toStdString();
        AnsweringEveryMessage([&] { user_driver::ClickOn(*run); });
        EXPECT_EQ(EditTexts(page), typed) << "after the run";

        AnsweringEveryMessage([&] { ClickTab(pgGeotechnicalData); });
        AnsweringEveryMessage([&] { ClickTab(c.Page); });
        ASSERT_EQ(w.PageControl1->currentIndex(), c.Page);
        const QMap<QString, QString> shown = EditTexts(page);
        for (auto it = typed.begin(); it != typed.end(); ++it)
            EXPECT_EQ(shown.value(it.key()).toStdString(), it.value().toStdString()) << it.key().toStdString();
        Window.reset();
    }
}

}  // namespace
