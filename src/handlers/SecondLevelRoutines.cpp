#include "handlers/SecondLevelRoutines.h"

#include "handlers/world/FighterSwitchMessages.h"

#include <memory>
#include <utility>

#include "core/FileLog.h"
#include "core/TextUtils.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/TGYT_SeaZoneEdit.h"
#include "sea/model/SeaZoneEquipmentList.h"
#include "sea/model/TDru_Boat.h"
#include "sea/model/TDru_BoatManager.h"
#include "sea/model/Tmek_SeaZoneEqu.h"
#include "ui/StageWindows.h"
#include "ui/TDru_ScrollBar.h"
#include "windows/arts/TDru_StudyWugon.h"
#include "windows/arts/Tmek_WuGonTrain.h"
#include "windows/arts/Tmek_WuGonTrainInfo.h"
#include "world/arts/LBW_KFManager.h"
#include "world/social/Tqo_FactionManager.h"
#include "world/role/Tqo_Role.h"
#include "handlers/services/StrongBoxMessages.h"
#include "net/TPayloadReader.h"
#include "session/TGameSession.h"
#include "shell/Tqo_StageCtrl.h"
#include "windows/commands/MasterAndSearchAnswers.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "world/social/Tqo_PlayerManager.h"
#include "handlers/world/EffectMessages.h"
#include "scene/MapRules.h"
#include "session/TNoteLog.h"
#include "world/FeatureListHooks.h"
#include <algorithm>

void HandleSeaZoneEquipmentList(const std::string& text) {
  // The whole list is read before the table is touched: an empty or cut
  // list leaves the equipment as it was.
  std::vector<TSeaZoneEquipmentRecord> list;
  if (!Dru_BoatManager || !ReadSeaZoneEquipmentList(text, list)) return;
  TDru_BoatManager& m = *Dru_BoatManager;
  for (auto& slot : m.SeaZoneEquipment) slot.reset();
  m.SeaZoneEquCount = 0;
  const uint8_t cellMode = SeaGateCellMode(m.OwnShip ? m.OwnShip->Side : 0);
  for (const TSeaZoneEquipmentRecord& r : list) {
    auto e = std::make_unique<Tmek_SeaZoneEqu>();
    e->Kind = r.Kind;
    e->X = r.X;
    e->Y = r.Y;
    e->Durability = r.Durability;
    e->SetKind(r.Kind);
    e->Number = m.SeaZoneEquCount + 1;
    if (const uint8_t shape = SeaGateShapeAt(r.Kind, r.X); shape != 0) {
      e->SetGateShape(shape);
      SetGateState(cellMode, r.X, r.Y);
    }
    m.SeaZoneEquipment[static_cast<size_t>(m.SeaZoneEquCount++)] = std::move(e);
  }
  m.SeaZoneMark = std::make_unique<Tmek_SeaZoneMark>();
  m.SeaZoneListReceived = true;
}
// A player asks to become the own apprentice: the asker is kept for the
// answer, which is asked only when the asker is in the players directory.
void AskApprenticeRequest(const std::string& body) {
  const int32_t id = TPayloadReader(body).Int32(0);
  if (Session) Session->ApprenticeRequester = id;
  const Tqo_Player* asker = PlayerManager ? PlayerManager->PlayerOfId(id) : nullptr;
  if (!asker || !OKCancelForm) return;
  OKCancelForm->AskYesNo(0, asker->Name() + "要拜你为师", [](bool ok, int32_t) { ApprenticeAnswer(ok); }, CommandForm);
}

namespace second_level_routines {

constexpr size_t kTeachingPairBytes = 4;
constexpr int32_t kStudyLimitCap = 31;

// The (art id, level) pairs of a teaching list; a trailing broken pair is
// dropped with a log line.
std::vector<std::pair<uint16_t, uint16_t>> TeachingPairs(const std::string& body) {
  const TPayloadReader r(body);
  std::vector<std::pair<uint16_t, uint16_t>> pairs;
  size_t at = 0;
  for (; r.Has(at, kTeachingPairBytes); at += kTeachingPairBytes) pairs.emplace_back(r.Word(at), r.Word(at + 2));
  if (at != body.size()) WriteErrorLog("opcode 185/12: " + std::to_string(body.size() - at) + " bytes after the last pair dropped");
  return pairs;
}

// A probationary member of a sect with a profession does not study a
// master's self-made art whose apprentice limit is above 31.
bool StudySkips(uint16_t id) {
  if (!Role || Role->Profession() == 0 || !FactionManager || FactionManager->OwnSectState[0] != 1) return false;
  if (id <= teaching::kFirstSelfMadeId - 1 || !KFManager) return false;
  for (const TApprenticeLimit& limit : KFManager->ApprenticeLimits)
    if (limit.SkillId == id && limit.LevelLimit > kStudyLimitCap) return true;
  return false;
}

void StudyFromMaster(const std::vector<std::pair<uint16_t, uint16_t>>& pairs) {
  std::vector<std::pair<uint16_t, uint16_t>> kept;
  for (const auto& pair : pairs)
    if (!StudySkips(pair.first)) kept.push_back(pair);
  LoadOfferedList(kept);
  TDru_StudyWugon& window = *CreateGlobalWindow(Dru_StudyWugon, "Dru_StudyWugon", false);
  if (KFManager)
    for (int32_t i = 0; i < OfferedCount(); ++i) {
      const TOfferedArt& art = KFManager->OfferedList[static_cast<size_t>(i)];
      window.AddTeacherSkill(art.Name, art.SkillId, art.Level);
    }
  window.TeacherName = Role ? Role->MasterName : std::string();
  if (MsgSender) MsgSender->SendStateValue(5, 2);
  window.Open(1);
}

bool ApprenticeSide() { return CommandForm && (CommandForm->MentorViewPending || CommandForm->MentorInvitePending); }

Tmek_WuGonTrainInfo& ApprenticePage() {
  if (!mek_WuGonTrainInfo) CreateGlobalWindow(mek_WuGonTrainInfo, "mek_WuGonTrainInfo", false);
  return *mek_WuGonTrainInfo;
}

}  // namespace second_level_routines

void OnTeachingList(const std::string& body) {
  using namespace second_level_routines;
  const std::vector<std::pair<uint16_t, uint16_t>> pairs = TeachingPairs(body);
  if (CommandForm && CommandForm->MentorStudyPending) return StudyFromMaster(pairs);
  if (ApprenticeSide()) {
    Tmek_WuGonTrainInfo& page = ApprenticePage();
    LoadOfferedList(pairs);
    page.ShowCounts();
    return;
  }
  LoadTeachingList(pairs);
  if (!mek_WuGonTrain) CreateGlobalWindow(mek_WuGonTrain, "mek_WuGonTrain", false);
  if (mek_WuGonTrain && mek_WuGonTrain->RightBar && KFManager) mek_WuGonTrain->RightBar->SetCount(KFManager->TeachingCount);
}

void OnOfferText(const std::string& body) {
  using namespace second_level_routines;
  if (CommandForm && CommandForm->MentorStudyPending) return;
  if (ApprenticeSide()) return ApprenticePage().Open(body);
  if (!KFManager) return;
  KFManager->TeachingIntro = CutTextAt(body, teaching::kIntroBytes);
  KFManager->TeachingReady = true;
}

namespace second_level_routines {

// A notice chosen by an answer byte (1..n); other answers tell nothing.
template <size_t N>
void NoticeByAnswer(const std::string& body, const char* const (&texts)[N]) {
  const uint8_t answer = TPayloadReader(body).Byte(0);
  if (answer >= 1 && answer <= N) Notice(texts[answer - 1]);
}

void OnBecomeApprenticeAnswer(const std::string& body) {
  static const char* const kTexts[] = {"对方愿意收你为徒", "对方不愿意收你为徒", "对方师徒关系未打开 不能收徒",
                                       "对方尚未达到收徒资格", "对方已经达到收徒上限"};
  NoticeByAnswer(body, kTexts);
}

void OnTakeApprenticeAnswer(const std::string& body) {
  static const char* const kTexts[] = {"对方愿意拜你为师", "对方不愿意拜你为师", "对方师徒关系未打开 不能拜师",
                                       "对方已经有门派或师承", "你已经达到收徒上限"};
  NoticeByAnswer(body, kTexts);
}

// 17: a master offers to take the own character: trainee mode, and the
// master is kept for the answer.
void OnMasterOffer(const std::string& body) {
  const int32_t id = TPayloadReader(body).Int32(0);
  if (CommandForm) CommandForm->MentorInvitePending = 1;
  if (!Session) return;
  Session->MentorId = static_cast<uint32_t>(id);
  if (const Tqo_Player* master = PlayerManager ? PlayerManager->PlayerOfId(id) : nullptr)
    Session->MentorName = master->Name();
}

void OnDismissResult(const std::string& body) {
  static const char* const kTexts[] = {"开除徒弟成功", "寄给该徒弟的警告函未达3封,开除徒弟失败"};
  NoticeByAnswer(body, kTexts);
}

// level x 0.8 to the nearest whole number (8 x level is even, so no value
// lies half-way).
uint16_t ReducedLevel(uint16_t level) { return static_cast<uint16_t>((level * 4 + 2) / 5); }

// 19: the master expelled the own character; a full member of a sect with
// a profession loses a fifth of every skill level.
void OnExpelledByMaster(const std::string&) {
  Notice("你的师父已经把你开除了");
  if (!Role) return;
  Role->MasterId = 0;
  Role->ApprenticeFlag = 0;
  const bool probationary = FactionManager && FactionManager->OwnSectState[0] == 1;
  if (Role->Profession() == 0 || probationary) return;
  for (TBasicSkill& skill : Role->BasicSkills) skill.Level = ReducedLevel(skill.Level);
  for (TArt& art : Role->Arts) art.Level = ReducedLevel(art.Level);
}

void OnWarningLetterResult(const std::string& body) {
  static const char* const kTexts[] = {"寄发警告函成功", "你今天已经寄过警告函给该徒弟了,寄发警告函失败",
                                       "你今天已经寄过3封警告函了,寄发警告函失败",
                                       "你已经寄过3封警告函给该徒弟 寄发警告函失败", "对方物品已满 寄发警告函失败"};
  NoticeByAnswer(body, kTexts);
}

void OnWarningLetterReceived(const std::string& body) {
  const uint8_t count = TPayloadReader(body).Byte(0);
  Notice("你的师父寄警告函给你  目前你已经收到" + std::to_string(count) + "封警告函了");
}

void OnWarningCancelled(const std::string&) { Notice("取消警告函成功"); }
void OnWarningCancelReceived(const std::string&) { Notice("你的师父寄取消警告函给你"); }

// 24: a skill's teaching levels: (value index, value) pairs go into the
// first free record (or the first record when all are used, its skill
// kept); an index above 25 is skipped.
void OnTeachingLevels(const std::string& body) {
  constexpr size_t kPairBytes = 5;
  const TPayloadReader r(body);
  const uint16_t skill = r.Word(0);
  if (!KFManager) return;
  auto& records = KFManager->LearnConditionTable;
  TLearnConditionRecord* record = &records[0];
  for (TLearnConditionRecord& candidate : records)
    if (candidate.SkillId == 0) {
      record = &candidate;
      record->SkillId = skill;
      break;
    }
  const size_t read = r.ForEachRecord(2, kPairBytes, [record](const TPayloadReader& pair) {
    const uint8_t index = pair.Byte(0);
    if (index < teaching::kConditionFields) record->Values[index] = pair.Int32(1);
  });
  if (2 + read * kPairBytes != body.size()) WriteErrorLog("opcode 185/24: a cut value pair dropped");
}

// 25: the own master (name cut to 16 bytes on a whole character); the NPC
// teacher goes.
void OnMasterSet(const std::string& body) {
  constexpr size_t kNameBytes = 16;
  const TPayloadReader r(body);
  const int32_t id = r.Int32(0);
  if (!Role) return;
  Role->MasterId = id;
  Role->MasterName = CutTextAt(r.Rest(4), kNameBytes);
  Role->MasterNpcId = 0;
}

// 26: the own apprentices: (id, name length, name) records, at most 100;
// a name longer than its bytes left ends the list.
void OnApprenticeList(const std::string& body) {
  constexpr size_t kNameBytes = 16;
  if (!Role) return;
  for (TApprentice& a : Role->Apprentices) a = TApprentice{};
  const TPayloadReader r(body);
  size_t at = 0, n = 0;
  while (r.Has(at, 5) && n < Role->Apprentices.size()) {
    const int32_t id = r.Int32(at);
    const uint8_t length = r.Byte(at + 4);
    if (!r.Has(at + 5, length)) {
      WriteErrorLog("opcode 185/26: a name runs past the message");
      return;
    }
    Role->Apprentices[n].PlayerId = id;
    Role->Apprentices[n].Name = CutTextAt(body.substr(at + 5, length), kNameBytes);
    ++n;
    at += 5 + length;
  }
}

// 27: the level caps of the own master's arts, at most 16 from the first.
void OnApprenticeLimits(const std::string& body) {
  if (!KFManager) return;
  size_t n = 0;
  TPayloadReader(body).ForEachRecord(0, 3, [&n](const TPayloadReader& rec) {
    if (n >= KFManager->ApprenticeLimits.size()) return;
    KFManager->ApprenticeLimits[n++] = TApprenticeLimit{rec.Word(0), rec.Byte(2)};
  });
}

// 28: the sect's ten traits, each byte less 100.
void OnSectTraits(const std::string& body) {
  if (!Session) return;
  const size_t n = std::min(body.size(), Session->SectTraits.size());
  for (size_t i = 0; i < n; ++i) Session->SectTraits[i] = static_cast<int16_t>(static_cast<uint8_t>(body[i]) - 100);
  Session->SectTraitsKnown = true;
}

// 30: a study result for the open study window (five "@"-ended values).
void OnStudyItem(const std::string& body) {
  const TPayloadReader r(body);
  const std::string text = std::to_string(r.Word(0)) + "@" + std::to_string(r.Word(2)) + "@" +
                           std::to_string(r.Int32(4)) + "@" + std::to_string(r.Word(8)) + "@" +
                           std::to_string(r.Word(10)) + "@";
  if (Dru_StudyWugon) Dru_StudyWugon->ApplyStudyResult(text);
}

}  // namespace second_level_routines

void OnTeleportAnswered(bool ok, int32_t tag) {
  if (Role) Role->OnRememberPlaceAnswer(ok, tag);
}

void OnMemoryPoint(uint8_t sub, const std::string& body) {
  constexpr uint8_t kRemembered = 31, kAskTeleport = 32, kTeleportEffect = 33, kFeatureList = 48;
  constexpr int32_t kTeleportTag = 2;
  constexpr int32_t kFeatureListKind = 8;
  const TPayloadReader r(body);
  switch (sub) {
    case kRemembered: {
      const uint8_t result = r.Byte(0);
      if (result == 1) Notice("已成功记忆这个地点");
      if (result == 2) Notice("无法记忆这个地点");
      return;
    }
    case kAskTeleport: {
      if (body.size() <= 5) return;
      const uint16_t map = r.Word(0);
      if (map == 0) return Notice("无记忆任何点");
      const std::string place = MapPlaceName(map);
      const std::string question =
          place.empty() ? std::string("确定要传送到上一个记忆点吗？") : "确定要传送到〈" + place + "〉";
      if (OKCancelForm) OKCancelForm->AskYesNo(kTeleportTag, question, OnTeleportAnswered, CommandForm);
      return;
    }
    case kTeleportEffect:
      if (body.size() == 5) HandleTeleportEffect(body);
      return;
    case kFeatureList: FeatureListHooks.Fill(0, kFeatureListKind, body); return;
    default: return;
  }
}

void OnMentorAndStrongBox(uint8_t sub, const std::string& body) {
  using namespace second_level_routines;
  constexpr uint8_t kFirstStrongBox = 34, kLastStrongBox = 40;
  switch (sub) {
    case 12: return OnTeachingList(body);
    case 13: return OnBecomeApprenticeAnswer(body);
    case 14: return OnTakeApprenticeAnswer(body);
    case 15: return OnOfferText(body);
    case 16: return AskApprenticeRequest(body);
    case 17: return OnMasterOffer(body);
    case 18: return OnDismissResult(body);
    case 19: return OnExpelledByMaster(body);
    case 20: return OnWarningLetterResult(body);
    case 21: return OnWarningLetterReceived(body);
    case 22: return OnWarningCancelled(body);
    case 23: return OnWarningCancelReceived(body);
    case 24: return OnTeachingLevels(body);
    case 25: return OnMasterSet(body);
    case 26: return OnApprenticeList(body);
    case 27: return OnApprenticeLimits(body);
    case 28: return OnSectTraits(body);
    case 29: return OnFighterSwitches(body);
    case 30: return OnStudyItem(body);
    default: break;
  }
  if (sub >= kFirstStrongBox && sub <= kLastStrongBox) return OnStrongBoxMessage(sub, body);
}
