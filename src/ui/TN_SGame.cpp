#include "ui/TN_SGame.h"

#include "core/GameTickMs.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Mem8bit.h"
#include "media/Tqo_PlainPic.h"
#include "platform/Input.h"
#include "ui/TPaintContext.h"
#include "ui/WidgetRoutines.h"

TN_SGameMsgForm* N_SGameMsgForm = nullptr;

namespace {
uint32_t SGameNow() { return static_cast<uint32_t>(GameTickMs()); }
constexpr uint16_t kMessageColour = 0x0841;
}  // namespace

// --- Pictures ------------------------------------------------------------------------

TN_SGamePicture::TN_SGamePicture(const std::string& archive, const std::string& pictureName) {
  if (archive.empty()) pictureId_ = UiPicture(pictureName);
  else picture_ = LoadMrgPicture(archive, pictureName);
}

TN_SGamePicture::~TN_SGamePicture() = default;

void TN_SGamePicture::DrawRect(const platform::Surface16& target, int32_t x, int32_t y, int32_t left, int32_t width,
                               int32_t height) const {
  if (width <= 0 || height <= 0) return;
  const TRect source{left, 0, left + width, height};
  if (picture_) {
    Tqo_PlainPic screen;
    screen.Attach(target);
    screen.DrawRect(x, y, 1, source, *picture_);
  } else if (CachePicDB) {
    CachePicDB->DrawPictureRect(pictureId_, target, x, y, source, 1);
  }
}

// --- Button --------------------------------------------------------------------------

TN_SGameBtn::TN_SGameBtn(const std::string& archive, const std::string& pictureName)
    : picture_(archive, pictureName) {}

void TN_SGameBtn::MouseDown(uint8_t button, uint8_t, int32_t, int32_t) {
  if (button != platform::mbLeft || !Enabled || !Visible || Pressed) return;
  Pressed = true;
  PressTime = SGameNow();
  if (Kind != kDelayedKind)
    if (const TWidgetEvent onClick = OnClick) onClick(this);
}

void TN_SGameBtn::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  if (Contains(ctx.MouseX, ctx.MouseY)) ctx.Claim(this);
  Draw(ctx);
}

void TN_SGameBtn::Draw(const TPaintContext& ctx) {
  bool fire = false;
  if (Pressed && SGameNow() - PressTime > kPressedMs) {
    Pressed = false;
    fire = Kind == kDelayedKind;
  }
  picture_.DrawRect(ctx.Target, Left, Top, Pressed ? Width : 0, Width, Height);
  // Last: the handler may free the button.
  if (fire)
    if (const TWidgetEvent onClick = OnClick) onClick(this);
}

// --- Image and label ---------------------------------------------------------------------

TN_SGameImage::TN_SGameImage(const std::string& archive, const std::string& pictureName)
    : picture_(archive, pictureName) {}

void TN_SGameImage::SetBounds(int32_t x, int32_t y, int32_t width, int32_t height) {
  X = static_cast<int16_t>(x);
  Y = static_cast<int16_t>(y);
  Width = width;
  Height = height;
}

void TN_SGameImage::Draw(const platform::Surface16& target) const {
  if (Visible) picture_.DrawRect(target, X, Y, 0, Width, Height);
}

void TN_SGameLabel::SetBounds(int32_t x, int32_t y, int32_t width, int32_t height) {
  X = x;
  Y = y;
  Width = width;
  Height = height;
}

void TN_SGameLabel::SetBlinking(bool on) {
  if (on && !Blinking) BlinkStart = SGameNow();
  Blinking = on;
}

void TN_SGameLabel::Draw(const platform::Surface16& target) const {
  if (!Visible) return;
  if (Blinking && (SGameNow() - BlinkStart) / kBlinkMs % 2 == 1) return;
  DrawWidgetText(target, 0, X, Y, Text, TextColour, 0, true, Width > 0 ? Width : 4096);
}

// --- Message box -----------------------------------------------------------------------------

TN_SGameMsgForm::TN_SGameMsgForm()
    : YesButton(std::make_unique<TN_SGameBtn>("", "yes001")), NoButton(std::make_unique<TN_SGameBtn>("", "yes002")) {
  SetBounds(302, 228, 196, 144);
  PictureId = UiPicture("add004");
  Visible = false;
  YesButton->OnClick = [this](Tqo_GrBasic*) { Answer(1); };
  NoButton->OnClick = [this](Tqo_GrBasic*) { Answer(0); };
}

TN_SGameMsgForm::~TN_SGameMsgForm() {
  if (N_SGameMsgForm == this) N_SGameMsgForm = nullptr;
}

void TN_SGameMsgForm::ShowMessage(const std::string& text, uint8_t mode, int32_t tag,
                                  std::function<void(int32_t answer, int32_t tag)> answer) {
  Text = text;
  Mode = mode;
  MessageTag = tag;
  OnAnswer = std::move(answer);
  YesButton->Pressed = NoButton->Pressed = false;
  YesButton->SetBounds(Left + (mode == 2 ? 74 : 30), Top + 98, 48, 20);
  NoButton->SetBounds(Left + 112, Top + 98, 48, 20);
  YesButton->Visible = mode == 1 || mode == 2;
  NoButton->Visible = mode == 1;
  Visible = true;
  Shown = 1;
}

void TN_SGameMsgForm::Answer(int32_t answer) {
  Visible = false;
  Shown = 0;
  if (const auto onAnswer = OnAnswer) onAnswer(answer, MessageTag);
}

void TN_SGameMsgForm::MouseDown(uint8_t button, uint8_t, int32_t, int32_t) {
  if (button == platform::mbLeft && Visible && Mode == 0) Answer(1);
}

void TN_SGameMsgForm::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  if (Contains(ctx.MouseX, ctx.MouseY)) ctx.Claim(this);
  Draw(ctx);
  YesButton->Paint(ctx);
  NoButton->Paint(ctx);
}

void TN_SGameMsgForm::Draw(const TPaintContext& ctx) {
  if (CachePicDB) CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
  DrawWidgetText(ctx.Target, 0, Left + 18, Top + 24, Text, kMessageColour, 0, true, 160, 18);
}
