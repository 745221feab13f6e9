#include "windows/contests/TEminentFight_SelectNpc.h"

#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "media/Tqo_Chinese.h"
#include "net/Tqo_Commute.h"
#include "session/TNoteLog.h"
#include "text/StringTables.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"

TEminentFight_SelectNpc* EminentFight_SelectNpc = nullptr;

namespace eminent_fight {

using W = TEminentFight_SelectNpc;

// The event's own content: the two sides of the fight and the story's title.
const char* const kSideNames[] = {"青龙会", "白虎堂"};
constexpr const char* kStoryTitle = "风云再起  萧远山 慕容博 乔峰";
constexpr const char* kChooseHint = "(请选择欲扮演的角色)";

constexpr uint16_t kTitleColour = 65504, kGreen = 2016, kSkillColour = 64853, kWhite = 65535;
constexpr uint8_t kConfirmSub = 0x1A;
constexpr int32_t kRoleRowOffset = 19;

const TChildDecl kChildren[] = {
    {.Kind = TChildKind::Button, .Picture = {"saf001"}, .Bounds = {165, 350, 56, 30},
     .Slot = ChildSlot<&W::OkButton>, .Event = Call<&W::Confirm>},
    {.Kind = TChildKind::Button, .Picture = {"saf002"}, .Bounds = {365, 350, 56, 30},
     .Slot = ChildSlot<&W::CancelButton>, .Event = Call<&W::Close>},
};

const std::string& NameOf(int32_t row) { return EminentFight(row - 1).Name; }
const std::string& SkillOf(int32_t row) { return EminentFight(row - 1).Skill; }
int32_t Bytes(const std::string& text) { return static_cast<int32_t>(text.size()); }

}  // namespace eminent_fight

TEminentFight_SelectNpc::TEminentFight_SelectNpc() { BuildChildren(this, eminent_fight::kChildren); }

std::string TEminentFight_SelectNpc::SideName(int32_t side) {
  if (side != 1 && side != 2) return std::string();
  return eminent_fight::kSideNames[side - 1];
}

void TEminentFight_SelectNpc::Show(int32_t side, int32_t eventKind) {
  Side = static_cast<uint8_t>(side);
  EventKind = static_cast<uint8_t>(eventKind);
  ShowModalWindow(this);
}

void TEminentFight_SelectNpc::Close() {
  WithdrawWindow(this);
  if (EminentFight_SelectNpc == this) FreeGlobalLater(EminentFight_SelectNpc);
}

std::array<int32_t, TFighterChoiceForm::kRowsPerPage> TEminentFight_SelectNpc::ShownRows() const {
  std::array<int32_t, kRowsPerPage> rows{};
  if (EventKind == kRolesEvent) {
    rows[0] = kFirstRole;
    rows[1] = kLastRole;
    return rows;
  }
  for (int32_t i = 0; i < kRowsPerPage; ++i) {
    const int32_t row = kRowsPerPage * (Page - 1) + i + 1;
    if (row <= kSideFighters) rows[static_cast<size_t>(i)] = row;
  }
  return rows;
}

void TEminentFight_SelectNpc::Confirm() {
  using namespace eminent_fight;
  std::string bytes{static_cast<char>(0x9B), static_cast<char>(kConfirmSub)};
  if (EventKind == kRolesEvent) {
    bytes += {static_cast<char>(SelectedRow + kRoleRowOffset), 1, 2};
    if (Commute) Commute->Send(bytes);
    if (SelectedRow == kFirstRole || SelectedRow == kLastRole) Notice("您扮演 " + NameOf(SelectedRow));
  } else {
    bytes += {static_cast<char>(SelectedRow), static_cast<char>(Side), 1};
    if (Commute) Commute->Send(bytes);
    if (Side == 1 || Side == 2) Notice("加入了《" + SideName(Side) + "》");
  }
  Close();
}

void TEminentFight_SelectNpc::MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) {
  Tqo_Form::MouseDown(button, shift, x, y);
  if (EventKind == kRolesEvent) {
    Page = 1;
  } else {
    const int32_t arrow = ArrowAt(x, y);
    if (arrow > 0) Page = Page >= Pages() ? 1 : Page + 1;
    if (arrow < 0) Page = Page <= 1 ? Pages() : Page - 1;
  }
  const std::array<int32_t, kRowsPerPage> rows = ShownRows();
  std::string names[kRowsPerPage];
  int32_t count = 0;
  for (int32_t i = 0; i < kRowsPerPage && rows[static_cast<size_t>(i)] != 0; ++i, ++count)
    names[i] = eminent_fight::NameOf(rows[static_cast<size_t>(i)]);
  const int32_t position = PositionAt(x, y, count, names);
  if (position > 0) SelectedRow = static_cast<uint8_t>(rows[static_cast<size_t>(position - 1)]);
}

void TEminentFight_SelectNpc::Draw(const TPaintContext& ctx) { DrawFrame(ctx, Pages()); }

void TEminentFight_SelectNpc::Paint(const TPaintContext& ctx) {
  using namespace eminent_fight;
  if (!Visible) return;
  Draw(ctx);
  if (ChineseText) {
    if (EventKind == kRolesEvent)
      ChineseText->DrawTextLarge(Left + 120, Top + 35, 1, ctx.Target, kStoryTitle, 20, 384, 0, kTitleColour, 0);
    else
      ChineseText->DrawTextLarge(Left + 180, Top + 50, 1, ctx.Target, SideName(1) + " VS " + SideName(2), 20, 240, 0,
                                 kTitleColour, 0);
    ChineseText->DrawText(Left + 420, Top + 60, 1, ctx.Target, kChooseHint, 20, 240, 0, kGreen, 0);
    const std::string& name = NameOf(SelectedRow);
    const std::string& skill = SkillOf(SelectedRow);
    ChineseText->DrawTextLarge(390, 170, 1, ctx.Target, name, 20, 12 * Bytes(name), 0, kGreen, 0);
    ChineseText->DrawTextLarge(460, 340, 1, ctx.Target, skill, 20, 12 * Bytes(skill), 0, kSkillColour, 0);
    ChineseText->DrawText(400, 320, 1, ctx.Target, "比武特技", 20, 96, 0, kSkillColour, 0);
  }
  const std::array<int32_t, kRowsPerPage> rows = ShownRows();
  for (int32_t i = 0; i < kRowsPerPage; ++i) {
    const int32_t row = rows[static_cast<size_t>(i)];
    if (row == 0) break;
    DrawRow(ctx, i + 1, NameOf(row), EminentFighterTypeName(EminentFighter(row)->Type));
  }
  for (int32_t i = 0; i < kRowsPerPage; ++i)
    if (rows[static_cast<size_t>(i)] != 0 && rows[static_cast<size_t>(i)] == SelectedRow)
      DrawSelectedName(ctx, i + 1, NameOf(SelectedRow));
  if (ChineseText) ChineseText->DrawText(Left + 182, Top + 90, 1, ctx.Target, "人物类型", 12, 128, 0, kSkillColour, 0);
  StepPortrait(GameClockMs());
  if (const TEminentFighter* f = EminentFighter(SelectedRow)) {
    DrawPortrait(ctx, f->Look);
    if (ChineseText) {
      ChineseText->DrawText(460, 370, 1, ctx.Target, "HP:" + std::to_string(f->Hp), 20, 200, 0, kWhite, 0);
      ChineseText->DrawText(530, 370, 1, ctx.Target,
                            "攻距:" + std::to_string(f->Range) + "速度:" + std::to_string(f->Speed), 20, 200, 0,
                            kGreen, 0);
    }
  }
  FinishPaint(ctx);
}

void OpenEminentFightChoice(int32_t selectedRow, int32_t side, int32_t eventKind) {
  if (EminentFight_SelectNpc) return;
  TEminentFight_SelectNpc& w = *CreateGlobalWindow(EminentFight_SelectNpc, "EminentFight_SelectNpc", false);
  w.SelectedRow = static_cast<uint8_t>(selectedRow);
  w.Show(side, eventKind);
}
