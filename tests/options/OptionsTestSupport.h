#pragma once
// The world the options object works in, fresh for each case: a data folder
// with a "prlfile" folder, a working folder, the session (own id 5000, its
// re-login record and six system buttons), the connection's queues, the
// message sender, the control bar, the chat log, the sound player (no
// archives), the scene with its world, and the options object itself; all
// created through their lifetimes, which the world's end ends.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Lifetime.h"
#include "media/DataFolders.h"
#include "media/TsoundForm.h"
#include "net/Tqo_Commute.h"
#include "platform/Files.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "session/Tqo_GameSet.h"
#include "support/TestSupport.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "windows/controlbar/Tqo_DlgButton.h"
#include "windows/chat/Tqo_NoteForm.h"
#include "windows/controlbar/Tqo_SysButton.h"
#include "windows/controlbar/Tqo_TagButton.h"

namespace options_test {

constexpr int32_t kOwnId = 5000;
// The per-character file names for id 5000.
inline const std::string kOptionsFile = "prlfile\\gn30000005000.prl";
inline const std::string kDieFile = "prlfile\\Die0000005000.note";
inline const std::string kKillerFile = "prlfile\\Killer0000005000.note";
inline const std::string kMusicFile = "prlfile\\music5000.set";
inline const std::string kMenuFile = "prlfile\\Menu5000.set";
inline const std::string kIgnoreFile = "prlfile\\qv0000005000.stp";
inline const std::string kOldIgnoreFile = "prlfile\\qv0000005000.txt";
inline const std::string kFriendFile = "prlfile\\qv00000005000.frd";
inline const std::string kOldFriendFile = "prlfile\\qv00000005000.txt";
inline const std::string kCarriedFile = "prlfile\\bk0000005000.txt";

class OptionsWorld {
 public:
  // With `prlfile` false the data folder has no "prlfile" folder.
  explicit OptionsWorld(bool prlfile = true) : cwd_(work_.Path()) {
    testing_support::ResetHeadlessHost();
    SetDataFolders(data_.Path());
    if (prlfile) platform::CreateDirectories(data_.File("prlfile"));
    CreateGlobal(ProgramLifetime(), MsgSender, "MsgSender");
    CreateGlobal(StageLifetime(), ControlForm, "ControlForm");
    CreateGlobal(StageLifetime(), NoteLog, "NoteLog");
    CreateGlobal(StageLifetime(), NoteForm, "NoteForm");
    CreateGlobal(StageLifetime(), SceneCtrl, "SceneCtrl");
    CreateGlobal(ProgramLifetime(), GameSet, "GameSet");
    CreateGlobal(ProgramLifetime(), SoundForm, "SoundForm", std::vector<std::string>{});
    // The connection (queues only), the session and the column of the
    // system buttons, as the stage controller makes them.
    CreateGlobal(ProgramLifetime(), Commute, "Commute");
    CreateGlobal(ProgramLifetime(), Session, "Session");
    CreateGlobal(ProgramLifetime(), SysButtonColumn, "SysButtonColumn");
    Session->OwnId = kOwnId;
    for (int32_t tag = 0; tag < 6; ++tag)
      SysButtonColumn->SysButtons.push_back(std::make_unique<Tqo_SysButton>(tag, -1));
    SceneCtrl->CreateWorld();
  }
  ~OptionsWorld() { EndAllLifetimes(); }
  OptionsWorld(const OptionsWorld&) = delete;
  OptionsWorld& operator=(const OptionsWorld&) = delete;

  Tqo_GameSet& Options() { return *GameSet; }
  const testing_support::TempDir& Data() const { return data_; }
  const testing_support::TempDir& Work() const { return work_; }
  std::string OptionsPath() const { return data_.File(kOptionsFile); }
  std::string ErrorLog() const { return logs_.ErrorText(); }

  // The requests queued so far, as hexadecimal texts; the queues are emptied.
  std::vector<std::string> TakeQueuedHex() {
    std::vector<std::string> out;
    for (auto* queue : {&Commute->PriorityQueue, &Commute->NormalQueue}) {
      for (const std::string& request : *queue) out.push_back(testing_support::ToHex(request));
      queue->clear();
    }
    return out;
  }
  // The eight command codes the control bar shows.
  std::vector<int32_t> BarCommands() const {
    std::vector<int32_t> out;
    for (Tqo_TagButton* button : ControlForm->CommandButtons) out.push_back(button->Code);
    return out;
  }

 private:
  testing_support::ScopedFakeClock clock_;
  testing_support::ScopedProgramLogs logs_;
  testing_support::TempDir data_;
  testing_support::TempDir work_;
  testing_support::ScopedCurrentDir cwd_;
};

// The requests [2A] and [24] that the default switches give.
inline std::vector<std::string> DefaultOptionRequests() {
  return {"2A 01 01 02 01 03 01 04 01 05 01 06 01 07 01 08 00 09 02 0A 00 0B 01 0C 01 0D 01",
          "24 07 01 06 01 03 01 04 01 08 01 0A 01 0B 01 0C 02 0D 01 0E 02 0F 02 10 01"};
}

}  // namespace options_test
