#include "support/WindowFrame.h"

#include "media/Tqo_PlainPic.h"
#include "net/Tqo_Commute.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_MenuHandler.h"

namespace testing_support {

void PaintWindowsOnto(Tqo_PlainPic& frame) {
  frame.Fill(0);
  MenuHandler->PaintWindowsOn(frame.View());
  if (Cursor) Cursor->Tick();
}

void WindowsFrame(Tqo_PlainPic& frame) {
  MenuHandler->DispatchHoverChange();
  MenuHandler->BeginHoverPass();
  PaintWindowsOnto(frame);
}

std::vector<std::string> TakeQueuedRequests() {
  std::vector<std::string> out;
  for (auto* queue : {&Commute->PriorityQueue, &Commute->NormalQueue}) {
    out.insert(out.end(), queue->begin(), queue->end());
    queue->clear();
  }
  return out;
}

}  // namespace testing_support
