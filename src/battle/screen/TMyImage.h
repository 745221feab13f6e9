#pragma once
// One picture layer of the battle screen: a named picture of the battle
// archives with the geometry of one cell of it (pictures hold strips and
// grids of equally sized cells: button looks, grid diamonds, animation
// frames). The battle pictures (battle/screen/BattlePictures.h) make every
// layer when the drawing surface is made and free them with it.
//
// The grid and the sprites draw `picture` onto the work picture; the panels
// draw the UI picture of the same name through the UI picture cache
// (`cacheId`) onto the screen.
#include <cstdint>
#include <memory>
#include <string>

#include "media/TRect.h"

class Tqo_Mem8bit;

class TMyImage {
 public:
  // Looks the name up in the UI picture cache and in the battle archives,
  // in their search order; a name no archive holds takes the first entry
  // of "pic\ScenePic.mrg", and without that archive the layer has no
  // picture (and draws nothing onto the work picture).
  explicit TMyImage(const std::string& name);
  ~TMyImage();
  TMyImage(const TMyImage&) = delete;
  TMyImage& operator=(const TMyImage&) = delete;

  // The source rectangle of cell (row, column): left = column x cellWidth
  // + offsetX, top = row x cellHeight + offsetY, cellWidth x cellHeight.
  void SetCell(int32_t row, int32_t column, int32_t offsetX, int32_t offsetY, int32_t cellWidth, int32_t cellHeight);
  // Sets the cell and draws it onto the work picture at (x, y) in `mode`:
  // 0 copy (colour key per keyFlags), 1 and 8 tinted 0x5000, 2 0x0640,
  // 3 0x0014, 4 0x5640, 5 0x5014, 6 0x194A, 7 0x5294, 9 0x0C80 (tints skip
  // the colour key and saturate per channel), 11 additive, any other mode
  // nothing. In war kind 28 a cell of column 9 is never drawn.
  void DrawCell(int32_t row, int32_t column, int32_t offsetX, int32_t offsetY, int32_t cellWidth, int32_t cellHeight,
                int32_t x, int32_t y, uint8_t keyFlags, int32_t mode);
  // Sets the cell and blends it onto the work picture (opacity 0..256,
  // above 256 as 256), colour key skipped.
  void DrawCellBlend(int32_t row, int32_t column, int32_t offsetX, int32_t offsetY, int32_t cellWidth,
                     int32_t cellHeight, int32_t x, int32_t y, int32_t opacity);
  // Sets the cell and adds it onto the work picture, colour key skipped.
  void DrawCellAdditive(int32_t row, int32_t column, int32_t offsetX, int32_t offsetY, int32_t cellWidth,
                        int32_t cellHeight, int32_t x, int32_t y);

  // Draws the rectangle of the named battle picture that starts at column
  // `limit`, row `first`, `repeat` pixels wide and `spacing` high, at (x, y)
  // with the colour key (the segment bars cut their length so).
  void DrawRepeatedCells(const std::string& picture, int32_t x, int32_t y, int32_t spacing, int32_t repeat,
                         int32_t first, int32_t limit);

  // --- The panels over the battle (BattlePanels.cpp) ------------------------------
  // Once per frame on the "Table2" layer, after the windows are painted:
  // reopens the command bar when the local fighter may act again, then
  // draws the command bar and the command menu onto the screen.
  void PanelsFrame();
  void DrawCommandBar();
  void DrawCommandMenu();

  // --- The battle grid (BattleGridDrawing.cpp) -------------------------------------
  // Once per frame on the "Chip2" layer: every cell in play and on the
  // screen with the command's range marks, the map marks, the structures
  // and the cell-mark lists; keeps each cell's screen position.
  void DrawGrid();
  // --- Over the grid and the fighters (BattleTexts.cpp) ---------------------------
  // The cursor cell with the name of the item lying there.
  void DrawCursorCell();
  // Formation pictures, the game-master overview, countdowns and hints.
  void DrawInfoTexts();
  // Who speaks in story battles (on the "TalkWin2" layer).
  void DrawTalkPanel();

  // --- Fields --------------------------------------------------------------------
  std::string name;
  TRect sourceRect{};
  std::unique_ptr<Tqo_Mem8bit> picture;  // nil: no archive had the name
  int32_t cacheId = -1;                  // the UI cache's picture; -1 none
  uint16_t frameCounter = 0;             // an animated layer's frame
  int32_t offsetX = 0, offsetY = 0;
  int32_t column = 0, row = 0;
  int32_t cellWidth = 0, cellHeight = 0;
};
