// The large siege structures of the boat battles (kinds 50001..50003) and
// the destruction effects that play over them: fire, smoke and falling
// wood. A structure is a picture layer whose frames are stacked downwards;
// its frame row follows the fighter's action state and animation counter,
// and a fallen one fades out instead of vanishing at once.
#include <cstdint>

#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "battle/screen/BattlePictures.h"
#include "battle/screen/TMyImage.h"

namespace structure_sprites {

constexpr int32_t kDinosaurKind = 50001;
constexpr int32_t kTacoKind = 50002;
constexpr int32_t kLizardKind = 50003;
constexpr uint8_t kWarKindSiege = 8;

// The frame that sets an idle destruction effect going.
constexpr int32_t kStartFrame = 3;
constexpr uint8_t kColourKeyed = 1;
constexpr int32_t kCopyMode = 0;
constexpr int32_t kSmokeOpacity = 200;
// A fallen structure loses this much opacity a frame while above it.
constexpr uint8_t kFadeStep = 5;

struct TEffectCell {
  int32_t width, height;
};
constexpr TEffectCell kFireCell{280, 210};
constexpr TEffectCell kSmokeCell{568, 516};
constexpr TEffectCell kWoodCell{980, 730};

// One structure look: the layer, the cell of one frame, where the cell's
// top-left lies from the foot point, and the frame rows: while idle
// (action state below 2) (c mod idleMod) div idleDiv, while acting (2..6)
// (c div 2) mod actMod + actBase, otherwise c mod 2.
struct TStructureLook {
  int32_t slot;
  int32_t width, height;
  int32_t dx, dy;
  int32_t idleMod, idleDiv;
  int32_t actMod, actBase;
};
constexpr TStructureLook kDinosaur{kSlotDinosaur, 656, 946, -117, -900, 8, 4, 5, 2};
constexpr TStructureLook kLizard{kSlotLizard, 1570, 895, -740, -750, 9, 3, 4, 3};
constexpr TStructureLook kTaco{kSlotTaco, 269, 384, -100, -70, 8, 4, 3, 1};
constexpr TStructureLook kTaco1{kSlotTaco + 1, 288, 426, -100, -415, 8, 4, 3, 1};
constexpr TStructureLook kTaco2{kSlotTaco + 2, 505, 709, -100, -680, 8, 4, 4, 0};
constexpr TStructureLook kTaco3{kSlotTaco + 3, 639, 625, -350, -293, 8, 4, 3, 2};

// The look of a structure kind; kind 50002 by its side-B slot. Nil for
// any other kind.
const TStructureLook* LookOf(int32_t kind, int32_t slot) {
  switch (kind) {
    case kDinosaurKind: return &kDinosaur;
    case kLizardKind: return &kLizard;
    case kTacoKind:
      if (slot == 0) return &kTaco;
      if (slot == 1) return &kTaco1;
      if (slot == 3 || slot == 5 || slot == 8) return &kTaco3;
      return &kTaco2;
    default: return nullptr;
  }
}

int32_t FrameRow(const TStructureLook& look, int32_t counter, uint8_t actionState) {
  if (actionState < 2) return (counter % look.idleMod) / look.idleDiv;
  if (actionState <= 6) return (counter / 2) % look.actMod + look.actBase;
  return counter % 2;
}

// The siege layers exist only on demand: the first one asked for makes
// the whole set (an archive without them leaves layers that draw nothing).
TMyImage* SiegeLayer(int32_t slot) {
  if (TMyImage* layer = BattlePicture(slot)) return layer;
  LoadSideEffectPictures();
  return BattlePicture(slot);
}

// Starts an idle effect asked with the start frame (when `mayStart`).
void MaybeStart(uint16_t& counter, int32_t frame, bool mayStart) {
  if (counter == 0 && frame == kStartFrame && mayStart) counter = 1;
}

bool WoodIdle() {
  const TMyImage* wood = BattlePicture(kSlotWood);
  return !wood || wood->frameCounter == 0;
}

}  // namespace structure_sprites

void TVH::DrawStructureSprite(int32_t i, int32_t x, int32_t y, int32_t, int32_t) {
  using namespace structure_sprites;
  if (!VH_Fight) return;
  TVH_Fight& f = *VH_Fight;
  if (i < 0 || i >= TVH_Fight::kCombinedSlots) return;
  // Structures are drawn outside the near-screen window too; a point this
  // far out shows nothing and would carry the offsets past the 32-bit range.
  constexpr int32_t kFarthest = 1 << 24;
  if (x < -kFarthest || x > kFarthest || y < -kFarthest || y > kFarthest) return;
  Human& entry = f.combined[static_cast<size_t>(i)];
  // Structures stand on side B only; an entry that maps to no side-B slot
  // has no record to fade or to remember its frame in.
  const int32_t slot = i - static_cast<int32_t>(f.countA);
  if (slot < 0 || slot >= TVH_Fight::kSideSlots || entry.placement != 0) return;
  const TStructureLook* look = LookOf(entry.characterId, slot);
  if (!look) return;
  Human& record = f.sideB[static_cast<size_t>(slot)];
  const int32_t row = FrameRow(*look, entry.effectFrameCounter, entry.actionState);

  if (TMyImage* layer = SiegeLayer(look->slot)) {
    if (entry.fallen) {
      layer->DrawCellBlend(row, 0, 0, 0, look->width, look->height, x + look->dx, y + look->dy, entry.fadeLevel);
    } else {
      layer->DrawCell(row, 0, 0, 0, look->width, look->height, x + look->dx, y + look->dy, kColourKeyed,
                      ColourEffect(0, i));
    }
  }
  if (entry.fallen && record.fadeLevel > kFadeStep) {
    record.fadeLevel = static_cast<uint8_t>(record.fadeLevel - kFadeStep);
    // The combined list copies side B only on the next automation step;
    // the entry follows at once so the fade moves every frame.
    entry.fadeLevel = record.fadeLevel;
  }

  const auto r = static_cast<uint8_t>(row);
  // The frame row is the pose the body's hit cells follow.
  record.pose = entry.pose = r;
  switch (entry.characterId) {
    case kTacoKind:
      if (record.structureFrame != r) f.sideBMoved = 1;
      record.structureFrame = entry.structureFrame = r;
      if (slot == 0) {
        f.firstStructureFrame = r;
        f.firstStructureX = x;
        f.firstStructureY = y;
      }
      break;
    case kDinosaurKind:
      DrawSmokeEffect(0, row, x + 319, y - 561);
      DrawFireEffect(row, x + 456, y - 384);
      DrawWoodEffect(row, x + 150, y - 814);
      break;
    case kLizardKind:
      DrawSmokeEffect(0, row, x + 169, y - 597);
      DrawWoodEffect(row, x, y - 850);
      break;
    default: break;
  }
}

void TVH::DrawFireEffect(int32_t frame, int32_t x, int32_t y) {
  using namespace structure_sprites;
  TMyImage* fire = SiegeLayer(kSlotFire);
  if (!fire) return;
  uint16_t& n = fire->frameCounter;
  MaybeStart(n, frame, WoodIdle());
  if (n == 0) return;
  fire->DrawCellAdditive(n % 10, 0, 0, 0, kFireCell.width, kFireCell.height, x, y);
  ++n;
  if ((n / 2) % 10 == 9) n = 0;
}

void TVH::DrawSmokeEffect(int32_t blend, int32_t frame, int32_t x, int32_t y) {
  using namespace structure_sprites;
  TMyImage* smoke = SiegeLayer(kSlotSmoke);
  if (!smoke) return;
  uint16_t& n = smoke->frameCounter;
  MaybeStart(n, frame, WoodIdle());
  if (n == 0) return;
  const int32_t row = (n / 2) % 7;
  if (blend != 0) smoke->DrawCellBlend(row, 0, 0, 0, kSmokeCell.width, kSmokeCell.height, x, y, kSmokeOpacity);
  else smoke->DrawCellAdditive(row, 0, 0, 0, kSmokeCell.width, kSmokeCell.height, x, y);
  ++n;
  if ((n / 2) % 7 == 6) n = 0;
}

void TVH::DrawWoodEffect(int32_t frame, int32_t x, int32_t y) {
  using namespace structure_sprites;
  TMyImage* wood = SiegeLayer(kSlotWood);
  if (!wood) return;
  uint16_t& n = wood->frameCounter;
  MaybeStart(n, frame, true);
  if (n == 0) return;
  if (VH_Fight) VH_Fight->destructionShown = 1;
  wood->DrawCell((n / 2) % 8, 0, 0, 0, kWoodCell.width, kWoodCell.height, x, y, kColourKeyed, kCopyMode);
  ++n;
  if ((n / 2) % 8 == 7) {
    n = 0;
    if (VH_Fight) VH_Fight->destructionShown = 0;
  }
}

void TVH::DrawDestructionEffects() {
  using namespace structure_sprites;
  if (!VH_Fight || VH_Fight->warKind != kWarKindSiege) return;
  const TVH_Fight& f = *VH_Fight;
  const Human& first = f.sideB[0];
  if (!first.inUse || first.characterId != kTacoKind || first.fallen) return;
  const int32_t frame = f.firstStructureFrame;
  DrawSmokeEffect(1, frame, f.firstStructureX - 397, f.firstStructureY - 53);
  DrawWoodEffect(frame, f.firstStructureX - 500, f.firstStructureY - 350);
}
