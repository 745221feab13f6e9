#include "scene/TElmHandle.h"

#include <cstring>

#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "media/TRect.h"
#include "media/Tqo_MrgFile.h"
#include "media/Tqo_PlainPic.h"

Tqo_MrgFile* ScenePicArchive = nullptr;

void OpenScenePicArchive() { CreateGlobal(ProgramLifetime(), ScenePicArchive, "ScenePicArchive", "pic\\ScenePic.mrg"); }

namespace {

// The numbered archives the elements search now (those of the live scene
// map), nil while there is none.
const TScenePictureArchives* gSearched = nullptr;

constexpr uint8_t kKeyFlag = 1;

// The colours of tint indexes 1..9.
constexpr uint16_t kTints[10] = {0, 0x5000, 0x0640, 0x0014, 0x5640, 0x5014, 0x194A, 0x5294, 0x5000, 0x0C80};
constexpr uint8_t kLastTint = 9;

// Home plots and home interiors draw a few pieces of furniture shifted.
struct TPieceOffset {
  const char* name;
  int8_t dx, dy;
};
constexpr TPieceOffset kHomeOffsets[] = {{"2100602", 5, 2},  {"2100603", 10, 0}, {"2100604", 10, 0},
                                         {"2100605", 34, -6}, {"2100606", 10, 0}, {"2200607", 18, 0},
                                         {"2200608", 10, 0}, {"2200609", 17, -8}};

// Strips whose frames are narrower than their record says.
struct TStripWidth {
  const char* name;
  uint16_t width;
};
constexpr TStripWidth kStripWidths[] = {{"21031", 120}, {"21032", 76}, {"21033", 68},
                                        {"21034", 68},  {"21035", 72}, {"21036", 72}};

bool OnHomeMap(uint16_t map) {
  const int thousands = map / 1000;
  return thousands >= 21 && thousands <= 24;
}

}  // namespace

const char* const TScenePictureArchives::kNames[11] = {
    "pic\\Scene12.mrg", "pic\\Scene11.mrg", "pic\\Scene10.mrg", "pic\\Scene9.mrg", "pic\\Scene8.mrg", "pic\\Scene7.mrg",
    "pic\\Scene6.mrg",  "pic\\Scene5.mrg",  "pic\\Scene4.mrg",  "pic\\Scene3.mrg", "pic\\Scene2.mrg"};

TScenePictureArchives::TScenePictureArchives() {
  Archives.reserve(std::size(kNames));
  for (const char* name : kNames) Archives.push_back(std::make_unique<Tqo_MrgFile>(name));
  gSearched = this;
}

TScenePictureArchives::~TScenePictureArchives() {
  if (gSearched == this) gSearched = nullptr;
}

// --- LBWTime --------------------------------------------------------------------------------

void LBWTime::Mark() {
  if (!Armed) return;
  MarkTick = GameTickMs();
  Armed = 0;
}

bool LBWTime::Expired(int32_t ms) {
  const uint32_t passed = static_cast<uint32_t>(GameTickMs()) - static_cast<uint32_t>(MarkTick);
  if (ms > 0 && passed < static_cast<uint32_t>(ms)) return false;
  Armed = 1;
  return true;
}

uint16_t ElementTint(uint8_t tintIndex) { return tintIndex <= kLastTint ? kTints[tintIndex] : 0; }

// --- TElmHandle -----------------------------------------------------------------------------

TElmHandle::TElmHandle() = default;

bool TElmHandle::LoadPicture(const std::string& name) {
  auto load = [this, &name](Tqo_MrgFile& archive) {
    const int32_t index = archive.IndexOf(name);
    if (index < 0) return false;
    archive.Seek(index, 0);
    // A damaged picture keeps what was decoded; the fault is logged there.
    Picture.LoadFromMrg(archive, index);
    return true;
  };
  if (gSearched)
    for (const std::unique_ptr<Tqo_MrgFile>& archive : gSearched->Archives)
      if (load(*archive)) return true;
  return ScenePicArchive && load(*ScenePicArchive);
}

void TElmHandle::Draw(Tqo_PlainPic& target, int32_t x, int32_t y, const TElmLight& light) {
  Picture.SetColorKeyEnabled(kKeyFlag);
  switch (Kind) {
    case kStill:
      DrawStill(target, x, y, light);
      break;
    case kStrip:
    case kAdditiveStrip:
      if (State != kSwitchedOff) DrawStrip(target, x, y, Kind == kAdditiveStrip);
      break;
    default:
      break;
  }
}

void TElmHandle::DrawStill(Tqo_PlainPic& target, int32_t x, int32_t y, const TElmLight& light) {
  const uint8_t tint = light.TintIndex;
  if (light.LightMode != 0) {
    // A band of the picture chosen by the light; the switched-off state is
    // not looked at here.
    const int32_t m = light.LightMode, band = BandHeight, width = FrameWidth;
    TRect source{};
    if (m >= 1 && m <= 4)
      source = TRect{0, (m - 1) * band, width, m * band};
    else if (m == 6)
      source = TRect{0, 0, width, band};
    else if (m == 7)
      source = TRect{0, band, width, FrameHeight};
    if (source.IsEmpty() || tint > kLastTint) return;
    if (tint == 0)
      target.DrawRect(x, y, kKeyFlag, source, Picture);
    else
      target.DrawRectTinted(x, y, ElementTint(tint), source, Picture);
    return;
  }
  if (State == kSwitchedOff) return;
  if (OnHomeMap(light.OwnMap)) {
    int32_t dx = 0, dy = 0;
    for (const TPieceOffset& o : kHomeOffsets)
      if (PicName == o.name) {
        dx = o.dx;
        dy = o.dy;
        break;
      }
    target.Draw(x + dx, y + dy, kKeyFlag, Picture);
    return;
  }
  if (tint == 0)
    target.Draw(x, y, kKeyFlag, Picture);
  else if (tint <= kLastTint)
    target.DrawTinted(x, y, ElementTint(tint), Picture);
}

void TElmHandle::DrawStrip(Tqo_PlainPic& target, int32_t x, int32_t y, bool additive) {
  if (Frame < 0 || Frame >= FrameCount) Frame = 0;
  if (!additive)
    for (const TStripWidth& s : kStripWidths)
      if (PicName == s.name) {
        FrameWidth = s.width;
        break;
      }
  const int32_t top = FrameHeight * Frame;
  const TRect source{0, top, FrameWidth, top + FrameHeight};
  if (additive)
    target.DrawRectAdditive(x, y, kKeyFlag, source, Picture);
  else
    target.DrawRect(x, y, kKeyFlag, source, Picture);
  Advance();
}

void TElmHandle::Advance() {
  Timer.Mark();
  if (Timer.Expired(Interval)) ++Frame;
  if (Frame >= FrameCount) Frame = 0;
}
