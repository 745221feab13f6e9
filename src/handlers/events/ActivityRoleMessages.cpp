#include "handlers/events/ActivityRoleMessages.h"

#include <array>
#include <cstdio>
#include <vector>

#include "core/ByteCodecs.h"
#include "core/ProtocolError.h"
#include "core/TextUtils.h"
#include "net/RequestChecks.h"
#include "net/TPayloadReader.h"
#include "platform/Clock.h"
#include "platform/Input.h"
#include "requests/Tqo_MsgSender.h"
#include "session/TCommandPanelState.h"
#include "session/TControlBarState.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/contests/Trov_Pop_5.h"
#include "world/arts/LBW_KFManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

namespace {

constexpr size_t kSkillRecordBytes = 9;
constexpr size_t kSkillRecordsBytes = kSkillRecordBytes * Tqo_Role::kArts;  // 450
constexpr size_t kMarkerRecordBytes = 5;
constexpr int32_t kItemEffectOnlineUnits = 1200;  // 25 hours of 48 units
constexpr uint8_t kLastTournamentAnswer = 4;

// An 8-byte date of the wire, refused when it lies outside the calendar.
double CalendarDate(const TPayloadReader& p, size_t offset, const char* what) {
  const double date = BytesToDouble(p.Bytes(offset, 8));
  if (!IsCalendarDate(date)) throw TProtocolError(std::string(what) + ": a date outside the calendar");
  return date;
}

// Length-byte texts from `offset` to the end of the message, each whole.
std::vector<std::string> TextRecords(const TPayloadReader& p, size_t offset) {
  std::vector<std::string> lines;
  size_t at = offset;
  while (at < p.Size()) {
    const size_t length = p.Byte(at);
    lines.push_back(p.Bytes(at + 1, length));
    at += 1 + length;
  }
  return lines;
}

struct TMarker {
  int32_t Id;
  uint8_t Value;
};

void SetMarkers(const std::vector<TMarker>& markers) {
  if (!PlayerManager) return;
  for (const TMarker& m : markers)
    if (Tqo_Player* player = PlayerManager->PlayerOfId(m.Id)) player->MarkerByte = m.Value;
}

std::string SkillNameOf(uint16_t skill) { return KFManager ? KFManager->SkillName(skill, 0) : std::string(); }

}  // namespace

void OnSkillRecords(const TPayloadReader& p) {
  std::array<TArt, Tqo_Role::kArts> records{};
  if (!p.Has(1, kSkillRecordsBytes)) throw TProtocolError("activity 24: the martial-art records cut short");
  for (size_t i = 0; i < records.size(); ++i) {
    const size_t at = 1 + kSkillRecordBytes * i;
    records[i] = {p.Byte(at), p.Word(at + 1), p.Int32(at + 3), p.Word(at + 7)};
  }
  if (Role) Role->Arts = records;
}

void OnBattleCarryValue(const TPayloadReader& p) {
  const uint16_t value = p.Word(1);
  if (Role) Role->BattleCarryValue = value;
}

void SendActivityFixedReply(uint8_t subCode) {
  if (!MsgSender) return;
  // The server's fixed questions; their bytes happen to be those of these
  // requests: inner power 0x14, team state 0xF2, the team name, the
  // unequip of place 0.
  switch (subCode) {
    case 26: MsgSender->SendInnerPower(0x14); break;
    case 27: MsgSender->SendTeamState(0xF2); break;
    case 28: MsgSender->SendCreateTeam(std::string(kActivityTeamNameReply)); break;
    case 29: MsgSender->SendUnequip(0); break;
    default: break;
  }
}

void OnSpecialSkillPermit(const TPayloadReader&) {
  if (Role) Role->SpecialSkillPermit = 1;
}

void OnUniqueSkillPoints(const TPayloadReader& p) {
  const std::string points = p.Bytes(1, 5);
  if (!Role) return;
  for (size_t i = 0; i < points.size(); ++i) Role->UniqueSkillPoints[i + 1] = static_cast<uint8_t>(points[i]);
}

void OnUniqueSkillPointsLeft(const TPayloadReader& p) {
  const uint16_t left = p.Word(1);
  if (Role) Role->UniqueSkillPointsLeft = left;
}

void OnMartialArtCapacity(const TPayloadReader& p) {
  const uint16_t most = p.Word(1);
  // The role has 50 art slots: a capacity beyond them names slots that do
  // not exist.
  if (most > Tqo_Role::kArts) throw TProtocolError("activity 70: a capacity of " + std::to_string(most) + " arts");
  if (ControlBarState) ControlBarState->MaxMartialArts = most;
}

void OnInMatch(const TPayloadReader& p) {
  const uint8_t value = p.Byte(1);
  if (!Session) return;
  // The match flag is also the drop lock: no discard while it is set.
  if (value == 1) Session->InMatch = Session->DropBlocked = 1;
  else if (value == 2) Session->InMatch = Session->DropBlocked = 0;
}

void OnAttributeSetting(const TPayloadReader& p) {
  static const char* const kTexts[6] = {"设定成功", "属性点数已满", "属性种类已满", "属性点数不足", "属性点数相斥", "合成失败"};
  const uint8_t v = p.Byte(1);
  if (v < 1 || v > 6) throw TProtocolError("activity 78: attribute notice " + std::to_string(v) + " outside 1-6");
  Notice(kTexts[v - 1]);
}

void OnItemEffect(const TPayloadReader& p) {
  const uint8_t value = p.Byte(1);
  if (value == 1) {
    if (Role && Session && Session->OnlineCounter >= kItemEffectOnlineUnits) Role->ItemEffectInUse = 1;
  } else if (value == 2) {
    if (MsgSender) MsgSender->SendItemEffectAnswer(kActivityItemEffectReply);
  } else {
    if (Role) Role->ItemEffectInUse = 0;
    if (MenuHandler) MenuHandler->CancelCurrentAction(platform::mbRight, 0, 0, platform::ssRight);
  }
}

std::string NextMatchText(double date) {
  const platform::LocalTime t = platform::DecodeDateTime(date);
  char text[64];
  std::snprintf(text, sizeof text, "%04d/%d/%d , %02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute,
                t.second);
  return text;
}

void OnTournamentAnswer(const TPayloadReader& p) {
  const uint8_t s = p.Byte(1);
  if (s > kLastTournamentAnswer) throw TProtocolError("activity 86: answer " + std::to_string(s) + " outside 0-4");
  // Everything is decoded before the pop-up is made or changed.
  std::string nextMatch;
  std::vector<std::string> lines;
  uint16_t held = 0, shown = 0;
  if (s == 1) {
    nextMatch = NextMatchText(CalendarDate(p, 2, "activity 86"));
    lines.push_back(p.Rest(10));
  } else if (s == 2) {
    lines = TextRecords(p, 2);
  } else if (s == 3) {
    held = p.Word(2);
    shown = p.Word(4);
    const std::vector<std::string> results = TextRecords(p, 6);
    lines.push_back("比赛已举办 " + std::to_string(held) + " 届");
    lines.push_back(" 第 " + std::to_string(shown) + " 届 比赛成绩");
    for (size_t i = 0; i < results.size(); ++i) lines.push_back("   " + std::to_string(i + 1) + " " + results[i]);
  }
  Trov_Pop_5& pop = Pop5Window();
  pop.Show(0, Trov_Pop_5::kServerAnswerBase + s);
  if (s == 1) pop.NextMatchTime = nextMatch;
  if (s == 3) {
    pop.EditionsHeld = held;
    pop.EditionShown = shown;
  }
  if (s >= 1 && s <= 3) pop.InfoLines = lines;
}

void OnPlayerMarkers(const TPayloadReader& p) {
  std::vector<TMarker> markers;
  for (size_t at = 1; at < p.Size(); at += kMarkerRecordBytes) markers.push_back({p.Int32(at), p.Byte(at + 4)});
  SetMarkers(markers);
}

void OnPlayerMarker(const TPayloadReader& p) { SetMarkers({{p.Int32(1), p.Byte(5)}}); }

void OnMartialArtGained(const TPayloadReader& p) {
  const uint16_t skill = p.Word(1);
  Notice("获得武功:" + SkillNameOf(skill));
}

void OnMartialArtExperience(const TPayloadReader& p) {
  const uint16_t skill = p.Word(1);
  const int32_t exp = p.Int32(3);
  Notice("得到:" + SkillNameOf(skill) + "  " + "经验值:" + std::to_string(exp));
}

void OnCombatExperienceUnits(const TPayloadReader& p) {
  const uint8_t units = p.Byte(1);
  if (Session) Session->CombatExperienceUnits = units;
}

void DeletionNoticeAnswer(int32_t line) {
  constexpr int32_t kCancelLine = 4;
  if (line == kCancelLine && MsgSender) MsgSender->SendCancelDeletion();
}

void OnDeletionDate(const TPayloadReader& p) {
  const double date = CalendarDate(p, 1, "activity 123");
  if (CommandPanelState) CommandPanelState->DeletionDate = date;
  if (date == 0 || !Dru_Form) return;
  constexpr int32_t kWidth = 295;
  constexpr uint16_t kTextColour = 2113;
  TDru_Form& d = *Dru_Form;
  if (d.Shown) d.Close();
  d.SetBounds(280, 140, kWidth, 326);
  d.BackPicture = "cwugon2";
  d.Title = "您的角色将于下列时间被删除";
  d.TitleColor = kTextColour;
  d.TitleTop = 60;
  d.SubTitle = ShortDateText(date);
  d.SubTitleColor = kTextColour;
  d.SubTitleTop = 90;
  d.SubTitleLeft = static_cast<uint8_t>(kWidth / 2 - 4 * static_cast<int32_t>(d.SubTitle.size()));
  d.LineColor = 31;
  d.OnLineClick = DeletionNoticeAnswer;
  for (const char* line : {"", "", "1.我已了解角色即将被删除", "2.我要取消删角设定", "", ""}) d.AddLine(line);
  d.ShowList(1);
}
