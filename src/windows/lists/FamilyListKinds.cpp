// The family and children menus of the shared list window: the guardian
// (191/64), the midwife (255/110), the child's shopping (255/111), its work
// (255/112), its battle assistance (255/113), the nursery (255/116), the
// children to take back (255/117) and where the child's resources go
// (255/120). Each places, titles and fills the list window and installs
// the family choices of the list window (DruForm_FamilyChoices.cpp), which
// send the requests.
#include <charconv>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "core/TextUtils.h"
#include "session/Tqo_GameSet.h"
#include "ui/Tqo_Button.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/lists/ListWindowKinds.h"
#include "world/items/ItemTable.h"
#include "world/children/TDru_ChildManager.h"

namespace family_list_kinds {

constexpr uint16_t kPink = 0xF81F, kBlue = 0x001F, kGreen = 0x0540, kDark = 0x0841, kNavy = 0x0015;
constexpr uint16_t kCyan = 0x07FF, kYellow = 0xFFE0, kWhite = 0xFFFF;

// The shopping rows: the name column, then the quantity right-aligned in
// ten bytes (the quantity checks read it back from byte 21 on).
constexpr size_t kShopNameBytes = 20;
constexpr size_t kShopQuantityBytes = 10;

// A menu of centred blue lines, shown in mode 1 on the placed dialog.
void ShowMenu(TDru_Form& d, const char* title, uint16_t titleColour, std::initializer_list<const char*> lines,
              TDru_Form::TLineHandler click) {
  d.Title = title;
  d.TitleColor = titleColour;
  d.LineColor = kBlue;
  for (const char* line : lines) d.AddLine(line);
  d.OnLineClick = std::move(click);
  d.ShowList(1);
}


// A whole decimal field of the take-back text; false for anything else
// (empty, signs only, trailing bytes, out of range).
bool DecimalField(const std::string& text, int32_t& out) {
  const char* end = text.data() + text.size();
  const auto [next, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && next == end && !text.empty();
}

// The take-back text split at its "@#@" separators, after the leading one.
std::vector<std::string> TakeBackFields(const std::string& text) {
  static const std::string kSeparator = "@#@";
  std::vector<std::string> fields;
  if (text.size() <= kSeparator.size()) return fields;
  for (size_t at = kSeparator.size();;) {
    const size_t next = text.find(kSeparator, at);
    if (next == std::string::npos) {
      fields.push_back(text.substr(at));
      break;
    }
    fields.push_back(text.substr(at, next - at));
    at = next + kSeparator.size();
  }
  return fields;
}

}  // namespace family_list_kinds

namespace list_window_kinds {

namespace fk = family_list_kinds;

void FillGuardianMenu(const std::string&) {
  TDru_Form& d = Begin(290, 130, 274, 184, "cwugon1");
  fk::ShowMenu(d, "设定监护人", fk::kDark, {"1.父亲", "2.母亲", "3.系统"},
               [](int32_t line) { Dru_Form->OnGuardianChoice(line); });
  d.CloseBox->SetVisible(false);
}

void FillMidwifeMenu(const std::string&) {
  fk::ShowMenu(Begin(280, 100, 290, 340, "Child02"), "产婆功能", fk::kPink,
               {"接生", "育婴中心", "取消怀孕状态", "查询预产期", "小孩送给系统"},
               [](int32_t line) { Dru_Form->OnMidwifeChoice(line); });
}

void FillChildShopping(const std::string&) {
  TDru_Form& d = Begin(270, 40, 317, 449, "lote04");
  d.Title = "购买物品";
  d.TitleColor = fk::kCyan;
  d.SubTitle = "物品名称         购买数量";
  d.SubTitleLeft = 64;
  d.SubTitleColor = fk::kYellow;
  d.LineColor = fk::kWhite;
  d.LineLeft = 25;
  d.CloseOnClick = false;
  std::vector<uint16_t> items;
  if (GameSet) GameSet->ListChildPurchaseItems(items);
  for (uint16_t item : items) {
    const TItemRecord& record = ItemRecord(item);
    d.AddLine(PadRight(record.Name(), fk::kShopNameBytes) + PadLeft("0", fk::kShopQuantityBytes));
    d.Tags1.push_back(item);
    // The item tooltip's key: item number, value 0 and the flag byte.
    d.LineData.push_back(std::to_string(record.Id()) + "@0@" + std::to_string(record.MaxDurability()));
  }
  // What the carried child holds now, for the quantity checks.
  d.UserValue1 = Dru_ChildManager ? Dru_ChildManager->CurrentLoad() : 0;
  d.UserValue2 = Dru_ChildManager ? Dru_ChildManager->TotalItemCount() : 0;
  d.OnLineClick = [](int32_t line) { Dru_Form->AskChildBuyCount(line); };
  d.OnLineHover = [](int32_t index) { Dru_Form->ShowListedItemInfo(index); };
  d.ShowList(2);
  d.OkButton->SetBounds(75, 415, d.OkButton->Width, d.OkButton->Height);
  d.CancelButton->SetBounds(195, 415, d.CancelButton->Width, d.CancelButton->Height);
  d.OkButton->OnClick = [](Tqo_GrBasic*) { Dru_Form->SendChildPurchase(); };
  d.CancelButton->OnClick = [](Tqo_GrBasic*) { Dru_Form->ClearChildPurchase(); };
  d.OkButton->SetVisible(true);
  d.CancelButton->SetVisible(true);
}

void FillChildWorkMenu(const std::string&) {
  fk::ShowMenu(Begin(280, 100, 290, 340, "Child02"), "选择技能", fk::kGreen, {"伐木", "采矿", "农夫", "捕鱼", "停止工作"},
               [](int32_t line) { Dru_Form->OnChildWorkChoice(line); });
}

void FillBattleAssistMenu(const std::string&) {
  fk::ShowMenu(Begin(290, 150, 238, 200, "add003"), "战斗辅助", fk::kDark, {"设定捡取物品", "设定补气值", "设定补内力值"},
               [](int32_t line) { Dru_Form->OnBattleAssistChoice(line); });
}

void FillNurseryMenu(const std::string&) {
  fk::ShowMenu(Begin(290, 160, 238, 200, "add003"), "育婴中心", fk::kPink, {"探视未成年小孩", "接回小孩", "寄放小孩"},
               [](int32_t line) { Dru_Form->OnNurseryChoice(line); });
}

// The text the child visit window builds: "@#@", then (taken-back state,
// child id, name) triples joined by "@#@". A triple cut short at the end
// or whose numbers are no numbers is left out.
void FillChildrenToTakeBack(const std::string& payload) {
  TDru_Form& d = Begin(285, 85, 295, 326, "cwugon2");
  d.Title = "接回小孩";
  d.TitleColor = fk::kPink;
  d.LineColor = fk::kBlue;
  d.LineLeft = 45;
  const std::vector<std::string> fields = fk::TakeBackFields(payload);
  for (size_t i = 0; i + 2 < fields.size(); i += 3) {
    int32_t state = 0, child = 0;
    if (!fk::DecimalField(fields[i], state) || !fk::DecimalField(fields[i + 1], child)) continue;
    d.AddLine(fields[i + 2]);
    // The state is a 16-bit value: "1" taken back already.
    d.LineData.push_back(std::to_string(static_cast<uint16_t>(state)));
    d.Tags1.push_back(child);
  }
  d.OnLineClick = [](int32_t line) { Dru_Form->OnTakeBackChoice(line); };
  d.ShowList(1);
}

void FillResourceDestinationMenu(const std::string&) {
  fk::ShowMenu(Begin(290, 160, 238, 200, "add003"), "设定资源归放处", fk::kNavy, {"小孩身上", "钱庄", "保险箱"},
               [](int32_t line) { Dru_Form->OnResourceDestinationChoice(line); });
}

}  // namespace list_window_kinds
