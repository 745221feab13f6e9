#include "windows/arts/TDru_BuildLight.h"

#include <algorithm>
#include <cstdio>

#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "media/CharacterSet.h"
#include "media/SharedPictures.h"
#include "media/TRect.h"
#include "media/Tqo_Chinese.h"
#include "media/Tqo_Mem8bit.h"
#include "media/Tqo_MrgFile.h"
#include "media/Tqo_PlainPic.h"
#include "platform/Input.h"
#include "scene/LightChooserHooks.h"
#include "windows/arts/TDru_LightForm.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "world/arts/LBW_KFManager.h"
#include "world/role/Tqo_Role.h"

TDru_BuildLight* Dru_BuildLight = nullptr;

namespace build_light {

using B = TDru_BuildLight;

constexpr const char* kArchive = "pic\\DruGame4.mrg";
constexpr uint8_t kKeyed = 1;
constexpr uint16_t kKeyColour = 0;
constexpr uint8_t kInnerPowerKind = 5;  // the basic inner power's record
constexpr uint16_t kPageColour = 2113;
constexpr int32_t kPageX = 750, kPageY = 263, kPageLineStep = 15;
constexpr int32_t kTitleX = 255, kTitleY = 27, kTitleWidth = 294, kTitleHeight = 60;
constexpr int32_t kStageTop = 98;
constexpr int32_t kFirstRowTop = 204, kSecondRowTop = 288;
constexpr int32_t kTextLine = 16, kTextWrap = 100;

struct TOfferRow {
  int32_t most, rows, sounds;
};
constexpr TOfferRow kOffers[] = {{34, 8, 30},  {39, 9, 40},   {44, 10, 50},  {49, 11, 60},
                                 {54, 12, 70}, {59, 13, 80},  {64, 14, 90},  {69, 15, 100},
                                 {74, 16, 110}, {79, 17, 120}, {84, 18, 120}};

// A fresh picture; a keyed one leaves out colour 0.
std::unique_ptr<Tqo_Mem8bit> NewPicture(bool keyed) {
  auto p = std::make_unique<Tqo_Mem8bit>();
  if (keyed) {
    p->SetColorKeyEnabled(kKeyed);
    p->SetColorKey(kKeyColour);
  }
  return p;
}

// The source rectangle of the animation frame (1..6) in a light strip.
TRect FrameRect(int32_t frame) {
  return TRect{0, B::kFrameSize * (frame - 1), B::kFrameSize, B::kFrameSize * frame};
}

bool Within(int32_t v, int32_t low, int32_t high) { return v >= low && v <= high; }

}  // namespace build_light

TDru_BuildLight::TDru_BuildLight() {
  using namespace build_light;
  Archive = std::make_unique<Tqo_MrgFile>(kArchive);
  Background = NewPicture(false);
  Title = NewPicture(false);
  LoadPicture(*Background, "cwugon");
  LoadPicture(*Title, "cwtitle");
  DragPicture = NewPicture(true);
  for (int32_t i = 1; i <= 4; ++i) StagePictures[static_cast<size_t>(i)] = NewPicture(true);
  for (int32_t t = 1; t <= kThumbnails; ++t) Thumbnails[static_cast<size_t>(t)] = NewPicture(false);
  LoadPage();
  FrameTime = GameClockMs();
}

TDru_BuildLight::~TDru_BuildLight() = default;

// --- Offer ------------------------------------------------------------------------------

TDru_BuildLight::TOffer TDru_BuildLight::OfferFor(int32_t score) {
  for (const auto& row : build_light::kOffers)
    if (score <= row.most) return {row.rows, row.sounds};
  return {kMostRows, kMostSounds};
}

int32_t TDru_BuildLight::Score() const {
  const int32_t inner = Role ? Role->BasicSkills[build_light::kInnerPowerKind].Level : 0;
  const int64_t thousandths = 25 * int64_t{BasicLevel} + 25 * int64_t{inner} + 450 * int64_t{ReferenceLevel};
  int64_t whole = thousandths / 1000;
  const int64_t rest = thousandths % 1000;
  if (rest > 500 || (rest == 500 && whole % 2 == 1)) ++whole;
  return static_cast<int32_t>(whole);
}

void TDru_BuildLight::SetOfferLimits() {
  const int32_t score = Mode == kLightChangeMode ? (Role ? Role->SkillLevel(SkillId) : 0) : Score();
  OfferScore = static_cast<uint16_t>(std::clamp(score, 0, 65535));
  const TOffer offer = OfferFor(OfferScore);
  Rows = offer.Rows;
  Sounds = offer.Sounds;
  State = 1;
}

void TDru_BuildLight::BeginLightChange() {
  Mode = kLightChangeMode;
  // The art to change is the one the command panel names.
  SkillId = CommandForm ? CommandForm->CreationArt : 0;
  Name = KFManager ? KFManager->SkillName(SkillId) : std::string();
  SetOfferLimits();
}

// --- Pictures ---------------------------------------------------------------------------

std::string TDru_BuildLight::LightEntry(int32_t light) {
  char name[16];
  std::snprintf(name, sizeof name, "L%.2d", light);
  return name;
}

bool TDru_BuildLight::LoadPicture(Tqo_Mem8bit& picture, const std::string& name) {
  if (name.empty() || !Archive) return false;
  const int32_t index = Archive->IndexOf(name);
  if (index < 0) return false;
  Tqo_Mem8bit loaded;
  Archive->Seek(index, 0);
  if (!loaded.LoadFromMrg(*Archive, index)) return false;
  const bool keyed = picture.KeyedFor(build_light::kKeyed);
  const uint16_t key = picture.ColorKey();
  picture = std::move(loaded);
  picture.SetColorKeyEnabled(keyed ? build_light::kKeyed : 0);
  picture.SetColorKey(key);
  return true;
}

void TDru_BuildLight::LoadStagePicture(int32_t slot, int32_t light) {
  if (slot < 1 || slot > 4) return;
  Tqo_Mem8bit& picture = *StagePictures[static_cast<size_t>(slot)];
  if (!LoadPicture(picture, LightEntry(light))) picture.Clear();
}

void TDru_BuildLight::LoadPage() {
  for (int32_t t = 1; t <= kThumbnails; ++t) {
    const int32_t light = FirstLight + t - 1;
    // A light that does not load keeps the thumbnail it showed.
    if (LoadPicture(*Thumbnails[static_cast<size_t>(t)], LightEntry(light))) ThumbnailLights[static_cast<size_t>(t)] = light;
  }
}

void TDru_BuildLight::PageUp() {
  if (Page <= 1) return;
  --Page;
  if (Page < 2) return;
  FirstLight -= kLightsPerRow;
  LoadPage();
}

void TDru_BuildLight::PageDown() {
  if (Page >= Rows) return;
  ++Page;
  if (Page < 3) return;
  FirstLight += kLightsPerRow;
  LoadPage();
}

// --- Mouse ------------------------------------------------------------------------------

int32_t TDru_BuildLight::ThumbnailLeft(int32_t t) { return t <= 8 ? 84 * t - 18 : 84 * t - 690; }
int32_t TDru_BuildLight::ThumbnailTop(int32_t t) {
  return t <= 8 ? build_light::kFirstRowTop : build_light::kSecondRowTop;
}

int32_t TDru_BuildLight::ThumbnailAt(int32_t x, int32_t y) {
  using build_light::Within;
  for (int32_t t = 1; t <= kThumbnails; ++t) {
    const int32_t left = ThumbnailLeft(t), top = ThumbnailTop(t);
    if (Within(x, left, left + kFrameSize) && Within(y, top, top + kFrameSize)) return t;
  }
  return 0;
}

int32_t TDru_BuildLight::StageSlotAt(int32_t x, int32_t y) {
  using build_light::Within;
  for (int32_t i = 1; i <= 4; ++i)
    if (Within(x, 160 * i - 40, 160 * i + 40) && Within(y, build_light::kStageTop, build_light::kStageTop + kFrameSize))
      return i;
  return 0;
}

void TDru_BuildLight::MouseDown(uint8_t button, int32_t x, int32_t y) {
  if (button != platform::mbLeft || !Dru_LightForm) return;
  const int32_t t = ThumbnailAt(x, y);
  if (t == 0) return;
  LoadPicture(*DragPicture, LightEntry(FirstLight + t - 1));
  Dru_LightForm->DraggedIndex = t;
}

void TDru_BuildLight::MouseMove(int32_t x, int32_t y) {
  if (!Dru_LightForm || Dru_LightForm->DraggedIndex == 0) return;
  DragX = x;
  DragY = y;
}

void TDru_BuildLight::MouseUp(uint8_t button, int32_t x, int32_t y) {
  if (button != platform::mbLeft) return;
  const bool dragging = Dru_LightForm && Dru_LightForm->DraggedIndex != 0;
  const int32_t slot = StageSlotAt(x, y);
  if (dragging && slot != 0) {
    const int32_t light = FirstLight + Dru_LightForm->DraggedIndex - 1;
    LoadStagePicture(slot, light);
    StageLights[static_cast<size_t>(slot)] = light;
  }
  if (Dru_LightForm) Dru_LightForm->DraggedIndex = 0;
  DragX = DragY = 0;
}

// --- Frame ------------------------------------------------------------------------------

void TDru_BuildLight::Animate() {
  const uint32_t now = GameClockMs();
  if (now - FrameTime <= kFrameMs) return;
  Frame = Frame >= kFrames ? 1 : static_cast<uint8_t>(Frame + 1);
  FrameTime = now;
}

void TDru_BuildLight::Draw(Tqo_PlainPic& target) {
  using namespace build_light;
  target.Draw(0, 0, 0, *Background);
  if (ChineseText) {
    ChineseText->DrawTextToPic(kPageX, kPageY, 1, target, std::to_string(Page), kTextLine, kTextWrap, 0, kPageColour, 0);
    ChineseText->DrawTextToPic(kPageX, kPageY + kPageLineStep, 1, target, "/", kTextLine, kTextWrap, 0, kPageColour, 0);
    ChineseText->DrawTextToPic(kPageX, kPageY + 2 * kPageLineStep, 1, target, std::to_string(Rows), kTextLine, kTextWrap,
                               0, kPageColour, 0);
  }
  const int32_t titleTop = IsSimplifiedChinese(false) ? kTitleHeight : 0;
  target.DrawRect(kTitleX, kTitleY, 0, TRect{0, titleTop, kTitleWidth, titleTop + kTitleHeight}, *Title);
  // Before the first animation step there is no frame to show.
  if (Frame < 1 || Frame > kFrames) return;
  const TRect frame = FrameRect(Frame);
  for (int32_t i = 1; i <= 4; ++i)
    if (StageLights[static_cast<size_t>(i)] != 0)
      target.DrawRect(160 * i - 40, kStageTop, kKeyed, frame, *StagePictures[static_cast<size_t>(i)]);
  for (int32_t t = 1; t <= kThumbnails; ++t)
    target.DrawRect(ThumbnailLeft(t), ThumbnailTop(t), 0, frame, *Thumbnails[static_cast<size_t>(t)]);
  if (Dru_LightForm && Dru_LightForm->DraggedIndex != 0 && (DragX != 0 || DragY != 0))
    target.DrawRectAdditive(DragX - kFrameSize / 2, DragY - kFrameSize / 2, kKeyed, frame, *DragPicture);
}

// --- Hooks ------------------------------------------------------------------------------

void InstallLightChooserHooks() {
  LightChooserHooks.Draw.Set([] {
    if (Dru_BuildLight && WorkPicture) Dru_BuildLight->Draw(*WorkPicture);
  });
  LightChooserHooks.Animate.Set([] {
    if (Dru_BuildLight) Dru_BuildLight->Animate();
  });
  LightChooserHooks.MouseDown.Set([](uint8_t button, int32_t x, int32_t y) {
    if (Dru_BuildLight) Dru_BuildLight->MouseDown(button, x, y);
  });
  LightChooserHooks.MouseUp.Set([](uint8_t button, int32_t x, int32_t y) {
    if (Dru_BuildLight) Dru_BuildLight->MouseUp(button, x, y);
  });
  LightChooserHooks.MouseMove.Set([](int32_t x, int32_t y) {
    if (Dru_BuildLight) Dru_BuildLight->MouseMove(x, y);
  });
  StageLifetime().Record("light chooser hooks", nullptr, [](void*) {
    LightChooserHooks.Draw.Clear();
    LightChooserHooks.Animate.Clear();
    LightChooserHooks.MouseDown.Clear();
    LightChooserHooks.MouseUp.Clear();
    LightChooserHooks.MouseMove.Clear();
  });
}
