#include "scene/TKROV_CachePic.h"

#include "scene/TROV_KBuildingNPC.h"

#include <algorithm>
#include <cstdio>

#include "core/FileLog.h"
#include "core/ProgramRandom.h"
#include "media/TRect.h"
#include "media/Tqo_Mem8bit.h"
#include "media/Tqo_MrgFile.h"
#include "scene/TFurnishingCatalogue.h"
#include "scene/TROV_KBuildingNPC.h"
#include "world/map/TMapDrawSink.h"
#include "world/map/Tqo_FindPath.h"

TKROV_CachePic* KROV_CachePic = nullptr;

namespace {

constexpr uint16_t kRefusalTint = 0x5000;

// One row of the nudge table: ids first..last move by (dx, dy).
struct TNudgeRange {
  uint16_t First, Last;
  int8_t Dx, Dy;
};

constexpr TNudgeRange kNudges[] = {
    {1, 1, 10, 0},     {3, 3, 10, 0},     {5, 5, 10, 0},     {7, 7, 10, 0},     {11, 11, 10, 0},
    {13, 13, 10, 0},   {15, 15, 10, 0},   {17, 17, 10, 0},   {25, 28, 10, 0},   {201, 203, 10, 0},
    {207, 209, 10, 0}, {412, 413, 10, 0}, {21, 24, 5, 0},    {401, 401, 5, 0},  {404, 404, 5, 0},
    {421, 424, 5, 0},  {31, 32, -30, -5}, {33, 38, 20, -5},  {102, 102, -10, 0}, {354, 354, -10, 0},
    {358, 358, -10, 0}, {103, 103, 15, -5}, {104, 105, 5, -5}, {343, 343, 5, -5}, {347, 347, 5, -5},
    {106, 106, -5, -5}, {344, 344, -5, -5}, {348, 348, -5, -5}, {107, 107, 8, 10}, {108, 108, -2, 10},
    {111, 111, 0, -5}, {115, 115, 0, -5}, {304, 304, 0, -5}, {308, 308, 0, -5}, {112, 112, -10, -5},
    {116, 116, -10, -5}, {113, 113, 10, -20}, {117, 117, 10, -20}, {114, 114, 0, -20}, {118, 118, 0, -20},
    {204, 206, 10, 15}, {210, 212, 10, 15}, {301, 301, 10, 15}, {305, 305, 10, 15}, {351, 351, 10, 15},
    {355, 355, 10, 15}, {302, 302, 0, 15}, {306, 306, 0, 15}, {352, 352, 0, 15}, {356, 356, 0, 15},
    {303, 303, 10, -5}, {307, 307, 10, -5}, {321, 322, 25, 5}, {327, 328, 25, 5}, {335, 336, 25, 5},
    {323, 324, 25, -10}, {325, 326, 25, -5}, {331, 332, 20, 5}, {333, 334, 20, -10}, {337, 338, 20, -15},
    {341, 341, 20, 10}, {345, 345, 20, 10}, {342, 342, 10, 10}, {346, 346, 10, 10}, {411, 411, 20, 0},
    {414, 414, 20, 0}, {442, 442, 20, 0}, {431, 431, 15, 0}, {432, 432, -15, 0}, {433, 433, 30, 0},
    {434, 434, -30, 0}, {441, 441, -30, 0}, {443, 444, -25, 0},
};

const Tqo_Mem8bit& EmptyPicture() {
  static const Tqo_Mem8bit empty;
  return empty;
}

}  // namespace

void TFurnitureAnimation::Seed() {
  ProgramRandomFill(Ring.data(), Ring.size(), 100);
}

void TFurnitureAnimation::StartFrame() {
  Cursor = 0;
  FrameNumber = static_cast<uint8_t>((FrameNumber + 1) % 100);
}

TPartNudge PartNudge(uint16_t id) {
  for (const TNudgeRange& r : kNudges)
    if (id >= r.First && id <= r.Last) return {r.Dx, r.Dy};
  return {};
}

Tqo_HoverObject* FurnishingClickTarget(int32_t owner) {
  return ROV_KBuildingNPC ? ROV_KBuildingNPC->Target(owner) : nullptr;
}

TKROV_CachePic::TKROV_CachePic() = default;

TKROV_CachePic::~TKROV_CachePic() = default;

void TKROV_CachePic::Create(const std::string& archive) {
  archive_ = std::make_unique<Tqo_MrgFile>(archive);
  for (auto& slot : slots_) {
    slot = std::make_unique<Tqo_Mem8bit>();
    slot->SetColorKeyEnabled(1);
  }
  slotIds_.fill(0);
  nextSlot_ = 0;
  seeThroughOwner_ = -1;
  seeThrough_ = false;
}

std::string TKROV_CachePic::PictureName(uint16_t id) {
  char name[8];
  std::snprintf(name, sizeof name, "t%05u", static_cast<unsigned>(id));
  return name;
}

const Tqo_Mem8bit& TKROV_CachePic::SlotPicture(int32_t slot) const {
  if (slot < 0 || slot >= kSlotCount || !slots_[static_cast<size_t>(slot)]) return EmptyPicture();
  return *slots_[static_cast<size_t>(slot)];
}

int32_t TKROV_CachePic::GetPicture(uint16_t id) {
  for (int32_t i = 0; i < kSlotCount; ++i)
    if (slotIds_[static_cast<size_t>(i)] == id) return i;
  const int32_t slot = nextSlot_;
  slotIds_[static_cast<size_t>(slot)] = id;
  auto& picture = slots_[static_cast<size_t>(slot)];
  if (!picture) {
    picture = std::make_unique<Tqo_Mem8bit>();
    picture->SetColorKeyEnabled(1);
  }
  const int32_t index = archive_ ? archive_->IndexOf(PictureName(id)) : -1;
  if (index >= 0) {
    archive_->Seek(index, 0);
    picture->LoadFromMrg(*archive_, index);
  } else {
    picture->Clear();
  }
  nextSlot_ = static_cast<uint8_t>((nextSlot_ + 1) % kSlotCount);
  return slot;
}

void TKROV_CachePic::DrawPart(int32_t viewX, int32_t viewY, int32_t u, int32_t v, int32_t layer, uint16_t id,
                              uint8_t tint, int32_t owner) {
  // 1. A part of another furnishing ends the see-through run.
  if (owner != seeThroughOwner_) seeThrough_ = false;
  const bool editor = Env.SceneMode == 9;
  if (!editor && (owner < 0 || owner >= 120)) return;

  // 2. Animation: each animated part drawn in the frame owns the next ring
  // counter, moving on every second frame.
  static const TPartPicture kNone{};
  const TPartPicture& record = Env.Catalogue ? Env.Catalogue->PartPicture(id) : kNone;
  uint16_t drawn = id;
  if (record.FrameCount >= 2 && Env.Animation) {
    TFurnitureAnimation& a = *Env.Animation;
    uint8_t& counter = a.Ring[a.Cursor % TFurnitureAnimation::kRingSize];
    if (a.FrameNumber % 2 == 0) counter = static_cast<uint8_t>((counter + 1) % record.FrameCount);
    drawn = static_cast<uint16_t>(id + counter % record.FrameCount);
    a.Cursor = static_cast<uint16_t>((a.Cursor + 1) % TFurnitureAnimation::kRingSize);
  }

  // 3. The picture.
  const Tqo_Mem8bit& picture = SlotPicture(GetPicture(drawn));
  const int32_t w = picture.Width(), h = picture.Height();

  // 4. Its bottom row on the diamond's bottom corner, aligned by its record.
  // Worked in 64 bits: a catalogue's cell offsets are any 32-bit values, and
  // a part that far from the screen is not drawn at all.
  const TPathPoint centre = Env.CellCentre ? Env.CellCentre(Env.Grid, u, v) : TPathPoint{};
  const int64_t cx = int64_t{centre.X} - viewX, cy = int64_t{centre.Y} - viewY;
  const int64_t half = w > 96 ? w / 2 : 0;
  int64_t x64 = record.Alignment == 0 ? cx - half - 48 : record.Alignment == 1 ? cx - half : cx;
  int64_t y64 = cy - h + 16;

  // 5. The part's own nudge (by its id, not the animation frame's).
  const TPartNudge nudge = PartNudge(id);
  x64 += nudge.Dx;
  y64 += nudge.Dy;
  constexpr int64_t kFar = int64_t{1} << 30;
  if (x64 < -kFar || x64 > kFar || y64 < -kFar || y64 > kFar) return;
  const int32_t x = static_cast<int32_t>(x64), y = static_cast<int32_t>(y64);

  TMapDrawSink& sink = DrawSink();
  const TRect whole{0, 0, w, h};
  // 6. The layout editor: plain or reddened, nothing else.
  if (editor) {
    if (tint == 1) sink.SheetTinted(picture, x, y, whole, kRefusalTint);
    else sink.SheetKeyed(picture, x, y, whole);
    return;
  }

  // 7. The home view: see-through in front of the own character.
  Tqo_HoverObject* target = FurnishingClickTarget(owner);
  if (owner == seeThroughOwner_ && seeThrough_) {
    sink.SheetCheckerHitTest(picture, x, y, Env.MouseX, Env.MouseY, target);
    return;
  }
  const int64_t px = int64_t{Env.OwnX} - viewX, py = int64_t{Env.OwnY} - viewY;
  const int64_t bottom = int64_t{y} + h - 10 - record.DepthOffset;
  const bool behind = px >= x && py >= y && px < int64_t{x} + w && py < bottom;
  if (behind && layer >= 1) {
    sink.SheetCheckerHitTest(picture, x, y, Env.MouseX, Env.MouseY, target);
    seeThroughOwner_ = owner;
    seeThrough_ = true;
    return;
  }
  sink.SheetKeyedHitTest(picture, x, y, whole, Env.MouseX, Env.MouseY, target);
}
