#pragma once
// The operating-system side of the client: a window with an 800 x 600 RGB565
// back buffer, input events, message boxes and the audio device. Two
// backends: SDL2 (a real window) and headless (memory only, for tests).
// Nothing outside src/platform includes SDL or socket headers.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Input.h"
#include "platform/Surface16.h"

namespace platform {

struct CursorAnimation;

constexpr int kScreenWidth = 800;
constexpr int kScreenHeight = 600;

enum class MsgButtons : uint8_t { Ok, OkCancel, YesNo };
enum class MsgResult : uint8_t { Ok, Cancel, Yes, No };

// Pulls `frames` stereo frames of 16-bit samples (interleaved) into `out`.
// Runs on the audio thread of the SDL backend; the headless backend calls it
// from PullAudio on the caller's thread.
using AudioCallback = void (*)(void* user, int16_t* out, int frames);

enum class BackendKind : uint8_t { Sdl, Headless };

// A desktop display mode.
struct DisplayMode {
  int width = 0;
  int height = 0;
  int bitsPerPixel = 16;
};

class Host {
 public:
  virtual ~Host() = default;
  virtual BackendKind Kind() const = 0;

  // Display. OpenWindow creates the 800 x 600 window, which comes up with the
  // input focus (a FocusGained event), as a newly started program's window
  // does; the back buffer exists from construction, so drawing without a
  // window is harmless.
  virtual bool OpenWindow(const std::string& captionGbk, bool fullScreen) = 0;
  virtual void CloseWindow() = 0;
  virtual bool WindowOpen() const = 0;
  virtual void SetCaption(const std::string& captionGbk) = 0;
  virtual void SetFullScreen(bool on) = 0;
  virtual bool FullScreen() const = 0;
  // False while the window is minimised or gone; drawing is skipped then.
  virtual bool CanDraw() const = 0;
  // The 16-bit format is always 5-6-5.
  bool Rgb555() const { return false; }
  Surface16 BackBuffer() { return {back_.get(), kScreenWidth, kScreenHeight, kScreenWidth}; }
  void FillBackBuffer(uint16_t colour);
  // Shows the back buffer.
  virtual void Flip() = 0;
  // The desktop's display mode, and a change of it. The game draws 16-bit
  // pictures that the window converts to whatever the desktop shows, so the
  // hosts report a 16-bit desktop and start-up never needs to switch it;
  // the headless host lets tests report another depth (SetDesktopMode).
  DisplayMode DesktopMode() const { return desktop_; }
  void ChangeDesktopMode(const DisplayMode& mode) { desktop_ = mode; }

  // Input: the next pending event, if any. Never blocks.
  virtual bool PollEvent(InputEvent& e) = 0;
  // Text input is on while an editor has the focus.
  virtual void SetTextInput(bool on) = 0;
  // Current pointer position in game coordinates.
  virtual void MousePosition(int& x, int& y) const = 0;
  virtual void SetMousePosition(int x, int y) = 0;
  virtual void ShowSystemCursor(bool on) = 0;
  // The system cursor's picture: the host plays the animation's steps in a
  // loop from now on; an empty animation brings back the standard arrow.
  virtual void SetCursorAnimation(const CursorAnimation& cursor) = 0;

  // Message box; works before a window exists. Texts are GBK (or BIG5, see
  // SetTextCodePage) and converted to UTF-8 only here.
  virtual MsgResult MessageBox(const std::string& text, const std::string& caption,
                               MsgButtons buttons) = 0;

  // The user-agreement window, shown before the game window exists: the
  // text lines (system code page) and an agree and a refuse button. True only
  // when the user agreed; closing the window refuses.
  virtual bool AgreementDialog(const std::string& caption, const std::vector<std::string>& lines,
                               const std::string& agreeText, const std::string& refuseText) = 0;

  // The description of the active input method, in the system code page;
  // empty when the system names none.
  virtual std::string InputMethodDescription() const = 0;

  // Puts a text on the system clipboard. The text is UTF-8: the caller
  // converts from the game's code page (the window system's clipboard
  // speaks UTF-8).
  virtual void SetClipboardText(const std::string& utf8) = 0;

  // Audio: 44100 Hz, stereo, 16-bit.
  virtual bool OpenAudio(AudioCallback cb, void* user) = 0;
  virtual void CloseAudio() = 0;
  virtual void LockAudio() = 0;
  virtual void UnlockAudio() = 0;

 protected:
  Host();
  std::unique_ptr<uint16_t[]> back_;
  DisplayMode desktop_{1024, 768, 16};
};

// The host in use. InitHost picks the backend: `kind`, or, with
// `fromEnvironment`, headless when QO_PLATFORM=headless and SDL otherwise.
Host& host();
bool HostReady();
Host& InitHost(BackendKind kind);
Host& InitHostFromEnvironment();
void ShutdownHost();

constexpr int kAudioRate = 44100;

}  // namespace platform
