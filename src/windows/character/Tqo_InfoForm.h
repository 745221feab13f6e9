#pragma once
// The character sheet: eleven pages of the own character's state, opened
// by the bottom bar's character button (which focuses it and then calls
// Refresh; a merchant gets the second sheet, windows/character/Tqo_InfoForm2.h).
// Pages: 0 identity and vitals, 1 attributes, 2 relations and standing,
// 3 partner values (with the held attribute weapon's rows), 4 resistance
// points, 5 work skills, 6 and 7 the advanced work skills, 8 and 9 the
// basic combat skills (9 also the four status lines), 10 the third-tier
// work skills. Around the pages it draws (windows/character/SheetCommon.h) the
// portrait, the body figure with its wandering marker, the official title
// and the knowledge points. It sends nothing itself; the minus buttons of
// page 4 and the weapon's plus button of page 3 are program-wide and
// answered by the panel's choices (windows/commands/PanelListChoices.h).
//
// The weapon rows of page 3 move 17 pixels down, and the plus button to
// (348, 307), while the own player record has no sect (sect id 0); with a
// sect the rows stay at offset 0 and the button at (348, 290).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "windows/character/SheetCommon.h"

class Tqo_AddButton;
class TDru_ScrollBar;

class Tqo_InfoForm : public TSheetForm {
 public:
  static constexpr int32_t kPages = 11;
  static constexpr int32_t kStatusLines = 4;

  Tqo_InfoForm();
  ~Tqo_InfoForm() override;
  void Draw(const TPaintContext& ctx) override;

  // Fills every page from the own character, recomputes the advanced mode,
  // the third-tier flag, the last page and the status list, fixes the page
  // buttons and shows the page.
  void Refresh();
  void ShowPage() override;
  void PrevPage() override;
  void NextPage() override;
  // Whether the character's value of the kind (1 killing spirit, 2 spouse,
  // 3 PK value, 4 good and evil) is past the sect's limit.
  bool ExceedsSectLimit(uint16_t sect, uint8_t kind) const;
  // Advanced records 0..10 into the rows of page 6; records 11..15 into
  // rows 1..5 of page 7, rows 6..11 cleared.
  void FillAdvancedSkills();
  void FillAdvancedSkills2();
  bool HasThirdTierSkills() const;
  void FillThirdTierSkills();
  // The page-4 painter: shows the scroll bar, the five minus buttons and
  // both page buttons; the resistance names, the points placed in each and
  // the remaining points with their cap.
  void DrawResistancePage(const TPaintContext& ctx);
  // The page-3 painter: the proficiency and attribute points of the held
  // attribute weapon (15901-15906) from the first raised-weapon record of
  // its serial; the plus button (tag: the serial) while points are left.
  void DrawWeaponProficiency(const TPaintContext& ctx);

  // 0 no advanced work skills, 1 one to eleven, 2 more than eleven.
  uint8_t AdvancedMode = 0;
  uint8_t ThirdTier = 0;
  // The running poison resistances, set and cleared by the server's
  // antidote messages: of item poison ("抗3等级物品毒") and of common poison
  // ("抗一般毒"); empty when none runs.
  std::string ItemPoisonText;
  std::string CommonPoisonText;

  TDru_ScrollBar* ScrollBar = nullptr;
  // Page 1: 饱食度, 饮水度, 金钱, 臂力, 胆识, 悟性, 福缘, 定力, 机敏, 根骨, 名声,
  // 武器强度, 防具强度, 杀气, 学习点数, 实战经验.
  std::array<Tqo_FixedLabel*, 16> AttributeValues{};
  // Page 2: 配偶, 师承, 门派, 门派位阶, 门派技能, 等级, 熟练度, 组织, 组织位阶,
  // 组织头衔, PK值, 江湖历练, 善恶度.
  std::array<Tqo_FixedLabel*, 13> StandingValues{};
  // Page 3: 配合度, 合体对象 and the rest, rows 0..11.
  std::array<Tqo_FixedLabel*, 12> PartnerValues{};
  // Page 5, rows 1..11 at [0..10].
  std::array<Tqo_FixedLabel*, 11> WorkLevels{}, WorkValues{};
  // Pages 6 and 7, rows 1..11 at [0..10].
  std::array<Tqo_FixedLabel*, 11> AdvancedNames{}, AdvancedLevels{}, AdvancedProgress{};
  std::array<Tqo_FixedLabel*, 11> AdvancedNames2{}, AdvancedLevels2{}, AdvancedProgress2{};
  // Page 8, rows 0..10; page 9, rows 0..5.
  std::array<Tqo_FixedLabel*, 11> CombatLevels{}, CombatValues{};
  std::array<Tqo_FixedLabel*, 6> FurtherLevels{}, FurtherValues{};
  std::array<Tqo_FixedLabel*, kStatusLines> StatusLines{};
  // Page 10, rows 0..11.
  std::array<Tqo_FixedLabel*, 12> ThirdTierNames{}, ThirdTierLevels{}, ThirdTierValues{};
  // The label groups of pages 1..10 (page 0's is IdentityGroup; page 4's the
  // scroll bar and the minus buttons).
  std::array<std::vector<Tqo_GrBasic*>, kPages> PageGroups;
};

extern Tqo_InfoForm* InfoForm;
// The sheet's minus buttons of the resistance attributes 1..5 ([0] unused)
// and the plus button of the held attribute weapon: children of the sheet,
// nil while there is none.
extern Tqo_AddButton* SheetMinusButtons[6];
extern Tqo_AddButton* SheetPlusButton;
