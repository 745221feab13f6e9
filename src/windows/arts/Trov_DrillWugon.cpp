#include "windows/arts/Trov_DrillWugon.h"

#include <algorithm>
#include <iterator>

#include "battle/model/TVH_Fight.h"
#include "core/Lifetime.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "media/TRect.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TNoteLog.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "world/arts/SkillIdLists.h"
#include "world/role/Tqo_Role.h"

Trov_DrillWugon* rov_DrillWugon = nullptr;

namespace point_allocation {

using W = Trov_DrillWugon;

const TPointItemType kItemTypes[W::kTypes] = {
    {58495, 10000, "武技天书", "使用「武技天书(满)」", 0x0E, 2, 5},
    {63554, 2500000, "武学全书", "使用「武学全书(满)」", 0x5C, 4, 7},
    {63576, 400000, "武学秘本", "使用「武学秘本(满)」", 0x5E, 4, 6},
    {28285, 50000, "武曲周天丹(小)", "使用「武曲周天丹(小)」", 0x9E, 4, 5},
    {28286, 500000, "武曲周天丹(中)", "使用「武曲周天丹(中)」", 0x9F, 4, 6},
    {28287, 2000000, "武曲周天丹(大)", "使用「武曲周天丹(大)」", 0xA0, 4, 7},
    {28288, 5000000, "武曲周天丹(特大)", "使用「武曲周天丹(特大)」", 0xA1, 4, 7},
    {28309, 500000, "使用「究极周天丹」", "使用「究极周天丹」", 0xA7, 4, 6},
    {28344, 6500, "使用「独尊周天丹」", "使用「独尊周天丹」", 0xC4, 4, 4},
    {37849, 2000000, "使用「百家武学秘本」", "使用「百家武学秘本」", 0xC6, 4, 7},
    {28348, 5000000, "使用「旷世内功丹」", "使用「旷世内功丹」", 0xC7, 4, 7},
};

// The only arts the last two items may raise.
constexpr uint16_t kHundredSchoolsArts[] = {1040, 1107, 1209, 1210, 1521, 1909, 2202, 2309, 2605, 2618,
                                            2620, 3205, 3308, 3607, 3800, 3843, 3869, 3874, 3898};
constexpr uint16_t kInnerPowerArts[] = {1001, 1102, 1201, 1501, 1900, 2202, 2301, 2501,
                                        2602, 3201, 3301, 3603, 3805, 3843, 3864};
constexpr int32_t kHundredSchoolsType = 9, kInnerPowerType = 10;
constexpr int32_t kSkillValueType = 0;  // the one type that gives martial-skill value
constexpr int32_t kLastCappedType = 8;  // types 1..8 are held to the cap proficiency + 1
constexpr int64_t kSkillValueStep = 100;
constexpr int32_t kLargeTitleFromType = 8;

constexpr int32_t kStripWidth = 100;  // the background's right strip, drawn again
constexpr int32_t kStripOverlap = 10;
constexpr int32_t kLineHeight = 16;
constexpr int32_t kWrapWidth = 400;

template <size_t N>
bool Lists(const uint16_t (&arts)[N], uint16_t skill) {
  return std::find(std::begin(arts), std::end(arts), skill) != std::end(arts);
}

bool AcceptsArt(int32_t type, uint16_t skill) {
  if (type == kHundredSchoolsType) return Lists(kHundredSchoolsArts, skill);
  if (type == kInnerPowerType) return Lists(kInnerPowerArts, skill);
  return true;
}

int32_t ClampToInt32(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

const TChildDecl kChildren[] = {
    {.Kind = TChildKind::Button, .Picture = {"log011s", "log011"}, .Bounds = {W::kConfirmX, W::kConfirmY, 48, 20},
     .Slot = ChildSlot<&W::ConfirmButton>, .Event = Call<&W::Confirm>},
};

}  // namespace point_allocation

const TPointItemType* PointItemTypeOf(int32_t type) {
  if (type < 0 || type >= Trov_DrillWugon::kTypes) return nullptr;
  return &point_allocation::kItemTypes[type];
}

int32_t PointItemTypeOfItem(uint16_t item) {
  for (int32_t type = 0; type < Trov_DrillWugon::kTypes; ++type)
    if (point_allocation::kItemTypes[type].Item == item) return type;
  return -1;
}

Trov_DrillWugon::Trov_DrillWugon() : TDru_ArtListForm(kLeft, kTop, 337) {
  BuildChildren(this, point_allocation::kChildren);
  SelectedRow = -1;
  TopRow = 0;
}

void Trov_DrillWugon::Open(int32_t type) {
  const TPointItemType* row = PointItemTypeOf(type);
  if (!row) return;
  Remaining = row->Pool;
  ItemType = type;
  // A pool that starts again owes nothing to amounts of an earlier one.
  Allocations = {};
  InputMax = 0;
  SelectedRow = -1;
  if (MsgSender) MsgSender->SendSkillPointCaps();
}

void Trov_DrillWugon::FillSkills() {
  ClearArts();
  if (Role) {
    for (const TArt& art : Role->Arts) {
      if (art.SkillId == 0 || !point_allocation::AcceptsArt(ItemType, art.SkillId)) continue;
      AddArt(art);
    }
  }
  CountArts();
  if (MenuHandler) {
    MenuHandler->SetFocus(this);
    MenuHandler->SetModal(true, this);
  } else {
    SetVisible(true);
  }
}

// Runs inside the window's own handlers (the close box, the confirm button)
// as well: the window leaves the manager at once and is freed after the
// handler.
void Trov_DrillWugon::Close() {
  LeaveWindowManager();
  if (rov_DrillWugon == this) FreeGlobalLater(rov_DrillWugon);
}

void Trov_DrillWugon::SetCaps(std::span<const TSkillPointCap> caps) {
  const size_t n = std::min(caps.size(), Caps.size());
  std::copy_n(caps.begin(), n, Caps.begin());
  std::fill(Caps.begin() + static_cast<std::ptrdiff_t>(n), Caps.end(), TSkillPointCap{});
}

Trov_DrillWugon::TCapLookup Trov_DrillWugon::FindCap(uint16_t skill, uint16_t level) const {
  const auto cap = std::find_if(Caps.begin(), Caps.end(), [skill](const TSkillPointCap& c) { return c.SkillId == skill; });
  // Skill id 0 is a free entry, never an art's cap.
  if (skill == 0 || cap == Caps.end() || level >= cap->Level) return {};
  return {cap->Proficiency, static_cast<int32_t>(cap->Level) == level + 1};
}

int32_t Trov_DrillWugon::InputMaxFor(int32_t type, int32_t remaining, const TCapLookup& cap, int32_t proficiency,
                                     bool levelRule) {
  using namespace point_allocation;
  int64_t most = remaining;
  if (cap.OneBelow && levelRule) {
    const int64_t left = int64_t{cap.Proficiency} - proficiency;
    if (type == kSkillValueType) most = left / kSkillValueStep + 1;
    else if (type <= kLastCappedType) most = left + 1;
  }
  return most > 0 ? ClampToInt32(std::min<int64_t>(most, remaining)) : 0;
}

void Trov_DrillWugon::Hide() {
  if (MenuHandler) MenuHandler->SetWindowVisible(this, false);
  else SetVisible(false);
}

void Trov_DrillWugon::ShowAgain() {
  SetVisible(true);
  if (MenuHandler) MenuHandler->SetFocus(this);
}

void Trov_DrillWugon::MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) {
  Tqo_Form::MouseDown(button, shift, x, y);
  SelectedRow = -1;
  if (SceneCtrl && SceneCtrl->SceneMode == Tqo_SceneCtrl::kBattleMode) return Notice("战斗中不得执行本指令");
  if (!Role) return;
  if (Role->Condition(Tqo_Role::kComaCondition) > kComaLimit) return Notice("昏迷中......");
  const int32_t visible = RowAt(x - Left, y - Top);
  if (visible < 0) return;
  const int32_t row = TopRow + visible;
  if (row >= RowCount || row >= kEntries || static_cast<size_t>(row) >= SkillIds.size()) return;
  SelectedRow = row;
  const auto r = static_cast<size_t>(row);
  const uint16_t skill = SkillIds[r];
  if (Role->Castrated == 1 && IsBarredForCastrated(skill)) return Notice("自宫者不能再自修此武功");
  TPointAllocation& entry = Allocations[r];
  Remaining = point_allocation::ClampToInt32(int64_t{Remaining} + entry.Points);
  entry = {};
  InputMax = 0;
  if (Remaining <= 0) return Notice("已无剩余点数！");
  const TCapLookup cap = FindCap(skill, Levels[r]);
  if (cap.Proficiency == -1) return Notice("该武功等级已达上限..");
  const bool levelRule = Role->SkillLevelIs(skill, kLevelRuleFrom, 2);
  InputMax = InputMaxFor(ItemType, Remaining, cap, Proficiencies[r], levelRule);
  Hide();
  const TPointItemType* type = PointItemTypeOf(ItemType);
  if (!TextInputForm) return ShowAgain();
  if (TextInputForm->Editor && type) TextInputForm->Editor->SetMaxLength(type->InputLength);
  const char* what = ItemType == point_allocation::kSkillValueType ? "    请输入武技值" : "    请输入熟练度";
  TextInputForm->AskNumber(std::string(what) + "    可输入点数:0.." + std::to_string(InputMax), 0,
                           [this](bool ok, int32_t amount) { AnswerAmount(ok, amount); }, this);
}

void Trov_DrillWugon::AnswerAmount(bool ok, int32_t amount) {
  if (TextInputForm && TextInputForm->Editor) TextInputForm->Editor->SetMaxLength(Tqo_TextInputForm::kEditorBytes);
  const bool valid = amount >= 1 && amount <= InputMax;
  if (!valid) Notice("请输入正确数量");
  ShowAgain();
  if (!ok || !valid) return;
  if (SelectedRow < 0 || SelectedRow >= RowCount || SelectedRow >= kEntries) return;
  const auto r = static_cast<size_t>(SelectedRow);
  if (r >= SkillIds.size()) return;
  // InputMax never exceeds the pool, so the pool stays at 0 or above.
  Allocations[r] = {SkillIds[r], amount};
  Remaining -= amount;
}

std::vector<TPointAllocation> Trov_DrillWugon::AllocatedEntries() const {
  std::vector<TPointAllocation> entries;
  for (const TPointAllocation& e : Allocations)
    if (e.SkillId != 0 && e.Points > 0) entries.push_back(e);
  return entries;
}

void Trov_DrillWugon::Confirm() {
  std::vector<TPointAllocation> entries = AllocatedEntries();
  if (entries.empty()) return;
  if (Remaining == 0) return SendAllocation(true, entries);
  Hide();
  if (!OKCancelForm) return ShowAgain();
  const char* question =
      ItemType == point_allocation::kSkillValueType ? "确定要放弃剩余武技值？" : "确定要放弃剩余熟练度？";
  OKCancelForm->AskYesNoText(
      std::string(), question,
      [this, entries = std::move(entries)](bool yes, const std::string&) { SendAllocation(yes, entries); }, this);
}

void Trov_DrillWugon::SendAllocation(bool yes, const std::vector<TPointAllocation>& entries) {
  ShowAgain();
  if (!yes) return;
  const TPointItemType* type = PointItemTypeOf(ItemType);
  if (VH_Fight) {
    Notice("战斗中不能使用");
  } else if (type) {
    Notice(type->SendNotice);
    if (MsgSender) MsgSender->SendSkillPointAllocation(type->SubCode, type->PointsWidth == 2, entries);
  }
  Close();
}

void Trov_DrillWugon::Draw(const TPaintContext& ctx) {
  using namespace point_allocation;
  if (CachePicDB) {
    CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
    CachePicDB->DrawPictureRect(PictureId, ctx.Target, Left + Width - kStripOverlap, Top,
                                Rect(Width - kStripWidth, 0, Width, Height), 1);
  }
  DrawTrack(ctx);
  const TPointItemType* type = PointItemTypeOf(ItemType);
  if (ChineseText) {
    ChineseText->DrawText(Left + 10, Top + 50, 1, ctx.Target, "武功名称", kLineHeight, kWrapWidth, 0, kBlack, 0);
    ChineseText->DrawText(Left + 170, Top + 50, 1, ctx.Target, "等级/熟练度", kLineHeight, kWrapWidth, 0, kBlack, 0);
    ChineseText->DrawText(Left + 290, Top + 50, 1, ctx.Target, "已分配/点", kLineHeight, kWrapWidth, 0, kBlack, 0);
    if (type) {
      const int32_t titleX = ItemType < kLargeTitleFromType ? 135 : 23;
      ChineseText->DrawTextLarge(Left + titleX, Top + 15, 1, ctx.Target, type->Title, 24, kWrapWidth, kBlack, kWhite, 1);
    }
    const char* hint = ItemType == kSkillValueType ? "※请选择要将武技值增加到那一套武功" : "※请选择要将「熟练度」增加到那一套武功";
    ChineseText->DrawText(Left + 10, Top + 270, 1, ctx.Target, hint, kLineHeight, kWrapWidth, 0, kBlack, 0);
  }
  DrawOutlinedText(ctx.Target, Left + 245, Top + 30, "剩余点数:" + std::to_string(Remaining), kGreen, kBlack);
  // Modal again every frame: whatever took the modal state meanwhile gives
  // it back (the window hides while its own dialogs ask).
  if (MenuHandler && !(MenuHandler->ModalOn && MenuHandler->ModalWindow == this)) MenuHandler->SetModal(true, this);
}

void Trov_DrillWugon::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  Draw(ctx);
  const int32_t hovered = RowAt(ctx.MouseX - Left, ctx.MouseY - Top);
  for (int32_t i = 0; i < ShownCount; ++i) {
    if (!PaintArtRow(ctx, i, i == hovered)) break;
    const auto row = static_cast<size_t>(TopRow + i);
    if (row >= Allocations.size() || Allocations[row].Points == 0) continue;
    DrawOutlinedTextRight(ctx.Target, Left + kPointsEnd, RowY(i), std::to_string(Allocations[row].Points), kWhite, kBlue);
  }
  if (Contains(ctx.MouseX, ctx.MouseY)) ctx.Claim(this);
  PaintChildren(ctx);
}
