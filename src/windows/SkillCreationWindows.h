#pragma once
// The wizard of creating a self-made martial art (the light chooser is
// windows/TDru_BuildLight.h with its strip windows/TDru_LightForm.h, the
// preview windows/TROV_EditLight.h with its window windows/TROV_KFDemo.h);
// and the sea-zone building session that the headquarters entry block
// closes.
#include <cstdint>
#include <string>
#include <vector>

#include "windows/ServiceWindows.h"

// Least version: keeps its variant, mode, step, partners and art text and shows; no wizard pages are drawn or used
class TDru_MainWugon : public TServiceWindow {
 public:
  explicit TDru_MainWugon(int32_t variant, int32_t mode = 0) : Variant(variant), Mode(mode) {}
  void Start() { ShowWith("Start", {Variant}); }
  void NextStep() { ++Step; }
  void SetArtText(const std::string& text) { ArtText = text; }
  void SetPartners(int32_t first, int32_t second) {
    FirstPartner = first;
    SecondPartner = second;
  }
  // The answer of "请邀请合体技对象".
  void InviteAnswer(bool ok, int32_t /*tag*/) { Record("InviteAnswer", {ok ? 1 : 0}); }
  // Closes the wizard: an unfinished creation that reached its light step
  // (step 3, or 4 for variant 1) is called off with the server ([96 0A]);
  // then the modal state ends and the window is freed (the global cleared).
  void Close();
  bool Finished = false;
  const int32_t Variant;
  const int32_t Mode;
  int32_t Step = 0;
  std::string ArtText;
  int32_t FirstPartner = 0, SecondPartner = 0;
};

// Least version: the open flags only; no building session or sea-zone editor exists
class TSea_Build {
 public:
  bool EditorOpen = true;
};

extern TDru_MainWugon* Dru_MainWugon;
extern TSea_Build* Sea_Build;
