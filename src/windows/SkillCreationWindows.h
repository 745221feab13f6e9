#pragma once
// The windows of creating a self-made martial art: the wizard and the light
// effect chooser with its scene object (the preview of a light effect is
// windows/TROV_EditLight.h with its window windows/TROV_KFDemo.h); and the
// sea-zone building session that the headquarters entry block closes.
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

// Least version: keeps the effects it picked and shows; no effects are drawn or chosen
class TDru_LightForm : public TServiceWindow {
 public:
  // Distinct random effect numbers 1..120.
  void PickEffects();
  // The scene mode comes back from the light step's, the modal state ends
  // and the chooser is freed (the global cleared).
  void CloseInstance();
  // Calls the choice off: while the chooser's scene object is choosing
  // (state 1 or 2) the server is told ([96 0A]); the chooser closes and its
  // scene object is freed.
  void CancelChoice();
  std::vector<int32_t> Effects;
};

// Least version: keeps the art it was started for; nothing is drawn
class TDru_BuildLight {
 public:
  // Starts choosing the lights of an art (state 1).
  void Start(uint16_t art) {
    Art = art;
    State = 1;
  }
  uint16_t Art = 0;
  uint8_t State = 0;  // 0 idle, 1 and 2 a choice is under way
};

// Least version: the open flags only; no building session or sea-zone editor exists
class TSea_Build {
 public:
  bool EditorOpen = true;
};

extern TDru_MainWugon* Dru_MainWugon;
extern TDru_LightForm* Dru_LightForm;
extern TDru_BuildLight* Dru_BuildLight;
extern TSea_Build* Sea_Build;
