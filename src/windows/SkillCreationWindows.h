#pragma once
// The windows of creating a self-made martial art after the wizard
// (windows/TDru_MainWugon.h): the light effect chooser with its scene
// object, the preview of a light effect with its demonstration window; and
// the sea-zone building session that the headquarters entry block closes.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "windows/ServiceWindows.h"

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
  // The light step the wizard hands over to: the sound list and a sound
  // row of the pop-up (both recorded only), the close (as CloseInstance,
  // back to SavedSceneMode) and the cancel (as CancelChoice).
  void FillSoundList() { Record("FillSoundList"); }
  void ChooseSound(int32_t row) { Record("ChooseSound", {row}); }
  void Close();
  void Cancel() { CancelChoice(); }
  std::vector<int32_t> Effects;
  // The scene mode when the strip was made.
  int32_t SavedSceneMode = 0;
  TDru_LightForm();
};

// Least version: keeps the art it was started for; nothing is drawn
class TDru_BuildLight {
 public:
  // Starts choosing the lights of an art (state 1).
  void Start(uint16_t art) {
    Art = art;
    State = 1;
  }
  // No offer is computed yet.
  void SetOfferLimits() {}
  uint16_t Art = 0;
  uint8_t State = 0;  // 0 idle, 1 and 2 a choice is under way
  // What the wizard hands over: the reference art, its level, the kind's
  // basic level, the partner's reference art (combined), the name, the
  // kind code, the mode (1 solo, 2 combined, 3 light change) and the four
  // stage lights (index 1..4).
  uint16_t SkillId = 0, ReferenceLevel = 0, BasicLevel = 0, PartnerReference = 0;
  std::string Name;
  uint8_t Kind = 0, Mode = 0;
  std::array<int32_t, 5> StageLights{};
};

// Least version: keeps the effects it loaded; no preview is drawn
class TROV_EditLight {
 public:
  struct TEffect {
    int32_t Creator = 0, Value = 0, Stage = 0;
    std::string Name;
    uint8_t B12 = 0, B11 = 0, B10 = 0, B9 = 0;
  };
  void SetEffect(const TEffect& effect) { Loaded.push_back(effect); }
  std::vector<TEffect> Loaded;
  bool DemoOpen = true;  // the demonstration window (TROV_KFDemo)
};

// Least version: ClosePreview only frees the preview's scene object and itself; no preview window is drawn
class TROV_KFDemo : public TServiceWindow {
 public:
  void ClosePreview();
};

// Least version: the open flags only; no building session or sea-zone editor exists
class TSea_Build {
 public:
  bool EditorOpen = true;
};

extern TDru_LightForm* Dru_LightForm;
extern TDru_BuildLight* Dru_BuildLight;
extern TROV_EditLight* ROV_EditLight;
extern TROV_KFDemo* ROV_KFDemo;
extern TSea_Build* Sea_Build;
