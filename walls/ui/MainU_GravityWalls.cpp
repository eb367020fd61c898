// The Gravity Walls page of the main window: the gravity and the cantilever
// sub-pages with their dimension edits over the wall pictures, the panels both
// checks share (solution method, seismic coefficients, wall friction,
// materials, existing soil, lengths into the screen, design outcome), their
// handlers, and the two stability checks "EVALUATE STABILITY".
#include "walls/ui/GravityWallsPageControls.h"

#include "app/PageServices.h"
#include "app/UiText.h"
#include "model/FieldReading.h"
#include "model/Globals.h"
#include "model/GlobalsPages.h"
#include "model/GlobalsUnits.h"
#include "model/NumberText.h"
#include "model/ProgramError.h"
#include "platform/ControlHelpers.h"
#include "platform/Dialogs.h"
#include "platform/Guard.h"
#include "platform/PageControls.h"
#include "platform/RadioGroup.h"
#include "walls/CantileverWallCheck.h"
#include "walls/GravityWallCheck.h"
#include "walls/WallCheckCommon.h"
#include "walls/ui/GravityWallFields.h"
#include "walls/ui/GravityWallPictures.h"
#include "walls/ui/GravityWallsClear.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVariant>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using ui_text::Fixed;
using ui_text::Plain;
using ui_text::Q;
using ui_text::S;

// Help contexts of the two sub-pages.
constexpr int kGravityHelpContext = 190;
constexpr int kCantileverHelpContext = 200;
// Width of the key under the cantilever base (not read by the check), ft or m.
constexpr double kKeyWidthUS = 1.5;
constexpr double kKeyWidthSI = 0.45;
// The wall friction angle the page starts with, degrees.
constexpr double kDefaultWallFriction = 20.0;
// The length into the screen of a long wall and its surface load.
const QString kLongWallLength = QStringLiteral("1000");
// Number formats: the lengths rewritten after a change of units, the existing
// soil taken from the layer table.
constexpr int kRefillPrecision = 10, kRefillDigits = 2;
constexpr int kSoilPrecision = 8, kSoilDigits = 2, kFrictionDigits = 3;

// ---------------------------------------------------------------------------
// Construction helpers
// ---------------------------------------------------------------------------

// Digits of the input edits and of the outcome edits.
constexpr int kInputDigits = 5;
constexpr int kOutcomeDigits = 8;

// A number the program writes into an edit is kept with the text it shows,
// so that the edit, while it still shows that text, stands for the number
// itself and is never read back from its rounded text. Typing forgets it.
constexpr const char* kShownValueProperty = "wallShownValue";
constexpr const char* kShownTextProperty = "wallShownText";

void ForgetShownValue(QLineEdit* e) { e->setProperty(kShownTextProperty, QVariant()); }

void KeepShownValue(QLineEdit* e, double v) {
    e->setProperty(kShownValueProperty, v);
    e->setProperty(kShownTextProperty, e->text());
}

// The number the program wrote, while the edit shows its text.
std::optional<double> WrittenValue(const QLineEdit* e) {
    const QVariant text = e->property(kShownTextProperty);
    if (!text.isValid() || text.toString() != e->text()) return std::nullopt;
    return e->property(kShownValueProperty).toDouble();
}

// The number an edit shows: the one the program wrote, or the typed text
// read as a number (empty when it is none).
std::optional<double> ShownValue(const QLineEdit* e) {
    if (const std::optional<double> v = WrittenValue(e)) return v;
    double typed = 0.0;
    if (TryTextToFloat(NormalizeDecimalSeparator(S(e->text())), typed)) return typed;
    return std::nullopt;
}

// The page's edits are number edits sized for their digits.
QLineEdit* NewWallNumberEdit(QWidget* parent, const char* name, const QString& text, const char* hint,
                             int digits = kInputDigits) {
    auto* e = new TWallNumberEdit(digits, text, parent);
    e->setObjectName(QString::fromLatin1(name));
    if (hint) SetControlHint(e, QString::fromUtf8(hint));
    QObject::connect(e, &QLineEdit::textEdited, e, [e] { ForgetShownValue(e); });
    return e;
}

using platform::NewGroup;

// A row of a panel: caption, edit and unit caption.
void Row(QGridLayout* g, int row, const QString& caption, QLineEdit* edit, QLabel* unit = nullptr) {
    g->addWidget(platform::NewLabel(g->parentWidget(), nullptr, caption), row, 0);
    g->addWidget(edit, row, 1);
    if (unit) {
        unit->setMinimumWidth(34);
        g->addWidget(unit, row, 2);
    }
}

// The dimension edits over a picture: children of the picture, placed by it.
QLineEdit* SketchEdit(TWallSketch* picture, const char* name, const QString& text, const char* hint) {
    auto* e = NewWallNumberEdit(picture, name, text, hint, kSketchEditDigits);
    return e;
}

// ---------------------------------------------------------------------------
// Reading the edits
// ---------------------------------------------------------------------------

bool CantileverShown(const TGravityWallsPage& w) { return w.PageControl5->currentWidget() == w.TSCantileverWall; }

TWallSolutionMethod ChosenMethod(const TGravityWallsPage& w) {
    return static_cast<TWallSolutionMethod>(std::clamp(w.RGGWSolutionMethod->ItemIndex(), 0, 4));
}

// The edit of each field the page reads.
using F = TWallField;
using C = TGravityWallsPageControls;
constexpr TFieldTable<TWallField, QLineEdit* C::*> kWallFieldEdits({
    {F::GravityWallH0, &C::EdtBackfill1H0}, {F::GravityWallH1, &C::EdtConcrH1},
    {F::GravityWallH2, &C::EdtBackfill2H2}, {F::GravityWallH3, &C::EdtSoilHeightH3},
    {F::GravityWallL1, &C::EdtConcrL1}, {F::GravityWallL2, &C::EdtBackfill2L2},
    {F::GravityWallT1, &C::EdtConcrT1}, {F::GravityWallAlpha, &C::EdtConcrAlpha},
    {F::GravityWallBeta, &C::EdtBackfill2Beta}, {F::GravityWallGamma, &C::EdtCutoffGamma},
    {F::GravityWallLX1, &C::EdtGravityOffsetLX1}, {F::GravityWallLX2, &C::EdtGravityLengthLX2},
    {F::GravityWallQ, &C::EdtGravityPressureQ}, {F::CantileverWallH0, &C::EDTCWH0},
    {F::CantileverWallHT, &C::EDTCWHT}, {F::CantileverWallHK, &C::EDTCWHK},
    {F::CantileverWallH1, &C::EDTCWH1}, {F::CantileverWallH2, &C::EDTCWH2},
    {F::CantileverWallH3, &C::EDTCWH3}, {F::CantileverWallBB, &C::EDTCWBB},
    {F::CantileverWallBO, &C::EDTCWBO}, {F::CantileverWallLK, &C::EDTCWLK},
    {F::CantileverWallL1, &C::EDTCWL1}, {F::CantileverWallL2, &C::EDTCWL2},
    {F::CantileverWallBT, &C::EDTCWBT}, {F::CantileverWallBeta, &C::EDTCWBeta},
    {F::CantileverWallGamma, &C::EDTCWGamma}, {F::CantileverWallLX1, &C::EdtCWLX1},
    {F::CantileverWallLX2, &C::EdtCWLX2}, {F::CantileverWallQ, &C::EdtCWq},
    {F::ConcreteGamma, &C::EDTGWConcreteGamma}, {F::Backfill1Gamma, &C::EDTBF1Gamma},
    {F::Backfill1C, &C::EDTBF1c}, {F::Backfill1Phi, &C::EDTBF1phi},
    {F::Backfill2Gamma, &C::EDTBF2gamma}, {F::Backfill2C, &C::EDTBF2c},
    {F::Backfill2Phi, &C::EDTBF2phi}, {F::Delta, &C::EDTGWDelta},
    {F::ExistingGamma, &C::EdtExistingUnitWeight}, {F::ExistingC, &C::EdtExistingCohesion},
    {F::ExistingPhi, &C::EdtExistingFrictionAngle}, {F::BaseFriction, &C::EdtGWBaseFrictionCoefficient},
    {F::Kh, &C::EDTGWKh}, {F::Kv, &C::EDTGWKv},
    {F::LoadWidth, &C::EdtGravityLoadWidth}, {F::WallWidth, &C::EdtGravityWallWidth},
});

// The "Angle \u03B4" edit serves both sub-pages. The cantilever check takes
// its wall friction by its own rule (phi2 for the wedge methods, beta for the
// others); the gravity check takes the angle typed on the gravity sub-page.
// While the cantilever's angle stands in the edit, the gravity's text is kept
// in a property of the gravity sub-page and comes back with it.
constexpr const char* kGravityWallFrictionProperty = "gravityWallFriction";
constexpr const char* kWallFrictionOfCantileverProperty = "wallFrictionOfCantilever";

QString CantileverWallFrictionText(const TGravityWallsPage& w) {
    const TWallSolutionMethod method = ChosenMethod(w);
    const bool wedge = method == TWallSolutionMethod::Coulomb || method == TWallSolutionMethod::MononobeOkabe;
    return wedge ? w.EDTBF2phi->text() : w.EDTCWBeta->text();
}

bool EditHoldsCantileverWallFriction(const TGravityWallsPage& w) {
    return w.EDTGWDelta->property(kWallFrictionOfCantileverProperty).toBool();
}

// Puts the wall friction of one sub-page into the shared edit (nothing when
// it is there already).
void ShowWallFrictionOf(TGravityWallsPage& w, bool cantilever) {
    if (EditHoldsCantileverWallFriction(w) == cantilever) return;
    if (cantilever) {
        w.TSGravityWall->setProperty(kGravityWallFrictionProperty, w.EDTGWDelta->text());
        w.EDTGWDelta->setText(CantileverWallFrictionText(w));
    } else {
        w.EDTGWDelta->setText(w.TSGravityWall->property(kGravityWallFrictionProperty).toString());
    }
    w.EDTGWDelta->setProperty(kWallFrictionOfCantileverProperty, cantilever);
}

// The gravity sub-page's wall friction, whether the edit shows it or keeps it aside.
void SetGravityWallFriction(TGravityWallsPage& w, const QString& text) {
    if (EditHoldsCantileverWallFriction(w))
        w.TSGravityWall->setProperty(kGravityWallFrictionProperty, text);
    else
        w.EDTGWDelta->setText(text);
}

// Reads one field: a text that is no number shows the field's message in an
// error box and the check ends (false); the text the reading writes back
// goes into the edit.
bool ReadField(TGravityWallsPage& w, TWallField Field, double& Value,
               const std::optional<TFieldReplacement>& Negative = {}) {
    QLineEdit* e = GravityWallsFieldEdit(w, Field);
    // A number the program wrote and the edit still shows is taken as it is.
    if (const std::optional<double> written = WrittenValue(e); written && !(Negative && *written < 0.0)) {
        Value = *written;
        return true;
    }
    const std::string text = NormalizeDecimalSeparator(S(e->text()));
    const std::string message = WallNumberMessage(Field);
    const TFieldReading r = Negative ? ReadNumberField(text, message, *Negative) : ReadNumberField(text, message);
    if (!r.Value) {
        platform::ShowErrorMessage(Q(r.Message));
        return false;
    }
    Value = *r.Value;
    if (r.WriteBack) e->setText(Q(*r.WriteBack));
    return true;
}

bool ReadAll(TGravityWallsPage& w, std::initializer_list<std::pair<TWallField, double*>> fields) {
    for (const auto& [field, value] : fields)
        if (!ReadField(w, field, *value)) return false;
    return true;
}

// H0 and HK: a negative value is kept (the check counts it as 0) and the edit
// shows "0".
const TFieldReplacement kNegativeShowsZero{std::nullopt, "0"};

// The wall's variables that stand in for edits the check does not read (an
// ignored backfill 1, existing soil taken from the drilled data).
struct TWallVariables {
    double& Backfill1Gamma;
    double& Backfill1C;
    double& Backfill1Phi;
    double& ExistingGamma;
    double& ExistingC;
    double& ExistingPhi;
};

TWallVariables GravityVariables() {
    return {GravityBackfill1Gamma, GravityBackfill1C, GravityBackfill1Phi,
            GravityExistingGamma,  GravityExistingC,  GravityExistingPhi};
}

TWallVariables CantileverVariables() {
    return {CantileverBackfill1Gamma, CantileverBackfill1C, CantileverBackfill1Phi,
            CantileverExistingGamma,  CantileverExistingC,  CantileverExistingPhi};
}

// Concrete and the two backfills, as both checks read them after the
// surcharge: backfill 1 only when it is not ignored.
template <class TIn>
bool ReadMaterialInputs(TGravityWallsPage& w, TIn& In, const TWallVariables& v) {
    if (!ReadAll(w, {{F::ConcreteGamma, &In.ConcreteGamma}})) return false;
    In.IgnoreBackfill1 = w.CBIgnoreBackFill1->isChecked();
    In.Backfill1Gamma = v.Backfill1Gamma;
    In.Backfill1C = v.Backfill1C;
    In.Backfill1Phi = v.Backfill1Phi;
    if (!In.IgnoreBackfill1 &&
        !ReadAll(w, {{F::Backfill1Gamma, &In.Backfill1Gamma}, {F::Backfill1C, &In.Backfill1C},
                     {F::Backfill1Phi, &In.Backfill1Phi}}))
        return false;
    if (!ReadAll(w, {{F::Backfill2Gamma, &In.Backfill2Gamma}, {F::Backfill2C, &In.Backfill2C},
                     {F::Backfill2Phi, &In.Backfill2Phi}}))
        return false;
    In.DrilledData = w.CBDrilledData->isChecked();
    In.DrillingFromTop = In.DrilledData && w.RGDrillingStart->ItemIndex() == 0;
    return true;
}

// The existing soil (typed, or the wall's variables when `typed` is false),
// the base friction, the method with its seismic coefficients and the lengths
// into the screen, the last inputs of both checks.
template <class TIn>
bool ReadBaseInputs(TGravityWallsPage& w, TIn& In, const TWallVariables& v, bool typed) {
    In.ExistingGamma = v.ExistingGamma;
    In.ExistingC = v.ExistingC;
    In.ExistingPhi = v.ExistingPhi;
    if (typed && !ReadAll(w, {{F::ExistingGamma, &In.ExistingGamma},
                              {F::ExistingC, &In.ExistingC},
                              {F::ExistingPhi, &In.ExistingPhi}}))
        return false;
    if (!ReadAll(w, {{F::BaseFriction, &In.BaseFriction}})) return false;
    In.Method = ChosenMethod(w);
    In.Kh = 0.0;
    In.Kv = 0.0;
    if (SeismicCoefficientsApply(In.Method) && !ReadAll(w, {{F::Kh, &In.Kh}, {F::Kv, &In.Kv}})) return false;
    return ReadAll(w, {{F::LoadWidth, &In.LoadWidth}, {F::WallWidth, &In.WallWidth}});
}

bool ReadGravityInputs(TGravityWallsPage& w, TGravityWallInput& In) {
    if (!ReadField(w, F::GravityWallH0, In.H0, kNegativeShowsZero)) return false;
    if (!ReadAll(w, {{F::GravityWallH1, &In.H1}, {F::GravityWallH2, &In.H2}, {F::GravityWallH3, &In.H3},
                     {F::GravityWallL1, &In.L1}, {F::GravityWallL2, &In.L2}, {F::GravityWallT1, &In.T1},
                     {F::GravityWallAlpha, &In.Alpha}, {F::GravityWallBeta, &In.Beta}, {F::GravityWallGamma, &In.Gamma},
                     {F::GravityWallLX1, &In.LX1}, {F::GravityWallLX2, &In.LX2}, {F::GravityWallQ, &In.Q}}))
        return false;
    const TWallVariables v = GravityVariables();
    if (!ReadMaterialInputs(w, In, v)) return false;
    if (!ReadAll(w, {{F::Delta, &In.Delta}})) return false;
    return ReadBaseInputs(w, In, v, !In.DrilledData);
}

bool ReadCantileverInputs(TGravityWallsPage& w, TCantileverWallInput& In) {
    if (!ReadField(w, F::CantileverWallH0, In.H0, kNegativeShowsZero)) return false;
    if (!ReadField(w, F::CantileverWallHT, In.HT)) return false;
    if (!ReadField(w, F::CantileverWallHK, In.HK, kNegativeShowsZero)) return false;
    if (!ReadAll(w, {{F::CantileverWallH1, &In.H1}, {F::CantileverWallH2, &In.H2}, {F::CantileverWallH3, &In.H3},
                     {F::CantileverWallBB, &In.BB}, {F::CantileverWallBO, &In.BO}, {F::CantileverWallLK, &In.LK},
                     {F::CantileverWallL1, &In.L1}, {F::CantileverWallL2, &In.L2}, {F::CantileverWallBT, &In.BT},
                     {F::CantileverWallBeta, &In.Beta}, {F::CantileverWallGamma, &In.Gamma},
                     {F::CantileverWallLX1, &In.LX1}, {F::CantileverWallLX2, &In.LX2}, {F::CantileverWallQ, &In.Q}}))
        return false;
    const TWallVariables v = CantileverVariables();
    if (!ReadMaterialInputs(w, In, v)) return false;
    // The wall friction the check takes: phi2 for the wedge methods, beta for
    // the others, written into its edit before it is read (the gravity
    // sub-page keeps the angle typed for it; see ShowWallFrictionOf).
    ShowWallFrictionOf(w, true);
    w.EDTGWDelta->setText(CantileverWallFrictionText(w));
    double delta = 0.0;
    if (!ReadAll(w, {{F::Delta, &delta}})) return false;
    return ReadBaseInputs(w, In, v, true);
}

// ---------------------------------------------------------------------------
// Running a check and showing its outcome
// ---------------------------------------------------------------------------

// Runs a check with its information boxes shown as they come. Once the run
// has passed its inputs, `onInputsRead` sees the result so far; the inputs
// are committed when the run returns, and also when an error ends it after
// the inputs (the error then leaves the handler).
template <class TResult, class TIn, class FRun, class FCommit, class FRead>
TResult RunWallCheck(TIn& In, FRun run, FCommit commit, FRead onInputsRead) {
    In.OnNotice = [](const std::string& text) { platform::ShowInformationMessage(Q(text)); };
    std::optional<TResult> partial;
    In.OnInputsRead = [&partial, &onInputsRead](const TResult& r) {
        partial = r;
        onInputsRead(r);
    };
    try {
        TResult R = run(In);
        In.OnInputsRead = nullptr;
        commit(In, R);
        return R;
    } catch (...) {
        In.OnInputsRead = nullptr;
        if (partial) {
            partial->Status = TWallCheckStatus::Stopped;
            commit(In, *partial);
        }
        throw;
    }
}

// The outcome edits both sub-pages share; each sub-page keeps the texts of
// its own last check (a property of its page) and shows only those.
constexpr const char* kOutcomeTextsProperty = "wallOutcomeTexts";
// The unit system in which a sub-page's edits (or, on the page, the panels
// both sub-pages share) hold their numbers: that of their defaults, or of the
// last change of units.
constexpr const char* kDefaultsUnitsProperty = "wallDefaultsUnits";

std::vector<QLineEdit*> OutcomeEdits(TGravityWallsPage& w) {
    return {w.EdtGWActiveEarthPressure, w.EdtGWPassiveEarthPressure, w.EdtGWSlideResistance,
            w.EdtGWSlideFactorOfSafety, w.EdtGWOverturningMoment,    w.EdtGWResistingMoment,
            w.EdtGWOverturnFactorOfSafety, w.EdtGWBCFS,              w.EDTGWBaseSettlement,
            w.EDTGWBaseInclination};
}

QWidget* ShownSubPage(TGravityWallsPage& w) { return CantileverShown(w) ? w.TSCantileverWall : w.TSGravityWall; }

// The text of a box beside the outcome, empty while it is hidden.
QString BoxText(const QPlainTextEdit& box) {
    return box.isVisibleTo(box.parentWidget()) ? box.toPlainText() : QString();
}

// Shows a kept text in a box beside the outcome (none hides it).
void ShowKept(QPlainTextEdit& box, const QString& kept) {
    platform::ShowNotices(box, kept.isEmpty() ? std::vector<std::string>{} : std::vector<std::string>{kept.toStdString()});
}

// The lines of the forces counted; none hides the box.
void ShowForcesCounted(TGravityWallsPage& w, const std::vector<std::string>& lines) {
    platform::ShowNotices(*w.TXTGWForcesCounted, lines);
}

// The edits' texts, then the notices and the forces counted (each as one
// text) of the sub-page shown.
void KeepOutcome(TGravityWallsPage& w) {
    QStringList texts;
    for (QLineEdit* e : OutcomeEdits(w)) texts << e->text();
    texts << BoxText(*w.TXTGWNotices) << BoxText(*w.TXTGWForcesCounted);
    ShownSubPage(w)->setProperty(kOutcomeTextsProperty, texts);
}

void RestoreOutcome(TGravityWallsPage& w) {
    const QStringList texts = ShownSubPage(w)->property(kOutcomeTextsProperty).toStringList();
    const std::vector<QLineEdit*> edits = OutcomeEdits(w);
    for (std::size_t i = 0; i < edits.size(); ++i)
        edits[i]->setText(static_cast<int>(i) < texts.size() ? texts[static_cast<int>(i)] : QString());
    const int notices = static_cast<int>(edits.size());
    ShowKept(*w.TXTGWNotices, notices < texts.size() ? texts[notices] : QString());
    ShowKept(*w.TXTGWForcesCounted, notices + 1 < texts.size() ? texts[notices + 1] : QString());
}

void ShowOutcome(TGravityWallsPage& w, const TWallOutcomeTexts& t) {
    w.EdtGWActiveEarthPressure->setText(Q(t.ActiveEarthPressure));
    w.EdtGWPassiveEarthPressure->setText(Q(t.PassiveEarthPressure));
    w.EdtGWSlideResistance->setText(Q(t.SlideResistance));
    w.EdtGWSlideFactorOfSafety->setText(Q(t.SlideFactorOfSafety));
    w.EdtGWOverturningMoment->setText(Q(t.OverturningMoment));
    w.EdtGWResistingMoment->setText(Q(t.ResistingMoment));
    w.EdtGWOverturnFactorOfSafety->setText(Q(t.OverturnFactorOfSafety));
    w.EdtGWBCFS->setText(Q(t.BCFS));
    if (t.BaseSettlement) w.EDTGWBaseSettlement->setText(Q(*t.BaseSettlement));
    if (t.BaseInclination) w.EDTGWBaseInclination->setText(Q(*t.BaseInclination));
    if (t.Delta) w.EDTGWDelta->setText(Q(*t.Delta));
    platform::ShowNotices(*w.TXTGWNotices, t.EstimateNotices);
    ShowForcesCounted(w, t.ForcesCounted);
    KeepOutcome(w);
}

// The eight force, moment and factor-of-safety edits.
void EmptyOutcome(TGravityWallsPage& w) {
    for (QLineEdit* e : {w.EdtGWActiveEarthPressure, w.EdtGWPassiveEarthPressure, w.EdtGWSlideResistance,
                         w.EdtGWSlideFactorOfSafety, w.EdtGWOverturningMoment, w.EdtGWResistingMoment,
                         w.EdtGWOverturnFactorOfSafety, w.EdtGWBCFS})
        e->clear();
    ShowForcesCounted(w, {});
    KeepOutcome(w);
}

// The whole outcome of the sub-page shown, settlement and inclination with
// it: what stood there belongs to inputs that are no longer on the page.
void ForgetOutcome(TGravityWallsPage& w) {
    for (QLineEdit* e : OutcomeEdits(w)) e->clear();
    platform::ShowNotices(*w.TXTGWNotices, {});
    ShowForcesCounted(w, {});
    KeepOutcome(w);
}

// The outcome of a run and its status: an evaluated run, a wall that
// overturns (its bearing edits empty) and a base whose bearing factor reads
// 0.00 show their texts; every status but Evaluated then shows its error box
// (after SeismicNoRealSolution the outcome is emptied first).
void ShowRun(TGravityWallsPage& w, TWallCheckStatus Status, const std::string& Message,
             const TWallOutcomeTexts& Texts) {
    if (Status == TWallCheckStatus::Evaluated || Status == TWallCheckStatus::ResultantOutsideBase ||
        Status == TWallCheckStatus::BearingLostToInclination || Status == TWallCheckStatus::BearingShownAsZero)
        ShowOutcome(w, Texts);
    if (Status == TWallCheckStatus::Evaluated) return;
    if (Status == TWallCheckStatus::SeismicNoRealSolution) EmptyOutcome(w);
    platform::ShowErrorMessage(Q(Message));
}

void ShowExistingSoil(TGravityWallsPage& w, const TExistingSoil& soil) {
    const std::pair<QLineEdit*, double> shown[] = {{w.EdtExistingUnitWeight, soil.Gamma},
                                                   {w.EdtExistingCohesion, soil.Cohesion},
                                                   {w.EdtExistingFrictionAngle, soil.Phi}};
    for (const auto& [e, v] : shown) {
        e->setText(Fixed(v, kSoilPrecision, kSoilDigits));
        KeepShownValue(e, v);
    }
    w.EdtGWBaseFrictionCoefficient->setText(Fixed(soil.BaseFriction, kSoilPrecision, kFrictionDigits));
    KeepShownValue(w.EdtGWBaseFrictionCoefficient, soil.BaseFriction);
}

// ---------------------------------------------------------------------------
// Defaults and the texts after a change of units
// ---------------------------------------------------------------------------

// Writes a text into an edit; its change handler, when it has one, runs.
void Put(QLineEdit* e, const QString& text, const platform::THandler& onChange = {}) {
    ForgetShownValue(e);
    if (onChange)
        platform::SetEditText(*e, text, onChange);
    else
        e->setText(text);
}

// Writes a number into an edit as text, keeping the number with it.
void PutValue(QLineEdit* e, double v, const QString& text, const platform::THandler& onChange = {}) {
    Put(e, text, onChange);
    KeepShownValue(e, v);
}

// The panels both walls share, from a wall's defaults.
template <class TIn>
void PutSharedDefaults(TGravityWallsPage& w, const TIn& d) {
    Put(w.EDTGWConcreteGamma, Plain(d.ConcreteGamma));
    Put(w.EDTBF1Gamma, Plain(d.Backfill1Gamma));
    Put(w.EDTBF1c, Plain(d.Backfill1C));
    Put(w.EDTBF1phi, Plain(d.Backfill1Phi));
    Put(w.EDTBF2gamma, Plain(d.Backfill2Gamma));
    Put(w.EDTBF2c, Plain(d.Backfill2C));
    Put(w.EDTBF2phi, Plain(d.Backfill2Phi), [&w] { w.EDTBF2phiChange(); });
    Put(w.EDTGWDelta, Plain(kDefaultWallFriction));
    // Both sub-pages start from the default angle.
    w.TSGravityWall->setProperty(kGravityWallFrictionProperty, Plain(kDefaultWallFriction));
    w.EDTGWDelta->setProperty(kWallFrictionOfCantileverProperty, CantileverShown(w));
    Put(w.EdtExistingUnitWeight, Plain(d.ExistingGamma));
    Put(w.EdtExistingCohesion, Plain(d.ExistingC));
    Put(w.EdtExistingFrictionAngle, Plain(d.ExistingPhi));
    Put(w.EdtGWBaseFrictionCoefficient, Plain(d.BaseFriction));
    Put(w.EDTGWKh, Plain(d.Kh));
    Put(w.EDTGWKv, Plain(d.Kv));
    Put(w.EdtGravityLoadWidth, Plain(d.LoadWidth), [&w] { w.EdtGravityLoadWidthChange(); });
    Put(w.EdtGravityWallWidth, Plain(d.WallWidth), [&w] { w.EdtGravityWallWidthChange(); });
}

// The choices of the page that the defaults leave as they are.
template <class TIn>
void TakeChoices(const TGravityWallsPage& w, TIn& d) {
    d.Method = ChosenMethod(w);
    d.IgnoreBackfill1 = w.CBIgnoreBackFill1->isChecked();
    d.DrilledData = w.CBDrilledData->isChecked();
    d.DrillingFromTop = d.DrilledData && w.RGDrillingStart->ItemIndex() == 0;
}

void WriteGravityDefaults(TGravityWallsPage& w) {
    TGravityWallInput d = DefaultGravityWallInput(UnitSystem);
    Put(w.EdtBackfill1H0, Plain(d.H0));
    Put(w.EdtConcrH1, Plain(d.H1));
    Put(w.EdtBackfill2H2, Plain(d.H2));
    Put(w.EdtSoilHeightH3, Plain(d.H3));
    Put(w.EdtConcrL1, Plain(d.L1));
    Put(w.EdtBackfill2L2, Plain(d.L2));
    Put(w.EdtConcrT1, Plain(d.T1));
    Put(w.EdtConcrAlpha, Plain(d.Alpha));
    Put(w.EdtBackfill2Beta, Plain(d.Beta), [&w] { w.EdtBackfill2BetaChange(); });
    Put(w.EdtCutoffGamma, Plain(d.Gamma));
    Put(w.EdtGravityOffsetLX1, Plain(d.LX1));
    Put(w.EdtGravityLengthLX2, Plain(d.LX2));
    Put(w.EdtGravityPressureQ, Plain(d.Q));
    PutSharedDefaults(w, d);
    // The same values into the gravity wall's variables.
    TakeChoices(w, d);
    CommitGravityWallCheck(d, TGravityWallResult{});
    w.TSGravityWall->setProperty(kDefaultsUnitsProperty, static_cast<int>(UnitSystem));
    w.TSGravityCantileverWalls->setProperty(kDefaultsUnitsProperty, static_cast<int>(UnitSystem));
}

void WriteCantileverDefaults(TGravityWallsPage& w) {
    TCantileverWallInput d = DefaultCantileverWallInput(UnitSystem);
    const double keyWidth = UnitSystem == 1 ? kKeyWidthSI : kKeyWidthUS;
    Put(w.EDTCWBB, Plain(d.BB));
    Put(w.EDTCWBO, Plain(d.BO));
    Put(w.EDTCWLK, Plain(d.LK));
    Put(w.EDTCWBK, Plain(keyWidth));
    Put(w.EDTCWHK, Plain(d.HK));
    Put(w.EDTCWHT, Plain(d.HT));
    Put(w.EDTCWH0, Plain(d.H0));
    Put(w.EDTCWH1, Plain(d.H1));
    Put(w.EDTCWH2, Plain(d.H2));
    Put(w.EDTCWH3, Plain(d.H3));
    Put(w.EDTCWBT, Plain(d.BT));
    // Toe and heel fit the base of the unit system (the SI base is 4 m wide).
    Put(w.EDTCWL1, Plain(d.L1));
    Put(w.EDTCWL2, Plain(d.L2));
    Put(w.EDTCWGamma, Plain(d.Gamma));
    Put(w.EDTCWBeta, Plain(d.Beta));
    Put(w.EdtCWq, Plain(d.Q));
    Put(w.EdtCWLX1, Plain(d.LX1));
    Put(w.EdtCWLX2, Plain(d.LX2));
    PutSharedDefaults(w, d);
    TakeChoices(w, d);
    CommitCantileverWallCheck(d, TCantileverWallResult{});
    CantileverBK = keyWidth;
    CantileverExistingGamma = d.ExistingGamma;
    CantileverExistingC = d.ExistingC;
    CantileverExistingPhi = d.ExistingPhi;
    w.TSCantileverWall->setProperty(kDefaultsUnitsProperty, static_cast<int>(UnitSystem));
    w.TSGravityCantileverWalls->setProperty(kDefaultsUnitsProperty, static_cast<int>(UnitSystem));
}

// The edits of the gravity sub-page, of the cantilever sub-page and of the
// shared panels whose numbers carry a unit, each with the variable the unit
// switch converts and writes back into it.
using TEditVariables = std::vector<std::pair<QLineEdit*, double*>>;

TEditVariables GravityDimensionVariables(TGravityWallsPage& w) {
    return {{w.EdtBackfill1H0, &GravityH0},       {w.EdtConcrH1, &GravityH1},
            {w.EdtBackfill2H2, &GravityH2},       {w.EdtSoilHeightH3, &GravityH3},
            {w.EdtConcrL1, &GravityL1},           {w.EdtBackfill2L2, &GravityL2},
            {w.EdtConcrT1, &GravityT1},           {w.EdtGravityOffsetLX1, &GravityLX1},
            {w.EdtGravityLengthLX2, &GravityLX2}, {w.EdtGravityPressureQ, &GravityQ}};
}

TEditVariables CantileverDimensionVariables(TGravityWallsPage& w) {
    return {{w.EDTCWBB, &CantileverBB}, {w.EDTCWBO, &CantileverBO}, {w.EDTCWLK, &CantileverLK},
            {w.EDTCWBK, &CantileverBK}, {w.EDTCWHK, &CantileverHK}, {w.EDTCWHT, &CantileverHT},
            {w.EDTCWH0, &CantileverH0}, {w.EDTCWL1, &CantileverL1}, {w.EDTCWL2, &CantileverL2},
            {w.EDTCWH1, &CantileverH1}, {w.EDTCWH2, &CantileverH2}, {w.EDTCWH3, &CantileverH3},
            {w.EDTCWBT, &CantileverBT}, {w.EdtCWq, &CantileverQ},   {w.EdtCWLX1, &CantileverLX1},
            {w.EdtCWLX2, &CantileverLX2}};
}

// The shared panels are written back from the gravity wall's variables; the
// existing soil only while it is typed (with drilled data it comes from the
// layers of the sub-page shown).
TEditVariables SharedPanelVariables(TGravityWallsPage& w, bool existingSoilTyped) {
    TEditVariables v = {{w.EDTGWConcreteGamma, &GravityConcreteGamma}, {w.EDTBF1Gamma, &GravityBackfill1Gamma},
                        {w.EDTBF1c, &GravityBackfill1C},               {w.EDTBF2gamma, &GravityBackfill2Gamma},
                        {w.EDTBF2c, &GravityBackfill2C},               {w.EdtGravityLoadWidth, &GravityLoadWidth},
                        {w.EdtGravityWallWidth, &GravityWallWidth}};
    if (existingSoilTyped) {
        v.emplace_back(w.EdtExistingUnitWeight, &GravityExistingGamma);
        v.emplace_back(w.EdtExistingCohesion, &GravityExistingC);
    }
    return v;
}

// Whether a sub-page's edits (or the shared panels) hold numbers in the units
// in force.
bool HoldsNumbersOfTheUnits(const QWidget* page) {
    return page->property(kDefaultsUnitsProperty).toInt() == static_cast<int>(UnitSystem);
}

// Each number the edits show into its variable: the number the program wrote
// while its text stands, a typed number otherwise; a typed text that is no
// number leaves the variable as it is.
void TakeShownNumbers(const TEditVariables& edits) {
    for (const auto& [e, v] : edits)
        if (const std::optional<double> shown = ShownValue(e)) *v = *shown;
}

// The small-length captions of the base settlement and inclination.
void ShowGravityWallsSmallUnits(TGravityWallsPage& w) {
    const QString small = Q(SmallLengthUnitLabel());
    w.LBLGWSettlementUnits->setText(small);
    w.LBLGWInclinationUnits->setText(small + QStringLiteral("/") + small);
}

// Runs a check for the unit switch: the outcome in the old units goes first,
// so a refused check leaves none on the page; its error is shown and the
// switch goes on.
template <class F>
void RunShowingErrors(TGravityWallsPage& w, F check) {
    EmptyOutcome(w);
    platform::Guard(check);
}

}  // namespace

QLineEdit* GravityWallsFieldEdit(const TGravityWallsPageControls& Page, TWallField Field) {
    return Page.*kWallFieldEdits[Field];
}

// ---------------------------------------------------------------------------
// Construction of the page
// ---------------------------------------------------------------------------

void TGravityWallsPage::BuildGravityWallsPage() {
    const TGravityWallInput g = DefaultGravityWallInput(0);
    const TCantileverWallInput c = DefaultCantileverWallInput(0);
    auto* page = new QHBoxLayout(TSGravityCantileverWalls);
    page->setContentsMargins(4, 6, 4, 4);
    page->setSpacing(6);

    // --- the pictures with their dimension edits, the legend and the outcome ---------
    auto* left = new QVBoxLayout;
    left->setSpacing(4);
    PageControl5 = new QTabWidget(TSGravityCantileverWalls);
    PageControl5->setObjectName(QStringLiteral("PageControl5"));
    TSGravityWall = new QWidget(PageControl5);
    TSGravityWall->setObjectName(QStringLiteral("TSGravityWall"));
    TSCantileverWall = new QWidget(PageControl5);
    // The edits below start with the US customary defaults.
    TSGravityWall->setProperty(kDefaultsUnitsProperty, 0);
    TSCantileverWall->setProperty(kDefaultsUnitsProperty, 0);
    TSCantileverWall->setObjectName(QStringLiteral("TSCantileverWall"));
    PageControl5->addTab(TSGravityWall, QStringLiteral("Gravity Wall"));
    PageControl5->addTab(TSCantileverWall, QStringLiteral("Cantilever Wall"));
    auto picturePage = [](QWidget* sheet, TWallSketch* picture) {
        auto* l = new QVBoxLayout(sheet);
        l->setContentsMargins(2, 2, 2, 2);
        l->addWidget(picture, 1);
    };
    Image2 = new TWallSketch(TWallSketchKind::Gravity, TSGravityWall);
    Image2->setObjectName(QStringLiteral("Image2"));
    picturePage(TSGravityWall, Image2);
    Image3 = new TWallSketch(TWallSketchKind::Cantilever, TSCantileverWall);
    Image3->setObjectName(QStringLiteral("Image3"));
    picturePage(TSCantileverWall, Image3);

    // Gravity wall dimensions, in the order of the sub-page's inputs.
    EdtGravityOffsetLX1 = SketchEdit(Image2, "EdtGravityOffsetLX1", Plain(g.LX1),
                                     "Offset of surface load from the top of the rear face of the wall, LX1");
    EdtGravityLengthLX2 =
        SketchEdit(Image2, "EdtGravityLengthLX2", Plain(g.LX2), "Width of the surface load in this plane, LX2");
    EdtGravityPressureQ = SketchEdit(Image2, "EdtGravityPressureQ", Plain(g.Q), "Magnitude of surface pressure, q");
    EdtBackfill2Beta = SketchEdit(Image2, "EdtBackfill2Beta", Plain(g.Beta), "Angle of the backfill, beta");
    EdtCutoffGamma = SketchEdit(Image2, "EdtCutoffGamma", Plain(g.Gamma), "Angle of the existing soil, gamma");
    EdtConcrT1 = SketchEdit(Image2, "EdtConcrT1", Plain(g.T1), "Width of the top of the wall, T1");
    EdtConcrH1 = SketchEdit(Image2, "EdtConcrH1", Plain(g.H1), "Height of the wall, H1");
    EdtBackfill2H2 =
        SketchEdit(Image2, "EdtBackfill2H2", Plain(g.H2), "Height of the backfill against the wall, H2");
    EdtSoilHeightH3 = SketchEdit(Image2, "EdtSoilHeightH3", Plain(g.H3),
                                 "Height of the existing soil, measured from the base of the wall, H3");
    EdtBackfill1H0 = SketchEdit(Image2, "EdtBackfill1H0", Plain(g.H0),
                                "Height of the backfill in front of the wall H0.  Very often to be ignored.");
    EdtConcrAlpha = SketchEdit(Image2, "EdtConcrAlpha", Plain(g.Alpha),
                               "Angle of the rear face of the wall from the horizontal, alpha");
    EdtConcrL1 = SketchEdit(Image2, "EdtConcrL1", Plain(g.L1), "Width of the wall base, L1");
    EdtBackfill2L2 = SketchEdit(Image2, "EdtBackfill2L2", Plain(g.L2),
                                "Offset of the existing soil from the base of the wall, L2");

    // Cantilever wall dimensions.
    EdtCWLX1 = SketchEdit(Image3, "EdtCWLX1", Plain(c.LX1), "Offset of surface load from the wall stem, LX1");
    EdtCWLX2 = SketchEdit(Image3, "EdtCWLX2", Plain(c.LX2), "Width of the surface load in this plane, LX2");
    EdtCWq = SketchEdit(Image3, "EdtCWq", Plain(c.Q), "Magnitude of surface pressure, q");
    EDTCWBeta = SketchEdit(Image3, "EDTCWBeta", Plain(c.Beta), "Angle of the backfill, beta");
    EDTCWGamma = SketchEdit(Image3, "EDTCWGamma", Plain(c.Gamma), "Angle of the existing soil, gamma");
    EDTCWBT = SketchEdit(Image3, "EDTCWBT", Plain(c.BT), "Width of the top of the Stem, T1");
    EDTCWH1 = SketchEdit(Image3, "EDTCWH1", Plain(c.H1), "Height of the wall, H1");
    EDTCWH2 = SketchEdit(Image3, "EDTCWH2", Plain(c.H2), "Height of the backfill against the wall, H2");
    EDTCWH3 = SketchEdit(Image3, "EDTCWH3", Plain(c.H3),
                         "eight of the existing soil, measured from the base of the wall, H3");
    EDTCWH0 = SketchEdit(Image3, "EDTCWH0", Plain(c.H0),
                         "Height of the backfill in front of the wall H0.  Very often to be ignored.");
    EDTCWHT = SketchEdit(Image3, "EDTCWHT", Plain(c.HT), "Thickness of Base Slab");
    EDTCWHK = SketchEdit(Image3, "EDTCWHK", Plain(c.HK), "Depth of the key HK");
    EDTCWL1 = SketchEdit(Image3, "EDTCWL1", Plain(c.L1), "Length of the Toe  L1");
    EDTCWL2 = SketchEdit(Image3, "EDTCWL2", Plain(c.L2), "Length of the Heel L2");
    EDTCWLK = SketchEdit(Image3, "EDTCWLK", Plain(c.LK), "Offset of key from the toe tip, LK");
    EDTCWBK = SketchEdit(Image3, "EDTCWBK", Plain(kKeyWidthUS), "Width of the key, BK");
    EDTCWBB = SketchEdit(Image3, "EDTCWBB", Plain(c.BB), "Width of the wall base slab, BB");
    EDTCWBO = SketchEdit(Image3, "EDTCWBO", Plain(c.BO), "Offset of the existing soil from the base of the wall, BO");
    left->addWidget(PageControl5, 1);

    // The units of the dimensions over the pictures.
    auto* legend = new QHBoxLayout;
    legend->setSpacing(4);
    legend->addWidget(platform::NewLabel(TSGravityCantileverWalls, nullptr, QStringLiteral("Lengths in")));
    Label175 = platform::NewLabel(TSGravityCantileverWalls, "Label175");
    legend->addWidget(Label175);
    legend->addSpacing(12);
    legend->addWidget(platform::NewLabel(TSGravityCantileverWalls, nullptr, QStringLiteral("Surface pressure q in")));
    Label154 = platform::NewLabel(TSGravityCantileverWalls, "Label154");
    legend->addWidget(Label154);
    legend->addSpacing(12);
    legend->addWidget(platform::NewLabel(TSGravityCantileverWalls, nullptr, QStringLiteral("Angles in degrees")));
    legend->addStretch(1);
    left->addLayout(legend);

    // Design outcome: two columns of results.
    QGridLayout* og = nullptr;
    auto* outcome = NewGroup(TSGravityCantileverWalls, "DESIGN OUTCOME", og);
    outcome->setObjectName(QStringLiteral("GBGWDesignOutcome"));
    auto result = [&](int row, int col, const char* caption, QLineEdit*& edit, const char* name, QLabel* unit,
                      const char* hint) {
        og->addWidget(platform::NewLabel(outcome, nullptr, QString::fromUtf8(caption)), row, col * 4);
        edit = NewWallNumberEdit(outcome, name, {}, hint, kOutcomeDigits);
        edit->setReadOnly(true);
        og->addWidget(edit, row, col * 4 + 1);
        if (unit) og->addWidget(unit, row, col * 4 + 2);
    };
    LblGWEarthPressure = platform::NewLabel(outcome, "LblGWEarthPressure");
    Label179 = platform::NewLabel(outcome, "Label179");
    Label186 = platform::NewLabel(outcome, "Label186");
    Label182 = platform::NewLabel(outcome, "Label182");
    Label184 = platform::NewLabel(outcome, "Label184");
    LBLGWSettlementUnits = platform::NewLabel(outcome, "LBLGWSettlementUnits");
    LBLGWInclinationUnits = platform::NewLabel(outcome, "LBLGWInclinationUnits");
    result(0, 0, "Active Earth Pressure", EdtGWActiveEarthPressure, "EdtGWActiveEarthPressure", LblGWEarthPressure,
           "Active thrust on the wall per unit length of wall");
    result(1, 0, "Passive Earth Pressure", EdtGWPassiveEarthPressure, "EdtGWPassiveEarthPressure", Label179,
           "Passive resistance in front of the wall per unit length of wall");
    result(2, 0, "Slide Resistance", EdtGWSlideResistance, "EdtGWSlideResistance", Label186,
           "Resistance of the wall against sliding per unit length of wall");
    result(3, 0, "Overturning Moment", EdtGWOverturningMoment, "EdtGWOverturningMoment", Label182,
           "Moment that turns the wall over about its toe per unit length of wall");
    result(4, 0, "Resisting Moment", EdtGWResistingMoment, "EdtGWResistingMoment", Label184,
           "Moment that resists overturning about the toe per unit length of wall");
    result(0, 1, "FS Sliding", EdtGWSlideFactorOfSafety, "EdtGWSlideFactorOfSafety", nullptr,
           "Factor of safety against sliding");
    result(1, 1, "FS Overturning", EdtGWOverturnFactorOfSafety, "EdtGWOverturnFactorOfSafety", nullptr,
           "Factor of safety against overturning");
    result(2, 1, "FS Bearing Capacity", EdtGWBCFS, "EdtGWBCFS", nullptr,
           "Factor of safety of the base against bearing failure");
    result(3, 1, "Base Settlement", EDTGWBaseSettlement, "EDTGWBaseSettlement", LBLGWSettlementUnits,
           "Settlement of the base of the cantilever wall (drilled data only)");
    result(4, 1, "Base Inclination", EDTGWBaseInclination, "EDTGWBaseInclination", LBLGWInclinationUnits,
           "Inclination of the base of the cantilever wall (drilled data only)");
    // What the run rested on, and the forces each factor counts (in the
    // window's own text colour), side by side below the results; either
    // takes the whole width while the other is hidden. They give way to the
    // drawing: both are six lines high where the page has the room, down to
    // two lines where it has not, and scroll. So the page shown after a run
    // fits the screen its window was made for.
    TXTGWNotices = platform::NewNoticeBox(outcome, "TXTGWNotices", 6);
    TXTGWForcesCounted = platform::NewNoticeBox(outcome, "TXTGWForcesCounted", 6);
    // On the window's ground (not a transparent one): their scroll bars are
    // drawn as the window's.
    TXTGWNotices->setStyleSheet(QStringLiteral(
        "QPlainTextEdit { color: rgb(160, 0, 0); font-weight: bold; background: palette(window); }"));
    TXTGWForcesCounted->setStyleSheet(QStringLiteral("QPlainTextEdit { background: palette(window); }"));
    for (QPlainTextEdit* box : {TXTGWNotices, TXTGWForcesCounted}) {
        // Two lines within the document's margins.
        box->setMinimumHeight(2 * box->fontMetrics().lineSpacing() + 2 * static_cast<int>(box->document()->documentMargin()));
        box->setMaximumHeight(box->height());
        box->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    }
    auto* boxes = new QHBoxLayout;
    boxes->setSpacing(8);
    boxes->addWidget(TXTGWNotices, 2);
    boxes->addWidget(TXTGWForcesCounted, 3);
    og->addLayout(boxes, 5, 0, 1, 8);
    og->setColumnMinimumWidth(2, 50);
    og->setColumnMinimumWidth(3, 10);
    og->setColumnStretch(7, 1);
    left->addWidget(outcome);
    page->addLayout(left, 1);

    // --- the shared inputs, in two columns that scroll when the window is small ---------
    auto* scroll = new TWallInputColumn(TSGravityCantileverWalls);
    auto* inputs = new QWidget(scroll);
    inputs->setObjectName(QStringLiteral("PNLGravityWallInputs"));
    // One grid (no nested layouts), so that a change of the fonts reaches the
    // width of the column at once: the panels of the method, the seismic
    // coefficients, the wall friction, the lengths and the button on the
    // left, the materials on the right.
    auto* columns = new QGridLayout(inputs);
    columns->setContentsMargins(0, 0, 4, 0);
    columns->setHorizontalSpacing(6);
    columns->setVerticalSpacing(4);
    int leftRow = 0;
    auto addLeft = [&](QWidget* panel) { columns->addWidget(panel, leftRow++, 0); };

    RGGWSolutionMethod = new platform::TRadioGroup(QStringLiteral("SOLUTION METHOD"), inputs);
    RGGWSolutionMethod->setObjectName(QStringLiteral("RGGWSolutionMethod"));
    RGGWSolutionMethod->SetItems({QStringLiteral("Coulomb"), QStringLiteral("Rankine"),
                                  QStringLiteral("Mononobe-Okabe - Seismic"), QStringLiteral("Pantelidis"),
                                  QStringLiteral("Mazindrani and Ganjale")});
    RGGWSolutionMethod->SetItemIndex(0);
    addLeft(RGGWSolutionMethod);

    QGridLayout* gl = nullptr;
    auto* seismic = NewGroup(inputs, "SEISMIC COEFFICIENTS", gl);
    EDTGWKh = NewWallNumberEdit(seismic, "EDTGWKh", Plain(g.Kh), "Horizontal seismic coefficient in g's");
    EDTGWKv = NewWallNumberEdit(seismic, "EDTGWKv", Plain(g.Kv), "Vertical seismic coefficient in g's");
    Row(gl, 0, QStringLiteral("Kh in g's"), EDTGWKh);
    Row(gl, 1, QStringLiteral("Kv in g's"), EDTGWKv);
    EDTGWKh->setEnabled(false);
    EDTGWKv->setEnabled(false);
    addLeft(seismic);

    auto* friction = NewGroup(inputs, "WALL TO BACKFILL FRICTION", gl);
    EDTGWDelta = NewWallNumberEdit(friction, "EDTGWDelta", Plain(kDefaultWallFriction),
                         "Friction angle between the wall and the backfill, in degrees");
    TSGravityWall->setProperty(kGravityWallFrictionProperty, Plain(kDefaultWallFriction));
    Row(gl, 0, QStringLiteral("Angle \u03B4"), EDTGWDelta,
        platform::NewLabel(friction, nullptr, QStringLiteral("degrees")));
    addLeft(friction);

    auto* screen = NewGroup(inputs, "GEOMETRY INTO THE SCREEN", gl);
    EdtGravityLoadWidth = NewWallNumberEdit(screen, "EdtGravityLoadWidth", Plain(g.LoadWidth),
                                  "Length of the surface load into the screen");
    EdtGravityWallWidth =
        NewWallNumberEdit(screen, "EdtGravityWallWidth", Plain(g.WallWidth), "Length of the wall into the screen");
    Label142 = platform::NewLabel(screen, "Label142");
    Label174 = platform::NewLabel(screen, "Label174");
    // Each length under its caption, which keeps the column narrow.
    auto lengthRow = [&](int row, const char* caption, QLineEdit* edit, QLabel* unit) {
        gl->addWidget(platform::NewLabel(screen, nullptr, QString::fromLatin1(caption)), row, 0, 1, 2);
        gl->addWidget(edit, row + 1, 0, Qt::AlignRight);
        unit->setMinimumWidth(34);
        gl->addWidget(unit, row + 1, 1);
    };
    lengthRow(0, "Load length into screen", EdtGravityLoadWidth, Label142);
    lengthRow(2, "Wall Length into screen", EdtGravityWallWidth, Label174);
    CBLongGravityWall = new QCheckBox(QStringLiteral("Long Wall and Surface Load"), screen);
    CBLongGravityWall->setObjectName(QStringLiteral("CBLongGravityWall"));
    gl->addWidget(CBLongGravityWall, 4, 0, 1, 2);
    addLeft(screen);
    const int stretchRow = leftRow++;
    // The two evaluation buttons share one place; the sub-page shows its own.
    auto* buttons = new QWidget(inputs);
    auto* bl = new QGridLayout(buttons);
    bl->setContentsMargins(0, 0, 0, 0);
    auto makeButton = [&](QPushButton*& b, const char* name) {
        b = new QPushButton(QStringLiteral("EVALUATE STABILITY"), buttons);
        b->setObjectName(QString::fromLatin1(name));
        QFont f = b->font();
        f.setBold(true);
        b->setFont(f);
        b->setStyleSheet(QStringLiteral("color: rgb(0, 128, 0);"));
        b->setMinimumHeight(44);
        bl->addWidget(b, 0, 0);
    };
    makeButton(BBTNGravityWallVerifyData, "BBTNGravityWallVerifyData");
    makeButton(BBTNCantileverWallVerifyData, "BBTNCantileverWallVerifyData");
    SetControlHint(BBTNGravityWallVerifyData, QStringLiteral("Evaluate sliding, overturning and bearing of the wall"));
    SetControlHint(BBTNCantileverWallVerifyData,
                   QStringLiteral("Evaluate sliding, overturning, bearing and settlement of the wall"));
    BBTNCantileverWallVerifyData->hide();
    addLeft(buttons);

    auto* materials = NewGroup(inputs, "MATERIAL PROPERTIES", gl);
    auto* mat = gl;
    int r = 0;
    EDTGWConcreteGamma =
        NewWallNumberEdit(materials, "EDTGWConcreteGamma", Plain(g.ConcreteGamma),
            "Unit weight of the concrete of the wall");
    Label150 = platform::NewLabel(materials, "Label150");
    Row(mat, r++, QStringLiteral("Concrete \u03B3c"), EDTGWConcreteGamma, Label150);
    auto sub = [&](const char* caption) {
        auto* l = platform::NewLabel(materials, nullptr, QString::fromUtf8(caption));
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        mat->addWidget(l, r++, 0, 1, 3);
    };
    sub("BACKFILL 1 (front)");
    CBIgnoreBackFill1 = new QCheckBox(QStringLiteral("Ignore Backfill 1"), materials);
    CBIgnoreBackFill1->setObjectName(QStringLiteral("CBIgnoreBackFill1"));
    mat->addWidget(CBIgnoreBackFill1, r++, 0, 1, 3);
    // The unit weight, cohesion and friction rows of a backfill: the edits
    // (names[0..2], texts from values), then the unit captions (names[3..4]).
    auto backfill = [&](QLineEdit*& gammaEdit, QLineEdit*& cEdit, QLineEdit*& phiEdit, QLabel*& gammaUnit,
                        QLabel*& cUnit,
                        const std::array<const char*, 5>& names, const std::array<double, 3>& values,
                        const std::array<const char*, 3>& hints) {
        gammaEdit = NewWallNumberEdit(materials, names[0], Plain(values[0]), hints[0]);
        cEdit = NewWallNumberEdit(materials, names[1], Plain(values[1]), hints[1]);
        phiEdit = NewWallNumberEdit(materials, names[2], Plain(values[2]), hints[2]);
        gammaUnit = platform::NewLabel(materials, names[3]);
        cUnit = platform::NewLabel(materials, names[4]);
        Row(mat, r++, QStringLiteral("Unit weight \u03B3"), gammaEdit, gammaUnit);
        Row(mat, r++, QStringLiteral("Cohesion c"), cEdit, cUnit);
        Row(mat, r++, QStringLiteral("Friction \u03C6"), phiEdit,
            platform::NewLabel(materials, nullptr, QStringLiteral("degrees")));
    };
    backfill(EDTBF1Gamma, EDTBF1c, EDTBF1phi, Label159, Label143,
             {"EDTBF1Gamma", "EDTBF1c", "EDTBF1phi", "Label159", "Label143"},
             {g.Backfill1Gamma, g.Backfill1C, g.Backfill1Phi},
             {"Unit weight of backfill 1", "Cohesion of backfill 1", "Internal friction angle of backfill 1"});
    sub("BACKFILL 2 (behind)");
    backfill(EDTBF2gamma, EDTBF2c, EDTBF2phi, Label166, Label161,
             {"EDTBF2gamma", "EDTBF2c", "EDTBF2phi", "Label166", "Label161"},
             {g.Backfill2Gamma, g.Backfill2C, g.Backfill2Phi},
             {"Unit weight of backfill 2", "Cohesion of backfill 2", "Internal friction angle of backfill 2"});
    sub("EXISTING SOIL");
    CBDrilledData = new QCheckBox(QStringLiteral("   Based on input drilled data"), materials);
    CBDrilledData->setObjectName(QStringLiteral("CBDrilledData"));
    SetControlHint(CBDrilledData, QStringLiteral("Take the existing soil from the layers of the Geotechnical Data"));
    mat->addWidget(CBDrilledData, r++, 0, 1, 3);
    RGDrillingStart = new platform::TRadioGroup(QString(), materials);
    RGDrillingStart->setObjectName(QStringLiteral("RGDrillingStart"));
    RGDrillingStart->SetItems(
        {QStringLiteral("Drilling begins at Top Level"), QStringLiteral("Drilling begins at Base Level")});
    RGDrillingStart->SetItemIndex(-1);
    SetControlHint(RGDrillingStart, QStringLiteral("Where the drilled profile begins: at the top of the existing "
                                                   "soil or at the base of the wall"));
    mat->addWidget(RGDrillingStart, r++, 0, 1, 3);
    EdtExistingUnitWeight =
        NewWallNumberEdit(materials, "EdtExistingUnitWeight", Plain(g.ExistingGamma),
            "Unit weight of the existing soil");
    EdtExistingCohesion = NewWallNumberEdit(materials, "EdtExistingCohesion", Plain(g.ExistingC),
        "Cohesion of the existing soil");
    EdtExistingFrictionAngle = NewWallNumberEdit(materials, "EdtExistingFrictionAngle", Plain(g.ExistingPhi),
                                       "Friction angle of the existing soil");
    EdtGWBaseFrictionCoefficient =
        NewWallNumberEdit(materials, "EdtGWBaseFrictionCoefficient", Plain(g.BaseFriction),
                "Friction coefficient between the base of the wall and the existing soil");
    Label152 = platform::NewLabel(materials, "Label152");
    Label168 = platform::NewLabel(materials, "Label168");
    Row(mat, r++, QStringLiteral("Unit weight \u03B3"), EdtExistingUnitWeight, Label152);
    Row(mat, r++, QStringLiteral("Cohesion c"), EdtExistingCohesion, Label168);
    Row(mat, r++, QStringLiteral("Friction \u03C6"), EdtExistingFrictionAngle,
        platform::NewLabel(materials, nullptr, QStringLiteral("degrees")));
    Row(mat, r++, QStringLiteral("Base friction \u03BC"), EdtGWBaseFrictionCoefficient);
    columns->addWidget(materials, 0, 1, leftRow, 1, Qt::AlignTop);
    columns->setRowStretch(stretchRow, 1);

    scroll->setWidget(inputs);
    inputs->installEventFilter(scroll);
    page->addWidget(scroll);

    // The model holds the numbers the edits start with, so that a change of
    // units before the first check converts what the page shows.
    TakeShownNumbers(GravityDimensionVariables(*this));
    TakeShownNumbers(CantileverDimensionVariables(*this));
    TakeShownNumbers(SharedPanelVariables(*this, true));

    // Both pictures place their edits whenever they are resized.
    Image2->OnResize = [this] { TSGravityWallShow(); };
    Image3->OnResize = [this] { TSGravityCantileverWallsShow(); };

    using namespace platform;
    QObject* window = &Services_.MainWindow();
    ConnectUserRadioClick(*RGGWSolutionMethod, window, [this] { RGGWSolutionMethodClick(); });
    ConnectUserEdit(*EdtBackfill2Beta, window, [this] { EdtBackfill2BetaChange(); });
    ConnectUserEdit(*EDTBF2phi, window, [this] { EDTBF2phiChange(); });
    ConnectClick(*CBDrilledData, window, [this] { CBDrilledDataClick(); });
    ConnectUserRadioClick(*RGDrillingStart, window, [this] { RGDrillingStartClick(); });
    ConnectClick(*CBLongGravityWall, window, [this] { CBLongGravityWallClick(); });
    ConnectUserEdit(*EdtGravityLoadWidth, window, [this] { EdtGravityLoadWidthChange(); });
    ConnectUserEdit(*EdtGravityWallWidth, window, [this] { EdtGravityWallWidthChange(); });
    ConnectUserPageChange(*PageControl5, window, [this] { PageControl5Change(PageControl5); });
    ConnectClick(*BBTNGravityWallVerifyData, window, [this] { BBTNGravityWallVerifyDataClick(); });
    ConnectClick(*BBTNCantileverWallVerifyData, window, [this] { BBTNCantileverWallVerifyDataClick(); });
    // Any input the user changes takes the outcome of the sub-page shown off
    // the page (ClearWallOutcome, through the window's results watch).
}

// ---------------------------------------------------------------------------
// Handlers of the inputs
// ---------------------------------------------------------------------------

void TGravityWallsPage::ClearWallOutcome() { ForgetOutcome(*this); }

void TGravityWallsPage::RGGWSolutionMethodClick() {
    const TWallSolutionMethod method = ChosenMethod(*this);
    const bool wedge = method == TWallSolutionMethod::Coulomb || method == TWallSolutionMethod::MononobeOkabe;
    if (wedge) {
        double phi2 = 0.0;
        if (TryTextToFloat(NormalizeDecimalSeparator(S(EDTBF2phi->text())), phi2)) GravityBackfill2Phi = phi2;
    }
    // The gravity wall's angle follows the method on either sub-page; the
    // cantilever's is written by its own rule.
    SetGravityWallFriction(
        *this, Q(WallFrictionText(method, S(EDTBF2phi->text()), S(EdtBackfill2Beta->text()), false)));
    if (CantileverShown(*this)) {
        EDTGWDelta->setText(CantileverWallFrictionText(*this));
        EDTGWDelta->setProperty(kWallFrictionOfCantileverProperty, true);
    }
    const bool seismic = SeismicCoefficientsApply(method);
    for (QLineEdit* e : {EDTGWKh, EDTGWKv}) {
        e->setEnabled(seismic);
        if (!seismic) e->setText(QStringLiteral("0"));
    }
}

void TGravityWallsPage::EdtBackfill2BetaChange() { RGGWSolutionMethodClick(); }

void TGravityWallsPage::EDTBF2phiChange() { RGGWSolutionMethodClick(); }

void TGravityWallsPage::CBDrilledDataClick() {
    const bool drilled = CBDrilledData->isChecked();
    for (QLineEdit* e : {EdtExistingUnitWeight, EdtExistingCohesion, EdtExistingFrictionAngle}) e->setEnabled(!drilled);
    if (drilled) {
        if (RGDrillingStart->ItemIndex() < 0) platform::SetItemIndex(*RGDrillingStart, 0, [this] { RGDrillingStartClick(); });
    } else {
        RGDrillingStart->SetItemIndex(-1);
    }
    EDTGWBaseSettlement->clear();
    EDTGWBaseInclination->clear();
}

void TGravityWallsPage::RGDrillingStartClick() {
    const int item = RGDrillingStart->ItemIndex();
    if (item < 0) return;
    platform::SetChecked(*CBDrilledData, true, [this] { CBDrilledDataClick(); });
    // The existing soil over one base width below the base of the wall shown.
    const bool cantilever = CantileverShown(*this);
    TExistingSoil soil;
    try {
        soil = ExistingSoilFromLayers(CurrentSoilProfile(), item == 0, cantilever ? CantileverH3 : GravityH3,
                                      cantilever ? CantileverBB : GravityL1);
    } catch (const std::exception&) {
        return;
    }
    if (cantilever) {
        CantileverExistingGamma = soil.Gamma;
        CantileverExistingC = soil.Cohesion;
        CantileverExistingPhi = soil.Phi;
    } else {
        GravityExistingGamma = soil.Gamma;
        GravityExistingC = soil.Cohesion;
        GravityExistingPhi = soil.Phi;
    }
    ShowExistingSoil(*this, soil);
}

void TGravityWallsPage::CBLongGravityWallClick() {
    if (!CBLongGravityWall->isChecked()) return;
    // The box stays checked: the lengths are written without their change handlers.
    for (QLineEdit* e : {EdtGravityLoadWidth, EdtGravityWallWidth}) {
        const QSignalBlocker block(e);
        e->setText(kLongWallLength);
    }
}

void TGravityWallsPage::EdtGravityLoadWidthChange() {
    platform::SetChecked(*CBLongGravityWall, false, [this] { CBLongGravityWallClick(); });
}

void TGravityWallsPage::EdtGravityWallWidthChange() { EdtGravityLoadWidthChange(); }

void TGravityWallsPage::PageControl5Change(QObject*) {
    // A sub-page whose wall has not been checked shows the defaults of the
    // unit system in force, however it is reached; each shows its own outcome.
    // A change of units under way brings its own numbers.
    if (GravityWallsShown() && !fUnitSwitchUnderWay) {
        const bool cantilever = CantileverShown(*this);
        QWidget* page = ShownSubPage(*this);
        const bool verified = cantilever ? CantileverWallVerified : GravityWallVerified;
        if (!verified && page->property(kDefaultsUnitsProperty).toInt() != UnitSystem) {
            if (cantilever)
                WriteCantileverDefaults(*this);
            else
                WriteGravityDefaults(*this);
        }
        RestoreOutcome(*this);
    }
    ShowWallFrictionOf(*this, CantileverShown(*this));
    if (CantileverShown(*this)) {
        BBTNGravityWallVerifyData->hide();
        BBTNCantileverWallVerifyData->show();
        // It takes the place of the gravity button at once.
        if (QLayout* l = BBTNCantileverWallVerifyData->parentWidget()->layout()) l->activate();
        Services_.SetHelpContext(kCantileverHelpContext);
    } else {
        BBTNGravityWallVerifyData->show();
        BBTNCantileverWallVerifyData->hide();
        if (QLayout* l = BBTNGravityWallVerifyData->parentWidget()->layout()) l->activate();
        Services_.SetHelpContext(kGravityHelpContext);
    }
}

bool TGravityWallsPage::GravityWallsShown() const { return Services_.CurrentPage() == pgGravityCantileverWalls; }

void TGravityWallsPage::TSGravityWallShow() { Image2->PlaceFields(); }

void TGravityWallsPage::TSGravityCantileverWallsShow() {
    Image2->PlaceFields();
    Image3->PlaceFields();
}

// ---------------------------------------------------------------------------
// Entering the page and the change of units
// ---------------------------------------------------------------------------

void TGravityWallsPage::GravityWallsPageEntry() {
    // The sub-page shown writes the defaults of the unit system where it
    // holds those of another; what the user typed stays as typed.
    PageControl5Change(&Services_.MainWindow());
    ShowGravityWallsSmallUnits(*this);
    TSGravityCantileverWallsShow();
}

void TGravityWallsPage::GravityWallsUnitSwitchStart() {
    // Before the numbers change units: what the edits show, typed or not yet
    // checked, becomes the numbers the switch converts or keeps. Edits that
    // hold the defaults of the other unit system have nothing to give.
    fUnitSwitchUnderWay = true;
    fGravityNumbersTaken = HoldsNumbersOfTheUnits(TSGravityWall);
    fCantileverNumbersTaken = HoldsNumbersOfTheUnits(TSCantileverWall);
    fSharedNumbersTaken = HoldsNumbersOfTheUnits(TSGravityCantileverWalls);
    if (fGravityNumbersTaken) TakeShownNumbers(GravityDimensionVariables(*this));
    if (fCantileverNumbersTaken) TakeShownNumbers(CantileverDimensionVariables(*this));
    if (fSharedNumbersTaken) TakeShownNumbers(SharedPanelVariables(*this, !CBDrilledData->isChecked()));
}

void TGravityWallsPage::GravityWallsUnitsChanged() {
    fUnitSwitchUnderWay = false;
    auto put = [](const TEditVariables& edits) {
        for (const auto& [e, v] : edits) PutValue(e, *v, Fixed(*v, kRefillPrecision, kRefillDigits));
    };
    // The numbers of a sub-page (and of the shared panels) that held numbers
    // in the old units go back in the new ones; edits that already hold the
    // defaults of the new units keep them.
    if (fGravityNumbersTaken) put(GravityDimensionVariables(*this));
    if (fSharedNumbersTaken) {
        TEditVariables shared = SharedPanelVariables(*this, true);
        // The lengths into the screen run their change handlers.
        std::erase_if(shared, [this](const auto& ev) {
            return ev.first == EdtGravityLoadWidth || ev.first == EdtGravityWallWidth;
        });
        put(shared);
        PutValue(EdtGravityLoadWidth, GravityLoadWidth, Fixed(GravityLoadWidth, kRefillPrecision, kRefillDigits),
                 [this] { EdtGravityLoadWidthChange(); });
        PutValue(EdtGravityWallWidth, GravityWallWidth, Fixed(GravityWallWidth, kRefillPrecision, kRefillDigits),
                 [this] { EdtGravityWallWidthChange(); });
    }
    ShowGravityWallsSmallUnits(*this);
    // The outcomes the sub-pages kept are in the old units (the shown
    // sub-page's check runs again below).
    const std::pair<QWidget*, bool> pages[] = {{TSGravityWall, fGravityNumbersTaken},
                                               {TSCantileverWall, fCantileverNumbersTaken},
                                               {TSGravityCantileverWalls, fSharedNumbersTaken}};
    for (const auto& [page, taken] : pages) {
        if (taken) page->setProperty(kDefaultsUnitsProperty, static_cast<int>(UnitSystem));
        if (page != TSGravityCantileverWalls) page->setProperty(kOutcomeTextsProperty, QStringList());
    }
    const bool shown = GravityWallsShown();
    if (shown && !CantileverShown(*this)) RunShowingErrors(*this, [this] { BBTNGravityWallVerifyDataClick(); });
    if (fCantileverNumbersTaken) {
        put(CantileverDimensionVariables(*this));
        PutValue(EDTCWBT, CantileverBT, Fixed(CantileverBT, kRefillPrecision, 1));
    }
    if (shown && CantileverShown(*this)) RunShowingErrors(*this, [this] { BBTNCantileverWallVerifyDataClick(); });
    fGravityNumbersTaken = fCantileverNumbersTaken = fSharedNumbersTaken = true;
}

namespace {
// The switches of both sub-pages as the page is built: Coulomb (no seismic
// coefficients), neither the long wall nor "Ignore Backfill 1", the existing
// soil typed rather than taken from the drilled data.
void StartGravityWallSwitchesAfresh(TGravityWallsPage& w) {
    w.RGGWSolutionMethod->SetItemIndex(static_cast<int>(TWallSolutionMethod::Coulomb));
    for (QLineEdit* e : {w.EDTGWKh, w.EDTGWKv}) e->setEnabled(SeismicCoefficientsApply(TWallSolutionMethod::Coulomb));
    for (QCheckBox* b : {w.CBLongGravityWall, w.CBIgnoreBackFill1, w.CBDrilledData}) {
        const QSignalBlocker quiet(b);
        b->setChecked(false);
    }
    w.RGDrillingStart->SetItemIndex(-1);
    for (QLineEdit* e : {w.EdtExistingUnitWeight, w.EdtExistingCohesion, w.EdtExistingFrictionAngle})
        e->setEnabled(true);
}
}  // namespace

void ClearGravityWallsPage(TGravityWallsPage& Page) {
    GravityWallVerified = false;
    CantileverWallVerified = false;
    StartGravityWallSwitchesAfresh(Page);
    // No sub-page holds numbers of any unit system: each writes its defaults
    // when it is next shown, the shared panels with it.
    for (QWidget* page : {Page.TSGravityWall, Page.TSCantileverWall, Page.TSGravityCantileverWalls}) {
        page->setProperty(kDefaultsUnitsProperty, -1);
        page->setProperty(kOutcomeTextsProperty, QStringList());
    }
    for (QLineEdit* e : OutcomeEdits(Page)) e->clear();
    platform::ShowNotices(*Page.TXTGWNotices, {});
    ShowForcesCounted(Page, {});
}

// ---------------------------------------------------------------------------
// The two checks
// ---------------------------------------------------------------------------

void TGravityWallsPage::BBTNGravityWallVerifyDataClick() {
    // A check that is refused leaves no outcome of earlier inputs behind.
    ForgetOutcome(*this);
    TGravityWallInput In;
    In.Profile = CurrentSoilProfile();
    In.BearingFactorOfSafety = ShallowFoundationFS;
    if (!ReadGravityInputs(*this, In)) return;
    const TGravityWallResult R = RunWallCheck<TGravityWallResult>(
        In, RunGravityWallCheck, CommitGravityWallCheck, [](const TGravityWallResult&) {});
    ShowRun(*this, R.Status, R.Message, GravityWallOutcomeTexts(In, R));
}

void TGravityWallsPage::BBTNCantileverWallVerifyDataClick() {
    ForgetOutcome(*this);
    TCantileverWallInput In;
    In.Profile = CurrentSoilProfile();
    In.BearingFactorOfSafety = ShallowFoundationFS;
    if (!ReadCantileverInputs(*this, In)) return;
    // Existing soil taken from the drilled data is shown as soon as the run has it.
    const TCantileverWallResult R = RunWallCheck<TCantileverWallResult>(
        In, RunCantileverWallCheck, CommitCantileverWallCheck, [this](const TCantileverWallResult& r) {
            if (r.ExistingFromLayers) ShowExistingSoil(*this, r.Existing);
        });
    ShowRun(*this, R.Status, R.Message, CantileverWallOutcomeTexts(In, R));
}
