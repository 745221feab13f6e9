#include "windows/character/Tqo_InfoForm.h"

#include <climits>

#include "core/TextUtils.h"
#include "media/Tqo_Chinese.h"
#include "session/TGameSession.h"
#include "ui/TDru_ScrollBar.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Label.h"
#include "windows/commands/PanelListChoices.h"
#include "world/npcs/NpcTable.h"
#include "world/social/Tqo_FactionManager.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"
#include "world/pets/Tux_Pet.h"

Tqo_InfoForm* InfoForm = nullptr;
Tqo_AddButton* SheetMinusButtons[6] = {};
Tqo_AddButton* SheetPlusButton = nullptr;

namespace info_form {

using info_sheet::kWhite;
using info_sheet::kYellow;
using info_sheet::kWorkSkillNames;
using F = Tqo_InfoForm;

constexpr int32_t kLineHeight = 30, kWeaponWidth = 200;
constexpr int32_t kRemainingPointsX = 506;  // the sheet's remaining resistance points
constexpr uint16_t kFirstWeapon = 15901, kLastWeapon = 15906;
constexpr int32_t kSpeedPet = 52008;  // the pet that lends 基本身法 three levels

using info_sheet::Cap;
using info_sheet::kCaption;
using info_sheet::kCentre;
using info_sheet::kRight;
using info_sheet::kValue;
using info_sheet::Label;
template <auto Member, size_t I>
constexpr TChildDecl Val(int32_t x, int32_t y, int32_t width, const TTextStyle* style = &kValue) {
  return Label(x, y, width, style, nullptr, ChildSlotAt<Member, I>);
}

// The program-wide buttons are children of the sheet kept outside it.
template <size_t I>
bool StoreMinusButton(Tqo_GrBasic*, Tqo_GrBasic* child) {
  SheetMinusButtons[I] = dynamic_cast<Tqo_AddButton*>(child);
  return SheetMinusButtons[I] != nullptr;
}
bool StorePlusButton(Tqo_GrBasic*, Tqo_GrBasic* child) {
  SheetPlusButton = dynamic_cast<Tqo_AddButton*>(child);
  return SheetPlusButton != nullptr;
}

#define QO_MINUS(i)                                                                                     \
  {.Kind = TChildKind::AddButton, .Picture = {"lottery3"}, .Bounds = {400, 147 + 20 * (i), 11, 11}, \
   .Tag = (i), .Slot = StoreMinusButton<(i)>, .Event = Call<ResistancePointClick>}

// Page 4: the scroll bar and the five minus buttons; then the plus button.
constexpr TChildDecl kResistanceControls[] = {
    {.Kind = TChildKind::Widget,
     .Bounds = {420, 166, 25, 170},
     .Slot = ChildSlot<&F::ScrollBar>,
     .Create = NewChild<TDru_ScrollBar>},
    QO_MINUS(1), QO_MINUS(2), QO_MINUS(3), QO_MINUS(4), QO_MINUS(5),
};
#undef QO_MINUS
constexpr TChildDecl kPlusButton[] = {
    {.Kind = TChildKind::AddButton,
     .Picture = {"cwugon22"},
     .Bounds = {348, 290, 15, 15},
     .Tag = 1,
     .Slot = StorePlusButton,
     .Event = Call<WeaponAttributeClick>},
};

constexpr TChildDecl kPage1[] = {
    Cap(217, 136, 48, "饱食度"),   Val<&F::AttributeValues, 0>(277, 136, 32),
    Cap(217, 153, 48, "饮水度"),   Val<&F::AttributeValues, 1>(277, 153, 32),
    Cap(217, 170, 32, "金钱"),     Val<&F::AttributeValues, 2>(267, 170, 80),
    Cap(217, 187, 32, "臂力"),     Val<&F::AttributeValues, 3>(267, 187, 80),
    Cap(217, 204, 32, "胆识"),     Val<&F::AttributeValues, 4>(267, 204, 80),
    Cap(217, 221, 32, "悟性"),     Val<&F::AttributeValues, 5>(267, 221, 80),
    Cap(217, 238, 32, "福缘"),     Val<&F::AttributeValues, 6>(267, 238, 80),
    Cap(300, 187, 32, "定力"),     Val<&F::AttributeValues, 7>(340, 187, 72, &kCentre),
    Cap(300, 204, 32, "机敏"),     Val<&F::AttributeValues, 8>(340, 204, 72, &kCentre),
    Cap(300, 221, 32, "根骨"),     Val<&F::AttributeValues, 9>(340, 221, 72, &kCentre),
    Cap(300, 238, 32, "名声"),     Val<&F::AttributeValues, 10>(340, 238, 72, &kRight),
    Cap(217, 255, 64, "武器强度"), Val<&F::AttributeValues, 11>(300, 255, 96),
    Cap(217, 272, 64, "防具强度"), Val<&F::AttributeValues, 12>(300, 272, 96),
    Cap(217, 289, 32, "杀气"),     Val<&F::AttributeValues, 13>(267, 289, 64),
    Cap(217, 306, 64, "学习点数"), Val<&F::AttributeValues, 14>(307, 306, 80),
    Cap(217, 323, 64, "实战经验"), Val<&F::AttributeValues, 15>(307, 323, 80),
};

constexpr TChildDecl kPage2[] = {
    Cap(217, 136, 64, "配偶"),     Val<&F::StandingValues, 0>(287, 136, 128),
    Cap(217, 153, 64, "师承"),     Val<&F::StandingValues, 1>(287, 153, 128),
    Cap(217, 170, 64, "门派"),     Val<&F::StandingValues, 2>(287, 170, 128),
    Cap(217, 187, 64, "门派位阶"), Val<&F::StandingValues, 3>(287, 187, 128),
    Cap(217, 204, 64, "门派技能"), Val<&F::StandingValues, 4>(289, 204, 64),
    Cap(233, 221, 64, "等级"),     Val<&F::StandingValues, 5>(265, 221, 32, &kRight),
    Cap(305, 221, 64, "熟练度"),   Val<&F::StandingValues, 6>(353, 221, 72, &kRight),
    Cap(217, 238, 64, "组织"),     Val<&F::StandingValues, 7>(287, 238, 128),
    Cap(217, 255, 64, "组织位阶"), Val<&F::StandingValues, 8>(287, 255, 128),
    Cap(217, 272, 64, "组织头衔"), Val<&F::StandingValues, 9>(287, 272, 128),
    Cap(217, 289, 64, "PK值"),     Val<&F::StandingValues, 10>(287, 289, 128),
    Cap(217, 306, 64, "江湖历练"), Val<&F::StandingValues, 11>(287, 306, 128),
    Cap(217, 323, 64, "善恶度"),   Val<&F::StandingValues, 12>(287, 323, 128),
};

#define QO_PARTNER(r, text) Cap(217, 136 + 17 * (r), 80, text), Val<&F::PartnerValues, (r)>(309, 136 + 17 * (r), 128)
constexpr TChildDecl kPage3[] = {
    QO_PARTNER(0, "配合度"), QO_PARTNER(1, "默契值"), QO_PARTNER(2, "合体对象"), QO_PARTNER(3, "自宫"),
    QO_PARTNER(4, "娱乐币"), QO_PARTNER(5, ""),       QO_PARTNER(6, ""),         QO_PARTNER(7, ""),
    QO_PARTNER(8, ""),       QO_PARTNER(9, ""),       QO_PARTNER(10, ""),        QO_PARTNER(11, ""),
};
#undef QO_PARTNER

#define QO_WORK(r)                                                                   \
  Cap(233, 136 + 17 * (r), 32, kWorkSkillNames[(r) - 1]),                            \
      Val<&F::WorkLevels, (r) - 1>(293, 136 + 17 * (r), 32, &kRight),                \
      Val<&F::WorkValues, (r) - 1>(335, 136 + 17 * (r), 88, &kRight)
constexpr TChildDecl kPage5[] = {
    Cap(217, 136, 64, "一般技能"), Cap(297, 136, 32, "等级"), Cap(363, 136, 48, "熟练度"),
    QO_WORK(1), QO_WORK(2), QO_WORK(3), QO_WORK(4), QO_WORK(5), QO_WORK(6),
    QO_WORK(7), QO_WORK(8), QO_WORK(9), QO_WORK(10), QO_WORK(11),
};
#undef QO_WORK

#define QO_ADVANCED(r)                                                                               \
  Label(217, 136 + 17 * (r), 192, &kCaption, nullptr, ChildSlotAt<&F::AdvancedNames, (r) - 1>),      \
      Val<&F::AdvancedLevels, (r) - 1>(323, 136 + 17 * (r), 32, &kRight),                            \
      Val<&F::AdvancedProgress, (r) - 1>(332, 136 + 17 * (r), 88, &kRight)
constexpr TChildDecl kPage6[] = {
    Cap(217, 136, 192, "进阶技能"), Cap(329, 136, 32, "等级"), Cap(383, 136, 48, "熟练度"),
    QO_ADVANCED(1), QO_ADVANCED(2), QO_ADVANCED(3), QO_ADVANCED(4), QO_ADVANCED(5), QO_ADVANCED(6),
    QO_ADVANCED(7), QO_ADVANCED(8), QO_ADVANCED(9), QO_ADVANCED(10), QO_ADVANCED(11),
};
#undef QO_ADVANCED

#define QO_ADVANCED2(r)                                                                                      \
  Label(217, 136 + 17 * (r), 64, &kCaption, kWorkSkillNames[(r) - 1], ChildSlotAt<&F::AdvancedNames2, (r) - 1>), \
      Val<&F::AdvancedLevels2, (r) - 1>(293, 136 + 17 * (r), 32, &kRight),                                   \
      Val<&F::AdvancedProgress2, (r) - 1>(335, 136 + 17 * (r), 88, &kRight)
constexpr TChildDecl kPage7[] = {
    Cap(217, 136, 64, "进阶技能"), Cap(297, 136, 32, "等级"), Cap(363, 136, 48, "熟练度"),
    QO_ADVANCED2(1), QO_ADVANCED2(2), QO_ADVANCED2(3), QO_ADVANCED2(4), QO_ADVANCED2(5), QO_ADVANCED2(6),
    QO_ADVANCED2(7), QO_ADVANCED2(8), QO_ADVANCED2(9), QO_ADVANCED2(10), QO_ADVANCED2(11),
};
#undef QO_ADVANCED2

#define QO_COMBAT(n, text)                                                  \
  Cap(217, 153 + 17 * (n), 64, text), Val<&F::CombatLevels, (n)>(293, 153 + 17 * (n), 32, &kRight), \
      Val<&F::CombatValues, (n)>(335, 153 + 17 * (n), 88, &kRight)
constexpr TChildDecl kPage8[] = {
    Cap(297, 136, 32, "等级"), Cap(363, 136, 48, "熟练度"),
    QO_COMBAT(0, "基本刀法"), QO_COMBAT(1, "基本枪法"), QO_COMBAT(2, "基本剑法"), QO_COMBAT(3, "基本鞭法"),
    QO_COMBAT(4, "基本棍法"), QO_COMBAT(5, "基本内功"), QO_COMBAT(6, "基本刺术"), QO_COMBAT(7, "基本身法"),
    QO_COMBAT(8, "基本毒术"), QO_COMBAT(9, "基本医术"), QO_COMBAT(10, "基本阵法"),
};
#undef QO_COMBAT

#define QO_FURTHER(n, text)                                                  \
  Cap(217, 153 + 17 * (n), 64, text), Val<&F::FurtherLevels, (n)>(293, 153 + 17 * (n), 32, &kRight), \
      Val<&F::FurtherValues, (n)>(335, 153 + 17 * (n), 88, &kRight)
#define QO_STATUS(line) Label(217, 272 + 17 * (line), 224, &kCaption, nullptr, ChildSlotAt<&F::StatusLines, (line)>)
constexpr TChildDecl kPage9[] = {
    Cap(297, 136, 64, "等级"), Cap(363, 136, 64, "熟练度"),
    QO_FURTHER(0, "搏击格斗"), QO_FURTHER(1, "闪躲纵跃"), QO_FURTHER(2, "拆招卸力"),
    QO_FURTHER(3, "基本暗器"), QO_FURTHER(4, "读书识字"), QO_FURTHER(5, "交易之道"),
    Cap(217, 255, 208, "-----------状态-----------"),
    QO_STATUS(0), QO_STATUS(1), QO_STATUS(2), QO_STATUS(3),
};
#undef QO_FURTHER
#undef QO_STATUS

#define QO_THIRD(n)                                                                                   \
  Label(234, 153 + 17 * (n), 192, &kCaption, nullptr, ChildSlotAt<&F::ThirdTierNames, (n)>),          \
      Val<&F::ThirdTierLevels, (n)>(297, 153 + 17 * (n), 32, &kRight),                                \
      Val<&F::ThirdTierValues, (n)>(332, 153 + 17 * (n), 88, &kRight)
constexpr TChildDecl kPage10[] = {
    Cap(217, 136, 320, "三阶技能"), Cap(297, 136, 32, "等级"), Cap(363, 136, 48, "熟练度"),
    QO_THIRD(0), QO_THIRD(1), QO_THIRD(2), QO_THIRD(3), QO_THIRD(4), QO_THIRD(5),
    QO_THIRD(6), QO_THIRD(7), QO_THIRD(8), QO_THIRD(9), QO_THIRD(10), QO_THIRD(11),
};
#undef QO_THIRD

// The sect skills shown on page 2; other sects have none.
struct TSectSkill {
  uint16_t Sect;
  const char* Name;
};
constexpr TSectSkill kSectSkills[] = {{10, "佛法"}, {11, "侠义"}, {12, "断恶"}, {13, "博学"}, {14, "三圣"}, {15, "儒风"},
                                      {19, "慈悲"}, {21, "奇门"}, {22, "教义"}, {23, "养生"}, {25, "清心"}, {26, "乞讨"},
                                      {27, "尚武"}, {32, "威吓"}, {33, "谄媚"}, {36, "定性"}};

const char* SectSkillName(uint16_t sect) {
  for (const TSectSkill& s : kSectSkills)
    if (s.Sect == sect) return s.Name;
  return "";
}

// The limits of the sects that keep them: killing spirit from KillingFrom
// on, PK value from PkFrom on and good and evil below GoodEvilBelow are past
// the limit (INT32_MAX and INT32_MIN: never).
struct TSectLimit {
  uint16_t Sect;
  int32_t KillingFrom;
  int32_t PkFrom;
  int32_t GoodEvilBelow;
};
constexpr int32_t kNever = INT32_MAX, kNeverBelow = INT32_MIN;
constexpr TSectLimit kSectLimits[] = {
    {10, 2000, 3, -299},         {11, kNever, kNever, -99},   {12, kNever, kNever, -299},
    {15, kNever, 2, -299},       {19, 3001, 2, 0},            {23, kNever, 11, -299},
    {25, 2001, 4, -299},
};
static_assert(kNeverBelow < -299);

const char* const kTitleNames[10] = {"上将军", "大将军", "统军", "骁卫", "都事", "参军事", "典军", "中郎将", "中郎", "百夫长"};
const char* const kGradeWords[4] = {"", "日", "月", "星"};

// The name, level and progress of an advanced record into a row.
void FillAdvancedRow(const TAdvancedRecord& record, Tqo_FixedLabel* name, Tqo_FixedLabel* level, Tqo_FixedLabel* progress) {
  using info_sheet::SetLabel;
  std::string text;
  if (record.Kind >= 1 && record.Kind <= 11) {
    if (record.Grade >= 1 && record.Grade <= 3) text = std::string("(") + kGradeWords[record.Grade] + ")";
    text += kWorkSkillNames[record.Kind - 1];
  }
  SetLabel(name, text);
  const int64_t experience = static_cast<int32_t>(record.Experience);
  if (record.Level == 0 && experience == 0) {
    SetLabel(level, "");
    SetLabel(progress, "");
    return;
  }
  const int64_t span = 10LL * (record.Level + 4) * (record.Level + 4);
  SetLabel(level, std::to_string(record.Level));
  SetLabel(progress, std::to_string(experience * 100 / span) + " %");
}

}  // namespace info_form

Tqo_InfoForm::Tqo_InfoForm() {
  using namespace info_form;
  BuildChildren(this, kResistanceControls);
  PageGroups[4] = {ScrollBar};
  for (size_t i = 1; i <= 5; ++i) PageGroups[4].push_back(SheetMinusButtons[i]);
  BuildChildren(this, kPlusButton);
  if (ScrollBar) {
    ScrollBar->ResetPosition();
    ScrollBar->SetCount(5);
    ScrollBar->SetVisible(false);
  }
  if (SheetPlusButton) SheetPlusButton->SetVisible(false);
  const auto build = [this](size_t page, const TChildDecl* table, size_t count) {
    const size_t first = Children.size();
    BuildChildren(this, table, count);
    PageGroups[page] = ChildrenFrom(first);
  };
  build(1, kPage1, std::size(kPage1));
  build(2, kPage2, std::size(kPage2));
  build(3, kPage3, std::size(kPage3));
  build(5, kPage5, std::size(kPage5));
  build(6, kPage6, std::size(kPage6));
  build(7, kPage7, std::size(kPage7));
  build(8, kPage8, std::size(kPage8));
  build(9, kPage9, std::size(kPage9));
  build(10, kPage10, std::size(kPage10));
  PageGroups[0] = IdentityGroup;
  LastPage = 9;
  if (PrevButton) PrevButton->SetVisible(false);
  ShowPage();
}

Tqo_InfoForm::~Tqo_InfoForm() {
  for (Tqo_AddButton*& button : SheetMinusButtons) button = nullptr;
  SheetPlusButton = nullptr;
}

void Tqo_InfoForm::ShowPage() {
  if (Page < 0 || Page >= kPages) return;
  for (int32_t p = 0; p < kPages; ++p) ShowGroup(PageGroups[static_cast<size_t>(p)], p == Page);
}

void Tqo_InfoForm::PrevPage() {
  --Page;
  if (AdvancedMode == 0 && Page == 7) Page = 5;
  if (AdvancedMode == 1 && Page == 7) Page = 6;
  if (Page < 1) Page = 0;
  if (NextButton) NextButton->SetVisible(true);
  if (Page == 0 && PrevButton) PrevButton->SetVisible(false);
  ShowPage();
}

void Tqo_InfoForm::NextPage() {
  ++Page;
  if (AdvancedMode == 0 && Page == 6) Page = 8;
  if (AdvancedMode == 1 && Page == 7) Page = 8;
  if (Page >= LastPage) Page = LastPage;
  if (PrevButton) PrevButton->SetVisible(true);
  if (Page == LastPage && NextButton) NextButton->SetVisible(false);
  ShowPage();
}

bool Tqo_InfoForm::ExceedsSectLimit(uint16_t sect, uint8_t kind) const {
  if (!Role) return false;
  for (const info_form::TSectLimit& limit : info_form::kSectLimits) {
    if (limit.Sect != sect) continue;
    switch (kind) {
      case 1: return Role->KillingSpirit >= limit.KillingFrom;
      case 3: return static_cast<int32_t>(Role->PkValue) >= limit.PkFrom;
      case 4: return static_cast<int32_t>(Role->GoodEvil) < limit.GoodEvilBelow;
      default: return false;  // kind 2, the spouse, is never past a limit
    }
  }
  return false;
}

void Tqo_InfoForm::FillAdvancedSkills() {
  if (!Role) return;
  for (size_t i = 0; i < 11; ++i)
    info_form::FillAdvancedRow(Role->SecondTierSkills[i], AdvancedNames[i], AdvancedLevels[i], AdvancedProgress[i]);
}

void Tqo_InfoForm::FillAdvancedSkills2() {
  if (!Role) return;
  for (size_t i = 0; i < 11; ++i) {
    if (i < 5) {
      info_form::FillAdvancedRow(Role->SecondTierSkills[11 + i], AdvancedNames2[i], AdvancedLevels2[i],
                                 AdvancedProgress2[i]);
      continue;
    }
    info_sheet::SetLabel(AdvancedNames2[i], "");
    info_sheet::SetLabel(AdvancedLevels2[i], "");
    info_sheet::SetLabel(AdvancedProgress2[i], "");
  }
}

bool Tqo_InfoForm::HasThirdTierSkills() const {
  if (!Role) return false;
  for (const TCraftSkill& s : Role->SecondLifeSkills)
    if (s.Level != 0) return true;
  return false;
}

void Tqo_InfoForm::FillThirdTierSkills() {
  if (!Role) return;
  for (size_t i = 0; i < Role->SecondLifeSkills.size() && i < ThirdTierNames.size(); ++i) {
    const TCraftSkill& s = Role->SecondLifeSkills[i];
    if (s.Level == 0) continue;
    info_sheet::SetLabel(ThirdTierNames[i], info_sheet::kWorkSkillNames[i]);
    info_sheet::SetLabel(ThirdTierLevels[i], std::to_string(s.Level));
    info_sheet::SetLabel(ThirdTierValues[i], std::to_string(static_cast<int32_t>(s.Experience)));
  }
}

void Tqo_InfoForm::Refresh() {
  using info_sheet::SetLabel;
  using info_sheet::kRed;
  // Steps 1 to 4: name, birthday, sex, nickname, vitals and the load.
  FillIdentityPage();
  if (!Role) return;
  Tqo_Role& r = *Role;
  const auto text = [](int64_t value) { return std::to_string(value); };
  // Step 5: page 1.
  const int64_t page1[16] = {r.Satiety, r.Hydration, r.Money, r.ArmStrength, r.Courage, r.Comprehension,
                             r.Fortune, r.Concentration, r.Agility, r.Constitution, r.Fame, r.Attr47,
                             r.Attr48, r.KillingSpirit, r.LearningPoints, r.TotalCombatExp()};
  for (size_t i = 0; i < AttributeValues.size(); ++i) SetLabel(AttributeValues[i], text(page1[i]));
  // Step 6: the spouse.
  SetLabel(StandingValues[0], r.SpouseId != 0 ? r.SpouseName : std::string("无"));
  // Step 7: master and sect.
  const uint16_t sect = r.Profession();
  if (sect >= 1 && sect <= 99) {
    std::string master = "无";
    if (r.MasterNpcId != 0) {
      const uint16_t row = NpcTable ? NpcIndexOf(static_cast<uint16_t>(r.MasterNpcId)) : 0;
      master = row != 0 ? NpcTable[row].Name() : std::string();
    }
    SetLabel(StandingValues[1], master);
  } else {
    SetLabel(StandingValues[1], r.MasterId != 0 ? r.MasterName : std::string("无"));
  }
  if (sect != 0) {
    const Tqo_Faction* faction = FactionManager ? FactionManager->FactionOfId(sect) : nullptr;
    if (faction) {
      std::string name = faction->Name.empty() ? std::string("无") : faction->Name;
      // The name and the mark must fit the label's 30 bytes: cut on a
      // character boundary, never inside a double-byte character.
      if (r.LifetimeDisciple != 0) name = CutTextAt(faction->Name + "(终身弟子)", 30);
      SetLabel(StandingValues[2], name);
      if (faction->Id > 100) {
        const Tqo_Man* own = OwnMan();
        SetLabel(StandingValues[3], own && own->Player ? own->Player->SectTitle : std::string());
      } else {
        SetLabel(StandingValues[3], info_sheet::RankWord(Tqo_FactionManager::ValueOfMember(*faction, OwnRoleId())));
      }
      SetLabel(StandingValues[4], info_form::SectSkillName(sect));
    }
  } else {
    SetLabel(StandingValues[2], "无");
    SetLabel(StandingValues[3], "无");
    SetLabel(StandingValues[4], "无");
  }
  SetLabel(StandingValues[5], text(r.SectSkillLevel));
  SetLabel(StandingValues[6], text(r.Attr74));
  // Step 8: colours.
  const auto warn = [&](uint8_t kind) { return sect != 0 && ExceedsSectLimit(sect, kind) ? kRed : info_sheet::kWhite; };
  if (AttributeValues[13]) AttributeValues[13]->SetTextColor(warn(1));
  if (StandingValues[10]) StandingValues[10]->SetTextColor(warn(3));
  if (StandingValues[12]) StandingValues[12]->SetTextColor(warn(4));
  if (StandingValues[0]) StandingValues[0]->SetTextColor(info_sheet::kWhite);
  // Step 9: the organisation.
  FillOrganisation(StandingValues[7], StandingValues[8], StandingValues[9]);
  // Step 10.
  SetLabel(StandingValues[10], text(r.PkValue));
  SetLabel(StandingValues[11], text(r.Worldliness));
  SetLabel(StandingValues[12], text(r.GoodEvil));
  // Step 11: page 3.
  SetLabel(PartnerValues[0], text(r.Cooperation));
  SetLabel(PartnerValues[1], text(r.Rapport));
  SetLabel(PartnerValues[2], TrimText(r.PartnerName).empty() ? std::string("无") : r.PartnerName);
  SetLabel(PartnerValues[3], r.Castrated == 1 ? "有" : "无");
  SetLabel(PartnerValues[4], text(static_cast<uint32_t>(r.EntertainmentCoins)));
  // Step 12: work skills.
  for (size_t i = 0; i < WorkLevels.size(); ++i) {
    SetLabel(WorkLevels[i], text(r.WorkSkills[i].Level));
    SetLabel(WorkValues[i], text(r.WorkSkills[i].Exp));
  }
  // Step 13: combat skills, reading and trading.
  for (size_t i = 0; i < 11; ++i) {
    SetLabel(CombatLevels[i], text(r.BasicSkills[i].Level));
    SetLabel(CombatValues[i], text(r.BasicSkills[i].Exp));
  }
  for (size_t i = 0; i < 4; ++i) {
    SetLabel(FurtherLevels[i], text(r.BasicSkills[11 + i].Level));
    SetLabel(FurtherValues[i], text(r.BasicSkills[11 + i].Exp));
  }
  SetLabel(FurtherLevels[4], text(r.LiteracyLevel));
  SetLabel(FurtherValues[4], text(r.LiteracyExp));
  SetLabel(FurtherLevels[5], text(r.TradeLevel));
  SetLabel(FurtherValues[5], text(r.TradeExp));
  // Step 14: 基本身法 with the pet that lends three levels.
  const Tqo_Man* own = OwnMan();
  if (own && own->Pet && own->Pet->Kind == info_form::kSpeedPet)
    SetLabel(CombatLevels[7], text(r.BasicSkills[7].Level) + "+3", info_sheet::kYellow);
  else if (CombatLevels[7])
    CombatLevels[7]->SetTextColor(info_sheet::kWhite);
  // Step 15: the status list.
  StatusList = info_sheet::BuildStatusList(CommonPoisonText, ItemPoisonText);
  // Step 16: the advanced mode.
  const int32_t advanced = r.AdvancedSkillCount();
  if (advanced > 11) {
    AdvancedMode = 2;
    FillAdvancedSkills();
    FillAdvancedSkills2();
  } else if (advanced >= 1) {
    AdvancedMode = 1;
    FillAdvancedSkills();
  } else {
    AdvancedMode = 0;
  }
  // Step 17.
  for (Tqo_FixedLabel* line : StatusLines) SetLabel(line, "");
  for (Tqo_FixedLabel* name : ThirdTierNames) SetLabel(name, "");
  ThirdTier = HasThirdTierSkills() ? 1 : 0;
  LastPage = ThirdTier ? 10 : 9;
  // Step 18: the status lines are filled with or without third-tier skills
  // (page 10 shows those); the area holds the first four entries.
  if (ThirdTier) FillThirdTierSkills();
  if (StatusList.empty()) {
    SetLabel(StatusLines[0], "无");
  } else {
    for (size_t i = 0; i < StatusList.size() && i < StatusLines.size(); ++i)
      SetLabel(StatusLines[i], info_sheet::StatusText(StatusList[i], CommonPoisonText, ItemPoisonText));
  }
  // Step 19: the page buttons. A page beyond the pages the character now
  // has goes back to the last one.
  if (Page > LastPage) Page = LastPage;
  if (Page < 0) Page = 0;
  if (PrevButton) PrevButton->SetVisible(Page != 0);
  if (NextButton) NextButton->SetVisible(Page != LastPage);
  ShowPage();
}

void Tqo_InfoForm::Draw(const TPaintContext& ctx) {
  DrawFrame(ctx);
  if (SheetPlusButton) SheetPlusButton->SetVisible(false);
  if (Page == 3) DrawWeaponProficiency(ctx);
  else if (Page == 4) DrawResistancePage(ctx);
  if (!ChineseText || !Role) return;
  const int32_t title = Role->OfficialTitle;
  if (title >= 1 && title <= 10)
    ChineseText->DrawTextLarge(Left + 78, Top + 72, 1, ctx.Target, std::string("官衔") + ":" + info_form::kTitleNames[title - 1],
                               20, 192, 0, info_sheet::kWhite, 0);
  ChineseText->DrawText(Left + 78, Top + 370, 1, ctx.Target,
                        std::string("学识点数") + ":" + std::to_string(Role->KnowledgePoints), 20, 192, 0,
                        info_sheet::kWhite, 0);
}

// The painters draw at screen positions: the sheet stays at (150, 30).
void Tqo_InfoForm::DrawResistancePage(const TPaintContext& ctx) {
  if (ScrollBar) ScrollBar->SetVisible(true);
  for (size_t i = 1; i <= 5; ++i)
    if (SheetMinusButtons[i]) SheetMinusButtons[i]->SetVisible(true);
  if (PrevButton) PrevButton->SetVisible(true);
  if (NextButton) NextButton->SetVisible(true);
  info_sheet::DrawUniquePoints(ctx, Role && Role->ThirdRebirth, info_form::kRemainingPointsX);
}

void Tqo_InfoForm::DrawWeaponProficiency(const TPaintContext& ctx) {
  using info_form::kLineHeight;
  using info_form::kWeaponWidth;
  if (!Role) return;
  const bool noSect = Role->Profession() == 0;
  const int32_t offset = noSect ? 17 : 0;
  if (SheetPlusButton) SheetPlusButton->SetBounds(348, noSect ? 307 : 290, 15, 15);
  const TRoleEquipment& weapon = Role->Equipment[6];
  if (weapon.ItemId < info_form::kFirstWeapon || weapon.ItemId > info_form::kLastWeapon || !Session) return;
  for (size_t n = 1; n <= TGameSession::kRaisedWeapons; ++n) {
    const TGameSession::TRaisedWeapon& record = Session->RaisedWeapons[n];
    if (record.Serial != weapon.Extra) continue;
    const uint16_t proficiency = static_cast<uint16_t>(record.Proficiency);
    const uint8_t points = record.AttributePoints;
    if (ChineseText) {
      const auto text = [&](int32_t x, int32_t y, const std::string& s, uint16_t colour) {
        ChineseText->DrawText(x, y, 1, ctx.Target, s, kLineHeight, kWeaponWidth, 0, colour, 0);
      };
      text(368, 302 + offset, "熟练值", info_sheet::kYellow);
      text(368, 319 + offset, "属性点", info_sheet::kYellow);
      text(458, 302 + offset, std::to_string(proficiency), info_sheet::kWhite);
      text(458, 319 + offset, std::to_string(points), info_sheet::kWhite);
    }
    if (points != 0 && SheetPlusButton) {
      SheetPlusButton->Tag = weapon.Extra;
      SheetPlusButton->SetVisible(true);
    }
    return;
  }
}
