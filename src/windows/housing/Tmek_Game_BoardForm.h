#pragma once
// The house game board ("请 点 选 想 要 玩 的 游 戏"): the 30 small games a
// house's game table offers, twelve rows at a time; a click on a game's
// name starts that mini-game in the scene (Tqo_SceneCtrl::StartMiniGame)
// and closes the board. Row n (1-based) starts mini-game n for rows 1..9,
// n + 1 for rows 10..15 and n + 2 for rows 16..30 (ids 10 and 17 are never
// offered). A row's box is x 30 .. 12 x (name bytes), y 88 + 20 i .. 104 +
// 20 i of the window.
//
// One global instance (Game_BoardForm, nil while closed), made by its
// openers (the resident's click on the game table, the server's answer BC
// 2B, scene effect 209: OpenGameBoard), modal while shown, freed by Close.
// Layout: "ash004" 300 x 400 at (100, 50), border 8, the second border
// set; the track "scr004" in two pieces at the window's (239, 85) and
// (239, 125); cancel "flw003" ("flw003s" simplified) at (220, 350), 48 x
// 20; row buttons "scr007" (230, 60) and "scr008" (230, 318), 12 x 12;
// thumb "scr005" (231, 78), 10 x 10, 78..300.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/Tqo_Form.h"

class Tqo_Button;
class Tqo_ScrollButton;

class Tmek_Game_BoardForm : public Tqo_Form {
 public:
  static constexpr int32_t kLeft = 100, kTop = 50, kWidth = 300, kHeight = 400, kBorder = 8;
  static constexpr int32_t kRows = 12;
  static constexpr int32_t kGames = 30;
  static constexpr int32_t kThumbMin = 78, kThumbMax = 300;

  Tmek_Game_BoardForm();

  // The name of game row `row` (1..30); empty outside.
  static std::string GameName(int32_t row);
  // The mini-game id of row `row` (1..30); 0 outside.
  static int32_t MiniGameOfRow(int32_t row);
  // The 30 names listed, the rows shown; focused and modal.
  void Show();
  // The list freed, withdrawn and freed.
  void Close();
  void RowUp();
  void RowDown();
  void ThumbMoved();
  void PlaceThumb();
  // The 1-based row whose box holds the screen point; 0 for none.
  int32_t RowAt(int32_t x, int32_t y) const;

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;

  std::vector<std::string> Games;
  int32_t Count = 0;
  int32_t TopRow = 0;
  int32_t RowsShown = 0;
  int32_t TrackPicture = -1;
  Tqo_Button* CancelButton = nullptr;
  Tqo_Button* UpButton = nullptr;
  Tqo_Button* DownButton = nullptr;
  Tqo_ScrollButton* Thumb = nullptr;
};

extern Tmek_Game_BoardForm* Game_BoardForm;

// The board made and registered when there is none, then shown; the
// housing controller's game-board-in-use flag set.
void OpenGameBoard();
