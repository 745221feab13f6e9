#pragma once
// The gun loading window: the player moves bullets (item 58214) between
// the own bags and the magazine of one gun of the command panel's gun list,
// one bullet per request. One global instance (mek_GunBulletLoaded), nil
// while it is closed; OpenGunLoadWindow makes it for the gun the list's
// line names and shows it modal; only its close box closes it.
//
// Layout: "lote06" 570 x 449 at (160, 30); the decorations "bullet05"
// (59, 31), "bullet01" (11, 11), "bullet02" (530, 11), "bullet03"
// (11, 408) and "bullet04" (530, 408); the close box "cls002" (525, 25).
// The bullet grid "market03" at (35, 202), 232 x 168: 4 rows of 5 cells
// with a scroll bar, grid kind 1, no swapping; one cell per bullet of the
// own third bag. The magazine grid at (387, 200), one column of one cell a
// row, grid kind 2, no swapping: capacity 1-3 that many rows with a frame
// "itmcell" each at (385, 200), (385, 241), (385, 283); capacity 4 and more
// 4 rows with frames at (385, 200), (385, 242), (385, 283), (385, 325), a
// scroll bar and "itmscrl" at (429, 200). The capacity (the bullets in the
// magazine plus the space left, one byte) is fixed when the window is made.
//
// Texts (small font, 20-pixel lines wrapped at 210, colour 31), each frame
// from the selected gun's record: "枪枝名称: " + name (44, 25), "攻击范围: "
// + range (271, 258), "目前弹量: " + bullets in the magazine (271, 288),
// "剩余空间: " + space left (271, 318), and "剩余弹量: " + the window's own
// count of bag bullets (44, 178).
//
// Moves: a bullet dragged into the magazine (LoadDrop) or right-clicked in
// the bullet grid (LoadByRightClick) sends [A3 07]; one dragged into the
// bullet grid (UnloadDrop) or right-clicked in the magazine
// (UnloadByRightClick) sends [A3 08]; each carries the selected gun's id,
// extra and key. A load with no space left in the gun, or with the
// magazine's cells all filled, shows "你的枪枝已无法再装填子弹了" and sends
// nothing. A right-click move within 500 ms of game clock after the last
// one is ignored. The cells move at once and the window keeps its own bag
// count; the server's answers (190/9 and 190/10, handlers/CoupleMessages)
// update the gun record, which the texts show.
// Least version: nothing opens it: the command, key or item that shows the panel's gun list is not known
#include <cstdint>
#include <string>

#include "ui/Tqo_Form.h"

class TDru_Grid;
class Tqo_CloseButton;
struct TDru_GridCell;

class Tmek_GunBulletLoaded : public Tqo_Form {
 public:
  static constexpr int32_t kLeft = 160, kTop = 30, kWidth = 570, kHeight = 449;
  static constexpr int32_t kBulletGridX = 35, kBulletGridY = 202, kBulletGridWidth = 232, kBulletGridHeight = 168;
  static constexpr int32_t kBulletRows = 4, kBulletColumns = 5;
  static constexpr int32_t kMagazineX = 387, kMagazineY = 200, kMagazineCellSize = 44;
  static constexpr int32_t kMostMagazineRows = 4;
  static constexpr uint8_t kBulletGridKind = 1, kMagazineGridKind = 2;
  static constexpr uint16_t kBullet = 58214;
  static constexpr uint16_t kBulletExtra = 0;
  static constexpr uint8_t kBulletKey = 200;
  static constexpr uint32_t kRightClickPauseMs = 500;
  static constexpr uint16_t kTextColour = 31;
  static constexpr int32_t kBulletBag = 3;

  Tmek_GunBulletLoaded();

  // Makes the window for gun `gunIndex` (1-based) of the command panel's
  // list: the index becomes the panel's selected gun, the bullet grid gets
  // a cell per bag bullet (counted), the magazine grid its rows by capacity
  // and a bullet cell per bullet in the magazine; the last move is now.
  void Create(int32_t gunIndex);
  // Focuses the window and makes it modal.
  void Show();
  // The close box: modal state released, out of the window manager, freed
  // after the running handler (the global is cleared at once).
  void CloseWindow();

  // The grids' events (true: the grid moves the dropped cell).
  bool LoadDrop(const TDru_GridCell& item, const std::string& source);
  bool UnloadDrop(const TDru_GridCell& item, const std::string& source);
  void LoadByRightClick(const TDru_GridCell& cell);
  void UnloadByRightClick(const TDru_GridCell& cell);

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;

  // The magazine rows the capacity gives: 0..3 as many, 4 and more 4.
  static int32_t MagazineRows(int32_t capacity);

  int32_t GunIndex = 0;
  uint8_t Capacity = 0;
  int32_t BagBullets = 0;
  uint32_t LastMoveTime = 0;
  TDru_Grid* BulletGrid = nullptr;
  TDru_Grid* MagazineGrid = nullptr;
  Tqo_CloseButton* CloseBox = nullptr;

 private:
  // A load is possible: space left in the selected gun and a free place in
  // the magazine; else the notice and false.
  bool CanLoad() const;
  // Filled cells of the magazine grid.
  int32_t MagazineBullets() const;
  // [A3 07] or [A3 08] for the selected gun; false without its record.
  bool SendBullet(bool load) const;
  // The right-click's pause of 500 ms has run out.
  bool RightClickReady() const;
  void SetUpGrids();
  int32_t backPicture_ = -1;
  int32_t cellFrame_ = -1;
  int32_t scrollFrame_ = -1;
  int32_t decorations_[5] = {-1, -1, -1, -1, -1};
};

extern Tmek_GunBulletLoaded* mek_GunBulletLoaded;

// The pick of the command panel's gun list: with no bullet in the own
// third bag and none in the chosen gun, the notice
// "你身上没有子弹可装填, 这把枪也没有子弹可取出"; otherwise the window is made
// for that gun (when it is not open) and shown. An index outside the list
// does nothing.
void OpenGunLoadWindow(int32_t gunIndex);
