// The couple and gear messages of opcode 190: the copy book of recorded
// martial arts, the loss of art levels, the two list windows, loading and
// unloading a gun's ammunition, the intimacy request and its effects on the
// map, the child question, the search for another player, the advance of
// the fighters' modes, the broken or replaced firearm and kite, and the
// item results handed to other features. A body shorter than a fixed field, or
// a negative id where none may be, ends the handler at that field.
#include <string>
#include <vector>

#include "core/GameTickMs.h"
#include "core/ProtocolError.h"
#include "handlers/world/EffectMessages.h"
#include "handlers/role/RoleMessages.h"
#include "handlers/SecondLevelRoutines.h"
#include "handlers/SmallSecondLevelMessages.h"
#include "handlers/WorldMessages.h"
#include "net/TPayloadReader.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TNoteLog.h"
#include "shell/Tqo_StageCtrl.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_Cursor.h"
#include "windows/services/ServiceWindows.h"
#include "windows/social/TDru_StopListen.h"
#include "windows/dialogs/TDru_OKCancelForm.h"
#include "windows/arts/TDru_StudyWugon.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/items/Tqo_ItemForm.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "world/battle/FighterSwitches.h"
#include "world/role/HeldItemState.h"
#include "world/arts/LBW_KFManager.h"
#include "world/npcs/NpcTable.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

namespace {

constexpr uint16_t kAmmoBox = 58214;
constexpr uint8_t kAmmoBoxKey = 200;
constexpr uint8_t kComaLevel = 31;

bool RidesCart() { return Role && Role->CoachId != 0; }

void OpenCopyBook(const TPayloadReader& r, size_t size) {
  if (size == 1) {
    Notice("未记录武功无法开启抄本");
    return;
  }
  std::vector<uint16_t> ids;
  for (size_t at = 1; at + 1 < size; at += 2) ids.push_back(r.Word(at));
  if (Dru_StudyWugon) return;
  CreateGlobalWindow(Dru_StudyWugon, "Dru_StudyWugon", false);
  // The window keeps the first 65 skills of a longer list.
  constexpr int32_t kLifeSkillLevel = 100;
  for (uint16_t id : ids)
    if (!Dru_StudyWugon->AddTeacherSkill(KFManager ? KFManager->SkillName(id) : std::string(), id, kLifeSkillLevel)) break;
  const int32_t npc = Role ? Role->MasterNpcId : 0;
  const uint16_t row = npc != 0 && NpcTable ? NpcIndexOf(static_cast<uint16_t>(npc)) : 0;
  Dru_StudyWugon->TeacherName = row ? NpcTable[row].Name() : std::string();
  Dru_StudyWugon->Mode = 2;
  if (MsgSender) MsgSender->SendStateValue(5, 2);
  Dru_StudyWugon->Open(0);
}

void LoadGun(const TPayloadReader& r, bool loading) {
  const uint16_t item = r.Word(1);
  const uint16_t extra = r.Word(3);
  const uint8_t key = r.Byte(5);
  const int32_t remaining = (extra >> 2) & 63;
  const int32_t loaded = (extra >> 10) & 63;
  // The selected slot must be one of the panel's: else nothing changes.
  if (!CommandForm || CommandForm->SelectedGunSlot < 1 ||
      CommandForm->SelectedGunSlot > static_cast<int32_t>(CommandForm->GunSlots.size()))
    return;
  Notice(std::string(loading ? "装弹成功 目前剩余弹发" : "取弹成功 目前剩余弹发") + std::to_string(remaining) + " 已装过弹发" +
         std::to_string(loaded));
  if (Role) {
    if (loading)
      Role->RemoveItem(kAmmoBox, 0, Tqo_Role::kNormal, kAmmoBoxKey);
    else
      Role->AddItem(kAmmoBox, 0, Tqo_Role::kNormal, kAmmoBoxKey);
  }
  Tqo_CommandForm::TGunSlot& s = CommandForm->GunSlots[static_cast<size_t>(CommandForm->SelectedGunSlot - 1)];
  if (Role) Role->RemoveItem(s.ItemId, s.Extra, Tqo_Role::kNormal, s.Key);
  s.ItemId = item;
  s.Extra = static_cast<int16_t>(extra);
  s.Key = key;
  if (Role) Role->AddItem(item, static_cast<int16_t>(extra), Tqo_Role::kNormal, key);
  s.Second = static_cast<uint8_t>(remaining);
  // The space left: the capacity less the bullets fired, never below 0
  // (a byte would wrap to a large space).
  s.Third = static_cast<uint8_t>(s.First > loaded ? s.First - loaded : 0);
}

void IntimacyRequest(int32_t inviter) {
  const std::string name = DirectoryName(inviter);
  const char* refusal = nullptr;
  if (ItemForm && ItemForm->ActionBlockCode(2) != 0)
    refusal = "邀你恩爱，但你身边携带非相关者";
  else if (Role && Role->Conditions[Tqo_Role::kComaCondition] >= kComaLevel)
    refusal = "邀你恩爱，但你昏迷中";
  else if (RidesCart())
    refusal = "邀你恩爱，但你在马车上";
  if (refusal) {
    Notice(name + refusal);
    if (MsgSender) MsgSender->SendFamilyA3(10, std::string(1, '\x02'));
    return;
  }
  if (!DirectoryPlayer(inviter) || !Dru_OKCancelForm) return;
  Dru_OKCancelForm->AskWithCountdown(inviter, "是否答应" + name + "恩爱请求", 10, [](bool ok, int32_t) {
    if (StageCtrl) StageCtrl->OnAffectionAnswer(ok);
  }, StageCtrl);
}

bool IsSeaMap(int32_t m) {
  return m == 9122 || (m >= 9801 && m <= 9825) || (m >= 10100 && m <= 10102) || m == 10200 || m == 10201 ||
         (m >= 10300 && m <= 10311) || (m >= 10400 && m <= 10404);
}

// The place of a farm area: a region or a village name; empty for another map.
std::string FarmPlace(int32_t m) {
  auto region = [](int i) -> std::string {
    switch (i) {
      case 1: return "西夏";
      case 4: return "星宿海";
      case 5: return "恒山";
      case 6: return "华山";
      case 7: return "武当";
      case 10: return "血刀门";
      case 11: return "青城";
      case 12: return "大理";
      case 13: return "崆峒";
      case 14: return "峨嵋";
      case 19: return "少林寺";
      case 22: return "京城";
      case 32: return "灵鹫宫";
      default: return "";
    }
  };
  switch (m) {
    case 9501: return region(1);
    case 9502: return region(4);
    case 9503: case 9504: case 9505: return region(5);
    case 9506: return region(6);
    case 9507: return region(11);
    case 9508: return region(10);
    case 9509: return region(12);
    case 9510: case 9511: case 9512: return region(13);
    case 9513: return region(14);
    case 9514: case 9515: return region(22);
    case 9516: return region(19);
    case 9517: return region(7);
    case 9518: return region(32);
    case 9519: return "梅村";
    case 9520: return "扬州小镇";
    case 9521: return "欣合村";
    default: return "";
  }
}

void SearchResult(const TPayloadReader& r) {
  const int32_t found = r.Int32(1);
  if (found == 0) {
    Notice("搜寻不到此人的下落");
    return;
  }
  const uint16_t map = r.Word(5);
  const int32_t x = r.Int32(7), y = r.Int32(11);
  const std::string name = DirectoryName(found);
  Tqo_SceneCtrl::TTracking t{static_cast<uint32_t>(GameClockMs()), map, x, y};
  if (IsSeaMap(map)) {
    Notice("你已成功找到" + name + "行踪  但此人正在海外 位置将不会显示于地图");
    t.X = t.Y = -2000;
  } else if (const std::string place = FarmPlace(map); !place.empty()) {
    Notice("你已成功找到" + name + "行踪  此人正在" + place + "的耕种区");
  } else {
    Notice("你已成功找到" + name + "行踪  位置将显示于地图(用绿点表示)");
  }
  if (SceneCtrl) SceneCtrl->Tracking = t;
}

}  // namespace

void OnCoupleMessage(const std::string& payload) {
  TPayloadReader r(payload);
  if (payload.empty()) return;
  const uint8_t sub = r.Byte(0);
  const std::string body = r.Rest(1);
  switch (sub) {
    case 1:
      OpenCopyBook(r, payload.size());
      return;
    case 2:
      if (StageCtrl) StageCtrl->PurgeItemRanges();
      return;
    case 3:
      OnArtsScaled(payload);
      return;
    case 4:
      if (Dru_StopListen) return;
      CreateGlobalWindow(Dru_StopListen, "Dru_StopListen", false);
      Dru_StopListen->Open(3, body);
      return;
    case 5:
      if (Dru_StopListen) Dru_StopListen->OnRefuseResult(body);
      return;
    case 9:
    case 10:
      LoadGun(r, sub == 9);
      return;
    case 11:
      IntimacyRequest(r.Int32(1));
      return;
    case 12:
      HandleFlightAnswer(body);
      return;
    case 13:
      if (Dru_OKCancelForm)
        Dru_OKCancelForm->AskWithCountdown(0, "是否要小孩？", 10, [](bool ok, int32_t) {
          if (StageCtrl) StageCtrl->OnChildAnswer(ok);
        }, StageCtrl);
      return;
    case 14: {
      const int32_t partner = r.Int32(1);
      if (partner < 0) throw TProtocolError("opcode 190/14: an id below 0");
      const uint8_t answer = r.Byte(5);
      if (DirectoryPlayer(partner)) Notice(DirectoryName(partner) + (answer == 1 ? "回答要小孩" : "回答不要小孩"));
      return;
    }
    case 15:
      HandleFlightEntries(body);
      return;
    case 16: {
      const uint16_t item = r.Word(1);
      if (Dru_Laba) Dru_Laba->SetPrizeItem(item);
      return;
    }
    case 17:
      SearchResult(r);
      return;
    case 18:
      AdvanceFighterModes();
      return;
    case 19: {
      constexpr uint16_t kOwlLetter = 58204;
      const uint8_t key = CommandForm ? CommandForm->SelectedKey : 0;
      if (Role && !Role->RemoveItem(kOwlLetter, 0, Tqo_Role::kNormal, key))
        Role->RemoveItem(kOwlLetter, 0, Tqo_Role::kOnShortcut, key);
      return;
    }
    case 20:
    case 21:
    case 52:
      OnNpcSectSet(sub, body);
      return;
    case 22:
      ApplyFirearmState(body);
      return;
    case 23:
      ApplyKiteState(body);
      return;
    case 24:
    case 25:
    case 26:
    case 27:
    case 28:
    case 29:
      OnWorkBonusEnded(sub);
      return;
    case 50:
      OnInlayDone(body);
      return;
    case 51: {
      const uint16_t item = r.Word(1);
      const int16_t extra = static_cast<int16_t>(r.Word(3));
      const uint8_t key = r.Byte(5);
      if (Role) Role->AddItem(item, extra, Tqo_Role::kNormal, key);
      return;
    }
    default:
      return;
  }
}

void Tqo_StageCtrl::PurgeItemRanges() {
  if (Role) Role->CompactArts();
  OnSectKitRemoved(std::string());
}
