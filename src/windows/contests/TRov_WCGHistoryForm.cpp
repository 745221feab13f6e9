#include "windows/contests/TRov_WCGHistoryForm.h"

#include <algorithm>

#include "core/Lifetime.h"
#include "media/Tqo_CachePicDB.h"
#include "media/TRect.h"
#include "session/CrossServerTables.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/Tqo_ScrollButton.h"
#include "ui/WidgetRoutines.h"
#include "windows/lists/ServerMoveList.h"
#include "world/NameCharRules.h"

namespace wcg_history {

using W = TRov_WCGHistoryForm;

const TTextStyle kNameStyle{.MaxBytes = 16, .TextColour = 0xFFE0, .BackColour = 0};

const TChildDecl kChildren[] = {
    {.Kind = TChildKind::Button, .Picture = {"scr007"}, .Bounds = {300, 72, 12, 12}, .Slot = ChildSlot<&W::UpButton>,
     .Event = Call<&W::ScrollUp>},
    {.Kind = TChildKind::Button, .Picture = {"scr008"}, .Bounds = {300, 350, 12, 12}, .Slot = ChildSlot<&W::DownButton>,
     .Event = Call<&W::ScrollDown>},
    {.Kind = TChildKind::CloseButton, .Picture = {"cls002"}, .Bounds = {300, 6, 16, 16}, .Slot = ChildSlot<&W::CloseBox>,
     .Event = Call<&W::Close>},
    {.Kind = TChildKind::Button, .Picture = {"clrball7", "clrball6"}, .Bounds = {120, 160, 70, 30},
     .Slot = ChildSlot<&W::QueryButton>, .Event = Call<&W::Query>},
    {.Kind = TChildKind::ScrollThumb, .Picture = {"cser_2"}, .Bounds = {298, 84, 15, 27}, .Slot = ChildSlot<&W::Thumb>,
     .Event = Call<&W::ThumbMoved>, .Release = Call<&W::PlaceThumb>, .ThumbMin = 84, .ThumbMax = 320, .Vertical = true},
    {.Kind = TChildKind::Editor, .Bounds = {40, 116, 150, 32}, .Slot = ChildSlot<&W::NameEditor>, .Style = &kNameStyle},
};

constexpr uint16_t kRed = 0xF800, kGreen = 0x0540, kDark = 0x0841, kBlue = 0x001F, kYellow = 0xFFE0;
// BIG5 bytes, drawn as they are: 敗戰場數.
const char kLossesLabel[] = "\xB1\xD1\xBE\xD4\xB3\xF5\xBC\xC6";

}  // namespace wcg_history

TRov_WCGHistoryForm::TRov_WCGHistoryForm() {
  using namespace wcg_history;
  SetBounds(kLeft, kTop, kWidth, kHeight);
  SetBorderWidth(8);
  UseBorderSet2();
  PictureId = UiPicture("ash004");
  BuildChildren(this, kChildren);
  if (CloseBox) CloseBox->HidesOwner = false;
  List.RowLimit = 14;
  List.ThumbMin = 84;
  List.ThumbMax = 320;
  List.Thumb = Thumb;
}

void TRov_WCGHistoryForm::ClearRows() {
  Lines.clear();
  ShortServers.clear();
  Wins.clear();
  Losses.clear();
  Ranks.clear();
}

void TRov_WCGHistoryForm::AddRow(const std::string& line, const std::string& server, int32_t wins, int32_t losses,
                                 int32_t rank) {
  Lines.push_back(line);
  ShortServers.push_back(server);
  Wins.push_back(wins);
  Losses.push_back(losses);
  Ranks.push_back(rank);
}

void TRov_WCGHistoryForm::HideQueryParts() {
  if (QueryButton) QueryButton->SetBounds(0, 0, 0, 0);
  if (NameEditor) NameEditor->SetBounds(0, 0, 0, 0);
}

void TRov_WCGHistoryForm::Finish(int32_t count) {
  List.Refill(count);
  if (MenuHandler) MenuHandler->SetFocus(this);
  else SetVisible(true);
}

void TRov_WCGHistoryForm::ShowRanking(int32_t mode, int32_t limit) {
  ClearRows();
  Mode = static_cast<uint8_t>(mode);
  if (!Session) return Finish(0);
  const TCrossServerRanking& ranking = Session->CrossServerRanking;
  if (mode == 0) {
    int32_t n = 0;
    for (int32_t k = 1; k <= TCrossServerRanking::kRecords && n < limit; ++k) {
      const TCrossServerRankRecord& r = ranking.Record(k);
      if (r.Empty()) continue;
      ++n;
      const std::string server = ShortenName(r.ServerName());
      AddRow(server + "  " + r.PlayerName(), server, r.Wins(), r.Losses(), n);
    }
    HideQueryParts();
    return Finish(static_cast<int32_t>(Lines.size()));
  }
  List.RowLimit = 8;
  List.ThumbMax = 204;
  if (Thumb) Thumb->SetMax(204);
  if (DownButton) DownButton->SetBounds(300, 230, 12, 12);
  // The query page needs its button and editor, hidden by an earlier list.
  if (QueryButton) QueryButton->SetBounds(120, 160, 70, 30);
  if (NameEditor) NameEditor->SetBounds(40, 116, 150, 32);
  for (int32_t k = 1; k <= TCrossServerRanking::kRecords; ++k) {
    const TCrossServerRankRecord& r = ranking.Record(k);
    if (!r.Empty()) AddRow(r.PlayerName(), ShortenName(r.ServerName()), r.Wins(), r.Losses(), r.Rank());
  }
  LoadServerList();
  if (MenuHandler && NameEditor) MenuHandler->SetFocus(NameEditor);
  Finish(static_cast<int32_t>(ServerList.size()));
}

void TRov_WCGHistoryForm::ShowRecords(int32_t count, const std::string& data) {
  ClearRows();
  Mode = 2;
  const size_t whole = data.size() / TCrossServerRankRecord::kBytes;
  const size_t n = std::min<size_t>(whole, static_cast<size_t>(std::max(count, 0)));
  for (size_t i = 0; i < n; ++i) {
    const TCrossServerRankRecord r = TCrossServerRankRecord::FromBytes(
        data.substr(i * TCrossServerRankRecord::kBytes, TCrossServerRankRecord::kBytes));
    const std::string server = ShortenName(r.ServerName());
    AddRow(server + "  " + r.PlayerName(), server, r.Wins(), r.Losses(), r.Rank());
  }
  HideQueryParts();
  Finish(static_cast<int32_t>(Lines.size()));
}

void TRov_WCGHistoryForm::LoadServerList() {
  ServerList.clear();
  for (const TServerListEntry& e : ReadServerListFile()) ServerList.push_back(e.Name.substr(0, kServerEntryBytes));
}

void TRov_WCGHistoryForm::Query() {
  Result = kNotShown;
  if (Selected < 0 || Selected >= static_cast<int32_t>(ServerList.size())) return Notice("请选择伺服器");
  const std::string name = NameEditor ? NameEditor->Text : std::string();
  if (name.empty()) return Notice("请输入正确名称");
  Result = kNotFound;
  const std::string& server = ServerList[static_cast<size_t>(Selected)];
  for (size_t i = 0; i < Lines.size(); ++i) {
    if (Lines[i] != name || ShortServers[i] != server) continue;
    Selected = -1;
    if (NameEditor) NameEditor->SetText(std::string());
    Result = static_cast<int32_t>(i);
    return;
  }
}

void TRov_WCGHistoryForm::Close() {
  ClearRows();
  if (MenuHandler) {
    MenuHandler->SetModal(false, nullptr);
    MenuHandler->RemoveWindow(this);
  }
  if (Rov_WCGHistoryForm == this) FreeGlobalLater(Rov_WCGHistoryForm);
}

void TRov_WCGHistoryForm::MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) {
  Tqo_Form::MouseDown(button, shift, x, y);
  if (Rov_WCGHistoryForm != this) return;
  Selected = -1;
  if (Mode != 1) return;
  const int32_t r = List.RowAt(Left, Top, 240, 300, x, y);
  if (r >= 0) Selected = r + List.Position;
}

void TRov_WCGHistoryForm::Draw(const TPaintContext& ctx) {
  using namespace wcg_history;
  if (CachePicDB) {
    CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
    CachePicDB->DrawPictureRect(PictureId, ctx.Target, Left + 240, Top, TRect{200, 0, 300, 400}, 1);
  }
  static const char* const kTitles[3] = {"【武林风云榜】", "【个人战绩】", "【个人战绩】"};
  WcgText(ctx, Left + 82 + 10 * Mode, Top + 20, kTitles[Mode <= 2 ? Mode : 0], 0, kRed, false, true);
  if (Mode != 1) {
    const int32_t y = Top + 56;
    WcgText(ctx, Left + 16, y, "名次", 0, kGreen, true);
    WcgText(ctx, Left + 60, y, "伺服器", 0, kGreen, true);
    WcgText(ctx, Left + 140, y, "玩家名称", 0, kGreen, true);
    WcgText(ctx, Left + 254, y, "胜利场数", 0, kGreen, true);
    return;
  }
  if (CachePicDB) CachePicDB->DrawPictureRect(UiPicture("sghost03"), ctx.Target, Left + 35, Top + 120, TRect{0, 0, 175, 34}, 1);
  WcgText(ctx, Left + 36, Top + 100, "请输入欲查询的玩家名称", 0, kDark);
  WcgText(ctx, Left + 220, Top + 56, "请选择伺服器", 0, kDark);
  if (Result == kNotFound) {
    WcgText(ctx, Left + 70, Top + 220, "查无此玩家", 0, kBlue, false, true);
  } else if (Result >= 0 && Result < static_cast<int32_t>(Lines.size())) {
    const size_t r = static_cast<size_t>(Result);
    WcgText(ctx, Left + 30, Top + 255, WcgTrimmed(Lines[r]), 0, kBlue, false, true);
    WcgText(ctx, Left + 30, Top + 285, "胜利场数：" + std::to_string(Wins[r]), 0, kBlue, false, true);
    WcgText(ctx, Left + 30, Top + 315, std::string(kLossesLabel) + "：" + std::to_string(Losses[r]), 0, kBlue, false, true);
    if (Ranks[r] < 1) WcgText(ctx, Left + 30, Top + 345, CrossServerRankText(Ranks[r]), 0, kRed, false, true);
    else WcgText(ctx, Left + 30, Top + 345, "名次：" + std::to_string(Ranks[r]), 0, kBlue, false, true);
  }
}

void TRov_WCGHistoryForm::Paint(const TPaintContext& ctx) {
  using namespace wcg_history;
  if (!Visible) return;
  Draw(ctx);
  for (int32_t r = 0; r < List.VisibleRows; ++r) {
    const int32_t i = r + List.Position;
    const int32_t y = TWcgListScroll::RowY(Top, r);
    if (Mode != 1) {
      if (i >= static_cast<int32_t>(Lines.size())) break;
      const size_t k = static_cast<size_t>(i);
      const std::string rank = std::to_string(Ranks[k]), wins = std::to_string(Wins[k]);
      WcgText(ctx, WcgRightAligned(Left + 40, rank), y, rank, 0, kBlue);
      WcgText(ctx, Left + 60, y, Lines[k], 0, kBlue);
      WcgText(ctx, WcgRightAligned(Left + 290, wins), y, wins, 0, kBlue);
      continue;
    }
    if (i >= static_cast<int32_t>(ServerList.size())) break;
    const std::string entry = WcgTrimmed(ServerList[static_cast<size_t>(i)]);
    if (i == Selected) WcgText(ctx, Left + 240, y, entry, 0, kYellow, true);
    else if (List.RowAt(Left, Top, 240, 300, ctx.MouseX, ctx.MouseY) == r) WcgText(ctx, Left + 240, y, entry, kRed, kYellow);
    else WcgText(ctx, Left + 240, y, entry, 0, kBlue);
  }
  if (Contains(ctx.MouseX, ctx.MouseY)) ctx.Claim(this);
  PaintChildren(ctx);
}
