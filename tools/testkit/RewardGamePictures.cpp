#include "testkit/RewardGamePictures.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <tuple>
#include <utility>

#include "testkit/StablePictures.h"

namespace testkit {

const std::vector<int32_t> kSlotCellPictureNumbers = [] {
  // An empty cell, the coin prizes, the memory book; the first group's
  // shared pictures; the second group; the third group.
  std::vector<int32_t> n{0,     1,     58181, 34110, 34130, 34150, 34170, 34190, 34210, 34350, 34310,
                         34330, 34230, 34270, 34290, 34250, 28292, 28286, 28296, 28303, 28170, 28202,
                         28282, 28205, 28168, 58383, 31081, 28291, 28172, 44015, 28285, 28173};
  for (int32_t id = 45421; id <= 45440; ++id) n.push_back(id);
  return n;
}();

namespace reward_game_pictures {

constexpr uint16_t kPanel = Rgb565(40, 28, 56), kEdge = Rgb565(232, 192, 96), kInner = Rgb565(128, 96, 160);
constexpr uint16_t kCell = Rgb565(20, 14, 30), kCellEdge = Rgb565(168, 140, 200), kLight = Rgb565(255, 236, 64);
constexpr uint16_t kText = Rgb565(248, 232, 176), kDim = Rgb565(72, 64, 84), kLit = Rgb565(196, 60, 40);
constexpr uint16_t kBoardPanel = Rgb565(30, 60, 44), kBoardCell = Rgb565(200, 176, 120), kBoxPanel = Rgb565(60, 36, 20);

// A frame `thickness` pixels wide just inside the rectangle.
void Border(UiPicture& p, int32_t x, int32_t y, int32_t w, int32_t h, int32_t thickness, uint16_t colour) {
  for (int32_t i = 0; i < thickness; ++i) p.Frame(x + i, y + i, w - 2 * i, h - 2 * i, colour);
}

// A cell place: dark inside a one-pixel edge.
void CellPlace(UiPicture& p, int32_t x, int32_t y, int32_t size) {
  p.Fill(x, y, size, size, kCell);
  p.Frame(x, y, size, size, kCellEdge);
}

void Caption(const TLabelPainter& label, UiPicture& p, int32_t x, int32_t y, const std::string& text, uint16_t colour) {
  if (label) label(p, x, y, text, colour);
}

// A strip of frames (w x h each) in the given fills, each with the
// caption.
UiPicture Frames(const TLabelPainter& label, const std::string& name, int32_t w, int32_t h, const std::string& caption,
                 std::initializer_list<uint16_t> fills) {
  UiPicture p(name, w * static_cast<int32_t>(fills.size()), h, 0);
  int32_t f = 0;
  for (uint16_t fill : fills) {
    p.Fill(f * w, 0, w, h, fill);
    Border(p, f * w, 0, w, h, 2, kEdge);
    const int32_t textWidth = static_cast<int32_t>(caption.size()) * 8;
    Caption(label, p, f * w + std::max(2, (w - textWidth) / 2), std::max(0, (h - 15) / 2), caption, kText);
    ++f;
  }
  return p;
}

// Two frames: dim, then lit.
UiPicture TwoFrames(const TLabelPainter& label, const std::string& name, int32_t w, int32_t h, const std::string& caption) {
  return Frames(label, name, w, h, caption, {kDim, kLit});
}

// A highlight frame with a transparent inside.
UiPicture Ring(const std::string& name, int32_t w, int32_t h, int32_t thickness) {
  UiPicture p(name, w, h, 0);
  Border(p, 0, 0, w, h, thickness, kLight);
  return p;
}

// The slot machine's cell points on the screen (window at 230, 14).
void SlotCellPoint(int32_t cell, int32_t& x, int32_t& y) {
  x = 254;
  y = 32;
  if (cell <= 7) x = 254 + 68 * (cell - 1);
  else if (cell <= 12) x = 662, y = 100 + 68 * (cell - 8);
  else if (cell <= 18) x = 594 - 68 * (cell - 13), y = 372;
  else y = 304 - 68 * (cell - 19);
}

std::vector<UiPicture> SlotMachine(const TLabelPainter& label) {
  constexpr int32_t kLeft = 230, kTop = 14;
  std::vector<UiPicture> out;
  UiPicture form = UiPicture::EdgedPanel("LabaForm", 522, 480, kPanel, kEdge, kInner);
  for (int32_t cell = 1; cell <= 22; ++cell) {
    int32_t x = 0, y = 0;
    SlotCellPoint(cell, x, y);
    CellPlace(form, x - kLeft, y - kTop, 60);
  }
  // The left and right sides and the collect zone (screen points), and the
  // start button (a child: inside the 8-pixel border).
  for (const auto& [x, y, w, h] : {std::tuple{366, 132, 92, 41}, std::tuple{524, 132, 92, 41},
                                   std::tuple{446, 292, 92, 41}, std::tuple{kLeft + 232 + 8, kTop + 174 + 8, 40, 40}})
    form.Frame(x - kLeft - 1, y - kTop - 1, w + 2, h + 2, kInner);
  Caption(label, form, 118, 236, "拉霸机", kEdge);
  out.push_back(std::move(form));
  out.push_back(TwoFrames(label, "LabaB1", 92, 41, "领奖"));
  out.push_back(TwoFrames(label, "LabaB2", 92, 41, "小"));
  out.push_back(TwoFrames(label, "LabaB3", 92, 41, "大"));
  out.push_back(StablePicturesStrip(label, "LabaB4", 40, 40, "开始"));
  out.push_back(Ring("LabaB5", 64, 64, 3));
  out.push_back(Ring("LabaB6", 100, 49, 3));
  // Drawn last over the middle: a frame only, so the strips and texts show.
  UiPicture overlay("LabaB8", 320, 256, 0);
  Border(overlay, 0, 0, 320, 256, 2, kEdge);
  out.push_back(std::move(overlay));
  for (int32_t number : kSlotCellPictureNumbers) {
    const std::string digits = std::to_string(number);
    const uint16_t fill = Rgb565(60 + (number * 37) % 120, 50 + (number * 53) % 110, 70 + (number * 29) % 120);
    UiPicture p("Lab" + digits, 56, 56, fill);
    Border(p, 0, 0, 56, 56, 2, kCellEdge);
    Caption(label, p, std::max(2, (56 - static_cast<int32_t>(digits.size()) * 8) / 2), 20, digits, kText);
    out.push_back(std::move(p));
  }
  return out;
}

// The treasure boxes' cell points (window at 0, 0).
void BoxCellPoint(int32_t cell, int32_t& x, int32_t& y) {
  x = 0;
  y = 0;
  if (cell <= 6) x = 120 * (cell - 1);
  else if (cell <= 10) x = 600, y = 120 * (cell - 6);
  else if (cell <= 15) x = 480 - 120 * (cell - 11), y = 480;
  else y = 360 - 120 * (cell - 16);
}

UiPicture BoxBackground(const TLabelPainter& label, const std::string& name, uint16_t fill, const std::string& title) {
  UiPicture p = UiPicture::EdgedPanel(name, 720, 600, fill, kEdge, kInner);
  for (int32_t cell = 1; cell <= 18; ++cell) {
    int32_t x = 0, y = 0;
    BoxCellPoint(cell, x, y);
    CellPlace(p, x, y, 120);
  }
  Caption(label, p, 140, 130, title, kEdge);
  return p;
}

std::vector<UiPicture> TreasureBoxes(const TLabelPainter& label) {
  std::vector<UiPicture> out;
  out.push_back(BoxBackground(label, "m10_001", kBoxPanel, "开宝盒"));
  out.push_back(BoxBackground(label, "m10_017", kPanel, "宝盒道具"));
  // Over the cells: the middle's frame, the shown prize's place and the
  // button rows' places; transparent elsewhere.
  UiPicture overlay("m10_002", 720, 600, 0);
  Border(overlay, 120, 120, 480, 360, 3, kEdge);
  Border(overlay, 294, 178, 128, 128, 2, kInner);
  overlay.Frame(150, 334, 420, 96, kInner);
  out.push_back(std::move(overlay));
  // The window takes its column 2 and row 2 as the separators between cells.
  UiPicture frame = Ring("m10_015", 120, 120, 4);
  frame.Fill(2, 0, 1, 120, kLight);
  frame.Fill(0, 2, 120, 1, kLight);
  out.push_back(std::move(frame));
  const char* const captions[] = {"开启", "加码开启", "再开一次", "加码", "领取", "自动开启"};
  for (int32_t first : {3, 9})
    for (int32_t b = 0; b < 6; ++b) {
      const int32_t n = first + b;
      const std::string name = std::string("m10_0") + (n < 10 ? "0" : "") + std::to_string(n);
      out.push_back(TwoFrames(label, name, 108, 34, captions[b]));
    }
  // The opening picture: the closed box, then the opened one.
  UiPicture opening("m10_016", 332, 139, 0);
  for (int32_t f = 0; f < 2; ++f) {
    opening.Fill(166 * f, 0, 166, 139, kBoxPanel);
    Border(opening, 166 * f, 0, 166, 139, 2, kEdge);
    opening.Fill(166 * f + 33, f == 0 ? 50 : 30, 100, f == 0 ? 60 : 80, f == 0 ? kDim : kLight);
    Caption(label, opening, 166 * f + 60, 116, f == 0 ? "宝盒" : "开启", kText);
  }
  out.push_back(std::move(opening));
  for (const auto& [name, open] : {std::pair{"trbox01", false}, std::pair{"trbox02", true}}) {
    UiPicture box(name, 166, 139, kBoxPanel);
    Border(box, 0, 0, 166, 139, 2, kEdge);
    box.Fill(33, open ? 30 : 50, 100, open ? 80 : 60, open ? kLight : kDim);
    Caption(label, box, 60, 116, open ? "开启" : "宝盒", kText);
    out.push_back(std::move(box));
  }
  return out;
}

// The online slot machine's cell points on the screen (window at 310, 150).
void OnlineCellPoint(int32_t cell, int32_t& x, int32_t& y) {
  x = 325;
  y = 160;
  if (cell <= 7) x = 325 + 41 * (cell - 1);
  else if (cell <= 12) x = 571, y = 201 + 41 * (cell - 8);
  else if (cell <= 18) x = 530 - 41 * (cell - 13), y = 365;
  else y = 324 - 41 * (cell - 19);
}

std::vector<UiPicture> OnlineSlot(const TLabelPainter& label) {
  constexpr int32_t kLeft = 310, kTop = 150;
  std::vector<UiPicture> out;
  UiPicture form = UiPicture::EdgedPanel("trbox03", 313, 264, kPanel, kEdge, kInner);
  for (int32_t cell = 1; cell <= 22; ++cell) {
    int32_t x = 0, y = 0;
    OnlineCellPoint(cell, x, y);
    CellPlace(form, x - kLeft, y - kTop, 36);
  }
  form.Frame(121, 169, 72, 32, kInner);   // the collect place
  form.Frame(143, 109, 26, 26, kInner);   // the start button, inside the 8-pixel border
  Caption(label, form, 64, 140, "线上拉霸", kEdge);
  out.push_back(std::move(form));
  out.push_back(StablePicturesStrip(label, "trbox04", 24, 24, "开"));
  out.push_back(Ring("trbox05", 38, 38, 2));
  // Shown while the machine runs; the collect strip's first frame once it
  // stopped.
  out.push_back(Frames(label, "trbox06", 70, 30, "领奖", {kDim}));
  out.push_back(Frames(label, "trbox07", 70, 30, "领奖", {kLit, kDim}));
  return out;
}

std::vector<UiPicture> PokeBoard(const TLabelPainter& label) {
  constexpr int32_t kLeft = 120, kTop = 10;
  std::vector<UiPicture> out;
  UiPicture board = UiPicture::EdgedPanel("HaPoke1", 680, 520, kBoardPanel, kEdge, kInner);
  for (int32_t c = 1; c <= 10; ++c)
    for (int32_t r = 1; r <= 10; ++r) {
      const int32_t x = 65 * c + 75 - kLeft, y = 40 * r + 56 - kTop;
      board.Fill(x, y, 54, 38, kBoardCell);
      board.Frame(x, y, 54, 38, kEdge);
    }
  board.Frame(13, 23, 202, 52, kInner);
  board.Frame(343, 23, 162, 52, kInner);
  out.push_back(std::move(board));
  // The board cuts the title strip at 200 and 400: the consolation count
  // follows the first piece, the jackpot count the second.
  for (const char* name : {"HaPoke2", "HaPoke2s"}) {
    UiPicture title(name, 560, 50, kCell);
    Border(title, 0, 0, 200, 50, 2, kEdge);
    Border(title, 200, 0, 200, 50, 2, kEdge);
    Border(title, 400, 0, 160, 50, 2, kEdge);
    Caption(label, title, 70, 17, "戳戳乐", kEdge);
    Caption(label, title, 212, 17, "安慰奖剩余:", kText);
    Caption(label, title, 412, 17, "头奖剩余:", kText);
    out.push_back(std::move(title));
  }
  for (const char* name : {"HaPoke6", "HaPoke6s"}) {
    UiPicture mark(name, 54, 38, kDim);
    Border(mark, 0, 0, 54, 38, 2, kLit);
    Caption(label, mark, 11, 11, "已戳", kText);
    out.push_back(std::move(mark));
  }
  return out;
}

}  // namespace reward_game_pictures

namespace reward_game_pictures {

// The three-reel machines: "Laba01" / "Laba01n" (622 x 450, the reel
// windows of 120 x 120 at (40 + 210 r, 80), the nine prize cells of 40 x 40
// at (25 + 200 column, 280 + 56 row)) and the levers "Laba02" / "Laba02n"
// (five 49 x 257 frames, the knob lower in each).
std::vector<UiPicture> ReelMachines() {
  std::vector<UiPicture> out;
  const uint16_t fills[] = {kPanel, Rgb565(70, 20, 30)};
  const char* const backgrounds[] = {"Laba01", "Laba01n"};
  const char* const levers[] = {"Laba02", "Laba02n"};
  for (int k = 0; k < 2; ++k) {
    UiPicture form = UiPicture::EdgedPanel(backgrounds[k], 622, 450, fills[k], kEdge, kInner);
    for (int32_t r = 0; r < 3; ++r) {
      form.Fill(40 + 210 * r, 80, 120, 120, Rgb565(10, 10, 16));
      form.Frame(38 + 210 * r, 78, 124, 124, kEdge);
    }
    for (int32_t c = 0; c < 9; ++c) form.Frame(25 + 200 * (c / 3), 280 + 56 * (c % 3), 40, 40, kInner);
    out.push_back(std::move(form));
    UiPicture lever(levers[k], 5 * 49, 257);
    for (int32_t f = 0; f < 5; ++f) {
      lever.Fill(f * 49 + 22, 20, 5, 230, Rgb565(160, 160, 170));
      lever.Fill(f * 49 + 12, 10 + 40 * f, 25, 25, Rgb565(220, 40, 40));
    }
    out.push_back(std::move(lever));
  }
  return out;
}

}  // namespace reward_game_pictures

std::vector<UiPicture> RewardGamePictures(const TLabelPainter& label) {
  namespace r = reward_game_pictures;
  std::vector<UiPicture> out = r::SlotMachine(label);
  for (UiPicture& p : r::TreasureBoxes(label)) out.push_back(std::move(p));
  for (UiPicture& p : r::OnlineSlot(label)) out.push_back(std::move(p));
  for (UiPicture& p : r::PokeBoard(label)) out.push_back(std::move(p));
  for (UiPicture& p : r::ReelMachines()) out.push_back(std::move(p));
  return out;
}

}  // namespace testkit
