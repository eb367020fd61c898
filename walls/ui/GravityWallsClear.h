#pragma once
// The Gravity/Cantilever Walls page for a new project (Clear Data).
class TGravityWallsPage;

// Both sub-pages forget their typed inputs and their last outcome: each
// writes its defaults when it is next shown, as on a fresh start.
void ClearGravityWallsPage(TGravityWallsPage& Page);
