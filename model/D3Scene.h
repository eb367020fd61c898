#pragma once
// A three-dimensional scene in world coordinates and its parallel projection
// onto a drawing surface: the geometry behind the drawing control's 3-D view
// (d3SetWorld, equal scales, d3DrawCube, d3DrawLine, d3DrawAxes, rotation and
// zoom). The drawing control paints the projected primitives in order; all
// geometry is computed here, without a window library.
//
// Conventions
//  - World: right-handed x, y, z; z up. The footing drawing puts B along x,
//    L along y and the thickness along z.
//  - View angles in degrees: Zrotation turns the scene about the vertical
//    axis, Yrotation tilts it away from the plan view. Yrotation = 0 and
//    Zrotation = -90 is the plan view: x to the right, y up on the surface,
//    the viewer above looking down. Yrotation = 70, Zrotation = 45 is the ISO
//    view: z up, the viewer above the quadrant of positive x and y, x running
//    to the lower left and y to the lower right.
//  - With a = -(Zrotation + 90) and t = Yrotation, a world point relative to
//    the centre of the world box is turned into
//        u = x cos a - y sin a,   v = x sin a + y cos a,
//        screen x = u,   screen y = v cos t + z sin t,   depth = z cos t - v sin t
//    (depth grows towards the viewer).
//  - Surface: pixels, x to the right and y down, origin at the top left. The
//    world box is centred on the surface; one world unit (or, without equal
//    scales, one box extent per axis) is scaled so that the box's diagonal
//    spans the smaller side of the surface times Zoom, so a rotation never
//    changes the scale.
//  - A filled cube shows only the faces whose outward normal points towards
//    the viewer (hidden faces culled), drawn back to front; an unfilled cube
//    draws its twelve edges.
//  - Colours are 0xRRGGBB.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct TD3Point {
    double X = 0.0;
    double Y = 0.0;
    double Z = 0.0;
};

struct TD3Pen {
    uint32_t Color = 0x000000;
    int Width = 1;
};

// A box between two corners.
struct TD3Cube {
    TD3Point P1;
    TD3Point P2;
    bool Filled = false;
    TD3Pen Pen;
    uint32_t BrushColor = 0xFFFFFF;
};

struct TD3Line {
    TD3Point P1;
    TD3Point P2;
    TD3Pen Pen;
};

// Axes through the point Origin, each from the world box's lower to its upper
// bound, with Ticks tick marks (0: none) and the label at its upper end.
struct TD3Axes {
    std::array<std::string, 3> Labels;
    std::array<int, 3> Ticks{};
    TD3Point Origin;
    TD3Pen Pen;
    uint32_t FontColor = 0xFF0000;
};

// One item of a scene, drawn in the order of the scene.
struct TD3Item {
    enum class TKind { Cube, Line, Axes } Kind = TKind::Line;
    TD3Cube Cube;
    TD3Line Line;
    TD3Axes Axes;
};

struct TD3Scene {
    TD3Point WorldLow;   // d3SetWorld
    TD3Point WorldHigh;
    bool EqualScales = true;  // D3AspectRatio
    std::vector<TD3Item> Items;

    void SetWorld(double x1, double y1, double z1, double x2, double y2, double z2);
    void DrawCube(double x1, double y1, double z1, double x2, double y2, double z2, bool Filled, TD3Pen Pen,
                  uint32_t BrushColor);
    void DrawLine(double x1, double y1, double z1, double x2, double y2, double z2, TD3Pen Pen);
    void DrawAxes(const std::string& XLabel, const std::string& YLabel, const std::string& ZLabel, int XTicks,
                  int YTicks, int ZTicks, TD3Point Origin, TD3Pen Pen, uint32_t FontColor);
};

// Rotation and zoom of the view.
struct TD3View {
    double Yrotation = 0.0;   // degrees
    double Zrotation = -90.0; // degrees
    double Zoom = 1.0;        // > 0

    void SetPlanView() { Yrotation = 0.0; Zrotation = -90.0; }
    void SetIsoView() { Yrotation = 70.0; Zrotation = 45.0; }
    // Turning about the vertical axis: left lowers Zrotation, right raises it.
    void RotateLeft(double Step) { Zrotation -= Step; }
    void RotateRight(double Step) { Zrotation += Step; }
    // Tilting: up raises Yrotation (towards a side view), down lowers it.
    void RotateUp(double Step) { Yrotation += Step; }
    void RotateDown(double Step) { Yrotation -= Step; }
    // One zoom step: Zoom times (1 + Step) in, divided by (1 + Step) out.
    // A step of -1 or below is refused with EProgramError.
    void ZoomIn(double Step);
    void ZoomOut(double Step);
};

// A projected point on the surface and its depth.
struct TD3Projected {
    double X = 0.0;
    double Y = 0.0;
    double Depth = 0.0;
};

// A primitive on the surface, in pixels.
struct TD2Primitive {
    enum class TKind { Polygon, Line, Text } Kind = TKind::Line;
    std::vector<TD3Projected> Points;  // polygon corners, a line's two ends, a text's anchor
    TD3Pen Pen;
    bool Filled = false;
    uint32_t BrushColor = 0xFFFFFF;
    std::string Text;
    uint32_t FontColor = 0;
};

// The projection of a scene's world box onto a surface of Width x Height
// pixels under a view. Raises EProgramError for an empty world box (an
// extent that is not positive), a surface without pixels or a zoom that is
// not positive.
class TD3Projection {
public:
    TD3Projection(const TD3Scene& Scene, const TD3View& View, int Width, int Height);
    TD3Projected Project(const TD3Point& P) const;
    // The depth component of a world direction (positive: towards the viewer).
    double DepthOf(const TD3Point& Direction) const;

private:
    TD3Point Centre_;
    std::array<double, 3> Scale_{};  // pixels per world unit, per axis
    double CosA_ = 1.0, SinA_ = 0.0, CosT_ = 1.0, SinT_ = 0.0;
    double CentreX_ = 0.0, CentreY_ = 0.0;
};

// The eight corners of a box, index bit 0 the x, bit 1 the y, bit 2 the z
// corner (0 the lower, 1 the upper one).
std::array<TD3Point, 8> CubeCorners(const TD3Point& P1, const TD3Point& P2);

// The faces of a box that a filled drawing shows, as indices 0..5 (0 x low,
// 1 x high, 2 y low, 3 y high, 4 z low, 5 z high), nearest last.
std::vector<int> VisibleCubeFaces(const TD3Projection& Projection, const TD3Point& P1, const TD3Point& P2);

// The scene on the surface: every item in order, filled cubes as their
// visible faces, unfilled cubes as twelve edges, axes as lines, ticks and
// labels. Axes get a tick length of 1/80 of the smaller surface side.
std::vector<TD2Primitive> ProjectScene(const TD3Scene& Scene, const TD3View& View, int Width, int Height);
