#pragma once
// The windows of creating a self-made martial art: the wizard and the
// preview of a light effect with its demonstration window (the light
// chooser is windows/TDru_BuildLight.h with its strip
// windows/TDru_LightForm.h); and the sea-zone building session that the
// headquarters entry block closes.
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

// Least version: keeps the effects it loaded; no preview is drawn
class TROV_EditLight {
 public:
  struct TEffect {
    int32_t Creator = 0, Value = 0, Stage = 0;
    std::string Name;
    uint8_t B12 = 0, B11 = 0, B10 = 0, B9 = 0;
  };
  void SetEffect(const TEffect& effect) { Loaded.push_back(effect); }
  // A preview started on this client: the two ids, the picture mode, the
  // sound file and the four stage lights.
  struct TStart {
    int32_t Creator = 0, Partner = 0, PictureMode = 0;
    std::string Sound;
    int32_t Lights[4] = {};
  };
  void SetEffect(int32_t creatorId, int32_t partnerId, int32_t pictureMode, const std::string& soundName, int32_t light1,
                 int32_t light2, int32_t light3, int32_t light4) {
    Started.push_back({creatorId, partnerId, pictureMode, soundName, {light1, light2, light3, light4}});
  }
  std::vector<TEffect> Loaded;
  std::vector<TStart> Started;
  bool DemoOpen = true;  // the demonstration window (TROV_KFDemo)
};

// Least version: the open flags only; no building session or sea-zone editor exists
class TSea_Build {
 public:
  bool EditorOpen = true;
};

extern TDru_MainWugon* Dru_MainWugon;
extern TROV_EditLight* ROV_EditLight;
extern TSea_Build* Sea_Build;
