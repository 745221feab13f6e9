#include "windows/housing/Tmek_Game_BoardForm.h"

#include <array>

#include "core/Lifetime.h"
#include "media/TRect.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "scene/Tqo_SceneCtrl.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_ScrollButton.h"
#include "ui/WidgetRoutines.h"
#include "world/housing/Tmek_homeHandle.h"

Tmek_Game_BoardForm* Game_BoardForm = nullptr;

namespace game_board {

using W = Tmek_Game_BoardForm;

constexpr uint16_t kBlue = 0x001F, kRed = 0xF800;
constexpr int32_t kNameX = 30, kNameY = 88, kRowStep = 20, kRowHeight = 16, kLineHeight = 16;

constexpr std::array<const char*, W::kGames> kGameNames = {
    " 1. 喝酒",     " 2. 点穴",     " 3. 闪身",       " 4. 下楼梯",   " 5. 抓麻雀",   " 6. 切纸",
    " 7. 抓毒物",   " 8. 骑神雕",   " 9. 绝情谷刺字", "11. 气功打鱼", "12. 采水果",   "13. 捉蜜蜂",
    "14. 接人",     "15. 游标逃跑", "16. 医病人",     "18. 打穴",     "19. 电流急急棒", "20. 对战方块",
    "21. 戒虫蛮",   "22. 找玄铁令", "23. 找小泥偶",   "24. 拼图",     "25. 抓麻雀2代", "26. 切纸2代",
    "27. 刺苍蝇",   "28. 比快刀",   "29. 比内力",     "30. 杀刺客",   "31. 过河",     "32. 找错误",
};

const TChildDecl kChildren[] = {
    {.Kind = TChildKind::Button, .Picture = {"flw003s", "flw003"}, .Bounds = {220, 350, 48, 20},
     .Slot = ChildSlot<&W::CancelButton>, .Event = Call<&W::Close>},
    {.Kind = TChildKind::Button, .Picture = {"scr007"}, .Bounds = {230, 60, 12, 12}, .Slot = ChildSlot<&W::UpButton>,
     .Event = Call<&W::RowUp>},
    {.Kind = TChildKind::Button, .Picture = {"scr008"}, .Bounds = {230, 318, 12, 12}, .Slot = ChildSlot<&W::DownButton>,
     .Event = Call<&W::RowDown>},
    {.Kind = TChildKind::ScrollThumb, .Picture = {"scr005"}, .Bounds = {231, W::kThumbMin, 10, 10},
     .Slot = ChildSlot<&W::Thumb>, .Event = Call<&W::ThumbMoved>, .Release = Call<&W::PlaceThumb>,
     .ThumbMin = W::kThumbMin, .ThumbMax = W::kThumbMax, .Vertical = true},
};

}  // namespace game_board

Tmek_Game_BoardForm::Tmek_Game_BoardForm() {
  SetBounds(kLeft, kTop, kWidth, kHeight);
  SetBorderWidth(kBorder);
  UseBorderSet2();
  PictureId = UiPicture("ash004");
  TrackPicture = UiPicture("scr004");
  BuildChildren(this, game_board::kChildren);
}

std::string Tmek_Game_BoardForm::GameName(int32_t row) {
  if (row < 1 || row > kGames) return {};
  return game_board::kGameNames[static_cast<size_t>(row - 1)];
}

int32_t Tmek_Game_BoardForm::MiniGameOfRow(int32_t row) {
  if (row < 1 || row > kGames) return 0;
  if (row <= 9) return row;
  if (row <= 15) return row + 1;
  return row + 2;
}

void Tmek_Game_BoardForm::Show() {
  Games.assign(game_board::kGameNames.begin(), game_board::kGameNames.end());
  Count = static_cast<int32_t>(Games.size());
  RowsShown = Count < TopRow + kRows ? Count : kRows;
  ShowModalWindow(this);
}

void Tmek_Game_BoardForm::Close() {
  Games.clear();
  WithdrawWindow(this);
  if (Game_BoardForm == this) FreeGlobalLater(Game_BoardForm);
}

void Tmek_Game_BoardForm::RowUp() {
  if (TopRow >= 1) --TopRow;
  PlaceThumb();
}

void Tmek_Game_BoardForm::RowDown() {
  if (TopRow < Count - kRows) ++TopRow;
  PlaceThumb();
}

void Tmek_Game_BoardForm::ThumbMoved() {
  if (Count <= kRows || !Thumb) return;
  TopRow = (Count - kRows) * (Thumb->Position() - kThumbMin) / (kThumbMax - kThumbMin);
}

void Tmek_Game_BoardForm::PlaceThumb() {
  if (!Thumb) return;
  if (Count <= kRows) return Thumb->SetPosition(kThumbMin);
  Thumb->SetPosition(kThumbMin + (kThumbMax - kThumbMin) * TopRow / (Count - kRows));
}

int32_t Tmek_Game_BoardForm::RowAt(int32_t x, int32_t y) const {
  using namespace game_board;
  for (int32_t i = 0; i < RowsShown; ++i) {
    const int32_t n = TopRow + i;
    if (n < 0 || n >= Count) break;
    const int32_t right = Left + 12 * static_cast<int32_t>(Games[static_cast<size_t>(n)].size());
    const int32_t top = Top + kNameY + kRowStep * i;
    if (x >= Left + kNameX && x < right && y >= top && y < top + kRowHeight) return n + 1;
  }
  return 0;
}

void Tmek_Game_BoardForm::Draw(const TPaintContext& ctx) {
  if (!CachePicDB) return;
  CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
  CachePicDB->DrawPictureRect(TrackPicture, ctx.Target, Left + 239, Top + 85, TRect{0, 0, 10, 40}, 1);
  CachePicDB->DrawPictureRect(TrackPicture, ctx.Target, Left + 239, Top + 125, TRect{0, 100, 10, 296}, 1);
}

void Tmek_Game_BoardForm::Paint(const TPaintContext& ctx) {
  using namespace game_board;
  if (!Visible) return;
  Draw(ctx);
  if (ChineseText) {
    ChineseText->DrawText(Left + 50, Top + 30, 1, ctx.Target, "请 点 选 想 要 玩 的 游 戏", kLineHeight, 312, 0, kBlue, 0);
    for (int32_t i = 0; i < RowsShown; ++i) {
      const int32_t n = TopRow + i;
      if (n < 0 || n >= Count) break;
      const std::string& name = Games[static_cast<size_t>(n)];
      const int32_t y = Top + kNameY + kRowStep * i;
      const int32_t boxWidth = 12 * static_cast<int32_t>(name.size()) - kNameX;
      const bool hot = ctx.MouseIn(Left + kNameX, y, boxWidth, kRowHeight);
      ChineseText->DrawText(Left + kNameX, y, 1, ctx.Target, name, kLineHeight, 12 * static_cast<int32_t>(name.size()), 0,
                            hot ? kRed : kBlue, 0);
    }
  }
  if (ctx.MouseIn(Left, Top, Width, Height)) ctx.Claim(this);
  PaintChildren(ctx);
}

void Tmek_Game_BoardForm::MouseDown(uint8_t, uint8_t, int32_t x, int32_t y) {
  const int32_t row = RowAt(x, y);
  if (row == 0) return;
  const int32_t game = MiniGameOfRow(row);
  if (SceneCtrl) SceneCtrl->StartMiniGame(game);
  Close();
}

void OpenGameBoard() {
  if (!Game_BoardForm) CreateGlobalWindow(Game_BoardForm, "Game_BoardForm", false);
  Game_BoardForm->Show();
  if (mek_homeHandle) mek_homeHandle->GameBoardInUse = 1;
}
