#include "handlers/social/JailMessages.h"

#include "core/FileLog.h"
#include "core/GameTickMs.h"
#include "net/TPayloadReader.h"
#include "requests/Tqo_MsgSender.h"
#include "session/ContactFiles.h"
#include "session/TNoteLog.h"
#include "text/StringConstants.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/dialogs/Tqo_MessageForm.h"
#include "windows/social/Tux_PureListForm.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

namespace jail_messages {

constexpr uint8_t kList = 1, kRescueResult = 2, kEnemyCheck = 3, kRescued = 4, kStatusBytes = 5;
constexpr size_t kSkipped = 2;  // the bytes after the sub-code the client passes over
constexpr size_t kRecordBytes = 8;
constexpr int32_t kBreakOutMode = 3, kLastListMode = 2;
constexpr int32_t kFirstSect = 10, kLastSect = 41;

// A player's name, empty when the directory does not hold him.
std::string NameOf(int32_t id) { return DirectoryName(id); }

void BreakOutCheck(const Tux_PureListForm& list) {
  if (!list.HasOwnEntry) return;
  const int64_t left = static_cast<int64_t>(list.OwnReleaseTime) - GameClockQuarters();
  if (left < 0) return;
  if (left <= kBreakOutQuarters) {
    if (CommandForm) CommandForm->ChallengeHoveredNpc();
  } else {
    Notice("玩家监禁时间大于三天不能逃狱");
  }
}

void OnJailList(const TPayloadReader& r) {
  Tux_PureListForm& list = JailListWindow();
  const size_t start = 1 + kSkipped;
  if (r.RecordCount(start, kRecordBytes) == 0) {
    if (MenuHandler) MenuHandler->HideLater(&list);
    else list.SetVisible(false);
    Notice("目前无任何人在监狱里...");
    return;
  }
  const int32_t ownId = OwnCharacterId();
  list.Records.clear();
  list.HasOwnEntry = false;
  list.OwnReleaseTime = 0;
  for (size_t at = start; r.Has(at, kRecordBytes); at += kRecordBytes) {
    const int32_t id = r.Int32(at);
    const int32_t time = r.Int32(at + 4);
    if (id < 0 || time < 0) {
      WriteErrorLog("jail list: a record with id " + std::to_string(id) + " and time " + std::to_string(time) +
                    " ends the list");
      return;
    }
    list.Records.push_back({id, NameOf(id), static_cast<uint32_t>(time)});
    if (id == ownId) {
      list.HasOwnEntry = true;
      list.OwnReleaseTime = static_cast<uint32_t>(time);
    }
  }
  if (list.Mode >= 0 && list.Mode <= kLastListMode) list.ShowMode(list.Mode);
  else if (list.Mode == kBreakOutMode) BreakOutCheck(list);
}

void OnRescueResult(const TPayloadReader& r) {
  const int32_t id = r.Int32(1 + kSkipped);
  const uint8_t result = r.Byte(1 + kSkipped + 4);
  std::string name;
  if (DirectoryPlayer(id)) name = NameOf(id);
  else if (PureListForm) name = PureListForm->RescuedName;
  std::string text;
  switch (result) {
    case 1: text = "救人成功_" + name + "已被送往记录点，请到记录点的NPC处领人"; break;
    case 2: text = "银两不足，救人失败！"; break;
    case 3: text = name + "不在线上" + "，" + "救人" + "失败" + "！"; break;
    default: break;
  }
  if (!text.empty()) Notice(text);
  // The list is asked again after every result; without a list window the
  // service value is 0.
  if (MsgSender) MsgSender->SendJailListRequest(PureListForm ? JailSceneField(PureListForm->JailScene) : 0);
}

void OnEnemyCheck(const TPayloadReader& r) {
  const uint8_t result = r.Byte(5);
  if (result == 1) {
    if (CommandForm) CommandForm->ChallengeSelectedMan();
    return;
  }
  const Tqo_Player* own = OwnPlayer();
  const int32_t sect = own ? own->SectId : 0;
  // The built-in sects alone have a name in the table; a player-founded
  // sect (above 99) names none.
  if (sect < kFirstSect || sect > kLastSect) return;
  if (MessageForm) MessageForm->ShowMessage(std::string("该玩家非") + TextAt(FactionNames, sect - kFirstSect) + "公敌");
}

void OnRescued(const TPayloadReader& r) {
  const int32_t id = r.Int32(1);
  if (MessageForm) MessageForm->ShowMessage("你被" + NameOf(id) + "搭救出来了" + "，" + "好好谢谢他吧" + "。");
}

// 5: a character's two status bytes (the second first); the own record
// follows for the own id.
void OnStatusBytes(const TPayloadReader& r) {
  const int32_t id = r.Int32(1);
  const uint8_t second = r.Byte(5), first = r.Byte(6);
  if (Tqo_Man* man = ManOfId(id)) {
    man->SetPlayerBattleLook(second);
    man->SetPlayerLook(first);
  }
  if (IsOwnRoleId(id)) {
    Role->Look = first;
    Role->BattleLook = second;
  }
}

}  // namespace jail_messages

uint32_t GameClockQuarters() { return GameClockMs() / kGameQuarterMs; }

void OnJail(const std::string& payload) {
  using namespace jail_messages;
  TPayloadReader r(payload);
  if (r.Size() == 0) return;
  switch (r.SubCode()) {
    case kList: return OnJailList(r);
    case kRescueResult: return OnRescueResult(r);
    case kEnemyCheck: return OnEnemyCheck(r);
    case kRescued: return OnRescued(r);
    case kStatusBytes: return OnStatusBytes(r);
    default: return;
  }
}
