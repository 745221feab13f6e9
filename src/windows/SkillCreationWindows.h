#pragma once
// The sea-zone building session that the headquarters entry block closes.
// (The self-made art's windows are windows/TDru_MainWugon.h with its pop-up
// windows/TDru_WugonPop.h, the light chooser windows/TDru_BuildLight.h with
// its strip windows/TDru_LightForm.h and the preview
// windows/TROV_EditLight.h with its window windows/TROV_KFDemo.h.)

// Least version: the open flags only; no building session or sea-zone editor exists
class TSea_Build {
 public:
  bool EditorOpen = true;
};

extern TSea_Build* Sea_Build;
