#pragma once
// The maze map: the picture "maze" at (200, 100) with the pieces the server
// has uncovered drawn over it, piece n ("maze_<n>", 1..18) at
// (Left + 60c - 8, Top + 30 + 90 x row) for row = (n - 1) div 6 and
// c = n - 6 x row. Whether a piece is uncovered is the control bar's switch
// flag n (TControlBarState::SwitchFlags[n - 1]), which opcode 169 sub-code
// 98 writes. The stage controller creates the window hidden with the game
// windows, except on the alternate server.
//
// Clicking the maze map item (41004) in the inventory shows it
// (ShowMazeMap): the window manager's MazeMapOpen is set and the window
// focused. While it is shown the next key press only hides it (the key
// reaches nothing else), and so does a press: outside a battle the window
// claims the mouse wherever it is (its size is 0, so no hit test could),
// so every press targets it. In a battle (scene mode 2) it draws nothing
// and claims nothing.
#include <array>
#include <cstdint>
#include <memory>

#include "ui/Tqo_Form.h"

class TMazeMapKeys;

class Trov_ShowMap : public Tqo_Form {
 public:
  static constexpr int32_t kLeft = 200, kTop = 100;
  static constexpr int32_t kPieces = 18, kPiecesPerRow = 6;
  static constexpr uint16_t kMazeMapItem = 41004;

  Trov_ShowMap();
  ~Trov_ShowMap() override;

  void Paint(const TPaintContext& ctx) override;
  // The screen point of piece n (1..18).
  static TPoint PiecePosition(int32_t piece);
  // Whether piece n (1..18) is uncovered; false without a control bar.
  static bool PieceShown(int32_t piece);
  // Hides the map at the end of the frame and clears MazeMapOpen.
  void HideMap();

  // The picture ids of "maze_1".."maze_18" (index 0 is piece 1) and of
  // "maze".
  std::array<int32_t, kPieces> PiecePictures{};
  int32_t MazePicture = -1;

 private:
  std::unique_ptr<TMazeMapKeys> keys_;
};

// The maze map item's click: sets MazeMapOpen and shows the map in front.
// Without the window (the alternate server) nothing happens: no flag is
// set that no key could clear.
void ShowMazeMap();

extern Trov_ShowMap* rov_ShowMap;
