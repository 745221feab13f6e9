#pragma once
// The two list windows of the game-master tools: the query result window
// (a player's record, combat counts) and the locked-account window. Each
// holds its lines and the line count that sets its scroll range; ShowLines
// shows it with twelve lines visible, focused and modal.
#include <cstdint>
#include <string>
#include <vector>

#include "windows/services/ServiceWindows.h"

class TGmListWindow : public TServiceWindow {
 public:
  static constexpr int32_t kVisibleLines = 12;
  void Clear() {
    Lines.clear();
    LineCount = 0;
  }
  void ShowLines();
  std::vector<std::string> Lines;
  int32_t LineCount = 0;
  // The scroll range the last ShowLines set.
  int32_t ScrollRange = 0;
};

// Least version: keeps its lines and shows; no list is drawn or scrolled until the game-master tools' windows are built
class LBW_ShowAtrForm : public TGmListWindow {};
// Least version: keeps its lines and shows; no list is drawn or scrolled until the game-master tools' windows are built
class LBW_LockForm : public TGmListWindow {};

extern LBW_ShowAtrForm* ShowAtrForm;
extern LBW_LockForm* LockForm;
