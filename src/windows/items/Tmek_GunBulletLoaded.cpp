#include "windows/items/Tmek_GunBulletLoaded.h"

#include <algorithm>
#include <array>

#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "requests/Tqo_MsgSender.h"
#include "session/TNoteLog.h"
#include "ui/StageWindows.h"
#include "ui/TDru_Grid.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "world/role/Tqo_Role.h"

Tmek_GunBulletLoaded* mek_GunBulletLoaded = nullptr;

namespace gun_bullet_loaded {

using G = Tmek_GunBulletLoaded;

// The captions that tell the two grids apart as drag sources.
constexpr const char* kBulletCaption = "bullets";
constexpr const char* kMagazineCaption = "magazine";

constexpr const char* kNoSpace = "你的枪枝已无法再装填子弹了";
constexpr const char* kNothingToMove = "你身上没有子弹可装填, 这把枪也没有子弹可取出";

// The five labels: name, range, bag bullets, bullets in the magazine,
// space left.
constexpr std::array<const char*, 5> kLabels = {"枪枝名称: ", "攻击范围: ", "剩余弹量: ", "目前弹量: ", "剩余空间: "};
enum Label { kNameLabel, kRangeLabel, kBagLabel, kMagazineLabel, kSpaceLabel };
struct TTextPlace {
  int32_t X, Y;
};
constexpr TTextPlace kNamePlace{44, 25}, kRangePlace{271, 258}, kMagazinePlace{271, 288}, kSpacePlace{271, 318},
    kBagPlace{44, 178};
constexpr int32_t kLineHeight = 20, kWrapWidth = 210;

struct TDecoration {
  const char* Picture;
  int32_t X, Y;
};
constexpr std::array<TDecoration, 5> kDecorations = {
    {{"bullet05", 59, 31}, {"bullet01", 11, 11}, {"bullet02", 530, 11}, {"bullet03", 11, 408}, {"bullet04", 530, 408}}};

// The magazine frames: up to three rows, or the four of a scrolling one.
constexpr int32_t kFrameX = 385;
constexpr std::array<int32_t, 3> kShortFrameYs = {200, 241, 283};
constexpr std::array<int32_t, 4> kLongFrameYs = {200, 242, 283, 325};
constexpr int32_t kScrollFrameX = 429, kScrollFrameY = 200;

// The scroll bars, relative to their grids: the bullet grid's right of its
// five columns, the magazine's over its "itmscrl".
constexpr int32_t kBulletBarX = G::kBulletColumns * TDru_Grid::kCellPitch + 2, kBulletBarWidth = 30;
constexpr int32_t kMagazineBarX = kScrollFrameX - G::kMagazineX, kMagazineBarWidth = 16;
constexpr int32_t kArrowHeight = 16;

const TChildDecl kChildren[] = {
    {.Kind = TChildKind::CloseButton, .Picture = {"cls002"}, .Bounds = {525, 25, 16, 16},
     .Slot = ChildSlot<&G::CloseBox>, .Event = Call<&G::CloseWindow>},
    {.Bounds = {G::kBulletGridX, G::kBulletGridY, G::kBulletGridWidth, G::kBulletGridHeight},
     .Caption = kBulletCaption, .Slot = ChildSlot<&G::BulletGrid>, .Create = NewChild<TDru_Grid>},
    {.Bounds = {G::kMagazineX, G::kMagazineY, G::kMagazineCellSize, G::kMagazineCellSize},
     .Caption = kMagazineCaption, .Slot = ChildSlot<&G::MagazineGrid>, .Create = NewChild<TDru_Grid>},
};

// A bar of `height` pixels at x `left` of its grid: arrows at both ends,
// the thumb travelling between them.
void AttachBar(TDru_Grid& grid, int32_t left, int32_t width, int32_t height, int32_t rows) {
  grid.AttachScrollBar({left, 0, width, height}, {left, 0, width, kArrowHeight},
                       {left, height - kArrowHeight, width, kArrowHeight}, {left, kArrowHeight, width, kArrowHeight},
                       rows, std::max(0, height - 3 * kArrowHeight));
}

// The panel's selected gun record; nullptr when the panel or the record is
// missing.
const Tqo_CommandForm::TGunSlot* SelectedGun() {
  if (!CommandForm) return nullptr;
  const int32_t index = CommandForm->SelectedGunSlot;
  if (index < 1 || static_cast<size_t>(index) > CommandForm->GunSlots.size()) return nullptr;
  return &CommandForm->GunSlots[static_cast<size_t>(index - 1)];
}

bool HasBagBullet() { return Role && Role->FindBagItemIndex(G::kBullet) >= 0; }

void Text(const TPaintContext& ctx, int32_t left, int32_t top, TTextPlace at, const std::string& text) {
  ChineseText->DrawText(left + at.X, top + at.Y, 1, ctx.Target, text, kLineHeight, kWrapWidth, 0, G::kTextColour, 0);
}

}  // namespace gun_bullet_loaded

Tmek_GunBulletLoaded::Tmek_GunBulletLoaded() {
  using namespace gun_bullet_loaded;
  SetBounds(kLeft, kTop, kWidth, kHeight);
  backPicture_ = UiPicture("lote06");
  cellFrame_ = UiPicture("itmcell");
  scrollFrame_ = UiPicture("itmscrl");
  for (size_t i = 0; i < kDecorations.size(); ++i) decorations_[i] = UiPicture(kDecorations[i].Picture);
  BuildChildren(this, kChildren);
  // The window closes itself; the box need not hide it afterwards.
  if (CloseBox) CloseBox->HidesOwner = false;
  SetUpGrids();
}

int32_t Tmek_GunBulletLoaded::MagazineRows(int32_t capacity) {
  return std::clamp(capacity, 0, kMostMagazineRows);
}

void Tmek_GunBulletLoaded::SetUpGrids() {
  using namespace gun_bullet_loaded;
  if (BulletGrid) {
    BulletGrid->SetPicture("market03");
    BulletGrid->Setup(kBulletRows, kBulletColumns, kBulletGridKind, 1);
    BulletGrid->NoSwap = true;
    AttachBar(*BulletGrid, kBulletBarX, kBulletBarWidth, kBulletRows * TDru_Grid::kCellPitch, kBulletRows);
    BulletGrid->OnDrop = [this](const TDru_GridCell& item, const std::string& source, int32_t, bool) {
      return UnloadDrop(item, source);
    };
    BulletGrid->OnRightClick = [this](const TDru_GridCell& cell, int32_t) { LoadByRightClick(cell); };
  }
  if (MagazineGrid) {
    MagazineGrid->NoSwap = true;
    MagazineGrid->OnDrop = [this](const TDru_GridCell& item, const std::string& source, int32_t, bool) {
      return LoadDrop(item, source);
    };
    MagazineGrid->OnRightClick = [this](const TDru_GridCell& cell, int32_t) { UnloadByRightClick(cell); };
  }
}

void Tmek_GunBulletLoaded::Create(int32_t gunIndex) {
  using namespace gun_bullet_loaded;
  GunIndex = gunIndex;
  if (CommandForm) CommandForm->SelectedGunSlot = gunIndex;
  const Tqo_CommandForm::TGunSlot* gun = SelectedGun();
  const int32_t inMagazine = gun ? gun->Second : 0;
  Capacity = static_cast<uint8_t>(gun ? gun->Second + gun->Third : 0);
  BagBullets = 0;
  if (BulletGrid) {
    BulletGrid->ResetTab(1, kBulletRows * kBulletColumns);
    if (Role) {
      const Tqo_Role::TBag& bag = Role->Bags[kBulletBag];
      for (int32_t i = 0; i < bag.Length && i < Tqo_Role::kBagSlots; ++i) {
        const TBagSlot& slot = bag.Slots[static_cast<size_t>(i)];
        if (slot.ItemId != kBullet) continue;
        BulletGrid->AddCell(1, slot.ItemId, static_cast<uint16_t>(slot.Extra), slot.Key, slot.State);
        ++BagBullets;
      }
    }
  }
  if (MagazineGrid) {
    const int32_t rows = MagazineRows(Capacity);
    const bool scrolls = Capacity >= kMostMagazineRows;
    const int32_t height = rows * TDru_Grid::kCellPitch;
    MagazineGrid->SetBounds(kMagazineX, kMagazineY, scrolls ? kMagazineBarX + kMagazineBarWidth : kMagazineCellSize,
                            std::max(height, 0));
    MagazineGrid->Setup(rows, 1, kMagazineGridKind, 1);
    if (scrolls) AttachBar(*MagazineGrid, kMagazineBarX, kMagazineBarWidth, height, rows);
    MagazineGrid->ResetTab(1, Capacity);
    for (int32_t i = 0; i < std::min<int32_t>(inMagazine, Capacity); ++i)
      MagazineGrid->AddCell(1, kBullet, kBulletExtra, kBulletKey, 0);
  }
  LastMoveTime = GameClockMs();
}

void Tmek_GunBulletLoaded::Show() {
  SetVisible(true);
  if (!MenuHandler) return;
  MenuHandler->SetFocus(this);
  MenuHandler->SetModal(true, this);
}

// Runs inside the close box's handler: the window leaves the manager at
// once and is freed after the handler.
void Tmek_GunBulletLoaded::CloseWindow() {
  WithdrawWindow(this);
  if (mek_GunBulletLoaded == this) FreeGlobalLater(mek_GunBulletLoaded);
}

int32_t Tmek_GunBulletLoaded::MagazineBullets() const {
  const std::vector<TDru_GridCell>* cells = MagazineGrid ? MagazineGrid->Tab(1) : nullptr;
  if (!cells) return 0;
  return static_cast<int32_t>(std::count_if(cells->begin(), cells->end(), [](const TDru_GridCell& c) { return c.Occupied != 0; }));
}

// The gun's own space and the window's magazine both must have room: a
// magazine made for capacity 0 takes nothing, and quick drags before the
// server's answers cannot overfill it.
bool Tmek_GunBulletLoaded::CanLoad() const {
  const Tqo_CommandForm::TGunSlot* gun = gun_bullet_loaded::SelectedGun();
  if (!gun) return false;
  if (gun->Third == 0 || MagazineBullets() >= Capacity) {
    Notice(gun_bullet_loaded::kNoSpace);
    return false;
  }
  return true;
}

bool Tmek_GunBulletLoaded::SendBullet(bool load) const {
  const Tqo_CommandForm::TGunSlot* gun = gun_bullet_loaded::SelectedGun();
  if (!gun) return false;
  if (MsgSender) {
    const int32_t extra = static_cast<uint16_t>(gun->Extra);
    if (load) MsgSender->SendGunLoad(gun->ItemId, extra, gun->Key);
    else MsgSender->SendGunUnload(gun->ItemId, extra, gun->Key);
  }
  return true;
}

bool Tmek_GunBulletLoaded::RightClickReady() const { return GameClockMs() - LastMoveTime >= kRightClickPauseMs; }

bool Tmek_GunBulletLoaded::LoadDrop(const TDru_GridCell& item, const std::string& source) {
  if (source != gun_bullet_loaded::kBulletCaption || item.ItemId != kBullet) return false;
  if (!CanLoad() || !SendBullet(true)) return false;
  --BagBullets;
  return true;
}

bool Tmek_GunBulletLoaded::UnloadDrop(const TDru_GridCell& item, const std::string& source) {
  if (source != gun_bullet_loaded::kMagazineCaption || item.ItemId != kBullet) return false;
  if (!SendBullet(false)) return false;
  ++BagBullets;
  return true;
}

void Tmek_GunBulletLoaded::LoadByRightClick(const TDru_GridCell& cell) {
  if (!cell.Occupied || cell.ItemId != kBullet || !RightClickReady()) return;
  if (!CanLoad() || !SendBullet(true)) return;
  --BagBullets;
  if (BulletGrid) BulletGrid->RemoveCell(cell.ItemId, cell.Extra, -1, 1, cell.Key);
  if (MagazineGrid) MagazineGrid->AddCell(1, cell.ItemId, cell.Extra, cell.Key, cell.State);
  LastMoveTime = GameClockMs();
}

void Tmek_GunBulletLoaded::UnloadByRightClick(const TDru_GridCell& cell) {
  if (!cell.Occupied || cell.ItemId != kBullet || !RightClickReady()) return;
  if (!SendBullet(false)) return;
  ++BagBullets;
  if (MagazineGrid) MagazineGrid->RemoveCell(cell.ItemId, cell.Extra, -1, 1, cell.Key);
  if (BulletGrid) BulletGrid->AddCell(1, cell.ItemId, cell.Extra, cell.Key, cell.State);
  LastMoveTime = GameClockMs();
}

void Tmek_GunBulletLoaded::Draw(const TPaintContext& ctx) {
  using namespace gun_bullet_loaded;
  if (!CachePicDB) return;
  CachePicDB->DrawPicture(backPicture_, ctx.Target, Left, Top, 1);
  for (size_t i = 0; i < kDecorations.size(); ++i)
    CachePicDB->DrawPicture(decorations_[i], ctx.Target, Left + kDecorations[i].X, Top + kDecorations[i].Y, 1);
  if (Capacity >= kMostMagazineRows) {
    for (int32_t y : kLongFrameYs) CachePicDB->DrawPicture(cellFrame_, ctx.Target, Left + kFrameX, Top + y, 1);
    CachePicDB->DrawPicture(scrollFrame_, ctx.Target, Left + kScrollFrameX, Top + kScrollFrameY, 1);
  } else {
    for (int32_t i = 0; i < Capacity; ++i)
      CachePicDB->DrawPicture(cellFrame_, ctx.Target, Left + kFrameX, Top + kShortFrameYs[static_cast<size_t>(i)], 1);
  }
}

void Tmek_GunBulletLoaded::Paint(const TPaintContext& ctx) {
  using namespace gun_bullet_loaded;
  if (!Visible) return;
  Draw(ctx);
  if (Contains(ctx.MouseX, ctx.MouseY)) ctx.Claim(this);
  PaintChildren(ctx);
  if (!ChineseText) return;
  // The texts over the grids, from the record the server's answers update.
  Text(ctx, Left, Top, kBagPlace, kLabels[kBagLabel] + std::to_string(BagBullets));
  const Tqo_CommandForm::TGunSlot* gun = SelectedGun();
  if (!gun) return;
  Text(ctx, Left, Top, kNamePlace, kLabels[kNameLabel] + gun->Name);
  Text(ctx, Left, Top, kRangePlace, kLabels[kRangeLabel] + gun->Range);
  Text(ctx, Left, Top, kMagazinePlace, kLabels[kMagazineLabel] + std::to_string(gun->Second));
  Text(ctx, Left, Top, kSpacePlace, kLabels[kSpaceLabel] + std::to_string(gun->Third));
}

void OpenGunLoadWindow(int32_t gunIndex) {
  using namespace gun_bullet_loaded;
  if (!CommandForm || gunIndex < 1 || static_cast<size_t>(gunIndex) > CommandForm->GunSlots.size()) return;
  const Tqo_CommandForm::TGunSlot& gun = CommandForm->GunSlots[static_cast<size_t>(gunIndex - 1)];
  if (!HasBagBullet() && gun.Second == 0) {
    Notice(kNothingToMove);
    return;
  }
  if (!mek_GunBulletLoaded) {
    CreateGlobalWindow(mek_GunBulletLoaded, "mek_GunBulletLoaded", false);
    mek_GunBulletLoaded->Create(gunIndex);
  }
  mek_GunBulletLoaded->Show();
}
