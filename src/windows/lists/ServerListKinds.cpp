// The shared list window's kinds filled from server messages: the bounty
// list, the game masters and mentors online, a ship's equipment, the sect's
// member, probationer, roll, goods, pardon, warning and punishment lists and
// the pregnancy dates.
//
// Payloads are read field by field with bounds checks: a record that the
// payload cuts short is not read, a count never reaches past the payload,
// and a header cut short leaves the list without rows.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <vector>

#include "core/ByteCodecs.h"
#include "core/FileLog.h"
#include "core/TextUtils.h"
#include "net/TPayloadReader.h"
#include "platform/Clock.h"
#include "sea/windows/TDru_MainSelForm.h"
#include "text/StringConstants.h"
#include "ui/TDru_ScrollBar.h"
#include "ui/Tqo_Button.h"
#include "windows/storage/StorageLists.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/lists/ListWindowKinds.h"
#include "world/items/ItemTable.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/social/SectStatusRecord.h"
#include "world/social/Tqo_PlayerManager.h"

namespace server_list_kinds {

constexpr uint16_t kWhite = 0xFFFF;
constexpr uint16_t kYellow = 0xFFE0;
constexpr uint16_t kCyan = 0x07FF;
constexpr uint16_t kDark = 0x0841;
constexpr uint16_t kBlue = 0x001F;
constexpr uint16_t kOrange = 0xFE04;

// A name field of the sect records: a length byte and 16 bytes; a rank
// title field: a length byte and 8 bytes.
constexpr size_t kNameField = 17;
constexpr size_t kTitleField = 9;

// The command panel's pending action codes whose answer is a sect list.
constexpr int32_t kNoPendingAction = 0;

// "關監獄" in its BIG5 bytes (C3 F6 BA CA BA BB) and "(※)" in its BIG5 bytes
// (28 A1 B0 29), whatever the language: the texts were written for the
// traditional fonts and keep their bytes.
constexpr char kJailedBig5[] = "\xC3\xF6\xBA\xCA\xBA\xBB";
constexpr char kProbationerMarkBig5[] = "(\xA1\xB0)";

// The punishment reasons by bit, from bit 0.
const auto& kPunishReasons = SectPunishmentNames;

// The sect rank title column of the member lists' headers.
constexpr char kRankTitleHeader[] = "位阶封号";


// "%.<digits>d" of a value that is not negative.
std::string Digits(uint32_t value, int digits) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%.*u", digits, value);
  return buffer;
}

// The text of a fixed short-string field at `offset`: its length byte, held
// to the field's capacity, then that many bytes.
std::string ShortField(const TPayloadReader& r, size_t offset, size_t fieldBytes) {
  const size_t length = std::min<size_t>(r.Byte(offset), fieldBytes - 1);
  return r.Bytes(offset + 1, length);
}

// A length byte and that many bytes from the read position; false, with the
// position unchanged, when the payload ends inside them.
bool ReadCountedText(TPayloadReader& r, std::string& text) {
  const size_t at = r.Position();
  if (!r.Has(at, 1) || !r.Has(at + 1, r.Byte(at))) return false;
  text = r.ReadShortText();
  return true;
}

// The whole records of `recordBytes` from `offset`, at most `limit` of them.
size_t WholeRecords(const TPayloadReader& r, size_t offset, size_t recordBytes, size_t limit) {
  return std::min(r.RecordCount(offset, recordBytes), limit);
}

void ShowButton(Tqo_Button* button, int32_t left, int32_t top, std::function<void()> action) {
  if (!button) return;
  button->SetBounds(left, top, button->Width, button->Height);
  button->OnClick = [action = std::move(action)](Tqo_GrBasic*) { action(); };
  button->SetVisible(true);
}

void HideCloseBox(TDru_Form& d) {
  if (d.CloseBox) d.CloseBox->SetVisible(false);
}

// The player record of a name or an id in the players directory, nullptr
// when the player is not listed (offline).
const Tqo_Player* PlayerNamed(const std::string& name) {
  return PlayerManager ? PlayerManager->PlayerAt(PlayerManager->IndexOfName(name)) : nullptr;
}
const Tqo_Player* PlayerWithId(int32_t id) { return PlayerManager ? PlayerManager->PlayerOfId(id) : nullptr; }

// The names of the name lists 121 and 144: a length byte and the name,
// repeated; a name cut short ends the list.
std::vector<std::string> CountedNames(const std::string& payload) {
  TPayloadReader r(payload);
  std::vector<std::string> names;
  std::string name;
  while (ReadCountedText(r, name)) names.push_back(name);
  return names;
}

// The look shared by the game masters' and the mentors' lists.
TDru_Form& BeginNameList(const char* title) {
  TDru_Form& d = list_window_kinds::Begin(290, 85, 260, 350, "add010");
  d.Title = title;
  d.TitleColor = kCyan;
  d.SubTitle = "姓名";
  d.SubTitleLeft = 64;
  d.SubTitleColor = kYellow;
  d.LineColor = kWhite;
  d.LineLeft = 26;
  return d;
}

// The sect member lists 185/46 and 185/47. Payload, repeated: member id
// (32-bit), the master's name (length byte and bytes), probationer flag
// (1 byte; 0 = probationer). Members not in the players directory are
// skipped.
void FillMemberList(const std::string& payload, bool probationersOnly) {
  // The pending request this list answers is done with, whatever the list
  // holds.
  if (CommandForm) CommandForm->PendingRequest = kNoPendingAction;
  TDru_Form& d = list_window_kinds::Begin(150, 50, 570, 449, "lote06");
  d.Title = probationersOnly ? "门派见习生名单" : "门派成员名单";
  d.TitleColor = kDark;
  d.TitleTop = 24;
  d.SubTitle = std::string("姓名            师承师父            ") + kRankTitleHeader;
  d.SubTitleLeft = 64;
  d.SubTitleTop = 55;
  d.SubTitleColor = kYellow;
  d.LineColor = kWhite;
  d.LineLeft = 30;
  if (probationersOnly) d.CloseOnClick = false;
  TPayloadReader r(payload);
  std::string master;
  while (r.Has(r.Position(), 4)) {
    const size_t start = r.Position();
    const int32_t id = r.ReadInt32();
    if (!ReadCountedText(r, master) || !r.Has(r.Position(), 1)) {
      r.Seek(start);
      break;
    }
    const uint8_t flag = r.ReadByte();
    const Tqo_Player* member = PlayerWithId(id);
    if (!member) continue;
    if (probationersOnly && flag != 0) continue;
    std::string row = PadRight(PlayerName(*member), 20) + PadRight(master, 20) + PlayerSectTitle(*member);
    if (!probationersOnly && flag == 0) row += "(见习生)";
    d.AddLine(row);
    if (probationersOnly) d.Tags1.push_back(id);
  }
  if (probationersOnly) d.OnLineClick = [](int32_t line) { Dru_Form->AskExpelApprentice(line); };
  else d.OnLineClick = [](int32_t line) { Dru_Form->PickWhisperTargetTrimmed(line); };
  d.ShowList(2);
}

// One record of the sect goods list.
struct TGoodsRecord {
  uint16_t Item = 0;
  uint16_t Value = 0;
  uint8_t Flags = 0;
  uint16_t Quantity = 0;
  std::string Key;  // the sort key
};

// "yyyy/m/d , hh:mm:ss" of a calendar date.
std::string DateText(double date) {
  const platform::LocalTime t = platform::DecodeDateTime(date);
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "%04d/%d/%d , %02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute, t.second);
  return buffer;
}

}  // namespace server_list_kinds

namespace list_window_kinds {

namespace slk = server_list_kinds;

TDru_Form& BeginGoodsList(int32_t left) {
  TDru_Form& d = Begin(left, 85, 411, 368, "get003");
  if (TDru_ScrollBar* bar = d.ScrollBar) {
    // The bar stands right of the rows, its top where its up button was;
    // the parts' places are the dialog's x 362 and y 313, here relative to
    // the bar. Then the three parts and the first row move up together.
    constexpr int32_t kBarLeft = 361, kPartsLeft = 362, kDownTop = 313;
    bar->SetBounds(kBarLeft, bar->Top + bar->UpButton->Top, 15, 281);
    d.SetScrollUpButton(kPartsLeft - kBarLeft, 0, 0, 0, "");
    d.SetScrollDownButton(kPartsLeft - kBarLeft, kDownTop - bar->Top, 0, 0, "");
    d.SetScrollThumb(kPartsLeft - kBarLeft, 0, 0, 0, "");
    d.MoveScrollBar(-2, -28);
  }
  d.Title = "按右键可输入数量";
  d.TitleColor = slk::kOrange;
  d.TitleTop = 22;
  d.LargeTitle = false;
  d.LineColor = slk::kWhite;
  d.LineLeft = 45;
  d.CloseOnClick = false;
  d.CloseOnRightClick = false;
  return d;
}

void FillBountyList(const std::string& payload) {
  TDru_Form& d = Begin(290, 85, 260, 350, "add010");
  d.Title = "悬赏名单";
  d.TitleColor = slk::kCyan;
  d.SubTitle = "姓名";
  d.SubTitleLeft = 48;
  d.SubTitleColor = slk::kYellow;
  d.Footer = "累积悬赏金额";
  d.FooterLeft = 128;
  d.FooterColor = slk::kYellow;
  d.LineColor = slk::kWhite;
  d.LineLeft = 10;
  d.HoverHighlight = false;
  // Repeated: the name (length byte and bytes), the bounty (32-bit,
  // unsigned).
  TPayloadReader r(payload);
  std::string name;
  while (slk::ReadCountedText(r, name) && r.Has(r.Position(), 4)) {
    const auto bounty = static_cast<uint32_t>(r.ReadInt32());
    d.AddLine(PadRight(name, 16) + "  " + PadLeft(std::to_string(bounty), 9));
  }
  d.ShowList(2);
}

void FillGameMastersOnline(const std::string& payload) {
  TDru_Form& d = slk::BeginNameList("GM上线人员");
  d.HoverHighlight = false;
  for (const std::string& name : slk::CountedNames(payload)) {
    const Tqo_Player* player = slk::PlayerNamed(name);
    if (player && IsGameMasterId(player->Id)) d.AddLine(name);
  }
  d.ShowList(2);
}

void FillNoviceMentors(const std::string& payload) {
  TDru_Form& d = slk::BeginNameList("观看新手导师名单");
  for (const std::string& name : slk::CountedNames(payload)) d.AddLine(name);
  d.OnLineClick = [](int32_t line) { Dru_Form->PickWhisperTarget(line); };
  d.ShowList(2);
}

void FillShipEquipment(const std::string& payload) {
  TDru_Form& d = Begin(350, 45, 436, 335, "seaf06");
  // Ship kind (1 byte, 1..8), the ship's name (length byte and bytes), then
  // rows of 3 bytes: a byte not shown, the equipment code, the durability.
  TPayloadReader r(payload);
  const uint8_t kind = r.Has(0, 1) ? r.ReadByte() : 0;
  std::string shipName;
  const bool headerWhole = slk::ReadCountedText(r, shipName);
  d.Title = PadRight(TextAt(ShipKindNames, int64_t{kind} - 1), 14) + shipName;
  d.TitleColor = slk::kCyan;
  d.TitleTop = 46;
  d.LargeTitle = false;
  d.SubTitle = "船上装备";
  d.SubTitleLeft = 48;
  d.SubTitleColor = slk::kYellow;
  d.Footer = "耐久度";
  d.FooterLeft = 232;
  d.FooterColor = slk::kYellow;
  d.LineColor = slk::kWhite;
  d.LineLeft = 46;
  d.HoverHighlight = false;
  if (d.ScrollBar) d.ScrollBar->SetBounds(297, 140, 15, 208);
  const size_t rowsFrom = r.Position();
  const size_t rows = headerWhole ? slk::WholeRecords(r, rowsFrom, 3, SIZE_MAX) : 0;
  for (size_t i = 0; i < rows; ++i) {
    const size_t at = rowsFrom + 3 * i;
    const uint8_t code = r.Byte(at + 1);
    const uint8_t durability = r.Byte(at + 2);
    const std::string name = Dru_MainSelForm ? Dru_MainSelForm->EquipmentName(code) : std::string();
    d.AddLine(PadRight(name, 25) + PadLeft(std::to_string(durability), 4));
  }
  d.ShowList(2);
  slk::HideCloseBox(d);
  slk::ShowButton(d.OkButton, 80, 385, [] { Dru_Form->ConfirmShipBuy(); });
  slk::ShowButton(d.CancelButton, 200, 385, [] { Dru_Form->CancelShipBuy(); });
}

void FillSectMembers(const std::string& payload) { slk::FillMemberList(payload, false); }
void FillSectProbationers(const std::string& payload) { slk::FillMemberList(payload, true); }

void FillSectRoll(const std::string& payload) {
  TDru_Form& d = Begin(285, 85, 295, 326, "cwugon2");
  d.Title = "门派人员清单";
  d.TitleColor = slk::kDark;
  d.TitleTop = 24;
  d.SubTitle = std::string("姓名          ") + slk::kRankTitleHeader;
  d.SubTitleLeft = 64;
  d.SubTitleTop = 55;
  d.SubTitleColor = slk::kBlue;
  d.Footer = "(※见习生)";
  d.FooterLeft = 176;
  d.FooterTop = 72;
  d.FooterColor = slk::kWhite;
  d.LineColor = slk::kDark;
  d.LineLeft = 30;
  // A 16-bit count (not used), then 27-byte records: name (17), rank title
  // (9), member flag (1; 0 = probationer). The online rows' 1-based numbers
  // are the line values the hover reads.
  constexpr size_t kFrom = 2, kRecord = slk::kNameField + slk::kTitleField + 1;
  TPayloadReader r(payload);
  const size_t records = slk::WholeRecords(r, kFrom, kRecord, SIZE_MAX);
  for (size_t i = 0; i < records; ++i) {
    const size_t at = kFrom + kRecord * i;
    const std::string name = slk::ShortField(r, at, slk::kNameField);
    std::string row = PadRight(name, 18) + slk::ShortField(r, at + slk::kNameField, slk::kTitleField);
    if (r.Byte(at + slk::kNameField + slk::kTitleField) == 0) row += slk::kProbationerMarkBig5;
    d.AddLine(row);
    if (slk::PlayerNamed(name)) d.Tags1.push_back(static_cast<int32_t>(i + 1));
  }
  d.OnLineClick = [](int32_t line) { Dru_Form->PickWhisperTargetTrimmed(line); };
  d.OnLineHover = [](int32_t index) { Dru_Form->DrawOnlineMark(index); };
  d.ShowList(2);
}

void FillSectGoods(const std::string& payload) {
  TDru_Form& d = BeginGoodsList(340);
  // A record count (16-bit), then 7-byte records: item id (16-bit), value
  // (16-bit), flags (1 byte), quantity (16-bit); only the whole records the
  // payload holds.
  constexpr size_t kFrom = 2, kRecord = 7;
  TPayloadReader r(payload);
  const size_t count = r.Has(0, 2) ? r.Word(0) : 0;
  std::vector<slk::TGoodsRecord> goods;
  for (size_t i = 0, n = slk::WholeRecords(r, kFrom, kRecord, count); i < n; ++i) {
    const size_t at = kFrom + kRecord * i;
    slk::TGoodsRecord g{r.Word(at), r.Word(at + 2), r.Byte(at + 4), r.Word(at + 5), {}};
    g.Key = slk::Digits(g.Item, 5) + slk::Digits(g.Value, 5) + slk::Digits(g.Flags, 3) + slk::Digits(g.Quantity, 5);
    goods.push_back(std::move(g));
  }
  std::stable_sort(goods.begin(), goods.end(),
                   [](const slk::TGoodsRecord& a, const slk::TGoodsRecord& b) { return a.Key < b.Key; });
  for (const slk::TGoodsRecord& g : goods) {
    d.AddLine(PadRight(ItemRecord(g.Item).Name(), 20) + "X " + std::to_string(g.Quantity));
    d.LineData.push_back(std::to_string(g.Item) + "@" + std::to_string(g.Value) + "@" + std::to_string(g.Flags));
    d.Tags1.push_back(g.Quantity);
  }
  d.OnLineHover = [](int32_t index) { Dru_Form->ShowListedItemInfo(index); };
  // Only the leader and the holders of office 4 take; the others look.
  if (HasSectWarehouseRights()) {
    d.OnLineClick = [](int32_t line) { Dru_Form->TakeOneSectGoods(line); };
    d.OnLineRightClick = [](int32_t line) { Dru_Form->AskSectGoodsCount(line); };
  }
  d.ShowList(2);
}

void FillPardonList(const std::string& payload) {
  TDru_Form& d = Begin(175, 85, 500, 379, "sghost01");
  d.Title = "请选择要特赦的人";
  d.TitleColor = slk::kDark;
  d.SubTitle = "姓名           处罚项目          尚余时间";
  d.SubTitleLeft = 64;
  d.SubTitleColor = slk::kYellow;
  d.LineColor = slk::kWhite;
  d.LineLeft = 15;
  d.CloseOnClick = false;
  // A 16-bit value (not used), then 23-byte records: member id (32-bit),
  // name (17), punishment (1 byte), minutes left (1 byte). A punishment
  // without a text of its own repeats the previous row's.
  constexpr size_t kFrom = 2, kRecord = 4 + slk::kNameField + 2;
  TPayloadReader r(payload);
  std::string punishment;
  for (size_t i = 0, n = slk::WholeRecords(r, kFrom, kRecord, SIZE_MAX); i < n; ++i) {
    const size_t at = kFrom + kRecord * i;
    switch (r.Byte(at + 4 + slk::kNameField)) {
      case 1: punishment = slk::kJailedBig5; break;
      case 2: punishment = "无法学习武功"; break;
      case 3: punishment = "无法使用门频"; break;
      default: break;
    }
    const uint8_t minutes = r.Byte(at + 5 + slk::kNameField);
    d.AddLine(PadRight(slk::ShortField(r, at + 4, slk::kNameField), 20) + PadRight(punishment, 20) +
              PadRight(std::to_string(minutes), 4) + "分");
    d.Tags1.push_back(r.Int32(at));
  }
  d.OnLineClick = [](int32_t line) { Dru_Form->AskPardon(line); };
  d.ShowList(2);
}

void FillWarningList(const std::string& payload) {
  TDru_Form& d = Begin(175, 85, 500, 379, "sghost01");
  d.Title = "门派警告黑名单";
  d.TitleColor = slk::kDark;
  d.TitleTop = 20;
  d.SubTitle = "姓名           警告函数量        同意开除票数 /";
  d.SubTitleLeft = 64;
  d.SubTitleTop = 50;
  d.SubTitleColor = slk::kYellow;
  d.Footer = "      师辈们本日最高上线人数";
  d.FooterLeft = 250;
  d.FooterTop = 70;
  d.FooterColor = slk::kYellow;
  d.LineColor = slk::kWhite;
  d.LineLeft = 15;
  d.CloseOnClick = false;
  // The day's highest number of elders online (16-bit), 2 bytes not used,
  // then 25-byte records: member id (32-bit), name (17), warning letters
  // (1 byte), votes to expel (16-bit), may-vote flag (1 byte).
  constexpr size_t kFrom = 4, kRecord = 4 + slk::kNameField + 4;
  TPayloadReader r(payload);
  const std::string elders = std::to_string(r.Has(0, 2) ? r.Word(0) : 0);
  for (size_t i = 0, n = slk::WholeRecords(r, kFrom, kRecord, SIZE_MAX); i < n; ++i) {
    const size_t at = kFrom + kRecord * i;
    const size_t after = at + 4 + slk::kNameField;
    d.AddLine(PadRight(slk::ShortField(r, at + 4, slk::kNameField), 20) + std::string(7, ' ') +
              PadRight(std::to_string(r.Byte(after)), 13) + PadLeft(std::to_string(r.Word(after + 1)), 6) + "/" +
              elders);
    d.LineData.push_back(r.Byte(after + 3) != 0 ? "1" : "0");
    d.Tags1.push_back(r.Int32(at));
  }
  d.OnLineClick = [](int32_t line) { Dru_Form->AskExpelVote(line); };
  d.ShowList(2);
}

void FillPunishList(const std::string& payload) {
  TDru_Form& d = Begin(175, 85, 500, 379, "sghost01");
  d.Title = "将被处罚的名单";
  d.TitleColor = slk::kDark;
  d.SubTitle = "姓名            处罚项目";
  d.SubTitleLeft = 68;
  d.SubTitleColor = slk::kYellow;
  d.LineColor = slk::kWhite;
  d.LineLeft = 20;
  d.HoverHighlight = false;
  if (d.ScrollBar) d.ScrollBar->SetBounds(d.Width - 25, 70, 15, d.Height - 110);
  // A 16-bit value (not used), then 22-byte records: member id (32-bit, not
  // shown), name (17), the reasons (one bit each, from bit 0).
  constexpr size_t kFrom = 2, kRecord = 4 + slk::kNameField + 1;
  TPayloadReader r(payload);
  for (size_t i = 0, n = slk::WholeRecords(r, kFrom, kRecord, SIZE_MAX); i < n; ++i) {
    const size_t at = kFrom + kRecord * i;
    const uint8_t bits = r.Byte(at + 4 + slk::kNameField);
    std::string reasons;
    for (size_t bit = 0; bit < std::size(slk::kPunishReasons); ++bit) {
      if ((bits >> bit & 1) == 0) continue;
      if (!reasons.empty()) reasons += ",";
      reasons += slk::kPunishReasons[bit];
    }
    d.AddLine(PadRight(slk::ShortField(r, at + 4, slk::kNameField), 18) + reasons);
  }
  d.ShowList(2);
  slk::HideCloseBox(d);
  slk::ShowButton(d.OkButton, 170, 330, [] { Dru_Form->ConfirmPunishList(); });
  slk::ShowButton(d.CancelButton, 290, 330, [] { Dru_Form->Close(); });
}

void FillPregnancyDates(const std::string& payload) {
  // The start and the due date, 8-byte floating dates. A date that is no
  // calendar date (not a number, infinite, outside years 1..9999) shows
  // nothing.
  TPayloadReader r(payload);
  if (!r.Has(0, 16)) {
    WriteErrorLog("list window kind 191/63 dropped: " + std::to_string(payload.size()) + " bytes, not two dates");
    return;
  }
  const double start = BytesToDouble(r.Bytes(0, 8));
  const double due = BytesToDouble(r.Bytes(8, 8));
  if (!IsCalendarDate(start) || !IsCalendarDate(due)) {
    WriteErrorLog("list window kind 191/63 dropped: a date outside the calendar");
    return;
  }
  TDru_Form& d = Begin(300, 180, 264, 180, "cwugon7");
  d.LineColor = slk::kBlue;
  d.LineLeft = 15;
  d.HoverHighlight = false;
  d.AddLine("怀孕开始的时间_");
  d.AddLine(slk::DateText(start));
  d.AddLine("");
  d.AddLine("预产期_");
  d.AddLine(slk::DateText(due));
  d.ShowList(1);
  d.SetTextTop(20);
}

}  // namespace list_window_kinds
