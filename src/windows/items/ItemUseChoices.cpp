// The item-use choices: the handlers the item uses install in the list
// dialog, the yes/no dialog and the number prompt, and the item hints of
// the lines under the mouse.
#include "windows/items/ItemUseChoices.h"

#include <array>
#include <string>

#include "core/GameTickMs.h"
#include "core/NetCommon.h"
#include "net/Tqo_Commute.h"
#include "requests/Tqo_MsgSender.h"
#include "session/TCommandPanelState.h"
#include "session/AttributeWeapons.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "ui/WidgetRoutines.h"
#include "windows/lists/CrystalAndShrineChoices.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/crafting/TZil_ComChooseForm1.h"
#include "windows/crafting/TZil_ComChooseForm2.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/items/Tqo_ItemInfoForm.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "world/items/ItemTable.h"
#include "world/role/RoleRequests.h"
#include "world/role/Tqo_Role.h"

namespace {

void Send(const std::string& request) {
  if (Commute) Commute->Send(request);
}

std::string ItemUseChoicesByte(uint8_t v) { return std::string(1, static_cast<char>(v)); }

std::string ItemCode(const TLineItem& item) {
  return Int16ToBytes(item.Item) + Int16ToBytes(item.Value) + ItemUseChoicesByte(item.Flags);
}

// The tool names by index; the indices without a name are never shown.
constexpr std::array<const char*, 22> kToolNames = {
    "斧头", "烧炭炉", "锯子", "刨刀", "纺纱", "织布", "针线包", "", "烤炉", "", "十字搞",
    "采砂器", "打铁锤", "", "打铁锤", "", "锄头", "", "钓竿", "渔网", "锅子", "蒸笼"};

// The tools each profession 1-11 offers (-1: no second line).
constexpr std::array<std::array<int8_t, 2>, 12> kProfessionTools = {{
    {-1, -1}, {0, 1}, {2, 3}, {4, 5}, {6, -1}, {8, -1}, {10, 11}, {12, -1}, {14, -1}, {16, -1}, {18, 19}, {20, 21},
}};

constexpr uint16_t kWorkTarget = 0, kWorkKey = 60;

void Target(uint16_t tool) {
  if (Role) Role->BeginItemTargeting(tool, kWorkTarget, kWorkKey);
}

void SendTool(uint16_t tool) {
  RequestUseItemOnTarget(tool, kWorkTarget, kWorkKey);
  if (Role) Role->BeginSecondTargeting(tool, kWorkTarget, kWorkKey);
}

// The second-target values as BeginSecondTargeting sets them, without the
// cursor change.
void HoldWorkTool(uint16_t tool) {
  if (!Role) return;
  Role->WorkToolId = tool;
  Role->WorkToolExtra = kWorkTarget;
  Role->WorkToolKey = kWorkKey;
}

// The ancient-weapon record of the worn weapon's serial (1-40), nullptr
// when none matches.
const TGameSession::TAncientWeapon* WornAncientWeapon() {
  if (!Session || !Role) return nullptr;
  const uint16_t serial = Role->Equipment[6].Extra;
  for (size_t n = 1; n <= TGameSession::kAncientWeapons; ++n)
    if (Session->AncientWeapons[n].Serial == serial) return &Session->AncientWeapons[n];
  return nullptr;
}

constexpr uint16_t kDevotionItem = 37284, kLevelItem = 37338;

void GuardianList(bool levels) {
  if (!Dru_Form || Dru_Form->Shown || !Session) return;
  TDru_Form& d = *Dru_Form;
  d.SetBounds(290, 115, 274, 184);
  d.BackPicture = "cwugon1";
  d.TitleTop = 35;
  d.SubTitleTop = 64;
  d.SubTitleLeft = 64;
  d.LineLeft = 72;
  d.TitleColor = 31;
  d.SubTitleColor = 0xF800;
  d.LineColor = 2113;
  d.Title = "请选择守护神";
  d.SubTitle = levels ? " 守护神    等级" : " 守护神    虔诚度";
  d.ClearLines();
  d.Tags1.clear();
  size_t shown = 0;
  for (size_t slot = 1; slot <= 2; ++slot) {
    const TGameSession::TGuardianEntry& g = Session->Guardians[slot];
    if (g.Kind == 0) continue;
    ++shown;
    d.ItemIds[shown] = g.Kind;
    const std::string name = GuardianName(g.Kind);
    d.AddLine(name + "    " +
              (levels ? std::to_string(g.Level) + "/10" : std::to_string(g.Devotion) + "/100"));
    d.Tags1.push_back(static_cast<int32_t>(slot));
  }
  d.OnLineClick = levels ? GuardianLevelChoice : GuardianDevotionChoice;
  d.SetTextTop(93);
  d.SetLineHeight(25);
  d.ShowList(1);
}

// The deity slot (1 or 2) of a line, 0 when the line is not listed.
int32_t DeitySlotOfLine(int32_t line) {
  if (!Dru_Form) return 0;
  const int32_t* slot = TDru_Form::LineEntry(Dru_Form->Tags1, line);
  return slot && (*slot == 1 || *slot == 2) ? *slot : 0;
}

void ShowHint(uint16_t item, uint16_t count, uint8_t flags) {
  if (ItemInfoForm) ItemInfoForm->ShowItemInfo(item, count, -1, 80, 210, flags);
}

bool HintShownFor(int32_t index) {
  return ItemInfoForm && ItemInfoForm->Visible && Dru_Form && Dru_Form->HoveredLine == index;
}

}  // namespace

void ProfessionChoice(int32_t line) {
  if (!Dru_Form || line < 1 || line > 11) return;
  TDru_Form& d = *Dru_Form;
  d.UserValue2 = line;
  if (Role) Role->UseBagItem(3, d.RememberedSlot, 0);
  d.Close();
  d.SetBounds(300, 200, 194, 133);
  d.BackPicture = "add009";
  d.Title = "工具种类";
  d.TitleColor = 31;
  d.LineColor = 2113;
  d.LineLeft = 25;
  d.ClearLines();
  int32_t n = 0;
  for (int8_t tool : kProfessionTools[static_cast<size_t>(line)])
    if (tool >= 0) d.AddLine(std::to_string(++n) + "." + kToolNames[static_cast<size_t>(tool)]);
  d.OnLineClick = ToolKindChoice;
  d.SetTextTop(56);
  d.SetLineHeight(30);
  d.ShowList(1);
}

void ToolKindChoice(int32_t line) {
  if (!Dru_Form || (line != 1 && line != 2)) return;
  const bool first = line == 1;
  switch (Dru_Form->UserValue2) {
    case 1:
      if (first) Target(45010);
      break;
    case 2:
      if (first) {
        HoldWorkTool(45011);
        OpenRecipeWindow(45011);
        RequestUseItemOnTarget(45011, kWorkTarget, kWorkKey);
      } else {
        SendTool(45012);
      }
      break;
    case 3:
      if (!first) SendTool(45009);
      break;
    case 4:
      if (first) {
        HoldWorkTool(45006);
        OpenCategoryChooser(45006);
        RequestUseItemOnTarget(45006, kWorkTarget, kWorkKey);
      }
      break;
    case 6:
      if (first) Target(45007);
      break;
    case 7:
    case 8:
      if (first) SendTool(45013);
      break;
    case 9:
      if (first) Target(45014);
      break;
    case 10:
      Target(first ? 45001 : 45002);
      break;
    case 11:
      SendTool(first ? 45003 : 45004);
      break;
    default:  // profession 5 offers its oven, which does nothing
      break;
  }
}

void FeedQuantityEntered(bool ok, int32_t number) {
  constexpr int32_t kMostFed = 250;
  if (!ok || !CommandForm || !Role) return;
  const uint16_t item = CommandPanelState->UsedItemNumber;
  const int32_t held = Role->SlotCountOfItemKey(item, static_cast<int16_t>(CommandPanelState->UsedItemValue),
                                                CommandPanelState->UsedItemQuality);
  if (number <= 0 || number > held || number > kMostFed) {
    Notice("请输入正确数字");
    return;
  }
  Send("\x9B\x40" + Int16ToBytes(item) + Int16ToBytes(static_cast<uint32_t>(number)));
}

void RestoreDollConfirmed(bool yes, int32_t slot) {
  if (yes && Role && slot >= 0 && slot < Tqo_Role::kBagSlots) Role->UseBagItem(3, slot, 0);
}

void RestoreDollShortcutConfirmed(bool yes, int32_t shortcutSlot) {
  constexpr uint16_t kRestoreDoll = 37114;
  constexpr uint8_t kDollKey = 200;
  if (!yes || !Role || shortcutSlot < 0 || shortcutSlot >= Tqo_Role::kShortcuts) return;
  int32_t bagSlot = 0, bag = 0;
  if (Role->FindItemSlot(kRestoreDoll, 0, kDollKey, bagSlot, bag)) {
    Role->ClearShortcut(shortcutSlot);
    Role->UseBagItem(static_cast<uint8_t>(bag), bagSlot, 0);
    return;
  }
  TShortcut& s = Role->Shortcuts[static_cast<size_t>(shortcutSlot)];
  s.ItemId = 0;
  s.Extra = 0;
  s.Key = 0;
  s.Count = 0;
}

void WeaponChoiceClick(int32_t line) {
  if (!Dru_Form || !OKCancelForm) return;
  const TLineItem* item = TDru_Form::LineEntry(Dru_Form->LineItems, line);
  if (!item) return;
  OKCancelForm->AskYesNo(line - 1, "确定选择「" + ItemNameOf(item->Item) + "」？", WeaponChoiceConfirmed, Dru_Form);
}

void WeaponChoiceConfirmed(bool yes, int32_t index) {
  if (!yes || !Dru_Form || index < 0 || index >= TDru_Form::kLineItems) return;
  const TLineItem& item = Dru_Form->LineItems[static_cast<size_t>(index)];
  Send("\xA3\x15" + Int16ToBytes(static_cast<uint32_t>(Dru_Form->UserValue1)) + ItemCode(item));
}

void AncientWeaponAttributeChoice(int32_t line) {
  constexpr uint16_t kAttributeItem = 44097;
  constexpr uint8_t kTopLevel = 10;
  if (line != 1 && line != 2) return;
  const TGameSession::TAncientWeapon* w = WornAncientWeapon();
  const uint16_t serial = Role ? Role->Equipment[6].Extra : 0;
  std::string request = std::string("\x31\x72", 2) + Int16ToBytes(serial) + Int16ToBytes(kAttributeItem);
  if (w) {
    const uint8_t kind = line == 1 ? w->Attribute1Kind : w->Attribute2Kind;
    const uint8_t level = line == 1 ? w->Attribute1Level : w->Attribute2Level;
    if (kind == 0) return Notice("尚未设定武器属性");
    if (level >= kTopLevel) return Notice("该属性等级已达上限");
    request += ItemUseChoicesByte(kind);
  }
  // Without a record the request goes without its attribute byte; the
  // server answers it.
  if (MsgSender) MsgSender->SendRaw(request);
  if (Dru_Form) Dru_Form->Close();
}

void ShowAncientWeaponAttributes() {
  if (!Dru_Form || Dru_Form->Shown || !Session || !Role) return;
  TDru_Form& d = *Dru_Form;
  d.SetBounds(280, 120, 238, 130);
  d.BackPicture = "add005";
  d.Title = "上古武器属性";
  d.LineColor = 2113;
  d.TitleTop = 30;
  d.TitleColor = 31;
  d.UserValue1 = UiPicture("add004");
  d.ClearLines();
  const uint16_t worn = Role->Equipment[6].ItemId;
  for (size_t n = 1; n <= TGameSession::kAncientWeapons; ++n) {
    const TGameSession::TAncientWeapon& w = Session->AncientWeapons[n];
    if (w.ItemId == 0 || w.ItemId != worn) continue;
    d.AddLine(WeaponAttributeText(static_cast<int32_t>(n), 1));
    d.AddLine(WeaponAttributeText(static_cast<int32_t>(n), 2));
    break;
  }
  d.OnLineClick = AncientWeaponAttributeChoice;
  d.SetLineHeight(39);
  d.SetTextTop(76);
  d.ShowList(1);
}

void GuardianDevotionList() { GuardianList(false); }
void GuardianLevelList() { GuardianList(true); }

void GuardianDevotionChoice(int32_t line) {
  const int32_t slot = DeitySlotOfLine(line);
  if (slot == 0) return;
  Send("\x31\xAC" + Int16ToBytes(kDevotionItem) + ItemUseChoicesByte(static_cast<uint8_t>(slot)));
}

void GuardianLevelChoice(int32_t line) {
  constexpr uint8_t kTopLevel = 10;
  const int32_t slot = DeitySlotOfLine(line);
  if (slot == 0 || !Session) return;
  if (Session->Guardians[static_cast<size_t>(slot)].Level >= kTopLevel) return Notice("守护神等级已达上限");
  Send("\x31\xAC" + Int16ToBytes(kLevelItem) + ItemUseChoicesByte(static_cast<uint8_t>(slot)));
}

void ItemPickChoice(int32_t line) {
  constexpr int32_t kLines = 300;
  constexpr uint16_t kNotChosen = 1000;
  if (!Dru_Form || line < 1 || line > kLines) return;
  const TLineItem& item = Dru_Form->LineItems[static_cast<size_t>(TDru_Form::kHintItemsFrom - 1 + line)];
  if (item.Value == kNotChosen) return;
  if (MsgSender) MsgSender->SendFamily9F("6" + ItemCode(item));
}

void DelayedItemHintHover(int32_t index) {
  if (!Dru_Form || index == -1) return;
  TDru_Form& d = *Dru_Form;
  if ((index == d.HintSlot && d.HintSlot != -1) || d.HintPending) return;
  d.HintSlot = index;
  d.HintSince = static_cast<uint32_t>(GameTickMs());
  d.HintPending = true;
}

void TagsItemHintHover(int32_t index) {
  if (!Dru_Form || index < 0 || HintShownFor(index)) return;
  const size_t at = static_cast<size_t>(index);
  const TDru_Form& d = *Dru_Form;
  if (at >= d.Tags1.size() || at >= d.Tags2.size() || at >= d.Tags3.size()) return;
  ShowHint(static_cast<uint16_t>(d.Tags1[at]), static_cast<uint16_t>(d.Tags2[at]), static_cast<uint8_t>(d.Tags3[at]));
}

void LineItemHintHover(int32_t index) {
  if (!Dru_Form || index < 0 || index >= TDru_Form::kLineItems || HintShownFor(index)) return;
  const TLineItem& item = Dru_Form->LineItems[static_cast<size_t>(index)];
  ShowHint(item.Item, item.Value, item.Flags);
}

void RecipeItemHintHover(int32_t index) {
  if (!Zil_ComChooseForm2 || index < 0 || HintShownFor(index)) return;
  const auto& records = Zil_ComChooseForm2->Equipment;
  if (static_cast<size_t>(index) >= records.size()) return;
  const auto& r = records[static_cast<size_t>(index)];
  if (ItemInfoForm) ItemInfoForm->ShowItemInfo(r.Item, r.Value, -1, 25, 25, r.Flags);
}
