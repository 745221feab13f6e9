#pragma once
// The alchemy furnace's help window ("炼金炉使用说明"), which the furnace tool
// item 58256 opens (from the bags or a shortcut slot): the title and three
// paragraphs on learning and using alchemy, and a button that opens the
// furnace (windows/lifeskills/Tmek_GoldStoveForm.h) for a character with an alchemy
// kind, else tells "无炼金术技能 无法使用此工具"; either way the help window
// closes. One global instance, modal while shown (it takes the modal state
// back each paint), freed when it closes.
//
// Layout (the window at (240, 30), 317 x 449, border 8; client coordinates):
// "lote04" at (0, 0); the title in the large font at (69, 25) and the
// paragraphs in the small font at (34, 80), (34, 175) and (34, 270), 25
// pixels a line, wrapped at 240, all colour 31; the button "flw002s" /
// "flw002" at (126, 392), 48 x 20.
#include <array>
#include <cstdint>

#include "ui/Tqo_Form.h"

class Tqo_Button;

class Tmek_ExplainForm : public Tqo_Form {
 public:
  static constexpr int32_t kLeft = 240, kTop = 30, kWidth = 317, kHeight = 449, kBorder = 8;
  static constexpr int32_t kButtonX = 126, kButtonY = 392, kButtonWidth = 48, kButtonHeight = 20;
  static constexpr int32_t kTitleX = 69, kTitleY = 25, kParagraphX = 34;
  static constexpr std::array<int32_t, 3> kParagraphTops = {80, 175, 270};
  static constexpr int32_t kLineHeight = 25, kWrapWidth = 240;
  static constexpr uint16_t kTextColour = 31;
  static const char* const kTitle;
  static const std::array<const char*, 3> kParagraphs;

  Tmek_ExplainForm();

  // Focus and modal.
  void Show();
  // The button: the furnace for a character with an alchemy kind, else the
  // notice; then CloseWindow.
  void OpenFurnace();
  // The modal state released, out of the window manager, freed after the
  // running handler (the global cleared at once).
  void CloseWindow();

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;

  Tqo_Button* FurnaceButton = nullptr;

 private:
  bool closing_ = false;
};

extern Tmek_ExplainForm* ExplainForm;
