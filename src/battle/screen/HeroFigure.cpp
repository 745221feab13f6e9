// War kind 19's hero figures with the auras, stand-in figures and overlays
// of the items their heroes carry, and three small drawing lookups of the
// fighter sprites: the growing width, the drawing keys (the equipment
// pieces that make a player glow) and the offsets of the levelled siege
// structures.
#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

#include "battle/model/BattleRecords.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "battle/model/WarModeHeroState.h"
#include "battle/screen/BattleSheetDraw.h"
#include "battle/screen/FighterSpriteKit.h"
#include "media/TRect.h"
#include "media/Tmainrole.h"
#include "media/Tqo_Mem8bit.h"
#include "session/TGameSession.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"

namespace hero_figure {

// On the own character's arena maps the heroes show only their figure and
// the screen overlays.
constexpr int32_t kArenaFirstMap = 17011, kArenaLastMap = 17090;

// The controller's counters the effects tick advances in war kind 19: the
// aura frame (0..5) and the three overlays (0 off, n frame n).
constexpr size_t kAuraFrameEntry = TVH::kEntryWarKind19First;           // 68
constexpr size_t kScreenOverlayEntry = TVH::kEntryWarKind19First + 2;   // 70
constexpr size_t kHeroOverlayEntry = TVH::kEntryWarKind19First + 3;     // 71
constexpr size_t kCentreOverlayEntry = TVH::kEntryWarModeCounter;       // 83

// War effect picture slots: "twelve31".."twelve62" first, then "twelve_1"...
constexpr int32_t Twelve(int32_t n) { return n - 31; }
constexpr int32_t TwelveStrip(int32_t n) { return TVH::kFirstTwelveStrip + n - 1; }
// The first of the heroes' pictures, added whole over a hero with an
// overlay item.
constexpr int32_t kFirstHeroOverlay = Twelve(31);

struct TFrameSize {
  int32_t width, height;
};
constexpr TFrameSize kAuraFrame{290, 290};
constexpr TFrameSize kScreenOverlayFrame{640, 480};
constexpr TFrameSize kCentreOverlayFrame{500, 400};
constexpr TFrameSize kHeroOverlayFrame{250, 390};

// Items whose aura strip plays under the hero.
struct TAuraItem {
  uint16_t item;
  int32_t picture;  // war effect picture slot
};
constexpr std::array<TAuraItem, 9> kAuraItems{{{4082, Twelve(52)},
                                               {4102, Twelve(52)},
                                               {4111, Twelve(52)},
                                               {4213, Twelve(52)},
                                               {4228, Twelve(52)},
                                               {4087, Twelve(53)},
                                               {4104, Twelve(53)},
                                               {4121, Twelve(51)},
                                               {4123, Twelve(51)}}};
// Items that put a figure of their own in place of the hero's.
struct TStandInItem {
  uint16_t item;
  int32_t look;
};
constexpr std::array<TStandInItem, 2> kStandInItems{{{4110, 10686}, {4126, 10681}}};
// Items that hide the hero (its own player still sees it, see-through).
constexpr std::array<uint16_t, 2> kHidingItems{4167, 4222};
// Items that add the first hero picture over the hero.
constexpr std::array<uint16_t, 11> kOverlayItems{4153, 4159, 4164, 4171, 4176, 4177,
                                                 4192, 4201, 4220, 4221, 4245};

template <size_t N>
bool Listed(const std::array<uint16_t, N>& list, uint16_t item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

// Frame n of a strip of w x h frames side by side; empty when n is off the
// strip's coordinates (the counters can be anything a test or a message
// leaves there).
TRect SideBySideFrame(int64_t n, const TFrameSize& size) {
  const int64_t left = n * size.width;
  if (n < 0 || left + size.width > std::numeric_limits<int32_t>::max()) return TRect{};
  return TRect{static_cast<int32_t>(left), 0, static_cast<int32_t>(left + size.width), size.height};
}

const Tqo_MemSur* WarPicture(const TVH& vh, int32_t slot) {
  if (slot < 0 || slot >= TVH::kWarEffectPictures) return nullptr;
  return vh.warEffectPictures[static_cast<size_t>(slot)].get();
}

// The twelve item slots of the fighter's hero; nil without a hero.
const TWarModeHeroState::THeroKind* HeroOf(const Human& h) {
  if (h.warModeHero < 1 || h.warModeHero > TWarModeHeroState::kHeroKinds) return nullptr;
  return &WarModeHeroState().Heroes[h.warModeHero];
}

bool OnArenaMap() {
  const Tqo_Man* own = OwnMan();
  return own && own->MapNo >= kArenaFirstMap && own->MapNo <= kArenaLastMap;
}

// What the hero's items ask of its figure.
struct TItemEffects {
  bool drawFigure = true;
  bool heroOverlay = false;
};

// Step 1: the auras and stand-in figures, in slot order.
TItemEffects DrawItemEffects(const TVH& vh, const Human& h, int32_t index, int32_t x, int32_t y, int32_t frame,
                             int32_t direction, int32_t action) {
  TItemEffects effects;
  const TWarModeHeroState::THeroKind* hero = HeroOf(h);
  if (!hero) return effects;
  const int32_t auraFrame = vh.screenState[kAuraFrameEntry];
  for (const TWarModeHeroState::THeroKind::TSkillEntry& slot : hero->Skills) {
    if (slot.Flag != 1) continue;
    const uint16_t item = slot.SkillId;
    for (const TAuraItem& aura : kAuraItems)
      if (aura.item == item)
        DrawSheetAdditive(WarPicture(vh, aura.picture), SideBySideFrame(auraFrame, kAuraFrame), x - 150, y - 190);
    for (const TStandInItem& standIn : kStandInItems) {
      if (standIn.item != item) continue;
      effects.drawFigure = false;
      fighter_sprites::Figure(x, y, standIn.look, action, direction, frame, SpriteStyles::Ordinary,
                              vh.ColourEffect(0, index));
    }
    if (Listed(kHidingItems, item)) effects.drawFigure = false;
    if (Listed(kOverlayItems, item)) effects.heroOverlay = true;
  }
  return effects;
}

// Step 4: the overlays of the three counters; the hero's own one only over
// a hero of the own character.
void DrawOverlays(const TVH& vh, bool ownHero, int32_t x, int32_t y) {
  const int64_t screen = vh.screenState[kScreenOverlayEntry];
  const int64_t centre = vh.screenState[kCentreOverlayEntry];
  const int64_t heroOverlay = vh.screenState[kHeroOverlayEntry];
  if (screen > 0)
    DrawSheetKeyed(WarPicture(vh, TwelveStrip(8)), SideBySideFrame(screen - 1, kScreenOverlayFrame), 0, 0);
  if (centre > 0)
    DrawSheetAdditive(WarPicture(vh, Twelve(62)), SideBySideFrame(centre - 1, kCentreOverlayFrame), 210, 50);
  if (heroOverlay > 0 && ownHero)
    DrawSheetAdditive(WarPicture(vh, TwelveStrip(9)), SideBySideFrame(heroOverlay - 1, kHeroOverlayFrame), x - 130,
                      y - 330);
}

// The levelled siege structures: the structure record holding the look's
// level (1..8) and its offsets by level 1..5.
struct TOffset {
  int32_t dx, dy;
};
using TLevelOffsets = std::array<TOffset, 5>;
constexpr TLevelOffsets kGateOffsets{{{60, 20}, {60, 20}, {60, 20}, {60, 20}, {60, 20}}};
constexpr TLevelOffsets kTowerOffsets{{{40, 50}, {40, 50}, {20, 50}, {20, 50}, {20, 50}}};
constexpr TLevelOffsets kKeepOffsets{{{20, 70}, {50, 70}, {50, 60}, {60, 60}, {80, 40}}};
struct TLevelledLook {
  int32_t look;
  size_t record;
  const TLevelOffsets* offsets;
};
constexpr std::array<TLevelledLook, 8> kLevelledLooks{{{44003, 1, &kGateOffsets},
                                                       {44004, 2, &kGateOffsets},
                                                       {44005, 3, &kTowerOffsets},
                                                       {44007, 4, &kKeepOffsets},
                                                       {44006, 5, &kGateOffsets},
                                                       {41391, 6, &kGateOffsets},
                                                       {41392, 7, &kTowerOffsets},
                                                       {41393, 8, &kKeepOffsets}}};
constexpr int32_t kLowestLevel = 1, kHighestLevel = 5;

// v + d, held inside the 32-bit range (the point can come from anywhere).
int32_t Shifted(int32_t v, int32_t d) {
  const int64_t sum = static_cast<int64_t>(v) + d;
  return static_cast<int32_t>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}


}  // namespace hero_figure

void TVH::DrawHeroFigure(int32_t x, int32_t y, int32_t frame, int32_t direction, int32_t action, int32_t index) {
  using namespace hero_figure;
  const Human* h = VH_Fight ? static_cast<const TVH_Fight*>(VH_Fight)->Combined(index) : nullptr;
  if (!h) return;
  const int32_t ownId = OwnManId();
  const bool ownHero = ownId != 0 && h->characterId == ownId;
  const int32_t effect = ColourEffect(0, index);
  const TItemEffects items = DrawItemEffects(*this, *h, index, x, y, frame, direction, action);
  if (OnArenaMap()) {
    // The arena shows the figure in its own animation frame, without the
    // hero picture or the hidden hero's see-through copy.
    if (items.drawFigure)
      fighter_sprites::Figure(x, y, h->look1, action, direction, h->drawFrame, SpriteStyles::Ordinary, effect);
  } else if (items.drawFigure) {
    fighter_sprites::Figure(x, y, h->look1, action, direction, frame, SpriteStyles::Ordinary, effect);
    if (items.heroOverlay) {
      const Tqo_MemSur* overlay = WarPicture(*this, kFirstHeroOverlay);
      if (overlay) DrawSheetAdditive(overlay, TRect{0, 0, overlay->Width(), overlay->Height()}, x - 162, y - 240);
    }
  } else if (ownHero) {
    // A hidden hero shows only to its own player, see-through and labelled.
    fighter_sprites::Figure(x, y, h->look1, action, direction, frame, SpriteStyles::Ordinary, kEffectSeeThrough);
    DrawStyledText(1, x - 20, y - 35, "隐身中", 15, 0x001F);
  }
  DrawOverlays(*this, ownHero, x, y);
}

int32_t TVH::GrowWidth(int32_t n) {
  // 7n < 36 exactly while n <= 5; far below, the width stops at the
  // smallest 32-bit value instead of wrapping.
  if (n > 5) return 40;
  return static_cast<int32_t>(std::max<int64_t>(int64_t{7} * n + 5, std::numeric_limits<int32_t>::min()));
}

// The three key lists (the headquarters pieces and their two higher
// grades) are the glowing pieces.
bool TVH::HasDrawKey(int32_t id1, int32_t id2, int32_t id3) {
  return IsGlowPieceItem(id1) || IsGlowPieceItem(id2) || IsGlowPieceItem(id3);
}

void TVH::StructureDrawOffset(int32_t look, int32_t& dx, int32_t& dy) {
  using namespace hero_figure;
  if (!Session) return;
  for (const TLevelledLook& l : kLevelledLooks) {
    if (l.look != look) continue;
    const int32_t level = Session->SiegeStructureLevels[l.record];
    if (level < kLowestLevel || level > kHighestLevel) return;
    const TOffset& offset = (*l.offsets)[static_cast<size_t>(level - kLowestLevel)];
    dx = Shifted(dx, offset.dx);
    dy = Shifted(dy, offset.dy);
    return;
  }
}
