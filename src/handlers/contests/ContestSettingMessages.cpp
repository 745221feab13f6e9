#include "handlers/contests/ContestSettingMessages.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "core/NetCommon.h"
#include "core/ProtocolError.h"
#include "core/TextUtils.h"
#include "net/TPayloadReader.h"
#include "net/Tqo_Commute.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TControlBarState.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "ui/WidgetRoutines.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "world/items/ItemTable.h"
#include "world/arts/LBW_KFManager.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

namespace contest_setting_messages {

constexpr int kBossColour = 1;
constexpr size_t kMarkRecordBytes = 5;
constexpr uint8_t kFirstMarkSub = 109, kSecondMarkSub = 187, kThirdMarkSub = 188;
constexpr int32_t kForcedFight = 17503;
constexpr int32_t kUnequipPlace = 6;
constexpr int32_t kFirstDrawGame = 61;
constexpr size_t kTagRecordBytes = 20;
constexpr size_t kMostTagBytes = 15;
constexpr size_t kBattleSkillRecordBytes = 10;
constexpr size_t kMostTitleExclusions = 200;
constexpr int32_t kRankingPlaces = 5;
constexpr int32_t kMostKillScore = 65535;
constexpr uint8_t kTotalKillScoreSub = 192;
const char* const kInvincibleBossName = "妖王";

struct TBossNotice {
  uint8_t Sub;
  const char* Text;
};
const TBossNotice kBossNotices[] = {
    {142, "玄武施展气疗术"}, {143, "朱雀施展重生术"}, {144, "白虎施展狂怒吼"},
    {145, "青龙施展金钟铁甲"}, {146, "麒麟施展定身术"}, {147, "风怪无敌开始"},
    {148, "风怪无敌时间结束"},
};
constexpr uint8_t kBossInvincibleSub = 181, kBossInvincibleOverSub = 182;

}  // namespace contest_setting_messages

void OnCharacterMarks(uint8_t sub, const std::string& fields) {
  using namespace contest_setting_messages;
  const size_t mark = sub == kFirstMarkSub ? 0 : sub == kSecondMarkSub ? 1 : sub == kThirdMarkSub ? 2 : 3;
  if (mark > 2) return;
  TPayloadReader(fields).ForEachRecord(0, kMarkRecordBytes, [mark](const TPayloadReader& r) {
    if (Tqo_Man* man = ManOfId(r.Int32(0))) man->OverlayMarks[mark] = r.Byte(4);
  });
}

void OnWoundStatus(const std::string& fields) {
  if (!ControlBarState) return;
  const TPayloadReader r(fields);
  TControlBarState::TWoundValues& w = ControlBarState->Wound;
  w.Damage = r.Int32(0);
  w.MaxDamage = r.Int32(4);
  w.Attribute = r.Int32(8);
  w.State = r.Byte(12);
  const uint8_t first = r.Byte(13);
  if (ControlForm) ControlForm->PetModeBytes[0] = first == 1 ? 1 : 0;
  const uint8_t second = r.Byte(14);
  if (ControlForm) ControlForm->PetModeBytes[1] = second == 1 ? 1 : 0;
}

void OnWoundModeSwitches(const std::string& fields) {
  const TPayloadReader r(fields);
  const uint8_t first = r.Byte(0);
  if (ControlForm) ControlForm->PetModeBytes[0] = first == 1 ? 1 : 0;
  const uint8_t second = r.Byte(1);
  if (ControlForm) ControlForm->PetModeBytes[1] = second == 1 ? 1 : 0;
}

void OnSceneEffectEnd() {
  if (!SceneCtrl) return;
  SceneCtrl->PopEffect();
  SceneCtrl->FightRequestPending = 0;
}

void OnForcedFight() {
  using namespace contest_setting_messages;
  // A fight asked for inside a battle would be a second battle request.
  if (VH_Fight) return;
  SendFightRequest(0, 1, 1, 0, 3, 0, 1, kForcedFight, 0, 0, 0, OwnRoleId());
}

void OnAutoPracticeChoices(const std::string& fields) {
  const TPayloadReader r(fields);
  for (size_t i = 0; i < 3; ++i) {
    const uint16_t skill = r.Word(2 * i);
    if (CommandForm) CommandForm->PracticeSkills[i] = skill;
  }
}

void OnControlBarEventByte(const std::string& fields) {
  const uint8_t value = TPayloadReader(fields).Byte(0);
  if (ControlBarState) ControlBarState->EventByte = value;
}

void OnForcedUnequip() {
  using namespace contest_setting_messages;
  if (Role) Role->Unequip(kUnequipPlace);
}

void OnBossNotice(uint8_t sub) {
  using namespace contest_setting_messages;
  if (sub == kBossInvincibleSub) return Notice(std::string(kInvincibleBossName) + "无敌开始", kBossColour);
  if (sub == kBossInvincibleOverSub) return Notice(std::string(kInvincibleBossName) + "无敌时间结束", kBossColour);
  for (const TBossNotice& n : kBossNotices)
    if (n.Sub == sub) return Notice(n.Text, kBossColour);
}

void OnOwnRanks(const std::string& fields) {
  if (!Role) return;
  const TPayloadReader r(fields);
  Role->Prestige = static_cast<uint32_t>(r.Int32(0));
  Role->OfficialTitle = r.Byte(4);
  Role->KnowledgePoints = r.Int32(5);
}

void OnMiniGameDraw(const std::string& fields) {
  using namespace contest_setting_messages;
  const TPayloadReader r(fields);
  std::array<uint16_t, 3> values{};
  for (size_t i = 0; i < values.size(); ++i) {
    values[i] = r.Word(2 * i);
    if (ControlBarState) ControlBarState->DrawValues[i] = values[i];
  }
  if (SceneCtrl) SceneCtrl->StartMiniGame(kFirstDrawGame + (values[1] + values[2]) % 4);
}

void OnOfferingRecords(const std::string& fields) {
  if (!Session) return;
  const TPayloadReader r(fields);
  constexpr size_t n = TGameSession::kOfferingRecordBytes;
  for (size_t i = 0; i < Session->OfferingRecords.size(); ++i) Session->OfferingRecords[i] = r.Bytes(i * n, n);
}

void OnKillScore(uint8_t sub, const std::string& fields) {
  using namespace contest_setting_messages;
  const uint16_t score = TPayloadReader(fields).Word(0);
  if (!Role) return;
  (sub == kTotalKillScoreSub ? Role->TotalKillScore : Role->KillScore) = score;
}

void OnPlayerTags(const std::string& fields) {
  using namespace contest_setting_messages;
  if (!PlayerManager) return;
  TPayloadReader(fields).ForEachRecord(0, kTagRecordBytes, [](const TPayloadReader& r) {
    Tqo_Player* player = PlayerManager->PlayerOfId(r.Int32(0));
    if (!player) return;
    const size_t length = std::min<size_t>(r.Byte(4), kMostTagBytes);
    std::string tag = r.Bytes(5, length);
    // A lead byte whose second half lies past the tag's room is dropped.
    size_t whole = 0;
    while (whole < tag.size()) {
      const size_t width = IsLeadByte(static_cast<unsigned char>(tag[whole])) ? 2 : 1;
      if (whole + width > tag.size()) break;
      whole += width;
    }
    tag.resize(whole);
    player->Tag = tag;
    PlayerManager->ReferenceTag = tag;
  });
}

void OnBattleSkillSlots(const std::string& fields) {
  using namespace contest_setting_messages;
  if (!ControlBarState) return;
  auto& slots = ControlBarState->BattleSkillSlots;
  TPayloadReader(fields).ForEachRecord(0, kBattleSkillRecordBytes, [&slots](const TPayloadReader& r) {
    const int32_t id = r.Int32(0);
    TControlBarState::TBattleSkillSlot* slot = nullptr;
    for (auto& s : slots)
      if (s.SkillId == id && id != 0) slot = &s;
    for (auto& s : slots)
      if (!slot && s.SkillId == 0) slot = &s;
    if (!slot) return;
    slot->SkillId = id;
    slot->Value = r.Word(4);
    slot->Amount = r.Int32(6);
    slot->Name = KFManager ? KFManager->SkillName(id) : std::string();
  });
}

void OnContestServerMode() {
  if (Commute) Commute->ContestMode = 1;
}

void OnRemainingValidTime(const std::string& fields) {
  const int32_t value = TPayloadReader(fields).Int32(0);
  if (value < 0) throw TProtocolError("negative remaining time");
  // value x 5.1, rounded, in whole numbers: no overflow and no float error.
  const int64_t seconds = (static_cast<int64_t>(value) * 51 + 5) / 10;
  Notice("剩余有效时间 " + SecondsToTimeText(seconds));
}

void OnTitleExclusions(const std::string& fields) {
  using namespace contest_setting_messages;
  if (!Session) return;
  TPayloadReader r(fields);
  while (r.Position() + 4 <= r.Size()) {
    const int32_t id = r.ReadInt32();
    if (id < 0 || Session->HiddenTitleIds.size() >= kMostTitleExclusions) return;
    Session->HiddenTitleIds.push_back(id);
  }
}

void OnSuitRecords(const std::string& fields) {
  const size_t records = fields.size() / kSuitRecordSize;
  for (size_t i = 0; i < records; ++i) {
    const char* record = fields.data() + i * kSuitRecordSize;
    const int32_t index = SuitIndexOf(static_cast<uint16_t>(static_cast<uint8_t>(record[0]) | static_cast<uint8_t>(record[1]) << 8));
    if (index >= 1) {
      std::memcpy(SuitTable[index - 1], record, kSuitRecordSize);
      continue;
    }
    if (SuitCount >= kMaxSuits) return;
    std::memcpy(SuitTable[SuitCount], record, kSuitRecordSize);
    ++SuitCount;
  }
}

void OnKillScoreRanking(const std::string& fields) {
  using namespace contest_setting_messages;
  TNetCommon_Read in;
  in.SetData(fields, 1);
  const uint8_t count = in.ReadByte();
  for (uint8_t i = 0; i < count && !in.Truncated(); ++i) {
    const uint8_t place = in.ReadByte();
    const int32_t score = in.ReadInt32();
    std::string name = in.ReadString();
    if (in.Truncated() || place < 1 || place > kRankingPlaces || score < 0 || score > kMostKillScore) return;
    if (!Role) continue;
    TRankingEntry& entry = Role->KillRanking[place - 1u];
    entry.Value = static_cast<uint16_t>(score);
    entry.Name = CutTextAt(name, Tqo_Player::kNameBytes);
  }
}
