#include "handlers/events/QuizWarMessages.h"

#include <array>
#include <span>
#include <string>

#include "core/ProtocolError.h"
#include "core/TextUtils.h"
#include "net/TPayloadReader.h"
#include "requests/Tqo_MsgSender.h"
#include "session/TNoteLog.h"
#include "windows/contests/Trov_FamousFight.h"
#include "windows/events/Trov_Inquire_QA.h"
#include "windows/contests/Trov_SelFamousFight_Num.h"
#include "windows/events/Trov_StitchQA.h"
#include "world/items/ItemTable.h"
#include "world/SceneInteractions.h"
#include "world/role/ShortcutPages.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"

namespace {

constexpr size_t kWarNameBytes = 30;
constexpr size_t kQuizQuestionBytes = 100, kQuizAnswerBytes = 30;
constexpr size_t kQuizPrizeRecord = 6, kQuizPrizePlaces = 6;
constexpr size_t kWarKillRecord = 6;

// An ltext field read in order: a length byte, then that many bytes; kept
// up to `capacity` bytes on whole characters.
std::string ReadQuizText(TPayloadReader& r, size_t capacity) { return CutTextAt(r.ReadShortText(), capacity); }

bool IsQuizMap(uint16_t map) { return map == 1300 || map == 2800 || map == 3300 || map == 8100; }

}  // namespace

std::string WarNameFromMap(int32_t id, const std::string& fallback) {
  const Tqo_Man* man = ManOfId(id);
  return man ? CutTextAt(man->PlayerName(), kWarNameBytes) : fallback;
}

// --- Quiz event ------------------------------------------------------------------

void OnQuizQuestion(const TPayloadReader& p) {
  Trov_StitchQA& window = StitchQAWindow();
  if (Tqo_Man* own = OwnMan()) own->StopWalking();
  window.ShowQuestion();
  // An empty payload leaves the window as it was, shown.
  if (p.Size() <= 1) return;
  TPayloadReader r(p);
  r.Seek(1);
  // Every text is read before the window takes any: a message cut short
  // leaves the previous question in place.
  const std::string question = ReadQuizText(r, kQuizQuestionBytes);
  std::array<std::string, 4> answers;
  for (std::string& answer : answers) answer = ReadQuizText(r, kQuizAnswerBytes);
  window.Question = question;
  window.Answers = answers;
}

void OnQuizAnswerResult(const TPayloadReader& p) {
  switch (p.Byte(1)) {
    case 1: Notice("答对了"); break;
    case 2: Notice("答错了"); break;
    case 3:
      if (MsgSender) MsgSender->SendValueList11(kQuizAnswerReplyTarget, kQuizAnswerReplyAction, {});
      break;
    default: break;
  }
}

void OnQuizEnded(const TPayloadReader& p) {
  const uint16_t right = p.Word(1), wrong = p.Word(3);
  const int32_t totalRight = p.Int32(5);
  p.Int32(9);
  if (!Rov_StitchQA) return;
  const uint32_t answered = static_cast<uint32_t>(right) + wrong;
  const uint32_t rate = right * 100u / (answered == 0 ? 1u : answered);
  Trov_StitchQA& window = *Rov_StitchQA;
  window.Finished = 1;
  window.Question = "「智力大挑战活动结束」";
  window.Answers = {"累计答对" + std::to_string(totalRight) + "题", "本次活动一共答对" + std::to_string(right) + "题",
                    "本次活动一共答错" + std::to_string(wrong) + "题",
                    "本次活动答对率" + std::to_string(rate) + "_"};
  window.ShowQuestion();
}

void OnQuizScore(const TPayloadReader& p) {
  const int32_t answered = p.Int32(1), points = p.Int32(5);
  if (!Inquire_QA) return;
  Inquire_QA->RightAnswers = answered;
  Inquire_QA->Points = points;
}

void OnQuizPrizes(const TPayloadReader& p) {
  struct TPlace {
    bool used = false;
    uint16_t item = 0;
    uint32_t count = 0;
  };
  std::array<TPlace, kQuizPrizePlaces> places{};
  // A record cut short abandons the message before any notice.
  const size_t whole = p.ForEachRecord(1, kQuizPrizeRecord, [&](const TPayloadReader& r) {
    const uint16_t item = r.Word(0);
    const uint8_t count = r.Byte(5);
    for (TPlace& place : places) {
      if (place.used && place.item == item) return void(place.count += count);
    }
    for (TPlace& place : places) {
      if (!place.used) {
        place = {true, item, count};
        return;
      }
    }
  });
  if (1 + whole * kQuizPrizeRecord != p.Size()) throw TProtocolError("activity 16: a prize record cut short");
  for (const TPlace& place : places)
    if (place.used)
      Notice("恭喜你兑换到『" + ItemNameOf(place.item) + " X" + std::to_string(place.count) + "』！");
}

void OnQuizRegistration(const TPayloadReader& p) {
  switch (p.Byte(1)) {
    case 1: Notice("「智力大挑战活动」，报名成功"); break;
    case 2: Notice("非报名时间！"); break;
    case 3: Notice("已经报名..."); break;
    default: break;
  }
  if (p.Size() <= 2) return;
  const int32_t money = p.Int32(2);
  if (money < 0) throw TProtocolError("activity 17: a negative money");
  if (Role) Role->Money = static_cast<uint32_t>(money);
}

void OnQuizRunning(const TPayloadReader& p) {
  switch (p.Byte(1)) {
    case 1: {
      const Tqo_Man* own = OwnMan();
      if (!own || !IsQuizMap(own->MapNo) || !Role) return;
      Role->QuizRunning = 1;
      // The flag stays set whatever the reset meets on its way.
      try {
        ResetSceneInteractions();
      } catch (const std::exception&) {
      }
      break;
    }
    case 2:
      if (Role) Role->QuizRunning = 0;
      break;
    default: break;
  }
}

// --- Famous-sect war -------------------------------------------------------------

void OnWarKills(const TPayloadReader& p) {
  // Places 1..8 of the ranking; the record for an id already held updates
  // it, otherwise the first free place takes it; none free drops it.
  size_t at = 1;
  while (at < p.Size()) {
    const int32_t id = p.Int32(at);
    const uint16_t kills = p.Word(at + 4);
    at += kWarKillRecord;
    if (!Role) continue;
    auto& ranking = Role->FamousWarKills;
    TFightRankEntry* entry = nullptr;
    for (size_t i = 1; i < ranking.size() && !entry; ++i)
      if (ranking[i].PlayerId == id) entry = &ranking[i];
    for (size_t i = 1; i < ranking.size() && !entry; ++i)
      if (ranking[i].PlayerId == 0) entry = &ranking[i];
    if (!entry) continue;
    entry->PlayerId = id;
    entry->Kills = kills;
    entry->Name = WarNameFromMap(id, entry->Name);
  }
}

void OnWarSpoils(const TPayloadReader& p) {
  const uint16_t spoils = p.Word(1);
  if (Role) Role->FamousWarSpoils = spoils;
}

void OnWarLeftBattle(const TPayloadReader& p) {
  const Tqo_Man* man = ManOfId(p.Int32(1));
  if (man) Notice(man->PlayerName() + "离开战斗");
}

void OnWarTooFew(const TPayloadReader&) { Notice("人数不足，或不合理"); }

void OnWarCampNotice(const TPayloadReader& p) {
  switch (p.Byte(1)) {
    case 1: Notice("此战役上限人数已满"); break;
    case 2: Notice("此场次已开战"); break;
    default: break;
  }
}

void OnWarSlotList(const TPayloadReader& p) { OpenFamousWarLobby(p, 1); }

void OnWarOpenResult(const TPayloadReader& p) {
  switch (p.Byte(1)) {
    case 1: {
      if (Rov_FamousFight) return;
      const uint8_t slot = p.Byte(2);
      const uint16_t seconds = p.Word(3);
      Notice("名门之战成功开启");
      Trov_FamousFight* war = OpenFamousFight(slot, seconds);
      if (!war) return;
      war->OpenerId = OwnManId();
      war->Show();
      RepickShortcutItems();
      break;
    }
    case 2: Notice("名门之战场次已满"); break;
    case 3: Notice("不合法"); break;
    default: break;
  }
}

namespace {

// A member record (long id, byte camp) of the war: a negative id or a camp
// outside 1..3 ends the reading.
void CheckWarMember(int32_t id, uint8_t camp, int subCode) {
  if (id < 0) throw TProtocolError("activity " + std::to_string(subCode) + ": a negative member id");
  if (camp < 1 || camp > Trov_FamousFight::kCamps)
    throw TProtocolError("activity " + std::to_string(subCode) + ": camp " + std::to_string(camp) + " outside 1-3");
}

}  // namespace

void OnWarJoinedAsMember(const TPayloadReader& p) {
  if (Rov_FamousFight) return;
  const uint8_t slot = p.Byte(1);
  const uint16_t seconds = p.Word(2);
  Notice("请选择欲加入的阵营");
  Trov_FamousFight* war = OpenFamousFight(slot, seconds);
  if (!war) return;
  // The window shows whatever the member records hold: a bad record ends
  // the reading, the members seated before it stay.
  std::string fault;
  for (size_t at = 4; at < p.Size() && fault.empty(); at += 5) {
    if (!p.Has(at, 5)) {
      fault = "activity 33: a member record cut short";
      break;
    }
    const int32_t id = p.Int32(at);
    const uint8_t camp = p.Byte(at + 4);
    try {
      CheckWarMember(id, camp, 33);
    } catch (const TProtocolError& e) {
      fault = e.what();
      break;
    }
    war->Seat(id, camp);
  }
  war->Show();
  if (!fault.empty()) throw TProtocolError(fault);
}

void OnWarMemberJoined(const TPayloadReader& p) {
  if (!Rov_FamousFight) return;
  switch (p.Byte(1)) {
    case 1: {
      const int32_t id = p.Int32(2);
      const uint8_t camp = p.Byte(6);
      CheckWarMember(id, camp, 34);
      if (const TFamousWarMember* seated = Rov_FamousFight->Seat(id, camp)) Notice(seated->Name + "已加入");
      if (IsOwnManId(id)) {
        Rov_FamousFight->KeepOnlyCamp(camp);
        RepickShortcutItems();
      }
      break;
    }
    case 2: Notice("此阵营人数已满"); break;
    case 3: Notice("此场次已开战"); break;
    default: break;
  }
}

void OnWarMemberLeft(const TPayloadReader& p) {
  if (!Rov_FamousFight) return;
  const int32_t id = p.Int32(1);
  for (const std::string& name : Rov_FamousFight->Unseat(id)) Notice(name + "已离开");
}

void OnWarBattlefield(const TPayloadReader& p) {
  if (!Rov_FamousFight) return;
  const uint16_t map = p.Word(1);
  if (!Rov_FamousFight->SetBattlefieldMap(map)) return;
  Notice("开启人将战场变更为" + Trov_FamousFight::BattlefieldName(Rov_FamousFight->Battlefield));
}

void OnWarSlotClosed(const TPayloadReader&) {
  Notice("场次关闭");
  if (Rov_FamousFight) Rov_FamousFight->Leave();
}
