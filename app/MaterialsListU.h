#pragma once
// The materials pick list: the soil types of the materials file. Opened
// beside the pointer by the layer grid of the Geotechnical Data page (and by
// the fill grid of the Slope Stability page); confirming writes the material
// into the layer (or fill) and the grid cell, re-enables the grid and closes.
// Created once at start-up; closing only hides it.
#include "app/PickListWindow.h"
#include "model/Globals.h"

class QLabel;
class TElasticForm;
class TFRMMain;
class TStringGrid;

class TFRMMaterials : public TPickListWindow {
public:
    explicit TFRMMaterials(TFRMMain& Main, QWidget* parent = nullptr);
    ~TFRMMaterials() override;

    void FormCreate();
    void FormShow();
    void FormActivate() override;
    void FormClose() override;
    void SGRDMaterialsSelectCell(int ACol, int ARow, bool& CanSelect);
    void BitBtn1Click() override;  // OK
    void BitBtn2Click() override;  // Cancel

    QLabel* LBLSoilType = nullptr;  // "SOIL TYPE"
    TStringGrid* SGRDMaterials = nullptr;
    TElasticForm* ElasticForm1 = nullptr;

    // The fill-material grid of the Slope Stability page; the slope page sets
    // it when it builds that grid (null until then).
    TStringGrid* SGFillMaterials = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void ConfirmForLayer();
    void ConfirmForFill();
};

// The window made at start-up (null until then).
extern TFRMMaterials* FRMMaterials;

// The family a soil-type text names by its last four characters ("AVEL"
// gravel, "SAND", "SILT", "CLAY"); false for any other ending.
bool MaterialFromSoilTypeEnding(const QString& SoilType, TMaterial& Material);
