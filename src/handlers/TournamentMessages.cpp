#include "handlers/TournamentMessages.h"

#include "net/TPayloadReader.h"
#include "session/TNoteLog.h"
#include "ui/StageWindows.h"
#include "windows/Tqo_FactionHistoryForm.h"
#include "windows/Tqo_FactionRaceForm.h"
#include "windows/Tqo_WugonHistoryForm.h"
#include "windows/Tqo_WugonRaceForm.h"
#include "windows/Trov_NpcRaceForm.h"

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

}  // namespace tournament_messages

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
