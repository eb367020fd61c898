#pragma once
// Soil profiles of the wall tests: one layer of dry sand.
#include "model/Globals.h"
#include "model/NumberText.h"
#include "model/SoilProfile.h"
#include "tests/common/TestProfile.h"
#include "walls/CantileverWallCheck.h"
#include "walls/FlexibleWallDesign.h"
#include "walls/GravityWallCheck.h"

namespace walltest {

// One sand layer 0..Depth with the given unit weight and friction angle, no
// water table; the page state at its load-time values.
inline void SetSandProfile(uint8_t units, double unitWeight, double phi, double depth) {
    SetTestLayers(units, {TTestLayerRow{TMaterial::Sand, 0.0, depth, unitWeight}}, [phi](TLayer& l, const TTestLayerRow&) {
        l.Drained = true;
        l.FrictionAngle = phi;
        l.ClayDrainedFrictionAngle = phi;
        l.SPTDataAvailable = true;
        l.SPTN_60 = 20;
        l.SPTN1_60 = 20;
    });
}

// The ground under the gravity and cantilever wall checks: one sand layer
// 60 ft or m deep with the backfill's unit weight (110 pcf or 17 kN/m^3) and
// the given friction angle; separator '.', shallow-foundation FS 3.
inline void SetWallCheckProfile(uint8_t units, double phi = 30.0) {
    SetTestLayers(units, {TTestLayerRow{TMaterial::Sand, 0.0, 60.0, units == 1 ? 17.0 : 110.0}},
                  [phi](TLayer& l, const TTestLayerRow&) {
                      l.FrictionAngle = phi;
                      l.Drained = true;
                  });
    DecimalSeparator = '.';
    ShallowFoundationFS = 3.0;
}

// Medium dense sand, 120 pcf and 32 degrees, 100 ft deep.
inline void SetDefaultSandUS() { SetSandProfile(0, 120.0, 32.0, 100.0); }
// The same sand in SI: 18.85 kN/m^3 (120 pcf), 30 m deep.
inline void SetDefaultSandSI() { SetSandProfile(1, 18.85, 32.0, 30.0); }

// PZ27: Ix 184.2 in^4/ft, Sx 30.2 in^3/ft.
inline TSheetPile PZ27() {
    TSheetPile p;
    p.USAName = "PZ27";
    p.Ix = 184.2;
    p.Sx = 30.2;
    return p;
}

// The flexible wall page's defaults with PZ27, on the program's profile as it
// stands.
inline TFlexWallDesignInput FlexWallInputOnTheProfile(uint8_t units) {
    TFlexWallDesignInput in = FlexWallDefaultInput(units, PZ27());
    in.Profile = CurrentSoilProfile();
    return in;
}

// The wall checks' defaults on the program's profile, with its bearing factor
// of safety.
template <class TInput>
TInput OnTheProfile(TInput In) {
    In.Profile = CurrentSoilProfile();
    In.BearingFactorOfSafety = ShallowFoundationFS;
    return In;
}
inline TGravityWallInput GravityWallInputOnTheProfile(uint8_t units) {
    return OnTheProfile(DefaultGravityWallInput(units));
}
inline TCantileverWallInput CantileverWallInputOnTheProfile(uint8_t units) {
    return OnTheProfile(DefaultCantileverWallInput(units));
}

}  // namespace walltest
