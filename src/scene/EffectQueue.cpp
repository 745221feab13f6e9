// The scene's effect queue: the effects events queue, run one at a time
// from the front by the tick. Types that open a window or start an action
// stay at the front (running) until that window or action pops them.
#include <algorithm>
#include <initializer_list>
#include <string>

#include "core/FileLog.h"
#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "core/ProgramRandom.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/EventRules.h"
#include "scene/StudyWindowHooks.h"
#include "scene/TZil_Effect.h"
#include "scene/TZil_EventPack.h"
#include "scene/TalkFormHooks.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TNoteLog.h"
#include "ui/TPoint.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_MenuHandler.h"
#include "world/characters/KongFuPictures.h"
#include "world/arts/LBW_KFManager.h"
#include "world/npcs/NpcTable.h"
#include "world/role/RoleRequests.h"
#include "world/trade/TZil_Store.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/npcs/Tqo_NPC.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

TStudyWindowHooks StudyWindowHooks;

void NoticeOnce(const std::string& text) {
  if (!NoteLog) return;
  for (const TNoteNotice& n : NoteLog->Notices)
    if (n.Text == text) return;
  NoteLog->AddSystemMessage(text, 0);
}

bool OwnIsGameMaster() {
  const Tqo_Man* own = OwnMan();
  return own && IsGameMasterId(own->Id);
}

bool OwnIsMerchant() {
  const Tqo_Man* own = OwnMan();
  const uint8_t b = own ? own->PlayerLook() : 0;
  return (b >= 11 && b <= 18) || (b >= 138 && b <= 145);
}

int32_t LearnedSkillLevel(uint16_t skill) {
  if (!Role) return -1;
  for (const TArt& a : Role->Arts)
    if (a.SkillId == skill) return a.Level;
  return -1;
}

bool HoldsItems(const std::vector<uint16_t>& items, uint8_t mode) {
  if (!Role) return false;
  if (mode == 1) {
    for (uint16_t id : items)
      if (Role->SlotCountOfItem(id) == 0) return false;
    return true;
  }
  if (mode == 2) {
    for (uint16_t id : items)
      if (Role->SlotCountOfItem(id) > 0) return true;
  }
  return false;
}

// --- The queue ----------------------------------------------------------------------------------

TZil_Effect* Tqo_SceneCtrl::AddEffect(const TEffectSource& source) {
  EffectSources.push_back(source);
  Effects.push_back(std::make_unique<TZil_Effect>());
  EffectTickets.push_back(++nextTicket_ == 0 ? ++nextTicket_ : nextTicket_);
  EffectCount = static_cast<int32_t>(Effects.size());
  return Effects.back().get();
}

void Tqo_SceneCtrl::PopEffect() {
  EffectRunning = 0;
  if (Zil_Event) Zil_Event->WaitDecision = 0;
  if (EffectCount == 0) return;
  Effects.erase(Effects.begin());
  EffectSources.erase(EffectSources.begin());
  EffectTickets.erase(EffectTickets.begin());
  EffectCount = static_cast<int32_t>(Effects.size());
}

uint32_t Tqo_SceneCtrl::RunningTicket() const {
  return EffectRunning && EffectCount > 0 ? EffectTickets.front() : 0;
}

void Tqo_SceneCtrl::PopEffect(uint32_t ticket) {
  if (ticket != 0 && ticket == RunningTicket()) PopEffect();
}

void Tqo_SceneCtrl::ClearEffects() {
  Effects.clear();
  EffectSources.clear();
  EffectTickets.clear();
  EffectCount = 0;
  EffectRunning = 0;
}

void Tqo_SceneCtrl::CancelPendingActions() {
  if (Cursor) {
    if (Cursor->Kind == 20 || Cursor->Kind == 23) Cursor->FireClick(TPoint{0, 0});
    Cursor->Reset();
  }
  ClearEffects();
  if (MenuHandler) MenuHandler->ResetFocus();
}

void Tqo_SceneCtrl::QueueEventEffects(int32_t event) {
  if (!Zil_Event) return;
  const TZil_EventPack& pack = *Zil_Event;
  for (int32_t id : pack.PendingEffects) {
    if (!TZil_EffectTable::ValidId(id)) {
      WriteErrorLog("event " + std::to_string(event) + ": the server's effect " + std::to_string(id) +
                    " lies outside the effect table; skipped");
      continue;
    }
    AddEffect(pack.SourceObject)->Assign(pack.EffectTable.Items[static_cast<size_t>(id)], event);
  }
}

void Tqo_SceneCtrl::RunDecisionResult(uint8_t accepted) {
  if (!Zil_Event) return;
  TZil_EventPack& pack = *Zil_Event;
  if (pack.FWaitResult) {
    const int32_t event = accepted == 1 ? pack.PendingSuccessEvent : pack.PendingFailureEvent;
    const TEffectSource source = pack.SourceObject;
    pack.FWaitResult = 0;
    if (event != -1) pack.RunEvent(event, source);
  } else {
    pack.WaitDecision = 0;
  }
}

bool Tqo_SceneCtrl::OnTalkChoice(int32_t index) {
  if (EffectCount == 0 || !Zil_Event) return false;
  const TZil_Effect& front = *Effects.front();
  if (index < 0 || static_cast<size_t>(index) >= front.PairList.size()) return false;
  const int32_t event = front.PairList[static_cast<size_t>(index)].second;
  const TEffectSource source = EffectSources.front();
  return Zil_Event->RunEvent(event, source);
}

// --- Running the front effect ---------------------------------------------------------------------

void Tqo_SceneCtrl::RunEffect() {
  EffectRunning = 1;
  if (EffectCount == 0) {
    PopEffect();
    return;
  }
  // Copies: a run may queue further effects (and so move the lists).
  const TZil_Effect effect = *Effects.front();
  const TEffectSource source = EffectSources.front();
  TZil_EventPack* pack = Zil_Event;
  switch (effect.EffType) {
    case 1:
    case 28: {
      if (!TalkFormHooks.Present()) {
        PopEffect();
        return;
      }
      if (pack) pack->CloseFight = 1;
      std::vector<std::string> pages;
      std::vector<int32_t> events;
      if (effect.EffType == 1) {
        for (int32_t id : effect.IntListA) pages.push_back(id == -1 || !pack ? std::string() : pack->EventText(id));
      } else {
        for (const TKeyValue& e : effect.List2) {
          const bool empty = e.Value == -1 || !pack;
          pages.push_back(empty ? std::string() : pack->EventText(e.Value));
          events.push_back(empty ? 0 : e.Key);
        }
      }
      // Only an NPC source gives the portrait and the speaker's name.
      // Type 28 puts the window in its event-page mode: each page carries
      // its number with it.
      if (effect.EffType == 1) TalkFormHooks.ShowTextPages(source.Npc(), RunningTicket(), pages);
      else TalkFormHooks.ShowPages(source.Npc(), RunningTicket(), events, pages);
      return;
    }
    case 2:
      RunFightEffect(effect, source);
      return;
    case 3:
      RunChangeSceneEffect(effect);
      return;
    case 9:
      RunQuestionEffect(effect, source);
      return;
    case 10:
      if (OwnIsGameMaster()) {
        PopEffect();
        return;
      }
      // The old shop's goods go; the server's list fills the new stock.
      CreateGlobal(StageLifetime(), Zil_Store, "Zil_Store");
      if (MsgSender) MsgSender->SendBuyFromNpc(effect.CodeArg);
      return;
    case 11:
      if (pack) pack->RunEvent(effect.EventArg, source);
      PopEffect();
      return;
    case 14: {
      const std::string text = pack ? pack->EventText(effect.CodeArg) : std::string();
      NoticeOnce(text);
      PopEffect();
      return;
    }
    case 16:
      // An empty list draws nothing.
      if (pack && !effect.IntListB.empty()) {
        const int32_t pick = ProgramRandom(static_cast<int32_t>(effect.IntListB.size()));
        pack->RunEvent(effect.IntListB[static_cast<size_t>(pick)], source);
      }
      PopEffect();
      return;
    case 18:
    case 26:
      RunMiniGameEffect(effect);
      return;
    case 19:
      RunServiceEffect(effect, source);
      return;
    case 27:
      RunSecondServiceEffect(effect, source);
      return;
    case 20:
      if (Cursor) {
        Cursor->LoadTrainingCursor(effect.CodeArg);
        Cursor->SetKind(15);
        Cursor->SetActionMode(true);
      }
      ActionStartTime = GameClockMs();
      ActionRunning = 1;
      Notice("修练中........");
      return;
    case 22:
      if (MsgSender) MsgSender->SendEventEffect(OwnMapNo(), effect.SourceEvent, effect.EffIndex);
      PopEffect();
      return;
    case 25:
      if (OwnIsGameMaster()) {
        PopEffect();
        return;
      }
      if (MsgSender) MsgSender->SendRecreation(1);
      return;
    case 32:
      if (pack) {
        pack->SpareEffect.Clear();
        pack->SpareEffect.CodeArg = effect.CodeArg;
        for (int32_t event : effect.IntListB) pack->RunEvent(event, source);
      }
      return;
    case 34:
      if (pack) pack->SpareEffect.AddPair(effect.CodeArg, effect.EventArg);
      return;
    case 35:
      if (effect.EventArg == 680) {
        // The martial-art effect pictures are drawn from the character's
        // sheets once its effect shows.
        if (Tqo_Man* own = OwnMan()) {
          LoadKongFuPictures(*own);
          own->KongFuOn = 1;
        }
      }
      PopEffect();
      return;
    case 15:
      RunStudyEffect(source);
      return;
    default:
      // Types 4, 5, 13, 17, 21 and 23 do nothing; the rest have no
      // behaviour.
      PopEffect();
      return;
  }
}

void Tqo_SceneCtrl::ShowEventDialogue() {
  if (EffectCount == 0 || Effects.empty() || !Effects.front()) return;
  // Copies, as RunEffect takes them.
  const TZil_Effect effect = *Effects.front();
  const TEffectSource source = EffectSources.front();
  if (effect.EffType != 9) {
    WriteErrorLog("event dialogue: the front effect is of type " + std::to_string(effect.EffType) + ", not a question");
    return;
  }
  EffectRunning = 1;
  RunQuestionEffect(effect, source);
}

void Tqo_SceneCtrl::RunQuestionEffect(const TZil_Effect& effect, const TEffectSource& source) {
  static constexpr int32_t kMerchantRefused[] = {10053, 10235, 11001, 12021, 15004, 15112, 19004, 19098,
                                                 23001, 23115, 25001, 25028, 26001, 32040, 33005, 33012,
                                                 36007, 36152, 45383, 54225, 54267, 54274};
  if (OwnIsMerchant() && std::find(std::begin(kMerchantRefused), std::end(kMerchantRefused), effect.CodeArg) !=
                             std::end(kMerchantRefused)) {
    PopEffect();
    return;
  }
  const Tqo_NPC* npc = source.Npc();
  if (MapNumber == 9804 && npc && npc->KindId == 39025 && !(Role && Role->BoatId != 0)) {
    Notice("要先领船出海喔!");
    PopEffect();
    return;
  }
  if (!TalkFormHooks.Present()) {
    PopEffect();
    return;
  }
  TZil_EventPack* pack = Zil_Event;
  if (pack) pack->CloseFight = 1;
  const std::string previous = TalkFormHooks.FirstPage();
  const std::string text = effect.CodeArg == 54186 ? previous : (pack ? pack->EventText(effect.CodeArg) : "");
  std::vector<std::string> choices;
  for (const auto& pair : effect.PairList) choices.push_back(pack ? pack->EventText(pair.first) : std::string());
  TalkFormHooks.AskChoice(npc, RunningTicket(), text, choices, [](int32_t index) {
    if (SceneCtrl) SceneCtrl->OnTalkChoice(index);
  });
}

// --- Mini-game starts ----------------------------------------------------------------------------

namespace {

std::string SkillName(int32_t skill) { return KFManager ? KFManager->SkillName(skill) : std::string(); }

// The game, or -1 with "你没有<skill>武功" when the skill is not learned.
int32_t NeedsSkill(int32_t skill, int32_t game) {
  if (LearnedSkillLevel(static_cast<uint16_t>(skill)) >= 0) return game;
  Notice("你没有" + SkillName(skill) + "武功");
  return -1;
}

// The game when the own sect is one of `sects`, else -1 with "你不是A或B弟子".
int32_t OfSects(std::initializer_list<const char*> sects, int32_t game) {
  const Tqo_Player* me = OwnPlayer();
  const std::string own = me ? PlayerSectName(*me) : std::string();
  std::string names;
  for (const char* s : sects) {
    if (!own.empty() && own == s) return game;
    names += (names.empty() ? "" : "或") + std::string(s);
  }
  Notice("你不是" + names + "弟子");
  return -1;
}

int32_t MiniGameOf(uint8_t type, int32_t code) {
  const int32_t profession = Role ? Role->Profession() : 0;
  switch (code) {
    case 0: return 1;
    case 2: return 3;
    case 4:
      if (profession == 19) return NeedsSkill(1904, 2);
      if (profession == 25 || profession == 36) return 2;
      return OfSects({"恒山派", "灵鹫宫", "古墓派"}, 2);
    case 5:
      if (type == 26) return 4;
      switch (profession) {
        case 11: return NeedsSkill(1103, 4);
        case 12: return NeedsSkill(1208, 4);
        case 15: return NeedsSkill(1509, 4);
        case 32: return NeedsSkill(3204, 4);
        case 36: return NeedsSkill(3604, 4);
        case 19: case 26: case 33: return 4;
        default: return OfSects({"恒山派", "华山派", "血刀门", "峨嵋派", "武当派", "星宿派", "灵鹫宫"}, 4);
      }
    case 6:
      if (profession == 25) return NeedsSkill(2503, 5);
      return OfSects({"古墓派"}, 5);
    case 7: {
      if (profession != 32) return OfSects({"血刀门"}, 6);
      const int32_t level = LearnedSkillLevel(3202);
      if (level < 0) return NeedsSkill(3202, 6);
      if (level >= 1 && level <= 39) {
        Notice(SkillName(3202) + "等级不足");
        return -1;
      }
      if ((level >= 51 && level <= 80) || level > 90) {
        Notice(SkillName(3202) + "等级不符");
        return -1;
      }
      return 6;
    }
    case 8: return profession == 33 ? 7 : OfSects({"星宿派"}, 7);
    case 9: return 8;
    case 10: return 9;
    case 18: return Role && Role->SlotCountOfItem(50660) == 1 ? -1 : 18;
    default:
      if ((code >= 11 && code <= 17) || (code >= 19 && code <= 35) || (code >= 46 && code <= 49) ||
          (code >= 52 && code <= 54) || code == 60)
        return code;
      return -1;
  }
}

}  // namespace

// Study with a teacher: the window lists what the source NPC teaches.
void Tqo_SceneCtrl::RunStudyEffect(const TEffectSource& source) {
  constexpr uint16_t kReadingTeacher = 39032;
  constexpr size_t kFirstTeachingSlot = 3, kLastTeachingSlot = 15;
  // The kind's martial arts: (id, level) pairs from offset 123 of its record.
  constexpr size_t kArtsOffset = 123 - TNpcRecord::kKindValues;
  if (OwnIsGameMaster() || OwnIsMerchant()) {
    PopEffect();
    return;
  }
  if (Tqo_Man* own = OwnMan()) own->StopWalking();
  if (ComaValue() != 0) {
    Notice("昏迷中......");
    PopEffect();
    return;
  }
  if (StudyWindowHooks.IsOpen() || (Role && Role->Team.InTeam)) {
    PopEffect();
    return;
  }
  if (const Tqo_NPC* npc = source.Npc()) {
    TStudyTeaching teaching;
    if (npc->KindId == kReadingTeacher) {
      teaching.Skills.push_back({"读书识字", 55555, 100});
    } else {
      const auto word = [&](size_t at) {
        return static_cast<int32_t>(npc->KindValues[at] | (npc->KindValues[at + 1] << 8));
      };
      for (size_t slot = kFirstTeachingSlot; slot <= kLastTeachingSlot; ++slot) {
        const size_t at = kArtsOffset + slot * 4;
        const int32_t skill = word(at);
        if (skill != 0) teaching.Skills.push_back({SkillName(skill), skill, word(at + 2)});
      }
    }
    teaching.TeacherCode = npc->KindId;
    const int32_t master = Role ? Role->MasterNpcId : 0;
    if (master > 0 && master <= 0xFFFF && NpcTable)
      if (const uint16_t row = NpcIndexOf(static_cast<uint16_t>(master)); row != 0)
        teaching.TeacherName = NpcTable[row].Name();
    if (MsgSender) MsgSender->SendStateValue(5, 2);
    StudyWindowHooks.Open(teaching);
  }
  PopEffect();
}

void Tqo_SceneCtrl::RunMiniGameEffect(const TZil_Effect& effect) {
  const int32_t game = MiniGameOf(effect.EffType, effect.CodeArg);
  if (game == -1) {
    PopEffect();
    return;
  }
  if (NoteLog) NoteLog->DisplayMode = 3;
  if (MsgSender) MsgSender->SendStateValue(5, 2);
  MiniGameResult = 0;
  StartMiniGame(game);
}

