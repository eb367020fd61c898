#pragma once
// The edit of the Gravity Walls page that each field of the stability checks
// is read from (the page's one table of its fields).
#include "walls/WallCheckCommon.h"

class QLineEdit;
struct TGravityWallsPageControls;

QLineEdit* GravityWallsFieldEdit(const TGravityWallsPageControls& Page, TWallField Field);
