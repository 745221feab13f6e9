#include "handlers/contests/TournamentMessages.h"

#include <array>

#include "net/TPayloadReader.h"
#include "session/TNoteLog.h"
#include "ui/StageWindows.h"
#include "windows/contests/Tqo_FactionHistoryForm.h"
#include "windows/contests/Tqo_FactionRaceForm.h"
#include "windows/contests/Tqo_WugonHistoryForm.h"
#include "windows/contests/Tqo_WugonRaceForm.h"
#include "windows/contests/Trov_NpcRaceForm.h"
#include "world/role/Tqo_Role.h"

namespace tournament_messages {

constexpr const char* kNoContest = "目前未办比赛或报名结束";
constexpr const char* kEditionNotHeld = "欲查询届数尚未举办";

// The notice of a history answer that shows nothing; false when it shows.
bool RefusedHistory(uint16_t held, uint16_t asked) {
  if (held == 0) {
    Notice(kNoContest);
    return true;
  }
  if (held < asked) {
    Notice(kEditionNotHeld);
    return true;
  }
  return false;
}

// The notices of a sign-up sub-code by result (nullptr: none).
struct TSignUpNotices {
  uint8_t Sub;
  size_t ResultAt;  // the result byte's place among the fields
  std::array<const char*, 7> ByResult;
};

const TSignUpNotices kSignUps[] = {
    {3, 1, {"您的实战不满足要求, 报名失败", kNoContest, "报名成功", "参赛名额已满", "已经报名过", nullptr, nullptr}},
    {4, 1, {nullptr, kNoContest, "取消报名成功", "你未参加比赛", nullptr, nullptr, nullptr}},
    {12, 0, {nullptr, "非报名时间", "报名成功", "报名额满", "有队友已报过名", "资格不符小队非五人", "小队名字已有人使用"}},
    {13, 0, {nullptr, "非报名时间", "删除成功", "找不到", "人数不对", nullptr, nullptr}},
};

}  // namespace tournament_messages

void OnContestSignUpResult(uint8_t sub, const std::string& fields) {
  using namespace tournament_messages;
  for (const TSignUpNotices& row : kSignUps) {
    if (row.Sub != sub) continue;
    const uint8_t result = TPayloadReader(fields).Byte(row.ResultAt);
    if (result < row.ByResult.size() && row.ByResult[result]) Notice(row.ByResult[result]);
    return;
  }
}

void OnContestBoutOver(const std::string&) {
  if (Role) Role->ResetAfterContest();
}

void OnMartialAnswer(const std::string& fields) {
  TPayloadReader r(fields);
  const uint8_t kind = r.Byte(1);
  const std::string text = r.Rest(2);
  if (kind == 0) return Notice(tournament_messages::kNoContest);
  Tqo_WugonRaceForm* w = WugonRaceForm;
  if (!w) return;
  switch (kind) {
    case 1: return w->ShowOwnSchedule(text);
    case 2: return w->ShowPlayerSchedule(text);
    case 3: return w->ShowTopEight(text);
    case 4: return w->ShowResults(text);
    default: return;
  }
}

void OnMartialHistory(const std::string& fields) {
  TPayloadReader r(fields);
  const uint16_t held = r.Word(0), asked = r.Word(2);
  if (tournament_messages::RefusedHistory(held, asked)) return;
  GlobalWindowOnce(WugonHistoryForm, "WugonHistoryForm").ShowHistory(held, asked, r.Rest(4));
}

void OnSectAnswer(const std::string& fields) {
  TPayloadReader r(fields);
  const uint16_t sect = r.Word(0);
  const uint8_t kind = r.Byte(2);
  const std::string text = r.Rest(3);
  if (kind == 0) return Notice("未有比赛或查无此人");
  Tqo_FactionRaceForm* w = FactionRaceForm;
  if (!w || w->SectCode != sect) return;
  switch (kind) {
    case 1: return w->ShowOwnSchedule(text);
    case 2: return w->ShowPlayerSchedule(text);
    case 3: return w->ShowResults(text);
    default: return;
  }
}

void OnSectHistory(const std::string& fields) {
  TPayloadReader r(fields);
  const uint16_t sect = r.Word(0), held = r.Word(2), asked = r.Word(4);
  if (tournament_messages::RefusedHistory(held, asked)) return;
  GlobalWindowOnce(FactionHistoryForm, "FactionHistoryForm").ShowHistory(sect, held, asked, r.Rest(6));
}

void OnTeamAnswer(uint8_t sub, const std::string& fields) {
  Trov_NpcRaceForm* w = NpcRaceForm;
  if (!w) return;
  switch (sub) {
    case 14: return w->ShowOwnSchedule(fields);
    case 15: return w->ShowOtherSchedule(fields);
    case 16: return w->ShowTopEight(fields);
    case 17: return w->ShowResults(fields);
    case 18: return w->ShowTeamMembers(fields);
    case 19: return w->ShowTeams(fields);
    default: return;
  }
}

void OnTeamHistory(const std::string& fields) {
  TPayloadReader r(fields);
  const uint16_t held = r.Word(0), current = r.Word(2);
  if (NpcRaceForm) NpcRaceForm->ShowSummary(held, current, r.Rest(4));
}
