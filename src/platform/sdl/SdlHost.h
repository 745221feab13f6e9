#pragma once
// The SDL2 backend: a real 800 x 600 window whose RGB565 back buffer is
// presented through a streaming texture, keyboard, mouse and text input,
// message boxes and the audio device. A frame equal to the one presented
// last is neither uploaded nor presented again (the window keeps showing
// it), unless the window system asked for its contents meanwhile.
#include <deque>
#include <memory>
#include <vector>

#include "platform/Cursor.h"
#include "platform/Host.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Cursor;

namespace platform {

// SDL's video drivers that show nothing ("offscreen", "dummy"). SDL picks
// one when there is no display; the window opens on it only when the user
// asked for it by name in SDL_VIDEODRIVER (one of a comma-separated list).
bool IsInvisibleVideoDriver(const char* driver);
bool VideoDriverAskedFor(const char* driver);

class SdlHost final : public Host {
 public:
  SdlHost();
  ~SdlHost() override;
  BackendKind Kind() const override { return BackendKind::Sdl; }

  bool OpenWindow(const std::string& captionGbk, bool fullScreen) override;
  void CloseWindow() override;
  bool WindowOpen() const override { return window_ != nullptr; }
  void SetCaption(const std::string& captionGbk) override;
  void SetFullScreen(bool on) override;
  bool FullScreen() const override { return fullScreen_; }
  bool CanDraw() const override;
  void Flip() override;
  // Frames uploaded and presented so far (the unchanged ones not counted).
  size_t PresentedFrames() const { return presented_; }

  bool PollEvent(InputEvent& e) override;
  void SetTextInput(bool on) override;
  void MousePosition(int& x, int& y) const override {
    x = mouseX_;
    y = mouseY_;
  }
  void SetMousePosition(int x, int y) override;
  void ShowSystemCursor(bool on) override;
  void SetCursorAnimation(const CursorAnimation& cursor) override;

  MsgResult MessageBox(const std::string& text, const std::string& caption, MsgButtons buttons) override;

  bool AgreementDialog(const std::string& caption, const std::vector<std::string>& lines,
                       const std::string& agreeText, const std::string& refuseText) override;
  // SDL has no query for the active input method's name.
  std::string InputMethodDescription() const override { return {}; }
  void SetClipboardText(const std::string& utf8) override;

  bool OpenAudio(AudioCallback cb, void* user) override;
  void CloseAudio() override;
  void LockAudio() override;
  void UnlockAudio() override;

 private:
  bool InitVideo();
  // The renderer and the frame's texture for the window's mode (see the
  // unit); false when neither renderer can be made.
  bool CreateRenderer();
  void DestroyRenderer();
  void Translate(const void* sdlEvent);
  uint8_t ShiftState() const;
  // Builds the cursor's frames once video is up and shows the step the
  // clock has reached; runs on every event poll (each main-loop turn).
  void AnimateCursor();
  void FreeCursors();

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  bool rendererForFullScreen_ = false;
  // The frame presented last (none before the first), and whether the
  // window must be presented again whatever the frame (exposed, resized,
  // its renderer's textures lost).
  std::unique_ptr<uint16_t[]> shown_;
  bool presentDue_ = true;
  size_t presented_ = 0;
  bool videoReady_ = false;
  bool fullScreen_ = false;
  int mouseX_ = 0, mouseY_ = 0;
  std::deque<InputEvent> pending_;
  CursorAnimation cursor_;
  std::vector<SDL_Cursor*> cursorFrames_;
  bool cursorDirty_ = false;
  int64_t cursorSince_ = 0;
  size_t cursorStep_ = 0;
  uint32_t audioDevice_ = 0;
  AudioCallback audioCb_ = nullptr;
  void* audioUser_ = nullptr;
};

}  // namespace platform
