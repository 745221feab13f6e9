#include "testkit/NoteLogReset.h"

#include "session/TNoteLog.h"

namespace testkit {

void ResetNoteLog(TNoteLog& log) {
  log.ClearChat();
  log.StepInterval = 100;
  log.LastStepTime = 0;
  log.ScrollPos = 0;
  log.Notices.clear();
  log.DisplayMode = 1;
  log.BackgroundMode = 0;
  log.ListedLinkCount = 0;
  log.ListedLinks = {};
  log.Capacity = TNoteLog::kCapacity;
  log.CurrentDisplayText.clear();
}

}  // namespace testkit
