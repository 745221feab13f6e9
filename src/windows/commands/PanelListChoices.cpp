#include "windows/commands/PanelListChoices.h"

#include <string>

#include "core/NetCommon.h"
#include "requests/Tqo_MsgSender.h"
#include "session/StageFeatureRecords.h"
#include "session/Tqo_GameSet.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/lists/FeatureListWindow.h"
#include "windows/lists/ListChoiceSupport.h"
#include "windows/character/SheetCommon.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/items/Tqo_ItemInfoForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "windows/lists/ListWindowKinds.h"
#include "world/items/ItemTable.h"
#include "world/role/Tqo_Role.h"

namespace {

constexpr int32_t kPanelListChoicesQuantityBytes = 3;
constexpr const char* kDeathNoticeMenu[] = {"被杀公告", "杀人公告"};
constexpr const char* kTimeQueryMenu[] = {"查询防沉迷系统累积时间", "查询离线自修剩余时间  "};
constexpr const char* kLogisticsTitles[] = {"物流中心所有物品", "请选择欲存放物品", "请选择欲提领物品"};
constexpr uint16_t kHintItemLimit = 30000;

void PanelListChoicesSetEditorBytes(int32_t bytes) {
  if (TextInputForm && TextInputForm->Editor) TextInputForm->Editor->MaxLength = bytes;
}

void PanelListChoicesClearLists() {
  if (!Dru_Form) return;
  Dru_Form->LineData.clear();
  Dru_Form->Tags1.clear();
  Dru_Form->Tags2.clear();
  Dru_Form->Tags3.clear();
}

// --- Logistics records ---------------------------------------------------------------------

struct TLogisticsRecord {
  uint16_t Item = 0, Value = 0, Count = 0;
  uint8_t Flag = 0;
  std::string Name;
};

bool LogisticsRecordOf(int32_t line, TLogisticsRecord& out) {
  if (line < 1 || line > static_cast<int32_t>(TStageFeatureRecords::kLogisticsRecords)) return false;
  const auto& r = StageFeatureRecords.Logistics[static_cast<size_t>(line) - 1];
  out.Item = RecordWord(r.data(), 0);
  out.Value = RecordWord(r.data(), 2);
  out.Flag = r[4];
  out.Count = RecordWord(r.data(), 5);
  out.Name = RecordName(r.data(), 7, r.size());
  return true;
}

// The bag room for `units` more of the item; a notice when short.
enum class TRoom { Enough, Short, NoPlace };
TRoom RoomFor(const TLogisticsRecord& r, int32_t units) {
  if (!Role) return TRoom::Short;
  if (Role->FourBagsItemCount() > kLogisticsBagLimit) {
    ChoiceNotice("空间或负重不足");
    return TRoom::Short;
  }
  if (static_cast<int64_t>(Role->AllBagsItemCount()) + units > kLogisticsBagLimit) {
    ChoiceNotice("空间不足", 2);
    return TRoom::NoPlace;
  }
  const int64_t weight = static_cast<int64_t>(ItemRecord(r.Item).Weight()) * units;
  if (static_cast<int64_t>(Role->CurrentLoad()) + weight > static_cast<int64_t>(Role->MaxLoad())) {
    ChoiceNotice("空间或负重不足");
    return TRoom::Short;
  }
  return TRoom::Enough;
}

void SendLogisticsTake(const TLogisticsRecord& r, const std::string& quantity) {
  if (!Dru_Form) return;
  ChoiceSend(RequestBytes({0x31, 0x78, static_cast<uint8_t>(Dru_Form->UserValue1)}) + Int16ToBytes(r.Item) +
             Int16ToBytes(r.Value) + std::string(1, static_cast<char>(r.Flag)) + quantity);
}

void ListModalAgain() {
  if (Dru_Form && MenuHandler) MenuHandler->SetModal(true, Dru_Form);
}

// The small menus of the shared list window: two centred lines, no title.
void ShowTwoLineMenu(const char* const (&lines)[2], void (*handler)(int32_t)) {
  if (!Dru_Form || Dru_Form->Shown) return;
  TDru_Form& d = list_window_kinds::Begin(302, 228, 196, 144, "add004");
  d.LineColor = 0x001F;
  for (const char* line : lines) d.AddLine(line);
  d.OnLineClick = handler;
  d.ShowList(1);
  d.SetLineHeight(30);
  d.SetTextTop(50);
}

}  // namespace

// --- Panel lists ---------------------------------------------------------------------

void SectListChoice(int32_t line) {
  const int32_t* id = Dru_Form ? TDru_Form::LineEntry(Dru_Form->Tags1, line) : nullptr;
  if (!id || !Role) return;
  if (*id == Role->RoleId) {
    ChoiceNotice("别闹了！");
    return;
  }
  if (MsgSender) MsgSender->SendSectMergeInvite(Int32ToBytes(static_cast<uint32_t>(*id)));
}

void AnswerSectMergeInvite(bool yes, int32_t) {
  if (MsgSender) MsgSender->SendSectMergeAnswer(std::string(1, static_cast<char>(yes ? 1 : 2)));
}

void ItemRemovalChoice(int32_t line) {
  if (!Dru_Form || !TextInputForm) return;
  int32_t count = 0;
  if (!IndexValue(Dru_Form->Tags1, line - 1, count)) return;
  if (count <= 1) {
    ChoiceNotice("身上物品数量不可小于1");
    return;
  }
  std::string name;
  IndexText(Dru_Form->LineData, line - 1, name);
  Dru_Form->UserValue1 = line;
  PanelListChoicesSetEditorBytes(kPanelListChoicesQuantityBytes);
  TextInputForm->AskNumber("确定选择「" + name + "」？    " + "请输入数量 1.." + std::to_string(count - 1), 0,
                           ItemRemovalEntered, Dru_Form);
}

void ItemRemovalEntered(bool ok, int32_t number) {
  PanelListChoicesSetEditorBytes(Tqo_TextInputForm::kEditorBytes);
  if (!ok || !Dru_Form) return;
  const int32_t line = Dru_Form->UserValue1;
  int32_t count = 0, item = 0;
  if (!IndexValue(Dru_Form->Tags1, line - 1, count) || !IndexValue(Dru_Form->Tags2, line - 1, item)) return;
  if (number <= 0 || number > count - 1) {
    ChoiceNotice("请输入正确数字");
    return;
  }
  ChoiceSend(RequestBytes({0x31, 0x5D}) + Int16ToBytes(static_cast<uint32_t>(item)) +
             Int16ToBytes(static_cast<uint32_t>(number)));
  PanelListChoicesClearLists();
}

// --- Attribute sheet ----------------------------------------------------------------------

void WeaponAttributeClick(int32_t serial) { FillFeatureListWindow(0, 6, std::to_string(serial)); }

const char* ResistanceName(int32_t tag) {
  return tag >= 1 && tag <= info_sheet::kResistances ? info_sheet::UniqueAttributeName(tag) : "";
}

void ResistancePointClick(int32_t tag) {
  if (tag < 1 || tag > 5 || !Role || Role->UniqueSkillPoints[static_cast<size_t>(tag)] == 0 || !OKCancelForm) return;
  OKCancelForm->AskYesNo(tag, std::string("确定扣除「") + ResistanceName(tag) + "」" + "属性" + "的点数",
                         ResistancePointConfirmed, nullptr);
}

void ResistancePointConfirmed(bool yes, int32_t tag) {
  if (yes && tag >= 1 && tag <= 5) ChoiceSend(RequestBytes({0x31, 0x1D, static_cast<uint8_t>(tag)}));
}

// --- Logistics centre ---------------------------------------------------------------------

void LogisticsTakeOne(int32_t line) {
  TLogisticsRecord r;
  if (!Dru_Form || !LogisticsRecordOf(line, r) || r.Count == 0) return;
  const TRoom room = RoomFor(r, 1);
  if (room == TRoom::NoPlace) return;
  if (room == TRoom::Enough) {
    StageFeatureRecords.LogisticsLine = line;
    SendLogisticsTake(r, std::string(1, '\x01'));
  }
  Dru_Form->HoverHighlight = true;
}

void LogisticsTakeAsk(int32_t line) {
  TLogisticsRecord r;
  if (!Dru_Form || !TextInputForm || !LogisticsRecordOf(line, r)) return;
  StageFeatureRecords.LogisticsLine = line;
  Dru_Form->HoverHighlight = false;
  TextInputForm->AskNumber("您将提领" + r.Name + "  请输入数量 1.." + std::to_string(r.Count), 0, LogisticsTakeEntered,
                           Dru_Form);
}

void LogisticsTakeEntered(bool ok, int32_t number) {
  if (!Dru_Form) return;
  Dru_Form->HoverHighlight = true;
  TLogisticsRecord r;
  if (!LogisticsRecordOf(StageFeatureRecords.LogisticsLine, r)) return;
  if (!ok || number <= 0) {
    ListModalAgain();
    return;
  }
  if (RoomFor(r, number) != TRoom::Enough) return;
  StageFeatureRecords.LogisticsQuantity = number;
  if (number > r.Count) {
    ChoiceNotice("您没有那么多 " + r.Name + " 请重新输入");
    ListModalAgain();
    return;
  }
  SendLogisticsTake(r, Int16ToBytes(static_cast<uint32_t>(number)));
}

void LogisticsItemHintHover(int32_t index) {
  if (!Dru_Form || !ItemInfoForm) return;
  TDru_Form& d = *Dru_Form;
  if (ItemInfoForm->Visible && MenuHandler && MenuHandler->Popup == ItemInfoForm && d.HoveredLine == index) return;
  int32_t item = 0;
  if (!IndexValue(d.Tags1, index, item)) return;
  const auto id = static_cast<uint16_t>(item);
  bool listTitle = false;
  for (const char* title : kLogisticsTitles) listTitle = listTitle || d.Title == title;
  if (listTitle) {
    if (id <= kHintItemLimit)
      ItemInfoForm->ShowItemInfo(id, 0, -1, d.Top, d.Left - 100, ItemRecord(id).MaxDurability());
    return;
  }
  TLogisticsRecord r;
  if (index < static_cast<int32_t>(TStageFeatureRecords::kLogisticsRecords) && LogisticsRecordOf(index + 1, r))
    ItemInfoForm->ShowItemInfo(id, r.Value, -1, d.Top, d.Left - 100, r.Flag);
}

// --- Notices and queries ------------------------------------------------------------------

void ShowDeathNoticeMenu() { ShowTwoLineMenu(kDeathNoticeMenu, ShowDeathNotices); }
void ShowTimeQueryMenu() { ShowTwoLineMenu(kTimeQueryMenu, OnTimeQueryChoice); }

void ShowDeathNotices(int32_t line) {
  if ((line != 1 && line != 2) || !Dru_Form || !GameSet) return;
  // The menu's click closed the window already; a direct call closes it
  // here, so that the notices replace whatever it showed.
  Dru_Form->Close();
  TDru_Form& d = list_window_kinds::Begin(150, 120, 500, 400, "ash005");
  d.Title = std::string("死亡公告查询-") + kDeathNoticeMenu[line - 1];
  d.TitleColor = 0xF800;
  d.SubTitle = "注:此公告只纪录最近期死亡资讯";
  d.SubTitleColor = 0xF800;
  d.SubTitleLeft = 15;
  d.LineColor = 31;
  d.LineLeft = 15;
  d.HoverHighlight = false;
  d.MoveScrollBar(0, 10);
  for (const std::string& note : line == 1 ? GameSet->DeathNotes : GameSet->KillerNotes) d.AddLine(note);
  d.ShowList(2);
}

void OnTimeQueryChoice(int32_t line) {
  if (line == 1)
    ChoiceSend(RequestBytes({0x31, 0x85}));
  else if (line == 2)
    ChoiceSend(RequestBytes({0x31, 0xB5}));
}
