#include "windows/arts/TROV_EditLight.h"

#include <cstdio>

#include "core/FileLog.h"
#include "core/Lifetime.h"
#include "core/Timers.h"
#include "media/DataFolders.h"
#include "media/SharedPictures.h"
#include "media/TIJL_JpgToBmp.h"
#include "media/Tmainrole.h"
#include "media/Tqo_Mem8bit.h"
#include "media/Tqo_MrgFile.h"
#include "media/TsoundForm.h"
#include "scene/ImportantNewsHooks.h"
#include "scene/LightPreviewHooks.h"
#include "scene/MapRules.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TGameSession.h"
#include "ui/StageWindows.h"
#include "windows/arts/TROV_KFDemo.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"

TROV_EditLight* ROV_EditLight = nullptr;

namespace edit_light {

constexpr const char* kBackgroundArchive = "pic\\SceneBG.mrg";
constexpr const char* kBackgroundEntry = "g10002";
constexpr const char* kGaugeArchive = "FightPic\\FightPic.mrg";
constexpr const char* kGaugeEntry = "chip2";
constexpr const char* kLightArchives[] = {"pic\\KongFu6.mrg", "pic\\KongFu7.mrg"};
constexpr uint8_t kKeyed = 1;
constexpr int32_t kStripLeft = 768, kStripBase = 798, kStripFull = 834;
constexpr int32_t kGaugeTop = 10, kStripTop = 16, kStripHeight = 4;
constexpr int32_t kStandingAction = 2, kFacingRight = 6;

struct TPoint2 {
  int32_t x, y;
};
constexpr TPoint2 kTargets[] = {{280, 160}, {180, 200}, {80, 240}};
// The two casters' places: the lower (the creator's) and the upper.
constexpr TPoint2 kLowerFigure{600, 400}, kLowerGauge{555, 283};
constexpr TPoint2 kUpperGauge{525, 163};
constexpr int32_t kUpperOwnX = 600, kUpperPartnerX = 570, kUpperY = 280;
constexpr int32_t kStripBelowGauge = 7;

// An archive of the data folder, or nothing when it is missing (opening a
// missing one would make it).
std::unique_ptr<Tqo_MrgFile> OpenDataArchive(const char* name) {
  std::string path;
  if (!FindDataFile(name, path)) return nullptr;
  return std::make_unique<Tqo_MrgFile>(path);
}

// Loads the named entry of an open archive into `picture`; false (the
// picture untouched) when the archive lacks it.
bool LoadEntry(Tqo_Mem8bit& picture, Tqo_MrgFile& archive, const std::string& name) {
  const int32_t index = archive.IndexOf(name);
  if (index < 0) return false;
  archive.Seek(index, 0);
  picture.Clear();
  picture.LoadFromMrg(archive, index);  // a damaged picture keeps what it read
  return true;
}

std::string StageEntryName(int32_t light) {
  char text[16];
  std::snprintf(text, sizeof text, "1%.3d", light);
  return text;
}

}  // namespace edit_light

TROV_EditLight::TROV_EditLight() {
  LoadBackground();
  if (SceneCtrl) {
    SavedSceneMode = SceneCtrl->SceneMode;
    SceneCtrl->SceneMode = kLightPreviewMode;
  }
  if (!ROV_KFDemo) CreateGlobalWindow(ROV_KFDemo, "ROV_KFDemo", true);
  StageHooks.SysButtonsLater(false);
  ImportantNewsHooks.ShowLater(false);
  LoadGauge();
}

TROV_EditLight::~TROV_EditLight() = default;

void TROV_EditLight::LoadBackground() {
  namespace e = edit_light;
  // The decoder writes the rows of the 1200 x 600 rectangle (parts outside
  // a smaller picture stay black); nothing decodable leaves it all black.
  Background.SetSize(kBackgroundWidth, kBackgroundHeight);
  std::unique_ptr<Tqo_MrgFile> archive = e::OpenDataArchive(e::kBackgroundArchive);
  const int32_t index = archive ? archive->IndexOf(e::kBackgroundEntry) : -1;
  TIJL_JpgToBmp jpeg;
  if (index < 0 || !jpeg.OpenEntry(index, *archive) ||
      !Background.LoadFromJpeg(jpeg, TRect{0, 0, kBackgroundWidth, kBackgroundHeight})) {
    WriteErrorLog(std::string("light preview: the background ") + e::kBackgroundEntry + " of " + e::kBackgroundArchive +
                  " cannot be read");
  }
}

void TROV_EditLight::LoadGauge() {
  namespace e = edit_light;
  Gauge = std::make_unique<Tqo_Mem8bit>();
  std::unique_ptr<Tqo_MrgFile> archive = e::OpenDataArchive(e::kGaugeArchive);
  if (!archive || !e::LoadEntry(*Gauge, *archive, e::kGaugeEntry))
    WriteErrorLog(std::string("light preview: no gauge picture ") + e::kGaugeEntry + " in " + e::kGaugeArchive);
  Gauge->SetColorKeyEnabled(e::kKeyed);
  Gauge->SetColorKey(0);
}

void TROV_EditLight::LoadStage(size_t stage, int32_t light) {
  namespace e = edit_light;
  Tqo_Mem8bit& picture = *Stages[stage];
  const std::string name = e::StageEntryName(light);
  bool loaded = false;
  for (const char* archiveName : e::kLightArchives) {
    std::unique_ptr<Tqo_MrgFile> archive = e::OpenDataArchive(archiveName);
    if (archive && e::LoadEntry(picture, *archive, name)) {
      loaded = true;
      break;
    }
  }
  if (!loaded) {
    // A light of neither archive shows nothing (not the light it replaces).
    picture.Clear();
    WriteErrorLog("light preview: no light picture " + name);
  }
  picture.SetColorKeyEnabled(e::kKeyed);
  picture.SetColorKey(0);
}

void TROV_EditLight::SetEffect(int32_t creatorId, int32_t partnerId, int32_t pictureMode,
                               const std::string& soundName, int32_t light1, int32_t light2, int32_t light3,
                               int32_t light4) {
  Lights = {light1, light2, light3, light4};
  int32_t total = 0;
  for (size_t i = 0; i < Lights.size(); ++i) {
    Frames[i] = Lights[i] <= kShortLightLast ? kShortLightFrames : kLongLightFrames;
    total += Frames[i];
    Counts[i] = total;
    // Picture mode 2 reuses the pictures of the running preview.
    if (pictureMode == 1 || !Stages[i]) Stages[i] = std::make_unique<Tqo_Mem8bit>();
    LoadStage(i, Lights[i]);
  }
  CreatorId = creatorId;
  PartnerId = partnerId;
  SoundName = soundName;
  PlaySound();
  if (pictureMode == 1 || !Watch) Watch = std::make_unique<ROVTime>();
  Step = 0;
}

void TROV_EditLight::PlaySound() {
  if (SoundName.empty()) return;
  ++SoundStarts;
  PlaySoundEffect(SoundName, true);
}

void TROV_EditLight::Restart() {
  Step = 0;
  Layer1Frame = 0;
  Layer2Frame = 0;
  PlaySound();
}

int32_t TROV_EditLight::OwnQiStripRight(int32_t current, int32_t maximum) {
  namespace e = edit_light;
  if (current <= 0) return e::kStripBase;
  const int32_t quotient = maximum / current;
  if (quotient <= 0) return e::kStripBase + kGaugePhases;
  return e::kStripBase + kGaugePhases / quotient;
}

// --- Timeline -------------------------------------------------------------------

void TROV_EditLight::Animate() {
  if (Watch) Watch->Mark();
  Layer1Rect = TRect{0, kLightSide * Layer1Frame, kLightSide, kLightSide * Layer1Frame + kLightSide};
  Layer2Rect = TRect{0, kLightSide * Layer2Frame, kLightSide, kLightSide * Layer2Frame + kLightSide};
  GaugePhase = (GaugePhase + 1) % kGaugePhases;
  Action = kCastingAction;
  Direction = kFacingLeft;
  const int32_t interval = StepMs();
  if (Watch && Watch->IntervalPassed(interval)) FigureFrame = (FigureFrame + 1) % kFigureFrames;
  if (Ended()) {
    Action = kEndedAction;
    Layer1Stage = kLayerOff;
    Layer2Stage = kLayerOff;
    return;
  }
  if (!Watch || !Watch->IntervalPassed(interval)) return;
  SetLayers(Step);
  AdvanceFrames(Step);
  ++Step;
}

void TROV_EditLight::SetLayers(int32_t t) {
  const int32_t c1 = Counts[0], c2 = Counts[1], c3 = Counts[2], c4 = Counts[3];
  auto set = [this](uint8_t first, uint8_t second) {
    Layer1Stage = first;
    Layer2Stage = second;
  };
  if (t >= 0 && t <= c1 - 2) set(0, kLayerOff);
  else if (t == c1 - 1) set(0, 1);
  else if (t >= c1 && t <= c2 - 3) set(kLayerOff, 1);
  else if (t == c2 - 2) set(2, 1);
  else if (t >= c2 - 1 && t <= c3 - 4) set(2, kLayerOff);
  else if (t == c3 - 3) set(2, 3);
  else if (t >= c3 - 2 && t <= c4 - 5) set(kLayerOff, 3);
  // Step c4 - 4 keeps the layers as they are.
}

void TROV_EditLight::AdvanceFrames(int32_t t) {
  const int32_t c1 = Counts[0], c2 = Counts[1], c3 = Counts[2], c4 = Counts[3];
  auto advance = [](uint8_t& frame, int32_t frames) {
    frame = static_cast<uint8_t>(frame + 1);
    if (frame >= frames) frame = 0;
  };
  if (t >= 0 && t <= c1 - 1) advance(Layer1Frame, Frames[0]);
  if (t >= c1 - 1 && t <= c2 - 2) advance(Layer2Frame, Frames[1]);
  if (t >= c2 - 2 && t <= c3 - 3) advance(Layer1Frame, Frames[2]);
  if (t >= c3 - 3 && t <= c4 - 4) advance(Layer2Frame, Frames[3]);
}

// --- Drawing --------------------------------------------------------------------

void TROV_EditLight::DrawGauges(Tqo_PlainPic& target, int32_t x, int32_t y, int32_t stripRight) {
  namespace e = edit_light;
  if (!Gauge) return;
  const TRect animated{e::kStripLeft, e::kGaugeTop, e::kStripBase + GaugePhase, e::kGaugeTop + e::kStripHeight};
  const TRect strip{e::kStripLeft, e::kStripTop, stripRight, e::kStripTop + e::kStripHeight};
  target.DrawRect(x, y, e::kKeyed, animated, *Gauge);
  target.DrawRect(x, y + e::kStripBelowGauge, e::kKeyed, strip, *Gauge);
}

void TROV_EditLight::DrawCaster(Tqo_PlainPic& target, const Tqo_Man& man, int32_t x, int32_t y) {
  if (Mainrole) Mainrole->DrawPlayer(target, x, y, man.LookRecord(), Action, Direction, FigureFrame);
}

void TROV_EditLight::DrawLayer(Tqo_PlainPic& target, uint8_t stage, const TRect& source) {
  if (stage >= Stages.size() || !Stages[stage]) return;
  target.DrawRectAdditive(EffectX, EffectY, edit_light::kKeyed, source, *Stages[stage]);
}

void TROV_EditLight::Draw(Tqo_PlainPic& target) {
  namespace e = edit_light;
  target.Draw(kBackgroundX, kBackgroundY, 0, Background);
  const int32_t ownId = OwnRoleId();
  const int32_t ownStrip = OwnQiStripRight(Role ? Role->Qi : 0, Role ? Role->MaxQi : 0);
  const Tqo_Man* own = OwnMan();
  if (ownId != PartnerId) {
    if (own) DrawCaster(target, *own, e::kLowerFigure.x, e::kLowerFigure.y);
    DrawGauges(target, e::kLowerGauge.x, e::kLowerGauge.y, ownStrip);
    const Tqo_Man* partner = PartnerId != 0 ? ManOfId(PartnerId) : nullptr;
    if (partner) {
      DrawCaster(target, *partner, e::kUpperPartnerX, e::kUpperY);
      DrawGauges(target, e::kUpperGauge.x, e::kUpperGauge.y, e::kStripFull);
    }
  } else {
    if (own) DrawCaster(target, *own, e::kUpperOwnX, e::kUpperY);
    DrawGauges(target, e::kUpperGauge.x, e::kUpperGauge.y, ownStrip);
    const Tqo_Man* creator = ManOfId(CreatorId);
    if (creator) {
      DrawCaster(target, *creator, e::kLowerFigure.x, e::kLowerFigure.y);
      DrawGauges(target, e::kLowerGauge.x, e::kLowerGauge.y, e::kStripFull);
    }
  }
  if (Mainrole)
    for (const e::TPoint2& p : e::kTargets)
      Mainrole->DrawFigure(target, p.x, p.y, kTargetLook, e::kStandingAction, e::kFacingRight, FigureFrame);
  if (Layer1Stage != kLayerOff) DrawLayer(target, Layer1Stage, Layer1Rect);
  if (Layer2Stage != kLayerOff) DrawLayer(target, Layer2Stage, Layer2Rect);
}

void InstallLightPreviewHooks() {
  LightPreviewHooks.Draw.Set([] {
    if (ROV_EditLight && WorkPicture) ROV_EditLight->Draw(*WorkPicture);
  });
  LightPreviewHooks.Animate.Set([] {
    if (ROV_EditLight) ROV_EditLight->Animate();
  });
  StageLifetime().Record("light preview hooks", nullptr, [](void*) {
    LightPreviewHooks.Draw.Clear();
    LightPreviewHooks.Animate.Clear();
  });
}
