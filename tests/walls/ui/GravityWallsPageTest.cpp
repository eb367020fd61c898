// The Gravity Walls page driven in the real main window: a sand profile
// entered on the Geotechnical Data page, the page entered by its tab, inputs
// typed into the edits, "EVALUATE STABILITY" pressed, and every message
// answered from the dialog script.
#include "tests/app/MainWindowFixture.h"

#include "model/FieldReading.h"
#include "model/GlobalsConversion.h"
#include "model/GlobalsPages.h"
#include "platform/RadioGroup.h"
#include "walls/WallCheckCommon.h"
#include "walls/ui/GravityWallFields.h"
#include "walls/ui/GravityWallPictures.h"

#include <QRadioButton>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <vector>

using namespace mainwindow_test;
using platform::TModalResult;

namespace {

class GravityWallsPageTest : public MainWindowTest {
protected:
    TFRMMain& W() { return *Window; }

    // One sand layer 0..60 ft (or m) with a blow count; its unit weight and
    // friction angle then set as the strength page would leave them.
    TFRMMain& OpenWithSand(int units = 0, double phi = 30.0) {
        TFRMMain& w = Open(units);
        PickMaterial(1, TMaterial::Sand, "SAND", 4);
        Enter(layer_grid::EndDepth, 2, "60");
        Enter(layer_grid::SPTBlows, 2, "20");
        EXPECT_TRUE(LayerGeometryDefined);
        Layers[1].FrictionAngle = phi;
        Layers[1].UnitWeight = units == 1 ? 17.0 : 110.0;
        Layers[1].cohesion = 0.0;
        return w;
    }

    void ClickTab(int page) { user_driver::ClickTab(*Window->PageControl1->tabBar(), page); }
    void EnterPage() { ClickTab(pgGravityCantileverWalls); }
    void ShowCantilever() { user_driver::ClickTab(*Window->PageControl5->tabBar(), 1); }
    void ShowGravity() { user_driver::ClickTab(*Window->PageControl5->tabBar(), 0); }

    // Types a text into an edit as the user does (it replaces the text).
    void Type(QLineEdit* e, const QString& text) {
        e->setFocus();
        e->selectAll();
        if (text.isEmpty()) user_driver::SendKey(e, Qt::Key_Delete);
        for (QChar ch : text) user_driver::SendChar(e, ch);
    }
    void Click(QAbstractButton* b) {
        user_driver::ClickOn(*b);
        QApplication::processEvents();
    }
    void Evaluate() {
        Click(W().PageControl5->currentWidget() == W().TSCantileverWall ? W().BBTNCantileverWallVerifyData
                                                                        : W().BBTNGravityWallVerifyData);
    }
    // A click on a radio item lands on its indicator.
    void ClickItem(platform::TRadioGroup* group, int item) {
        QRadioButton* b = group->Button(item);
        user_driver::ClickAt(b, QPoint(8, b->height() / 2));
        QApplication::processEvents();
    }
    void ChooseMethod(TWallSolutionMethod m) { ClickItem(W().RGGWSolutionMethod, static_cast<int>(m)); }

    // The eight force, moment and factor-of-safety texts.
    QStringList Outcome() {
        QStringList t;
        for (QLineEdit* e : {W().EdtGWActiveEarthPressure, W().EdtGWPassiveEarthPressure, W().EdtGWSlideResistance,
                             W().EdtGWSlideFactorOfSafety, W().EdtGWOverturningMoment, W().EdtGWResistingMoment,
                             W().EdtGWOverturnFactorOfSafety, W().EdtGWBCFS})
            t << e->text();
        return t;
    }

    QLineEdit* Edit(const char* name) {
        auto* e = W().findChild<QLineEdit*>(QString::fromLatin1(name));
        EXPECT_NE(e, nullptr) << name;
        return e;
    }
};

double Num(const QString& text) { return TextToFloat(text.toStdString()); }

}  // namespace

// ---------------------------------------------------------------------------
// Entering the page and switching its sub-pages
// ---------------------------------------------------------------------------

TEST_F(GravityWallsPageTest, EntryShowsTheGravityButtonAndSwitchingShowsTheCantileverOne) {
    TFRMMain& w = OpenWithSand();
    ASSERT_TRUE(w.PageControl1->isTabEnabled(pgGravityCantileverWalls));
    EnterPage();
    ASSERT_EQ(w.PageControl1->currentIndex(), pgGravityCantileverWalls);
    EXPECT_EQ(w.HelpContext, 190);
    EXPECT_TRUE(w.BBTNGravityWallVerifyData->isVisible());
    EXPECT_FALSE(w.BBTNCantileverWallVerifyData->isVisible());
    EXPECT_EQ(w.BBTNGravityWallVerifyData->text(), QStringLiteral("EVALUATE STABILITY"));
    // Coulomb at start: no seismic coefficients.
    EXPECT_EQ(w.RGGWSolutionMethod->ItemIndex(), 0);
    EXPECT_FALSE(w.EDTGWKh->isEnabled());
    EXPECT_EQ(w.RGDrillingStart->ItemIndex(), -1);

    ShowCantilever();
    EXPECT_EQ(w.HelpContext, 200);
    EXPECT_FALSE(w.BBTNGravityWallVerifyData->isVisible());
    EXPECT_TRUE(w.BBTNCantileverWallVerifyData->isVisible());
    const QPoint cantileverButton = w.BBTNCantileverWallVerifyData->mapTo(&w, QPoint(0, 0));
    ShowGravity();
    EXPECT_EQ(w.HelpContext, 190);
    // The cantilever button stands where the gravity button is.
    EXPECT_EQ(w.BBTNGravityWallVerifyData->mapTo(&w, QPoint(0, 0)), cantileverButton);
    EXPECT_TRUE(script->Shown().empty());
}

// The first entry of each sub-page in SI writes the SI defaults into the
// edits and the variables; entering again keeps what the user typed, before
// and after the wall has been checked.
TEST_F(GravityWallsPageTest, DefaultsOfTheUnitSystemUntilTheWallIsChecked) {
    TFRMMain& w = OpenWithSand(1);
    EnterPage();
    const std::map<const char*, const char*> gravitySI = {
        {"EdtBackfill1H0", "0.75"}, {"EdtConcrH1", "5"},          {"EdtBackfill2H2", "4.5"},
        {"EdtSoilHeightH3", "9"},   {"EdtConcrL1", "3"},          {"EdtBackfill2L2", "5"},
        {"EdtConcrT1", "0.6"},      {"EdtGravityOffsetLX1", "0.6"}, {"EdtGravityLengthLX2", "5"},
        {"EDTGWConcreteGamma", "22.8"}, {"EDTBF1Gamma", "17"},   {"EDTBF2gamma", "17"},
        {"EdtExistingUnitWeight", "17"}, {"EdtGravityLoadWidth", "300"}, {"EdtGravityWallWidth", "300"},
        {"EDTGWDelta", "20"},
    };
    for (const auto& [name, text] : gravitySI) EXPECT_EQ(Edit(name)->text(), QString::fromLatin1(text)) << name;
    EXPECT_EQ(GravityH0, 0.75);
    EXPECT_EQ(GravityConcreteGamma, 22.8);
    EXPECT_EQ(GravityWallWidth, 300.0);
    EXPECT_EQ(w.Label175->text(), QStringLiteral("m"));

    // A typed value stays on the next entry before the wall is checked...
    Type(w.EdtConcrH1, "6");
    ClickTab(pgGeotechnicalData);
    EnterPage();
    EXPECT_EQ(w.EdtConcrH1->text(), QStringLiteral("6"));
    // ... and after.
    Type(w.EdtConcrH1, "6");
    Evaluate();
    EXPECT_TRUE(GravityWallVerified);
    ClickTab(pgGeotechnicalData);
    EnterPage();
    EXPECT_EQ(w.EdtConcrH1->text(), QStringLiteral("6"));

    // The cantilever sub-page gets its SI defaults when the page is entered
    // with it shown; its toe and heel fit the 4 m base.
    ShowCantilever();
    ClickTab(pgGeotechnicalData);
    EnterPage();
    const std::map<const char*, const char*> cantileverSI = {
        {"EDTCWBB", "4"},  {"EDTCWBO", "0.6"}, {"EDTCWLK", "2"},  {"EDTCWBK", "0.45"}, {"EDTCWHT", "0.5"},
        {"EDTCWH0", "0.8"}, {"EDTCWH1", "5"},  {"EDTCWH2", "4.5"}, {"EDTCWH3", "9"},    {"EDTCWBT", "0.3"},
        {"EdtCWLX1", "0.5"}, {"EdtCWLX2", "6"}, {"EDTCWL1", "0.9"}, {"EDTCWL2", "2.5"},
    };
    for (const auto& [name, text] : cantileverSI) EXPECT_EQ(Edit(name)->text(), QString::fromLatin1(text)) << name;
    EXPECT_EQ(CantileverBK, 0.45);
    Evaluate();
    EXPECT_TRUE(CantileverWallVerified);
    EXPECT_FALSE(w.EdtGWBCFS->text().isEmpty());
    EXPECT_TRUE(script->Shown().empty()) << script->Transcript().toStdString();
}

// In SI the cantilever sub-page reached by its tab, not only at the page's
// entry, shows the SI defaults (not the US 16 ft and 13 ft read as metres);
// and each sub-page shows only the outcome of its own check.
TEST_F(GravityWallsPageTest, TheTabShowsTheDefaultsOfTheUnitsAndEachSubPageItsOwnOutcome) {
    TFRMMain& w = OpenWithSand(1);
    EnterPage();
    Evaluate();
    EXPECT_TRUE(GravityWallVerified);
    const QStringList gravity = Outcome();
    EXPECT_FALSE(gravity[0].isEmpty());
    ShowCantilever();
    EXPECT_EQ(w.EDTCWH1->text(), QStringLiteral("5"));
    EXPECT_EQ(w.EDTCWBB->text(), QStringLiteral("4"));
    EXPECT_EQ(w.EDTCWL2->text(), QStringLiteral("2.5"));
    EXPECT_EQ(CantileverH1, 5.0);
    // The gravity wall's results are not the cantilever's.
    EXPECT_EQ(Outcome(), QStringList(8, QString()));
    Evaluate();
    EXPECT_TRUE(CantileverWallVerified);
    const QStringList cantilever = Outcome();
    // By hand the SI cantilever's active thrust on the 4.9408 m virtual back
    // is 71.1 kN/m (see the engine's hand case); 784.8 would be the US sizes in m.
    EXPECT_EQ(cantilever[0], QStringLiteral("71.1"));
    ShowGravity();
    EXPECT_EQ(Outcome(), gravity);
    ShowCantilever();
    EXPECT_EQ(Outcome(), cantilever);
    EXPECT_TRUE(script->Shown().empty()) << script->Transcript().toStdString();
}

// ---------------------------------------------------------------------------
// The default checks by hand
// ---------------------------------------------------------------------------

// Coulomb on the default gravity wall (US customary), from the hand
// calculation of the check:
//   W = (10 + 2)/2 x 16 x 145 = 13920 lb/ft; Mw = 2320 x 39.3333 = 91253.3 lb-ft/ft;
//   Ka (alpha 90, beta 10, delta 20, phi 30) = 0.340022, Pa = 0.5 x 110 x 15^2 x Ka = 4207.78 lb/ft;
//   Pp (front face at 63.435 deg, 2.5 ft) = 1113.19; V = 8040.75, FS = 8040.75 / (cos20 x 4207.78) = 2.03;
//   X = 91891.1 + sin20 x 4207.78 x 10 = 106282.6 (the thrust's vertical part at the heel),
//   U = cos20 x 4207.78 x 5 = 19770.1, FS = 5.38.
TEST_F(GravityWallsPageTest, DefaultGravityWallByCoulomb) {
    TFRMMain& w = OpenWithSand();
    EnterPage();
    Evaluate();
    EXPECT_EQ(Outcome().mid(0, 7), QStringList({"4207.8", "1113.2", "8040.8", "2.03", "19770.1", "106282.6", "5.38"}));
    EXPECT_GT(Num(w.EdtGWBCFS->text()), 1.0);
    EXPECT_TRUE(GravityWallVerified);
    EXPECT_TRUE(GravityMethodCoulomb);
    // The gravity check leaves the cantilever's settlement edits alone.
    EXPECT_TRUE(w.EDTGWBaseSettlement->text().isEmpty());
    EXPECT_TRUE(script->Shown().empty()) << script->Transcript().toStdString();
}

// Coulomb on the default cantilever wall (US customary), by hand on the
// virtual back Hv = 15 + 8 tan10 = 16.4106 ft with delta = phi2 = 30:
//   Pa = 0.5 x 110 x 16.4106^2 x 0.342854 = 5078.33; Pp (Heff 1.5 ft) = 1249.27;
//   R = (18811.92 + (5078.33 - 1249.27) sin30) x 0.5 + 1249.27 cos30 = 11445.13, FS = 2.60;
//   Mo = 5078.33 cos30 x 16.4106/3 = 24057.8, Mr = 179073.3, FS = 7.44.
TEST_F(GravityWallsPageTest, DefaultCantileverWallByCoulomb) {
    TFRMMain& w = OpenWithSand();
    EnterPage();
    ShowCantilever();
    Evaluate();
    EXPECT_EQ(Outcome().mid(0, 7),
              QStringList({"5078.3", "1249.3", "11445.1", "2.60", "24057.8", "179073.3", "7.44"}));
    EXPECT_GT(Num(w.EdtGWBCFS->text()), 1.0);
    // The wall friction edit holds the phi2 the check took.
    EXPECT_EQ(w.EDTGWDelta->text(), QStringLiteral("30"));
    EXPECT_TRUE(CantileverWallVerified);
    EXPECT_TRUE(script->Shown().empty()) << script->Transcript().toStdString();
}

// Rankine, beta 10 on the gravity wall: Ka = 0.349520 (cos beta included),
// Pa = 0.5 x 110 x 225 x Ka = 4325.31 lb/ft; Pp = 0.5 x 3 x 110 x 2.5^2 = 1031.25;
// V = (sin10 x 4325.31 + 13920) x 0.5 + 1031.25 = 8366.79, FS = 1.96; beta in the friction edit.
TEST_F(GravityWallsPageTest, RankineShowsBetaAsTheWallFriction) {
    TFRMMain& w = OpenWithSand();
    EnterPage();
    ChooseMethod(TWallSolutionMethod::Rankine);
    Evaluate();
    const QStringList t = Outcome();
    EXPECT_EQ(t[0], QStringLiteral("4325.3"));
    EXPECT_EQ(t[1], QStringLiteral("1031.3"));
    EXPECT_EQ(t[2], QStringLiteral("8366.8"));
    EXPECT_EQ(t[3], QStringLiteral("1.96"));
    EXPECT_EQ(w.EDTGWDelta->text(), QStringLiteral("10.0"));
    EXPECT_TRUE(GravityMethodRankine);
}

// The project's hand case typed as a user does: Rankine on level backfill
// with 7.5 ft of soil in front (see the engine's test of the forces counted).
// Pp = 0.5 x 3 x 110 x 7.5^2 = 9281.25 is the passive earth pressure shown, and
// sliding counts it whole: (6960 + 9281.25) / 4125 = 3.94; the moments count
// the reaction 0.99 x 4125 = 4083.75, the share 0.440, and the box beside the
// outcome names both. The other sub-page and back keeps the box; a typed
// input takes it off with the outcome when its edit is left.
TEST_F(GravityWallsPageTest, TheOutcomeNamesTheForcesEachFactorCounts) {
    TFRMMain& w = OpenWithSand();
    EnterPage();
    ChooseMethod(TWallSolutionMethod::Rankine);
    Type(Edit("EdtBackfill2Beta"), QStringLiteral("0"));
    Type(Edit("EdtBackfill1H0"), QStringLiteral("7.5"));
    Evaluate();
    EXPECT_TRUE(script->Shown().empty()) << script->Transcript().toStdString();
    EXPECT_EQ(Outcome().mid(0, 4), QStringList({"4125.0", "9281.3", "16241.3", "3.94"}));
    ASSERT_TRUE(w.TXTGWForcesCounted->isVisible());
    const QString counted = w.TXTGWForcesCounted->toPlainText();
    EXPECT_TRUE(counted.contains(QStringLiteral("SLIDING (lb/ft): FS = RESISTANCE / PUSH = 16241.3 / 4125.0 = 3.94")))
        << counted.toStdString();
    EXPECT_TRUE(counted.contains(QStringLiteral(
        "BASE FRICTION 0.500 x NORMAL LOAD 13920.0 (6960.0) + WHOLE PASSIVE RESISTANCE IN FRONT, HORIZONTAL COMPONENT 9281.3")));
    EXPECT_TRUE(counted.contains(QStringLiteral(
        "PASSIVE RESISTANCE COUNTED IN THE MOMENTS: 4083.7 lb/ft AT 2.500 ft. ABOVE THE BASE, THE SHARE 0.440 OF THE "
        "WHOLE HORIZONTAL COMPONENT 9281.3")));
    if (const char* dir = std::getenv("STRATAVON_SCREENSHOT_DIR")) {
        for (const QSize size : {QSize(1280, 800), QSize(1920, 1080)}) {
            w.setFixedSize(size);
            QApplication::processEvents();
            w.grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/gravitywalls-forces-counted-%1.png").arg(size.width()));
        }
    }
    ShowCantilever();
    EXPECT_FALSE(w.TXTGWForcesCounted->isVisible());
    ShowGravity();
    EXPECT_EQ(w.TXTGWForcesCounted->toPlainText(), counted);
    EXPECT_TRUE(w.TXTGWForcesCounted->isVisible());
    Type(Edit("EdtBackfill1H0"), QStringLiteral("7"));
    user_driver::SendKey(Edit("EdtBackfill1H0"), Qt::Key_Tab);
    EXPECT_FALSE(w.TXTGWForcesCounted->isVisible());
    EXPECT_TRUE(w.EdtGWSlideFactorOfSafety->text().isEmpty());
}

// ---------------------------------------------------------------------------
// The method and the wall friction angle
// ---------------------------------------------------------------------------

struct MethodCase {
    TWallSolutionMethod Method;
    const char* GravityDelta;  // with phi2 "30" and beta "10"
    const char* CantileverDelta;
    bool Seismic;
};

TEST_F(GravityWallsPageTest, MethodSetsTheWallFrictionAndTheSeismicEdits) {
    const MethodCase cases[] = {
        {TWallSolutionMethod::Rankine, "10", "10", false},
        {TWallSolutionMethod::MononobeOkabe, "20.0", "30", true},
        {TWallSolutionMethod::Pantelidis, "10", "10", true},
        {TWallSolutionMethod::Mazindrani, "10", "10", false},
        {TWallSolutionMethod::Coulomb, "20.0", "30", false},
    };
    TFRMMain& w = OpenWithSand();
    EnterPage();
    for (const MethodCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Method));
        Type(w.EDTGWDelta, "25");
        ShowGravity();
        ChooseMethod(c.Method);
        EXPECT_EQ(w.EDTGWDelta->text(), QString::fromLatin1(c.GravityDelta));
        EXPECT_EQ(w.EDTGWKh->isEnabled(), c.Seismic);
        EXPECT_EQ(w.EDTGWKv->isEnabled(), c.Seismic);
        if (!c.Seismic) {
            EXPECT_EQ(w.EDTGWKh->text(), QStringLiteral("0"));
        }
        // On the cantilever sub-page the wedge methods take phi2 itself.
        ShowCantilever();
        w.RGGWSolutionMethodClick();
        EXPECT_EQ(w.EDTGWDelta->text(), QString::fromLatin1(c.CantileverDelta));
    }
    // Typing phi2 or beta refills the angle at once; a phi2 that is no number gives "0".
    ShowGravity();
    Type(w.EDTBF2phi, "36");
    EXPECT_EQ(w.EDTGWDelta->text(), QStringLiteral("24.0"));
    EXPECT_EQ(GravityBackfill2Phi, 36.0);
    Type(w.EDTBF2phi, "3x");
    EXPECT_EQ(w.EDTGWDelta->text(), QStringLiteral("0"));
    ChooseMethod(TWallSolutionMethod::Rankine);
    Type(w.EdtBackfill2Beta, "12.5");
    EXPECT_EQ(w.EDTGWDelta->text(), QStringLiteral("12.5"));
    EXPECT_TRUE(script->Shown().empty());
}

// The cantilever check writes its own wall friction (phi2 by Coulomb) into the
// "Angle \u03B4" edit both sub-pages share; the gravity sub-page keeps the angle
// typed for it and its check runs with that angle, before and after a
// cantilever check: the default 20 gives 2.03 / 5.38 (with the phi2 30 that the
// cantilever took it would give 2.23 / 6.16), a typed 15 gives its own figures.
TEST_F(GravityWallsPageTest, CantileverCheckLeavesTheGravityWallFrictionAlone) {
    TFRMMain& w = OpenWithSand();
    EnterPage();
    for (const char* typed : {"", "15"}) {
        SCOPED_TRACE(typed);
        ShowGravity();
        if (*typed) Type(w.EDTGWDelta, QString::fromLatin1(typed));
        const QString gravityDelta = w.EDTGWDelta->text();
        Evaluate();
        const QStringList gravity = Outcome();
        if (!*typed) {
            EXPECT_EQ(gravity.mid(3, 1) + gravity.mid(6, 1), QStringList({"2.03", "5.38"}));
        }

        ShowCantilever();
        Evaluate();
        EXPECT_EQ(w.EDTGWDelta->text(), QStringLiteral("30")) << "the cantilever takes phi2";
        EXPECT_EQ(Outcome()[3], QStringLiteral("2.60"));

        ShowGravity();
        EXPECT_EQ(w.EDTGWDelta->text(), gravityDelta) << "the gravity sub-page shows its own angle";
        EXPECT_EQ(Outcome(), gravity) << "and its own outcome";
        Evaluate();
        EXPECT_EQ(Outcome(), gravity) << "its check runs with its own angle";
    }
    // A method chosen on the cantilever sub-page sets the gravity wall's angle
    // by the gravity rule (two thirds of phi2 for Coulomb, beta for Rankine).
    ShowCantilever();
    ChooseMethod(TWallSolutionMethod::Rankine);
    EXPECT_EQ(w.EDTGWDelta->text(), w.EDTCWBeta->text());
    ShowGravity();
    EXPECT_EQ(w.EDTGWDelta->text(), w.EdtBackfill2Beta->text());
    ShowCantilever();
    ChooseMethod(TWallSolutionMethod::Coulomb);
    EXPECT_EQ(w.EDTGWDelta->text(), QStringLiteral("30"));
    ShowGravity();
    EXPECT_EQ(w.EDTGWDelta->text(), QStringLiteral("20.0"));
    EXPECT_TRUE(script->Shown().empty()) << script->Transcript().toStdString();
}

// ---------------------------------------------------------------------------
// Refused inputs
// ---------------------------------------------------------------------------

struct NumberCase {
    bool Cantilever;
    const char* Control;
    const char* Message;
};

// A text that is no number: the field's message in an error box, and the
// check ends with no outcome on the sub-page: the figures that stood there
// belonged to other inputs.
TEST_F(GravityWallsPageTest, TextsThatAreNoNumberShowTheFieldsMessage) {
    const NumberCase cases[] = {
        {false, "EdtConcrH1", "Please provide a valid number for the concrete wall height H1"},
        {false, "EdtBackfill2H2", "Please provide a valid number for the backfill 2 height H2"},
        {false, "EdtConcrAlpha", "Please provide a valid number for the angle alpha of the rear face of the wall"},
        {false, "EDTGWDelta", "Please provide a valid number for the friction angle between the wall and the backfill "},
        {false, "EdtGravityWallWidth", "Please provide a valid number for the gravity wall length into the screen"},
        {true, "EDTCWBB", "Please provide a valid number for the base width BB of the cantilever wall"},
        {true, "EDTCWH2", "Please provide a valid number for the retained wall total height H2"},
        {true, "EdtExistingCohesion", "Please provide a valid number for the cohesion of the existing soil"},
    };
    OpenWithSand();
    EnterPage();
    Evaluate();
    for (const NumberCase& c : cases) {
        SCOPED_TRACE(c.Control);
        if (c.Cantilever) ShowCantilever(); else ShowGravity();
        QLineEdit* e = Edit(c.Control);
        const QString old = e->text();
        Type(e, "1..5");
        script->Then(platform::AnswerMessage(TModalResult::OK, QString::fromLatin1(c.Message)));
        Evaluate();
        ASSERT_FALSE(script->Shown().empty());
        EXPECT_EQ(script->Shown().back().Text, QString::fromLatin1(c.Message));
        EXPECT_EQ(script->Shown().back().Type, platform::TMsgDlgType::Error);
        for (const QString& text : Outcome()) EXPECT_TRUE(text.isEmpty()) << text.toStdString();
        EXPECT_EQ(e->text(), QStringLiteral("1..5"));  // nothing written back
        Type(e, old);
    }
}

// Every field the checks read has its own edit on the page, and a text there
// that is no number shows that field's message.
TEST_F(GravityWallsPageTest, EveryFieldIsReadFromItsOwnEditWithItsMessage) {
    OpenWithSand();
    EnterPage();
    // The seismic coefficients are read for Mononobe-Okabe.
    ChooseMethod(TWallSolutionMethod::MononobeOkabe);
    std::map<QLineEdit*, int> seen;
    for (std::size_t f = 0; f < FieldCount<TWallField>; ++f) {
        const auto field = static_cast<TWallField>(f);
        SCOPED_TRACE(f);
        QLineEdit* e = GravityWallsFieldEdit(W(), field);
        ASSERT_NE(e, nullptr);
        EXPECT_TRUE(seen.emplace(e, static_cast<int>(f)).second) << "shares its edit with field " << seen[e];
        const bool cantilever = field >= TWallField::CantileverWallH0 && field <= TWallField::CantileverWallQ;
        if (cantilever) ShowCantilever(); else ShowGravity();
        const QString old = e->text();
        Type(e, "1..5");
        const QString message = QString::fromStdString(WallNumberMessage(field));
        script->Then(platform::AnswerMessage(TModalResult::OK, message));
        Evaluate();
        ASSERT_FALSE(script->Shown().empty());
        EXPECT_EQ(script->Shown().back().Text.toStdString(), message.toStdString());
        EXPECT_EQ(script->Shown().back().Type, platform::TMsgDlgType::Error);
        Type(e, old);
    }
}

struct RuleCase {
    bool Cantilever;
    const char* Control;
    const char* Text;
    const char* Message;
};

// A value that breaks its rule ends the check with the rule's message.
TEST_F(GravityWallsPageTest, ValuesThatBreakTheirRulesShowTheRule) {
    const RuleCase cases[] = {
        {false, "EdtBackfill2H2", "16.01",
         "THE BACKFILL 2 HEIGHT BEHIND THE WALL CANNOT BE HIGHER THAN THE RETAINING WALL HEIGHT H1"},
        {false, "EdtConcrT1", "0", "PLEASE PROVIDE A POSITIVE NUMBER FOR THE CONCRETE WALL TOP WIDTH T1"},
        {false, "EdtBackfill2Beta", "90", "Angle beta greater than or equal to 90 degrees is not acceptable"},
        {false, "EDTBF2c", "-1", "NEGATIVE VALUE FOR THE COHESION c OF BACKFILL 2 IS NOT ACCEPTABLE"},
        {true, "EDTCWBT", "0", "PLEASE PROVIDE A POSITIVE NUMBER FOR THE WALL THICKNESS BT AT THE TOP OF THE STEM"},
        {true, "EDTCWL2", "10.5",
         "THE BASE WIDTH BB CANNOT BE SMALLER THAN THE TOE LENGTH L1 AND THE HEEL LENGTH L2 TOGETHER"},
    };
    TFRMMain& w = OpenWithSand();
    EnterPage();
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.Control);
        if (c.Cantilever) ShowCantilever(); else ShowGravity();
        QLineEdit* e = Edit(c.Control);
        const QString old = e->text();
        Type(e, QString::fromLatin1(c.Text));
        script->Then(platform::AnswerMessage(TModalResult::OK, QString::fromLatin1(c.Message)));
        Evaluate();
        ASSERT_FALSE(script->Shown().empty());
        EXPECT_EQ(script->Shown().back().Text, QString::fromLatin1(c.Message));
        EXPECT_TRUE(w.EdtGWActiveEarthPressure->text().isEmpty());
        Type(e, old);
    }
    // A rule broken before all inputs were read leaves the wall unchecked.
    EXPECT_FALSE(GravityWallVerified);
    EXPECT_FALSE(CantileverWallVerified);
}

// The outcome belongs to the inputs it was evaluated for: a typed input takes
// it off the page when its edit is left, and a run refused for a base width of 4 ft (toe 3
// and heel 8 ft need 11 ft) leaves none of the 13 ft wall's outcome.
TEST_F(GravityWallsPageTest, AnOutcomeNeverStandsBesideInputsItWasNotEvaluatedFor) {
    OpenWithSand();
    EnterPage();
    ShowCantilever();
    Evaluate();
    ASSERT_FALSE(Outcome().join(QString()).isEmpty());
    Type(Edit("EDTCWBB"), QStringLiteral("4"));
    user_driver::SendKey(Edit("EDTCWBB"), Qt::Key_Tab);
    EXPECT_TRUE(Outcome().join(QString()).isEmpty());
    script->Then(platform::AnswerMessage(
        TModalResult::OK,
        QStringLiteral("THE BASE WIDTH BB CANNOT BE SMALLER THAN THE TOE LENGTH L1 AND THE HEEL LENGTH L2 TOGETHER")));
    Evaluate();
    EXPECT_TRUE(Outcome().join(QString()).isEmpty());
    EXPECT_TRUE(W().EDTGWBaseSettlement->text().isEmpty());
    EXPECT_TRUE(script->Problems().isEmpty()) << script->Transcript().toStdString();
}

// Negative H0 and HK count as 0 and their edits show "0"; beta above 45
// degrees only informs.
TEST_F(GravityWallsPageTest, NegativeHeightsBecomeZeroAndSteepBackfillOnlyInforms) {
    TFRMMain& w = OpenWithSand();
    EnterPage();
    Type(w.EdtBackfill1H0, "-1");
    Type(w.EdtBackfill2Beta, "45.1");
    ChooseMethod(TWallSolutionMethod::Rankine);
    script->Then(platform::AnswerMessage(TModalResult::OK, QString::fromLatin1(kBetaSteepNotice)));
    // Without soil in front the base is not embedded; the thrust along the
    // 45.1 degree slope (Ka 1 beyond phi: 0.5 x 110 x 15^2 = 12375 lb/ft)
    // presses the base with its vertical part as much as it pushes it:
    // atan(12375 cos45.1 / (13920 + 12375 sin45.1)) = 21.06 degrees, below the
    // 30 of the sand under it, and the base bears.
    Evaluate();
    ASSERT_EQ(script->Shown().size(), 1u) << script->Transcript().toStdString();
    EXPECT_EQ(script->Shown()[0].Type, platform::TMsgDlgType::Information);
    EXPECT_GT(Num(w.EdtGWBCFS->text()), 0.0);
    EXPECT_EQ(w.EdtBackfill1H0->text(), QStringLiteral("0"));
    EXPECT_EQ(GravityH0, 0.0);
    // No soil in front: no passive resistance.
    EXPECT_EQ(w.EdtGWPassiveEarthPressure->text(), QStringLiteral("0.0"));
    EXPECT_FALSE(w.EdtGWSlideFactorOfSafety->text().isEmpty());

    ShowCantilever();
    Type(w.EDTCWHK, "-2");
    Type(w.EDTCWBeta, "45");
    // Rankine on a virtual back of 15 + 8 tan45 = 23 ft: its overturning
    // factor is above 1 and the resultant stays on the base, so no error.
    Evaluate();
    EXPECT_EQ(w.EDTCWHK->text(), QStringLiteral("0"));
    for (std::size_t i = 2; i < script->Shown().size(); ++i)
        EXPECT_EQ(script->Shown()[i].Type, platform::TMsgDlgType::Information) << script->Transcript().toStdString();
    EXPECT_GT(Num(w.EdtGWOverturnFactorOfSafety->text()), 1.0);
}

// Cohesive backfill with Coulomb: the error leaves the check once the
// inputs are read, so the wall counts as checked and re-entering the page
// keeps the user's values.
TEST_F(GravityWallsPageTest, CohesiveBackfillWithCoulombIsRefusedAfterTheInputs) {
    TFRMMain& w = OpenWithSand();
    EnterPage();
    Type(w.EDTBF2c, "0.011");
    Type(w.EdtConcrH1, "17");
    script->Then(platform::AnswerMessage(TModalResult::OK, QString::fromLatin1(kCoulombCohesiveMessage)));
    Evaluate();
    ASSERT_EQ(script->Shown().size(), 1u);
    EXPECT_EQ(script->Shown()[0].Text, QString::fromLatin1(kCoulombCohesiveMessage));
    EXPECT_TRUE(GravityWallVerified);
    EXPECT_EQ(GravityH1, 17.0);
    EXPECT_EQ(GravityBackfill2C, 0.011);
    EXPECT_TRUE(w.EdtGWActiveEarthPressure->text().isEmpty());
    ClickTab(pgGeotechnicalData);
    EnterPage();
    EXPECT_EQ(w.EdtConcrH1->text(), QStringLiteral("17"));
    // 0.01 is still cohesionless.
    Type(w.EDTBF2c, "0.01");
    Evaluate();
    EXPECT_FALSE(w.EdtGWActiveEarthPressure->text().isEmpty());
    EXPECT_EQ(script->Shown().size(), 1u);
}

// Coulomb without a critical wedge (beta 40 > phi 30): the error box, and
// no outcome stands beside the new beta. Mononobe-Okabe without a real root: the box,
// and the eight outcome edits are emptied.
TEST_F(GravityWallsPageTest, WedgeWithoutSolutionAndSeismicWithoutRoot) {
    TFRMMain& w = OpenWithSand();
    EnterPage();
    Evaluate();
    const QStringList before = Outcome();
    ASSERT_FALSE(before[0].isEmpty());
    Type(w.EdtBackfill2Beta, "40");
    script->Then(platform::AnswerMessage(TModalResult::OK, QString::fromUtf8(kCoulombNoSolutionMessage)));
    Evaluate();
    ASSERT_EQ(script->Shown().size(), 1u);
    EXPECT_EQ(script->Shown()[0].Type, platform::TMsgDlgType::Error);
    for (const QString& text : Outcome()) EXPECT_TRUE(text.isEmpty()) << text.toStdString();

    // phi - psi - beta < 0: psi = atan(0.5) = 26.6 deg with beta 10 and phi 30.
    Type(w.EdtBackfill2Beta, "10");
    ChooseMethod(TWallSolutionMethod::MononobeOkabe);
    Type(w.EDTGWKh, "0.5");
    script->Then(platform::AnswerMessage(TModalResult::OK, QString::fromLatin1(kSeismicNoRealSolutionMessage)));
    Evaluate();
    ASSERT_EQ(script->Shown().size(), 2u);
    for (const QString& t : Outcome()) EXPECT_TRUE(t.isEmpty()) << t.toStdString();
    // The seismic coefficients of the run are kept.
    EXPECT_EQ(GravityKh, 0.5);
}

// With "Ignore Backfill 1" its edits are not read (a text that is no number
// passes) and it resists nothing; its last values stay in the variables.
TEST_F(GravityWallsPageTest, IgnoredBackfill1IsNotReadAndResistsNothing) {
    TFRMMain& w = OpenWithSand();
    EnterPage();
    Type(w.EDTBF1phi, "34");
    Evaluate();
    ASSERT_EQ(GravityBackfill1Phi, 34.0);
    Click(w.CBIgnoreBackFill1);
    Type(w.EDTBF1phi, "none");
    Evaluate();
    EXPECT_EQ(w.EdtGWPassiveEarthPressure->text(), QStringLiteral("0.0"));
    EXPECT_TRUE(GravityIgnoreBackfill1);
    EXPECT_EQ(GravityBackfill1Phi, 34.0);
    // Without passive resistance: V = (sin20 x 4207.78 + 13920) x 0.5 = 7679.6 lb/ft.
    EXPECT_EQ(w.EdtGWSlideResistance->text(), QStringLiteral("7679.6"));
    EXPECT_TRUE(script->Shown().empty()) << script->Transcript().toStdString();
}

// With a comma as the decimal separator the defaults are written with it and
// read back by the check.
TEST_F(GravityWallsPageTest, CommaSeparatorInDefaultsAndInputs) {
    DecimalSeparator = ',';
    TFRMMain& w = OpenWithSand(1);
    EnterPage();
    EXPECT_EQ(w.EdtBackfill1H0->text(), QStringLiteral("0,75"));
    EXPECT_EQ(w.EDTGWConcreteGamma->text(), QStringLiteral("22,8"));
    Type(w.EdtConcrT1, "0.7");  // a point is taken as well
    Evaluate();
    EXPECT_EQ(GravityT1, 0.7);
    EXPECT_TRUE(w.EdtGWSlideFactorOfSafety->text().contains(QLatin1Char(',')));
    EXPECT_TRUE(script->Shown().empty()) << script->Transcript().toStdString();
}

// ---------------------------------------------------------------------------
// Existing soil from the drilled data
// ---------------------------------------------------------------------------

struct DrilledCase {
    double Phi;
    const char* Friction;  // 0.75 tan(phi), at least 0.5
};

TEST_F(GravityWallsPageTest, DrilledDataTakesTheExistingSoilFromTheLayers) {
    // 0.75 tan30 = 0.433 is raised to 0.5; 0.75 tan40 = 0.629.
    for (const DrilledCase& c : {DrilledCase{30.0, "0.500"}, DrilledCase{40.0, "0.629"}}) {
        SCOPED_TRACE(c.Phi);
        TFRMMain& w = OpenWithSand(0, c.Phi);
        EnterPage();
        Click(w.CBDrilledData);
        EXPECT_EQ(w.RGDrillingStart->ItemIndex(), 0);
        EXPECT_FALSE(w.EdtExistingUnitWeight->isEnabled());
        EXPECT_EQ(w.EdtExistingUnitWeight->text(), QStringLiteral("110.00"));
        EXPECT_EQ(w.EdtExistingCohesion->text(), QStringLiteral("0.00"));
        EXPECT_EQ(w.EdtExistingFrictionAngle->text(), QString::fromStdString(FloatToTextFixed(c.Phi, 8, 2)));
        EXPECT_EQ(w.EdtGWBaseFrictionCoefficient->text(), QString::fromLatin1(c.Friction));
        EXPECT_EQ(GravityExistingPhi, c.Phi);
        // The check reads the soil from the variables the choice filled.
        Evaluate();
        EXPECT_TRUE(GravityDrilledData);
        EXPECT_TRUE(GravityDrillingFromTop);
        // Unchecking clears the choice and gives the edits back with their texts.
        Click(w.CBDrilledData);
        EXPECT_EQ(w.RGDrillingStart->ItemIndex(), -1);
        EXPECT_TRUE(w.EdtExistingUnitWeight->isEnabled());
        EXPECT_EQ(w.EdtExistingUnitWeight->text(), QStringLiteral("110.00"));
        Window.reset();
        ResetState();
    }
}

// The cantilever with drilled data: the base settlement (in.) and its
// inclination are shown; without drilled data they stay empty and the notices
// beside them say that they need the drilled data. The gravity wall, which
// evaluates neither, says where they are given.
TEST_F(GravityWallsPageTest, CantileverSettlementWithDrilledData) {
    TFRMMain& w = OpenWithSand();
    EnterPage();
    ShowCantilever();
    Evaluate();
    EXPECT_TRUE(w.EDTGWBaseSettlement->text().isEmpty());
    // The empty edits are said beside them.
    const QString needs = QString::fromLatin1(kSettlementNeedsDrilledDataNotice);
    EXPECT_TRUE(w.TXTGWNotices->isVisible());
    EXPECT_TRUE(w.TXTGWNotices->toPlainText().contains(needs)) << w.TXTGWNotices->toPlainText().toStdString();
    ClickItem(w.RGDrillingStart, 1);
    EXPECT_TRUE(w.CBDrilledData->isChecked());
    Evaluate();
    EXPECT_TRUE(CantileverDrillingFromBase);
    EXPECT_FALSE(w.EDTGWBaseSettlement->text().isEmpty());
    EXPECT_GE(Num(w.EDTGWBaseSettlement->text()), 0.0);
    EXPECT_FALSE(w.EDTGWBaseInclination->text().isEmpty());
    EXPECT_FALSE(w.TXTGWNotices->toPlainText().contains(needs));
    EXPECT_EQ(w.LBLGWSettlementUnits->text(), QStringLiteral("in."));
    // The existing soil shown is the one the check took from the layers.
    EXPECT_EQ(w.EdtExistingUnitWeight->text(), QStringLiteral("110.00"));
    // A change of the drilled-data box empties the two edits.
    Click(w.CBDrilledData);
    EXPECT_TRUE(w.EDTGWBaseSettlement->text().isEmpty());
    EXPECT_TRUE(w.EDTGWBaseInclination->text().isEmpty());
    // The gravity wall evaluates none and says where they are given.
    ShowGravity();
    Evaluate();
    EXPECT_TRUE(w.EDTGWBaseSettlement->text().isEmpty());
    EXPECT_TRUE(w.TXTGWNotices->toPlainText().contains(QString::fromLatin1(kGravityWallGivesNoSettlementNotice)));
    EXPECT_TRUE(script->Shown().empty()) << script->Transcript().toStdString();
}

// ---------------------------------------------------------------------------
// A resultant outside the base
// ---------------------------------------------------------------------------

namespace {

// Inputs typed over the page's defaults, and what the check then says.
struct TBaseEdgeCase {
    const char* Name;
    int Units;
    bool Cantilever;
    bool DrilledData;
    TWallSolutionMethod Method;
    std::vector<std::pair<const char*, const char*>> Typed;  // edit name, text
    // Part of the message (the eccentricity against half the base); null when
    // the resultant lies inside the base.
    const char* Message;
    const char* SlideFS;
    const char* OverturnFS;
    // Inside the base: part of the words of a bearing factor that reads 0.00
    // on the sliver of base left in contact, or null.
    const char* BearingWords = nullptr;
};

// The eccentricities by hand (see the engine's test of the base's edge):
// gravity, FSo = 1 at gc 7.5331 pcf (US) and 1.11322 kN/m^3 (SI), e = 8.126291
// ft at gc 0.26 pcf and 1.569063 m at gc 1 kN/m^3 (FSo 0.975707, FSs
// (117.9637 + 0.5 (9 - 205.2)) / 54.9968 = 0.361180); cantilever by Coulomb with H1 = H2 + 1, FSo 1.000819 and e = 6.49221
// ft at H2 51.7 ft, FSo 0.997004 and e = 2.00874 m at H2 16 m.
const TBaseEdgeCase kBaseEdgeCases[] = {
    {"gravity US, concrete 0.26 pcf, cohesions near 0", 0, false, false, TWallSolutionMethod::Coulomb,
     {{"EDTGWConcreteGamma", "0.26"}, {"EDTBF1c", "0.001"}, {"EDTBF2c", "0.001"}, {"EdtExistingCohesion", "0.001"}},
     "FALLS OUTSIDE THE BASE: ITS ECCENTRICITY OF 8.13 ft. EXCEEDS HALF THE BASE WIDTH L1, 5.00 ft.; THE WALL "
     "OVERTURNS ABOUT ITS TOE",
     "0.28", "0.77"},
    {"gravity US, concrete 7.6 pcf: inside", 0, false, false, TWallSolutionMethod::Coulomb,
     {{"EDTGWConcreteGamma", "7.6"}}, nullptr, "0.37", "1.00"},
    {"gravity SI, concrete 1 kN/m^3", 1, false, false, TWallSolutionMethod::Coulomb,
     {{"EDTGWConcreteGamma", "1"}},
     "FALLS OUTSIDE THE BASE: ITS ECCENTRICITY OF 1.57 m EXCEEDS HALF THE BASE WIDTH L1, 1.50 m; THE WALL OVERTURNS "
     "ABOUT ITS TOE",
     "0.36", "0.98"},
    {"cantilever US, H2 9243 ft, kv 0.0066", 0, true, false, TWallSolutionMethod::Pantelidis,
     {{"EDTCWH2", "9243"}, {"EDTGWKv", "0.0066"}}, "EXCEEDS HALF THE BASE WIDTH BB, 6.50 ft.; THE WALL OVERTURNS ABOUT ITS TOE",
     nullptr, nullptr},
    {"cantilever US, H2 51.7 ft: inside", 0, true, false, TWallSolutionMethod::Coulomb,
     {{"EDTCWH1", "52.7"}, {"EDTCWH2", "51.7"}}, nullptr, "0.95", "1.00",
     "THE BEARING FACTOR OF SAFETY OF THE BASE IS 0.0002, SHOWN AS 0.00"},
    {"cantilever SI, H2 16 m, drilled data", 1, true, true, TWallSolutionMethod::Coulomb,
     {{"EDTCWH1", "17"}, {"EDTCWH2", "16"}},
     "FALLS OUTSIDE THE BASE: ITS ECCENTRICITY OF 2.01 m EXCEEDS HALF THE BASE WIDTH BB, 2.00 m; THE WALL OVERTURNS "
     "ABOUT ITS TOE",
     "0.96", "1.00"},
};

}  // namespace

// The page's defaults are evaluated first (a bearing factor is shown), then
// the case's inputs are typed and evaluated again: a resultant outside the
// base ends the check with its message in an error box, the sliding and
// overturning results stay shown, and no bearing figure is left in the
// outcome (factor, settlement and inclination empty); every figure shown is a
// number above zero.
TEST_F(GravityWallsPageTest, ResultantOutsideTheBaseEndsWithItsMessageAndNoBearingFigure) {
    for (const TBaseEdgeCase& c : kBaseEdgeCases) {
        SCOPED_TRACE(c.Name);
        Window.reset();
        EXPECT_TRUE(script->Problems().isEmpty()) << script->Problems().toStdString();
        script.reset();
        script = std::make_unique<platform::TDialogScript>();
        ResetState();
        TFRMMain& w = OpenWithSand(c.Units);
        EnterPage();
        if (c.Cantilever) ShowCantilever();
        if (c.DrilledData) ClickItem(w.RGDrillingStart, 1);
        Evaluate();
        ASSERT_GT(Num(w.EdtGWBCFS->text()), 0.0);
        if (c.DrilledData) {
            ASSERT_FALSE(w.EDTGWBaseSettlement->text().isEmpty());
        }
        if (c.Method != TWallSolutionMethod::Coulomb) ChooseMethod(c.Method);
        for (const auto& [name, text] : c.Typed) Type(Edit(name), QString::fromLatin1(text));
        if (c.Message) script->Then(platform::AnswerMessage(TModalResult::OK, QString::fromLatin1(c.Message)));
        if (c.BearingWords)
            script->Then(platform::AnswerMessage(TModalResult::OK, QString::fromLatin1(c.BearingWords)));
        Evaluate();
        EXPECT_EQ(script->Pending(), 0);
        // The forces, moments and factors shown are numbers, none below zero
        // (a factor may show 0.00 when it is below 0.005).
        const QStringList outcome = Outcome();
        for (int i = 0; i < 7; ++i) {
            double v = -1.0;
            EXPECT_TRUE(TryTextToFloat(outcome[i].toStdString(), v) && v >= 0.0)
                << "outcome " << i << ": " << outcome[i].toStdString();
        }
        if (c.SlideFS) {
            EXPECT_EQ(w.EdtGWSlideFactorOfSafety->text(), QString::fromLatin1(c.SlideFS));
        }
        if (c.OverturnFS) {
            EXPECT_EQ(w.EdtGWOverturnFactorOfSafety->text(), QString::fromLatin1(c.OverturnFS));
        }
        if (!c.Message) {
            // Just inside the base the bearing factor is shown as before (so
            // little base bears that it shows 0.00 or a little more).
            double fs = -1.0;
            EXPECT_TRUE(TryTextToFloat(w.EdtGWBCFS->text().toStdString(), fs) && fs >= 0.0)
                << w.EdtGWBCFS->text().toStdString();
            if (c.BearingWords) {
                // A factor that reads 0.00 is said in words.
                EXPECT_EQ(w.EdtGWBCFS->text(), QStringLiteral("0.00"));
                ASSERT_EQ(script->Shown().size(), 1u) << script->Transcript().toStdString();
                EXPECT_EQ(script->Shown()[0].Type, platform::TMsgDlgType::Error);
            } else {
                EXPECT_TRUE(script->Shown().empty()) << script->Transcript().toStdString();
            }
            continue;
        }
        ASSERT_EQ(script->Shown().size(), 1u) << script->Transcript().toStdString();
        EXPECT_EQ(script->Shown()[0].Type, platform::TMsgDlgType::Error);
        EXPECT_TRUE(script->Shown()[0].Text.startsWith(QStringLiteral("THE RESULTANT OF THE FORCES ON THE BASE")));
        EXPECT_EQ(w.EdtGWBCFS->text(), QString());
        EXPECT_EQ(w.EDTGWBaseSettlement->text(), QString());
        EXPECT_EQ(w.EDTGWBaseInclination->text(), QString());
        // The other sub-page and back: the outcome kept has no bearing figure either.
        c.Cantilever ? ShowGravity() : ShowCantilever();
        c.Cantilever ? ShowCantilever() : ShowGravity();
        EXPECT_EQ(w.EdtGWBCFS->text(), QString());
        EXPECT_EQ(Outcome().mid(0, 7), outcome.mid(0, 7));
    }
}

// A base that lost its bearing to the inclination of its load: backfill 1
// ignored (no embedment) and the existing soil at 14 degrees under the
// default gravity wall, whose load leans at atan(cos20 x 4207.78 / (13920 +
// sin20 x 4207.78)) = 14.44 degrees (see the engine's test of the forces
// about the toe). The outcome is shown, the bearing factor 0.00, and an
// error box says why; at 30 degrees the base bears and nothing is said.
TEST_F(GravityWallsPageTest, ABearingLostToTheInclinationIsSaidInWords) {
    TFRMMain& w = OpenWithSand();
    EnterPage();
    Click(w.CBIgnoreBackFill1);
    Type(w.EdtExistingFrictionAngle, "14");
    script->Then(platform::AnswerMessage(
        TModalResult::OK, QStringLiteral("THE LOAD ON THE BASE IS INCLINED AT 14.4 DEGREES, NOT LESS THAN THE FRICTION "
                                         "ANGLE OF 14.0 DEGREES OF THE COHESIONLESS SOIL UNDER THE BASE")));
    Evaluate();
    EXPECT_EQ(script->Pending(), 0);
    ASSERT_EQ(script->Shown().size(), 1u) << script->Transcript().toStdString();
    EXPECT_EQ(script->Shown()[0].Type, platform::TMsgDlgType::Error);
    EXPECT_EQ(w.EdtGWBCFS->text(), QStringLiteral("0.00"));
    EXPECT_EQ(w.EdtGWSlideFactorOfSafety->text(), QStringLiteral("1.94"));
    EXPECT_EQ(w.EdtGWOverturnFactorOfSafety->text(), QStringLiteral("5.34"));
    Type(w.EdtExistingFrictionAngle, "30");
    Evaluate();
    EXPECT_EQ(script->Shown().size(), 1u) << script->Transcript().toStdString();
    double fs = 0.0;
    EXPECT_TRUE(TryTextToFloat(w.EdtGWBCFS->text().toStdString(), fs) && fs > 0.0) << w.EdtGWBCFS->text().toStdString();
}

// A bearing factor that reads 0.00 on a load that leans just below the
// friction angle: the same wall on sand of 17 degrees (the inclination factor
// (1 - 14.44/17)^2 = 0.023 leaves almost nothing of the width term). The
// outcome is shown with 0.00 and an error box gives the factor with the
// decimals that tell it from 0 and the pressures behind it.
TEST_F(GravityWallsPageTest, ABearingFactorThatReadsZeroIsSaidInWords) {
    TFRMMain& w = OpenWithSand();
    EnterPage();
    Click(w.CBIgnoreBackFill1);
    Type(w.EdtExistingFrictionAngle, "17");
    script->Then(platform::AnswerMessage(TModalResult::OK,
                                         QStringLiteral("THE BEARING FACTOR OF SAFETY OF THE BASE IS 0.00")));
    Evaluate();
    EXPECT_EQ(script->Pending(), 0);
    ASSERT_EQ(script->Shown().size(), 1u) << script->Transcript().toStdString();
    EXPECT_EQ(script->Shown()[0].Type, platform::TMsgDlgType::Error);
    EXPECT_TRUE(script->Shown()[0].Text.contains(QStringLiteral(", SHOWN AS 0.00: THE ALLOWABLE BEARING PRESSURE OF ")));
    EXPECT_TRUE(script->Shown()[0].Text.contains(QStringLiteral(" psf THAT THE LOAD PUTS ON THE BASE")));
    EXPECT_EQ(w.EdtGWBCFS->text(), QStringLiteral("0.00"));
    // Sliding and overturning as for any other run (see the engine's hand cases).
    EXPECT_EQ(w.EdtGWSlideFactorOfSafety->text(), QStringLiteral("1.94"));
    EXPECT_EQ(w.EdtGWOverturnFactorOfSafety->text(), QStringLiteral("5.34"));
}

// ---------------------------------------------------------------------------
// Lengths into the screen
// ---------------------------------------------------------------------------

TEST_F(GravityWallsPageTest, LongWallWritesBothLengthsAndTypingUnchecksIt) {
    TFRMMain& w = OpenWithSand(1);
    EnterPage();
    ASSERT_EQ(w.EdtGravityLoadWidth->text(), QStringLiteral("300"));
    Click(w.CBLongGravityWall);
    EXPECT_TRUE(w.CBLongGravityWall->isChecked());
    EXPECT_EQ(w.EdtGravityLoadWidth->text(), QStringLiteral("1000"));
    EXPECT_EQ(w.EdtGravityWallWidth->text(), QStringLiteral("1000"));
    Type(w.EdtGravityWallWidth, "50");
    EXPECT_FALSE(w.CBLongGravityWall->isChecked());
}

// ---------------------------------------------------------------------------
// The change of units
// ---------------------------------------------------------------------------

// After both checks in US customary units, the data converted to SI: the
// edits show the converted values (two decimals) and the check of the
// sub-page shown runs again with them. By hand, from the texts:
//   H1 = 16 ft = 4.88 m, H2 = 15 ft = 4.57 m, gamma2 = 110 pcf = 17.28 kN/m^3,
//   concrete 145 pcf = 22.78 kN/m^3, BT = 1 ft = 0.3 m (one decimal);
//   Pa = 0.5 x 17.28 x 4.57^2 x 0.340022 = 61.36 kN/m.
TEST_F(GravityWallsPageTest, UnitSwitchRewritesTheEditsAndRunsTheCheckAgain) {
    TFRMMain& w = OpenWithSand();
    EnterPage();
    ShowCantilever();
    Evaluate();
    // The cantilever check left phi2 in the wall friction edit.
    ShowGravity();
    Type(w.EDTGWDelta, "20");
    Evaluate();
    UnitSystem = 1;
    ConvertDataToUnitSystem();
    // The derived unit weights of the layer, as the recomputation after a
    // switch gives them in kN/m^3.
    Layers[1].UnitWeight *= 0.15708451146716934;
    Layers[1].TotalUnitWeight *= 0.15708451146716934;
    w.GravityWallsUnitsChanged();
    EXPECT_EQ(w.EdtConcrH1->text(), QStringLiteral("4.88"));
    EXPECT_EQ(w.EdtBackfill2H2->text(), QStringLiteral("4.57"));
    EXPECT_EQ(w.EDTBF2gamma->text(), QStringLiteral("17.28"));
    EXPECT_EQ(w.EDTGWConcreteGamma->text(), QStringLiteral("22.78"));
    EXPECT_EQ(w.EDTCWBT->text(), QStringLiteral("0.3"));
    EXPECT_EQ(w.EDTCWBB->text(), QStringLiteral("3.96"));
    EXPECT_EQ(w.EdtGWActiveEarthPressure->text(), QStringLiteral("61.4"));
    // A value the check refuses ends the rerun with its one message, and the
    // page keeps no outcome of the earlier units.
    w.EdtBackfill2Beta->setText(QStringLiteral("95"));
    script->Then(platform::AnswerMessage(TModalResult::OK,
                                         QStringLiteral("Angle beta greater than or equal to 90 degrees is not acceptable")));
    w.GravityWallsUnitsChanged();
    EXPECT_EQ(w.EdtGWActiveEarthPressure->text(), QString());
    EXPECT_EQ(script->Shown().size(), 1u) << script->Transcript().toStdString();
}

// The unit switch as the user makes it, on the cantilever sub-page: "UNITS"
// clicked, with or without "Convert Data". Every dimension is converted (or
// kept) from the number the sub-page shows, typed or checked, and a round trip
// gives the model back what was typed, bit for bit. By hand, 1 ft = 0.3048 m:
// 5 m = 16.40 ft, 6 m = 19.69 ft, 6.123 m = 20.09 ft, 4 m = 13.12 ft.
namespace {

void ChooseUnits(TFRMMain& w, int system, bool convert) {
    w.CBRefreshData->setChecked(convert);
    w.RGUnits->Button(system)->click();
    QApplication::processEvents();
}

// The cantilever wall's dimensions held by the model.
std::vector<double> CantileverDimensions() {
    return {CantileverBB, CantileverBO, CantileverLK, CantileverBK, CantileverHK, CantileverHT,
            CantileverH0, CantileverL1, CantileverL2, CantileverH1, CantileverH2, CantileverH3,
            CantileverBT, CantileverQ,  CantileverLX1, CantileverLX2};
}

std::vector<std::uint64_t> Bits(const std::vector<double>& v) {
    std::vector<std::uint64_t> b;
    for (double x : v) b.push_back(std::bit_cast<std::uint64_t>(x));
    return b;
}

}  // namespace

// SI -> US -> SI with "Convert Data", the sub-page checked after a typed H1
// of 6.123 m and BB of 4.05 m: the SI defaults convert too (H2 4.5 m shows
// 14.76 ft, not the US default of 15), and the way back returns every
// dimension bit for bit.
TEST_F(GravityWallsPageTest, CantileverUnitSwitchConvertsAndRoundTripsEveryDimension) {
    TFRMMain& w = OpenWithSand(1);
    EnterPage();
    ShowCantilever();
    Type(w.EDTCWH1, "6.123");
    Type(w.EDTCWBB, "4.05");
    Evaluate();
    ASSERT_EQ(CantileverH1, 6.123);
    const std::vector<double> before = CantileverDimensions();
    ChooseUnits(w, 0, true);
    ASSERT_EQ(UnitSystem, 0);
    EXPECT_EQ(w.EDTCWH1->text(), QStringLiteral("20.09"));
    EXPECT_EQ(w.EDTCWH2->text(), QStringLiteral("14.76"));  // 4.5 m
    EXPECT_EQ(w.EDTCWBB->text(), QStringLiteral("13.29"));  // 4.05 m
    EXPECT_DOUBLE_EQ(CantileverH1, 6.123 / 0.3048);
    EXPECT_DOUBLE_EQ(CantileverBB, 4.05 / 0.3048);
    EXPECT_DOUBLE_EQ(CantileverH2, 4.5 / 0.3048);
    // The check ran again on the converted numbers.
    EXPECT_FALSE(w.EdtGWActiveEarthPressure->text().isEmpty());
    ChooseUnits(w, 1, true);
    EXPECT_EQ(Bits(CantileverDimensions()), Bits(before));
    EXPECT_EQ(w.EDTCWH1->text(), QStringLiteral("6.12"));
    EXPECT_EQ(w.EDTCWBB->text(), QStringLiteral("4.05"));
    EXPECT_EQ(w.EDTCWH2->text(), QStringLiteral("4.50"));
    // And again: the second trip does not drift either.
    ChooseUnits(w, 0, true);
    ChooseUnits(w, 1, true);
    EXPECT_EQ(Bits(CantileverDimensions()), Bits(before));
    EXPECT_TRUE(script->Shown().empty()) << script->Transcript().toStdString();
}

// A dimension typed and not yet checked, and the defaults never checked,
// are converted as shown; the switch does not put the defaults of the new
// units in their place.
TEST_F(GravityWallsPageTest, CantileverUnitSwitchKeepsAValueTypedAndNotChecked) {
    TFRMMain& w = OpenWithSand(1);
    EnterPage();
    ShowCantilever();
    ASSERT_FALSE(CantileverWallVerified);
    Type(w.EDTCWH1, "6");
    ChooseUnits(w, 0, true);
    EXPECT_EQ(w.EDTCWH1->text(), QStringLiteral("19.69"));
    EXPECT_EQ(w.EDTCWBB->text(), QStringLiteral("13.12"));  // the SI default of 4 m, not 13 ft
    EXPECT_DOUBLE_EQ(CantileverH1, 6.0 / 0.3048);
    ChooseUnits(w, 1, true);
    EXPECT_EQ(CantileverH1, 6.0);
    EXPECT_EQ(CantileverBB, 4.0);
    EXPECT_EQ(w.EDTCWH1->text(), QStringLiteral("6.00"));
    EXPECT_TRUE(script->Shown().empty()) << script->Transcript().toStdString();
}

// Without "Convert Data" every dimension keeps its number: a 5 m wall becomes
// a 5 ft wall (not the US default 16 ft, nor 16 m on the way back).
TEST_F(GravityWallsPageTest, CantileverUnitSwitchWithoutConversionKeepsEveryNumber) {
    TFRMMain& w = OpenWithSand(1);
    EnterPage();
    ShowCantilever();
    Type(w.EDTCWH2, "4.25");
    const std::vector<double> expected = {4.0, 0.6, 2.0, 0.45, 0.0, 0.5, 0.8, 0.9, 2.5, 5.0, 4.25, 9.0, 0.3,
                                          0.0, 0.5, 6.0};
    // The unconverted profile (17 read as pcf) is fine for the check.
    ChooseUnits(w, 0, false);
    ASSERT_EQ(UnitSystem, 0);
    EXPECT_EQ(w.EDTCWH1->text(), QStringLiteral("5.00"));
    EXPECT_EQ(w.EDTCWH2->text(), QStringLiteral("4.25"));
    EXPECT_EQ(w.EDTCWBB->text(), QStringLiteral("4.00"));
    EXPECT_EQ(CantileverDimensions(), expected);
    ChooseUnits(w, 1, false);
    EXPECT_EQ(w.EDTCWH1->text(), QStringLiteral("5.00"));
    EXPECT_EQ(CantileverDimensions(), expected);
    EXPECT_EQ(script->Problems(), QString());
}

// US customary from the start, the cantilever sub-page never shown: after a
// switch and back its dimensions are the US defaults (not 0.00) and the
// check runs on them.
TEST_F(GravityWallsPageTest, CantileverNeverShownKeepsItsDimensionsThroughTheSwitch) {
    TFRMMain& w = OpenWithSand(0);
    EnterPage();
    ChooseUnits(w, 1, true);
    ChooseUnits(w, 0, true);
    ShowCantilever();
    EXPECT_EQ(Num(w.EDTCWH1->text()), 16.0);
    EXPECT_EQ(Num(w.EDTCWBB->text()), 13.0);
    EXPECT_EQ(Num(w.EDTCWBT->text()), 1.0);
    EXPECT_EQ(CantileverH1, 16.0);
    EXPECT_EQ(CantileverBB, 13.0);
    Evaluate();
    EXPECT_TRUE(CantileverWallVerified);
    EXPECT_EQ(Outcome().mid(0, 7),
              QStringList({"5078.3", "1249.3", "11445.1", "2.60", "24057.8", "179073.3", "7.44"}));
    EXPECT_TRUE(script->Shown().empty()) << script->Transcript().toStdString();
}

// ---------------------------------------------------------------------------
// Hints and pictures
// ---------------------------------------------------------------------------

TEST_F(GravityWallsPageTest, HintsFollowTheShowHintsBox) {
    TFRMMain& w = OpenWithSand();
    EnterPage();
    if (!w.CBShowHints->isChecked()) Click(w.CBShowHints);
    EXPECT_EQ(w.EDTCWH3->toolTip(), QStringLiteral("eight of the existing soil, measured from the base of the wall, H3"));
    EXPECT_EQ(w.EDTCWL1->toolTip(), QStringLiteral("Length of the Toe  L1"));
    EXPECT_FALSE(w.EdtConcrAlpha->toolTip().isEmpty());
    Click(w.CBShowHints);
    EXPECT_TRUE(w.EDTCWH3->toolTip().isEmpty());
    EXPECT_FALSE(ShowHintsGravityWalls);
}

// Every dimension edit lies on its picture and no two of them overlap, at
// both window sizes; pictures of the page are saved with results shown.
TEST_F(GravityWallsPageTest, DimensionEditsLieOnTheirPicturesWithoutOverlapping) {
    TFRMMain& w = OpenWithSand();
    EnterPage();
    Evaluate();
    for (const QSize size : {QSize(1280, 800), QSize(1920, 1080)}) {
        // The window at that size, whatever the screen of the test allows.
        w.setFixedSize(size);
        QApplication::processEvents();
        ASSERT_EQ(w.size(), size);
        for (int sub : {0, 1}) {
            sub == 0 ? ShowGravity() : ShowCantilever();
            if (sub == 1) Evaluate();
            TWallSketch* picture = sub == 0 ? w.Image2 : w.Image3;
            const auto& fields = SketchFields(picture->Kind());
            std::vector<QRect> placed;
            for (const TSketchField& f : fields) {
                auto* e = picture->findChild<QLineEdit*>(QString::fromLatin1(f.Control));
                ASSERT_NE(e, nullptr) << f.Control;
                EXPECT_TRUE(e->isVisible()) << f.Control;
                EXPECT_TRUE(picture->rect().contains(e->geometry())) << f.Control << " at " << size.width();
                for (const QRect& other : placed) EXPECT_FALSE(other.intersects(e->geometry())) << f.Control;
                placed.push_back(e->geometry());
            }
            // At the smallest size the layout gives the picture, too (with
            // the fonts of the small window).
            const QSize shown = picture->size();
            if (size.width() == 1280) picture->resize(picture->minimumSizeHint());
            for (const TSketchField& f : fields) {
                auto* e = picture->findChild<QLineEdit*>(QString::fromLatin1(f.Control));
                EXPECT_TRUE(picture->rect().contains(e->geometry())) << f.Control << " at the smallest size";
                for (const TSketchField& g : fields) {
                    auto* o = picture->findChild<QLineEdit*>(QString::fromLatin1(g.Control));
                    if (o != e) {
                        EXPECT_FALSE(o->geometry().intersects(e->geometry())) << f.Control << " " << g.Control;
                    }
                }
            }
            picture->resize(shown);
            const QString name = QStringLiteral("gravitywalls-%1-%2.png").arg(sub == 0 ? "gravity" : "cantilever").arg(size.width());
            SaveScreenshot(w, name.toLatin1().constData());
        }
    }
    EXPECT_TRUE(script->Shown().empty()) << script->Transcript().toStdString();
}

// The page after a run on a 1280 x 800 screen: the window a program that is
// not maximised makes there is 720 px high (90 % of the screen), and a
// maximised one with its title bar no higher. The hand case's notice and its
// forces counted give way to the drawing: the window needs no more height
// than that, the button stays whole in view, and each box keeps two lines
// (it scrolls). With the room of a 1920 x 1080 screen each box has its six
// lines. Both sub-pages, whose outcome the boxes share.
TEST_F(GravityWallsPageTest, AfterARunThePageFitsA1280x800Screen) {
    TFRMMain& w = OpenWithSand();
    EnterPage();
    ChooseMethod(TWallSolutionMethod::Rankine);
    for (int sub : {0, 1}) {
        SCOPED_TRACE(sub == 0 ? "gravity wall" : "cantilever wall");
        sub == 0 ? ShowGravity() : ShowCantilever();
        Type(Edit(sub == 0 ? "EdtBackfill2Beta" : "EDTCWBeta"), QStringLiteral("0"));
        Type(Edit(sub == 0 ? "EdtBackfill1H0" : "EDTCWH0"), QStringLiteral("7.5"));
        Type(Edit("EDTGWDelta"), QStringLiteral("0"));
        Evaluate();
        ASSERT_FALSE(w.EdtGWSlideFactorOfSafety->text().isEmpty());
        ASSERT_TRUE(w.TXTGWNotices->isVisible());
        ASSERT_TRUE(w.TXTGWForcesCounted->isVisible());
        for (const QSize size : {QSize(1280, 720), QSize(1920, 1080)}) {
            // The window at that size, whatever the screen of the test allows
            // (its fonts follow the size).
            w.setFixedSize(size);
            QApplication::processEvents();
            ASSERT_EQ(w.size(), size);
            if (size.width() == 1280) {
                EXPECT_LE(w.minimumSizeHint().height(), 720);
                EXPECT_LE(w.minimumSizeHint().width(), 1280);
            }
            const int twoLines = 2 * w.TXTGWForcesCounted->fontMetrics().lineSpacing();
            QPushButton* button = sub == 0 ? w.BBTNGravityWallVerifyData : w.BBTNCantileverWallVerifyData;
            const QRect inWindow(button->mapTo(&w, QPoint(0, 0)), button->size());
            EXPECT_TRUE(w.rect().contains(inWindow)) << size.width();
            // Not scrolled out of its column either.
            QWidget* column = button->parentWidget()->parentWidget()->parentWidget();
            const QRect inColumn(button->mapTo(column, QPoint(0, 0)), button->size());
            EXPECT_TRUE(column->rect().contains(inColumn)) << size.width();
            for (QPlainTextEdit* box : {w.TXTGWNotices, w.TXTGWForcesCounted}) {
                EXPECT_GE(box->viewport()->height(), twoLines) << box->objectName().toStdString() << " " << size.width();
                if (size.width() == 1920) {
                    EXPECT_GE(box->viewport()->height(), 3 * twoLines) << box->objectName().toStdString();
                }
            }
            const QString name = QStringLiteral("gravitywalls-run-%1-%2.png").arg(sub == 0 ? "gravity" : "cantilever").arg(size.width());
            SaveScreenshot(w, name.toLatin1().constData());
        }
    }
}
