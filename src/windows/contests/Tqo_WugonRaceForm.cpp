#include "windows/contests/Tqo_WugonRaceForm.h"

#include "requests/Tqo_MsgSender.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "windows/contests/TournamentLines.h"

Tqo_WugonRaceForm* WugonRaceForm = nullptr;

namespace wugon_race_form {

constexpr int32_t kQuerySub = 3;
// The query of each item, in the order shown.
constexpr uint8_t kItemQueries[] = {1, 2, 4, 3};

std::string QueryHead(uint8_t division, uint8_t query) {
  return {static_cast<char>(division), static_cast<char>(query)};
}

}  // namespace wugon_race_form

Tqo_WugonRaceForm::Tqo_WugonRaceForm() {
  Heading = "请点选查询项目";
  Items = {kOwnScheduleItem, kPlayerScheduleItem, kResultsItem, kTopEightItem};
}

void Tqo_WugonRaceForm::Show(int32_t division) {
  Division = static_cast<uint8_t>(division);
  Lines.clear();
  ShowFocused();
}

void Tqo_WugonRaceForm::RunQuery(int32_t item) {
  if (item < 0 || item >= static_cast<int32_t>(std::size(wugon_race_form::kItemQueries))) return;
  const uint8_t query = wugon_race_form::kItemQueries[item];
  if (query == 2 || query == 4) {
    if (TextInputForm)
      TextInputForm->AskText(
          kAskPlayer,
          [query](bool ok, const std::string& name) {
            if (WugonRaceForm) WugonRaceForm->OnPlayerName(query, ok, name);
          },
          this);
    return;
  }
  if (MsgSender) MsgSender->SendFamily9B(wugon_race_form::kQuerySub, wugon_race_form::QueryHead(Division, query));
}

void Tqo_WugonRaceForm::OnPlayerName(int32_t query, bool ok, const std::string& name) {
  if (!ok || name.empty() || !MsgSender) return;
  MsgSender->SendFamily9B(wugon_race_form::kQuerySub,
                          wugon_race_form::QueryHead(Division, static_cast<uint8_t>(query)) + WireName(name));
}

void Tqo_WugonRaceForm::ShowOwnSchedule(const std::string& data) { Lines = OwnScheduleLines(data, false); }

void Tqo_WugonRaceForm::ShowPlayerSchedule(const std::string& data) { Lines = PlayerScheduleLines(data, false); }

void Tqo_WugonRaceForm::ShowTopEight(const std::string& data) { Lines = TopEightLines(data); }

void Tqo_WugonRaceForm::ShowResults(const std::string& data) { Lines = StageResultLines(data, "选手 "); }
