// The list dialog's family and children choices: the midwife, the nursery,
// the guardian, where the child's resources go, the child's skill, its
// settings and its shopping list. The lists are filled by the list window;
// these are the handlers it installs and the answers of their questions.
// Family requests go out as [A4] + sub-code + data.
#include <algorithm>
#include <cstdio>
#include <string>

#include "core/NetCommon.h"
#include "core/TextUtils.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/TZil_Draw.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TNoteLog.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/services/ServiceWindows.h"
#include "windows/family/TDru_ChildMenu.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/controlbar/Tqo_DeleteRoleForm.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "windows/lists/FillListWindow.h"
#include "world/items/ItemTable.h"
#include "world/children/TChild_Route.h"
#include "world/children/TDru_ChildMan.h"
#include "world/children/TDru_ChildManager.h"
#include "world/TextFilters.h"
#include "world/lifeskills/Tmek_HighLevelSkill.h"
#include "world/social/Tqo_GroupManager.h"
#include "world/characters/Tqo_Man.h"
#include "world/role/Tqo_Role.h"

namespace family_choices {

constexpr uint32_t kBirthPrice = 500000;
constexpr int32_t kFamilyConfirmMode = 7;
constexpr int32_t kChildSettingsPage = 8;
constexpr size_t kShopNameBytes = 20;
// The bags that raise how much a child carries (300 and 200 instead of
// 50); a bag counts only under the key byte of the child's own items.
constexpr uint16_t kLargeChildBag = 58413;
constexpr uint16_t kChildBag = 58415;
constexpr uint8_t kKeptItemKey = 200;
constexpr int32_t kSkillCursor = 64;
constexpr int32_t kSkillCursorSecond = 67;

void SendFamily(int32_t sub, const std::string& data = std::string()) {
  if (MsgSender) MsgSender->SendFamilyA4(sub, data);
}

bool Male() { return !Role || Role->Sex != 2; }
bool Pregnant() { return Role && Role->PregnancyStart != 0; }
TDru_ChildMan* ChildAlong() { return Dru_ChildManager ? Dru_ChildManager->OwnChild : nullptr; }

// The male or not-expecting refusals the pregnancy lines share; true when
// one was given.
bool RefusedPregnancyLine() {
  if (Male()) {
    Notice("别闹了！");
    return true;
  }
  if (!Pregnant()) {
    Notice("目前没有怀孕");
    return true;
  }
  return false;
}

void AskBirth() {
  if (RefusedPregnancyLine()) return;
  if (Role->Money < kBirthPrice) {
    Notice("生育教养费用不足");
    return;
  }
  const Tqo_Group* group = GroupManager ? GroupManager->OwnGroup : nullptr;
  if (!group) {
    Notice("必须跟老公一起组队陪产");
    return;
  }
  if (group->Count > 2) {
    Notice("太多人陪产");
    return;
  }
  const Tqo_Man* first = group->Count > 0 ? group->Members[0] : nullptr;
  if (!first || first->Id != Role->SpouseId) {
    Notice("必须跟老公一起组队陪产");
    return;
  }
  SendFamily(1);
}

// The line's quantity: the bytes after its 20-byte name column.
int32_t LineQuantity(const std::string& line) {
  const std::string digits = TrimText(line.size() > kShopNameBytes ? line.substr(kShopNameBytes) : std::string());
  if (digits.empty() || !IsDigitsAfterTrim(digits) || digits.size() > 9) return 0;
  return std::stoi(digits);
}

std::string QuantityColumn(int32_t quantity) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%10d", quantity);
  return buf;
}

int32_t ShopItemWeight(const TDru_Form& form, int32_t line) {
  const int32_t* item = TDru_Form::LineEntry(form.Tags1, line);
  return item ? ItemRecord(static_cast<uint16_t>(*item)).Weight() : 0;
}

int32_t ShopLimit() {
  if (!Dru_ChildManager) return 50;
  if (Dru_ChildManager->ItemCount(kLargeChildBag, kKeptItemKey) > 0) return 300;
  if (Dru_ChildManager->ItemCount(kChildBag, kKeptItemKey) > 0) return 200;
  return 50;
}

void LoadChildSkillCursors(const std::string& first, const std::string& second) {
  if (Cursor) {
    Cursor->LoadCursorFile(0, kSkillCursor, first);
    Cursor->LoadCursorFile(0, kSkillCursorSecond, second);
    Cursor->SetKind(kSkillCursor);
    Cursor->ActionFlag = 1;
  }
  if (Zil_Draw) {
    Zil_Draw->ChildWork = true;
    Zil_Draw->ChildIndex = -1;
  }
  if (Cursor && Dru_ChildManager)
    Cursor->SetClickHandler([](TPoint) {
      if (Dru_ChildManager) Dru_ChildManager->StartWorkAtClick();
    }, Dru_ChildManager);
}

}  // namespace family_choices

void TDru_Form::OnMidwifeChoice(int32_t line) {
  switch (line) {
    case 1: family_choices::AskBirth(); break;
    case 2: FillListWindow(255, 116, std::string()); break;
    case 3:
      if (family_choices::RefusedPregnancyLine() || !OKCancelForm) return;
      OKCancelForm->AskYesNo(0, "确定取消怀孕状态？", [this](bool ok, int32_t) { OnCancelPregnancyAnswer(ok); }, this);
      break;
    case 4:
      if (!family_choices::RefusedPregnancyLine()) family_choices::SendFamily(3);
      break;
    case 5:
      if (!family_choices::ChildAlong()) {
        Notice("小孩必须带在身边");
        return;
      }
      if (!Role || Dru_ChildManager->GuardianId != Role->RoleId) {
        Notice("你不是监护人");
        return;
      }
      if (OKCancelForm)
        OKCancelForm->AskYesNo(0, "把小孩送给系统会扣小孩父母的名声、金钱和善恶值，确定不要小孩了吗？",
                               [this](bool ok, int32_t) { OnGiveChildAnswer(ok); }, this);
      break;
    default: break;
  }
}

void TDru_Form::OnCancelPregnancyAnswer(bool ok) {
  if (ok) family_choices::SendFamily(2);
}

void TDru_Form::OnGiveChildAnswer(bool ok) {
  if (!ok) return;
  if (!DeleteRoleForm) CreateGlobalWindow(DeleteRoleForm, "DeleteRoleForm", false);
  DeleteRoleForm->Show(family_choices::kFamilyConfirmMode);
}

void TDru_Form::OnNurseryChoice(int32_t line) {
  if (line == 1 || line == 2) {
    if (line == 2 && family_choices::ChildAlong()) {
      Notice("一次只能带一个");
      return;
    }
    UserValue1 = line;
    family_choices::SendFamily(6);
  } else if (line == 3) {
    if (family_choices::ChildAlong()) family_choices::SendFamily(0x18);
    else Notice("小孩必须带在身边");
  }
}

void TDru_Form::OnTakeBackChoice(int32_t line) {
  const std::string* fetched = LineEntry(LineData, line);
  const int32_t* child = LineEntry(Tags1, line);
  if (!child) return;
  if (fetched && *fetched == "1") {
    const std::string* text = LineEntry(Lines, line);
    Notice((text ? *text : std::string()) + "已被接回");
    return;
  }
  family_choices::SendFamily(7, Int16ToBytes(static_cast<uint32_t>(*child)));
}

void TDru_Form::OnGuardianChoice(int32_t line) {
  if (line >= 1 && line <= 3) family_choices::SendFamily(4, std::string(1, static_cast<char>(line)));
}

void TDru_Form::OnResourceDestinationChoice(int32_t line) {
  if (line < 1 || line > 3) return;
  if (line == 3 && !(mek_HighLevelSkill && mek_HighLevelSkill->HasStrongBox)) {
    Notice("你没有保险箱");
    return;
  }
  family_choices::SendFamily(0x1E, std::string(1, static_cast<char>(line - 1)));
}

void TDru_Form::OnChildWorkChoice(int32_t line) {
  struct TSkillLine {
    const char* First;
    const char* Second;
    uint8_t Skill;
  };
  static constexpr TSkillLine kLines[4] = {{"cursor\\Cur01_02.cur", "cursor\\Cur01_04.ani", 1},
                                           {"cursor\\Cur08_02.cur", "cursor\\Cur08_04.ani", 3},
                                           {"cursor\\Cur45_01.ani", "cursor\\Cur44_01.ani", 4},
                                           {"cursor\\Cur14_04.ani", "cursor\\Cur14_03.ani", 2}};
  if (line == 5) {
    family_choices::SendFamily(0x11);
    return;
  }
  if (line < 1 || line > 4 || !Dru_ChildManager) return;
  const TDru_ChildMan* child = family_choices::ChildAlong();
  if (child && child->Activity >= 1 && child->Activity <= 6) return;
  const TSkillLine& l = kLines[line - 1];
  family_choices::LoadChildSkillCursors(l.First, l.Second);
  Dru_ChildManager->WorkMode = l.Skill;
}

void TDru_Form::OnBattleAssistChoice(int32_t line) {
  if (line == 1) {
    OpenChildMenu(family_choices::kChildSettingsPage);
  } else if (line == 3 && TextInputForm) {
    TextInputForm->AskNumber("设定补内力的最低值", 0, [this](bool ok, int32_t a) { OnInnerPowerFloor(ok, a); },
                             this);
  }
}

void TDru_Form::OnInnerPowerFloor(bool ok, int32_t amount) {
  if (!ok || amount <= 0) return;
  if (Role && amount <= Role->MaxInnerForce) {
    family_choices::SendFamily(0x15, Int32ToBytes(static_cast<uint32_t>(amount)));
    if (Dru_ChildManager) Dru_ChildManager->MinInnerForce = amount;
    return;
  }
  Notice("数量过多");
}

void TDru_Form::AskChildBuyCount(int32_t line) {
  const std::string* text = LineEntry(Lines, line);
  if (!text || !TextInputForm) return;
  HoverHighlight = false;
  ShopLine = line;
  const std::string name =
      FilterForbiddenChars(text->substr(0, std::min(text->size(), family_choices::kShopNameBytes)));
  TextInputForm->AskNumber("请输入购买「" + name + "」物品的数量", 0,
                           [this](bool ok, int32_t number) { OnChildBuyCount(ok, number); }, this);
}

void TDru_Form::OnChildBuyCount(bool ok, int32_t number) {
  const int32_t limit = family_choices::ShopLimit();
  std::string* text = LineEntry(Lines, ShopLine);
  if (ok && (number < 0 || number > limit)) {
    Notice("数量过多");
  } else if (ok && text) {
    // The other lines' quantities and weights, the chosen one's, and what
    // the child carries already all count against the one limit.
    int64_t quantities = 0, weights = 0;
    for (int32_t i = 1; i <= static_cast<int32_t>(Lines.size()); ++i) {
      if (i == ShopLine) continue;
      const int32_t q = family_choices::LineQuantity(Lines[static_cast<size_t>(i - 1)]);
      quantities += q;
      weights += static_cast<int64_t>(q) * family_choices::ShopItemWeight(*this, i);
    }
    const int64_t weight =
        weights + static_cast<int64_t>(number) * family_choices::ShopItemWeight(*this, ShopLine) + UserValue1;
    if (limit < weight || limit < quantities + UserValue2 + number) {
      Notice("空间或负重不足");
    } else {
      *text = text->substr(0, std::min(text->size(), family_choices::kShopNameBytes)) +
              family_choices::QuantityColumn(number);
    }
  }
  // Answered or cancelled, the list is worked in again.
  HoverHighlight = true;
  if (MenuHandler) MenuHandler->SetModal(true, this);
}

void TDru_Form::SendChildPurchase() {
  std::string entries;
  int32_t count = 0;
  for (int32_t i = 1; i <= static_cast<int32_t>(Lines.size()) && count < 255; ++i) {
    const int32_t q = family_choices::LineQuantity(Lines[static_cast<size_t>(i - 1)]);
    const int32_t* item = LineEntry(Tags1, i);
    if (q <= 0 || !item) continue;
    entries += Int16ToBytes(static_cast<uint32_t>(*item)) + Int16ToBytes(static_cast<uint32_t>(q));
    ++count;
  }
  if (count > 0) {
    int32_t first = 0;
    if (Dru_ChildManager) {
      first = Dru_ChildManager->StoreCityRouteCodes();
      // A city without routes keeps its base number as the route code.
      if (first == 0 && SceneCtrl) {
        first = SceneCtrl->SceneBase == 9804 ? 7000 : SceneCtrl->SceneBase;
        Dru_ChildManager->LegCodes[0] = static_cast<int16_t>(first);
      }
    }
    family_choices::SendFamily(
        0x0E, Int16ToBytes(static_cast<uint32_t>(first)) + std::string(1, static_cast<char>(count)) + entries);
    if (Dru_ChildManager) Dru_ChildManager->SetOwnRoute(first);
  }
  Close();
}

void TDru_Form::ClearChildPurchase() {
  for (std::string& line : Lines)
    line = line.substr(0, std::min(line.size(), family_choices::kShopNameBytes)) + family_choices::QuantityColumn(0);
}
