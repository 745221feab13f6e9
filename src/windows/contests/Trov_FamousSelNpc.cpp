#include "windows/contests/Trov_FamousSelNpc.h"

#include <string>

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
#include "world/role/Tqo_Role.h"

Trov_FamousSelNpc* FamousSelNpc = nullptr;

namespace famous_hire {

using W = Trov_FamousSelNpc;

// HP, cost, look, skill id.
constexpr TFamousFighter kFighters[kFamousFighters] = {
    {30000, 200, 10023, 2316}, {30000, 200, 10179, 2606}, {30000, 200, 10416, 2106}, {30000, 200, 10558, 2812},
    {30000, 200, 10102, 2708}, {25000, 150, 10534, 3867}, {25000, 150, 10562, 2709}, {30000, 200, 10166, 3869},
    {30000, 200, 10140, 3967}, {20000, 120, 10086, 3865}, {20000, 120, 10216, 2508}, {20000, 120, 10217, 3831},
    {30000, 200, 10070, 3607}, {30000, 200, 10532, 3800}, {30000, 200, 10221, 3606}, {25000, 150, 10554, 2901},
    {30000, 200, 10235, 3202}, {30000, 200, 10049, 1107}, {35000, 250, 10178, 3913}, {25000, 150, 10134, 2205},
};

constexpr uint16_t kTitleColour = 65504, kGreen = 2016, kSkillColour = 64853, kWhite = 65535;
constexpr uint8_t kWarRequest = 0x31, kWarItemSub = 0x1C, kHireKind = 2;

const TChildDecl kChildren[] = {
    {.Kind = TChildKind::Button, .Picture = {"saf001"}, .Bounds = {165, 350, 56, 30},
     .Slot = ChildSlot<&W::OkButton>, .Event = Call<&W::Hire>},
    {.Kind = TChildKind::Button, .Picture = {"saf002"}, .Bounds = {365, 350, 56, 30},
     .Slot = ChildSlot<&W::CancelButton>, .Event = Call<&W::Close>},
};

const std::string& NameOf(int32_t row) { return FamousNpcMartial(row - 1).Name; }
const std::string& SkillOf(int32_t row) { return FamousNpcMartial(row - 1).Skill; }
int32_t Bytes(const std::string& text) { return static_cast<int32_t>(text.size()); }
int32_t Balance() { return Role ? Role->FamousWarSpoils : 0; }

}  // namespace famous_hire

const TFamousFighter* FamousFighter(int32_t row) {
  if (row < 1 || row > kFamousFighters) return nullptr;
  return &famous_hire::kFighters[row - 1];
}

Trov_FamousSelNpc::Trov_FamousSelNpc() { BuildChildren(this, famous_hire::kChildren); }

void Trov_FamousSelNpc::Show() {
  ShowModalWindow(this);
}

void Trov_FamousSelNpc::Close() {
  WithdrawWindow(this);
  if (FamousSelNpc == this) FreeGlobalLater(FamousSelNpc);
}

void Trov_FamousSelNpc::Hire() {
  using namespace famous_hire;
  const TFamousFighter* f = FamousFighter(SelectedRow);
  if (!f) return;
  if (f->Cost > Balance()) return Notice("战利金金额不足");
  const uint16_t code = static_cast<uint16_t>(kHireBase + SelectedRow);
  const std::string bytes{static_cast<char>(kWarRequest), static_cast<char>(kWarItemSub), static_cast<char>(kHireKind),
                          static_cast<char>(code & 0xFF), static_cast<char>(code >> 8)};
  if (Commute) Commute->Send(bytes);
  Close();
}

std::array<int32_t, TFighterChoiceForm::kRowsPerPage> Trov_FamousSelNpc::ShownRows() const {
  std::array<int32_t, kRowsPerPage> rows{};
  for (int32_t i = 0; i < kRowsPerPage; ++i) {
    const int32_t row = kRowsPerPage * (Page - 1) + i + 1;
    if (row <= kFamousFighters) rows[static_cast<size_t>(i)] = row;
  }
  return rows;
}

void Trov_FamousSelNpc::MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) {
  Tqo_Form::MouseDown(button, shift, x, y);
  const int32_t arrow = ArrowAt(x, y);
  if (arrow > 0) Page = Page >= kPages ? 1 : Page + 1;
  if (arrow < 0) Page = Page <= 1 ? kPages : Page - 1;
  const std::array<int32_t, kRowsPerPage> rows = ShownRows();
  std::string names[kRowsPerPage];
  int32_t count = 0;
  for (int32_t i = 0; i < kRowsPerPage && rows[static_cast<size_t>(i)] != 0; ++i, ++count)
    names[i] = famous_hire::NameOf(rows[static_cast<size_t>(i)]);
  const int32_t position = PositionAt(x, y, count, names);
  if (position > 0) SelectedRow = static_cast<uint8_t>(rows[static_cast<size_t>(position - 1)]);
}

void Trov_FamousSelNpc::Draw(const TPaintContext& ctx) {
  using namespace famous_hire;
  DrawFrame(ctx, kPages);
  if (ChineseText)
    ChineseText->DrawText(540, 420, 1, ctx.Target, "累计战利金:" + std::to_string(Balance()), 12, 100, 0, kGreen, 0);
}

void Trov_FamousSelNpc::Paint(const TPaintContext& ctx) {
  using namespace famous_hire;
  if (!Visible) return;
  Draw(ctx);
  if (ChineseText) {
    ChineseText->DrawTextLarge(Left + 240, Top + 50, 1, ctx.Target, "名 门 之 战", 20, 132, 0, kTitleColour, 0);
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
    DrawRow(ctx, i + 1, NameOf(row), std::to_string(FamousFighter(row)->Cost));
  }
  for (int32_t i = 0; i < kRowsPerPage; ++i)
    if (rows[static_cast<size_t>(i)] != 0 && rows[static_cast<size_t>(i)] == SelectedRow)
      DrawSelectedName(ctx, i + 1, NameOf(SelectedRow));
  if (ChineseText)
    ChineseText->DrawText(Left + 170, Top + 92, 1, ctx.Target, "所需战利金:", 12, 176, 0, kSkillColour, 0);
  StepPortrait(GameClockMs());
  if (const TFamousFighter* f = FamousFighter(SelectedRow)) {
    DrawPortrait(ctx, f->Look);
    if (ChineseText)
      ChineseText->DrawText(460, 370, 1, ctx.Target, "HP:" + std::to_string(f->Hp), 20, 200, 0, kWhite, 0);
  }
  FinishPaint(ctx);
}

void OpenFamousSelNpc() {
  if (FamousSelNpc) return;
  CreateGlobalWindow(FamousSelNpc, "FamousSelNpc", false)->Show();
}
