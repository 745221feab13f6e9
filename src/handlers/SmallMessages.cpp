// Short handlers: a martial art's use result (143), the mentor list (144),
// a mentor recommendation (145), the lottery broadcast (166), fireworks
// over the map (177), begging and alms (178) and the dispatcher of carts,
// master-and-apprentice affairs, the strong box, placed map objects and
// the quick-step menu of the feature list (185). A field past the end of the payload ends the handler there.
#include <string>
#include <vector>

#include "core/ProgramRandom.h"
#include "core/ProtocolError.h"
#include "core/TextUtils.h"
#include "handlers/world/EffectMessages.h"
#include "handlers/SecondLevelRoutines.h"
#include "handlers/WorldMessages.h"
#include "net/TPayloadReader.h"
#include "scene/TParticleSystem.h"
#include "scene/TZil_EventPack.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TNoteLog.h"
#include "session/Tqo_GameSet.h"
#include "windows/services/ServiceWindows.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/character/Tqo_InfoForm.h"
#include "windows/lists/FillListWindow.h"
#include "world/FeatureListHooks.h"
#include "world/items/ItemTable.h"
#include "world/arts/LBW_KFManager.h"
#include "world/travel/TDru_CartManager.h"
#include "world/events/TDru_LetCharFire.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/map/Tqo_MapCtrl.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

namespace {

// Sub-code 48 of opcode 185: the quick-step menu, its memory points as the
// data.
constexpr uint8_t kQuickStepMenu = 48;
constexpr int32_t kQuickStepKind = 8;

}  // namespace

void OnSkillUseResult(const std::string& payload) {
  TPayloadReader r(payload);
  const uint16_t stamina = r.Word(0);
  const int32_t qi = r.Int32(2);
  const uint16_t spirit = r.Word(6);
  const int32_t value = r.Int32(8);
  const int32_t proficiency = r.Int32(12);
  const uint16_t level = r.Word(16);
  if (!Role) return;
  Role->InnerForce = value;
  if (stamina != Role->Essence) Notice("施展结果  精回复到" + std::to_string(stamina));
  if (qi != Role->Qi) Notice("施展结果  气回复到" + std::to_string(qi));
  if (spirit != Role->Spirit) Notice("施展结果  神回复到" + std::to_string(spirit));
  Role->Essence = stamina;
  Role->Qi = qi;
  Role->Spirit = spirit;
  for (TArt& art : Role->Arts) {
    if (art.SkillId == 0 || art.SkillId != Role->LastUsedSkill) continue;
    art.Exp = proficiency;
    art.Level = level;
    const std::string name = KFManager ? KFManager->SkillName(art.SkillId) : std::string();
    Notice(name + "等级" + std::to_string(level) + "熟练度" + std::to_string(proficiency));
    return;
  }
}

void OnMentorList(const std::string& payload) { FillListWindow(144, 0, payload); }

void OnMentorRecommended(const std::string& payload) {
  TPayloadReader r(payload);
  const int32_t recommender = r.Int32(0);
  const int32_t recommended = r.Int32(4);
  if (Role && recommender == Role->RoleId) --Role->MentorRecommendations;
  if (Role && recommended == Role->RoleId) ++Role->MentorRecommendations;
  Notice(DirectoryName(recommender) + "推荐" + DirectoryName(recommended) + "为优良导师");
}

void OnLotteryBroadcast(const std::string& payload) {
  constexpr int kLotteryOption = 25;
  constexpr int kLotteryChatKind = 8;
  if (!GameSet || GameSet->Option(kLotteryOption) == 0 || !NoteLog) return;
  NoteLog->AddChatLine("<字花>: " + payload, kLotteryChatKind, false, -1);
}

void OnBegging(const std::string& payload) {
  TPayloadReader r(payload);
  const uint8_t result = r.Byte(0);
  if (result != 5) {
    const uint16_t stamina = r.Word(1);
    const uint16_t spirit = r.Word(3);
    if (Role) {
      Role->Essence = stamina;
      Role->Spirit = spirit;
    }
  }
  switch (result) {
    case 1: {
      struct TGift {
        uint16_t Item;
        int16_t Extra;
        uint8_t Key;
      };
      std::vector<TGift> gifts;
      auto read = [&](size_t at) { gifts.push_back({r.Word(at), static_cast<int16_t>(r.Word(at + 2)), r.Byte(at + 4)}); };
      read(5);
      for (size_t at = 10; at < payload.size(); at += 5) read(at);
      std::string text = "乞讨成功，共获得：";
      for (size_t i = 0; i < gifts.size(); ++i) {
        if (ItemTable && gifts[i].Item != 0 && ItemIndexOf(gifts[i].Item) > 30000)
          throw TProtocolError("opcode 178: an item index above 30000");
        if (Role) Role->AddItem(gifts[i].Item, gifts[i].Extra, Tqo_Role::kNormal, gifts[i].Key);
        text += (i == 0 ? "" : "_") + ItemNameOf(gifts[i].Item);
      }
      Notice(text);
      return;
    }
    case 2:
      Notice("乞讨失败");
      return;
    case 3: {
      const uint16_t amount = r.Word(5);
      const int32_t money = r.Int32(7);
      if (money < 0) throw TProtocolError("opcode 178/3: money below 0");
      if (Role) Role->Money = static_cast<uint32_t>(money);
      Notice("化缘成功，获得银两：" + std::to_string(amount));
      return;
    }
    case 4:
      Notice("化缘失败");
      return;
    case 5:
      Notice("刚刚才化缘过");
      return;
    default:
      return;
  }
}

namespace {

void PoisonResistance(uint8_t level, uint8_t kind) {
  if (!InfoForm) return;
  std::string& text = level != 0 ? InfoForm->ItemPoisonText : InfoForm->CommonPoisonText;
  if (kind == 1) {
    if (text.empty()) Notice(level != 0 ? "抗物品毒药效状态" : "抗一般毒药效状态");
    text = level != 0 ? "抗" + std::to_string(level) + "等级物品毒" : std::string("抗一般毒");
  } else if (kind == 2) {
    if (!text.empty()) Notice(level != 0 ? "抗物品毒药效结束" : "抗一般毒药效结束");
    text.clear();
  }
}

}  // namespace

void OnCartAndMentor(const std::string& payload) {
  TPayloadReader r(payload);
  const uint8_t sub = r.Byte(0);
  if (sub <= 11) {
    if (Dru_CartManager) Dru_CartManager->HandleMessage(payload);
    return;
  }
  const std::string body = r.Rest(1);
  if ((sub >= 12 && sub <= 30) || (sub >= 34 && sub <= 40)) {
    OnMentorAndStrongBox(sub, body);
  } else if ((sub >= 31 && sub <= 33) || sub == 48) {
    OnMemoryPoint(sub, body);
  } else if (sub >= 41 && sub <= 44) {
    if (Zil_Event) Zil_Event->HandlePlacedObjectMessage(sub, body);
  } else if (sub == 45) {
    PoisonResistance(r.Byte(1), r.Byte(2));
  } else if (sub == 46) {
    const int32_t pending = CommandForm ? CommandForm->PendingRequest : 0;
    if (pending == 111) FillListWindow(185, 46, body);
    if (pending == 112) FillListWindow(185, 47, body);
  } else if (sub == 47) {
    const int32_t id = r.Int32(1);
    if (id < 0) throw TProtocolError("opcode 185/47: an id below 0");
    const uint8_t result = r.Byte(5);
    if (result == 1) Notice("开除" + DirectoryName(id) + "成功");
    if (result == 2) Notice("开除失败");
    if (result == 3) Notice(DirectoryName(id) + "不是见习生");
  }
}
