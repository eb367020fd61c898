/*
 * Projects a 3D scene of boxes, lines and axes onto a pixel surface as 2D line, polygon and text
 * primitives. TD3Scene records a world box through SetWorld and a list of items through the Draw
 * methods, without projecting anything. ProjectScene builds one TD3Projection from the scene, a
 * TD3View and the pixel size, then converts each item in insertion order. The projection centres
 * and scales the world box, turns it about the vertical by Zrotation and tilts it by Yrotation.
 * Filled boxes emit only the faces turned toward the viewer, ordered by VisibleCubeFaces. SetWorld
 * must give a box of positive extent on every axis before projecting.
 */
#include "model/D3Scene.h"

#include <algorithm>
#include <cmath>

#include "model/ProgramError.h"

namespace {

// Degrees to radians.
constexpr double kDegree = 3.14159265358979323846 / 180.0;
// Quarter turn between the plan view's Zrotation and an unturned scene.
constexpr double kPlanTurn = 90.0;
// Tick length as a share of the smaller surface side.
constexpr double kTickShare = 1.0 / 80.0;

// Corner indices of the six faces, counter-clockwise seen from outside.
constexpr std::array<std::array<int, 4>, 6> kFaces = {{
    {0, 4, 6, 2},  // x low
    {1, 3, 7, 5},  // x high
    {0, 1, 5, 4},  // y low
    {2, 6, 7, 3},  // y high
    {0, 2, 3, 1},  // z low
    {4, 5, 7, 6},  // z high
}};
// kNormals[f] is the outward normal of kFaces[f] for a box whose P1 is its low corner.
constexpr std::array<TD3Point, 6> kNormals = {{
    {-1, 0, 0}, {1, 0, 0}, {0, -1, 0}, {0, 1, 0}, {0, 0, -1}, {0, 0, 1},
}};
// Each edge joins two corners whose indices differ in one bit: bit 0 selects X, bit 1 Y and bit 2
// Z, as in CubeCorners.
constexpr std::array<std::array<int, 2>, 12> kEdges = {{
    {0, 1}, {2, 3}, {4, 5}, {6, 7}, {0, 2}, {1, 3}, {4, 6}, {5, 7}, {0, 4}, {1, 5}, {2, 6}, {3, 7},
}};

TD2Primitive LinePrimitive(const TD3Projected& A, const TD3Projected& B, TD3Pen Pen) {
    TD2Primitive p;
    p.Kind = TD2Primitive::TKind::Line;
    p.Points = {A, B};
    p.Pen = Pen;
    return p;
}

// Axis 0 is X, 1 is Y, and any other value reads Z.
double Coordinate(const TD3Point& P, int Axis) { return Axis == 0 ? P.X : Axis == 1 ? P.Y : P.Z; }

void SetCoordinate(TD3Point& P, int Axis, double Value) {
    (Axis == 0 ? P.X : Axis == 1 ? P.Y : P.Z) = Value;
}

// An unfilled box becomes its 12 edges as lines; a filled box becomes one polygon per visible
// face, with no separate outline.
void ProjectCube(const TD3Cube& Cube, const TD3Projection& Projection, std::vector<TD2Primitive>& Out) {
    const std::array<TD3Point, 8> corners = CubeCorners(Cube.P1, Cube.P2);
    std::array<TD3Projected, 8> projected;
    for (int i = 0; i < 8; ++i) projected[i] = Projection.Project(corners[i]);
    if (!Cube.Filled) {
        for (const auto& e : kEdges) Out.push_back(LinePrimitive(projected[e[0]], projected[e[1]], Cube.Pen));
        return;
    }
    for (int face : VisibleCubeFaces(Projection, Cube.P1, Cube.P2)) {
        TD2Primitive p;
        p.Kind = TD2Primitive::TKind::Polygon;
        for (int corner : kFaces[face]) p.Points.push_back(projected[corner]);
        p.Pen = Cube.Pen;
        p.Filled = true;
        p.BrushColor = Cube.BrushColor;
        Out.push_back(std::move(p));
    }
}

// Each axis runs through Origin across the whole world range on that axis. Ticks sit at fractions
// t/ticks from the low end, starting at t = 1, so there is none at the low end and the last falls
// at the high end. Four ticks over 0 to 10 land at 2.5, 5, 7.5 and 10.
void ProjectAxes(const TD3Axes& Axes, const TD3Scene& Scene, const TD3Projection& Projection, double TickLength,
                 std::vector<TD2Primitive>& Out) {
    for (int axis = 0; axis < 3; ++axis) {
        TD3Point low = Axes.Origin;
        TD3Point high = Axes.Origin;
        const double lo = Coordinate(Scene.WorldLow, axis);
        const double hi = Coordinate(Scene.WorldHigh, axis);
        SetCoordinate(low, axis, lo);
        SetCoordinate(high, axis, hi);
        const TD3Projected a = Projection.Project(low);
        const TD3Projected b = Projection.Project(high);
        Out.push_back(LinePrimitive(a, b, Axes.Pen));
        // Ticks across the axis on the surface, evenly spaced from its lower end.
        const double sx = b.X - a.X;
        const double sy = b.Y - a.Y;
        const double length = std::hypot(sx, sy);
        const int ticks = Axes.Ticks[axis];
        // An axis seen end-on projects to a point and gets no ticks, because it has no direction
        // to be perpendicular to.
        if (ticks > 0 && length > 0.0) {
            // (nx, ny) is the on-screen perpendicular of the axis, scaled to TickLength, so each
            // tick is 2 × TickLength long and centred on the axis.
            const double nx = -sy / length * TickLength;
            const double ny = sx / length * TickLength;
            for (int t = 1; t <= ticks; ++t) {
                TD3Point at = Axes.Origin;
                SetCoordinate(at, axis, lo + (hi - lo) * t / ticks);
                TD3Projected c = Projection.Project(at);
                TD3Projected c1 = c, c2 = c;
                c1.X -= nx;
                c1.Y -= ny;
                c2.X += nx;
                c2.Y += ny;
                Out.push_back(LinePrimitive(c1, c2, Axes.Pen));
            }
        }
        // The label is anchored at the projected high end of the axis.
        if (!Axes.Labels[axis].empty()) {
            TD2Primitive label;
            label.Kind = TD2Primitive::TKind::Text;
            label.Points = {b};
            label.Text = Axes.Labels[axis];
            label.FontColor = Axes.FontColor;
            Out.push_back(std::move(label));
        }
    }
}

}  // namespace

// Sorts each pair, so WorldLow is at most WorldHigh on every axis whatever order the corners come
// in.
void TD3Scene::SetWorld(double x1, double y1, double z1, double x2, double y2, double z2) {
    WorldLow = {std::min(x1, x2), std::min(y1, y2), std::min(z1, z2)};
    WorldHigh = {std::max(x1, x2), std::max(y1, y2), std::max(z1, z2)};
}

void TD3Scene::DrawCube(double x1, double y1, double z1, double x2, double y2, double z2, bool Filled, TD3Pen Pen,
                        uint32_t BrushColor) {
    TD3Item item;
    item.Kind = TD3Item::TKind::Cube;
    // The corners are kept as given; VisibleCubeFaces accounts for a box whose corners are
    // swapped.
    item.Cube = {{x1, y1, z1}, {x2, y2, z2}, Filled, Pen, BrushColor};
    Items.push_back(item);
}

void TD3Scene::DrawLine(double x1, double y1, double z1, double x2, double y2, double z2, TD3Pen Pen) {
    TD3Item item;
    item.Kind = TD3Item::TKind::Line;
    item.Line = {{x1, y1, z1}, {x2, y2, z2}, Pen};
    Items.push_back(item);
}

void TD3Scene::DrawAxes(const std::string& XLabel, const std::string& YLabel, const std::string& ZLabel, int XTicks,
                        int YTicks, int ZTicks, TD3Point Origin, TD3Pen Pen, uint32_t FontColor) {
    TD3Item item;
    item.Kind = TD3Item::TKind::Axes;
    item.Axes.Labels = {XLabel, YLabel, ZLabel};
    // A negative tick count becomes 0, which draws no ticks.
    item.Axes.Ticks = {std::max(0, XTicks), std::max(0, YTicks), std::max(0, ZTicks)};
    item.Axes.Origin = Origin;
    item.Axes.Pen = Pen;
    item.Axes.FontColor = FontColor;
    Items.push_back(item);
}

void TD3View::ZoomIn(double Step) {
    // A step above -1 keeps the factor 1 + Step positive, and the negated test also refuses NaN.
    // ZoomIn(0.25) multiplies by 1.25, and ZoomOut(0.25) undoes it.
    if (!(Step > -1.0)) RaiseProgramError("THE ZOOM STEP MUST BE ABOVE -1");
    Zoom *= 1.0 + Step;
}

void TD3View::ZoomOut(double Step) {
    if (!(Step > -1.0)) RaiseProgramError("THE ZOOM STEP MUST BE ABOVE -1");
    Zoom /= 1.0 + Step;
}

TD3Projection::TD3Projection(const TD3Scene& Scene, const TD3View& View, int Width, int Height) {
    if (Width <= 0 || Height <= 0) RaiseProgramError("THE DRAWING HAS NO PIXELS");
    // A NaN zoom fails the > 0 test and is refused.
    if (!(View.Zoom > 0.0) || !std::isfinite(View.Zoom)) RaiseProgramError("THE ZOOM OF THE DRAWING MUST BE POSITIVE");
    const double ex = Scene.WorldHigh.X - Scene.WorldLow.X;
    const double ey = Scene.WorldHigh.Y - Scene.WorldLow.Y;
    const double ez = Scene.WorldHigh.Z - Scene.WorldLow.Z;
    if (!(ex > 0.0) || !(ey > 0.0) || !(ez > 0.0)) RaiseProgramError("THE WORLD BOX OF THE DRAWING IS EMPTY");
    Centre_ = {(Scene.WorldLow.X + Scene.WorldHigh.X) / 2.0, (Scene.WorldLow.Y + Scene.WorldHigh.Y) / 2.0,
               (Scene.WorldLow.Z + Scene.WorldHigh.Z) / 2.0};
    // Everything is fitted to the smaller pixel side times the zoom.
    const double span = std::min(Width, Height) * View.Zoom;
    if (Scene.EqualScales) {
        // The box diagonal maps to span, so the box fits at any rotation; a 3 × 4 × 12 box on a
        // 600-pixel side at zoom 1 gives 600 / 13 ≈ 46.15 pixels per unit.
        const double s = span / std::sqrt(ex * ex + ey * ey + ez * ez);
        Scale_ = {s, s, s};
    } else {
        // Each axis is first normalised to a unit cube, whose diagonal is √3, so that cube's
        // diagonal also maps to span.
        const double s = span / std::sqrt(3.0);
        Scale_ = {s / ex, s / ey, s / ez};
    }
    // A Zrotation of -90 gives an angle of 0, leaving X and Y unturned.
    const double a = -(View.Zrotation + kPlanTurn) * kDegree;
    const double t = View.Yrotation * kDegree;
    CosA_ = std::cos(a);
    SinA_ = std::sin(a);
    CosT_ = std::cos(t);
    SinT_ = std::sin(t);
    CentreX_ = Width / 2.0;
    CentreY_ = Height / 2.0;
}

TD3Projected TD3Projection::Project(const TD3Point& P) const {
    const double x = (P.X - Centre_.X) * Scale_[0];
    const double y = (P.Y - Centre_.Y) * Scale_[1];
    const double z = (P.Z - Centre_.Z) * Scale_[2];
    // (u, v) is the point turned about the vertical. Screen Y grows downward, hence the
    // subtraction, and the third value is the depth toward the viewer. At Yrotation 0 the view
    // looks straight down the Z axis; at 90 Z becomes the screen's vertical.
    const double u = x * CosA_ - y * SinA_;
    const double v = x * SinA_ + y * CosA_;
    return {CentreX_ + u, CentreY_ - (v * CosT_ + z * SinT_), z * CosT_ - v * SinT_};
}

// Applies the depth row of Project to a direction with no centre offset; a positive result means
// the direction points toward the viewer.
double TD3Projection::DepthOf(const TD3Point& Direction) const {
    // Normals turn with the inverse scale, so that culling stays right without equal scales.
    const double x = Direction.X / Scale_[0];
    const double y = Direction.Y / Scale_[1];
    const double z = Direction.Z / Scale_[2];
    const double v = x * SinA_ + y * CosA_;
    return z * CosT_ - v * SinT_;
}

// Corner i takes P2 on each axis whose bit is set; i = 5 (binary 101) is (P2.X, P1.Y, P2.Z).
std::array<TD3Point, 8> CubeCorners(const TD3Point& P1, const TD3Point& P2) {
    std::array<TD3Point, 8> c;
    for (int i = 0; i < 8; ++i)
        c[i] = {(i & 1) ? P2.X : P1.X, (i & 2) ? P2.Y : P1.Y, (i & 4) ? P2.Z : P1.Z};
    return c;
}

std::vector<int> VisibleCubeFaces(const TD3Projection& Projection, const TD3Point& P1, const TD3Point& P2) {
    // A box given with its corners swapped along an axis has that axis's normals reversed.
    const double sx = P2.X >= P1.X ? 1.0 : -1.0;
    const double sy = P2.Y >= P1.Y ? 1.0 : -1.0;
    const double sz = P2.Z >= P1.Z ? 1.0 : -1.0;
    std::vector<std::pair<double, int>> faces;
    for (int f = 0; f < 6; ++f) {
        const TD3Point n = {kNormals[f].X * sx, kNormals[f].Y * sy, kNormals[f].Z * sz};
        const double depth = Projection.DepthOf(n);
        // The small positive threshold drops back faces and faces seen edge-on, whose depth is
        // about 0.
        if (depth > 1e-12) faces.push_back({depth, f});
    }
    // Faces seen more squarely lie nearer the viewer on a box: draw them last.
    std::sort(faces.begin(), faces.end());
    std::vector<int> result;
    for (const auto& f : faces) result.push_back(f.second);
    return result;
}

std::vector<TD2Primitive> ProjectScene(const TD3Scene& Scene, const TD3View& View, int Width, int Height) {
    const TD3Projection projection(Scene, View, Width, Height);
    // An 800 × 600 surface gives 7.5-pixel ticks.
    const double tick = std::min(Width, Height) * kTickShare;
    std::vector<TD2Primitive> out;
    // Primitives follow item insertion order; only the faces within one filled box are sorted,
    // with no depth sorting across items.
    for (const TD3Item& item : Scene.Items) {
        switch (item.Kind) {
        case TD3Item::TKind::Cube:
            ProjectCube(item.Cube, projection, out);
            break;
        case TD3Item::TKind::Line:
            out.push_back(LinePrimitive(projection.Project(item.Line.P1), projection.Project(item.Line.P2),
                                        item.Line.Pen));
            break;
        case TD3Item::TKind::Axes:
            ProjectAxes(item.Axes, Scene, projection, tick, out);
            break;
        }
    }
    return out;
}
