#pragma once
// The values of a soil profile that nobody typed and that the correlations
// did not give as they stand: an estimate held to the range of its
// correlation or of the program, one found from a substitute datum, and the
// values a layer without soil data is designed on. The Strength Parameters
// page marks their cells and lists them, the settlement result and its file
// name the held compression indices, and a run on assumed values says so.
//
// The notices are worked out from the profile as a strength refresh leaves
// it (its layers with their derived values and the sources in force); they
// read nothing else and change nothing.
#include "model/SoilProfile.h"

#include <string>
#include <vector>

// The value a notice is about: the column of the strength grid that shows it.
enum class TNoticeValue { Drainage, UnitWeight, Cohesion, FrictionAngle, Cc, Cr };

enum class TNoticeKind {
    Held,      // an estimate held to a range: the correlation gave another value
    Derived,   // an estimate from a substitute datum (the cone unit weight)
    Assumed,   // a default of the program: the layer has no data for it
};

struct TEstimateNotice {
    int Layer = 0;  // 1 .. LayerCount
    TNoticeValue Value = TNoticeValue::Cohesion;
    TNoticeKind Kind = TNoticeKind::Held;
    // "LAYER 2: Cc BY THE CORRELATIONS IS 42.10; IT IS HELD AT 20.00, THE TOP
    // OF ITS RANGE: TYPE A MEASURED Cc ON THE STRENGTH PARAMETERS PAGE"
    std::string Text;
    bool operator==(const TEstimateNotice&) const = default;
};

// The held and derived estimates of the profile, by layer: the cohesion of
// the liquidity index at the plastic limit (a water content below it), a
// cohesion held at the top of its range, a Cc or Cr held to 0 .. 20, and the
// Cc and Cr of a fine layer without index properties, from the void ratio
// of its unit weight (named with that weight). Strengths typed by hand (the sources
// in force are the input data) have none.
std::vector<TEstimateNotice> HeldEstimateNotices(const TSoilProfile& Profile);

// The values of layers that have no data for them, the program's defaults:
// the drainage of a layer without a soil type (the material is the
// default), the unit weight of one without a dry unit weight, blow count,
// cone reading or USCS symbol, and the strength of one without a blow count
// or cone reading (nor, undrained, a PI or liquidity index) while the
// strengths are not typed by hand; one notice per value, naming it and its
// source.
std::vector<TEstimateNotice> AssumedValueNotices(const TSoilProfile& Profile);

// Both lists, the held estimates first.
std::vector<TEstimateNotice> EstimateNotices(const TSoilProfile& Profile);

// Whether layer K has no soil data beyond its depths.
bool LayerHasOnlyDepths(const TLayer& Layer);

// The notices about Cc and Cr of the layers that a settlement of the
// profile uses (silt, clay and organic layers), one line each: the held and
// derived estimates, then each such layer without a compression index
// (CompressionIndexKnown), whose consolidation settlement is not computed;
// empty when every compression index is as its data give it.
std::vector<std::string> CompressionIndexNotices(const TSoilProfile& Profile);

// One text of the assumed values of the profile for a run on it: "THE
// DESIGN USES VALUES NOBODY TYPED: LAYER 1 ..." and the list; empty when no
// layer is one of depths only.
std::string AssumedValuesRunNotice(const TSoilProfile& Profile);

// What a run on the profile says of the values it rests on: the held
// compression indices (CompressionIndexNotices) when the run reports a
// settlement, then the assumed values (AssumedValuesRunNotice); one text
// each, empty when the run rests only on typed values and estimates as
// their correlations give them. Every page's run and result file says these.
std::vector<std::string> RunEstimateNotices(const TSoilProfile& Profile, bool Settlement);
