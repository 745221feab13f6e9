#include "windows/contests/TournamentLines.h"

#include "core/TextUtils.h"
#include "windows/contests/TTournamentForm.h"

namespace tournament_lines {

constexpr const char* kMemberPrefix = "队员: ";

// Wins and losses of one stage, two bytes; false when they are missing.
bool ReadStage(TTournamentAnswer& answer, int32_t& wins, int32_t& losses) {
  uint8_t w = 0, l = 0;
  if (!answer.Byte(w) || !answer.Byte(l)) return false;
  wins = w;
  losses = l;
  return true;
}

}  // namespace tournament_lines

void AddNameLines(TTournamentAnswer& answer, const std::string& prefix, std::vector<std::string>& lines) {
  std::string name;
  while (answer.ShortText(name)) lines.push_back(prefix + name);
}

void AddDateLines(double dateTime, bool sect, std::vector<std::string>& lines) {
  if (TTournamentForm::IsBout(dateTime, sect)) {
    lines.emplace_back("预计比赛时间");
    lines.push_back("  " + DateTimeToLocalText(dateTime));
  } else {
    lines.emplace_back(sect ? "比赛正在进行或已无赛程" : "已无赛程");
  }
}

std::vector<std::string> OwnScheduleLines(const std::string& data, bool sect) {
  std::vector<std::string> lines = {"个人预定赛程"};
  TTournamentAnswer answer(data);
  std::string opponent;
  if (!answer.ShortText(opponent)) return lines;
  lines.push_back("对手 " + opponent);
  double when = 0;
  while (answer.DateTime(when)) AddDateLines(when, sect, lines);
  return lines;
}

std::vector<std::string> PlayerScheduleLines(const std::string& data, bool sect) {
  std::vector<std::string> lines = {"玩家赛程"};
  TTournamentAnswer answer(data);
  std::string player;
  if (!answer.ShortText(player)) return lines;
  lines.push_back("选手 " + player);
  double when = 0;
  if (!answer.DateTime(when)) return lines;
  if (TTournamentForm::IsBout(when, sect)) lines.push_back("对手 " + answer.Rest());
  AddDateLines(when, sect, lines);
  return lines;
}

std::vector<std::string> TopEightLines(const std::string& data) {
  std::vector<std::string> lines = {"前八强名单"};
  TTournamentAnswer answer(data);
  AddNameLines(answer, "  ", lines);
  return lines;
}

std::vector<std::string> StageResultLines(const std::string& data, const std::string& namePrefix) {
  using namespace tournament_lines;
  std::vector<std::string> lines = {"比赛成绩"};
  TTournamentAnswer answer(data);
  std::string name;
  if (!answer.ShortText(name)) return lines;
  lines.push_back(namePrefix + name);
  const bool finals = answer.Left() == 4;
  int32_t wins = 0, losses = 0;
  if (!ReadStage(answer, wins, losses)) return lines;
  lines.emplace_back("初赛");
  lines.push_back(TTournamentForm::WinLossLine(wins, losses));
  if (finals && ReadStage(answer, wins, losses)) {
    lines.emplace_back("决赛");
    lines.push_back(TTournamentForm::WinLossLine(wins, losses));
  }
  return lines;
}

std::vector<std::string> SectResultLines(const std::string& data) {
  using namespace tournament_lines;
  std::vector<std::string> lines = {"比赛成绩"};
  TTournamentAnswer answer(data);
  std::string name;
  if (!answer.ShortText(name)) return lines;
  lines.push_back("选手 " + name);
  const bool twoStages = answer.Left() == 4;
  int32_t wins = 0, losses = 0;
  if (!ReadStage(answer, wins, losses)) return lines;
  int32_t finalWins = 0, finalLosses = 0;
  // The stages are summed in full: two bytes may pass 255.
  if (twoStages && ReadStage(answer, finalWins, finalLosses)) {
    wins += finalWins;
    losses += finalLosses;
  }
  lines.push_back(TTournamentForm::WinLossLine(wins, losses));
  return lines;
}

std::vector<std::string> TeamScheduleLines(const std::string& data, bool other) {
  std::vector<std::string> lines = {other ? "其他玩家赛程" : "个人预定赛程"};
  TTournamentAnswer answer(data);
  std::string team;
  if (!answer.ShortText(team)) return lines;
  lines.push_back("比赛队伍" + team);
  if (answer.Left() > 0) {
    double when = 0;
    if (!answer.DateTime(when)) return lines;
    AddDateLines(when, false, lines);
    if (other && TTournamentForm::IsBout(when, false)) lines.emplace_back(" ");
  }
  AddNameLines(answer, tournament_lines::kMemberPrefix, lines);
  return lines;
}

std::vector<std::string> MemberLines(const std::string& heading, const std::string& data) {
  std::vector<std::string> lines = {heading};
  TTournamentAnswer answer(data);
  AddNameLines(answer, tournament_lines::kMemberPrefix, lines);
  return lines;
}

std::vector<std::string> HistoryLines(int32_t held, int32_t asked, const std::string& names, size_t most) {
  std::vector<std::string> lines = {"比赛已举办 " + std::to_string(held) + " 届",
                                    " 第 " + std::to_string(asked) + " 届 比赛成绩"};
  TTournamentAnswer answer(names);
  std::string name;
  for (size_t n = 1; n <= most && answer.ShortText(name); ++n)
    lines.push_back("   " + std::to_string(n) + " " + name);
  return lines;
}
