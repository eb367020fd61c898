#pragma once
// The footing settlements on the program's profile and overburden choice
// (`FullOverburden`, `OverburdenThickness`) as a test or a page run leaves
// them: the values a hand calculation on the global layer table checks.
#include "model/Globals.h"
#include "model/SoilProfile.h"
#include "shallow/Settlement.h"

inline TFootingOverburden ProgramOverburden() { return TFootingOverburden{FullOverburden, OverburdenThickness}; }

inline double ProgramImmediateSettlement(double B, double L, double Df, double q) {
    return FootingImmediateSettlement(CurrentSoilProfile(), ProgramOverburden(), B, L, Df, q);
}

inline TConsolidationSettlement ProgramConsolidation(double B, double L, double Df, double q) {
    return FootingConsolidationSettlement(CurrentSoilProfile(), ProgramOverburden(), B, L, Df, q);
}

inline double ProgramConsolidationSettlement(double B, double L, double Df, double q) {
    return ProgramConsolidation(B, L, Df, q).Settlement;
}
