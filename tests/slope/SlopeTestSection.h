#pragma once
// A slope section of the tests' own: layers, lines, a phreatic surface and
// fills held here, handed to the slices through a TSlopeSection, so that no
// test depends on the program's model.
#include "model/Globals.h"
#include "model/SlopeGeometry.h"
#include "slope/SlopeSlices.h"

#include <initializer_list>
#include <memory>
#include <vector>

struct TestLayer {
    double Top;
    double Bottom;
    double TotalUnitWeight;
    double Cohesion;
    double Phi;
};

class TestSection {
public:
    explicit TestSection(uint8_t units = 0) : Units(units) {}

    void SetLayers(std::initializer_list<TestLayer> layers) {
        Layers.assign(1, TLayer{});
        for (const TestLayer& l : layers) {
            TLayer layer;
            layer.StartDepth = l.Top;
            layer.EndDepth = l.Bottom;
            layer.Length = l.Bottom - l.Top;
            layer.TotalUnitWeight = l.TotalUnitWeight;
            layer.UnitWeight = l.TotalUnitWeight;
            layer.cohesion = l.Cohesion;
            layer.FrictionAngle = l.Phi;
            layer.bLayerDefined = true;
            Layers.push_back(layer);
        }
    }

    // The ground surface, line 0 (cut mode), reordered as the search does.
    TSlopeLineObj& SetGround(std::initializer_list<tD2Point> points) {
        Ground = std::make_unique<TSlopeLineObj>(0);
        for (tD2Point p : points) Ground->AddPoint(p);
        Ground->Reorder();
        Ground->bLeft = Ground->bPositiveSlope;
        Lines = {Ground.get()};
        return *Ground;
    }

    // A phreatic surface through the points (left to right).
    void SetWater(std::initializer_list<tD2Point> points) {
        WaterPoints.assign(1, tD2Point{});
        WaterPoints.insert(WaterPoints.end(), points.begin(), points.end());
        tD2PolyLine copy = WaterPoints;
        Water = std::make_unique<TSpline>(copy, 5 * (static_cast<int>(points.size()) - 1));
    }

    TSlopeSection Section() const {
        TSlopeSection s;
        s.Lines = &Lines;
        s.LineCount = static_cast<int>(Lines.size());
        s.Cut = true;
        s.Fills = &Fills;
        s.Phreatic = Water.get();
        s.Layers = &Layers;
        s.LayerCount = static_cast<int>(Layers.size()) - 1;
        s.UnitSystem = Units;
        s.SeismicIncluded = Seismic;
        s.ResidualFrictionRatio = ResidualFriction;
        s.ResidualCohesionRatio = ResidualCohesion;
        return s;
    }

    uint8_t Units = 0;
    bool Seismic = false;
    double ResidualFriction = 1.0;
    double ResidualCohesion = 1.0;
    std::vector<TLayer> Layers{TLayer{}};
    std::unique_ptr<TSlopeLineObj> Ground;
    TSlopeLineObjArray Lines;
    tD2PolyLine WaterPoints;
    std::unique_ptr<TSpline> Water;
    std::vector<TFill> Fills{TFill{}};
};
