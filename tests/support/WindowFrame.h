#pragma once
// Frames of the window manager drawn into a memory picture, and the requests
// the windows queued, for tests of windows without a running stage.
#include <string>
#include <vector>

class Tqo_PlainPic;

namespace testing_support {

// Clears `frame`, paints the shown windows onto it and advances the cursor's
// animation (when there is a cursor).
void PaintWindowsOnto(Tqo_PlainPic& frame);

// One frame as the stage's drawing runs it for the windows: the hover change
// of the last frame dispatched, a new hover pass begun, then
// PaintWindowsOnto.
void WindowsFrame(Tqo_PlainPic& frame);

// The requests queued on the connection so far, the priority queue's before
// the normal queue's; both queues are emptied.
std::vector<std::string> TakeQueuedRequests();

}  // namespace testing_support
