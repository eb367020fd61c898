#pragma once
// The edits of the slope page's typed numbers, by field: the page gathers
// their texts through these tables and nowhere else.
#include "model/FieldReading.h"
#include "slope/SlopeInputs.h"
#include "slope/ui/SlopeLimitEdit.h"
#include "slope/ui/SlopePageControls.h"

#include <QLineEdit>

// The edit of each seismic field: the page gathers their texts and clears
// their typed marks through it.
inline constexpr TFieldTable<TSeismicField, QLineEdit* TSlopePageControls::*> kSeismicFieldEdits({
    {TSeismicField::HorizontalPGA, &TSlopePageControls::EDTPGAh},
    {TSeismicField::VerticalPGA, &TSlopePageControls::EDTPGAv},
    {TSeismicField::QuasiStaticShare, &TSlopePageControls::EDTQuasiStaticRatio},
    {TSeismicField::ResidualFriction, &TSlopePageControls::EDTResidualFrictionRatio},
    {TSeismicField::ResidualCohesion, &TSlopePageControls::EDTResidualCohesionRatio},
});

// The edit of each of the page's other fields.
inline constexpr TFieldTable<TSlopeField, QLineEdit* TSlopePageControls::*> kSlopeFieldEdits({
    {TSlopeField::MinimumDepth, &TSlopePageControls::EDTMinSlopeDepth},
    {TSlopeField::GridSpacing, &TSlopePageControls::EDTSlopeGridSpacing},
    {TSlopeField::XMin, &TSlopePageControls::EDTSlopeXMin},
    {TSlopeField::XMax, &TSlopePageControls::EDTSlopeXMax},
    {TSlopeField::YMin, &TSlopePageControls::EDTSlopeYMin},
    {TSlopeField::YMax, &TSlopePageControls::EDTSlopeYMax},
});

// The texts of the page's other fields: the minimum depth's text unless it
// is blank (no depth given); the grid spacing's text as it stands (it is read
// only when the spacing is marked stale); a drawing limit's text only when it
// differs from the text code last showed there, so a stored limit is never
// re-read from its rounded text.
inline TFieldTexts<TSlopeField> SlopeFieldTexts(const TSlopePageControls& w) {
    return GatherFieldTexts<TSlopeField>([&w](TSlopeField f) -> std::optional<std::string> {
        const QLineEdit& e = *(w.*kSlopeFieldEdits[f]);
        bool given = true;
        if (f == TSlopeField::MinimumDepth) given = !e.text().trimmed().isEmpty();
        else if (f != TSlopeField::GridSpacing) given = slope_limits::Changed(e);
        if (!given) return std::nullopt;
        return e.text().toStdString();
    });
}

// The edit of a field written back after a reading.
inline QLineEdit& SlopeFieldEdit(const TSlopePageControls& w, TSlopeField Field) { return *(w.*kSlopeFieldEdits[Field]); }
