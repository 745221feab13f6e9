// The game master's results: moderation notices and combat counts (140), a
// player's address (141), the locked accounts (156 and 154/4) and a
// player's full record (172/1), which monitoring mode also writes to
// "ROV_GM_monitor.txt" in the program folder. Nothing here sends.
#include <cstring>
#include <string>
#include <vector>

#include "core/Lifetime.h"
#include "core/ProtocolError.h"
#include "core/TextUtils.h"
#include "handlers/pets/HorseAndSharkMessages.h"
#include "handlers/SecondLevelRoutines.h"
#include "handlers/WorldMessages.h"
#include "media/DataFolders.h"
#include "net/TPayloadReader.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "session/LBW_GMForm.h"
#include "session/TNoteLog.h"
#include "session/TProgramSettings.h"
#include "shell/Tqo_StageCtrl.h"
#include "ui/StageWindows.h"
#include "windows/gm/GmListWindows.h"
#include "world/items/ItemTable.h"
#include "world/arts/LBW_KFManager.h"

namespace {

template <typename T>
T* FreshWindow(T*& window, const char* name) {
  if (!window) CreateGlobalWindow(window, name, false);
  window->Clear();
  return window;
}

const char* ReasonText(uint8_t code) {
  static const char* const kReasons[] = {"没有login", "太多命令", "档头错误", "发送一样的封包", "gm",        "加速器",
                                         "偷修改资料", "check_byte", "使用外挂", "Local 玛",      "gm锁人", "吃公家饭"};
  return code >= 1 && code <= 12 ? kReasons[code - 1] : nullptr;
}

// --- The character record (172/1) ---------------------------------------------------------

constexpr size_t kRecordBytes = 5678;
constexpr int32_t kFirstArts = 16, kSecondArts = 34, kItems = 400, kWorkSkills = 16;

// One labelled line of the record: the window's label uses ":", the log's
// "：" (two lines have their own label in the log).
struct TRecordLine {
  std::string Label;     // without the colon
  std::string LogLabel;  // the log's full label; empty: Label + "："
  std::string Value;
};

struct TGmMessagesArt {
  uint16_t Level = 0;
  uint16_t Id = 0;
};

// The record read whole before anything is shown.
struct TGmRecord {
  std::vector<TRecordLine> Head;     // name .. world experience
  double PregnancyAt = 0;
  std::vector<TRecordLine> Levels;   // reading, trading, sect skill, life skills
  std::vector<std::string> WorkLines;
  std::vector<TRecordLine> Basics;   // the fifteen basic skills
  std::vector<TRecordLine> Jail;     // the four jail lines
  std::vector<TGmMessagesArt> Arts;            // 50 entries
  struct TItem {
    uint16_t Id = 0;
    uint8_t Durability = 0;
  };
  std::vector<TItem> Items;  // 400 entries
};

std::string U32(uint32_t v) { return std::to_string(v); }

TGmRecord ReadRecord(const TPayloadReader& r, size_t at) {
  r.Bytes(at, kRecordBytes);  // the record is whole, or nothing is shown
  auto i32 = [&](size_t o) { return std::to_string(r.Int32(at + o)); };
  auto u32 = [&](size_t o) { return U32(static_cast<uint32_t>(r.Int32(at + o))); };
  auto w = [&](size_t o) { return std::to_string(r.Word(at + o)); };
  auto b = [&](size_t o) { return std::to_string(r.Byte(at + o)); };
  TGmRecord g;
  const uint8_t nameLength = r.Byte(at + 4);
  const std::string name = r.Bytes(at + 5, std::min<size_t>(nameLength, 33));
  g.Head = {{"玩家姓名", "", name},
            {"玩家ID", "", i32(0)},
            {"所在场景编号", "", i32(38)},
            {"玩家 X 座标", "", i32(42)},
            {"玩家 Y 座标", "", i32(46)},
            {"实战经验", "", u32(92)},
            {"累计上线时间", "", std::to_string(uint64_t{static_cast<uint32_t>(r.Int32(at + 187))} * 15 * 60 / 12)},
            {"臂力", "", b(74)},
            {"胆识", "", b(75)},
            {"悟性", "", b(76)},
            {"福缘", "", b(77)},
            {"定力", "", b(78)},
            {"机敏", "机敏: ", b(79)},
            {"根骨", "", b(80)},
            {"学习点数", "", w(82)},
            {"负重", "", w(116)},
            {"最大负重", "", w(121)},
            {"饮水", "", b(123)},
            {"杀气", "", i32(124)},
            {"PK值", "", b(128)},
            {"悬赏累积金额", "", i32(133)},
            {"窥", "窥_", i32(137)},
            {"名声", "", u32(141)},
            {"性别", "", b(195)},
            {"门派", "", w(196)},
            {"师承", "", i32(198)},
            {"江湖历练", "", u32(206)}};
  double pregnancy = 0;
  const std::string raw = r.Bytes(at + 3840, 8);
  std::memcpy(&pregnancy, raw.data(), sizeof pregnancy);
  g.PregnancyAt = pregnancy;
  g.Levels = {{"读书识字等级", "", w(353)}, {"交易之道等级", "", w(359)}, {"门派技能等级", "", b(216)}};
  static const char* const kLife[] = {"伐木", "木匠", "织布", "裁缝", "猎人", "采矿", "打铁", "铸剑", "农夫", "捕鱼", "厨师"};
  for (size_t i = 0; i < 11; ++i) g.Levels.push_back({std::string(kLife[i]) + "等级", "", b(511 + 5 * i)});
  for (size_t i = 0; i < kWorkSkills; ++i) {
    const std::string line = FormatWorkSkillLine(r.Bytes(at + 3712 + 8 * i, 8));
    if (!line.empty()) g.WorkLines.push_back(line);
  }
  static const char* const kBasic[] = {"基本刀法", "基本枪法", "基本剑法", "基本鞭法", "基本棍法",
                                       "基本内功", "基本刺术", "基本轻功", "基本毒术", "基本医术",
                                       "基本阵法", "搏击格斗", "闪躲纵跃", "拆招卸力", "基本暗器"};
  for (size_t i = 0; i < 15; ++i) g.Basics.push_back({std::string(kBasic[i]) + "等级", "", w(263 + 6 * i)});
  g.Jail = {{"要去监狱前的场景", "", w(4446)},
            {"要去监狱前的x值", "", i32(4448)},
            {"要去监狱前的y值", "", i32(4452)},
            {"要去监狱前的队长", "", i32(4456)}};
  auto art = [&](size_t o) { return TGmMessagesArt{r.Word(at + o + 1), r.Word(at + o + 7)}; };
  for (size_t i = 0; i < kFirstArts; ++i) g.Arts.push_back(art(367 + 9 * i));
  for (size_t i = 0; i < kSecondArts; ++i) g.Arts.push_back(art(4646 + 9 * i));
  for (size_t i = 0; i < kItems; ++i) g.Items.push_back({r.Word(at + 645 + 5 * i), r.Byte(at + 645 + 5 * i + 4)});
  return g;
}

std::string ItemLine(const TGmRecord::TItem& item) {
  return ItemNameOf(item.Id) + ":" + std::to_string(item.Id) + "   保存度:" + std::to_string(item.Durability);
}

// "１".."９" for 1..9, ASCII digits from 10 on.
std::string ArtNumber(int32_t n) {
  static const char* const kWide[] = {"１", "２", "３", "４", "５", "６", "７", "８", "９"};
  return n >= 1 && n <= 9 ? std::string(kWide[n - 1]) : std::to_string(n);
}

void WriteMonitorLog(const TGmRecord& g) {
  const std::string path = ProgramFolder() + "ROV_GM_monitor.txt";
  if (!GMForm || GMForm->RepeatInterval == 0) {
    platform::WriteFileAtomic(path, std::string());  // emptied
    return;
  }
  platform::AppendFile log;
  if (!log.Open(path)) return;
  const platform::LocalTime t = platform::clock().Now();
  log.WriteLine("今天是" + std::to_string(t.year) + "年" + std::to_string(t.month) + "月" + std::to_string(t.day) + "日现在是" +
                std::to_string(t.hour) + "时" + std::to_string(t.minute) + "分" + std::to_string(t.second) + "." +
                std::to_string(t.millisecond) + "秒");
  log.WriteLine("⌒⌒⌒⌒⌒⌒⌒⌒⌒⌒⌒⌒⌒⌒⌒⌒⌒⌒⌒");
  auto write = [&](const TRecordLine& l) {
    log.WriteLine((l.LogLabel.empty() ? l.Label + "：" : l.LogLabel) + l.Value);
  };
  for (size_t i = 0; i < g.Head.size(); ++i) {
    TRecordLine l = g.Head[i];
    if (i == 0) l.Value = CutTextAt(l.Label + "：" + l.Value, 26).substr(l.Label.size() + std::strlen("："));
    write(l);
  }
  for (const TRecordLine& l : g.Levels) write(l);
  for (const TRecordLine& l : g.Basics) write(l);
  for (int32_t i = 0; i < kFirstArts; ++i) {
    const TGmMessagesArt& a = g.Arts[static_cast<size_t>(i)];
    log.WriteLine("特殊武功" + ArtNumber(i + 1) + "：" + std::to_string(a.Id));
    log.WriteLine("特殊武功" + ArtNumber(i + 1) + "等级：" + std::to_string(a.Level));
  }
  for (const TRecordLine& l : g.Jail) write(l);
  log.WriteLine("----- 物品 -----");
  size_t used = 0;
  for (const auto& item : g.Items) used += item.Id != 0 ? 1 : 0;
  for (size_t i = 0; i < used; ++i) log.WriteLine(ItemLine(g.Items[i]));
  log.Close();
}

void ShowRecord(const TGmRecord& g) {
  LBW_ShowAtrForm* w = FreshWindow(ShowAtrForm, "ShowAtrForm");
  auto add = [&](const TRecordLine& l) { w->Lines.push_back(l.Label + ":" + l.Value); };
  for (size_t i = 0; i < g.Head.size(); ++i) {
    if (i == 0)
      w->Lines.push_back(CutTextAt(g.Head[0].Label + ":" + g.Head[0].Value, 25));
    else
      add(g.Head[i]);
  }
  int32_t count = 64;
  if (g.PregnancyAt != 0) {
    w->Lines.push_back("可怀孕时间:" + DateTimeToLocalText(g.PregnancyAt));
    ++count;
  }
  for (const TRecordLine& l : g.Levels) add(l);
  for (const std::string& l : g.WorkLines) w->Lines.push_back(l);
  count += static_cast<int32_t>(g.WorkLines.size());
  for (const TRecordLine& l : g.Basics) add(l);
  for (const TRecordLine& l : g.Jail) add(l);
  w->Lines.push_back("----- 武功 -----");
  int32_t shown = 0;
  for (const TGmMessagesArt& a : g.Arts) {
    if (a.Id == 0) continue;
    ++shown;
    const std::string name = KFManager ? KFManager->SkillName(a.Id) : std::string();
    w->Lines.push_back("特殊武功" + std::to_string(shown) + ":" + std::to_string(a.Id) + " " + name);
    w->Lines.push_back("特殊武功" + std::to_string(shown) + "等级:" + std::to_string(a.Level));
  }
  count += shown;
  w->Lines.push_back("=== 拥有武功数量累计:" + std::to_string(shown));
  w->Lines.push_back("----- 物品 -----");
  for (const auto& item : g.Items) {
    w->Lines.push_back(ItemLine(item));
    count += item.Id != 0 ? 1 : 0;
  }
  w->LineCount = count;
  if (GMForm) GMForm->HideQueued = true;  // the panel makes way for the record
  w->ShowLines();
}

}  // namespace

std::string FormatWorkSkillLine(const std::string& entry) {
  if (entry.size() < 8) return std::string();
  TPayloadReader r(entry);
  static const char* const kKinds[] = {"(日)", "(月)", "(星)"};
  static const char* const kSkills[] = {"_伐木", "_木匠", "_织布", "_裁缝", "_猎人", "_采矿",
                                        "_打铁", "_铸剑", "_农夫", "_捕鱼", "_厨师"};
  const uint8_t kind = r.Byte(0), skill = r.Byte(1);
  const std::string prefix = kind >= 1 && kind <= 3 ? kKinds[kind - 1] : "";
  const std::string name = skill >= 1 && skill <= 11 ? kSkills[skill - 1] : "";
  if (prefix.empty() && name.empty()) return std::string();
  const int64_t level = r.Word(2);
  const int64_t exp = r.Int32(4);
  const int64_t percent = exp * 100 / ((level + 4) * (level + 4) * 10);
  return prefix + name + " 等级:" + std::to_string(level) + "/" + std::to_string(percent) + "%";
}

void ShowCombatCounts(const std::string& payload) {
  TPayloadReader r(payload);
  if (payload.size() <= 1) return;
  struct TCount {
    uint16_t Count = 0;
    uint8_t Kind = 0;
  };
  std::vector<TCount> records;
  for (size_t at = 1; at < payload.size(); at += 3) {
    if (records.size() == 6) throw TProtocolError("opcode 140/5: more than six records");
    const uint16_t count = r.Word(at);
    if (count > 255) throw TProtocolError("opcode 140/5: a count above 255");
    records.push_back({count, r.Byte(at + 2)});
  }
  records.resize(6);
  LBW_ShowAtrForm* w = FreshWindow(ShowAtrForm, "ShowAtrForm");
  int64_t sum = 0;
  for (const TCount& c : records) {
    w->Lines.push_back("获得实战:" + std::to_string(c.Count) + " 场次" + std::to_string(c.Kind));
    sum += c.Count;
  }
  w->Lines.push_back("");
  w->Lines.push_back("获得总实战:" + std::to_string(sum));
  w->LineCount = 8;
  w->ShowLines();
}

void OnPlayerAddress(const std::string& payload) {
  TPayloadReader r(payload);
  const int32_t id = r.Int32(0);
  Notice(std::to_string(id) + " IP: " + r.Rest(4));
}

void OnLockedAccounts(const std::string& payload) {
  TPayloadReader r(payload);
  struct TLocked {
    int32_t Id;
    uint8_t Reason;
    uint16_t Number;
  };
  std::vector<TLocked> list;
  r.ForEachRecord(0, 7, [&](const TPayloadReader& e) { list.push_back({e.Int32(0), e.Byte(4), e.Word(5)}); });
  LBW_LockForm* w = FreshWindow(LockForm, "LockForm");
  std::string reason;
  for (const TLocked& l : list) {
    if (const char* text = ReasonText(l.Reason)) reason = text;  // another code keeps the previous text
    w->Lines.push_back(std::to_string(l.Id) + "    " + reason + "   " + std::to_string(l.Number));
  }
  w->LineCount = static_cast<int32_t>(list.size());
  w->ShowLines();
}

void Tqo_StageCtrl::ShowLockedList(const std::string& text) {
  TPayloadReader r(text);
  constexpr size_t kMostReasons = 41;
  const uint8_t n = r.ReadByte();
  if (n > kMostReasons) throw TProtocolError("opcode 154/4: more than 41 reasons");
  std::vector<std::string> reasons;
  for (uint8_t i = 0; i < n; ++i) reasons.push_back(r.ReadShortText());
  struct TLocked {
    int32_t Id;
    uint8_t Reason;
    uint16_t Number;
  };
  std::vector<TLocked> list;
  r.ForEachRecord(r.Position(), 9, [&](const TPayloadReader& e) { list.push_back({e.Int32(0), e.Byte(4), e.Word(5)}); });
  LBW_LockForm* w = FreshWindow(LockForm, "LockForm");
  for (const TLocked& l : list) {
    if (l.Id < 0 || l.Reason < 1 || l.Reason > reasons.size()) break;  // out of bounds: the list ends here
    w->Lines.push_back(std::to_string(l.Id) + " " + reasons[l.Reason - 1u] + " " + std::to_string(l.Number));
    ++w->LineCount;
  }
  w->ShowLines();
}

void OnGmPlayerInfo(const std::string& payload) {
  TPayloadReader r(payload);
  if (r.Byte(0) != 1) {
    OnHorseAndShark(payload);
    return;
  }
  const TGmRecord record = ReadRecord(r, 1);
  ShowRecord(record);
  if (ProgramSettings && ProgramSettings->GmRepeatOn) WriteMonitorLog(record);
}
