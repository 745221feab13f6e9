// The map objects of the tile map: list 0 drawn flat after the ground,
// list 1 handed to the map viewport to be depth-sorted with the characters,
// lists 2 and 3 over everything. Object pictures are decoded on first use
// into 50 rotating cache slots under a byte budget; animated objects keep
// their frame per draw position; gathering-work objects show the state of
// their spot or farm plot; and each drawn object is tested against the
// mouse for the work tools and the children's work targeting.
#include <algorithm>

#include "media/Tqo_Mem8bit.h"
#include "media/Tqo_PlainPic.h"
#include "media/TRect.h"
#include "scene/TZil_Draw.h"
#include "scene/TZil_Work.h"
#include "scene/Tqo_SceneCtrl.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_MenuHandler.h"
#include "world/children/TDru_ChildManager.h"
#include "world/map/TMapDrawSink.h"
#include "world/map/Tqo_MapCtrl.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"

namespace {

constexpr int32_t kCacheSlots = 50;
constexpr int32_t kFirstWorkObject = 3544;
constexpr int32_t kLastWorkObject = 3571;
constexpr int32_t kFarmMapGroup = 95;
constexpr int32_t kDropStone = 145;
constexpr int32_t kStump = 157;
constexpr int32_t kSmallStump = 158;
constexpr int32_t kHoverCursor = 67;
constexpr int32_t kMissCursor = 64;

bool TileObjectsIn(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }

// The crop picture of a seed item id.
int32_t CropPicture(int32_t seed) {
  if (TileObjectsIn(seed, 16121, 16125) || seed == 44201 || seed == 44231 || TileObjectsIn(seed, 59601, 59630) || TileObjectsIn(seed, 59634, 59663) ||
      TileObjectsIn(seed, 59667, 59696))
    return 154;
  switch (seed) {
    case 44202: return 153;
    case 44203: return 151;
    case 44204: return 156;
    case 44205: return 152;
    case 44211: return 155;
    case 44229: return 169;
    default: break;
  }
  if (TileObjectsIn(seed, 44218, 44221)) return seed - 44218 + 163;
  if (TileObjectsIn(seed, 44222, 44228)) return seed - 44222 + 163;
  if (TileObjectsIn(seed, 55001, 55003)) return seed - 55001 + 167;
  if (TileObjectsIn(seed, 55028, 55048)) return seed - 55028 + 170;
  return kDropStone;
}

uint16_t TileObjectsOwnMap() {
  if (Tqo_Man* own = OwnMan()) return own->MapNo;
  return SceneCtrl ? SceneCtrl->MapNumber : 0;
}

TRect RectOf(const std::array<int32_t, 4>& r) { return TRect{r[0], r[1], r[2], r[3]}; }

}  // namespace

int32_t TZil_Draw::WorkKindOf(int32_t kind) {
  if (kind == 3544) return 4;
  if (TileObjectsIn(kind, 3545, 3549)) return 1;
  if (TileObjectsIn(kind, 3555, 3557)) return 3;
  if (TileObjectsIn(kind, 3558, 3571)) return 2;
  return -1;
}

const Tqo_Mem8bit* TZil_Draw::WorkPicture(int32_t number) const {
  const int32_t i = number - kDropStone;
  return i >= 0 && i < static_cast<int32_t>(work_.size()) ? work_[static_cast<size_t>(i)].get() : nullptr;
}

int64_t TZil_Draw::CacheBytes() const {
  int64_t sum = 0;
  for (int32_t s = 0; s < kCacheSlots; ++s)
    if (CacheKinds[static_cast<size_t>(s)] != -1) {
      const Tqo_Mem8bit& p = *cachePictures_[static_cast<size_t>(s)];
      sum += int64_t{p.Width()} * p.Height() * 2;
    }
  return sum;
}

void TZil_Draw::EnforcePictureBudget(int32_t filled) {
  int64_t sum = CacheBytes();
  for (int32_t k = 1; k < kCacheSlots && sum > PictureBudget; ++k) {
    const size_t s = static_cast<size_t>((filled + k) % kCacheSlots);
    if (CacheKinds[s] == -1) continue;
    const Tqo_Mem8bit& p = *cachePictures_[s];
    sum -= int64_t{p.Width()} * p.Height() * 2;
    // A fresh empty picture: nothing keeps a pointer into the old one.
    cachePictures_[s] = std::make_unique<Tqo_Mem8bit>();
    cachePictures_[s]->SetColorKeyEnabled(1);
    CacheKinds[s] = -1;
  }
}

void TZil_Draw::Animate(TZil_Com& h, int32_t position) {
  const size_t p = static_cast<size_t>(((position % 1024) + 1024) % 1024);
  int32_t period = Animation[0][p] + h.FrameDelay;
  if (period <= 0) period = 2;
  if (h.FrameCount == 0) return;  // no frames: the rectangle stays
  uint8_t& frame = Animation[1][p];
  if ((FrameCounter + 1) % period == 0) frame = static_cast<uint8_t>((frame + 1) % h.FrameCount);
  const int32_t f = frame % h.FrameCount;
  h.SourceRect = {h.SourceRect[0], f * h.Height, h.SourceRect[0] + h.Width, (f + 1) * h.Height};
}

void TZil_Draw::DrawWorkOverlay(TZil_Com& h, int32_t x, int32_t y) {
  TMapDrawSink& sink = DrawSink();
  const auto draw = [&](int32_t number, int32_t px, int32_t py) {
    if (const Tqo_Mem8bit* pic = WorkPicture(number); pic && !pic->Empty()) sink.SheetKeyed(*pic, px, py, WholeRect(*pic));
  };
  const int32_t id = h.Id;
  if (TileObjectsOwnMap() / 100 == kFarmMapGroup) {
    // An entry past the 20 plots is drawn as usual.
    const TFarmPlot* plot = Zil_Work ? Zil_Work->Plot(CurrentListEntry) : nullptr;
    if (!plot || plot->Stage == 0) return;
    draw(kDropStone + plot->Stage, x, y);
    draw(CropPicture(plot->Seed), x + 24, y);
    h.Covered = true;
    return;
  }
  const bool tree = TileObjectsIn(id, 3545, 3549);
  if (!SceneCtrl || SceneCtrl->SceneMode != 0) {
    if (tree) {
      draw(id <= 3547 ? kStump : kSmallStump, x + 48, y + 144);
      h.Covered = true;
    }
    return;
  }
  const int32_t mx = x + (MapCtrl ? MapCtrl->ViewLeft : 0), my = y + (MapCtrl ? MapCtrl->ViewTop : 0);
  const auto spotState = [&](int32_t kind, bool& found) {
    const int32_t spot = Zil_Work ? Zil_Work->SpotAtPoint(mx, my, kind) : -1;
    found = spot != -1;
    return found ? Zil_Work->SpotState(kind, spot) : uint8_t{0};
  };
  bool found = false;
  if (tree) {
    const uint8_t state = spotState(1, found);
    if (found && state != 0) return;
    draw(id <= 3547 ? kStump : kSmallStump, x + 48, y + 144);
    h.Covered = true;
  } else if (TileObjectsIn(id, 3555, 3557)) {
    const uint8_t state = spotState(3, found);
    if (!found || state != 0) return;
    draw(kDropStone, x, y + 24);
    h.Covered = true;
  } else if (TileObjectsIn(id, 3558, 3571)) {
    if (TileObjectsOwnMap() == 9804) return;
    const uint8_t state = spotState(2, found);
    if (found && state == 0) h.Covered = true;
  }
}

bool TZil_Draw::TestMouse(const TZil_Com& h, const Tqo_Mem8bit* pic, int32_t x, int32_t y) {
  const int32_t px = (MenuHandler ? MenuHandler->MouseX : 0) - x;
  const int32_t py = (MenuHandler ? MenuHandler->MouseY : 0) - y;
  const bool inside = px >= 0 && py >= 0 && px < h.Width && py < h.Height;
  if (WorkTargeting) {
    if (HoveredWorkKind != -1) return false;
    if (inside && pic && !pic->Empty() && !pic->PixelEquals(px, py, 0)) {
      HoveredObjectKind = h.Id;
      SetHoveredWorkKind(h.Id);
      return true;
    }
    return false;
  }
  if (ChildWork && ChildIndex == -1) {
    if (!inside) {
      HoveredWorkKind = -1;
      ChildIndex = -1;
      return false;
    }
    if (!pic || pic->Empty()) return false;
    if (pic->PixelEquals(px, py, 0)) {
      if (Cursor) Cursor->SetKind(kMissCursor);
      HoveredWorkKind = -1;
      ChildIndex = -1;
      return false;
    }
    HoveredObjectKind = h.Id;
    SetHoveredWorkKind(h.Id);
    if (Cursor) Cursor->SetKind(kHoverCursor);
    ChildTargetChosen = true;
    ChildIndex = Dru_ChildManager ? Dru_ChildManager->SelectedChild : -1;
    return true;
  }
  HoveredWorkKind = -1;
  ChildIndex = -1;
  return false;
}

bool TZil_Draw::DrawObject(TZil_Com& h, int32_t x, int32_t y, int32_t position) {
  HoveredObjectKind = -1;
  h.Covered = false;
  if (h.FrameCount != 255) Animate(h, position);
  if (TileObjectsIn(h.Id, kFirstWorkObject, kLastWorkObject)) DrawWorkOverlay(h, x, y);
  TMapDrawSink& sink = DrawSink();
  const auto found = std::find(CacheKinds.begin(), CacheKinds.end(), h.Id);
  size_t slot = static_cast<size_t>(found - CacheKinds.begin());
  if (found == CacheKinds.end()) {
    slot = static_cast<size_t>(nextCacheSlot_);
    CacheKinds[slot] = h.Id;
    Tqo_Mem8bit& pic = *cachePictures_[slot];
    // A picture in no archive leaves the slot empty but keeps its kind, so
    // the archives are not searched again each frame.
    if (!LoadObjectPicture(h.Name, pic) && !pic.Empty()) {
      cachePictures_[slot] = std::make_unique<Tqo_Mem8bit>();
    }
    cachePictures_[slot]->SetColorKeyEnabled(1);
    EnforcePictureBudget(static_cast<int32_t>(slot));
    nextCacheSlot_ = (nextCacheSlot_ + 1) % kCacheSlots;
    cacheFills_ = std::min(cacheFills_ + 1, kCacheSlots);
  }
  const Tqo_Mem8bit* pic = cachePictures_[slot].get();
  if (!h.Covered && !pic->Empty()) sink.SheetKeyed(*pic, x, y, RectOf(h.SourceRect));
  return TestMouse(h, pic, x, y);
}

void TZil_Draw::DrawObjectList(int32_t list, int32_t viewX, int32_t viewY) {
  // Only a loaded holder (made records) draws; drawing animates it.
  if (!Holders.Owned()) return;
  int32_t position = 0;
  int32_t number = 0;
  for (const TZil_ListEntry& e : lists_[static_cast<size_t>(list)]) {
    ++number;
    if (e.Row < ViewRow - 4 || e.Row > ViewRow + VisibleRows + 4) continue;
    if (e.Column < ViewColumn - 4 || e.Column > ViewColumn + VisibleColumns + 4) continue;
    const int32_t slot = MapObjectSlot(e.Kind);
    if (slot < 0) continue;  // a kind without a holder draws nothing
    if (Holders[static_cast<size_t>(slot)].Id < 0) continue;
    TZil_Com& h = Holders.Writable(static_cast<size_t>(slot));
    const int32_t x = (e.Column - ViewColumn) * kTile - h.AnchorX - SubX;
    const int32_t y = (e.Row - ViewRow) * kTile - h.AnchorY - SubY;
    if (list == 0) CurrentListEntry = number;
    const bool hit = DrawObject(h, x, y, position++);
    if (hit && list == 0) HoveredListEntry = number;
  }
  (void)viewX;
  (void)viewY;
}

void TZil_Draw::DrawFlatLayer(int32_t viewX, int32_t viewY) { DrawObjectList(0, viewX, viewY); }

void TZil_Draw::DrawUpperLayer(int32_t viewX, int32_t viewY) {
  if (Width > 0 && Height > 0) DrawObjectList(2, viewX, viewY);
}

void TZil_Draw::DrawTopLayer(int32_t viewX, int32_t viewY) {
  if (Width > 0 && Height > 0) DrawObjectList(3, viewX, viewY);
}

void TZil_Draw::CollectSortedObjects(int32_t /*viewX*/, int32_t /*viewY*/) {
  objects_.clear();
  const auto& list = lists_[1];
  for (size_t i = 0; i < list.size(); ++i) {
    const TZil_ListEntry& e = list[i];
    if (e.Row < ViewRow - 5 || e.Row > ViewRow + VisibleRows + 12) continue;
    if (e.Column < ViewColumn - 10 || e.Column > ViewColumn + VisibleColumns + 10) continue;
    objects_.push_back({static_cast<int32_t>(i), e.Column, e.Row});
  }
}

void TZil_Draw::DrawSortedObject(int32_t viewX, int32_t viewY, int32_t index, int32_t position) {
  if (index < 0 || static_cast<size_t>(index) >= lists_[1].size()) return;
  ViewColumn = viewX >= 0 ? viewX / kTile : -((-viewX + kTile - 1) / kTile);
  ViewRow = viewY >= 0 ? viewY / kTile : -((-viewY + kTile - 1) / kTile);
  SubX = viewX - ViewColumn * kTile;
  SubY = viewY - ViewRow * kTile;
  const TZil_ListEntry& e = lists_[1][static_cast<size_t>(index)];
  const int32_t slot = MapObjectSlot(e.Kind);
  if (slot < 0) return;
  if (Holders[static_cast<size_t>(slot)].Id < 0) return;
  TZil_Com& h = Holders.Writable(static_cast<size_t>(slot));  // drawing animates it
  DrawObject(h, (e.Column - ViewColumn) * kTile - h.AnchorX - SubX, (e.Row - ViewRow) * kTile - h.AnchorY - SubY,
             position);
}
