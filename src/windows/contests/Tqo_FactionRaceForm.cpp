#include "windows/contests/Tqo_FactionRaceForm.h"

#include "requests/Tqo_MsgSender.h"
#include "session/TNoteLog.h"
#include "text/StringConstants.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "windows/contests/TournamentLines.h"
#include "world/role/Tqo_Role.h"

Tqo_FactionRaceForm* FactionRaceForm = nullptr;

namespace faction_race_form {

constexpr int32_t kQuerySub = 7;
constexpr int32_t kFirstSect = 10;

std::string QueryHead(uint16_t sect, int32_t query) {
  return TTournamentForm::WordBytes(sect) + static_cast<char>(query);
}

}  // namespace faction_race_form

std::string Tqo_FactionRaceForm::SectNameOf(int32_t sect) {
  return TextAt(FactionNames, static_cast<int64_t>(sect) - faction_race_form::kFirstSect);
}

Tqo_FactionRaceForm::Tqo_FactionRaceForm() {
  SecondHeading = "请点选查询项目";
  ItemsTop = 110;
  LinesTop = 200;
  Items = {kOwnScheduleItem, kPlayerScheduleItem, kResultsItem};
  Heading = "门派竞技";
}

void Tqo_FactionRaceForm::Show(int32_t sect) {
  SectCode = static_cast<uint16_t>(sect);
  SectName = SectNameOf(SectCode);
  Heading = SectName + "门派竞技";
  Lines.clear();
  ShowFocused();
}

void Tqo_FactionRaceForm::RunQuery(int32_t item) {
  using namespace faction_race_form;
  const int32_t query = item + 1;
  if (query == 1) {
    if (!Role || Role->Profession() != SectCode) return Notice("门派不符合");
    if (MsgSender) MsgSender->SendFamily9B(kQuerySub, QueryHead(SectCode, query));
    return;
  }
  if ((query == 2 || query == 3) && TextInputForm)
    TextInputForm->AskText(
        kAskPlayer,
        [query](bool ok, const std::string& name) {
          if (FactionRaceForm) FactionRaceForm->OnPlayerName(query, ok, name);
        },
        this);
}

void Tqo_FactionRaceForm::OnPlayerName(int32_t query, bool ok, const std::string& name) {
  if (!ok || name.empty() || !MsgSender) return;
  MsgSender->SendFamily9B(faction_race_form::kQuerySub, faction_race_form::QueryHead(SectCode, query) + WireName(name));
}

void Tqo_FactionRaceForm::ShowOwnSchedule(const std::string& data) { Lines = OwnScheduleLines(data, true); }

void Tqo_FactionRaceForm::ShowPlayerSchedule(const std::string& data) { Lines = PlayerScheduleLines(data, true); }

void Tqo_FactionRaceForm::ShowResults(const std::string& data) { Lines = SectResultLines(data); }
