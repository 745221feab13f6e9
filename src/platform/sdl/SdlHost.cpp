#include "platform/sdl/SdlHost.h"

#include <SDL.h>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/Clock.h"
#include "platform/Encoding.h"

namespace platform {
namespace {

uint16_t ToVirtualKey(SDL_Keycode k) {
  if (k >= SDLK_a && k <= SDLK_z) return static_cast<uint16_t>('A' + (k - SDLK_a));
  if (k >= SDLK_0 && k <= SDLK_9) return static_cast<uint16_t>('0' + (k - SDLK_0));
  if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<uint16_t>(VK_F1 + (k - SDLK_F1));
  if (k >= SDLK_KP_1 && k <= SDLK_KP_9) return static_cast<uint16_t>(VK_NUMPAD0 + 1 + (k - SDLK_KP_1));
  switch (k) {
    case SDLK_BACKSPACE: return VK_BACK;
    case SDLK_TAB: return VK_TAB;
    case SDLK_RETURN: case SDLK_KP_ENTER: return VK_RETURN;
    case SDLK_LSHIFT: case SDLK_RSHIFT: return VK_SHIFT;
    case SDLK_LCTRL: case SDLK_RCTRL: return VK_CONTROL;
    case SDLK_LALT: case SDLK_RALT: return VK_MENU;
    case SDLK_PAUSE: return VK_PAUSE;
    case SDLK_PRINTSCREEN: return VK_SNAPSHOT;
    case SDLK_ESCAPE: return VK_ESCAPE;
    case SDLK_SPACE: return VK_SPACE;
    case SDLK_PAGEUP: return VK_PRIOR;
    case SDLK_PAGEDOWN: return VK_NEXT;
    case SDLK_END: return VK_END;
    case SDLK_HOME: return VK_HOME;
    case SDLK_LEFT: return VK_LEFT;
    case SDLK_UP: return VK_UP;
    case SDLK_RIGHT: return VK_RIGHT;
    case SDLK_DOWN: return VK_DOWN;
    case SDLK_INSERT: return VK_INSERT;
    case SDLK_DELETE: return VK_DELETE;
    case SDLK_KP_0: return VK_NUMPAD0;
    case SDLK_KP_MULTIPLY: return VK_MULTIPLY;
    case SDLK_KP_PLUS: return VK_ADD;
    case SDLK_KP_MINUS: return VK_SUBTRACT;
    case SDLK_KP_PERIOD: return VK_DECIMAL;
    case SDLK_KP_DIVIDE: return VK_DIVIDE;
    case SDLK_MINUS: return 189;
    case SDLK_EQUALS: return 187;
    case SDLK_COMMA: return 188;
    case SDLK_PERIOD: return 190;
    case SDLK_SLASH: return 191;
    case SDLK_BACKQUOTE: return 192;
    case SDLK_LEFTBRACKET: return 219;
    case SDLK_BACKSLASH: return 220;
    case SDLK_RIGHTBRACKET: return 221;
    case SDLK_QUOTE: return 222;
    case SDLK_SEMICOLON: return 186;
    default: return 0;
  }
}

void AudioTrampoline(void* user, Uint8* stream, int len) {
  auto* self = static_cast<std::pair<AudioCallback, void*>*>(user);
  SDL_memset(stream, 0, static_cast<size_t>(len));
  if (self->first) self->first(self->second, reinterpret_cast<int16_t*>(stream), len / 4);
}

std::pair<AudioCallback, void*> gAudioTarget{nullptr, nullptr};

// Agreement pages: lines wrapped to this many columns (a CJK character takes
// two) and this many lines a page, so each page fits an 800 x 600 screen.
constexpr int kAgreementColumns = 76;
constexpr size_t kAgreementPageLines = 24;

size_t Utf8SequenceLength(unsigned char lead) {
  return lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
}

int Utf8Columns(const std::string& text) {
  int columns = 0;
  for (size_t i = 0; i < text.size();) {
    size_t n = Utf8SequenceLength(static_cast<unsigned char>(text[i]));
    columns += n >= 3 ? 2 : 1;
    i += n;
  }
  return columns;
}

// Splits one UTF-8 line into pieces of at most kAgreementColumns columns,
// after the last blank of a piece when it has one.
void WrapUtf8Line(const std::string& line, std::vector<std::string>& out) {
  std::string piece;
  for (size_t i = 0; i < line.size();) {
    size_t n = std::min(Utf8SequenceLength(static_cast<unsigned char>(line[i])), line.size() - i);
    std::string ch = line.substr(i, n);
    i += n;
    if (Utf8Columns(piece) + Utf8Columns(ch) > kAgreementColumns) {
      size_t blank = piece.rfind(' ');
      std::string rest;
      if (blank != std::string::npos && blank > 0) {
        rest = piece.substr(blank + 1);
        piece.resize(blank);
      }
      out.push_back(piece);
      piece = rest;
    }
    piece += ch;
  }
  out.push_back(piece);
}

constexpr const char* kNoDisplayHint =
    "Start the client in a desktop session (DISPLAY or WAYLAND_DISPLAY set), or set SDL_VIDEODRIVER=offscreen "
    "to run it without a visible window.\n";

}  // namespace

bool IsInvisibleVideoDriver(const char* driver) {
  return driver && (SDL_strcasecmp(driver, "offscreen") == 0 || SDL_strcasecmp(driver, "dummy") == 0);
}

bool VideoDriverAskedFor(const char* driver) {
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  if (!driver || !asked) return false;
  // The variable may name several drivers, separated by commas.
  const std::string list = asked;
  const size_t n = SDL_strlen(driver);
  for (size_t at = 0; at <= list.size();) {
    size_t end = list.find(',', at);
    if (end == std::string::npos) end = list.size();
    if (end - at == n && SDL_strncasecmp(list.c_str() + at, driver, n) == 0) return true;
    at = end + 1;
  }
  return false;
}

bool SdlHost::AgreementDialog(const std::string& caption, const std::vector<std::string>& lines,
                              const std::string& agreeText, const std::string& refuseText) {
  // SDL's message box is the one window SDL draws text in, so the agreement
  // is shown in pages of it, with buttons to turn the pages.
  std::vector<std::string> wrapped;
  for (const std::string& line : lines) WrapUtf8Line(GameToUtf8(line), wrapped);
  size_t pages = wrapped.empty() ? 1 : (wrapped.size() + kAgreementPageLines - 1) / kAgreementPageLines;
  std::string agree = GameToUtf8(agreeText);
  std::string refuse = GameToUtf8(refuseText);
  std::string title = GameToUtf8(caption);
  enum { kAgree = 1, kRefuse, kPrevious, kNext };
  size_t page = 0;
  for (;;) {
    std::string text;
    for (size_t i = page * kAgreementPageLines; i < wrapped.size() && i < (page + 1) * kAgreementPageLines; ++i)
      text += wrapped[i] + "\n";
    std::string pageTitle = title;
    if (pages > 1) pageTitle += " (" + std::to_string(page + 1) + "/" + std::to_string(pages) + ")";
    std::vector<SDL_MessageBoxButtonData> buttons;
    if (page > 0) buttons.push_back({0, kPrevious, "<"});
    if (page + 1 < pages) buttons.push_back({SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, kNext, ">"});
    Uint32 agreeFlags = page + 1 < pages ? 0 : static_cast<Uint32>(SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT);
    buttons.push_back({agreeFlags, kAgree, agree.c_str()});
    buttons.push_back({SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, kRefuse, refuse.c_str()});
    SDL_MessageBoxData data{};
    data.flags = SDL_MESSAGEBOX_INFORMATION | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT;
    data.title = pageTitle.c_str();
    data.message = text.c_str();
    data.numbuttons = static_cast<int>(buttons.size());
    data.buttons = buttons.data();
    int pressed = -1;
    if (SDL_ShowMessageBox(&data, &pressed) != 0) {
      // Nothing to show it on: nobody can agree.
      std::fprintf(stderr, "%s: the agreement cannot be shown: %s\n", title.c_str(), SDL_GetError());
      return false;
    }
    if (pressed == kAgree) return true;
    if (pressed == kPrevious && page > 0) --page;
    else if (pressed == kNext && page + 1 < pages) ++page;
    else return false;  // refused, or the window was closed
  }
}

SdlHost::SdlHost() = default;

SdlHost::~SdlHost() {
  FreeCursors();
  CloseAudio();
  CloseWindow();
  if (videoReady_) SDL_Quit();
}

bool SdlHost::InitVideo() {
  if (videoReady_) return true;
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "The game window cannot be opened: no usable display (%s).\n%s", SDL_GetError(),
                 kNoDisplayHint);
    return false;
  }
  // Without a display SDL falls back to video drivers that show nothing;
  // the client would then run unseen. Only a user who asks for one gets it.
  const char* driver = SDL_GetCurrentVideoDriver();
  if (IsInvisibleVideoDriver(driver) && !VideoDriverAskedFor(driver)) {
    std::fprintf(stderr,
                 "The game window cannot be opened: there is no display (SDL offers only its invisible \"%s\" "
                 "video driver).\n%s",
                 driver, kNoDisplayHint);
    SDL_Quit();
    return false;
  }
  videoReady_ = true;
  return true;
}

bool SdlHost::OpenWindow(const std::string& captionGbk, bool fullScreen) {
  if (window_) return true;
  if (!InitVideo()) return false;
  fullScreen_ = fullScreen;
  Uint32 flags = fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0;
  window_ = SDL_CreateWindow(GameToUtf8(captionGbk).c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             kScreenWidth, kScreenHeight, flags);
  if (!window_) {
    std::fprintf(stderr, "SDL_CreateWindow failed: %s\n", SDL_GetError());
    return false;
  }
  if (!CreateRenderer()) {
    CloseWindow();
    return false;
  }
  SDL_StopTextInput();
  // The new window is the foreground window; a window manager that gives
  // the focus later only repeats the event.
  SDL_RaiseWindow(window_);
  InputEvent focus;
  focus.type = EventType::FocusGained;
  pending_.push_front(focus);
  return true;
}

// A window at its own size shows the frame one to one: SDL's software
// renderer copies it into the window through the window system, and no
// graphics driver is loaded (under a software OpenGL that costs a quarter
// of a second of the start-up and 90 MB). A full screen scales the frame,
// which the graphics card's renderer does best; without one the software
// renderer scales.
bool SdlHost::CreateRenderer() {
  DestroyRenderer();
  rendererForFullScreen_ = fullScreen_;
  if (fullScreen_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
  if (!renderer_) {
    // Straight to the window, not through a texture of an OpenGL renderer.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!renderer_) return false;
  SDL_RenderSetLogicalSize(renderer_, kScreenWidth, kScreenHeight);
  texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB565, SDL_TEXTUREACCESS_STREAMING, kScreenWidth,
                               kScreenHeight);
  presentDue_ = true;
  return texture_ != nullptr;
}

void SdlHost::DestroyRenderer() {
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  texture_ = nullptr;
  renderer_ = nullptr;
}

void SdlHost::CloseWindow() {
  presentDue_ = true;
  DestroyRenderer();
  if (window_) SDL_DestroyWindow(window_);
  window_ = nullptr;
}

void SdlHost::SetCaption(const std::string& captionGbk) {
  if (window_) SDL_SetWindowTitle(window_, GameToUtf8(captionGbk).c_str());
}

void SdlHost::SetFullScreen(bool on) {
  fullScreen_ = on;
  presentDue_ = true;
  if (!window_) return;
  SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  // The renderer for the new mode; without one the window cannot be
  // drawn (CanDraw), as when it could not be opened.
  if (rendererForFullScreen_ != on && !CreateRenderer()) DestroyRenderer();
}

bool SdlHost::CanDraw() const {
  return window_ && texture_ && !(SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN));
}

void SdlHost::Flip() {
  if (!texture_) return;
  constexpr size_t kFrameBytes = size_t{kScreenWidth} * kScreenHeight * 2;
  // Comparing a frame costs a small part of uploading and presenting it.
  if (!presentDue_ && shown_ && std::memcmp(shown_.get(), back_.get(), kFrameBytes) == 0) return;
  if (!shown_) shown_.reset(new uint16_t[size_t{kScreenWidth} * kScreenHeight]);
  std::memcpy(shown_.get(), back_.get(), kFrameBytes);
  presentDue_ = false;
  ++presented_;
  SDL_UpdateTexture(texture_, nullptr, back_.get(), kScreenWidth * 2);
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
  SDL_RenderPresent(renderer_);
}

uint8_t SdlHost::ShiftState() const {
  uint8_t s = 0;
  SDL_Keymod m = SDL_GetModState();
  if (m & KMOD_SHIFT) s |= ssShift;
  if (m & KMOD_ALT) s |= ssAlt;
  if (m & KMOD_CTRL) s |= ssCtrl;
  Uint32 b = SDL_GetMouseState(nullptr, nullptr);
  if (b & SDL_BUTTON(SDL_BUTTON_LEFT)) s |= ssLeft;
  if (b & SDL_BUTTON(SDL_BUTTON_RIGHT)) s |= ssRight;
  if (b & SDL_BUTTON(SDL_BUTTON_MIDDLE)) s |= ssMiddle;
  return s;
}

bool SdlHost::PollEvent(InputEvent& out) {
  if (!videoReady_) return false;
  AnimateCursor();
  SDL_Event ev;
  while (pending_.empty() && SDL_PollEvent(&ev)) Translate(&ev);
  if (pending_.empty()) return false;
  out = std::move(pending_.front());
  pending_.pop_front();
  return true;
}

void SdlHost::Translate(const void* raw) {
  const SDL_Event& ev = *static_cast<const SDL_Event*>(raw);
  InputEvent e;
  switch (ev.type) {
    case SDL_QUIT:
      e.type = EventType::Quit;
      pending_.push_back(e);
      break;
    case SDL_WINDOWEVENT:
      if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        e.type = EventType::FocusLost;
        pending_.push_back(e);
      } else if (ev.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
        e.type = EventType::FocusGained;
        pending_.push_back(e);
      } else if (ev.window.event == SDL_WINDOWEVENT_EXPOSED || ev.window.event == SDL_WINDOWEVENT_SHOWN ||
                 ev.window.event == SDL_WINDOWEVENT_RESTORED || ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        presentDue_ = true;  // the window shows the frame again at the next flip
      }
      break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      presentDue_ = true;
      break;
    case SDL_KEYMAPCHANGED:
      e.type = EventType::InputLanguageChanged;
      pending_.push_back(e);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      e.key = ToVirtualKey(ev.key.keysym.sym);
      if (!e.key) break;
      e.type = ev.type == SDL_KEYDOWN ? EventType::KeyDown : EventType::KeyUp;
      e.shift = ShiftState();
      pending_.push_back(e);
      // Windows also sends these keys as characters.
      if (ev.type == SDL_KEYDOWN && !(e.shift & ssAlt) &&
          (e.key == VK_BACK || e.key == VK_TAB || e.key == VK_RETURN || e.key == VK_ESCAPE)) {
        InputEvent c;
        c.type = EventType::Char;
        c.text.assign(1, static_cast<char>(e.key));
        pending_.push_back(c);
      }
      break;
    }
    case SDL_TEXTINPUT: {
      if (SDL_GetModState() & KMOD_ALT) break;  // Alt + character never reaches the game
      for (std::string& character : TypedCharacters(ev.text.text)) {
        InputEvent c;
        c.type = EventType::Char;
        c.text = std::move(character);
        pending_.push_back(c);
      }
      break;
    }
    case SDL_MOUSEMOTION:
      mouseX_ = ev.motion.x;
      mouseY_ = ev.motion.y;
      e.type = EventType::MouseMove;
      e.x = mouseX_;
      e.y = mouseY_;
      e.shift = ShiftState();
      pending_.push_back(e);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      mouseX_ = ev.button.x;
      mouseY_ = ev.button.y;
      e.x = mouseX_;
      e.y = mouseY_;
      e.button = ev.button.button == SDL_BUTTON_RIGHT ? mbRight
                 : ev.button.button == SDL_BUTTON_MIDDLE ? mbMiddle
                                                          : mbLeft;
      e.shift = ShiftState();
      if (ev.type == SDL_MOUSEBUTTONDOWN) {
        e.type = EventType::MouseDown;
        bool dbl = ev.button.clicks >= 2 && e.button == mbLeft;
        if (dbl) e.shift |= ssDouble;
        pending_.push_back(e);
        if (dbl) {
          InputEvent d = e;
          d.type = EventType::DblClick;
          pending_.push_back(d);
        }
      } else {
        e.type = EventType::MouseUp;
        pending_.push_back(e);
      }
      break;
    }
    default:
      break;
  }
}

void SdlHost::SetTextInput(bool on) {
  if (!videoReady_) return;
  if (on) SDL_StartTextInput();
  else SDL_StopTextInput();
}

void SdlHost::SetMousePosition(int x, int y) {
  mouseX_ = x;
  mouseY_ = y;
  if (window_) SDL_WarpMouseInWindow(window_, x, y);
}

void SdlHost::ShowSystemCursor(bool on) {
  if (videoReady_) SDL_ShowCursor(on ? SDL_ENABLE : SDL_DISABLE);
}

void SdlHost::SetCursorAnimation(const CursorAnimation& cursor) {
  cursor_ = cursor;
  cursorDirty_ = true;
  cursorSince_ = clock().MonotonicMs();
  AnimateCursor();
}

void SdlHost::FreeCursors() {
  if (cursorFrames_.empty()) return;
  SDL_SetCursor(SDL_GetDefaultCursor());
  for (SDL_Cursor* c : cursorFrames_)
    if (c) SDL_FreeCursor(c);
  cursorFrames_.clear();
}

void SdlHost::AnimateCursor() {
  if (!videoReady_) return;
  if (cursorDirty_) {
    cursorDirty_ = false;
    FreeCursors();
    if (cursor_.Empty()) return;
    for (const CursorFrame& f : cursor_.frames) {
      SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(f.argb.data()), f.width,
                                                                f.height, 32, f.width * 4, SDL_PIXELFORMAT_ARGB8888);
      cursorFrames_.push_back(surface ? SDL_CreateColorCursor(surface, f.hotX, f.hotY) : nullptr);
      if (surface) SDL_FreeSurface(surface);
    }
    cursorStep_ = SIZE_MAX;
  }
  if (cursorFrames_.empty()) return;
  const size_t step = cursor_.StepAt(clock().MonotonicMs() - cursorSince_);
  if (step == cursorStep_) return;
  cursorStep_ = step;
  if (SDL_Cursor* c = cursorFrames_[cursor_.steps[step].frame]) SDL_SetCursor(c);
}

MsgResult SdlHost::MessageBox(const std::string& text, const std::string& caption, MsgButtons buttons) {
  std::string t = GameToUtf8(text);
  std::string c = GameToUtf8(caption);
  SDL_MessageBoxButtonData okCancel[] = {
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, "OK"},
      {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 2, "Cancel"},
  };
  SDL_MessageBoxButtonData yesNo[] = {
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 3, "Yes"},
      {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 4, "No"},
  };
  SDL_MessageBoxData data{};
  data.flags = SDL_MESSAGEBOX_INFORMATION;
  data.window = window_;
  data.title = c.c_str();
  data.message = t.c_str();
  data.numbuttons = buttons == MsgButtons::Ok ? 1 : 2;
  data.buttons = buttons == MsgButtons::YesNo ? yesNo : okCancel;
  int pressed = -1;
  if (SDL_ShowMessageBox(&data, &pressed) != 0) {
    // No display to show it on: the text goes to the terminal.
    std::fprintf(stderr, "%s%s%s\n", c.c_str(), c.empty() ? "" : ": ", t.c_str());
    return buttons == MsgButtons::YesNo ? MsgResult::No : buttons == MsgButtons::OkCancel ? MsgResult::Cancel
                                                                                          : MsgResult::Ok;
  }
  switch (pressed) {
    case 1: return MsgResult::Ok;
    case 3: return MsgResult::Yes;
    case 4: return MsgResult::No;
    case 2: return MsgResult::Cancel;
    default: return buttons == MsgButtons::YesNo ? MsgResult::No : buttons == MsgButtons::Ok ? MsgResult::Ok
                                                                                            : MsgResult::Cancel;
  }
}

bool SdlHost::OpenAudio(AudioCallback cb, void* user) {
  CloseAudio();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  gAudioTarget = {cb, user};
  SDL_AudioSpec want{};
  want.freq = kAudioRate;
  want.format = AUDIO_S16SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = AudioTrampoline;
  want.userdata = &gAudioTarget;
  audioDevice_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
  if (!audioDevice_) return false;
  audioCb_ = cb;
  audioUser_ = user;
  SDL_PauseAudioDevice(audioDevice_, 0);
  return true;
}

void SdlHost::CloseAudio() {
  if (audioDevice_) SDL_CloseAudioDevice(audioDevice_);
  audioDevice_ = 0;
  audioCb_ = nullptr;
}

void SdlHost::LockAudio() {
  if (audioDevice_) SDL_LockAudioDevice(audioDevice_);
}

void SdlHost::UnlockAudio() {
  if (audioDevice_) SDL_UnlockAudioDevice(audioDevice_);
}

void SdlHost::SetClipboardText(const std::string& utf8) {
  // The clipboard belongs to the video subsystem: without it there is none.
  if (!videoReady_) return;
  if (SDL_SetClipboardText(utf8.c_str()) != 0) std::fprintf(stderr, "clipboard: %s\n", SDL_GetError());
}

}  // namespace platform
