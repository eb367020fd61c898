#pragma once
// The water of a slope section: the unit weight of its water, and the water
// as it stands on the ground and in the soil below it.
#include "model/Globals.h"
#include "model/SlopeGeometry.h"

#include <cstdint>
#include <string>
#include <vector>

// 62.4 pcf or 9.81 kN/m^3 (WaterUnitWeight): the ponded water on the ground
// (TSpline::SurfacePressure and its samples), the pore pressure at a slice
// base and the ponded load on a slice all use it, as the layers' saturated
// unit weights do, so that a submerged slice carries its buoyant weight and
// nothing less.
double SlopeWaterUnitWeight(uint8_t UnitSystem);

// A stretch of X where the drawn phreatic surface lies above the ground.
// Free water cannot stand there on a slope: it stands level in a pond as
// deep as the lower rim of the stretch allows (a rim is where the surface
// meets the ground), and never above the surface as drawn: the pond's
// level is no higher than the drawn surface anywhere over the stretch (a
// stretch open at an end of the section is bounded there by the level
// drawn at that end; one open at both ends has no rim). Where the ground
// lies above that level the water runs out on the ground (a seepage face:
// pore pressure 0 at the ground).
struct TWaterStretch {
    double From = 0.0;   // -infinity: the stretch reaches past the left end of the section
    double To = 0.0;     // +infinity: past the right end
    double Level = 0.0;  // the pond's level
};

// A piece of ground under one kind of water: a pond (its level) or a
// seepage face (Level is the level of the pond of its stretch; Height the
// rise of the ground over the face, within the section's ends).
struct TWaterPiece {
    double From = 0.0;
    double To = 0.0;
    double Level = 0.0;
    double Height = 0.0;
};

// The load of ponded water on the ground between two X, per unit length of
// slope: its vertical force (the integral of the pressure) and the moment
// about a centre of the pressure acting normal to the ground,
//   integral of p [(x - xc) + g (y - yc)] dx
// with g the ground's slope and y its elevation: positive when it turns the
// mass towards -X (clockwise).
struct TPondedLoad {
    double Force = 0.0;
    double Moment = 0.0;
};

// The water of a section over its ground line, built once for the section
// (the line's X increasing, as the search orders it). Elevations are
// NoElevation (-1e50) where there is no water.
class TStandingWater {
public:
    // Phreatic null: no water anywhere.
    TStandingWater(const TSlopeLineObj& Ground, const TSpline* Phreatic, uint8_t System);

    // What it was built on (for a cache to see that it still applies).
    bool BuiltOn(const TSlopeLineObj& Ground, const TSpline* Phreatic) const;

    // The phreatic surface as drawn: the spline within its span; beyond an
    // end that lies above the ground the level of that end, beyond an end at
    // or below the ground none.
    double Drawn(double X) const {
        if (fStraight && fLow <= X && X <= fHigh) return fP1.Y + (X - fP1.X) * (fP2.Y - fP1.Y) / (fP2.X - fP1.X);
        return DrawnOffLine(X);
    }
    // The water level that the pore pressure below the ground at X reads:
    // the drawn surface where it lies below the ground, the pond's level
    // where a pond stands, the ground on a seepage face. GroundY is the
    // ground's elevation at X.
    double Level(double X, double GroundY) const {
        for (const TWaterStretch& s : fStretches)
            if (s.From < X && X < s.To) return GroundY > s.Level ? GroundY : s.Level;
        return Drawn(X);
    }
    // The same, the ground's elevation looked up.
    double Level(double X) const;
    // Whether X lies in a stretch where the drawn surface is above the ground
    // (Level then needs the ground's elevation).
    bool OverGround(double X) const {
        for (const TWaterStretch& s : fStretches)
            if (s.From < X && X < s.To) return true;
        return false;
    }
    // The ponded water's pressure on the ground at X.
    double PondPressure(double X) const;
    // The ponded load on the ground between X1 < X2, its moment about Centre.
    // Hint (any start, -1 included) keeps the pond piece reached, so that a
    // run of neighbouring stretches of X costs a step each.
    TPondedLoad PondedLoad(double X1, double X2, tD2Point Centre, int& Hint) const;
    // Whether any water stands on the ground between X1 < X2.
    bool PondBetween(double X1, double X2) const {
        return !fPonds.empty() && X2 > fPondFrom && X1 < fPondTo;
    }

    const std::vector<TWaterStretch>& Stretches() const { return fStretches; }
    // The pieces of ground under ponds and the seepage faces, left to right.
    std::vector<TWaterPiece> Ponds() const;
    const std::vector<TWaterPiece>& SeepageFaces() const { return fSeepage; }

private:
    struct TPondSegment {
        double From, To;  // -+infinity beyond the ends of the ground
        double X0, Y0;    // a point of the ground on it (finite)
        double Slope;     // the ground's slope
        double Level;     // the pond's level
    };
    double DrawnOffLine(double X) const;
    double GroundAt(double X) const;
    // The lowest the drawn surface stands over [A, B], taken within the
    // section's ends (beyond them the ground and the water are level).
    double LowestDrawn(double A, double B) const;
    // The rise of the ground over [A, B], within the section's ends.
    double GroundRise(double A, double B) const;
    void FindStretches();
    void FindPonds();

    const TSlopeLineObj* fGround;
    const TSpline* fPhreatic;
    const void* fGroundPoints = nullptr;
    std::size_t fGroundCount = 0;
    tD2Point fGroundFirst, fGroundLast;
    double fGammaW;
    // The drawn surface: a straight line of two points evaluated here.
    bool fStraight = false;
    tD2Point fP1, fP2;
    double fLow = 0.0, fHigh = 0.0;
    double fFirstX = 0.0;
    double fBeforeFirst = NoElevation;
    double fAfterLast = NoElevation;
    std::vector<double> fVertexX;  // the ground's vertices, X sorted
    std::vector<TWaterStretch> fStretches;
    std::vector<TPondSegment> fPonds;
    double fPondFrom = 0.0, fPondTo = 0.0;
    std::vector<TWaterPiece> fSeepage;
};

// The text that says where the water drawn above the ground stands in a
// pond and where it runs out as a seepage face, in the unit of length of
// System (m or ft), two decimals; "" when the drawn surface nowhere lies
// above the ground.
std::string StandingWaterNotice(const TStandingWater& Water, uint8_t System);
