// The item storage lists: the line handlers of the medicine box, the sect
// warehouse, the bank and logistics lists, the authorising players, the
// hundred-pocket bag and the porter's storage choice, and the fillers that
// lay those lists out.
#include "windows/storage/StorageLists.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "core/FileLog.h"
#include "core/NetCommon.h"
#include "core/TextUtils.h"
#include "requests/Tqo_MsgSender.h"
#include "session/StageStorage.h"
#include "session/TNoteLog.h"
#include "ui/DoubleByteText.h"
#include "ui/StageWindows.h"
#include "ui/TDru_ScrollBar.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/services/ServiceWindows.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/organisations/TDru_ItemForm.h"
#include "windows/storage/Tmek_ApplyStrongBox.h"
#include "windows/storage/Tmek_SaveStuffForm.h"
#include "windows/items/Tqo_ItemInfoForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "windows/lists/FillListWindow.h"
#include "world/items/ItemTable.h"
#include "world/lifeskills/Tmek_HighLevelSkill.h"
#include "world/social/Tqo_FactionManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

namespace {

constexpr int32_t kMedicineSub = 153;  // [98 99]: take from the medicine box
constexpr int32_t kPocketBagSub = 175;  // [98 AF]: the hundred-pocket bag
constexpr int32_t kSectTakeSub = 18;    // [A1 12]: take from the sect warehouse
constexpr int32_t kSectListSub = 19;    // [A1 13]: ask for the warehouse list
constexpr int32_t kSectRightsRank = 4;
constexpr size_t kBankNameBytes = 28;
constexpr int32_t kLargestWithdrawal = 255;
const char kLogisticsAll[] = "物流中心所有物品";
const char kLogisticsDeposit[] = "请选择欲存放物品";
const char kLogisticsTake[] = "请选择欲提领物品";

std::string BoxLine(const std::string& name, int32_t count, const char* mark) {
  return PadRight(name, 12) + mark + std::to_string(count);
}
std::string SectLine(const std::string& name, int32_t count, const char* mark) {
  return PadRight(name, 20) + mark + std::to_string(count);
}

std::string StorageListsWord(uint32_t v) { return Int16ToBytes(v); }

// The sect data text "item@serial@flag": three decimal numbers within a
// 16-bit, a 16-bit and a byte value; false for any other text.
bool ParseSectData(const std::string& text, TSectWarehouseEntry& out) {
  uint32_t v[3] = {};
  const char* p = text.data();
  const char* end = p + text.size();
  for (int i = 0; i < 3; ++i) {
    if (i > 0) {
      if (p == end || *p != '@') return false;
      ++p;
    }
    auto [next, ec] = std::from_chars(p, end, v[i]);
    if (ec != std::errc() || next == p) return false;
    p = next;
  }
  if (p != end || v[0] > 0xFFFF || v[1] > 0xFFFF || v[2] > 0xFF) return false;
  out.ItemId = static_cast<uint16_t>(v[0]);
  out.Serial = static_cast<uint16_t>(v[1]);
  out.Flags = static_cast<uint8_t>(v[2]);
  return true;
}

// The tooltip is open for this very line already.
bool TooltipStands(const TDru_Form& d, int32_t index) {
  return ItemInfoForm && MenuHandler && MenuHandler->Popup == ItemInfoForm && index == d.HoveredLine;
}

void Tooltip(uint16_t item, uint16_t value, uint8_t flags, int32_t x, int32_t y) {
  if (ItemInfoForm) ItemInfoForm->ShowItemInfo(item, value, -1, y, x, flags);
}

// The bank record line `line` (1-based) of the withdrawal list stands for,
// nullptr when none.
const TBankRecord* BankRecordOfLine(const TDru_Form& d, int32_t line) {
    const int32_t* record = TDru_Form::LineEntry(d.Tags2, line);
  if (!record || *record < 0 || static_cast<size_t>(*record) >= StageStorage.BankRecords.size()) return nullptr;
  return &StageStorage.BankRecords[static_cast<size_t>(*record)];
}

template <typename T>
T& WindowOnFirstUse(T*& global, const char* name) {
  return global ? *global : *CreateGlobalWindow(global, name, false);
}

}  // namespace

// =====================================================================================
// Lines of the dialog
// =====================================================================================

void TDru_Form::RemoveLine(int32_t index) {
  if (index < 0 || static_cast<size_t>(index) >= Lines.size()) return;
  const auto at = static_cast<size_t>(index);
  auto drop = [at](auto& list) {
    if (at < list.size()) list.erase(list.begin() + static_cast<std::ptrdiff_t>(at));
  };
  drop(Lines);
  drop(LineObjects);
  drop(LineOffsets);
  drop(Tags1);
  drop(Tags2);
  drop(Tags3);
  drop(LineData);
  if (ScrollBar->Position > 0) ScrollBar->SetPosition(ScrollBar->Position - 1);
  ScrollBar->SetCount(static_cast<int32_t>(Lines.size()));
}

void TDru_Form::SetLineText(int32_t index, const std::string& text) {
  if (index < 0 || static_cast<size_t>(index) >= Lines.size()) return;
  Lines[static_cast<size_t>(index)] = text;
  if (static_cast<size_t>(index) < LineOffsets.size())
    LineOffsets[static_cast<size_t>(index)] = (Width - 8 * static_cast<int32_t>(text.size())) / 2;
}

void ReturnToStorageList() {
  if (!Dru_Form) return;
  if (MenuHandler) MenuHandler->SetModal(true, Dru_Form);
  Dru_Form->HoverHighlight = true;
}

// =====================================================================================
// Medicine box
// =====================================================================================

void OnMedicineBoxChoice(int32_t line) {
  if (line == 1) {
    OpenGoodsWindow(3);
    return;
  }
  if (line != 2) return;
  if (!Role || Role->ExchangeIsEmpty()) {
    Notice("药箱是空的");
    return;
  }
  FillListWindow(255, 103, "");
}

void TDru_Form::TakeOneMedicine(int32_t line) {
  const int32_t* item = LineEntry(Tags1, line);
  if (!item || !Role) return;
  const int32_t count = Role->ExchangeAmount(static_cast<uint16_t>(*item));
  if (count < 0) return;
  // The box itself keeps its count: the server's answer refreshes it.
  if (count <= 1) RemoveLine(line - 1);
  else SetLineText(line - 1, BoxLine(ItemRecord(static_cast<uint16_t>(*item)).Name(), count - 1, "x "));
  if (MsgSender) MsgSender->SendFamily98(kMedicineSub, StorageListsWord(static_cast<uint32_t>(*item)) + StorageListsWord(1));
}

void TDru_Form::AskMedicineCount(int32_t line) {
  const int32_t* item = LineEntry(Tags1, line);
  if (!item || !Role) return;
  const int32_t count = Role->ExchangeAmount(static_cast<uint16_t>(*item));
  if (count < 0) return;
  if (TextInputForm)
    TextInputForm->AskNumber("请输入要提领「" + ItemRecord(static_cast<uint16_t>(*item)).Name() + "」的数量" + "(1.." +
                                 std::to_string(count) + ")",
                             0, [](bool ok, int32_t number) { Dru_Form->OnMedicineCount(ok, number); }, this);
  HoverHighlight = false;
}

void TDru_Form::OnMedicineCount(bool ok, int32_t number) {
  const int32_t* item = ok ? LineEntry(Tags1, ClickedLine) : nullptr;
  // The slot may have gone while the question was open: then nothing is taken.
  const int32_t count = item && Role ? Role->ExchangeAmount(static_cast<uint16_t>(*item)) : -1;
  if (count >= 0) {
    const uint16_t id = static_cast<uint16_t>(*item);
    if (number > count) number = count;
    if (number > 0) {
      if (number == count) RemoveLine(ClickedLine - 1);
      else SetLineText(ClickedLine - 1, BoxLine(ItemRecord(id).Name(), count - number, "X"));
      if (MsgSender) MsgSender->SendFamily98(kMedicineSub, StorageListsWord(id) + StorageListsWord(static_cast<uint32_t>(number)));
    }
  }
  ReturnToStorageList();
}

void TDru_Form::ShowMedicineInfo(int32_t index) {
  if (TooltipStands(*this, index)) return;
  const int32_t* item = LineEntry(Tags1, index + 1);
  if (!item) return;
  const auto id = static_cast<uint16_t>(*item);
  Tooltip(id, 0, ItemRecord(id).MaxDurability(), Left + 440, Top + 200);
}

// =====================================================================================
// Sect warehouse
// =====================================================================================

bool HasSectWarehouseRights() {
  if (!Role || !PlayerManager || !FactionManager) return false;
  const Tqo_Player* own = PlayerManager->PlayerOfId(Role->RoleId);
  if (!own || own->SectId == 0) return false;
  return FactionManager->HasLeader(own->SectId, Role->RoleId) ||
         FactionManager->IsOfficer(own->SectId, Role->RoleId, kSectRightsRank);
}

void OnSectGoodsChoice(int32_t line) {
  if (line == 1) {
    OpenGoodsWindow(4);
  } else if (line == 2) {
    if (MsgSender) MsgSender->SendFamilyA1(kSectListSub, std::string());
  }
}

void TDru_Form::TakeOneSectGoods(int32_t line) {
  const std::string* data = LineEntry(LineData, line);
  int32_t* count = LineEntry(Tags1, line);
  TSectWarehouseEntry e;
  if (!data || !count || *count < 1 || !ParseSectData(*data, e)) return;
  if (*count == 1) {
    RemoveLine(line - 1);
  } else {
    *count -= 1;
    SetLineText(line - 1, SectLine(ItemRecord(e.ItemId).Name(), *count, "x "));
  }
  if (MsgSender)
    MsgSender->SendFamilyA1(kSectTakeSub, StorageListsWord(e.ItemId) + StorageListsWord(e.Serial) + std::string(1, static_cast<char>(e.Flags)) +
                                              StorageListsWord(1));
}

void TDru_Form::AskSectGoodsCount(int32_t line) {
  const std::string* data = LineEntry(LineData, line);
  const int32_t* count = LineEntry(Tags1, line);
  TSectWarehouseEntry e;
  if (!data || !count || !ParseSectData(*data, e)) return;
  // The answer works on this line, whatever the mouse does meanwhile.
  ClickedLine = line;
  if (TextInputForm)
    TextInputForm->AskNumber("请输入要提领「" + ItemRecord(e.ItemId).Name() + "」的数量" + "(1.." +
                                 std::to_string(*count) + ")",
                             0, [](bool ok, int32_t number) { Dru_Form->OnSectGoodsCount(ok, number); }, this);
  HoverHighlight = false;
}

void TDru_Form::OnSectGoodsCount(bool ok, int32_t number) {
  const std::string* data = LineEntry(LineData, ClickedLine);
  int32_t* count = LineEntry(Tags1, ClickedLine);
  TSectWarehouseEntry e;
  if (ok && data && count && *count > 0 && ParseSectData(*data, e)) {
    if (number > *count) number = *count;
    if (number > 0) {
      if (number == *count) {
        RemoveLine(ClickedLine - 1);
      } else {
        *count -= number;
        SetLineText(ClickedLine - 1, SectLine(ItemRecord(e.ItemId).Name(), *count, "X"));
      }
      if (MsgSender)
        MsgSender->SendFamilyA1(kSectTakeSub, StorageListsWord(e.ItemId) + StorageListsWord(e.Serial) +
                                                  std::string(1, static_cast<char>(e.Flags)) +
                                                  StorageListsWord(static_cast<uint32_t>(number)));
    }
  }
  ReturnToStorageList();
}

void TDru_Form::ShowListedItemInfo(int32_t index) {
  if (TooltipStands(*this, index)) return;
  const std::string* data = LineEntry(LineData, index + 1);
  TSectWarehouseEntry e;
  if (!data || !ParseSectData(*data, e)) return;
  Tooltip(e.ItemId, e.Serial, e.Flags, 210, 80);
}

// =====================================================================================
// Bank and logistics
// =====================================================================================

std::string BankListLine(const std::string& name, int32_t count) {
  // Built in one buffer: a full box lists 5000 of them at once.
  constexpr size_t kNameColumn = 24;
  const std::string number = std::to_string(count);
  std::string line;
  line.reserve(std::max(name.size(), kNameColumn) + 2 + number.size());
  line += name;
  if (line.size() < kNameColumn) line.append(kNameColumn - line.size(), ' ');
  line += "x ";
  line += number;
  return line;
}

void ShowBankWithdrawalList() {
  if (!Dru_Form || Dru_Form->Shown) return;
  TDru_Form& d = *Dru_Form;
  // The safe box's own frame: the wide "get003" list with the title in
  // colour 1397 and 18-pixel rows; no line is chosen yet.
  d.SetBounds(280, 85, 382, 324);
  d.BackPicture = "get003";
  d.Title = kLogisticsTake;
  d.TitleColor = 1397;
  d.LineColor = 0xFFFF;
  d.LineLeft = 20;
  d.ClickedLine = -1;
  const auto& records = StageStorage.BankRecords;
  for (size_t i = 0; i < records.size() && i < TStageStorage::kBankRecords; ++i) {
    if (records[i].Count == 0) continue;
    d.AddLine(BankListLine(records[i].Name, records[i].Count));
    d.Tags1.push_back(records[i].ItemId);
    d.Tags2.push_back(static_cast<int32_t>(i));
  }
  d.OnLineClick = [](int32_t line) { Dru_Form->WithdrawToStrongBox(line); };
  d.OnLineRightClick = [](int32_t line) { Dru_Form->AskBankQuantity(line); };
  d.OnLineHover = [](int32_t index) { Dru_Form->LogisticsItemHover(index); };
  d.CloseOnClick = false;
  d.CloseOnRightClick = false;
  d.ShowList(2);
  d.SetLineHeight(18);
}

void ShowLogisticsItems(TLogisticsList list, const std::vector<TLogisticsLine>& lines) {
  if (!Dru_Form) return;
  TDru_Form& d = *Dru_Form;
  if (d.Shown) d.Close();
  d.SetBounds(280, 85, 382, 324);
  d.BackPicture = "get003";
  d.TitleColor = 1397;
  d.LargeTitle = true;
  d.TitleTop = 18;
  d.LineColor = 0xFFFF;
  switch (list) {
    case TLogisticsList::kDepotItems:
      d.Title = kLogisticsAll;
      break;
    case TLogisticsList::kBankItemsToStore:
      d.Title = kLogisticsDeposit;
      d.OnLineClick = [](int32_t line) { Dru_Form->AskLogisticsDeposit(line); };
      d.CloseOnClick = false;
      break;
    case TLogisticsList::kForeignDepotItems:
      d.Title = kLogisticsTake;
      d.OnLineClick = [](int32_t line) { Dru_Form->AskOtherLogisticsQuantity(line); };
      d.CloseOnClick = false;
      break;
  }
  d.OnLineHover = [](int32_t index) { Dru_Form->LogisticsItemHover(index); };
  for (const TLogisticsLine& l : lines) {
    d.AddLineObject(BankListLine(l.Name, l.Count), l.ItemId);
    d.Tags1.push_back(l.ItemId);
  }
  d.ShowList(2);
}

void ShowDepotGrantors(const std::vector<std::string>& names) {
  if (!Dru_Form) return;
  TDru_Form& d = *Dru_Form;
  if (d.Shown) d.Close();
  d.SetBounds(280, 140, 295, 326);
  d.BackPicture = "cwugon2";
  d.Title = "玩家名单";
  d.TitleColor = 2113;
  d.TitleTop = 42;
  d.LineColor = 31;
  d.OnLineClick = [](int32_t line) { Dru_Form->ChooseAuthoriser(line); };
  for (size_t i = 0; i < names.size() && i < Tmek_HighLevelSkill::kAuthorisers; ++i) {
    if (names[i].empty()) break;
    d.AddLine(names[i]);
  }
  d.ShowList(2);
  d.SetLineHeight(20);
  d.SetTextTop(58);
}

void TDru_Form::LogisticsItemHover(int32_t index) {
  if (TooltipStands(*this, index)) return;
  const int32_t* item = LineEntry(Tags1, index + 1);
  if (!item) return;
  const auto id = static_cast<uint16_t>(*item);
  const int32_t x = Left - 100, y = Top;
  if (Title == kLogisticsAll || Title == kLogisticsDeposit || Title == kLogisticsTake) {
    Tooltip(id, 0, ItemRecord(id).MaxDurability(), x, y);
    return;
  }
  if (const TBankRecord* record = BankRecordOfLine(*this, index + 1))
    Tooltip(id, record->Value, record->Flags, x, y);
}

void TDru_Form::WithdrawToStrongBox(int32_t line) {
  const int32_t* record = LineEntry(Tags2, line);
  if (!record) return;
  StageStorage.ChosenEntry = *record + 1;
  HoverHighlight = false;
  WindowOnFirstUse(ApplyStrongBox, "ApplyStrongBox").Show(1);
}

void TDru_Form::AskBankQuantity(int32_t line) {
  const TBankRecord* record = BankRecordOfLine(*this, line);
  if (!record) return;
  StageStorage.ChosenEntry = Tags2[static_cast<size_t>(line) - 1] + 1;
  if (TextInputForm)
    TextInputForm->AskNumber("您将提领" + CutText(record->Name, kBankNameBytes) + "  请输入数量 1.." +
                                 std::to_string(record->Count),
                             0, BankQuantityAnswer, this);
  HoverHighlight = false;
}

void BankQuantityAnswer(bool ok, int32_t number) {
  StageStorage.ChosenCount = number;
  const int32_t entry = StageStorage.ChosenEntry;
  const auto& records = StageStorage.BankRecords;
  if (!ok || number < 1 || entry < 1 || static_cast<size_t>(entry) > records.size()) {
    ReturnToStorageList();
    return;
  }
  const TBankRecord& record = records[static_cast<size_t>(entry) - 1];
  if (number > record.Count) {
    Notice("您没有那么多 " + record.Name + " 请重新输入");
    ReturnToStorageList();
    return;
  }
  // The withdrawal carries the number in one byte: a larger one would ask
  // for its remainder.
  if (number > kLargestWithdrawal) {
    WriteErrorLog("strong box: a withdrawal of more than 255 pieces is not asked");
    ReturnToStorageList();
    return;
  }
  WindowOnFirstUse(ApplyStrongBox, "ApplyStrongBox").Show(2);
}

void TDru_Form::AskLogisticsDeposit(int32_t line) {
  if (!mek_HighLevelSkill) return;
  const auto& list = mek_HighLevelSkill->DepositCandidates;
  const Tmek_HighLevelSkill::TLogisticsEntry* e =
      line <= static_cast<int32_t>(Tmek_HighLevelSkill::kLogisticsEntries) ? LineEntry(list, line) : nullptr;
  if (!e) return;
  const uint8_t transfer = ItemRecord(e->ItemId).TransferClass();
  if (transfer == 9 || transfer == 12) {
    Notice("此物品不能放入物流中心");
    return;
  }
  if (TextInputForm)
    TextInputForm->AskNumber("您将存入" + e->Name + "  请输入数量 1.." + std::to_string(e->Count), 0,
                             [](bool ok, int32_t number) {
                               if (mek_HighLevelSkill) mek_HighLevelSkill->DepositQuantityAnswer(ok, number);
                             },
                             this);
  StageStorage.ChosenEntry = line;
  HoverHighlight = false;
}

void TDru_Form::AskOtherLogisticsQuantity(int32_t line) {
  if (!mek_HighLevelSkill) return;
  const auto& list = mek_HighLevelSkill->OtherLogistics;
  const Tmek_HighLevelSkill::TLogisticsEntry* e =
      line <= static_cast<int32_t>(Tmek_HighLevelSkill::kForeignDepotEntries) ? LineEntry(list, line) : nullptr;
  if (!e) return;
  if (TextInputForm)
    TextInputForm->AskNumber("您将存入" + e->Name + "  请输入数量 1.." + std::to_string(e->Count), 0,
                             [](bool ok, int32_t number) {
                               if (mek_HighLevelSkill) mek_HighLevelSkill->OtherQuantityAnswer(ok, number);
                             },
                             this);
  StageStorage.ChosenEntry = line;
  HoverHighlight = false;
}

void TDru_Form::ChooseAuthoriser(int32_t line) {
  UserValue3 = line;
  if (Shown) Close();
  SetBounds(300, 200, 194, 133);
  BackPicture = "add009";
  Title = "请选择";
  TitleColor = 1397;
  LargeTitle = true;
  TitleTop = 22;
  LineColor = 31;
  AddLine("领取物品");
  AddLine("删除授权人");
  OnLineClick = [](int32_t chosen) { Dru_Form->AuthoriserAction(chosen); };
  ShowList(1);
  SetLineHeight(26);
  SetTextTop(66);
}

void TDru_Form::AuthoriserAction(int32_t line) {
  if (!mek_HighLevelSkill || UserValue3 < 1 || UserValue3 > static_cast<int32_t>(Tmek_HighLevelSkill::kAuthorisers))
    return;
  const std::string* name = LineEntry(mek_HighLevelSkill->Authorisers, UserValue3);
  if (!name || !MsgSender) return;
  // [9E 2D] + name collects that player's logistics items; [9E 49] + name
  // removes the player's authorisation.
  if (line == 1) MsgSender->SendListChoice2D(*name);
  else if (line == 2) MsgSender->SendListChoice49(*name);
}

// The storage bag's menu: the choice (1 store, 2 take out) stays in the
// list window for the bag's window, which the server's answer opens.
void TDru_Form::OnStorageBagChoice(int32_t line) {
  if (line != 1 && line != 2) return;
  UserValue1 = line;
  if (MsgSender) MsgSender->SendFamily98(kPocketBagSub, std::string());
}

// =====================================================================================
// Porter
// =====================================================================================

void ShowPorterStorageChoice() {
  if (!Dru_Form || Dru_Form->Shown) return;
  TDru_Form& d = *Dru_Form;
  d.SetBounds(300, 200, 133, 194);
  d.BackPicture = "add009";
  d.Title = "请选择要存放的方式";
  d.AddLine(std::string("1.") + "存放钱庄");
  d.AddLine(std::string("2.") + "存放保险箱");
  d.OnLineClick = PorterStorageChoice;
  d.ShowList(1);
  d.SetTextTop(56);
  d.SetLineHeight(30);
}

void PorterStorageChoice(int32_t line) {
  if (!mek_HighLevelSkill) return;
  if (line == 1) {
    mek_HighLevelSkill->PorterStorage = 1;
  } else if (line == 2) {
    if (!mek_HighLevelSkill->HasStrongBox) {
      Notice("你没有保险箱");
      return;
    }
    mek_HighLevelSkill->PorterStorage = 2;
  } else {
    return;
  }
  WindowOnFirstUse(SaveStuffForm, "SaveStuffForm").Show(1);
}
