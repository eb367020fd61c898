#pragma once
// The picture of the slope drawing that is saved and printed: the drawing
// with what the page shows around it, a title, the circle shown with its
// factor of safety, and the length unit of both axes, each line whole.
#include <QImage>
#include <QString>
#include <QStringList>

struct TSlopeGraphTexts {
    QString Title;    // "SLOPE STABILITY - SIMPLIFIED BISHOP METHOD"
    QString Circle;   // the circle shown and its factor of safety; empty for none
    QString Units;    // "X AND Y IN ft."
    QStringList Lines() const;
};

// The drawing's picture under the title and the circle's line, the units
// below it, on white, wide enough for every line.
QImage SlopeGraphPicture(const QImage& Drawing, const TSlopeGraphTexts& Texts);

struct TSlopePageControls;
// The texts of the page as it stands: the method, the circle shown (the
// selected row of the results) and the length unit.
TSlopeGraphTexts SlopeGraphTextsOfPage(const TSlopePageControls& Page);
// SlopeGraphPicture of the page's drawing and texts.
QImage SlopeGraphOfPage(const TSlopePageControls& Page);
