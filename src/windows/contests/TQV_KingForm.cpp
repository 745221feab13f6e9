#include "windows/contests/TQV_KingForm.h"

#include <cstdio>

#include "core/Lifetime.h"
#include "core/SmallHelpers.h"
#include "media/Tqo_CachePicDB.h"
#include "media/TRect.h"
#include "requests/CrossServerRequests.h"
#include "session/ChampionKingTables.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/Tqo_ScrollButton.h"
#include "ui/WidgetRoutines.h"
#include "windows/lists/FeatureListWindow.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "world/social/Tqo_GroupManager.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"

namespace king_form {

using W = TQV_KingForm;

const TChildDecl kChildren[] = {
    {.Kind = TChildKind::CloseButton, .Picture = {"cls002"}, .Bounds = {452, 5, 16, 16}, .Slot = ChildSlot<&W::CloseBox>,
     .Event = Call<&W::Close>},
    {.Kind = TChildKind::Button, .Picture = {"scr007"}, .Bounds = {455, 32, 12, 12}, .Slot = ChildSlot<&W::UpButton>,
     .Event = Call<&W::ScrollUp>},
    {.Kind = TChildKind::Button, .Picture = {"scr008"}, .Bounds = {455, 370, 12, 12}, .Slot = ChildSlot<&W::DownButton>,
     .Event = Call<&W::ScrollDown>},
    {.Kind = TChildKind::ScrollThumb, .Picture = {"cser_2"}, .Bounds = {453, 42, 15, 27}, .Slot = ChildSlot<&W::Thumb>,
     .Event = Call<&W::ThumbMoved>, .Release = Call<&W::PlaceThumb>, .ThumbMin = 42, .ThumbMax = 345, .Vertical = true},
};

constexpr uint16_t kCyan = 0x07FF, kGreen = 0x07E0, kOrange = 0xFE04, kWhite = 0xFFFF, kYellow = 0xFFE0, kRed = 0xF800,
                   kBlue = 0x001F;
constexpr int32_t kFeatureListTeamMembers = 20;
const char* const kCaptions[4] = {"成立队伍", "加入队伍", "脱离队伍", "队员查询"};

const TKingTeams* Teams() { return Session ? &Session->KingTeams : nullptr; }

std::string OwnName() {
  const Tqo_Man* own = OwnMan();
  return own ? own->PlayerName() : std::string();
}

void SetEditorBytes(int32_t bytes) {
  if (TextInputForm && TextInputForm->Editor) TextInputForm->Editor->SetMaxLength(bytes);
}

bool ListsOwnName(const TKingTeams& teams) {
  const std::string own = OwnName();
  if (own.empty()) return false;
  for (const TKingTeam& t : teams.Records)
    if (t.Lists(own)) return true;
  return false;
}

std::string Padded16(const std::string& name) {
  char line[64];
  std::snprintf(line, sizeof line, "%-16s", name.c_str());
  return line;
}

}  // namespace king_form

TQV_KingForm::TQV_KingForm() {
  using namespace king_form;
  SetBounds(kLeft, kTop, kWidth, kHeight);
  SetBorderWidth(8);
  UseBorderSet2();
  PictureId = UiPicture("cser_1");
  BuildChildren(this, kChildren);
  if (CloseBox) CloseBox->HidesOwner = false;
  List.RowLimit = 14;
  List.ThumbMin = 42;
  List.ThumbMax = 345;
  List.Thumb = Thumb;
}

void TQV_KingForm::Refresh() {
  List.Refill(kTeams);
  if (MenuHandler) MenuHandler->SetFocus(this);
  else SetVisible(true);
}

void TQV_KingForm::Close() {
  if (Cursor) Cursor->Reset();
  if (MenuHandler) MenuHandler->RemoveWindow(this);
  if (QV_KingForm == this) FreeGlobalLater(QV_KingForm);
}

int32_t TQV_KingForm::OwnTeam() {
  const TKingTeams* teams = king_form::Teams();
  const std::string own = king_form::OwnName();
  if (!teams || own.empty()) return 0;
  for (int32_t t = 1; t <= kTeams; ++t)
    if (teams->Team(t).Lists(own)) return t;
  return 0;
}

void TQV_KingForm::FormTeam() {
  using namespace king_form;
  const TKingTeams* teams = Teams();
  const Tqo_Man* own = OwnMan();
  if (!teams || !own) return;
  if (teams->RegisteredCount() >= kTeams) return Notice("队伍已满");
  if (own->GroupId == 0) return Notice("你尚未组队无法报名");
  if (!own->GroupLeader) return;
  const int32_t members = GroupManager && GroupManager->OwnGroup ? GroupManager->OwnGroup->Count : 0;
  if (members < kLeastMembers) return Notice("人数不对");
  for (const TKingTeam& t : teams->Records)
    if (!t.Free() && t.Captain() == own->PlayerName()) return Notice("已报名过..");
  if (!TextInputForm) return;
  SetEditorBytes(kPasswordBytes);
  TextInputForm->AskText(
      "请输入密码,(空白将不设定密码)",
      [](bool ok, const std::string& text) {
        if (QV_KingForm) QV_KingForm->TeamPasswordEntered(ok, text);
        else SetEditorBytes(kEditorBytes);
      },
      this);
}

void TQV_KingForm::TeamPasswordEntered(bool ok, const std::string& text) {
  king_form::SetEditorBytes(kEditorBytes);
  const std::string password = Tqo_ControlForm::FilterDirtyWords(text, UpperCaseAscii(text));
  if (!ok || password.size() > static_cast<size_t>(kPasswordBytes)) return;
  if (password.empty()) return SendKingRegister(std::string());
  SetVisible(false);
  if (!OKCancelForm) return TeamPasswordConfirmed(false, password);
  OKCancelForm->AskYesNoText(
      password, "确定将密码设定为: 「" + password + "」？",
      [](bool yes, const std::string& tag) {
        if (QV_KingForm) QV_KingForm->TeamPasswordConfirmed(yes, tag);
      },
      this);
}

void TQV_KingForm::TeamPasswordConfirmed(bool ok, const std::string& tag) {
  SetVisible(true);
  Selected = -1;
  if (ok) SendKingRegister(tag.substr(0, kPasswordBytes));
}

void TQV_KingForm::JoinTeam(int32_t team) {
  using namespace king_form;
  Selected = -1;
  const TKingTeams* teams = Teams();
  const Tqo_Man* own = OwnMan();
  if (!teams || !own) return;
  if (own->GroupId != 0) return Notice("组队状况下,不能使用此指令");
  if (team > kTeams || team < 0) return;
  if (team > 0 && teams->Team(team).Free()) return;
  if (ListsOwnName(*teams)) return Notice("已报名过..");
  if (team == 0) {
    if (!TextInputForm) return;
    SetEditorBytes(kEditorBytes);
    TextInputForm->AskText(
        "请输入队长名称",
        [](bool ok, const std::string& text) {
          if (QV_KingForm) QV_KingForm->CaptainNameEntered(ok, text);
        },
        this);
    return;
  }
  const TKingTeam& t = teams->Team(team);
  if (t.MemberCount() >= kFullTeam) return Notice("队伍已满");
  if (!t.Locked()) return SendKingJoin(static_cast<uint8_t>(team), std::string());
  if (!TextInputForm) return;
  SetEditorBytes(kPasswordBytes);
  PasswordTeam = team;
  TextInputForm->AskText(
      "请输入密码",
      [](bool ok, const std::string& text) {
        if (QV_KingForm) QV_KingForm->JoinPasswordEntered(ok, text);
        else SetEditorBytes(kEditorBytes);
      },
      this);
}

void TQV_KingForm::CaptainNameEntered(bool ok, const std::string& text) {
  const TKingTeams* teams = king_form::Teams();
  if (!ok || !teams) return;
  for (int32_t t = kTeams; t >= 1; --t)
    if (!teams->Team(t).Free() && teams->Team(t).Captain() == text) return JoinTeam(t);
  Notice("无此队伍,请输入正确的队长名称");
}

void TQV_KingForm::JoinPasswordEntered(bool ok, const std::string& text) {
  king_form::SetEditorBytes(kEditorBytes);
  const std::string password = Tqo_ControlForm::FilterDirtyWords(text, UpperCaseAscii(text));
  if (!ok || password.size() > static_cast<size_t>(kPasswordBytes)) return;
  if (PasswordTeam < 1 || PasswordTeam > kTeams) return;
  SendKingJoin(static_cast<uint8_t>(PasswordTeam), password.substr(0, kPasswordBytes));
}

void TQV_KingForm::LeaveTeam() {
  if (const int32_t t = OwnTeam()) SendKingLeave(static_cast<uint8_t>(t));
}

void TQV_KingForm::ShowMembers() {
  const int32_t t = OwnTeam();
  const TKingTeams* teams = king_form::Teams();
  if (t == 0 || !teams) return Notice("你尚未加入队伍");
  std::string text;
  for (int32_t m = 1; m <= TKingTeam::kMembers; ++m) {
    const std::string name = teams->Team(t).MemberName(m);
    if (!name.empty()) text += king_form::Padded16(name);
  }
  FillFeatureListWindow(0, king_form::kFeatureListTeamMembers, text);
  Close();
}

int32_t TQV_KingForm::CaptionAt(int32_t x, int32_t y) const {
  // The captions' lines as Draw places them, 20 pixels tall and 75 wide.
  if (y < Top + 404 || y >= Top + 424) return -1;
  for (int32_t j = 0; j < 4; ++j)
    if (x >= Left + 52 + 114 * j && x < Left + 127 + 114 * j) return j;
  return -1;
}

void TQV_KingForm::MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) {
  Tqo_Form::MouseDown(button, shift, x, y);
  if (QV_KingForm != this) return;
  Selected = -1;
  const int32_t r = List.RowAt(Left, Top, 45, 450, x, y);
  if (r >= 0) {
    Selected = r + List.Position;
    JoinTeam(Selected + 1);
  }
  switch (CaptionAt(x, y)) {
    case 0: FormTeam(); break;
    case 1: JoinTeam(0); break;
    case 2: LeaveTeam(); break;
    case 3: ShowMembers(); break;
    default: break;
  }
}

void TQV_KingForm::Draw(const TPaintContext& ctx) {
  using namespace king_form;
  if (CachePicDB) {
    CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
    CachePicDB->DrawPicture(UiPicture("cser_3"), ctx.Target, Left + 24, Top + 40, 1);
  }
  WcgText(ctx, Left + 185, Top + 15, "冠军王报名选单", 0, kCyan, false, true);
  for (int32_t j = 0; j < 4; ++j) {
    WcgText(ctx, Left + 52 + 114 * j, Top + 404, kCaptions[j], 0, kGreen, true);
    if (CachePicDB)
      CachePicDB->DrawPictureRect(UiPicture("Life07"), ctx.Target, Left + 52 + 114 * j, Top + 422, TRect{0, 0, 80, 2}, 1);
  }
  const int32_t y = Top + 55;
  WcgText(ctx, Left + 45, y, "密码", 0, kOrange, true);
  WcgText(ctx, Left + 110, y, "队长名称", 0, kOrange, true);
  WcgText(ctx, Left + 260, y, "队伍成员", 0, kOrange, true);
  WcgText(ctx, Left + 380, y, "目前人数", 0, kOrange, true);
}

void TQV_KingForm::Paint(const TPaintContext& ctx) {
  using namespace king_form;
  if (!Visible) return;
  Draw(ctx);
  const TKingTeams* teams = Teams();
  TeamCount = teams ? teams->RegisteredCount() : 0;
  const std::string own = OwnName();
  const int32_t hovered = List.RowAt(Left, Top, 45, 450, ctx.MouseX, ctx.MouseY);
  for (int32_t r = 0; teams && r < List.VisibleRows; ++r) {
    const int32_t t = r + List.Position + 1;
    if (t > kTeams) break;
    const TKingTeam& team = teams->Team(t);
    const int32_t y = TWcgListScroll::RowY(Top, r);
    const std::string number = std::to_string(t);
    const bool hover = r == hovered;
    WcgText(ctx, Left + 72 - 8 * static_cast<int32_t>(number.size()), y, number + ".", hover ? kRed : 0,
            hover ? kYellow : kWhite);
    if (team.Free()) continue;
    if (team.Locked() && CachePicDB) CachePicDB->DrawPicture(UiPicture("seaf75"), ctx.Target, Left + 36, y, 1);
    const std::string heads = std::to_string(team.MemberCount());
    const int32_t headsX = Left + 426 - 8 * static_cast<int32_t>(heads.size());
    const bool mine = !own.empty() && team.Lists(own);
    const uint16_t back = hover ? kRed : mine ? kBlue : 0, fore = hover ? kYellow : kWhite;
    WcgText(ctx, Left + 91, y, team.Captain(), back, fore);
    if (hover) {
      int32_t my = y;
      for (int32_t m = 2; m <= TKingTeam::kMembers; ++m) {
        const std::string name = team.MemberName(m);
        if (name.empty()) continue;
        WcgText(ctx, Left + 242, my, name, kRed, kYellow);
        my += 21;
      }
    } else {
      WcgText(ctx, Left + 242, y, team.MemberName(2) + "...", back, fore);
    }
    WcgText(ctx, headsX, y, heads + "/10", hover ? kRed : 0, hover ? kYellow : kWhite);
  }
  if (Contains(ctx.MouseX, ctx.MouseY)) ctx.Claim(this);
  PaintChildren(ctx);
}
