#include "windows/contests/Trov_NpcRaceForm.h"

#include "requests/Tqo_MsgSender.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "windows/contests/TournamentLines.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"

Trov_NpcRaceForm* NpcRaceForm = nullptr;

namespace npc_race_form {

constexpr int32_t kQuerySub = 13;
constexpr char kOwnTeam = 5, kOtherTeam = 6;
// The ordinal word in the client's own text (right in both character sets).
constexpr const char* kOrdinal = "第";

void StopOwnWalk() {
  if (Tqo_Man* own = OwnMan()) own->StopWalking();
}

}  // namespace npc_race_form

Trov_NpcRaceForm::Trov_NpcRaceForm() {
  Heading = "请点选查询项目";
  HeadingLeft = 50;
  Items = {"查询自己团队的比赛成员", "查询其他团队的比赛成员"};
}

void Trov_NpcRaceForm::Show() {
  Lines.clear();
  npc_race_form::StopOwnWalk();
  SetVisible(true);
  if (MenuHandler) {
    MenuHandler->SetModal(true, this);
    MenuHandler->SetFocus(this);
  }
}

void Trov_NpcRaceForm::RunQuery(int32_t item) {
  using namespace npc_race_form;
  if (item == 0) {
    if (MsgSender) MsgSender->SendFamily9B(kQuerySub, std::string(1, kOwnTeam));
    return;
  }
  if (item == 1 && TextInputForm)
    TextInputForm->AskText(
        kAskPlayer, [](bool ok, const std::string& name) { if (NpcRaceForm) NpcRaceForm->OnPlayerName(ok, name); },
        this);
}

void Trov_NpcRaceForm::OnPlayerName(bool ok, const std::string& name) {
  npc_race_form::StopOwnWalk();
  if (!ok || name.empty() || !MsgSender) return;
  MsgSender->SendFamily9B(npc_race_form::kQuerySub, std::string(1, npc_race_form::kOtherTeam) + WireName(name));
}

void Trov_NpcRaceForm::ShowOwnSchedule(const std::string& data) { Lines = TeamScheduleLines(data, false); }

void Trov_NpcRaceForm::ShowOtherSchedule(const std::string& data) { Lines = TeamScheduleLines(data, true); }

void Trov_NpcRaceForm::ShowTopEight(const std::string& data) { Lines = TopEightLines(data); }

void Trov_NpcRaceForm::ShowResults(const std::string& data) { Lines = StageResultLines(data, "队伍名称"); }

void Trov_NpcRaceForm::ShowTeamMembers(const std::string& data) { Lines = MemberLines("团队的成员", data); }

void Trov_NpcRaceForm::ShowTeams(const std::string& data) { Lines = MemberLines("队伍名称", data); }

void Trov_NpcRaceForm::ShowSummary(int32_t held, int32_t current, const std::string& names) {
  Lines = {"已经办 " + std::to_string(held) + "几届",
           std::string("  ") + npc_race_form::kOrdinal + std::to_string(current) + "几届"};
  if (!names.empty()) {
    const std::vector<std::string> members = MemberLines("前八强名单", names);
    Lines.insert(Lines.end(), members.begin(), members.end());
  }
}
