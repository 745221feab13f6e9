#pragma once
// The plain widgets of the board games, painted and fed by their owner (a
// game object) rather than by a window: a picture button, a picture, a text
// label and the one shared message box. Their pictures come from an archive
// (LoadMrgPicture) or, without an archive name, from the UI picture cache.
// Coordinates are screen pixels.
// Least version: no board-game table screen draws these buttons, pictures and labels or asks through the message box yet; the mini-game host only frees the box
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/Surface16.h"
#include "ui/Tqo_GrBasic.h"

class Tqo_Mem8bit;

// A picture of either source, drawn keyed.
class TN_SGamePicture {
 public:
  TN_SGamePicture(const std::string& archive, const std::string& pictureName);
  ~TN_SGamePicture();
  // `source` of the picture with its corner at (x, y).
  void DrawRect(const platform::Surface16& target, int32_t x, int32_t y, int32_t left, int32_t width,
                int32_t height) const;

 private:
  std::unique_ptr<Tqo_Mem8bit> picture_;
  int32_t pictureId_ = -1;
};

// A picture button: frame 0 normal, frame 1 pressed, each Width wide. A
// left press while enabled and not pressed shows the pressed frame for
// 250 ms; kind 2 fires OnClick when those 250 ms end (in Paint), any other
// kind at once. Paint claims the mouse over the button, then draws it.
class TN_SGameBtn : public Tqo_GrBasic {
 public:
  static constexpr uint32_t kPressedMs = 250;
  static constexpr uint8_t kDelayedKind = 2;

  TN_SGameBtn(const std::string& archive, const std::string& pictureName);

  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  void Paint(const TPaintContext& ctx) override;
  void Draw(const TPaintContext& ctx) override;

  uint8_t Kind = 0;
  bool Pressed = false;
  uint32_t PressTime = 0;
  TWidgetEvent OnClick;

 private:
  TN_SGamePicture picture_;
};

class TN_SGameImage {
 public:
  TN_SGameImage(const std::string& archive, const std::string& pictureName);
  void SetBounds(int32_t x, int32_t y, int32_t width, int32_t height);
  // Draws the picture's top-left width x height at (X, Y) while visible.
  void Draw(const platform::Surface16& target) const;

  uint8_t Visible = 1;
  int16_t X = 0;
  int16_t Y = 0;
  int32_t Width = 0;
  int32_t Height = 0;

 private:
  TN_SGamePicture picture_;
};

// A text label; blinking shows it 500 ms and hides it 500 ms.
class TN_SGameLabel {
 public:
  static constexpr uint32_t kBlinkMs = 500;

  void SetBounds(int32_t x, int32_t y, int32_t width, int32_t height);
  void SetBlinking(bool on);
  void SetVisible(bool visible) { Visible = visible ? 1 : 0; }
  void Draw(const platform::Surface16& target) const;

  std::string Text;
  uint16_t TextColour = 0xFFFF;
  uint8_t Visible = 1;
  bool Blinking = false;
  uint32_t BlinkStart = 0;
  int32_t X = 0;
  int32_t Y = 0;
  int32_t Width = 0;
  int32_t Height = 0;
};

// The board games' message box, 196 x 144 at (302, 228), one global
// instance (N_SGameMsgForm) that a game creates and the scene frees.
// ShowMessage(text, mode, tag, answer): mode 0 has no button and a press on
// the box closes it and answers 1; mode 1 has a yes and a no button, mode 2
// a yes button only; the answer gets (1 yes, 0 no) and the tag. Ours: the
// background "add004", the text at (18, 24) wrapping at 160 pixels, yes
// "yes001" and no "yes002", 48 x 20, at (30, 98) and (112, 98) (a lone yes
// at (74, 98)).
class TN_SGameMsgForm : public Tqo_GrBasic {
 public:
  TN_SGameMsgForm();
  ~TN_SGameMsgForm() override;

  void ShowMessage(const std::string& text, uint8_t mode, int32_t tag,
                   std::function<void(int32_t answer, int32_t tag)> answer);
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  void Paint(const TPaintContext& ctx) override;
  void Draw(const TPaintContext& ctx) override;

  std::string Text;
  uint8_t Mode = 0;
  uint8_t Shown = 0;
  int32_t MessageTag = 0;
  std::unique_ptr<TN_SGameBtn> YesButton;
  std::unique_ptr<TN_SGameBtn> NoButton;
  std::function<void(int32_t answer, int32_t tag)> OnAnswer;

 private:
  void Answer(int32_t answer);
};

extern TN_SGameMsgForm* N_SGameMsgForm;
