#pragma once
// The bag world of the storage windows' tests: the chat log, the window
// manager and the number prompt, painted frames with the deferred work,
// the mouse's steps (a move, a press on a widget, a drag released at a
// point), the request notation and the new notices.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WindowWorlds.h"
#include "core/Lifetime.h"
#include "media/Tqo_PlainPic.h"
#include "platform/Input.h"
#include "session/TNoteLog.h"
#include "support/WindowFrame.h"
#include "testkit/RequestNotation.h"
#include "ui/Tqo_GrBasic.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/dialogs/Tqo_TextInputForm.h"

namespace window_test {

class BagDialogWindowWorld : public BagWindowWorld {
 protected:
  BagDialogWindowWorld() {
    if (!MenuHandler) CreateGlobal(ProgramLifetime(), MenuHandler, "MenuHandler");
    if (!TextInputForm) CreateGlobal(ProgramLifetime(), TextInputForm, "TextInputForm");
  }

  void Frame() {
    testing_support::WindowsFrame(frame_);
    MenuHandler->ProcessDeferred();
  }
  void MoveTo(int32_t x, int32_t y) {
    MenuHandler->MouseMove(0, x, y);
    Frame();
  }
  // A press and release of `button` at the point.
  void Click(int32_t x, int32_t y, uint8_t button = platform::mbLeft) {
    MoveTo(x, y);
    MenuHandler->MouseDown(button, 0, x, y);
    MenuHandler->MouseUp(button, 0, x, y);
    Frame();
  }
  // A press on the widget's middle, released at (x, y).
  void Drag(Tqo_GrBasic& widget, int32_t x, int32_t y) {
    const TPoint at = widget.ScreenPos();
    MoveTo(at.X + widget.Width / 2, at.Y + widget.Height / 2);
    MenuHandler->MouseDown(platform::mbLeft, 0, at.X + widget.Width / 2, at.Y + widget.Height / 2);
    MoveTo(x, y);
    MenuHandler->MouseUp(platform::mbLeft, 0, x, y);
    Frame();
  }
  static std::string Request(const std::string& notation) {
    testkit::NotationContext context;
    return testkit::EncodeRequest(notation, context);
  }
  // The notices posted since the last call.
  std::vector<std::string> Notices() {
    std::vector<std::string> out;
    for (size_t i = seen_; i < NoteLog->SystemMessages.size(); ++i) out.push_back(NoteLog->SystemMessages[i].Text);
    seen_ = NoteLog->SystemMessages.size();
    return out;
  }

  Tqo_PlainPic frame_{800, 600};
  size_t seen_ = 0;
};

}  // namespace window_test
