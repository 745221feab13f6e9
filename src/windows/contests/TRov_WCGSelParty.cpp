#include "windows/contests/TRov_WCGSelParty.h"

#include "core/Lifetime.h"
#include "media/Tqo_CachePicDB.h"
#include "media/TRect.h"
#include "requests/CrossServerRequests.h"
#include "session/CrossServerTables.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "windows/contests/WcgListScroll.h"
#include "world/NameCharRules.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"

namespace wcg_sel_party {

using W = TRov_WCGSelParty;

const TChildDecl kChildren[] = {
    {.Kind = TChildKind::Button, .Picture = {"cser_17", "cser_11"}, .Bounds = {310, 390, 95, 32},
     .Slot = ChildSlot<&W::LeaveButton>, .Event = Call<&W::LeaveBattle>},
    {.Kind = TChildKind::Button, .Picture = {"cser_20", "cser_12"}, .Bounds = {310, 390, 95, 32},
     .Slot = ChildSlot<&W::StartButton>, .Event = Call<&W::StartBattle>},
    {.Kind = TChildKind::Button, .Picture = {"cser_7"}, .Bounds = {96, 398, 18, 18}, .Slot = ChildSlot<&W::MapSizeButton>,
     .Event = Call<&W::CycleMapSize>},
};

constexpr uint16_t kGreen = 0x07E0, kYellow = 0xFFE0, kWhite = 0xFFFF, kBlue = 0x001F, kRed = 0xF800, kOrange = 0xFC00;
constexpr uint8_t kStatusExempt = 10;
// BIG5 bytes, drawn as they are: 關閉, 勝_ and 敗_.
const char kClosedLabel[] = "\xC3\xF6\xB3\xAC";
const char kWinsLabel[] = "\xB3\xD3\x5F";
const char kLossesLabel[] = "\xB1\xD1\x5F";
const char* const kMapSizes[3] = {"地图:大", "地图:中", "地图:小"};

int32_t OwnId() {
  const Tqo_Man* own = OwnMan();
  return own ? own->Id : 0;
}

// Place of row i (0..7) in a column.
int32_t PlaceOf(int32_t i, bool right) { return right ? i + 9 : i + 1; }

}  // namespace wcg_sel_party

TRov_WCGSelParty::TRov_WCGSelParty() {
  using namespace wcg_sel_party;
  SetBounds(kLeft, kTop, kWidth, kHeight);
  SetBorderWidth(8);
  PictureId = UiPicture("cser_1");
  BuildChildren(this, kChildren);
}

const TCrossServerTable* TRov_WCGSelParty::Record() const {
  if (!Session || BattleNumber < 1 || BattleNumber > TCrossServerTables::kTables) return nullptr;
  return &Session->CrossServerTables.Table(BattleNumber);
}

void TRov_WCGSelParty::Bind() {
  const Tqo_Man* own = OwnMan();
  BattleNumber = own ? own->CrossTableIndex : 0;
  const TCrossServerTable* record = Record();
  if (record && own && record->Id() == own->Id) {
    CreatorFlag = true;
    if (StartButton) StartButton->SetBounds(240, 390, 95, 32);
    if (LeaveButton) LeaveButton->SetBounds(365, 390, 95, 32);
  }
  if (MenuHandler) MenuHandler->SetFocus(this);
  else SetVisible(true);
}

void TRov_WCGSelParty::LoadMembers() {
  const TCrossServerTable* record = Record();
  if (!record) return;
  for (int32_t p = 1; p <= kPlaces; ++p) {
    TWCGMemberCell& cell = Cells[static_cast<size_t>(p)];
    const Tqo_Man* man = WcgManOnMap(record->PlaceId(p));
    if (!man) continue;
    cell.Name = man->PlayerName();
    cell.Wins = man->CrossServerValue[0];
    cell.Losses = man->CrossServerValue[1];
    cell.Rank = man->CrossServerValue[2];
    cell.ShortServerName = ShortenName(man->ServerName);
    cell.Closed = record->PlaceClosed(p);
  }
  Mode = record->Mode();
}

void TRov_WCGSelParty::Close() {
  if (Cursor) Cursor->Reset();
  if (MenuHandler) MenuHandler->RemoveWindow(this);
  if (Rov_WCGSelParty == this) FreeGlobalLater(Rov_WCGSelParty);
}

void TRov_WCGSelParty::LeaveBattle() {
  if (CreatorFlag) return SendWcgDisband();
  const TCrossServerTable* record = Record();
  const int32_t own = wcg_sel_party::OwnId();
  if (!record || own == 0) return;
  for (int32_t p = 1; p <= kPlaces; ++p)
    if (record->PlaceId(p) == own) return SendWcgLeaveBattle(static_cast<uint8_t>(p));
}

void TRov_WCGSelParty::StartBattle() {
  const TCrossServerTable* record = Record();
  if (!CreatorFlag || !record) return;
  int32_t camp1 = 0, camp2 = 0;
  bool unconfirmed = false;
  for (int32_t p = 1; p <= kPlaces; ++p) {
    if (record->PlaceId(p) == 0) continue;
    if (record->PlaceCamp(p) == 1) ++camp1;
    if (record->PlaceCamp(p) == 2) ++camp2;
    if (record->PlaceConfirmed(p) == 0) unconfirmed = true;
  }
  if (camp2 == 0) return Notice("《阵营二》尚未有玩家加入..");
  if (camp1 == 0) return Notice("《阵营一》尚未有玩家加入..");
  if (unconfirmed) return Notice("尚有人未确认,无法开启战役");
  SendWcgStart();
}

void TRov_WCGSelParty::CycleMapSize() {
  const TCrossServerTable* record = Record();
  if (!CreatorFlag || !record) return;
  const uint8_t mode = record->Mode();
  const bool exempt = mode >= wcg_sel_party::kStatusExempt;
  int32_t d = exempt ? mode % 10 : mode;
  d = d + 1 > 2 ? 0 : d + 1;
  SendWcgMode(static_cast<uint8_t>(exempt ? d + 10 : d));
}

int32_t TRov_WCGSelParty::CampSquareAt(int32_t x, int32_t y) const {
  for (int32_t i = 0; i < 8; ++i) {
    const int32_t yc = Top + 60 + 40 * i;
    if (y < yc || y >= yc + 23) continue;
    if (x >= Left + 213 && x < Left + 236) return wcg_sel_party::PlaceOf(i, false);
    if (x >= Left + 450 && x < Left + 473) return wcg_sel_party::PlaceOf(i, true);
  }
  return 0;
}

int32_t TRov_WCGSelParty::ConfirmBoxAt(int32_t x, int32_t y) const {
  for (int32_t i = 0; i < 8; ++i) {
    if (y < Top + 58 + 40 * i || y >= Top + 77 + 40 * i) continue;
    if (x >= Left + 27 && x < Left + 46) return wcg_sel_party::PlaceOf(i, false);
    if (x >= Left + 264 && x < Left + 283) return wcg_sel_party::PlaceOf(i, true);
  }
  return 0;
}

bool TRov_WCGSelParty::OnStatusText(int32_t x, int32_t y) const {
  return x >= Left + 138 && x < Left + 234 && y >= Top + 408 && y < Top + 424;
}

void TRov_WCGSelParty::MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) {
  Tqo_Form::MouseDown(button, shift, x, y);
  if (Rov_WCGSelParty != this) return;
  const TCrossServerTable* record = Record();
  if (!record) return;
  const int32_t own = wcg_sel_party::OwnId();
  if (const int32_t p = CampSquareAt(x, y)) {
    const uint8_t place = static_cast<uint8_t>(p);
    if (own != 0 && record->PlaceId(p) == own) SendWcgChangeCamp(record->PlaceCamp(p) == 1 ? 2 : 1, place);
    if (CreatorFlag && p >= 2) {
      if (Cells[static_cast<size_t>(p)].Closed != 0) SendWcgPlaceState(1, place);
      else if (record->PlaceId(p) != 0) SendWcgExpel(record->PlaceId(p), place);
      else SendWcgPlaceState(2, place);
    }
  }
  if (const int32_t q = ConfirmBoxAt(x, y)) {
    if (own != 0 && record->PlaceId(q) == own) {
      if (record->PlaceConfirmed(q) == 0) SendWcgConfirm(static_cast<uint8_t>(q));
      else SendWcgWithdraw(static_cast<uint8_t>(q));
    }
  }
  if (CreatorFlag && OnStatusText(x, y))
    SendWcgMode(static_cast<uint8_t>(Mode < wcg_sel_party::kStatusExempt ? Mode + 10 : Mode - 10));
}

void TRov_WCGSelParty::Draw(const TPaintContext& ctx) {
  using namespace wcg_sel_party;
  const auto pic = [&](const char* name, int32_t x, int32_t y) {
    if (CachePicDB) CachePicDB->DrawPicture(UiPicture(name), ctx.Target, x, y, 1);
  };
  const auto part = [&](const char* name, int32_t x, int32_t y, const TRect& r) {
    if (CachePicDB) CachePicDB->DrawPictureRect(UiPicture(name), ctx.Target, x, y, r, 1);
  };
  if (CachePicDB) CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
  pic("cser_6", Left + 32, Top + 396);
  for (const int32_t dx : {0, 241}) {
    WcgText(ctx, Left + 96 + dx, Top + 30, "玩家名称", 0, kGreen, true);
    WcgText(ctx, Left + 206 + dx, Top + 30, "阵营", 0, kGreen, true);
  }
  for (const int32_t x : {Left + 30, Left + 265}) {
    WcgText(ctx, x, Top + 17, "确", 0, kYellow, true);
    WcgText(ctx, x, Top + 38, "认", 0, kYellow, true);
  }
  const TCrossServerTable* record = Record();
  const int32_t own = OwnId();
  for (int32_t i = 0; i < 8; ++i) {
    const int32_t y0 = Top + 55 + 40 * i;
    for (const bool right : {false, true}) {
      const int32_t p = PlaceOf(i, right);
      const TWCGMemberCell& cell = Cells[static_cast<size_t>(p)];
      const int32_t id = record ? record->PlaceId(p) : 0;
      part("cser_4", Left + (right ? 291 : 54), y0, TRect{0, 0, 120, 35});
      part("cser_4", Left + (right ? 382 : 145), y0, TRect{120, 0, 180, 35});
      pic("cser_8", Left + (right ? 450 : 213), y0 + 5);
      if (id != 0) pic(record->PlaceCamp(p) == 2 ? "color_y2" : "color_b1", Left + (right ? 452 : 215), y0 + 7);
      pic(record && record->PlaceConfirmed(p) ? "ash010" : "ash009", Left + (right ? 266 : 29), y0 + 5);
      if (!cell.Name.empty()) {
        if (own != 0 && id == own) pic("wcsel_r", Left + (right ? 291 : 54), y0);
        WcgText(ctx, Left + (right ? 304 : 64), y0 + 11, cell.Name, 0, kWhite);
      }
      if (cell.Closed) {
        pic("wcsel_c", Left + (right ? 296 : 59), y0 + 5);
        WcgText(ctx, Left + (right ? 448 : 210), y0 + 9, kClosedLabel, 0, kGreen);
      }
    }
  }
  WcgText(ctx, Left + 25, Top + 375, "《 ◎确认选择；■选择阵营 》", 0, kWhite);
  WcgText(ctx, Left + 40, Top + 408, kMapSizes[(Mode % 10) <= 2 ? Mode % 10 : 0], 0, kYellow, true);
  if (Mode < kStatusExempt) WcgText(ctx, Left + 138, Top + 408, "『一般状态』", kGreen, kBlue);
  else WcgText(ctx, Left + 138, Top + 408, "『状态免除』", 0, kYellow);
  if (CreatorFlag) WcgText(ctx, Left + 254, Top + 375, "※点选其他■即关闭该阵营栏位", 0, kOrange);
}

void TRov_WCGSelParty::PaintHover(const TPaintContext& ctx, int32_t x, int32_t y) {
  using namespace wcg_sel_party;
  const TCrossServerTable* record = Record();
  const int32_t own = OwnId();
  for (int32_t i = 0; i < 8; ++i) {
    const int32_t y0 = Top + 55 + 40 * i;
    for (const bool right : {false, true}) {
      const int32_t p = PlaceOf(i, right);
      const TWCGMemberCell& cell = Cells[static_cast<size_t>(p)];
      if (cell.Name.empty()) continue;
      const int32_t left = Left + (right ? 291 : 54);
      if (x >= left && x < left + 150 && y >= y0 && y < y0 + 35) {
        const bool ownPlace = own != 0 && record && record->PlaceId(p) == own;
        if (!ownPlace && CachePicDB) CachePicDB->DrawPicture(UiPicture("wcsel_b"), ctx.Target, left, y0, 1);
        const std::string t = "『" + cell.ShortServerName + "  " + kWinsLabel + std::to_string(cell.Wins) + " " +
                              kLossesLabel + std::to_string(cell.Losses) + " " + "名次：" + std::to_string(cell.Rank) +
                              "』";
        if (right) WcgText(ctx, Left + 200, y0, t, kWhite, kBlue);
        else WcgText(ctx, Left + 154, y0, t, kGreen, kBlue);
      }
      if (ConfirmBoxAt(x, y) == p) {
        const bool confirmed = record && record->PlaceConfirmed(p);
        WcgText(ctx, Left + (right ? 259 : 22), Top + 70 + 40 * i, confirmed ? "已确认" : "未确认",
                confirmed ? kYellow : kRed, 0);
      }
    }
  }
  if (CreatorFlag && OnStatusText(x, y))
    WcgText(ctx, Left + 138, Top + 408, Mode < kStatusExempt ? "『一般状态』" : "『状态免除』", kRed, 0);
}

void TRov_WCGSelParty::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  Draw(ctx);
  PaintHover(ctx, ctx.MouseX, ctx.MouseY);
  if (Contains(ctx.MouseX, ctx.MouseY)) ctx.Claim(this);
  PaintChildren(ctx);
}
