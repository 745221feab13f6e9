#include "testkit/WeddingPictures.h"

#include <cstdint>
#include <string>

#include "testkit/StablePictures.h"

namespace testkit {

namespace wedding_pictures {

constexpr uint16_t kPanel = Rgb565(70, 24, 30), kEdge = Rgb565(230, 190, 90), kInner = Rgb565(170, 90, 90),
                   kField = Rgb565(30, 12, 16), kFieldEdge = Rgb565(150, 80, 70), kCaption = Rgb565(245, 225, 160),
                   kPaper = Rgb565(240, 228, 196), kInk = Rgb565(120, 20, 24), kCardRed = Rgb565(170, 30, 36);

// Each GBK byte of a caption takes 8 pixels.
int32_t WeddingTextWidth(const std::string& text) { return static_cast<int32_t>(text.size()) * 8; }

UiPicture WeddingPanel(const std::string& name, int32_t w, int32_t h) {
  return UiPicture::EdgedPanel(name, w, h, kPanel, kEdge, kInner);
}

void WeddingField(UiPicture& p, int32_t x, int32_t y, int32_t w, int32_t h) {
  p.Fill(x, y, w, h, kField);
  p.Frame(x, y, w, h, kFieldEdge);
}

void WeddingCaption(UiPicture& p, const TLabelPainter& label, int32_t x, int32_t y, const std::string& text,
                    uint16_t colour = kCaption) {
  if (label) label(p, x, y, text, colour);
}

void WeddingTitle(UiPicture& p, const TLabelPainter& label, int32_t y, const std::string& text) {
  WeddingCaption(p, label, (p.Width - WeddingTextWidth(text)) / 2, y, text);
}

// Adds a picture under both names of a character-set pair.
void AddWeddingPair(std::vector<UiPicture>& out, const char* simplified, const char* other, UiPicture p) {
  p.Name = other;
  out.push_back(p);
  p.Name = simplified;
  out.push_back(std::move(p));
}

// Two linked rings, the mark of the proposal.
void Rings(UiPicture& p, int32_t cx, int32_t cy, int32_t r) {
  for (int32_t ring = 0; ring < 2; ++ring) {
    const int32_t x0 = cx - r / 2 + ring * r;
    for (int32_t dy = -r; dy <= r; ++dy)
      for (int32_t dx = -r; dx <= r; ++dx) {
        const int32_t d = dx * dx + dy * dy;
        if (d <= r * r && d >= (r - 4) * (r - 4)) p.Fill(x0 + dx, cy + dy, 1, 1, kEdge);
      }
  }
}

UiPicture Proposal(const TLabelPainter& label) {
  UiPicture p = WeddingPanel("mag008", 352, 255);
  WeddingTitle(p, label, 14, "求婚");
  Rings(p, 86, 100, 30);
  // The window writes the question at (170, 48), 144 wide.
  WeddingField(p, 164, 42, 160, 124);
  return p;
}

UiPicture Calendar(const TLabelPainter& label) {
  UiPicture p = WeddingPanel("mag002", 739, 370);
  WeddingTitle(p, label, 16, "预约婚礼");
  WeddingCaption(p, label, 102, 56, "游戏时间");
  // The strip of dates the window writes over the columns.
  WeddingField(p, 102, 89, 573, 30);
  // The cells: 8 columns of 4 rows, 72 and 42 apart.
  for (int32_t r = 0; r < 4; ++r)
    for (int32_t c = 0; c < 8; ++c) WeddingField(p, 102 + 72 * c, 122 + 42 * r, 68, 42);
  // Each row's mark, its first double hour.
  const char* marks[4] = {"子", "卯", "午", "酉"};
  for (int32_t r = 0; r < 4; ++r) {
    p.Frame(64, 121 + 42 * r, 35, 43, kInner);
    WeddingCaption(p, label, 74, 135 + 42 * r, marks[r]);
  }
  return p;
}

UiPicture Gifts(const TLabelPainter& label) {
  UiPicture p = WeddingPanel("mag001", 567, 448);
  WeddingTitle(p, label, 14, "婚礼礼品");
  WeddingCaption(p, label, 94, 80, "抽奖礼品");
  for (int32_t x : {94, 162, 230}) WeddingField(p, x - 2, 101, 40, 40);
  // The bag's grid under the tabs and its scroll bar's trough.
  WeddingField(p, 14, 179, 257, 170);
  for (int32_t r = 0; r < 4; ++r)
    for (int32_t c = 0; c < 5; ++c) p.Frame(69 + 40 * c, 183 + 40 * r, 38, 38, kInner);
  WeddingField(p, 271, 180, 26, 166);
  // The right side: a paper with the double happiness.
  p.Fill(320, 80, 220, 266, kCardRed);
  p.Frame(320, 80, 220, 266, kEdge);
  WeddingCaption(p, label, 414, 200, "囍");
  return p;
}

UiPicture InvitationCard(const TLabelPainter& label) {
  constexpr int32_t w = 504, h = 261;
  UiPicture p("mag011", w, h, kCardRed);
  p.Frame(0, 0, w, h, kEdge);
  p.Frame(3, 3, w - 6, h - 6, kEdge);
  p.Fill(30, 50, w - 60, h - 76, kPaper);
  p.Frame(30, 50, w - 60, h - 76, kEdge);
  WeddingTitle(p, label, 20, "喜帖");
  // The host's name, written in white.
  p.Fill(40, 89, 134, 22, kCardRed);
  // The words between the date's parts the window writes.
  WeddingCaption(p, label, 180, 93, "订于", kInk);
  WeddingCaption(p, label, 245, 93, "月", kInk);
  WeddingCaption(p, label, 292, 93, "日", kInk);
  WeddingCaption(p, label, 344, 93, "时至", kInk);
  WeddingCaption(p, label, 411, 93, "时", kInk);
  WeddingCaption(p, label, 143, 132, "举行婚礼，敬请光临", kInk);
  WeddingCaption(p, label, 43, 200, "抽奖礼品：", kInk);
  p.Fill(143, 218, 300, 1, kInk);
  return p;
}

}  // namespace wedding_pictures

std::vector<UiPicture> WeddingPictures(const TLabelPainter& label) {
  using namespace wedding_pictures;
  std::vector<UiPicture> out;
  out.push_back(Proposal(label));
  AddWeddingPair(out, "mag002s", "mag002", Calendar(label));
  out.push_back(StablePicturesStrip(label, "Buy002", 56, 30, "确定"));
  out.push_back(StablePicturesStrip(label, "Buy003", 56, 30, "取消"));
  AddWeddingPair(out, "mag001s", "mag001", Gifts(label));
  AddWeddingPair(out, "mag011s", "mag011", InvitationCard(label));
  return out;
}

}  // namespace testkit
