#include "handlers/SmallSecondLevelMessages.h"

#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "core/GameTickMs.h"
#include "core/NetCommon.h"
#include "core/ProtocolError.h"
#include "net/TPayloadReader.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/ContactFiles.h"
#include "session/TCommandPanelState.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "session/TProgramSettings.h"
#include "world/GameRules.h"
#include "world/lifeskills/Tmek_HighLevelSkill.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"

namespace small_second_level {

constexpr int32_t kServiceChatKind = 7;
constexpr uint32_t kBattleStateSeconds = 300;
constexpr uint8_t kAccept = 1, kRefuse = 2;

Human* OwnFighter() { return VH_Fight ? &VH_Fight->sideA[0] : nullptr; }

Human* SideAFighterOfId(int32_t id) {
  if (!VH_Fight) return nullptr;
  const int32_t slot = VH_Fight->SideAIndexOfId(id);
  return slot < 0 ? nullptr : &VH_Fight->sideA[static_cast<size_t>(slot)];
}

}  // namespace small_second_level

void OnItemEffect(const std::string& payload) {
  TPayloadReader r(payload);
  const uint16_t item = r.Word(0);
  const int32_t id = r.Int32(5);
  if (Tqo_Man* man = ManOfId(id)) man->SetItemSkillEffect(item);
}

void OnServiceChat(const std::string& payload) {
  using namespace small_second_level;
  TPayloadReader r(payload);
  r.ReadByte();
  const int32_t sender = r.ReadInt32();
  const std::string text = r.ReadRest();
  const std::string line = sender == 0 ? "<客>系统: " + text : "<客>" + std::to_string(sender) + ": " + text;
  if (NoteLog) NoteLog->AddChatLine(line, kServiceChatKind, true, sender);
}

void OnBattleSchoolSkill(const std::string& payload) {
  using namespace small_second_level;
  TPayloadReader r(payload);
  const uint8_t sub = r.ReadByte();
  switch (sub) {
    case 3: {
      const uint8_t setting = r.ReadByte();
      if (Human* own = OwnFighter()) own->sectSkillSetting = setting;
      return;
    }
    case 4: {
      const int32_t id = r.ReadInt32();
      r.ReadByte();
      const uint8_t value = r.ReadByte();
      if (Human* h = SideAFighterOfId(id)) h->sectSkillTimer = {GameClockMs(), value, 1};
      return;
    }
    case 5: {
      const int32_t id = r.ReadInt32();
      Human* h = SideAFighterOfId(id);
      if (!h) return;
      h->sectSkillTimer.running = 0;
      Notice(h->name + "门派技能结束", 2);
      return;
    }
    case 6:
      Notice("门技自动集气(停止)", 2);
      if (Human* own = OwnFighter()) own->sectCharging = 0;
      return;
    case 7:
      if (!Role) return;
      Role->BattleStateTimer.Start = GameClockMs();
      Role->BattleStateTimer.Seconds = kBattleStateSeconds;
      Role->BattleStateTimer.Running = 1;
      Role->BattleStateOn = 1;
      if (Human* own = OwnFighter()) {
        Role->KeptActionValue = own->gaugeInterval;
        own->gaugeInterval = 1;
      }
      return;
    case 8:
      if (!Role) return;
      Role->BattleStateTimer.Running = 0;
      Role->BattleStateOn = 0;
      if (Human* own = OwnFighter()) own->gaugeInterval = Role->KeptActionValue;
      Role->BattleStateTimer.TimeA = 0;
      Role->BattleStateTimer.TimeB = 0;
      Role->KeptActionValue = 1;
      return;
    case 10:
      if (Role) {
        Role->BattleFlag = 1;
        Role->BattleFlag2 = 1;
      }
      return;
    case 11:
      if (ProgramSettings) ProgramSettings->DisplayEditionSwitch = 1;
      return;
    default:
      return;
  }
}

// The battle model's own watch flag: the flee command reads it (with the
// escorted goods in the bag) to hold the robber in the battle.
void MarkEscortRobberyBattle() {
  if (VH_Fight) VH_Fight->itemWatchFlag = 1;
}

void OnNpcSectSet(uint8_t sub, const std::string& body) {
  constexpr uint8_t kSet = 20, kSetSilently = 21, kCleared = 52;
  if (sub == kSetSilently) {
    if (Role) Role->LifetimeDisciple = 1;
    return;
  }
  if (sub == kCleared) {
    if (Role) Role->LifetimeDisciple = 0;
    return;
  }
  if (sub != kSet || body.empty()) return;
  const uint8_t result = static_cast<uint8_t>(body[0]);
  if (result == 1) {
    if (Role) Role->LifetimeDisciple = 1;
    Notice("设定终身NPC门派成功");
  } else if (result == 2) {
    Notice("设定终身NPC门派失败");
  }
}

void OnWorkBonusEnded(uint8_t sub) {
  constexpr uint8_t kBread = 27, kWater = 28;
  if (sub == kBread) {
    Notice("法国面包饱食度时效已过");
    if (mek_HighLevelSkill) mek_HighLevelSkill->FoodKept = 0;
    return;
  }
  if (sub == kWater) {
    Notice("矿泉水饮水度时效已过");
    if (mek_HighLevelSkill) mek_HighLevelSkill->DrinkKept = 0;
    return;
  }
  if (sub < 24 || sub > 29) return;
  if (mek_HighLevelSkill) mek_HighLevelSkill->DoubleProficiency = 0;
  Notice("你的熟练度加倍加成状态 已经结束了");
}

void OnInlayDone(const std::string& body) {
  TPayloadReader r(body);
  const uint16_t item = r.ReadWord();
  const auto extra = static_cast<int16_t>(r.ReadWord());
  const uint8_t key = r.ReadByte();
  if (Role) Role->AddItem(item, extra, Tqo_Role::kNormal, key);
  Notice("武防镶嵌成功");
}

bool SparringAnswerRefused(int32_t inviterId) {
  if (SceneCtrl && IsSparringBannedMap(SceneCtrl->MapNumber)) return true;
  const Tqo_Man* own = OwnMan();
  return inviterId == OwnCharacterId() && IsMerchantStatusByte(own ? own->PlayerBattleLook() : 0);
}

void AnswerSparringInvite(bool ok, int32_t inviterId) {
  using namespace small_second_level;
  constexpr int32_t kSingle = 0x15, kGroup = 0x18;
  const uint8_t mode = CommandPanelState ? CommandPanelState->SparringMode : 0;
  if (mode > 1 || !MsgSender) return;
  const uint8_t answer = ok && !SparringAnswerRefused(inviterId) ? kAccept : kRefuse;
  MsgSender->SendFamily9B(mode == 0 ? kSingle : kGroup, Int32ToBytes(static_cast<uint32_t>(inviterId)) + std::string(1, static_cast<char>(answer)));
}
