#include "handlers/SecondLevelRoutines.h"

#include "handlers/FighterSwitchMessages.h"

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
#include "windows/TDru_StudyWugon.h"
#include "windows/Tmek_WuGonTrain.h"
#include "windows/Tmek_WuGonTrainInfo.h"
#include "world/LBW_KFManager.h"
#include "world/Tqo_FactionManager.h"
#include "world/Tqo_Role.h"
#include "handlers/StrongBoxMessages.h"
#include "net/TPayloadReader.h"
#include "session/TGameSession.h"
#include "shell/Tqo_StageCtrl.h"
#include "windows/MasterAndSearchAnswers.h"
#include "windows/Tqo_CommandForm.h"
#include "windows/Tqo_OKCancelForm.h"
#include "world/Tqo_PlayerManager.h"

std::vector<std::string> SecondLevelCalls;

namespace {
void SecondLevelRoutinesRecord(const char* name, int32_t sub, const std::string& body) {
  SecondLevelCalls.push_back(std::string(name) + " " + std::to_string(sub) + " " + std::to_string(body.size()));
}
}  // namespace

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
void OnTeleportMemory(uint8_t sub, const std::string& body) { SecondLevelRoutinesRecord("OnTeleportMemory", sub, body); }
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

void OnMentorAndStrongBox(uint8_t sub, const std::string& body) {
  constexpr uint8_t kApprenticeRequest = 16;
  constexpr uint8_t kFirstStrongBox = 34, kLastStrongBox = 40;
  constexpr uint8_t kTeachingList = 12, kOfferText = 15, kCharacterMarks = 29;
  if (sub == kTeachingList) return OnTeachingList(body);
  if (sub == kCharacterMarks) return OnFighterSwitches(body);
  if (sub == kOfferText) return OnOfferText(body);
  if (sub == kApprenticeRequest) return AskApprenticeRequest(body);
  if (sub >= kFirstStrongBox && sub <= kLastStrongBox) return OnStrongBoxMessage(sub, body);
  SecondLevelRoutinesRecord("OnMentorAndStrongBox", sub, body);
}
