#include "windows/character/SheetCommon.h"

#include <cstdio>

#include "battle/model/TVH_Fight.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "platform/Clock.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Label.h"
#include "ui/WidgetRoutines.h"
#include "windows/assistant/Tqo_RandomPath.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/social/Tqo_OrgManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

namespace info_sheet {

namespace {

constexpr const char* kStatusNames[28] = {
    "",       "醉",     "内伤",   "麻痹",       "走火入魔",   "中毒",   "封穴",   "气血失调", "流血",   "昏迷",
    "混乱",   "玉蜂毒", "生死符", "",           "",           "无力",   "赤炼毒", "豹胎易筋丸", "七心海棠毒",
    "寒冰毒", "情花毒", "冻伤",   "烧伤",       "重创",       "呕血",   "血流不止", "毒气攻心", "寒毒"};
constexpr const char* kRankWords[5] = {"无", "一阶", "二阶", "三阶", "四阶"};
constexpr const char* kUniqueAttributeNames[8] = {"抗流血", "抗混乱", "抗麻痹", "抗内伤",
                                                  "抗一般毒", "太玄经", "易筋经", "洗髓经"};

template <size_t I>
constexpr TChildDecl Value(int32_t x, int32_t y, int32_t width) {
  return Label(x, y, width, &kValue, nullptr, ChildSlotAt<&TSheetForm::IdentityValues, I>);
}

// The controls every sheet has.
constexpr TChildDecl kSheetControls[] = {
    {.Kind = TChildKind::Button,
     .Picture = {"arr201"},
     .Bounds = {267, 95, 36, 20},
     .Slot = ChildSlot<&TSheetForm::PrevButton>,
     .Event = Call<&TSheetForm::PrevPage>},
    {.Kind = TChildKind::Button,
     .Picture = {"arr202"},
     .Bounds = {340, 95, 36, 20},
     .Slot = ChildSlot<&TSheetForm::NextButton>,
     .Event = Call<&TSheetForm::NextPage>},
    {.Kind = TChildKind::CloseButton,
     .Picture = {"cls002"},
     .Bounds = {432, 70, 16, 16},
     .Slot = ChildSlot<&TSheetForm::CloseBox>,
     .Event = Call<&TSheetForm::CloseClick>},
    {.Kind = TChildKind::FixedLabel,
     .Bounds = {71, 202, 128, 15},
     .Slot = ChildSlot<&TSheetForm::NameLabel>,
     .Style = &kCentre},
};

// Page 0, identity and vitals.
constexpr TChildDecl kIdentityPage[] = {
    Cap(217, 136, 32, "性别"),        Value<0>(257, 136, 16),
    Cap(325, 136, 32, "生日"),        Value<1>(365, 136, 64),
    Cap(217, 153, 32, "外号"),        Value<2>(257, 153, 128),
    Cap(217, 170, 64, "精/精Max"),    Value<3>(247, 187, 176),
    Cap(217, 204, 64, "气/气Max"),    Value<4>(247, 221, 176),
    Cap(217, 238, 64, "神/神Max"),    Value<5>(247, 255, 176),
    Cap(217, 272, 128, "内力/内力Max"), Value<6>(247, 289, 176),
    Cap(217, 306, 128, "负重/负重Max"), Value<7>(247, 323, 176),
};

}  // namespace

const char* StatusName(int32_t code) { return code >= 1 && code <= 27 ? kStatusNames[code] : ""; }

std::string RankWord(int32_t rank) { return kRankWords[rank >= 1 && rank <= 4 ? rank : 0]; }

std::string SheetDate(double dateTime) {
  const platform::LocalTime t = platform::DecodeDateTime(dateTime);
  char buf[64];
  std::snprintf(buf, sizeof buf, "%d/%d/%d,%02d:%02d", t.year, t.month, t.day, t.hour, t.minute);
  return buf;
}

std::vector<int32_t> BuildStatusList(const std::string& commonPoison, const std::string& itemPoison) {
  std::vector<int32_t> list;
  if (!Role) return list;
  for (int32_t code = 1; code <= 27; ++code)
    if (code != 13 && code != 14 && Role->Condition(code) != 0) list.push_back(code);
  if (Role->Condition(14) != 0) list.push_back(14);
  if (Role->Condition(13) != 0) list.push_back(13);
  if (!commonPoison.empty()) list.push_back(101);
  if (!itemPoison.empty()) list.push_back(102);
  if (Role->PregnancyStart != 0) {
    list.push_back(103);
    list.push_back(104);
  }
  if (Role->PregnancyPossibleAt != 0) list.push_back(105);
  return list;
}

std::string StatusText(int32_t code, const std::string& commonPoison, const std::string& itemPoison) {
  switch (code) {
    case 13: return "中毒程度 " + std::to_string(Role ? Role->Condition(13) : 0);
    case 14: return "中了物品毒 " + std::to_string(Role ? Role->Condition(14) : 0) + " 单";
    case 101: return commonPoison;
    case 102: return itemPoison;
    case 103: return "怀孕中";
    case 104: return "(" + SheetDate(Role ? Role->PregnancyStart : 0) + ",开始怀孕)";
    case 105: return "(可怀孕时间:" + SheetDate(Role ? Role->PregnancyPossibleAt : 0) + ")";
    default: return StatusName(code);
  }
}

int32_t PortraitPicture(uint8_t identity, uint8_t sex, uint8_t face) {
  if (!CachePicDB) return -1;
  int set = 4, number = 0;
  if (identity == 11 || identity == 138) number = 2;
  else if (identity == 12 || identity == 139) number = 4;
  else if (identity >= 13 && identity <= 18) number = identity - 2;
  else if (identity >= 140 && identity <= 145) number = identity - 129;
  else {
    set = 1;
    number = face > 127 ? face - 127 : face;
  }
  return CachePicDB->GaugePicture(static_cast<int>(sex) - 1, set, number);
}

int32_t OwnPortraitPicture() {
  const Tqo_Man* own = OwnMan();
  return PortraitPicture(own ? own->PlayerLook() : 0, Role ? Role->Sex : 0, Role ? Role->Look : 0);
}

TBodyPictures LookUpBodyPictures() {
  constexpr const char* kNames[kBodyPictures] = {"inf001", "inf002", "inf003", "inf004",
                                                 "inf005", "inf006", "inf008", "inf009"};
  TBodyPictures pictures{};
  for (size_t i = 0; i < pictures.size(); ++i) pictures[i] = UiPicture(kNames[i]);
  return pictures;
}

TBodyChoice ChooseBody() {
  if (!Role) return {};
  int32_t injury = 0, poison = 0;
  for (const int code : {2, 3, 4, 6, 7, 8}) injury += Role->Condition(code);
  poison += Role->Condition(5);
  for (int code = 11; code <= 27; ++code) poison += Role->Condition(code);
  // Indexes: 0 "inf001", 1 "inf002", 2 "inf003", 3 "inf004", 4 "inf005",
  // 5 "inf006", 6 "inf008", 7 "inf009".
  if (injury != 0 && poison == 0) return {1, 4};
  if (poison != 0) return {0, 3};
  if (Role->Castrated == 1) return {6, 7};
  return {2, 5};
}

void StartWalker(Tqo_RandomPath& walker) {
  walker.Speed = kWalkerSpeed;
  walker.Start();
}

void DrawPortraitAndBody(const TPaintContext& ctx, int32_t left, int32_t top, Tqo_RandomPath& walker,
                         const TBodyPictures& pictures) {
  if (!CachePicDB) return;
  CachePicDB->DrawPicture(OwnPortraitPicture(), ctx.Target, left + 103, top + 130, 1);
  walker.Step();
  const auto [x, y] = walker.GetPosition();
  const TBodyChoice body = ChooseBody();
  CachePicDB->DrawPicture(pictures[body.Panel], ctx.Target, left + 86, top + 239, 1);
  const int32_t from = walker.Frame == 1 ? 12 : 0;
  CachePicDB->DrawPictureRect(pictures[body.Figure], ctx.Target, left + 86 + x - 6, top + 239 + y - 6,
                              TRect{from, 0, from + 12, 12}, 1);
}

const char* UniqueAttributeName(int32_t number) {
  return number >= 1 && number <= 8 ? kUniqueAttributeNames[number - 1] : "";
}

void DrawUniquePoints(const TPaintContext& ctx, bool highCap, int32_t remainingX) {
  if (!ChineseText) return;
  constexpr int32_t kLineHeight = 30, kWrapWidth = 250;
  const auto text = [&](int32_t x, int32_t y, const std::string& s, uint16_t colour, int style = 0) {
    ChineseText->DrawText(x, y, 1, ctx.Target, s, kLineHeight, kWrapWidth, 0, colour, style);
  };
  text(370, 170, "绝技", kYellow, 1);
  for (int32_t i = 1; i <= kResistances; ++i) {
    text(380, 175 + 20 * i, UniqueAttributeName(i), kYellow);
    text(510, 175 + 20 * i, std::to_string(Role ? Role->UniqueSkillPoints[static_cast<size_t>(i)] : 0), kWhite);
  }
  text(380, 335, "-------------------", kYellow);
  text(380, 350, "剩余点数", kYellow);
  text(remainingX, 350, std::to_string(Role ? Role->UniqueSkillPointsLeft : 0), kWhite);
  text(530, 350, highCap ? "/250" : "/210", kYellow);
}

void SetLabel(Tqo_FixedLabel* label, const std::string& text) {
  if (label) label->SetCaption(text);
}

void SetLabel(Tqo_FixedLabel* label, const std::string& text, uint16_t colour) {
  if (!label) return;
  label->SetCaption(text);
  label->SetTextColor(colour);
}

}  // namespace info_sheet

TSheetForm::TSheetForm() : Walker(std::make_unique<Tqo_RandomPath>()) {
  SetBounds(info_sheet::kSheetLeft, info_sheet::kSheetTop, info_sheet::kSheetWidth, info_sheet::kSheetHeight);
  WindowPicture = UiPicture("inf007");
  BodyPictures = info_sheet::LookUpBodyPictures();
  info_sheet::StartWalker(*Walker);
  BuildChildren(this, info_sheet::kSheetControls);
  const size_t first = Children.size();
  BuildChildren(this, info_sheet::kIdentityPage);
  IdentityGroup = ChildrenFrom(first);
}

TSheetForm::~TSheetForm() = default;

std::vector<Tqo_GrBasic*> TSheetForm::ChildrenFrom(size_t first) const {
  return first < Children.size() ? std::vector<Tqo_GrBasic*>(Children.begin() + static_cast<std::ptrdiff_t>(first),
                                                             Children.end())
                                 : std::vector<Tqo_GrBasic*>{};
}

void TSheetForm::ShowGroup(const std::vector<Tqo_GrBasic*>& group, bool shown) {
  for (Tqo_GrBasic* child : group)
    if (child) child->SetVisible(shown);
}

void TSheetForm::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  Draw(ctx);
  if (CachePicDB && ctx.MouseIn(Left, Top, Width, Height) &&
      CachePicDB->IsOpaqueAt(WindowPicture, ctx.MouseX - Left, ctx.MouseY - Top))
    ctx.Claim(this);
  PaintChildren(ctx);
}

void TSheetForm::CloseClick() {
  if (VH_Fight) VH_Fight->CancelCommand();
}

void TSheetForm::DrawFrame(const TPaintContext& ctx) {
  if (!CachePicDB) return;
  CachePicDB->DrawPicture(WindowPicture, ctx.Target, Left, Top, 1);
  info_sheet::DrawPortraitAndBody(ctx, Left, Top, *Walker, BodyPictures);
}

void TSheetForm::FillIdentityPage() {
  using info_sheet::SetLabel;
  const Tqo_Man* own = OwnMan();
  SetLabel(NameLabel, own ? own->PlayerName() : std::string());
  if (!Role) return;
  Tqo_Role& r = *Role;
  SetLabel(IdentityValues[1], std::to_string(static_cast<int8_t>(r.Birthday[4])) + "月" +
                                  std::to_string(static_cast<int8_t>(r.Birthday[5])) + "日");
  if (r.Sex == 1) SetLabel(IdentityValues[0], "男");
  else if (r.Sex == 2) SetLabel(IdentityValues[0], "女");
  SetLabel(IdentityValues[2], own ? own->SecondName() : std::string());
  const auto pair = [](int64_t current, int64_t most) { return std::to_string(current) + "/" + std::to_string(most); };
  SetLabel(IdentityValues[3], pair(r.Essence, r.MaxEssence));
  SetLabel(IdentityValues[4], pair(r.Qi, r.MaxQi));
  SetLabel(IdentityValues[5], pair(r.Spirit, r.MaxSpirit));
  SetLabel(IdentityValues[6], pair(r.InnerForce, r.MaxInnerForce));
  // The carried weight is a 16-bit field: a heavier load is kept (and
  // shown) as 65535 rather than wrapping to a small number.
  const uint32_t load = r.CurrentLoad();
  r.Load = static_cast<uint16_t>(load > 0xFFFF ? 0xFFFF : load);
  SetLabel(IdentityValues[7], pair(r.Load, r.MaxLoad()));
}

void TSheetForm::FillOrganisation(Tqo_FixedLabel* name, Tqo_FixedLabel* rank, Tqo_FixedLabel* title) {
  using info_sheet::SetLabel;
  const uint16_t org = Role ? static_cast<uint16_t>(Role->OrgId()) : 0;
  if (org == 0) {
    SetLabel(name, "无");
    SetLabel(rank, "无");
    SetLabel(title, "无");
    return;
  }
  const Tqo_Organization* found = OrgManager ? OrgManager->OrgOfId(org) : nullptr;
  if (!found) return;
  SetLabel(name, found->Name);
  SetLabel(rank, info_sheet::RankWord(Tqo_OrgManager::RankOf(*found, OwnRoleId())));
  const std::string memberTitle = Tqo_OrgManager::EmptyRankText();
  SetLabel(title, memberTitle.empty() ? std::string("无") : memberTitle);
}
