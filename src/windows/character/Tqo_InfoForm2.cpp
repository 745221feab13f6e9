#include "windows/character/Tqo_InfoForm2.h"

#include "session/StageFeatureRecords.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Label.h"
#include "world/role/Tqo_Role.h"

Tqo_InfoForm2* InfoForm2 = nullptr;

namespace merchant_sheet {

using F = Tqo_InfoForm2;
using info_sheet::kWhite;
using info_sheet::kYellow;

using info_sheet::Cap;
using info_sheet::kCaption;
using info_sheet::kCentre;
using info_sheet::kRight;
using info_sheet::kValue;
using info_sheet::Label;
template <size_t I>
constexpr TChildDecl Attribute(int32_t x, int32_t y, int32_t width, const TTextStyle* style = &kValue) {
  return Label(x, y, width, style, nullptr, ChildSlotAt<&F::AttributeValues, I>);
}

constexpr TChildDecl kPage1[] = {
    Cap(217, 136, 48, "饱食度"),   Attribute<0>(277, 136, 32),
    Cap(217, 153, 48, "饮水度"),   Attribute<1>(277, 153, 32),
    Cap(217, 170, 32, "金钱"),     Attribute<2>(267, 170, 80),
    Cap(217, 187, 32, "臂力"),     Attribute<3>(267, 187, 80),
    Cap(217, 204, 32, "胆识"),     Attribute<4>(267, 204, 80),
    Cap(217, 221, 32, "悟性"),     Attribute<5>(267, 221, 80),
    Cap(217, 238, 32, "福缘"),     Attribute<6>(267, 238, 80),
    Cap(300, 187, 32, "定力"),     Attribute<7>(340, 187, 72, &kCentre),
    Cap(300, 204, 32, "机敏"),     Attribute<8>(340, 204, 72, &kCentre),
    Cap(300, 221, 32, "根骨"),     Attribute<9>(340, 221, 72, &kCentre),
    Cap(300, 238, 32, "名声"),     Attribute<10>(340, 238, 72, &kRight),
    Cap(217, 256, 64, "组织"),     Attribute<11>(287, 256, 128),
    Cap(217, 273, 64, "组织位阶"), Attribute<12>(287, 273, 128),
    Cap(217, 290, 64, "组织头衔"), Attribute<13>(287, 290, 128),
    Cap(217, 307, 64, "江湖历练"), Attribute<14>(287, 307, 128),
    Cap(217, 324, 64, "娱乐币"),   Attribute<15>(287, 324, 128),
};

constexpr TChildDecl kPage2[] = {
    Cap(217, 136, 64, "修练点数"),
    Label(320, 136, 80, &kValue, nullptr, ChildSlot<&F::TrainingValue>),
};

#define QO_TRADE(n, text)                                                                             \
  Cap(217, 153 + 17 * (n), 64, text),                                                                 \
      Label(293, 153 + 17 * (n), 32, &kRight, nullptr, ChildSlotAt<&F::TradeLevels, (n)>),            \
      Label(335, 153 + 17 * (n), 88, &kRight, nullptr, ChildSlotAt<&F::TradeValues, (n)>)
constexpr TChildDecl kPage3[] = {
    Cap(297, 136, 32, "等级"), Cap(363, 136, 48, "熟练度"),
    QO_TRADE(0, "交易之道"), QO_TRADE(1, "经商之道"), QO_TRADE(2, "炼金术"),
    Cap(217, 204, 208, "-----------状态-----------"),
    Label(217, 323, 224, &kCaption, nullptr, ChildSlot<&F::StatusLine>),
};
#undef QO_TRADE

}  // namespace merchant_sheet

Tqo_InfoForm2::Tqo_InfoForm2() {
  const auto build = [this](size_t page, const TChildDecl* table, size_t count) {
    const size_t first = Children.size();
    BuildChildren(this, table, count);
    PageGroups[page] = ChildrenFrom(first);
  };
  PageGroups[0] = IdentityGroup;
  build(1, merchant_sheet::kPage1, std::size(merchant_sheet::kPage1));
  build(2, merchant_sheet::kPage2, std::size(merchant_sheet::kPage2));
  build(3, merchant_sheet::kPage3, std::size(merchant_sheet::kPage3));
  LastPage = 3;
  if (PrevButton) PrevButton->SetVisible(false);
  ShowPage();
}

void Tqo_InfoForm2::Draw(const TPaintContext& ctx) { DrawFrame(ctx); }

void Tqo_InfoForm2::ShowPage() {
  if (Page < 0 || Page >= kPages) return;
  for (int32_t p = 0; p < kPages; ++p) ShowGroup(PageGroups[static_cast<size_t>(p)], p == Page);
}

void Tqo_InfoForm2::PrevPage() {
  Page = Page - 1 < 0 ? 0 : Page - 1;
  if (NextButton) NextButton->SetVisible(true);
  if (Page == 0 && PrevButton) PrevButton->SetVisible(false);
  ShowPage();
}

void Tqo_InfoForm2::NextPage() {
  Page = Page + 1 > LastPage ? LastPage : Page + 1;
  if (PrevButton) PrevButton->SetVisible(true);
  if (Page == LastPage && NextButton) NextButton->SetVisible(false);
  ShowPage();
}

void Tqo_InfoForm2::Refresh() {
  using info_sheet::SetLabel;
  // Step 1: as the first sheet's page 0.
  FillIdentityPage();
  if (Role) {
    Tqo_Role& r = *Role;
    const auto text = [](int64_t value) { return std::to_string(value); };
    // Step 2: page 1 with the organisation rule.
    const int64_t page1[11] = {r.Satiety, r.Hydration, r.Money, r.ArmStrength, r.Courage, r.Comprehension,
                               r.Fortune, r.Concentration, r.Agility, r.Constitution, r.Fame};
    for (size_t i = 0; i < 11; ++i) SetLabel(AttributeValues[i], text(page1[i]));
    FillOrganisation(AttributeValues[11], AttributeValues[12], AttributeValues[13]);
    SetLabel(AttributeValues[14], text(r.Worldliness));
    SetLabel(AttributeValues[15], text(static_cast<uint32_t>(r.EntertainmentCoins)));
    // Step 3: training points and the trade skills.
    SetLabel(TrainingValue, text(static_cast<uint16_t>(StageFeatureRecords.TrainingPoints)));
    const int64_t levels[3] = {r.TradeLevel, r.CommerceLevel, r.AlchemyLevel};
    const int64_t values[3] = {r.TradeExp, r.CommerceExp, r.AlchemyExp};
    for (size_t i = 0; i < 3; ++i) {
      SetLabel(TradeLevels[i], text(levels[i]));
      SetLabel(TradeValues[i], text(values[i]));
    }
  }
  // Steps 4 to 6: the status list without the resistance texts; the one
  // line ends with the last entry's text, and stays empty for none.
  StatusList = info_sheet::BuildStatusList(std::string(), std::string());
  LastPage = 3;
  SetLabel(StatusLine, "");
  for (const int32_t code : StatusList) SetLabel(StatusLine, info_sheet::StatusText(code, {}, {}));
  // Step 7.
  if (Page > LastPage) Page = LastPage;
  if (Page < 0) Page = 0;
  if (PrevButton) PrevButton->SetVisible(Page != 0);
  if (NextButton) NextButton->SetVisible(Page != LastPage);
  ShowPage();
}
