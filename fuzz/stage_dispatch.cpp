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
// is written. Bit 3 with bit 2 clear (the interval's bits are then unused)
// means that the next two bytes name a command panel command (16-bit
// little-endian): in a game input, a command of the service group
// (8000-8999) runs through the command panel before the messages, so an
// input can open the windows those commands open (the auction hall among
// them) and then feed them; in a game input the codes 9000-9255 run the
// NPC service (code - 9000) of the first service family as an NPC's effect
// through the scene controller, so an input can open the windows those
// services open (the socketing window of service 150 among them), and the
// codes 20017, 20206 and 20317 open the skill-removal and offline-study
// windows of the NPC services (see OpenSkillServiceWindow), and the button
// code 2030 (the tax command 2023) runs through the command panel too, so
// that the own-plot list (188 sub-code 31) that follows opens the tax
// menu; other codes,
// and login inputs, skip the two bytes. What the command made and sent is
// the input's, as the messages'
// is, and ends with it. Then each message is that byte, a
// length byte and that many payload bytes (as many as remain); a length
// byte of 255 is followed by the length as a 16-bit little-endian value,
// for the messages longer than 254 bytes (the skill-point caps of more than
// fifty records, 50 sub-code 23, among them). Every
// handler must survive whatever it is given: a malformed message is
// dropped, never read out of bounds.
//
// The objects start-up makes before the stage controller are made once. The
// game stage (every main window and the world) is made by the first game
// input and kept while game inputs follow one another; after each, it is put
// back to what a fresh one holds, so an input behaves the same whatever ran
// before it:
// - what its handlers made on first use ends (the stage lifetime's records
//   after the mark taken at the last reset);
// - every question, message box and list dialog is dropped unanswered and
//   the cursor's action reset, as the end of their askers would (at the
//   start of every input too, whatever the one before left);
// - the world's managers, the map control, the scene controller and the
//   command panel's state are made as new in their places, the bar and the
//   command panel anew, and the stage to go to next is the entry's again;
//   the character registry, the chat log, the ground items, the path
//   finders, the events and object slots are brought back by their own
//   resets; the map renderer, the scene handle and the children's routes
//   keep what the entry loaded;
// - the sender and the session are made anew, the own id set again, the
//   connection's queues, the marker and the check byte cleared and the
//   connection's modes (cross-server, contest, the alternate connection)
//   switched off (every input ends so, login inputs too); the stage
//   controller, made once, gets back the login and connection values a new
//   one holds.
// A stage the handlers left, or one that lost an object it was made with, is
// made anew by the next game input; every game stage is entered without the
// options file a stage's end saves. A login input ends the kept game stage
// and runs in a fresh login stage, which it ends again.
//
// QO_FUZZ_CHECK_INDEPENDENCE=1 checks the reset: each game input then runs
// in the kept stage and again in a fresh one, and traps when the two leave
// different requests, counters or objects (scripts/run-tests runs it over the
// seeds).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "FuzzEvents.h"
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
#include "scene/TZil_Effect.h"
#include "scene/Tqo_SceneCtrl.h"
#include "handlers/SecondLevelRoutines.h"
#include "session/ContactFiles.h"
#include "session/TCommandPanelState.h"
#include "session/LBW_GMForm.h"
#include "session/TNoteLog.h"
#include "session/TGameSession.h"
#include "session/TProgramSettings.h"
#include "session/Tqo_GameSet.h"
#include "shell/MessageTable.h"
#include "shell/ServerClock.h"
#include "shell/TForm1.h"
#include "shell/Tqo_StageCtrl.h"
#include "ui/Tqo_MenuHandler.h"
#include "scene/MapDecorations.h"
#include "scene/TROV_KDraw.h"
#include "scene/TZil_KDraw.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_Cursor.h"
#include "world/characters/FollowerClick.h"
#include "world/travel/TDru_CartManager.h"
#include "world/children/TDru_ChildManager.h"
#include "world/children/TDru_KidManager.h"
#include "world/role/TEffectManager.h"
#include "world/map/TMapClick.h"
#include "world/lifeskills/Tmek_HighLevelSkill.h"
#include "world/housing/Tmek_homeHandle.h"
#include "world/map/Tqo_BodyManager.h"
#include "world/social/Tqo_FactionManager.h"
#include "world/map/Tqo_FindPath.h"
#include "world/map/Tqo_GdItemManager.h"
#include "world/social/Tqo_GroupManager.h"
#include "world/npcs/Tqo_HunterManager.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/map/Tqo_MapCtrl.h"
#include "world/npcs/Tqo_NPCManager.h"
#include "world/social/Tqo_OrgManager.h"
#include "world/social/Tqo_PartyManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"
#include "world/social/Tux_AirLight.h"
#include "scene/NpcServiceHooks.h"
#include "windows/storage/LBW_BackFormReciveObj.h"
#include "windows/lifeskills/LBW_DelSKillForm.h"
#include "windows/lifeskills/LBW_DelSkillListBox.h"
#include "windows/storage/LBW_BackHandle.h"
#include "windows/dialogs/StandardDialogs.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "windows/assistant/TForm3.h"
#include "testkit/NoteLogReset.h"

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
  // Nor may an options file an earlier input saved (leaving the game stage
  // saves one): every game stage starts as the first did, with none.
  if (stage == Tqo_StageCtrl::kGameStage) platform::RemoveFile(DataPath("prlfile\\" + OptionsFileName(kOwnId)));
  s.LeaveStage();
  if (!MsgSender) CreateGlobal(ProgramLifetime(), MsgSender, "MsgSender");
  Session->OwnId = kOwnId;
}

// The stage controller lives for the whole run: the connection, login and
// time-counter values its handlers write go back to a new controller's
// before an input enters its stage and again before its messages. A field
// added to the controller changes its size, and the check then asks for it
// here too.
void FreshStageCtrlValues() {
  static_assert(sizeof(Tqo_StageCtrl) == 880, "a new field of the stage controller: put it back here too");
  Tqo_StageCtrl& s = *StageCtrl;
  s.AddressReported = false;
  s.PlayNoticeCount = 0;
  s.TimeCounting = false;
  s.TimeCounterMark = s.TimeCounterUnits = 0;
  s.Password.clear();
  s.NewPassword.clear();
  s.NewSecondPassword.clear();
  s.Connecting = false;
  s.ConnectStartTime = 0;
  s.SocketErrorCount = 0;
  s.ServerEnded = s.Quitting = s.TransferPending = s.ClosingGame = s.ErrorMessageShown = false;
  s.PendingSlot = s.RoleCount = 0;
  s.RoleName1.clear();
  s.RoleName2.clear();
  s.ReferrerValue = 0;
  s.ReferrerDone = s.FirstPasswordPending = s.PasswordBeforeEntry = s.EnteringGame = false;
  s.LoginText.clear();
  s.SessionBytes = {};
  s.BaseAttributes = {};
  s.AutoReloginTried = false;
  s.GridObjects = {};
  s.WarGodTeam = {};
}

// The game stage kept between game inputs: made by a game input that finds
// none, kept while inputs run in it, and put back after each (ResetKeptGame).
// Every input ends in the kept game stage or in a login stage, so an input
// that starts in the game stage starts in the kept one. `mark` is the stage
// lifetime's mark after the last reset, `records` how many records it held
// then; `nextStage` the stage the controller is to go to next as the
// stage's entry set it (the handlers change it).
struct TKeptGame {
  uint64_t mark = 0;
  size_t records = 0;
  uint8_t nextStage = 0;
};
TKeptGame& KeptGame() {
  static TKeptGame kept;
  return kept;
}

void MarkKeptGame() {
  TKeptGame& kept = KeptGame();
  kept.mark = StageLifetime().Mark();
  kept.records = StageLifetime().Count();
}

// A fresh game stage, made now: the stage before ends.
void EnterFreshGame() {
  Enter(Tqo_StageCtrl::kGameStage);
  KeptGame().nextStage = StageCtrl->NextStage;
  MarkKeptGame();
}

// The game stage for a game input: the kept one where it is still there.
void EnterGame() {
  if (StageCtrl->CurrentStage != Tqo_StageCtrl::kGameStage) EnterFreshGame();
}

// Questions, message boxes and the cursor's action outlast a stage: each
// ends unanswered, as the end of its asker would, and the menu handler's
// deferred work runs.
void EndQuestionsAndCursorAction() {
  DropStandardDialogQuestions();
  Cursor->Reset();
  MenuHandler->ProcessDeferred();
}

// A stage object the handlers write, made as new in its place: its
// destructor and constructor run as when the stage ends and its entry makes
// it, and it keeps its address and its place among the stage's objects.
template <typename T>
void Renew(T* object) {
  std::destroy_at(object);
  std::construct_at(object);
}

// After a game input: what its handlers made on first use ends, and what
// they wrote is put back, by the owners' own resets or by making the object
// anew. A stage the handlers left, or one that lost an object it was made
// with, is made anew by the next game input.
void ResetKeptGame() {
  TKeptGame& kept = KeptGame();
  StageLifetime().EndAfter(kept.mark);
  if (StageCtrl->CurrentStage != Tqo_StageCtrl::kGameStage || StageLifetime().Count() != kept.records) {
    Enter(Tqo_StageCtrl::kLoginStage);
    return;
  }
  EndQuestionsAndCursorAction();
  StageCtrl->NextStage = kept.nextStage;
  // The world's managers, as CreateWorld makes them; the map renderer, the
  // scene handle and the map control keep what the stage's entry loaded.
  const int32_t ownId = Session->OwnId;
  Renew(SceneCtrl);  // with its work and particles
  Renew(Zil_KDraw);
  Zil_KDraw->Create();  // its store and picture cache, as the world makes them
  Renew(ROV_KDraw);  // the door state the housing rows set
  Renew(PlayerManager);
  Renew(Dru_KidManager);
  Renew(FactionManager);
  Renew(OrgManager);
  Renew(PartyManager);
  qo_Mans->Clear();
  qo_Mans->LinkPlayerDirectory();
  qo_Mans->MyRole = qo_Mans->ManAt(qo_Mans->AddMan(ownId));
  Renew(Dru_ChildManager);
  Renew(Role);
  Role->RoleId = ownId;
  Renew(NPCManager);
  Renew(HunterManager);
  Renew(GroupManager);
  Renew(Dru_CartManager);
  FreshFuzzEvents();
  GdItemManager->Clear();
  Renew(BodyManager);
  Renew(Dru_SkyLanternManager);
  Renew(mek_homeHandle);
  Renew(mek_HighLevelSkill);
  // The map clicks' draw list points at the map control's objects.
  std::destroy_at(MapClick);
  Renew(MapCtrl);
  std::construct_at(MapClick);
  InstallNpcClick(*MapClick);
  InstallFollowerClick(*MapClick);
  InstallWishLanternClick(*MapClick);
  PathFinders->Reset();
  testkit::ResetNoteLog(*NoteLog);
  // The bar, whose mail bird and channel the handlers set, made anew as the
  // stage's entry makes it; the command panel's shared state (its
  // fireworks, switches and the item in use) made as new in its place.
  CreateGlobalWindow(ControlForm, "ControlForm", true);
  ControlForm->SelectChannel(Tqo_ControlForm::kNear);
  // The command panel, whose flags the handlers set (a wedding booked, ...).
  CreateGlobalWindow(CommandForm, "CommandForm", false);
  Renew(CommandPanelState);
  // The reward bag the reward rows filled, emptied as its creation leaves
  // it (it and its window are made once with the stage).
  if (BackHandle) {
    BackHandle->Clear();
    BackHandle->FirstOpen = 1;
  }
  if (BackFormReciveObj) BackFormReciveObj->ClearList();
  // The timed effects the notice message started or ended.
  if (EffectManager) EffectManager->Clear();
  // The sender, which a fresh stage makes anew too.
  FreeGlobal(&MsgSender);
  CreateGlobal(ProgramLifetime(), MsgSender, "MsgSender");
  MarkKeptGame();
}

// The connection's queues and modes, the session and its marker and check
// byte, after each input.
void CloseExtras() {
  Commute->NormalQueue.clear();
  Commute->PriorityQueue.clear();
  // The cross-server and contest modes and the alternate connection the
  // handlers switch on: a game stage entered with them makes fewer windows.
  Commute->ContestMode = Commute->WcgMode = 0;
  Commute->UseAlternate = Commute->SwitchToAlternate = Commute->AlternateAnswered = false;
  MarkerRow = MarkerColumn = 0;
  SessionCheckByte = 0;
  FreshStageCtrlValues();
  // The session the handlers wrote (the own id among it) is made anew.
  CreateGlobal(ProgramLifetime(), Session, "Session");
  Session->OwnId = kOwnId;
  // The server's date and time the prize and flag message sets.
  ServerDateTime = 0;
  ServerDateTimeMark = 0;
}

// What an input left for the server and the stage: the requests queued (in
// hexadecimal), the stage, the messages refused, dropped and unknown, and
// the stage lifetime's objects.
std::string Outcome(uint32_t failed, uint32_t dropped, uint32_t unknown) {
  std::string text;
  char hex[3];
  for (const auto* queue : {&Commute->PriorityQueue, &Commute->NormalQueue}) {
    for (const std::string& request : *queue) {
      for (unsigned char c : request) {
        std::snprintf(hex, sizeof hex, "%02x", c);
        text += hex;
      }
      text += '|';
    }
  }
  text += " stage " + std::to_string(StageCtrl->CurrentStage) + " refused " +
          std::to_string(StageCtrl->FailedMessages - failed) + " dropped " +
          std::to_string(StageCtrl->StageDropped - dropped) + " unknown " +
          std::to_string(StageCtrl->UnknownMessages - unknown) + " objects";
  // In name order: the kept stage makes some of its objects anew after each
  // input, so they are recorded later than a fresh stage records them.
  std::vector<std::string> names = StageLifetime().Names();
  std::sort(names.begin(), names.end());
  for (const std::string& name : names) text += ' ' + name;
  return text;
}

// Runs one input; where `outcome` is given, stores what the input left
// there before the input's reset.
// The length byte after which the length follows as 16 bits.
constexpr size_t kLongLength = 255;
// The command panel's service group, which an input may run first.
constexpr int32_t kFirstServiceCommand = 8000, kLastServiceCommand = 8999;
// The button code of the tax command (2023, action position 30): the next
// own-plot list opens the tax menu.
constexpr int32_t kTaxCommand = 2030;
// The NPC services of the first family an input may run first, by code -
// 9000, as the effect type of an NPC's service.
constexpr int32_t kFirstNpcService = 9000, kLastNpcService = 9255;
constexpr uint8_t kNpcServiceEffect = 19;

// The skill-removal and offline-study windows of the NPC services 17 and
// 206, which no message opens: in a game input the command codes 20017 and
// 20206 open them as their services do, and 20317 opens the removal window
// with its first line ticked and presses the remove button, so the window
// is hidden while the password confirmation waits.
constexpr int32_t kSkillRemovalShown = 20017, kSkillRemovalHidden = 20317, kOfflineStudyShown = 20206;

void OpenSkillServiceWindow(int32_t command) {
  if (command == kSkillRemovalShown || command == kSkillRemovalHidden) ServiceWindowHooks.ShowSkillRemoval();
  if (command == kOfflineStudyShown) ServiceWindowHooks.ShowLogoutStudy();
  if (command != kSkillRemovalHidden || !DelSKillForm || !DelSKillForm->List) return;
  if (LBW_DelSkillListBox::TLineFlag* flag = DelSKillForm->List->FlagOf(0)) *flag = {true, 10};
  DelSKillForm->DeleteSelected();
}

void RunInput(const uint8_t* data, size_t size, std::string* outcome) {
  static bool made = (MakeWorld(), Enter(Tqo_StageCtrl::kLoginStage), true);
  (void)made;
  // Whatever the input before left or lost, this one starts without them.
  EndQuestionsAndCursorAction();
  FreshStageCtrlValues();
  static const std::vector<TMessageTable::TEntry>& entries = ReceivedMessageTable().Entries();
  Check(!entries.empty() && entries.size() <= 256);  // more would need a wider selector
  if (size == 0) return;
  uint8_t stage = data[0] & 1 ? Tqo_StageCtrl::kGameStage : Tqo_StageCtrl::kLoginStage;
  bool byTable = data[0] & 2;
  const bool monitoring = data[0] & 4;
  // A login input runs in a fresh login stage: the one an input before
  // ended in as it is, or one that ends the kept game stage.
  if (stage == Tqo_StageCtrl::kGameStage) {
    EnterGame();
    // What a fresh stage's entry sent is not the messages' doing.
    CloseExtras();
  } else if (StageCtrl->CurrentStage != Tqo_StageCtrl::kLoginStage) {
    Enter(stage);
  }
  size_t pos = 1;
  if (!monitoring && data[0] & 8) {
    const int32_t command = size >= 3 ? data[1] | data[2] << 8 : 0;
    pos = std::min<size_t>(3, size);
    if (stage == Tqo_StageCtrl::kGameStage && CommandForm &&
        ((command >= kFirstServiceCommand && command <= kLastServiceCommand) || command == kTaxCommand))
      CommandForm->ExecuteCommand(command);
    if (stage == Tqo_StageCtrl::kGameStage && SceneCtrl && command >= kFirstNpcService &&
        command <= kLastNpcService) {
      TZil_Effect* service = SceneCtrl->AddEffect(nullptr);
      service->EffType = kNpcServiceEffect;
      service->CodeArg = command - kFirstNpcService;
      SceneCtrl->RunEffect();
    }
    if (stage == Tqo_StageCtrl::kGameStage) OpenSkillServiceWindow(command);
  }
  ProgramSettings->GmRepeatOn = monitoring ? 1 : 0;
  if (monitoring) {
    if (!GMForm) CreateGlobal(ProgramLifetime(), GMForm, "GMForm");
    GMForm->RepeatInterval = data[0] >> 3;
  }
  const uint32_t failedBefore = StageCtrl->FailedMessages, droppedBefore = StageCtrl->StageDropped,
                 unknownBefore = StageCtrl->UnknownMessages;
  while (pos < size) {
    uint8_t selector = data[pos++];
    size_t n = pos < size ? data[pos++] : 0;
    if (n == kLongLength) {
      n = size - pos >= 2 ? data[pos] | data[pos + 1] << 8 : 0;
      pos = std::min(pos + 2, size);
    }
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
      stage == Tqo_StageCtrl::kGameStage ? EnterFreshGame() : Enter(stage);
  }
  if (outcome) *outcome = Outcome(failedBefore, droppedBefore, unknownBefore);
  CloseExtras();
  if (stage == Tqo_StageCtrl::kGameStage) ResetKeptGame();
  else Enter(Tqo_StageCtrl::kLoginStage);
}

}  // namespace

// With QO_FUZZ_CHECK_INDEPENDENCE set, each game input runs in the kept
// stage and then again in a game stage made for it, and the two must leave
// the same outcome: what the resets miss shows as a difference.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool checking = std::getenv("QO_FUZZ_CHECK_INDEPENDENCE") != nullptr;
  if (!checking || size == 0 || !(data[0] & 1)) {
    RunInput(data, size, nullptr);
    return 0;
  }
  std::string kept, fresh;
  RunInput(data, size, &kept);
  Enter(Tqo_StageCtrl::kLoginStage);
  RunInput(data, size, &fresh);
  if (kept != fresh) {
    std::fprintf(stderr, "the kept stage left:\n%s\na fresh stage left:\n%s\n", kept.c_str(), fresh.c_str());
    __builtin_trap();
  }
  return 0;
}
