// Feeds (opcode, payload) pairs to the stage controller's receive
// dispatcher. Bit 0 of the first byte chooses the stage the input starts in
// (login or game), bit 1 how the messages name their handler: by a raw
// opcode byte, or by a selector byte that picks an entry of the
// dispatcher's table (modulo its size), so every registered handler is one
// byte away whatever the table holds; a payload's first byte is moved into
// the range of a split opcode's entry. Bit 2 turns the game master's
// monitoring mode on, with the interval in the bits above it (0: none), and
// a game-master record (opcode 172 sub-code 1) is then repeated to the
// record's full length, so the monitor log in the temporary program folder
// is written. Then each message is that byte, a
// length byte and that many payload bytes (as many as remain). Every
// handler must survive whatever it is given: a malformed message is
// dropped, never read out of bounds.
//
// The objects start-up makes before the stage controller are made once. A
// game input enters the game stage anew (every main window and the world);
// every input ends by entering a fresh login stage, which ends the stage it
// ran in and everything its handlers made, so a login input starts in a
// login stage in which nothing has run yet. Ending the stage within the
// input keeps an input from leaving more allocated than it freed (libFuzzer
// would run it a second time to look for a leak).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <vector>

#include "FuzzWorld.h"
#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "core/ProgramRandom.h"
#include "media/DataFolders.h"
#include "net/TPing.h"
#include "net/Tqo_Commute.h"
#include "net/WireTables.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Host.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/LBW_GMForm.h"
#include "session/TGameSession.h"
#include "session/TProgramSettings.h"
#include "session/Tqo_GameSet.h"
#include "shell/MessageTable.h"
#include "shell/TForm1.h"
#include "shell/Tqo_StageCtrl.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/StandardDialogs.h"
#include "windows/TForm3.h"

namespace {

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

constexpr int32_t kOwnId = 5000;

// The objects start-up creates before the stage controller, made once.
void MakeWorld() {
  MakeFuzzWorld("stage");
  // The files whose checksums a login reports, so a login gets that far.
  for (const char* name : {"pic/EvtMrg2.Mrg", "pic/NpcMrg2.Mrg", "Dat/NPc3.Dat", "Dat/Item3.Dat", "Dat/Cmpnent.Dat",
                           "FightDat/RandomTab.Dat", "rol/beh.mrg", "rol/Lim.mrg", "rol/Rol.mrg", "rol/Sce.mrg",
                           "rol/Tlk.mrg", "Dat/NPc4.Dat", "Dat/Item4.Dat", "pic/EvtMrg3.Mrg", "pic/NpcMrg3.Mrg",
                           "Dat/Effect.dat", "Dat/PlugIn_MoveMap.dat"}) {
    std::string path = DataPath(name);
    platform::CreateDirectories(path.substr(0, path.rfind('/')));
    platform::WriteFileAtomic(path, name);
  }
  SetProgramStartTime();
  SetProgramRandomHook([](int32_t) { return 0; });
  CreateForm1();
  CreateStandardDialogs();
  CreateGlobal(ProgramLifetime(), GameSet, "GameSet");
  CreateGlobal(ProgramLifetime(), Ping, "Ping");
  CreateGlobal(ProgramLifetime(), Form3, "Form3");
  CreateGlobal(ProgramLifetime(), StageCtrl, "StageCtrl");
}

// Puts the stage controller into a fresh `stage` (login or game) with a
// sender: the stage before ends, and with it every window the handlers
// opened on their own.
void Enter(uint8_t stage) {
  Tqo_StageCtrl& s = *StageCtrl;
  s.NextStage = stage;
  // The game stage's entry loads the own character's options by its id: the
  // id an earlier input's messages left must not choose the file.
  Session->OwnId = kOwnId;
  s.LeaveStage();
  if (!MsgSender) CreateGlobal(ProgramLifetime(), MsgSender, "MsgSender");
  Session->OwnId = kOwnId;
}

// The connection's queues and the session's marker after each input.
void CloseExtras() {
  Commute->NormalQueue.clear();
  Commute->PriorityQueue.clear();
  MarkerRow = MarkerColumn = 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool made = (MakeWorld(), Enter(Tqo_StageCtrl::kLoginStage), true);
  (void)made;
  static const std::vector<TMessageTable::TEntry>& entries = ReceivedMessageTable().Entries();
  Check(!entries.empty() && entries.size() <= 256);  // more would need a wider selector
  if (size == 0) return 0;
  uint8_t stage = data[0] & 1 ? Tqo_StageCtrl::kGameStage : Tqo_StageCtrl::kLoginStage;
  bool byTable = data[0] & 2;
  const bool monitoring = data[0] & 4;
  // Every input ends in a fresh login stage (below), so a login input
  // starts in one as it is.
  if (stage != Tqo_StageCtrl::kLoginStage) Enter(stage);
  ProgramSettings->GmRepeatOn = monitoring ? 1 : 0;
  if (monitoring) {
    if (!GMForm) CreateGlobal(ProgramLifetime(), GMForm, "GMForm");
    GMForm->RepeatInterval = data[0] >> 3;
  }
  size_t pos = 1;
  while (pos < size) {
    uint8_t selector = data[pos++];
    size_t n = pos < size ? data[pos++] : 0;
    if (n > size - pos) n = size - pos;
    std::string payload(reinterpret_cast<const char*>(data + pos), n);
    pos += n;
    uint8_t opcode = selector;
    if (byTable) {
      const TMessageTable::TEntry& entry = entries[selector % entries.size()];
      opcode = entry.opcode;
      if (entry.byFirstByte && !payload.empty()) {
        unsigned span = entry.firstHigh - entry.firstLow + 1u;
        payload[0] = static_cast<char>(entry.firstLow + static_cast<uint8_t>(payload[0]) % span);
      }
    }
    constexpr size_t kGmRecordMessage = 1 + 5678;
    if (monitoring && opcode == 172 && payload.size() > 1 && payload[0] == 1) {
      const std::string record = payload.substr(1);
      while (payload.size() < kGmRecordMessage) payload += record;
      payload.resize(kGmRecordMessage);
    }
    uint32_t failed = StageCtrl->FailedMessages;
    StageCtrl->DispatchMessage(opcode, payload);
    Check(StageCtrl->CurrentStage <= Tqo_StageCtrl::kQuitStage);
    Check(StageCtrl->FailedMessages >= failed);
    if (StageCtrl->CurrentStage == Tqo_StageCtrl::kQuitStage || StageCtrl->CurrentStage == Tqo_StageCtrl::kNewsStage)
      Enter(stage);
  }
  CloseExtras();
  // The stage the input ran in ends within the input, and with it what its
  // handlers made: an input that kept it would leave more allocated than it
  // freed, and libFuzzer then runs it a second time to look for a leak.
  Enter(Tqo_StageCtrl::kLoginStage);
  return 0;
}
