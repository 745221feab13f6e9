#include "handlers/contests/ContestSmallMessages.h"

#include <array>

#include "core/NetCommon.h"
#include "net/TPayloadReader.h"
#include "requests/Tqo_MsgSender.h"
#include "session/TNoteLog.h"
#include "text/StringConstants.h"
#include "ui/Tqo_Cursor.h"
#include "windows/arts/TDru_DrillWugon.h"
#include "windows/chat/TDru_NpcTalk.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "world/items/ItemTable.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/npcs/Tqo_NPC.h"
#include "world/npcs/Tqo_NPCManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

namespace contest_small_messages {

constexpr int kColour = 2;
constexpr size_t kRewardRecordBytes = 3;
constexpr size_t kMostRewardText = 70;
constexpr uint16_t kFirstCoupleRing = 23045, kSecondCoupleRing = 23046;
constexpr int32_t kRingAnswerSub = 0x34, kSummonsAnswerSub = 0x36;
constexpr uint8_t kYes = 1, kNo = 2, kBusy = 3;
constexpr uint8_t kBusyStatusBit = 0x08;
constexpr uint16_t kFlagMap = 15000, kFlagNpcKind = 40210;
const auto& kWorkSkills = WorkSkillNamesSmelting;

const Tqo_Player* PlayerOf(int32_t id) { return PlayerManager ? PlayerManager->PlayerOfId(id) : nullptr; }

std::string Bracketed(const Tqo_Player* player) {
  return "『" + (player ? PlayerName(*player) : std::string()) + "』";
}

void SendAnswer(int32_t sub, int32_t id, uint8_t answer, const std::string& tail = std::string()) {
  if (MsgSender)
    MsgSender->SendFamily9B(sub, Int32ToBytes(static_cast<uint32_t>(id)) + std::string(1, static_cast<char>(answer)) + tail);
}

bool SummonsFindsOwnBusy() {
  if (Dru_DrillWugon || Dru_NpcTalk) return true;
  const Tqo_Man* own = OwnMan();
  return own && (own->GroupId != 0 || (own->StatusByte & kBusyStatusBit) != 0);
}

}  // namespace contest_small_messages

void OnContestReward(const std::string& fields) {
  using namespace contest_small_messages;
  const TPayloadReader r(fields);
  const int32_t money = r.Int32(0);
  Notice("获得奖励金: " + std::to_string(money));
  const int32_t bank = r.Int32(4);
  if (bank != 0) Notice("钱庄获得奖励金: " + std::to_string(bank));
  r.ForEachRecord(8, kRewardRecordBytes, [](const TPayloadReader& record) {
    const std::string got = ("获得: " + ItemNameOf(record.Word(0))).substr(0, kMostRewardText);
    Notice(got + "X" + std::to_string(record.Byte(2)) + "个");
  });
}

void OnWorkMasterRefusal(const std::string& fields) {
  using namespace contest_small_messages;
  const uint8_t skill = TPayloadReader(fields).Byte(0);
  if (skill < kWorkSkills.size()) Notice(std::string("『") + kWorkSkills[skill] + "』技能师,条件或所携物品不符", kColour);
}

void OnContestDropRequest(const std::string&) {
  if (MsgSender) MsgSender->SendDropItem(0, 0, 0, 0, 0);
}

void OnWarKind15Kills(const std::string& fields) {
  const uint16_t kills = TPayloadReader(fields).Word(0);
  if (Role) Role->WarKind15Kills = kills;
}

void OnRingOffered(const std::string& fields) {
  using namespace contest_small_messages;
  const TPayloadReader r(fields);
  const int32_t asker = r.Int32(0);
  const uint16_t ring = r.Word(4);
  if (Cursor) Cursor->RingItemNumber = ring;
  if (OKCancelForm)
    OKCancelForm->AskYesNo(asker, Bracketed(PlayerOf(asker)) + "询问你是否愿意接受他的对戒", AnswerRingOffer, Role);
}

void OnRingAnswered(const std::string& fields) {
  using namespace contest_small_messages;
  const TPayloadReader r(fields);
  const Tqo_Player* player = PlayerOf(r.Int32(0));
  const uint8_t answer = r.Byte(4);
  if (!player) return;
  if (answer == 1) Notice(Bracketed(player) + "同意收下你的对戒", kColour);
  else if (answer == 2) Notice(Bracketed(player) + "拒绝收下你的对戒", kColour);
}

void OnSummons(const std::string& fields) {
  using namespace contest_small_messages;
  const int32_t summoner = TPayloadReader(fields).Int32(0);
  if (SummonsFindsOwnBusy()) return SendAnswer(kSummonsAnswerSub, summoner, kBusy);
  const Tqo_Player* player = PlayerOf(summoner);
  const std::string name = player ? PlayerName(*player) : std::string();
  if (OKCancelForm) OKCancelForm->AskYesNo(summoner, "是否愿意接受『" + name + "』" + "的召唤", AnswerSummons, Role);
}

void OnSummonsAnswered(const std::string& fields) {
  using namespace contest_small_messages;
  const TPayloadReader r(fields);
  const Tqo_Player* player = PlayerOf(r.Int32(0));
  const uint8_t answer = r.Byte(4);
  if (!player) return;
  if (answer == 2) Notice(Bracketed(player) + "不同意被召唤", kColour);
  else if (answer == 3) Notice(Bracketed(player) + "忙碌中...", kColour);
  else if (answer == 4) Notice("场景位置不对");
}

void OnOwnRingSlot(const std::string& fields) {
  const TPayloadReader r(fields);
  const Tqo_Role::TRingSlot slot{r.Word(0), r.Word(2), r.Byte(4)};
  if (Role) Role->RingSlot = slot;
}

void OnOwnMapFlag(const std::string& fields) {
  using namespace contest_small_messages;
  const uint8_t value = TPayloadReader(fields).Byte(0);
  Tqo_Man* own = OwnMan();
  if (!own) return;
  if (value == 1) own->MapFlag = 1;
  else if (value == 2) own->MapFlag = 0;
  if (own->MapNo != kFlagMap || !NPCManager) return;
  if (Tqo_NPC* npc = NPCManager->NpcAt(NPCManager->IndexOfKind(kFlagNpcKind))) npc->Flag17 = own->MapFlag;
}

void AnswerRingOffer(bool ok, int32_t askerId) {
  using namespace contest_small_messages;
  const uint16_t ring = Cursor ? Cursor->RingItemNumber : 0;
  if (ring != kFirstCoupleRing && ring != kSecondCoupleRing) return;
  SendAnswer(kRingAnswerSub, askerId, ok ? kYes : kNo, Int16ToBytes(ring));
}

void AnswerSummons(bool ok, int32_t summonerId) {
  contest_small_messages::SendAnswer(contest_small_messages::kSummonsAnswerSub, summonerId,
                                     ok ? contest_small_messages::kYes : contest_small_messages::kNo);
}
