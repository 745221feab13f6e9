#pragma once
// The headless backend: an in-memory frame, scripted input, recorded
// message boxes with scripted answers and no audio device. Tests reach it
// through headless().
#include <cstdint>
#include <deque>
#include <vector>

#include "platform/Cursor.h"
#include "platform/Host.h"

namespace platform {

struct RecordedAgreement {
  std::string caption;
  std::vector<std::string> lines;
  std::string agreeText;
  std::string refuseText;
  bool agreed;
};

struct RecordedMessageBox {
  std::string text;     // as the client passed it (GBK)
  std::string caption;
  MsgButtons buttons;
  MsgResult answer;
};

class HeadlessHost final : public Host {
 public:
  BackendKind Kind() const override { return BackendKind::Headless; }

  bool OpenWindow(const std::string& captionGbk, bool fullScreen) override;
  void CloseWindow() override { open_ = false; }
  bool WindowOpen() const override { return open_; }
  void SetCaption(const std::string& captionGbk) override { caption_ = captionGbk; }
  void SetFullScreen(bool on) override { fullScreen_ = on; }
  bool FullScreen() const override { return fullScreen_; }
  bool CanDraw() const override { return open_ && canDraw_; }
  void Flip() override;

  bool PollEvent(InputEvent& e) override;
  void SetTextInput(bool on) override { textInput_ = on; }
  void MousePosition(int& x, int& y) const override {
    x = mouseX_;
    y = mouseY_;
  }
  void SetMousePosition(int x, int y) override {
    mouseX_ = x;
    mouseY_ = y;
  }
  void ShowSystemCursor(bool on) override { cursorShown_ = on; }
  void SetCursorAnimation(const CursorAnimation& cursor) override;

  MsgResult MessageBox(const std::string& text, const std::string& caption, MsgButtons buttons) override;

  bool AgreementDialog(const std::string& caption, const std::vector<std::string>& lines,
                       const std::string& agreeText, const std::string& refuseText) override;
  std::string InputMethodDescription() const override { return imeDescription_; }
  void SetClipboardText(const std::string& utf8) override {
    clipboard_ = utf8;
    ++clipboardWrites_;
  }

  bool OpenAudio(AudioCallback cb, void* user) override;
  void CloseAudio() override { audioCb_ = nullptr; }
  void LockAudio() override {}
  void UnlockAudio() override {}

  // --- test controls ---
  // Events are delivered in the order pushed; one pushed with a time waits
  // until the clock's monotonic milliseconds reach it (and holds back the
  // events pushed after it).
  void PushEvent(const InputEvent& e) { events_.push_back({kImmediately, e}); }
  void PushEventAt(int64_t monotonicMs, const InputEvent& e) { events_.push_back({monotonicMs, e}); }
  void PushKey(uint16_t key, uint8_t shift = 0);  // down then up
  void PushChar(const std::string& bytes);
  void PushClick(int x, int y, uint8_t button = mbLeft);  // move, down, up
  size_t PendingEvents() const { return events_.size(); }
  // Answers for the next message boxes, in order; without one a box answers
  // Ok, or No for Yes/No boxes.
  void QueueAnswer(MsgResult r) { answers_.push_back(r); }
  const std::vector<RecordedMessageBox>& MessageBoxes() const { return boxes_; }
  // Answers for the next agreement windows, in order; without one the user
  // refuses.
  void QueueAgreementAnswer(bool agree) { agreementAnswers_.push_back(agree); }
  const std::vector<RecordedAgreement>& Agreements() const { return agreements_; }
  void SetInputMethodDescription(const std::string& text) { imeDescription_ = text; }
  void ClearMessageBoxes() { boxes_.clear(); }
  // The bytes last put on the clipboard (UTF-8) and how often it was set.
  const std::string& ClipboardText() const { return clipboard_; }
  int ClipboardWrites() const { return clipboardWrites_; }
  // The last flipped frame (800 x 600 RGB565) and the number of flips.
  const std::vector<uint16_t>& Presented() const { return presented_; }
  uint16_t PresentedPixel(int x, int y) const { return presented_[static_cast<size_t>(y) * kScreenWidth + x]; }
  int FlipCount() const { return flips_; }
  const std::string& Caption() const { return caption_; }
  bool TextInputOn() const { return textInput_; }
  bool SystemCursorShown() const { return cursorShown_; }
  // The cursor last set, how often one was set, and the step it shows now
  // (by the clock, as a real host would).
  const CursorAnimation& Cursor() const { return cursor_; }
  int CursorChanges() const { return cursorChanges_; }
  size_t CursorStepNow() const;
  void SetCanDraw(bool on) { canDraw_ = on; }
  // The desktop mode the host reports (start-up's colour-depth questions).
  void SetDesktopMode(const DisplayMode& mode) { desktop_ = mode; }
  // Pulls `frames` stereo frames from the open audio stream (silence if none).
  std::vector<int16_t> PullAudio(int frames);
  bool AudioOpen() const { return audioCb_ != nullptr; }

 private:
  bool open_ = false;
  bool fullScreen_ = false;
  bool canDraw_ = true;
  bool textInput_ = false;
  bool cursorShown_ = true;
  CursorAnimation cursor_;
  int cursorChanges_ = 0;
  int64_t cursorSince_ = 0;
  std::string caption_;
  int mouseX_ = 0, mouseY_ = 0;
  static constexpr int64_t kImmediately = INT64_MIN;
  struct TimedEvent {
    int64_t due;
    InputEvent event;
  };
  std::deque<TimedEvent> events_;
  std::deque<MsgResult> answers_;
  std::vector<RecordedMessageBox> boxes_;
  std::deque<bool> agreementAnswers_;
  std::vector<RecordedAgreement> agreements_;
  std::string imeDescription_;
  std::string clipboard_;
  int clipboardWrites_ = 0;
  std::vector<uint16_t> presented_;
  int flips_ = 0;
  AudioCallback audioCb_ = nullptr;
  void* audioUser_ = nullptr;
};

// The headless host in use; aborts when the SDL host is in use.
HeadlessHost& headless();

}  // namespace platform
