#include "platform/headless/HeadlessHost.h"

#include <cstdlib>

#include "platform/Clock.h"

namespace platform {

bool HeadlessHost::OpenWindow(const std::string& captionGbk, bool fullScreen) {
  caption_ = captionGbk;
  fullScreen_ = fullScreen;
  if (!open_) {
    // A newly opened window has the input focus, ahead of any scripted input.
    InputEvent focus;
    focus.type = EventType::FocusGained;
    events_.push_front({kImmediately, focus});
  }
  open_ = true;
  return true;
}

void HeadlessHost::Flip() {
  presented_.assign(back_.get(), back_.get() + kScreenWidth * kScreenHeight);
  ++flips_;
}

bool HeadlessHost::PollEvent(InputEvent& e) {
  if (events_.empty() || events_.front().due > clock().MonotonicMs()) return false;
  e = std::move(events_.front().event);
  events_.pop_front();
  if (e.type == EventType::MouseMove || e.type == EventType::MouseDown || e.type == EventType::MouseUp) {
    mouseX_ = e.x;
    mouseY_ = e.y;
  }
  return true;
}

void HeadlessHost::PushKey(uint16_t key, uint8_t shift) {
  InputEvent down;
  down.type = EventType::KeyDown;
  down.key = key;
  down.shift = shift;
  InputEvent up = down;
  up.type = EventType::KeyUp;
  PushEvent(down);
  PushEvent(up);
}

void HeadlessHost::PushChar(const std::string& bytes) {
  InputEvent e;
  e.type = EventType::Char;
  e.text = bytes;
  PushEvent(e);
}

void HeadlessHost::PushClick(int x, int y, uint8_t button) {
  InputEvent e;
  e.x = x;
  e.y = y;
  e.button = button;
  e.type = EventType::MouseMove;
  PushEvent(e);
  uint8_t held = button == mbLeft ? ssLeft : button == mbRight ? ssRight : ssMiddle;
  e.type = EventType::MouseDown;
  e.shift = held;
  PushEvent(e);
  e.type = EventType::MouseUp;
  e.shift = 0;
  PushEvent(e);
}

MsgResult HeadlessHost::MessageBox(const std::string& text, const std::string& caption, MsgButtons buttons) {
  MsgResult r = buttons == MsgButtons::YesNo ? MsgResult::No : MsgResult::Ok;
  if (!answers_.empty()) {
    r = answers_.front();
    answers_.pop_front();
  }
  boxes_.push_back({text, caption, buttons, r});
  return r;
}

bool HeadlessHost::AgreementDialog(const std::string& caption, const std::vector<std::string>& lines,
                                   const std::string& agreeText, const std::string& refuseText) {
  bool agreed = false;
  if (!agreementAnswers_.empty()) {
    agreed = agreementAnswers_.front();
    agreementAnswers_.pop_front();
  }
  agreements_.push_back({caption, lines, agreeText, refuseText, agreed});
  return agreed;
}

void HeadlessHost::SetCursorAnimation(const CursorAnimation& cursor) {
  cursor_ = cursor;
  ++cursorChanges_;
  cursorSince_ = clock().MonotonicMs();
}

size_t HeadlessHost::CursorStepNow() const { return cursor_.StepAt(clock().MonotonicMs() - cursorSince_); }

bool HeadlessHost::OpenAudio(AudioCallback cb, void* user) {
  audioCb_ = cb;
  audioUser_ = user;
  return cb != nullptr;
}

std::vector<int16_t> HeadlessHost::PullAudio(int frames) {
  std::vector<int16_t> out(static_cast<size_t>(frames) * 2, 0);
  if (audioCb_ && frames > 0) audioCb_(audioUser_, out.data(), frames);
  return out;
}

HeadlessHost& headless() {
  Host& h = host();
  if (h.Kind() != BackendKind::Headless) std::abort();
  return static_cast<HeadlessHost&>(h);
}

}  // namespace platform
