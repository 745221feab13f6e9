#include "windows/contests/TRov_WCGForm.h"

#include <algorithm>

#include "core/Lifetime.h"
#include "core/SmallHelpers.h"
#include "core/TextUtils.h"
#include "media/CharacterSet.h"
#include "media/Tqo_CachePicDB.h"
#include "requests/CrossServerRequests.h"
#include "session/CrossServerTables.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/Tqo_ScrollButton.h"
#include "ui/WidgetRoutines.h"
#include "scene/NpcServiceHooks.h"
#include "ui/StageWindows.h"
#include "windows/contests/TRov_WCGHistoryForm.h"
#include "windows/contests/TRov_WCGSelParty.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"

namespace wcg_form {

using W = TRov_WCGForm;

const TChildDecl kChildren[] = {
    {.Kind = TChildKind::Button, .Picture = {"cser_17", "cser_11"}, .Bounds = {365, 390, 95, 32},
     .Slot = ChildSlot<&W::LeaveButton>, .Event = Call<&W::Close>},
    {.Kind = TChildKind::Button, .Picture = {"cser_16", "cser_10"}, .Bounds = {202, 390, 95, 32},
     .Slot = ChildSlot<&W::CreateButton>, .Event = Call<&W::AskGameName>},
    {.Kind = TChildKind::Button, .Picture = {"cser_15", "cser_9"}, .Bounds = {38, 390, 95, 32},
     .Slot = ChildSlot<&W::JoinButton>, .Event = Call<&W::JoinSelected>},
    {.Kind = TChildKind::Button, .Picture = {"scr007"}, .Bounds = {455, 32, 12, 12}, .Slot = ChildSlot<&W::UpButton>,
     .Event = Call<&W::ScrollUp>},
    {.Kind = TChildKind::Button, .Picture = {"scr008"}, .Bounds = {455, 370, 12, 12}, .Slot = ChildSlot<&W::DownButton>,
     .Event = Call<&W::ScrollDown>},
    {.Kind = TChildKind::ScrollThumb, .Picture = {"cser_2"}, .Bounds = {453, 42, 15, 27}, .Slot = ChildSlot<&W::Thumb>,
     .Event = Call<&W::ThumbMoved>, .Release = Call<&W::PlaceThumb>, .ThumbMin = 42, .ThumbMax = 345, .Vertical = true},
};

constexpr uint16_t kCyan = 0x07FF, kMagenta = 0xF81F, kOrange = 0xFE04, kWhite = 0xFFFF, kYellow = 0xFFE0,
                   kRed = 0xF800;

}  // namespace wcg_form

TRov_WCGForm::TRov_WCGForm() {
  using namespace wcg_form;
  SetBounds(kLeft, kTop, kWidth, kHeight);
  SetBorderWidth(8);
  UseBorderSet2();
  PictureId = UiPicture("cser_1");
  BuildChildren(this, kChildren);
  List.RowLimit = kRowLimit;
  List.ThumbMin = 42;
  List.ThumbMax = 345;
  List.Thumb = Thumb;
}

void TRov_WCGForm::Show() {
  Refresh();
  if (MenuHandler) MenuHandler->SetFocus(this);
  else SetVisible(true);
}

std::string TRov_WCGForm::ServerColumn(const std::string& serverName) {
  const size_t bracket = serverName.find('(');
  if (bracket != std::string::npos) return serverName.substr(0, bracket);
  // A cut inside a double-byte character keeps the whole characters only.
  return CutTextAt(serverName, kServerColumnBytes);
}

void TRov_WCGForm::Refresh() {
  ++Refreshes;
  CreatorNames.clear();
  ServerNames.clear();
  GameNames.clear();
  CreatorIds.clear();
  HeadCounts.clear();
  Capacities.clear();
  if (Session) {
    for (int32_t n = 1; n <= TCrossServerTables::kTables; ++n) {
      const TCrossServerTable& t = Session->CrossServerTables.Table(n);
      if (!t.InUse()) continue;
      const Tqo_Man* creator = WcgManOnMap(t.Id());
      CreatorNames.push_back(creator ? creator->PlayerName() : t.ServerName());
      GameNames.push_back(t.GameName());
      HeadCounts.push_back(t.HeadCount());
      Capacities.push_back(t.Capacity());
      CreatorIds.push_back(t.Id());
      ServerNames.push_back(ServerColumn(t.ServerName()));
    }
  }
  UpdateRowCount();
}

void TRov_WCGForm::Close() {
  CreatorNames.clear();
  ServerNames.clear();
  GameNames.clear();
  CreatorIds.clear();
  HeadCounts.clear();
  Capacities.clear();
  if (Cursor) Cursor->Reset();
  if (MenuHandler) MenuHandler->RemoveWindow(this);
  if (Rov_WCGForm == this) FreeGlobalLater(Rov_WCGForm);
}

void TRov_WCGForm::JoinSelected() {
  if (CreatorIds.empty()) return Notice("请创立新游戏...");
  if (Selected < 0 || Selected >= static_cast<int32_t>(CreatorIds.size())) return Notice("请选择欲加入的战役");
  const size_t i = static_cast<size_t>(Selected);
  if (HeadCounts[i] > Capacities[i]) return Notice("此战役上限人数已满");
  Selected = -1;
  SendWcgJoinBattle(CreatorIds[i]);
}

void TRov_WCGForm::AskGameName() {
  if (!TextInputForm) return;
  TextInputForm->AskText(
      "请输入游戏名称",
      [](bool ok, const std::string& text) {
        if (Rov_WCGForm) Rov_WCGForm->GameNameEntered(ok, text);
      },
      this);
}

void TRov_WCGForm::GameNameEntered(bool ok, const std::string& text) {
  const std::string name = Tqo_ControlForm::FilterDirtyWords(text, UpperCaseAscii(text));
  if (!ok || name.empty() || name.size() > kGameNameBytes) return;
  SetVisible(false);
  if (!OKCancelForm) return GameNameConfirmed(false, name);
  OKCancelForm->AskYesNoText(
      name, "确定将游戏名称设定为: 「" + name + "」？",
      [](bool yes, const std::string& tag) {
        if (Rov_WCGForm) Rov_WCGForm->GameNameConfirmed(yes, tag);
      },
      this);
}

void TRov_WCGForm::GameNameConfirmed(bool ok, const std::string& tag) {
  SetVisible(true);
  Selected = -1;
  if (ok && !tag.empty()) SendWcgCreateBattle(tag.substr(0, kGameNameBytes));
}

void TRov_WCGForm::MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) {
  Tqo_Form::MouseDown(button, shift, x, y);
  if (Rov_WCGForm != this) return;
  Selected = -1;
  const int32_t r = List.RowAt(Left, Top, kRowLeft, kRowRight, x, y);
  if (r >= 0) Selected = r + List.Position;
}

void TRov_WCGForm::Draw(const TPaintContext& ctx) {
  using namespace wcg_form;
  if (CachePicDB) {
    CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
    CachePicDB->DrawPicture(UiPicture("cser_3"), ctx.Target, Left + 24, Top + 40, 1);
  }
  WcgText(ctx, Left + 150, Top + 15, "跨伺服器对战选单", 0, kCyan, false, true);
  if (CreatorIds.empty()) return WcgText(ctx, Left + 180, Top + 130, "请创立新游戏...", 0, kMagenta, true);
  const int32_t y = Top + 55;
  WcgText(ctx, Left + 45, y, "伺服器", 0, kOrange, true);
  WcgText(ctx, Left + 135, y, "玩家名称", 0, kOrange, true);
  WcgText(ctx, Left + 280, y, "游戏名称", 0, kOrange, true);
  WcgText(ctx, Left + 405, y, "人数", 0, kOrange, true);
}

void TRov_WCGForm::Paint(const TPaintContext& ctx) {
  using namespace wcg_form;
  if (!Visible) return;
  Draw(ctx);
  const int32_t s = IsSimplifiedChinese(false) ? 10 : 0;
  const auto row = [&](int32_t r, uint16_t back, uint16_t fore) {
    const size_t i = static_cast<size_t>(r + List.Position);
    if (i >= CreatorIds.size()) return;
    const int32_t y = TWcgListScroll::RowY(Top, r);
    WcgText(ctx, Left - s + 45, y, WcgTrimmed(ServerNames[i]), back, fore);
    WcgText(ctx, Left + s + 115, y, WcgTrimmed(CreatorNames[i]), back, fore);
    WcgText(ctx, Left + 260, y, WcgTrimmed(GameNames[i]), back, fore);
    const std::string heads = std::to_string(HeadCounts[i]), room = std::to_string(Capacities[i]);
    WcgText(ctx, WcgRightAligned(Left + 420, heads), y, heads, back, fore);
    WcgText(ctx, Left + 420, y, "/", back, fore);
    WcgText(ctx, WcgRightAligned(Left + 445, room), y, room, back, fore);
  };
  const int32_t hovered = List.RowAt(Left, Top, kRowLeft, kRowRight, ctx.MouseX, ctx.MouseY);
  for (int32_t r = 0; r < List.VisibleRows; ++r) row(r, r == hovered ? kRed : 0, r == hovered ? kYellow : kWhite);
  const int32_t selectedRow = Selected - List.Position;
  if (selectedRow >= 0 && selectedRow < List.VisibleRows) row(selectedRow, 0, kYellow);
  if (Contains(ctx.MouseX, ctx.MouseY)) ctx.Claim(this);
  PaintChildren(ctx);
}

void ClickCrossServerNpc(int32_t kind) {
  const Tqo_Man* own = OwnMan();
  if (own && own->MapNo == kWcgRequestMap) return SendWcgLobbyNpc();
  if (Rov_WCGForm || Rov_WCGSelParty || Rov_WCGHistoryForm) return;
  if (kind == kWcgListNpcKind) {
    CreateGlobalWindow(Rov_WCGForm, "Rov_WCGForm", false);
    Rov_WCGForm->Show();
  } else if (kind == kWcgPopupNpcKind) {
    ServiceWindowHooks.OpenPop5(255, 5);
  }
}
