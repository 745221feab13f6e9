#include "handlers/contests/FirstGuildMessages.h"

#include <array>
#include <cstdint>
#include <string>

#include "core/FileLog.h"
#include "core/TextUtils.h"
#include "net/TPayloadReader.h"
#include "session/TNoteLog.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/lists/ListWindowKinds.h"
#include "world/social/Tqo_OrgManager.h"
#include "world/social/Tqo_PlayerManager.h"

namespace first_guild_messages {

constexpr int32_t kRankingLines = 3;
constexpr uint16_t kHeadingColour = 0xF800, kLineColour = 2113, kTitleColour = 31;
constexpr uint8_t kIndent = 20;

struct TRankLine {
  std::string Place, Value, Name;
};

// A name the list shows: "-" for an empty one.
std::string Shown(const std::string& name) { return name.empty() ? std::string("-") : name; }

std::string OrgName(uint16_t id) {
  if (id == 0 || !OrgManager) return {};
  return OrgManager->NameOf(id);
}

// The ranking window: three ranking lines and the own organisation's line.
void ShowRanking(const std::array<TRankLine, kRankingLines>& lines, int32_t ownValue) {
  if (!Dru_Form) return;
  if (Dru_Form->Shown) {
    WriteErrorLog("first guild ranking dropped: the list window shows another list");
    return;
  }
  TDru_Form& d = list_window_kinds::Begin(280, 150, 353, 217, "amuse21");
  d.Title = "天下第一帮 - 举荐值排名";
  d.TitleColor = kTitleColour;
  d.SubTitle = "   名次      举荐值  组织名称";
  d.SubTitleColor = kHeadingColour;
  d.SubTitleLeft = kIndent;
  d.LineColor = kLineColour;
  d.LineLeft = kIndent;
  d.ClearLines();
  for (const TRankLine& line : lines) d.AddLine("   " + PadRight(line.Place, 10) + PadRight(line.Value, 8) + Shown(line.Name));
  const Tqo_Player* me = OwnPlayer();
  const std::string own = OrgName(me ? me->OrgId : 0);
  d.AddLine("   " + PadRight("所属组织", 10) + PadRight(std::to_string(ownValue), 8) + Shown(own));
  d.ShowList(1);
}

// The text of a result byte in a table; nullptr outside it.
template <size_t N>
const char* TextOf(const std::array<const char*, N>& table, uint8_t value) {
  return value < N ? table[value] : nullptr;
}

}  // namespace first_guild_messages

void OnGuildRankingByName(const std::string& fields) {
  using namespace first_guild_messages;
  TPayloadReader r(fields);
  const int32_t ownValue = r.ReadInt32();
  std::array<TRankLine, kRankingLines> lines;
  for (TRankLine& line : lines) {
    line.Place = std::to_string(r.ReadByte());
    line.Value = std::to_string(r.ReadInt32());
    const uint8_t length = r.ReadByte();
    line.Name = r.ReadBytes(length);
  }
  ShowRanking(lines, ownValue);
}

void OnGuildRankingById(const std::string& fields) {
  using namespace first_guild_messages;
  TPayloadReader r(fields);
  std::array<TRankLine, kRankingLines> lines;
  for (int32_t n = 0; n < kRankingLines; ++n) {
    TRankLine& line = lines[static_cast<size_t>(n)];
    const auto id = static_cast<uint32_t>(r.ReadInt32());
    line.Place = std::to_string(n + 1);
    line.Value = std::to_string(r.ReadInt32());
    // Organisation ids are 16-bit: a wider one names no organisation.
    if (id <= 0xFFFF) line.Name = OrgName(static_cast<uint16_t>(id));
  }
  const int32_t ownValue = r.ReadInt32();
  ShowRanking(lines, ownValue);
}

void OnGuildVoteResult(const std::string& fields) {
  const TPayloadReader r(fields);
  switch (r.Byte(0)) {
    case 0: Notice("没有组织不能使用"); break;
    case 1: Notice("使用成功，当前组织举荐值为：" + std::to_string(r.Byte(1))); break;
    case 2: Notice("不是投票时间"); break;
    default: break;
  }
}

void OnGuildEntryRefused(const std::string& fields) {
  using namespace first_guild_messages;
  static constexpr std::array<const char*, 11> kRefusals = {
      "不是排名前三的组织", "天下第一帮活动尚未开启", "天下第一帮开始时间未到", "实战经验不足",
      "金钱不足",           "不能组队",               "没有组织",               "不能参加战斗",
      "没有帮派参与，活动结束", "参战时间已过",         "参战失败！"};
  const TPayloadReader r(fields);
  if (r.Size() == 0) return;
  if (const char* text = TextOf(kRefusals, r.Byte(0))) Notice(text);
}

void OnGuildClosingTime(const std::string& fields) {
  using namespace first_guild_messages;
  static constexpr std::array<const char*, 3> kClosing = {"战斗还有10分钟结束", "战斗还有5分钟结束",
                                                          "战斗结束，接下来发送获胜组织的奖励"};
  if (const char* text = TextOf(kClosing, TPayloadReader(fields).Byte(0))) Notice(text);
}
