#include "sea/windows/ShipWindows.h"

#include "core/Lifetime.h"
#include "ui/TDru_Editor.h"

TDru_BuildShip* Dru_BuildShip = nullptr;
TDru_SelReBuildShip* Dru_SelReBuildShip = nullptr;
TDru_SeaSupply* Dru_SeaSupply = nullptr;

void TDru_SeaSupply::EditorPressed(int32_t row) {
  if (CurrentRow == row) return;
  if (CurrentRow != -1) CheckRow(CurrentRow);
  CurrentRow = row;
}

void InstallSeaSupplyHooks() {
  AmountEditorHooks.RowPressed.Set([](int32_t row) {
    if (Dru_SeaSupply) Dru_SeaSupply->EditorPressed(row);
  });
  StageLifetime().Record("AmountEditorHooks", &AmountEditorHooks,
                         [](void* hooks) { static_cast<TAmountEditorHooks*>(hooks)->RowPressed.Clear(); });
}
