// The player sprites of the battle screen: the figure players of war kinds
// 11, 13 and 15 and the composed players of every other war kind with their
// jumps, hiding, pets, glows and picture effects.
#include <array>
#include <string>

#include "battle/model/BattleFighters.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "battle/screen/FighterDrawServices.h"
#include "battle/screen/FighterSpriteKit.h"
#include "media/Tmainrole.h"
#include "media/Tqo_Mem8bit.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TProgramSettings.h"
#include "world/battle/EventFightRoles.h"
#include "world/GameRules.h"
#include "world/npcs/NpcTable.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/social/Tqo_PlayerManager.h"

namespace fighter_sprites {

// The hero looks of war kind 11 by class 1..36.
constexpr std::array<int32_t, 36> kHeroLooks{
    10178, 10369, 10534, 10177, 10071, 10101, 10328, 10515, 10114, 10330, 10366, 10021,
    10390, 10533, 10102, 10009, 10086, 10532, 10233, 10506, 10241, 10066, 10398, 10066,
    10140, 10416, 10240, 10216, 10217, 10171, 10359, 10155, 10411, 10134, 10157, 10358};

// The picture effects A and B of the fighter's side-A record at (x, y).
void DrawPictureEffects(int32_t i, int32_t fighterId, int32_t x, int32_t y) {
  Human* record = SideARecordOf(i, fighterId);
  if (!record || !qo_Mans) return;
  if (record->effectA) {
    AdditiveFrame(qo_Mans->FighterSheets[1].get(), record->effectAFrame, 350, 350, x - 150, y - 200);
    if (record->effectAFrame >= 30) record->effectA = 0;
  }
  if (record->effectB) {
    AdditiveFrame(qo_Mans->FighterSheets[2].get(), record->effectB1Frame, 200, 200, x - 100, y - 150);
    AdditiveFrame(qo_Mans->FighterSheets[3].get(), record->effectB2Frame, 200, 200, x - 100, y - 150);
    if (record->effectB1Frame >= 28 || record->effectB2Frame >= 21) record->effectB = 0;
  }
}

// The light-foot jump of a figure: its copy on the ground and the lifted one.
void JumpingFigure(const Human& h, int32_t x, int32_t y, int32_t look, int32_t action, int32_t direction,
                   int32_t frame, int32_t effect) {
  Figure(x, y + 10, look, action, direction, frame, SpriteStyles::GroundCopy, effect);
  Figure(x, y - h.runHeight, look, action, direction, frame, SpriteStyles::LiftedCopy, effect);
}

void JumpingPlayer(const Human& h, int32_t x, int32_t y, const TPlayerLook& look, int32_t action, int32_t direction,
                   int32_t frame, int32_t effect, int32_t shift = 0) {
  Player(x, y + 10 + shift, look, action, direction, frame, SpriteStyles::GroundCopy, effect);
  Player(x, y - h.runHeight + shift, look, action, direction, frame, SpriteStyles::LiftedCopy, effect);
}

// War kinds 11 and 13: the players are figures of their class's look.
void DrawClassFigure(int32_t i, Human& h, int32_t x, int32_t y, int32_t frame, int32_t direction) {
  const TVH_Fight& f = *VH_Fight;
  if (h.classIndex != 0) {
    if (f.warKind == 11) {
      if (h.classIndex > kHeroLooks.size()) return;
      h.look1 = static_cast<int16_t>(kHeroLooks[h.classIndex - 1u]);
    } else if (h.fighterId < kFirstNpcFighterId) {
      if (!EventFightRoles().LookOf(h.classIndex, h.look1)) return;
    }
  }
  DrawPictureEffects(i, h.fighterId, x, y);
  const Tqo_Man* man = MapCharacterOf(h.fighterId);
  if (!man) return;
  CopyWeapon(i, h.fighterId, man->LookRecord().Pieces[2]);
  if (h.look1 == 0) return;
  const int32_t action = VH->ActionCode(FigureProposal(h, frame), i);
  const int32_t effect = VH->ColourEffect(0, i);
  if (h.runKind == 0) {
    Figure(x, y, h.look1, action, direction, frame, SpriteStyles::Ordinary, effect);
    return;
  }
  JumpingFigure(h, x, y, h.look1, action, direction, frame, effect);
  JumpLabel(x, y, h.runHeight, h.characterId == OwnManId());
}

// War kind 15: every player is figure 42103; the own one carries the
// shared effect while it is shown.
void DrawWarKind15Figure(int32_t i, Human& h, int32_t x, int32_t y, int32_t frame, int32_t direction) {
  TVH_Fight& f = *VH_Fight;
  const Tqo_Man* man = MapCharacterOf(h.fighterId);
  if (!man) return;
  CopyWeapon(i, h.fighterId, man->LookRecord().Pieces[2]);
  if (h.look1 == 0) return;
  const int32_t action = VH->ActionCode(FigureProposal(h, frame), i);
  Figure(x, y, 42103, action, direction, frame, SpriteStyles::Ordinary, kEffectPlain);
  if (h.characterId != OwnManId() || !f.fx15Shown) return;
  if (f.fx15Step > 120) {
    f.fx15Shown = 0;
    f.fx15Step = 0;
  }
  const TSpriteStyle& ordinary = SpriteStyles::Ordinary;
  switch (f.fx15Kind) {
    case 1:
      f.fx15Step = static_cast<uint8_t>(f.fx15Step + 12);
      for (const int32_t dx : {-22, -4, 14}) Figure(x + dx, y + 60, 42007, action, direction, frame, ordinary, 0);
      break;
    case 2:
      f.fx15Step = static_cast<uint8_t>(f.fx15Step + 8);
      Figure(x, y + f.fx15Step - 100, 41163, action, direction, frame, ordinary, 0);
      break;
    case 3:
      f.fx15Step = static_cast<uint8_t>(f.fx15Step + 12);
      for (const int32_t dx : {-10, 10}) Figure(x + dx, y + 50, 42008, action, direction, frame, ordinary, 0);
      break;
    default:
      break;
  }
}

// The marked player's body look (its marked look is on, outside war kind 19).
int32_t MarkedBodyLook(const Human& h, const Tqo_Man& man) {
  const uint8_t saved = PlayerManager ? PlayerManager->SavedBattleLook : 0;
  if (saved >= 1 && saved <= 127) return 5;
  if (saved >= 128) return 131;
  if (h.characterId == OwnManId()) return h.look1;
  return man.PlayerLook();
}

// The composed players of the other war kinds.
class TPlayerSprite {
 public:
  TPlayerSprite(int32_t i, Human& h, int32_t x, int32_t y, int32_t frame, int32_t direction)
      : i_(i), h_(h), x_(x), y_(y), frame_(frame), direction_(direction) {}

  void Draw() {
    TVH_Fight& f = *VH_Fight;
    Tqo_Man* man = MapCharacterOf(h_.fighterId);
    if (!man) return;
    look_ = man->LookRecord();
    CopyWeapon(i_, h_.fighterId, look_.Pieces[2]);
    if (h_.look1 == 0) {
      Overlays(*man);
      return;
    }
    jumping_ = h_.runKind != 0;
    ownId_ = OwnManId();
    const bool ownCharacter = h_.characterId == ownId_;
    const bool ownFighter = h_.fighterId == f.sideA[0].fighterId;
    StartCooperativeLightWhenStanding();
    h_.glowLook = TVH::HasDrawKey(look_.Pieces[0], look_.Pieces[1], look_.Pieces[2]) ? 1 : 0;
    proposed_ = PlayerProposal(h_, frame_);
    marked_ = f.warKind != 19 && MarkedLookOn(h_);
    bodyLook_ = marked_ ? MarkedBodyLook(h_, *man) : h_.look1;

    if (Hidden(ownCharacter, ownFighter)) {
      if (h_.warByte1 == 2) {
        TPlayerLook blank;
        blank.BodyKind = h_.look1;
        blank.Pieces[0] = -2;
        Player(x_, y_, blank, VH->ActionCode(proposed_, i_), direction_, frame_, SpriteStyles::HiddenBlankLook, 0);
      }
      if (ownFighter && !ownCharacter && !jumping_) {
        Overlays(*man);
        return;
      }
      Pets();
      Overlays(*man);
      return;
    }
    const bool ownOrder = ownCharacter || (ownFighter && !jumping_);
    Figure(ownCharacter);
    if (ownOrder) {
      Pets();
      Glow();
      if (jumping_ && ownCharacter) JumpLabel(x_, y_, h_.runHeight, true);
    } else {
      Glow();
      Pets();
    }
    Overlays(*man);
  }

 private:
  void StartCooperativeLightWhenStanding() {
    if (h_.arrived != 1 || h_.coopLightRequest != 1) return;
    StartCooperativeLight(1, x_ - 40, y_ - 100);
    Human* record = SideARecordOf(i_, h_.fighterId);
    if (record) record->coopLightRequest = 0;
    // The combined copy too, so the light starts once until the list is rebuilt.
    h_.coopLightRequest = 0;
  }

  // War kind 28: whether the player is hidden from the local fighter.
  bool Hidden(bool ownCharacter, bool ownFighter) {
    TVH_Fight& f = *VH_Fight;
    if (f.warKind != 28) return false;
    const Human& local = f.sideA[0];
    if (ownFighter && !ownCharacter)
      return (h_.warByte1 != 0 || h_.labelsHidden == 1) && local.seesHiddenLabels == 0;
    if (ownCharacter) return false;
    if (!jumping_) {
      // After an action the player shows for three frames (warByte2 2, 3, 4).
      Human* record = SideARecordOf(i_, h_.fighterId);
      if (record) {
        if (record->warByte2 != 0) {
          ++record->warByte2;
          if (record->warByte2 >= 5) record->warByte2 = 0;
        }
        h_.warByte2 = record->warByte2;
      }
    }
    const bool showing = !jumping_ && h_.warByte2 >= 2 && h_.warByte2 <= 4;
    return (h_.warByte1 != 0 || h_.labelsHidden != 0) && local.seesHiddenLabels != 1 && !showing;
  }

  void Figure(bool ownCharacter) {
    const TVH_Fight& f = *VH_Fight;
    const int32_t action = VH->ActionCode(proposed_, i_);
    TPlayerLook look = look_;
    look.BodyKind = bodyLook_;
    if (jumping_) {
      JumpingPlayer(h_, x_, y_, look, action, direction_, frame_, VH->ColourEffect(0, i_));
      if (!ownCharacter) JumpLabel(x_, y_, h_.runHeight, false);
      return;
    }
    if (f.warKind == 5 && (h_.warRole == 1 || h_.warRole == 2)) {
      fighter_sprites::Figure(x_, y_, 42014 + h_.warRole, action, direction_, frame_, SpriteStyles::Ordinary, 0);
      return;
    }
    if (marked_) {
      Player(x_, y_, look, action, direction_, frame_, SpriteStyles::Ordinary, VH->ColourEffect(0, i_));
      return;
    }
    if (f.warKind == 19) {
      VH->DrawHeroFigure(x_, y_, frame_, direction_, action, i_);
      return;
    }
    Player(x_, y_, look, action, direction_, frame_, SpriteStyles::Ordinary, VH->ColourEffect(0, i_));
    if (GmMode != 0 && IsReservedGmCharacter(ownId_)) {
      VH->DrawStyledText(1, x_ - 30, y_ - 160, "阵营:" + std::to_string(h_.camp), 15, 0xFFFF);
      VH->DrawStyledText(1, x_ - 30, y_ - 180, std::to_string(h_.cellX) + "," + std::to_string(h_.cellY), 15,
                         0xFFFF);
    }
  }

  // The pet of tallyLabelCode beside the player, or its second figure.
  void Pets() {
    const int32_t a = proposed_ == 1 ? 1 : 7;
    const uint16_t code = static_cast<uint16_t>(h_.tallyLabelCode);
    if (code == 0xFFFF && h_.tallyMirrorShown) {
      TPlayerLook look = look_;
      look.BodyKind = h_.look1;
      const int32_t action = VH->ActionCode(a, i_);
      if (jumping_)
        JumpingPlayer(h_, x_ + 10, y_, look, action, direction_, frame_, kEffectBrighter, 25);
      else
        Player(x_ + 10, y_ + 25, look, action, direction_, frame_, SpriteStyles::Ordinary, kEffectBrighter);
      return;
    }
    if (code >= 1 && code <= 0xFFFE && h_.tallyFigureShown && h_.tallyLabelValue > 0) {
      int32_t look = 0;
      if (!NpcLookOfRow(NpcIndexOf(code), look)) return;
      if (jumping_) {
        const int32_t action = VH->ActionCode(a == 1 ? 1 : 2, i_);
        fighter_sprites::Figure(x_ + 10, y_ + 35, look, action, direction_, frame_, SpriteStyles::GroundCopy,
                                kEffectBrighter);
        fighter_sprites::Figure(x_ + 10, y_ - h_.runHeight + 25, look, action, direction_, frame_,
                                SpriteStyles::LiftedCopy, kEffectBrighter);
      } else {
        fighter_sprites::Figure(x_ + 10, y_ + 25, look, 1, direction_, frame_, SpriteStyles::Ordinary,
                                kEffectBrighter);
      }
    }
  }

  void Glow() {
    const int32_t scene = SceneCtrl ? SceneCtrl->MapNumber : 0;
    if (h_.glowLook && (scene < 17001 || scene > 17090) && qo_Mans) {
      const int32_t lift = jumping_ ? h_.runHeight : 0;
      AdditiveFrame(qo_Mans->PieceGlowSheets[1].get(), VH->counter80a, 150, 150, x_ - 75, y_ - 120 - lift);
      AdditiveFrame(qo_Mans->PieceGlowSheets[2].get(), VH->counter80b, 200, 200, x_ - 100, y_ - 150 - lift);
    }
    DrawPictureEffects(i_, h_.fighterId, x_, y_);
  }

  void Overlays(Tqo_Man& man) {
    if (!VH_Fight->IsListedInCombined(i_)) return;
    DrawManEffectOverlays(man, x_, jumping_ ? y_ - h_.runHeight : y_);
  }

  int32_t i_;
  Human& h_;
  int32_t x_, y_, frame_, direction_;
  TPlayerLook look_;
  bool jumping_ = false, marked_ = false;
  int32_t ownId_ = 0, proposed_ = 7, bodyLook_ = 0;
};

void DrawPlayerSprite(int32_t i, int32_t x, int32_t y, int32_t frame, int32_t direction) {
  TVH_Fight* f = VH_Fight;
  Human* h = f ? f->Combined(i) : nullptr;
  if (!h || !VH) return;
  if (f->warKind == 11 || f->warKind == 13) {
    DrawClassFigure(i, *h, x, y, frame, direction);
    return;
  }
  if (f->warKind == 15) {
    DrawWarKind15Figure(i, *h, x, y, frame, direction);
    return;
  }
  TPlayerSprite(i, *h, x, y, frame, direction).Draw();
}

}  // namespace fighter_sprites
