#include "windows/contests/Trov_SelectNpcRole.h"

#include <algorithm>
#include <cstdio>

#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "media/Tqo_CachePicDB.h"
#include "platform/Input.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TNoteLog.h"
#include "text/StringTables.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"

Trov_SelectNpcRole* Rov_SelectNpcRole = nullptr;

namespace select_npc_role {

using W = Trov_SelectNpcRole;

const char kTitle[] = "Veskar英雄大对决";
const char kSkillHeading[] = "比武特技";
const char kIndividualRefused[] = "个人赛不能使用此角色";
const char kRoleTaken[] = "此角色已有人使用";
constexpr int32_t kRowsLeft = 80, kRowsTop = 80, kRowLineHeight = 12;

const TChildDecl kChildren[] = {
    {.Kind = TChildKind::Button, .Picture = {"saf001"}, .Bounds = {165, 350, 56, 30}, .Slot = ChildSlot<&W::OkButton>,
     .Event = Call<&W::Finish>},
    {.Kind = TChildKind::Button, .Picture = {"saf002"}, .Bounds = {365, 350, 56, 30},
     .Slot = ChildSlot<&W::CancelButton>, .Event = Call<&W::Finish>},
};

bool InSquare(int32_t x, int32_t y, int32_t left, int32_t top, int32_t size) {
  return x >= left && x < left + size && y >= top && y < top + size;
}

}  // namespace select_npc_role

Trov_SelectNpcRole::Trov_SelectNpcRole() {
  SetBounds(kLeft, kTop, kWidth, kHeight);
  PictureId = UiPicture("merc02");
  UpArrowPicture = UiPicture("map013");
  DownArrowPicture = UiPicture("map014");
  BuildChildren(this, select_npc_role::kChildren);
  OpenTime = GameClockMs();
}

void Trov_SelectNpcRole::Show(int32_t mode) {
  if (mode == 1) Individual = true;
  if (MenuHandler) {
    MenuHandler->SetFocus(this);
    MenuHandler->SetModal(true, this);
  } else {
    SetVisible(true);
  }
}

void Trov_SelectNpcRole::Finish() {
  if (finished_) return;
  finished_ = true;
  if (MsgSender) MsgSender->SendFamily9B(kFinishSub, std::string());
  WithdrawWindow(this);
  if (Rov_SelectNpcRole == this) FreeGlobalLater(Rov_SelectNpcRole);
}

const std::string& Trov_SelectNpcRole::RoleName(int32_t role) {
  static const std::string none;
  return role >= 1 && role <= kRoles ? RovNpcMartial(role - 1).Name : none;
}

const std::string& Trov_SelectNpcRole::RoleSkill(int32_t role) {
  static const std::string none;
  return role >= 1 && role <= kRoles ? RovNpcMartial(role - 1).Skill : none;
}

void Trov_SelectNpcRole::RebuildTakenRoles() {
  TakenRoles.clear();
  if (!SceneCtrl) return;
  for (int32_t s = 0; s < kMemberSlots; ++s) {
    const Tqo_SceneCtrl::TTeamSlot& slot = SceneCtrl->TeamSlots[static_cast<size_t>(s)];
    if (slot.Role < 1 || slot.Role > kRoles) continue;
    if (!ManOfId(slot.Id) || IsOwnManId(slot.Id)) continue;
    TakenRoles.push_back(slot.Role);
  }
}

bool Trov_SelectNpcRole::IsTaken(int32_t role) const {
  return std::find(TakenRoles.begin(), TakenRoles.end(), role) != TakenRoles.end();
}

bool Trov_SelectNpcRole::RowHolds(int32_t i, int32_t x, int32_t y) const {
  using namespace select_npc_role;
  const int32_t left = Left + kRowsLeft, top = Top + kRowsTop + kRowStep * i;
  const int32_t width = kRowByteWidth * static_cast<int32_t>(RoleName(FirstRoleOfPage() + i - 1).size());
  return x >= left && x < left + width && y >= top && y < top + kRowHeight;
}

int32_t Trov_SelectNpcRole::ElapsedSeconds() const {
  return static_cast<int32_t>((GameClockMs() - OpenTime) / 1000);
}

int32_t Trov_SelectNpcRole::RemainingSeconds() const { return std::max(0, kCountdownSeconds - ElapsedSeconds()); }

std::vector<TDrawnText> Trov_SelectNpcRole::FrameTexts(int32_t mouseX, int32_t mouseY) const {
  using namespace select_npc_role;
  std::vector<TDrawnText> texts;
  const auto add = [&texts](int32_t x, int32_t y, const std::string& text, uint16_t colour, bool large,
                            uint16_t back = 0, int32_t lineHeight = 20, int32_t width = 300) {
    texts.push_back(TDrawnText{x, y, text, colour, back, lineHeight, width, large});
  };
  add(Left + 240, Top + 50, kTitle, kYellow, true, 0, 20, 168);
  if (SelectedRole != 0) {
    add(390, 170, RoleName(SelectedRole), kGreen, true);
    add(400, 320, kSkillHeading, kSkillColour, false);
    add(460, 340, RoleSkill(SelectedRole), kSkillColour, true);
  }
  char remaining[16];
  std::snprintf(remaining, sizeof remaining, "%.2d", RemainingSeconds());
  add(570, 410, std::string("剩余: ") + remaining + "秒", kYellow, false);
  if (ElapsedSeconds() >= kLastSecond) return texts;

  const int32_t first = FirstRoleOfPage();
  if (SceneCtrl)
    for (int32_t s = 0; s < kMemberSlots; ++s) {
      const Tqo_SceneCtrl::TTeamSlot& slot = SceneCtrl->TeamSlots[static_cast<size_t>(s)];
      if (slot.Role < first || slot.Role >= first + kRolesPerPage || slot.Role > kRoles) continue;
      const Tqo_Man* man = ManOfId(slot.Id);
      if (!man) continue;
      add(kMemberX, Top + kRowsTop + kRowStep * (slot.Role - first + 1), man->DisplayName(), kMemberColour, false,
          kWhite, kRowLineHeight);
    }
  for (int32_t i = 1; i <= kRolesPerPage; ++i)
    add(Left + kRowsLeft, Top + kRowsTop + kRowStep * i, RoleName(first + i - 1),
        RowHolds(i, mouseX, mouseY) ? kRed : kYellow, false, 0, kRowLineHeight);
  if (SelectedRole >= first && SelectedRole < first + kRolesPerPage)
    add(Left + kRowsLeft, Top + kRowsTop + kRowStep * (SelectedRole - first + 1), RoleName(SelectedRole), kRed, false,
        0, kRowLineHeight);
  add(586, 155, std::to_string(Page) + "/4", kWhite, false);
  return texts;
}

void Trov_SelectNpcRole::RightMouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) {
  MouseDown(button, shift, x, y);
}

void Trov_SelectNpcRole::MouseDown(uint8_t button, uint8_t /*shift*/, int32_t x, int32_t y) {
  using namespace select_npc_role;
  if (finished_) return;
  if (InSquare(x, y, kArrowX, kDownArrowY, kArrowSize)) Page = Page >= kPages ? 1 : Page + 1;
  else if (InSquare(x, y, kArrowX, kUpArrowY, kArrowSize)) Page = Page <= 1 ? kPages : Page - 1;
  for (int32_t i = 1; i <= kRolesPerPage; ++i)
    if (RowHolds(i, x, y)) SelectedRole = FirstRoleOfPage() + i - 1;
  if (Individual && SelectedRole >= kFirstTeamOnlyRole && SelectedRole <= kRoles) {
    Notice(kIndividualRefused);
    return;
  }
  if (MsgSender) MsgSender->SendFamily9B(kChoiceSub, std::string(1, static_cast<char>(SelectedRole)));
  RebuildTakenRoles();
  if (IsTaken(SelectedRole)) Notice(kRoleTaken);
}

void Trov_SelectNpcRole::Draw(const TPaintContext& ctx) {
  if (!CachePicDB) return;
  CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
}

void Trov_SelectNpcRole::Paint(const TPaintContext& ctx) {
  if (!Visible || finished_) return;
  Draw(ctx);
  RebuildTakenRoles();
  DrawTexts(ctx.Target, FrameTexts(ctx.MouseX, ctx.MouseY));
  if (ElapsedSeconds() >= kLastSecond) {
    Finish();
    return;
  }
  if (CachePicDB) {
    const TRect corner{0, 0, kArrowSize, kArrowSize};
    CachePicDB->DrawPictureRect(UpArrowPicture, ctx.Target, kArrowX, kUpArrowY, corner, 1);
    CachePicDB->DrawPictureRect(DownArrowPicture, ctx.Target, kArrowX, kDownArrowY, corner, 1);
  }
  if (Contains(ctx.MouseX, ctx.MouseY)) ctx.Claim(this);
  PaintChildren(ctx);
}
