#include "windows/FamilyLists.h"

#include <cstdio>
#include <string>
#include <vector>

#include "session/Tqo_GameSet.h"
#include "ui/Tqo_Button.h"
#include "windows/TDru_Form.h"
#include "world/ItemTable.h"
#include "world/TDru_ChildManager.h"

namespace {

constexpr uint16_t kPink = 0xF81F, kDarkBlue = 0x001F, kFamilyListsGreen = 0x0540, kFamilyListsDark = 0x0841, kNavy = 0x0015;
constexpr uint16_t kFamilyListsCyan = 0x07FF, kFamilyListsYellow = 0xFFE0, kFamilyListsWhite = 0xFFFF;

// The dialog placed for a menu; nullptr while it is shown for another list.
TDru_Form* Place(int32_t left, int32_t top, int32_t width, int32_t height, const char* picture,
                 const std::string& title, uint16_t titleColour) {
  if (!Dru_Form || Dru_Form->Shown) return nullptr;
  TDru_Form& d = *Dru_Form;
  d.BackPicture = picture;
  d.SetBounds(left, top, width, height);
  d.ClearLines();
  d.Title = title;
  d.TitleColor = titleColour;
  d.LargeTitle = true;
  return &d;
}

// A menu of centred dark-blue lines shown in mode 1.
bool ShowMenu(TDru_Form* d, const std::vector<std::string>& lines, TDru_Form::TLineHandler handler) {
  if (!d) return true;
  d->LineColor = kDarkBlue;
  for (const std::string& line : lines) d->AddLine(line);
  d->OnLineClick = std::move(handler);
  d->ShowList(1);
  return true;
}

std::string Column(const char* format, const std::string& text) {
  char buf[64];
  std::snprintf(buf, sizeof buf, format, text.c_str());
  return buf;
}

bool ShowShopping() {
  TDru_Form* d = Place(270, 40, 317, 449, "lote04", "购买物品", kFamilyListsCyan);
  if (!d) return true;
  d->SubTitle = "物品名称         购买数量";
  d->SubTitleLeft = 64;
  d->SubTitleColor = kFamilyListsYellow;
  d->LineColor = kFamilyListsWhite;
  d->LineLeft = 25;
  d->CloseOnClick = false;
  std::vector<uint16_t> items;
  if (GameSet) GameSet->ListChildPurchaseItems(items);
  for (uint16_t item : items) {
    const TItemRecord& record = ItemRecord(item);
    d->AddLine(Column("%-20s", record.Name()) + Column("%10s", "0"));
    d->Tags1.push_back(item);
    d->LineData.push_back(std::to_string(record.Id()) + "@0@" + std::to_string(record.MaxDurability()));
  }
  // What the child carries now, for the quantity checks.
  d->UserValue1 = Dru_ChildManager ? Dru_ChildManager->CurrentLoad() : 0;
  d->UserValue2 = Dru_ChildManager ? Dru_ChildManager->TotalItemCount() : 0;
  d->OnLineClick = [](int32_t line) { Dru_Form->AskChildBuyCount(line); };
  d->OnLineHover = [](int32_t index) { Dru_Form->ShowListedItemInfo(index); };
  d->ShowList(2);
  d->OkButton->SetBounds(75, 415, 48, 20);
  d->CancelButton->SetBounds(195, 415, 48, 20);
  d->OkButton->OnClick = [](Tqo_GrBasic*) { Dru_Form->SendChildPurchase(); };
  d->CancelButton->OnClick = [](Tqo_GrBasic*) { Dru_Form->ClearChildPurchase(); };
  d->OkButton->SetVisible(true);
  d->CancelButton->SetVisible(true);
  return true;
}

// "@#@" + (taken-back state, child id, name) fields separated by "@#@".
bool ShowTakeBack(const std::string& data) {
  TDru_Form* d = Place(285, 85, 295, 326, "cwugon2", "接回小孩", kPink);
  if (!d) return true;
  static const std::string kSeparator = "@#@";
  std::vector<std::string> fields;
  for (size_t at = data.size() >= 3 ? 3 : data.size();;) {
    const size_t next = data.find(kSeparator, at);
    fields.push_back(data.substr(at, next == std::string::npos ? std::string::npos : next - at));
    if (next == std::string::npos) break;
    at = next + kSeparator.size();
  }
  d->LineColor = kDarkBlue;
  d->LineLeft = 45;
  for (size_t i = 0; i + 2 < fields.size(); i += 3) {
    int32_t state = 0, id = 0;
    try {
      state = static_cast<uint16_t>(std::stoi(fields[i]));
      id = std::stoi(fields[i + 1]);
    } catch (const std::exception&) {
      continue;  // a record whose numbers are no numbers
    }
    d->AddLine(fields[i + 2]);
    d->LineData.push_back(std::to_string(state));
    d->Tags1.push_back(id);
  }
  d->OnLineClick = [](int32_t line) { Dru_Form->OnTakeBackChoice(line); };
  d->ShowList(1);
  return true;
}

}  // namespace

bool FillFamilyList(int32_t kind, int32_t selector, const std::string& data) {
  if (kind == 191 && selector == 64) {
    TDru_Form* d = Place(290, 130, 274, 184, "cwugon1", "设定监护人", kFamilyListsDark);
    ShowMenu(d, {"1.父亲", "2.母亲", "3.系统"}, [](int32_t line) { Dru_Form->OnGuardianChoice(line); });
    if (d) d->CloseBox->SetVisible(false);
    return true;
  }
  if (kind != 255) return false;
  switch (selector) {
    case 110:
      return ShowMenu(Place(280, 100, 290, 340, "Child02", "产婆功能", kPink),
                      {"接生", "育婴中心", "取消怀孕状态", "查询预产期", "小孩送给系统"},
                      [](int32_t line) { Dru_Form->OnMidwifeChoice(line); });
    case 111: return ShowShopping();
    case 112:
      return ShowMenu(Place(280, 100, 290, 340, "Child02", "选择技能", kFamilyListsGreen), {"伐木", "采矿", "农夫", "捕鱼", "停止工作"},
                      [](int32_t line) { Dru_Form->OnChildWorkChoice(line); });
    case 113:
      return ShowMenu(Place(290, 150, 238, 200, "add003", "战斗辅助", kFamilyListsDark), {"设定捡取物品", "设定补气值", "设定补内力值"},
                      [](int32_t line) { Dru_Form->OnBattleAssistChoice(line); });
    case 116:
      return ShowMenu(Place(290, 160, 238, 200, "add003", "育婴中心", kPink), {"探视未成年小孩", "接回小孩", "寄放小孩"},
                      [](int32_t line) { Dru_Form->OnNurseryChoice(line); });
    case 117: return ShowTakeBack(data);
    case 120:
      return ShowMenu(Place(290, 160, 238, 200, "add003", "设定资源归放处", kNavy), {"小孩身上", "钱庄", "保险箱"},
                      [](int32_t line) { Dru_Form->OnResourceDestinationChoice(line); });
    default: return false;
  }
}
