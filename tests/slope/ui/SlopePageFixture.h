#pragma once
// The Slope Stability page in the real main window: a sand-over-clay profile
// typed on the Geotechnical Data page, the page entered by its tab, and the
// drawing driven with synthetic mouse events at the pixels of world points.
#include "tests/app/SiteDataPageFixture.h"

#include "model/GlobalsPages.h"
#include "platform/ControlHelpers.h"
#include "platform/Guard.h"
#include "platform/MathImage.h"
#include "platform/RadioGroup.h"
#include "slope/CriticalCircleSearch.h"
#include "slope/ui/FailureSurfaceGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QWheelEvent>

#include <initializer_list>

namespace slope_test {

using namespace sitedata_test;
using platform::TModalResult;

class SlopePageTest : public SiteDataPageTest {
protected:
    void SetUp() override {
        SiteDataPageTest::SetUp();
        // Errors of the drawing's mouse handlers are shown in message boxes, as in the program.
        platform::InstallControlErrorHandler();
    }

    // A world length of a few pixels: what a click at a world point may miss it by.
    double PixelTolerance() { return 2.0 * SlopeXRange / MI().PlotArea().width(); }
    // The numbers of a table row.
    static std::vector<double> Numbers(const TStringGrid& g, int row, std::initializer_list<int> cols) {
        std::vector<double> v;
        for (int c : cols) v.push_back(TextToFloat(g.Cells(c, row).toStdString()));
        return v;
    }
    TFRMMain& W() { return *Window; }
    TMathImage& MI() { return *Window->MISlopeStability; }

    // Sand 0 - 10 ft over clay 10 - 20 ft, then the slope page.
    TFRMMain& EnterSlopePage() {
        SandOverClay();
        ClickPage(pgSlopeStability);
        EXPECT_EQ(Window->PageControl1->currentIndex(), pgSlopeStability);
        return *Window;
    }

    QPoint Pixel(double x, double y) { return QPoint(MI().WindowX(x), MI().WindowY(y)); }

    void PressPixel(QPoint p, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QTest::mousePress(&MI(), b, m, p);
    }
    void ReleasePixel(QPoint p, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QTest::mouseRelease(&MI(), b, m, p);
    }
    // The pointer moved with a button held (Qt::NoButton for none) and keys held.
    void MovePixel(QPoint p, Qt::MouseButton held = Qt::NoButton, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QMouseEvent e(QEvent::MouseMove, QPointF(p), QPointF(MI().mapToGlobal(p)), Qt::NoButton, held, m);
        QApplication::sendEvent(&MI(), &e);
    }
    void PressWorld(double x, double y, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers m = Qt::NoModifier) {
        PressPixel(Pixel(x, y), b, m);
    }
    void ReleaseWorld(double x, double y, Qt::MouseButton b = Qt::LeftButton,
                      Qt::KeyboardModifiers m = Qt::NoModifier) {
        ReleasePixel(Pixel(x, y), b, m);
    }
    void MoveWorld(double x, double y, Qt::MouseButton held = Qt::NoButton, Qt::KeyboardModifiers m = Qt::NoModifier) {
        MovePixel(Pixel(x, y), held, m);
    }
    // A click (press and release) at the pixel of a world point.
    void ClickWorld(double x, double y, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers m = Qt::NoModifier) {
        const QPoint p = Pixel(x, y);
        PressPixel(p, b, m);
        ReleasePixel(p, b, m);
    }
    void Wheel(int delta) {
        const QPoint p = MI().rect().center();
        QWheelEvent e(QPointF(p), QPointF(MI().mapToGlobal(p)), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&MI(), &e);
    }

    // The 2:1 cut 10 ft high: (-20, -10) (0, -10) (20, 0) (40, 0).
    void CutSlope() {
        for (tD2Point p : {tD2Point{-20, -10}, tD2Point{0, -10}, tD2Point{20, 0}, tD2Point{40, 0}})
            ClickWorld(p.X, p.Y);
        ClickWorld(40, 0, Qt::RightButton);
        ASSERT_FALSE(SlopeLineInProgress);
    }

    // The same slope and the profile's strengths, as the engine takes them.
    TSlopeSearchInput HandSlopeInput() {
        TSlopeSearchInput in;
        TSlopeLineObj ground(0);
        for (tD2Point p : {tD2Point{-20, -10}, tD2Point{0, -10}, tD2Point{20, 0}, tD2Point{40, 0}}) ground.AddPoint(p);
        in.Lines = {ground};
        in.LineCount = 1;
        in.Profile.Layers = Layers;
        in.Profile.LayerCount = LayerCount;
        in.Profile.UnitSystem = 0;
        in.XRange = SlopeXRange;
        in.YMin = SlopeYMin;
        in.YMax = SlopeYMax;
        in.MinDepthGiven = true;
        in.MinDepth = 0.5;
        return in;
    }

    void RunSearch() {
        Window->BBTNSlopeFactorOfSafety->click();
        QApplication::processEvents();
    }

    void ChooseFillMode() { Choose(*Window->RGCutOrFill, 1); }

    // Selects a cell of a table and types the text key by key (replacing it).
    void TypeCell(TStringGrid& g, int c, int r, const QString& text) {
        user_driver::ClickCell(g, c, r);
        if (g.EditorMode() && g.InplaceEditor()) g.InplaceEditor()->selectAll();
        TypeText(&g, text);
    }
    void LeaveCell(TStringGrid& g) { TypeKey(&g, Qt::Key_Return); }
    void ClickSubPage(QWidget* page) {
        user_driver::ClickTab(*Window->PageControl4->tabBar(), Window->PageControl4->indexOf(page));
    }
    // Types into an edit as the user does (replacing its text).
    void TypeEdit(QLineEdit* e, const QString& text) {
        e->setFocus();
        e->selectAll();
        if (text.isEmpty()) user_driver::SendKey(e, Qt::Key_Delete);
        for (QChar ch : text) user_driver::SendChar(e, ch);
    }
    // A load dragged along the ground from x1 to x2 (with hints off).
    void DragLoad(double x1, double x2) {
        CBShowHintsOff();
        Window->BBTNAddSlopeSurfaceLoad->click();
        PressWorld(x1, 3);
        MoveWorld(x2, 3);
        ReleaseWorld(x2, 3);
        Window->SGRSurfaceLoads->SetEditorMode(false);
    }
    // The user's click on an item of "UNITS", with "Convert Data" as given.
    void SwitchUnits(int system, bool convert) {
        Window->CBRefreshData->setChecked(convert);
        Window->RGUnits->Button(system)->click();
        QApplication::processEvents();
        ASSERT_EQ(UnitSystem, system);
    }

    void CBShowHintsOff() {
        if (Window->CBShowHints->isChecked()) Window->CBShowHints->click();
    }

    static void ExpectPoints(const TSlopeLineObj& line, std::initializer_list<tD2Point> points) {
        ASSERT_EQ(line.SLPointsCounter(), int(points.size()));
        int i = 0;
        for (tD2Point p : points) {
            EXPECT_NEAR(line.SLPoints[std::size_t(i)].X, p.X, 1e-9) << "point " << i;
            EXPECT_NEAR(line.SLPoints[std::size_t(i)].Y, p.Y, 1e-9) << "point " << i;
            ++i;
        }
    }

    // What the drawing holds.
    static int Count(const std::vector<TDrawPrimitive>& drawn, TDrawKind kind) {
        int n = 0;
        for (const TDrawPrimitive& p : drawn) n += p.Kind == kind;
        return n;
    }
    static int CountLines(const std::vector<TDrawPrimitive>& drawn, std::uint32_t colour, Qt::PenStyle style,
                          int width = -1) {
        int n = 0;
        for (const TDrawPrimitive& p : drawn)
            n += p.Kind == TDrawKind::Line && p.PenColor == colour && p.PenStyle == style &&
                 (width < 0 || p.PenWidth == width);
        return n;
    }
    static int CountPolylines(const std::vector<TDrawPrimitive>& drawn, std::uint32_t colour, Qt::PenStyle style,
                              int points = -1) {
        int n = 0;
        for (const TDrawPrimitive& p : drawn)
            n += p.Kind == TDrawKind::Polyline && p.PenColor == colour && p.PenStyle == style &&
                 (points < 0 || int(p.World.size()) == points);
        return n;
    }
    static bool HasText(const std::vector<TDrawPrimitive>& drawn, const QString& text) {
        for (const TDrawPrimitive& p : drawn)
            if (p.Kind == TDrawKind::Text && p.Text.contains(text)) return true;
        return false;
    }
};

}  // namespace slope_test
