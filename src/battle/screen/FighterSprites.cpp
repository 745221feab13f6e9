// The fighter list of the battle screen and the sprites of its NPCs and
// companions, with the action and colour rules every figure follows and the
// label colours (the players are in PlayerSprites.cpp, the siege structures
// in StructureSprites.cpp).
#include <algorithm>
#include <array>
#include <string>

#include "battle/model/BattleFighters.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "battle/screen/FighterDrawServices.h"
#include "battle/screen/FighterPoint.h"
#include "battle/screen/FighterSpriteKit.h"
#include "core/GameTickMs.h"
#include "media/Tmainrole.h"
#include "media/Tqo_Mem8bit.h"
#include "session/TControlBarState.h"
#include "world/npcs/NpcTable.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/map/TMapDrawSink.h"

namespace fighter_sprites {

void Figure(int32_t x, int32_t y, int32_t look, int32_t action, int32_t direction, int32_t frame,
            const TSpriteStyle& style, int32_t effect) {
  DrawSink().Figure(TFigureRoutine::Figure, x, y, look, action, direction, frame, style.WithEffect(effect), nullptr);
}

void Player(int32_t x, int32_t y, const TPlayerLook& look, int32_t pose, int32_t direction, int32_t frame,
            const TSpriteStyle& style, int32_t effect) {
  DrawSink().Player(TFigureRoutine::Player, x, y, look, pose, direction, frame, style.WithEffect(effect), nullptr);
}

void AdditiveFrame(const Tqo_MemSur* sheet, int32_t n, int32_t w, int32_t h, int32_t x, int32_t y) {
  const TRect frame{0, n * h, w, (n + 1) * h};
  if (!sheet || sheet->Width() <= 0 || n < 0 || frame.Right > sheet->Width() || frame.Bottom > sheet->Height()) return;
  DrawSink().SheetAdditive(*sheet, x, y, frame, TRect{});
}

void JumpLabel(int32_t x, int32_t y, int32_t runHeight, bool own) {
  if (VH) VH->DrawStyledText(1, x - 30, y - runHeight - 60, own ? OwnLightFootSkillName() : "轻功跳跃", 15,
                             VH->LabelBlinkColour());
}

bool NpcLookOfRow(int32_t row, int32_t& look) {
  if (!NpcTable || row < 0 || row >= kMaxNpcRows) return false;
  look = NpcKindValuesOf(static_cast<uint16_t>(row)).Sprite;
  return true;
}

int32_t FigureProposal(const Human& h, int32_t& frame) {
  const int32_t s = h.actionState;
  if (s == 0) {
    frame = ((frame % 4) + 4) % 4;
    return 2;
  }
  if (s == 1) return 1;
  if (s >= 2 && s <= 6) return 3;
  return 2;
}

int32_t PlayerProposal(const Human& h, int32_t& frame) {
  const int32_t s = h.actionState;
  if (s == 0) return 7;
  if (s == 1) return 1;
  if (s == 2) return 5;
  if (s >= 4 && s <= 6) return 4;
  if (s == 3 || s == 17 || s == 19 || s == 20 || (s >= 171 && s <= 176)) {
    switch (h.actionPhase) {
      case 1: return 2;
      case 2: frame = ((h.effectFrameCounter % 12) + 12) % 12; return 4;
      case 3: return 3;
      default: return 7;
    }
  }
  return 7;
}

Tqo_Man* MapCharacterOf(int32_t id) {
  if (id != 0 && id == OwnManId()) return OwnMan();
  if (!qo_Mans) return nullptr;
  return qo_Mans->ManAt(qo_Mans->IndexOfId(id));
}

Human* SideARecordOf(int32_t i, int32_t fighterId) {
  TVH_Fight* f = VH_Fight;
  if (!f) return nullptr;
  if (i >= 0 && i < f->countA && i < TVH_Fight::kSideSlots) {
    Human& own = f->sideA[static_cast<size_t>(i)];
    if (own.inUse && own.fighterId == fighterId) return &own;
  }
  const int32_t slot = f->SideAIndexOfId(fighterId);
  return slot >= 0 ? f->SideA(slot) : nullptr;
}

void CopyWeapon(int32_t i, int32_t fighterId, int32_t weapon) {
  Human* record = SideARecordOf(i, fighterId);
  if (!record) return;
  const uint16_t item = static_cast<uint16_t>(weapon);
  if (record->weaponItem == item) return;
  record->weaponItem = item;
  VH_Fight->buttonsChanged = 1;
}

bool MarkedLookOn(const Human& h) {
  if (!PlayerManager) return false;
  const int32_t first = PlayerManager->FirstMarkedIds[0];
  return first != 0 && h.characterId == first && first == PlayerManager->FollowedId;
}

}  // namespace fighter_sprites

namespace fighter_sprite_rules {

// The status order of the colour effect: (status, effect).
constexpr std::array<std::array<int16_t, 2>, 22> kStatusEffects{{{21, 28}, {22, 24}, {23, 7}, {24, 1}, {25, 26},
                                                                 {26, 27}, {27, 25}, {5, 2},  {11, 4}, {12, 4},
                                                                 {13, 4},  {16, 4},  {9, 7},  {6, 7},  {3, 7},
                                                                 {7, 3},   {4, 5},   {2, 6},  {10, 9}, {8, 1},
                                                                 {15, 21}, {19, 22}}};
// War kind 19: the war-mode effects that replace it (effect, colour).
constexpr std::array<std::array<int16_t, 2>, 6> kWarModeEffects{{{15, 7}, {8, 2}, {16, 5}, {7, 21}, {47, 3}, {74, 7}}};

// The first set status of the order; statuses 11 and later only when
// `late` allows them.
int32_t StatusEffect(const Human& h, bool late) {
  for (const auto& [status, effect] : kStatusEffects) {
    if (!late && status >= 11) continue;
    if (h.status[static_cast<size_t>(status)] != 0) return effect;
  }
  return 0;
}

}  // namespace fighter_sprite_rules

int32_t TVH::ActionCode(int32_t proposed, int32_t i) const {
  const Human* h = VH_Fight ? static_cast<const TVH_Fight*>(VH_Fight)->Combined(i) : nullptr;
  if (!h) return proposed;
  if (h->actionSubState == 8) return 1;
  const int32_t war = VH_Fight->warKind;
  if (war == 11 || war == 13 || war == 15) return proposed;
  if (war == 19) {
    const int32_t s = h->actionState;
    if (s == 1) return 1;
    if ((s >= 2 && s <= 6) || s == 17 || s == 19 || s == 20 || (s >= 171 && s <= 176)) return 3;
    return 2;
  }
  if (fighter_sprites::MarkedLookOn(*h)) return proposed == 3 ? 5 : proposed;
  if (war == 5 && (h->warRole == 1 || h->warRole == 2)) return proposed >= 2 && proposed <= 4 ? 3 : 1;
  return proposed;
}

int32_t TVH::ColourEffect(int32_t which, int32_t i) const {
  using namespace fighter_sprite_rules;
  const TVH_Fight* f = VH_Fight;
  const Human* h = f ? f->Combined(i) : nullptr;
  if (!h) return 0;
  const bool highlighted = h->inActionArea != 0 || h->underCursor != 0;
  if (which == 1) return highlighted ? 8 : 0;
  if (h->actionSubState == 8) return 10;
  if (which == 2) {
    if (highlighted) return 8;
    const int32_t slot = h->ownerSlot;
    if (slot < 0 || slot >= TVH_Fight::kSideSlots) return 0;
    return StatusEffect(f->sideA[static_cast<size_t>(slot)], slot < 500);
  }
  int32_t effect = 0;
  if (h->inActionArea != 0 || (h->underCursor != 0 && (h->characterId < 50000 || h->characterId > 50005)))
    effect = 8;
  else
    effect = StatusEffect(*h, true);
  if (f->warKind == 19) {
    for (const auto& [flag, colour] : kWarModeEffects) {
      if (h->warModeEffects[static_cast<size_t>(flag)] == 1) {
        effect = colour;
        break;
      }
    }
  }
  if (h->fighterId > kFirstNpcFighterId && h->characterId == 60399 && h->curHp <= 1000000) effect = 1;
  return effect;
}

uint16_t TVH::LabelBlinkColour() const {
  static constexpr uint16_t kColours[4] = {0xF800, 0xFFFF, 0xFFE0, 0xFFFF};
  const int32_t n = VH_Fight ? VH_Fight->animCounter : 0;
  return kColours[((n % 4) + 4) % 4];
}

uint16_t TVH::CampColour(int32_t camp) const {
  const TVH_Fight* f = VH_Fight;
  if (f && f->warKind == 5 && camp == 2) {
    const int32_t n = ((f->animCounter % 4) + 4) % 4;
    return n < 2 ? 0xF800 : 0xFC00;
  }
  if (camp <= 0) return 0x07FF;
  if (camp == 1) return 0xFFE0;
  if (camp == 2) return 0xFC00;
  if (f && camp == f->sideA[0].camp) return 0x07FF;
  return 0x001F;
}

// --- The sprites ----------------------------------------------------------------------

namespace fighter_sprites {

// The NPC and monster figures (kind 1).
void DrawNpcSprite(int32_t i, int32_t x, int32_t y, int32_t frame, int32_t direction) {
  TVH_Fight* f = VH_Fight;
  Human* h = f ? f->Combined(i) : nullptr;
  if (!h || !VH) return;
  const TVH& vh = *VH;
  const int32_t kind = h->characterId;
  if (kind == 40022 && h->actionState == 0) h->actionState = 1;
  const int32_t a = FigureProposal(*h, frame);
  int32_t look = 0;
  if (!NpcLookOfRow(h->npcIndex, look) || look == 0) return;
  const int32_t action = vh.ActionCode(a, i);
  const TSpriteStyle& ordinary = SpriteStyles::Ordinary;
  auto drawOrdinary = [&](int32_t withLook, int32_t withFrame) {
    Figure(x, y, withLook, action, direction, withFrame, ordinary, vh.ColourEffect(0, i));
  };

  if (kind >= 60720 && kind <= 60723 && qo_Mans) {
    const uint8_t state = f->kindState[static_cast<size_t>(kind - 60720)];
    const int32_t n = VH->warMode13200Counter;
    if (state == 2) AdditiveFrame(qo_Mans->RankSheets[3].get(), n, 136, 92, x - 70, y - 50);
    if (state == 3) AdditiveFrame(qo_Mans->RankSheets[2].get(), n, 178, 194, x - 90, y - 150);
    if (state == 4) AdditiveFrame(qo_Mans->RankSheets[1].get(), n, 206, 210, x - 100, y - 150);
  }
  if ((kind == 60718 || kind == 60719) && f->battleMapId == 1713300 && ControlBarState) {
    TControlBarState& bar = *ControlBarState;
    const uint32_t since = GameClockMs() - bar.SwitchTime;
    if ((bar.SwitchMode == 1 || bar.SwitchMode == 2) && since / 1000 <= 5) {
      if ((kind == 60718 && bar.SwitchMode == 1) || (kind == 60719 && bar.SwitchMode == 2))
        if (qo_Mans) AdditiveFrame(qo_Mans->KingSheet.get(), VH->warMode13300Counter, 160, 180, x - 80, y - 150);
    } else {
      bar.SwitchMode = 0;
      bar.SwitchTime = 0;
    }
  }
  if (kind >= 40035 && kind <= 40037) {
    Figure(x, y + 50, 20452, action, direction, frame, ordinary, kEffectDarker);
    Figure(x - 2, y + 52, 20452, action, direction, frame, ordinary, kEffectDarker);
    Figure(x + 2, y + 52, 20452, action, direction, frame, ordinary, kEffectDarker);
  }
  if (kind == 42102) {
    DrawSink().Figure(TFigureRoutine::MappedFigure, x, y + 25, look, action, direction, frame,
                      ordinary.WithEffect(vh.ColourEffect(1, i)), nullptr);
    return;
  }
  if (kind == 56471 || kind == 56472) {
    Figure(x, y, look, action, direction, frame, ordinary, kEffectSeeThrough);
    return;
  }
  if (((kind >= 44009 && kind <= 44013) || (kind >= 44019 && kind <= 44021)) && f->sleepShown == 1)
    VH->DrawStyledText(5, x - 80, y - 250, "『ZZZzzz…』", 100, 0x07E0);
  if (h->runKind != 0) {
    const int32_t effect = vh.ColourEffect(0, i);
    Figure(x, y + 10, look, action, direction, frame, SpriteStyles::GroundCopy, effect);
    Figure(x, y - h->runHeight, look, action, direction, frame, SpriteStyles::LiftedCopy, effect);
    return;
  }
  if (kind >= 40238 && kind <= 44242 && f->effectAnimationOn == 1) return;
  if ((kind >= 44003 && kind <= 44007) || (kind >= 44016 && kind <= 44018) || (kind >= 41391 && kind <= 41399)) {
    int32_t sceneLook = 0;
    if (f->warKind != 15 && SceneTableLook(sceneLook)) {
      TVH::StructureDrawOffset(kind, x, y);
      drawOrdinary(sceneLook, frame);
    } else {
      drawOrdinary(look, frame);
    }
    return;
  }
  if (f->warKind == 19) {
    if (h->warModeEffects[36] == 1) {
      if (f->sideA[0].warModeEffects[35] == 1) {
        Figure(x, y, look, action, direction, frame, ordinary, kEffectSeeThrough);
        VH->DrawStyledText(1, x - 20, y - 35, "隐身中", 15, 0x001F);
      }
      return;
    }
    if (kind >= 63029 && kind <= 63032) return;
    drawOrdinary(look, frame);
    return;
  }
  if (kind == 60443) {
    const int32_t counter = VH->screenState[TVH::kEntryWarKind21Counter];
    if (counter <= 0) {
      drawOrdinary(look, frame);
      return;
    }
    drawOrdinary(10694, frame);
    // The strip's column (counter mod 20) - 1 is -1 at every twentieth
    // count: that source lies outside the picture and nothing of it is drawn.
    const int32_t column = counter % 20 - 1;
    const Tqo_MemSur* strip = VH->extraPicture.get();
    const TRect source{column * 250, 0, column * 250 + 250, 390};
    if (strip && column >= 0 && source.Right <= strip->Width() && source.Bottom <= strip->Height())
      DrawSink().SheetAdditive(*strip, x - 130, y - 330, source, TRect{});
    return;
  }
  if (kind == 38779 && f->warKind == 14 && f->battleMapId == 1739900) {
    drawOrdinary(look, 0);
    return;
  }
  drawOrdinary(look, frame);
}

}  // namespace fighter_sprites

void TVH::DrawFighterSprite(int32_t kind, int32_t i, int32_t x, int32_t y, int32_t frame, int32_t direction) {
  const Human* h = VH_Fight ? VH_Fight->Combined(i) : nullptr;
  if (!h || h->placement != 0) return;
  switch (kind) {
    case 0: fighter_sprites::DrawPlayerSprite(i, x, y, frame, direction); break;
    case 1: fighter_sprites::DrawNpcSprite(i, x, y, frame, direction); break;
    case 2: DrawStructureSprite(i, x, y, frame, direction); break;
    default: break;
  }
}

void TVH::DrawCompanionFigure(int32_t ownerSlot, int32_t i, int32_t x, int32_t y, int32_t frame,
                              int32_t direction) {
  using namespace fighter_sprites;
  TVH_Fight* f = VH_Fight;
  const Human* h = f ? f->Combined(i) : nullptr;
  if (!h || h->placement != 0) return;
  Tqo_Man* man = MapCharacterOf(h->ownerId);
  if (!man) return;
  TPlayerLook look = man->LookRecord();
  const Human* owner = f->SideA(ownerSlot);
  if (owner && owner->look1 != 0) look.BodyKind = owner->look1;
  const int32_t a = PlayerProposal(*h, frame);
  const int32_t action = ActionCode(a, i);
  const int32_t effect = ColourEffect(2, i);
  if (h->runKind != 0) {
    Player(x, y + 10, look, action, direction, frame, SpriteStyles::GroundCopy, effect);
    Player(x, y - h->runHeight, look, action, direction, frame, SpriteStyles::LiftedCopy, effect);
    JumpLabel(x, y, h->runHeight, h->ownerId != 0 && h->ownerId == OwnManId());
    return;
  }
  Player(x, y, look, action, direction, frame, SpriteStyles::Ordinary, h->characterId == 38520 ? kEffectDarker : effect);
}
