#pragma once
// The edit of the Gravity Walls page that each field of the stability checks
// is read from (the page's one table of its fields).
#include "walls/WallCheckCommon.h"

class QLineEdit;
class TFRMMain;

QLineEdit* GravityWallsFieldEdit(const TFRMMain& Window, TWallField Field);
