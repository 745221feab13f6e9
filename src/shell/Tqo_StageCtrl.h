#pragma once
// The client session. One instance per run runs one stage at a time (news
// picture, login, new character, in game, quit), creating what a stage needs
// when it is entered and freeing it when it is left. Once per tick it hands
// every received message to its handler, lets the connection send, runs the
// window manager's deferred work and the stage's own work; once per frame it
// draws the stage. It holds the session state that the connection, login and
// quit routines, the chat and walk senders and the message handlers share.
//
// The receive dispatcher is here (StageCtrl_Dispatch.cpp); the handlers
// belong to their subsystems, which register them in the dispatcher's table
// (shell/MessageTable.h). Only the session's own handlers are methods of
// this class (StageCtrl_SessionMessages.cpp). A handler reads its payload
// only through TPayloadReader, so a short or malformed message raises
// TProtocolError, which DispatchMessage catches: that message is dropped
// with a log line and the next one is handled.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "shell/MessageRoute.h"

class Tqo_PlainPic;
class TStageInputFilter;
class Tqo_DragButton;
class Tqo_Man;
class TDru_CartButton;
class TMessageTable;

class Tqo_StageCtrl {
 public:
  enum Stage : uint8_t { kNewsStage = 0, kLoginStage = 1, kNewRoleStage = 2, kGameStage = 3, kQuitStage = 4 };
  // The login stage gives up on a connection that has not answered after
  // this long (game-clock ms, exclusive).
  static constexpr uint32_t kConnectTimeoutMs = 50000;
  static constexpr int32_t kSocketErrorLimit = 50;

  // Create: binds the input method pointers to the window manager, creates
  // the connection into its global, and enters the news picture stage.
  Tqo_StageCtrl();
  // Ends the stage (its lifetime with it), then frees the connection.
  ~Tqo_StageCtrl();
  Tqo_StageCtrl(const Tqo_StageCtrl&) = delete;
  Tqo_StageCtrl& operator=(const Tqo_StageCtrl&) = delete;

  // --- Stages -----------------------------------------------------------------
  // Current := next, then the entry steps of the new stage.
  void EnterStage();
  // Tears the current stage down (each part guarded, so a failure still lets
  // the stage change), clears DrawReady, then enters the next stage.
  void LeaveStage();
  // Per timer tick: drain and dispatch, send, deferred window work, stage
  // work. Also per tick: CountPlayTime.
  void Tick();
  // Per frame, between clearing the screen and painting the windows.
  void Draw();
  // After the drawing surface came back (stages 1 and 2).
  void RestoreStageSurface();
  void LoadNewsPicture();
  void EnterLoginStage();
  void EnterNewRoleStage();
  void CreateGameWindows();
  void CreateItemPictureDB();
  void PlayTimeNotice();
  void CountPlayTime();

  // --- Receive dispatcher -----------------------------------------------------
  // Hands one received message to its handler. Messages of unknown opcodes,
  // and messages whose handler's objects do not exist in the current stage,
  // are dropped and counted; a handler's error drops its message only.
  void DispatchMessage(uint8_t opcode, const std::string& payload);
  // The handler a message reaches, from ReceivedMessageTable() (opcode 151
  // is split by its first payload byte; TProtocolError for an empty 151).
  static TMessageRoute RouteOf(uint8_t opcode, const std::string& payload);
  // Whether a message of this scope is handled in the current stage.
  bool ScopeAvailable(TMessageScope scope) const;

  uint32_t UnknownMessages = 0;   // opcodes without a handler
  uint32_t StageDropped = 0;      // handler's objects absent in this stage
  uint32_t FailedMessages = 0;    // a handler raised an error


  // --- Session: connect, login and quit -----------------------------------------
  void ConnectAndLogin(const std::string& account, const std::string& password);
  void Relogin(const std::string& account, const std::string& password);
  void OnConnected();
  void OnDisconnected();
  void OnSocketError(int errorKind, int errorCode);
  void CloseGame();
  void CloseOnTimeout();
  void QuitGame();
  // Overwrites the kept account, password and new password (their old
  // bytes zeroed) with fixed filler texts.
  void WipeCredentials();
  void RequestQuit();
  void KeepNewPassword(const std::string& password);
  void KeepSecondPassword(const std::string& password);
  void SendNameCheck(const std::string& name);
  void SendEnterGame(int32_t slot, const std::string& data);
  void OnReferrerEntered(bool ok, const std::string& text);
  // --- Resume record, chat text check and dialog answers (StageCtrl_Resume.cpp) ---
  // The running automatic activity is stored in the resume record; true
  // when there was one (or the owl is out). The saved shortcut table takes
  // the options' 50 shortcut pages.
  bool SaveResumeState();
  void RestoreResumeWork();
  void RestoreResumeShortcuts();
  // The first bag slot of the item's bag holding (item, extra, key) in
  // state 0 goes on the first free shortcut slot.
  void ShortcutSavedItem(uint16_t itemId, int16_t extra, uint8_t key);
  // Restarts the activity of the resume record (scene ready, after step 2).
  void ResumeActivity();
  // Reopens the training window of a resume record of kind 1 when it is not
  // open (after the first chunk of the self-made art list): the window
  // lists the arts, takes the saved refill byte back (and with it clicks
  // the saved row again) and the role's refill is on.
  void ResumeTraining();
  // With any of the option bits 0x02, 0x04, 0x10 the page boy is hired
  // again (1000 money), or the player is told there is not enough.
  void HireResumedPageBoy();
  // Whether a text the player typed may be sent.
  bool CheckChatText(const std::string& text) const;
  // The learn-from-teacher, NPC shop or crafting recipe window is open.
  bool IsBusyWithWindow() const;
  void OnAffectionAnswer(bool yes);
  void OnChildAnswer(bool yes);
  // The combined-skill invitation of `inviter` answered (false also when
  // its countdown ran out).
  void AnswerComboSkillInvite(bool ok, int32_t inviter);
  // A sparring invitation that costs a card answered (false also
  // when its countdown ran out): [C1 07 02] + inviter id + 1 (accept) or 2
  // (refuse). On the maps without sparring (IsSparringBannedMap), and for
  // an invitation carrying the own id while the own second status byte is
  // a merchant's, the answer is 2 whatever was chosen. The open-question
  // flag (Session->ChallengeDialogOpen) is cleared. It needs no controller
  // state, so the question answers also where no controller runs.
  static void AnswerCardSparringInvite(bool ok, int32_t inviterId);
  // The confession question answered: [31 B3 02] + 1 (yes) or 2 (no) + the
  // player id; nothing for the id -1.
  static void OnConfessionAnswered(bool ok, int32_t playerId);
  // A money button clicked: index 0 opens the item mall; index 1 does
  // nothing.
  static void OnMoneyButtonClick(int32_t index);
  // A look piece of a map character put on (mode 0) or taken off (1):
  // only the own character's count. Piece 27173 slows: put on, the slowed
  // flag is set and, in a battle, the own fighter's move range is saved
  // and halved when above 1 (a second put-on while slowed changes
  // nothing); taken off, the flag is cleared, in a battle the saved range
  // is given back, and the saved range becomes 0. Putting on a piece of
  // the ranges 11180-11184, 12181-12185, 13105-13109, 14095-14099,
  // 15119-15123, 15901-15906 and 18120-18124 in a battle rebuilds its
  // command buttons. Set as Tqo_Man::PieceChangedHook with the controller.
  static void OnLookPieceChanged(const Tqo_Man& man, int16_t itemId, uint8_t mode);
  // Opens and closes "server.ini" in the program folder; a missing or
  // unreadable file is logged and the stage goes on.
  static void CheckServerIni();
  // One of each sect item (53818..53842) leaves the bags.
  void RemoveSectItems();
  // Shows a message that ends the game when it is closed.
  void ShowQuitMessage(const std::string& text);

  // --- Vehicles and battle starts -----------------------------------------------------
  void LeaveVehicle();
  // The scene switch's (opcode 209) first step: a running work or
  // practice step of the advanced skills ends, the skill creation is ended
  // with its step 2 ([9E 37][02]), the holy-beast window and the
  // multi-purpose pop-up close.
  void CloseWorkStatesForSceneSwitch();
  // Its later step: the shown flower, multi-purpose list, face-change,
  // mercenary and sky-lantern windows hide at the end of the frame (with
  // their lists), the drill window closes, an open auction closes with
  // "PK中..玩家拍卖物品不会遗失.." (AuctionLeftInBattle set), the text input
  // with its suggestion list closes, on the alternate connection the
  // cross-server camp choice and battle windows close; the reward bag is
  // hidden. May raise an error, which the caller ignores.
  void CloseWindowsForSceneSwitch();
  // Set when a battle start closed the auction hall.
  uint8_t AuctionLeftInBattle = 0;
  void OnGetOffClicked();

  // --- Session message handlers (RegisterSessionMessages) ---------------------------
  void OnLoginResult(const std::string& payload);        // 1
  void OnIgnoredMessage(const std::string& payload);     // 3
  void OnDisconnectReason(const std::string& payload);   // 5
  void OnPasswordResult(const std::string& payload);     // 22
  void OnEnterWorld(const std::string& payload);         // 30
  void OnRoleNameResult(const std::string& payload);     // 37
  void OnDeleteRoleResult(const std::string& payload);   // 54
  void OnOrgRecallVote(const std::string& payload);      // 90
  void OnPlayTimeCount(const std::string& payload);      // 137
  void OnReferrerPrompt(const std::string& payload);     // 148
  void OnShowPayloadLength(const std::string& payload);  // 255
  // Opcode 49 (no payload): the scene change is complete; it also answers a
  // server transfer.
  void OnSceneReady();

  // The server's grid objects of the special battles: twelve entries of
  // object code (0 a free entry), column and row.
  struct TGridObject {
    int32_t Code = 0;
    uint16_t Column = 0, Row = 0;
  };
  std::array<TGridObject, 12> GridObjects{};
  // The war-god battle's team list: entries 0..2 the server's members,
  // entry 3 the own one (player id, name, value; id 0 a free entry).
  struct TWarGodMember {
    int32_t PlayerId = 0;
    std::string Name;  // at most 16 bytes
    uint16_t Value = 0;
  };
  std::array<TWarGodMember, 4> WarGodTeam{};

  // --- Ships, services and the game-master lists (their handler units) ------------
  // The locked-account list of opcode 154 sub-code 4 (the text after the
  // sub-code) into the locked-account window.
  void ShowLockedList(const std::string& text);
  // The answer to a boarding invitation: [9C 0E] + inviter id + 1 or 2.
  void AnswerBoatInvite(bool ok, int32_t inviterId);
  // The rename prompt's answer after a name clash.
  void OnRenameAfterClash(bool ok, const std::string& text);
  // The clean-up of opcode 190 sub-code 2.
  void PurgeItemRanges();

  // --- Sects and children (SectMessages.cpp, PregnancyMessages.cpp) ---------------
  // The answer to the question whether to support a founding (also its
  // countdown running out): [A1 20] + founder id + 1 or 0.
  void AnswerFoundSupport(bool ok, int32_t founderId);
  // The new sect's name typed: refused names ask again, a fitting one is
  // sent as [A1 01] + at most 8 bytes.
  void OnNewSectName(bool ok, const std::string& text);
  // The child's name typed: a fitting one is sent as [A4 17] + naming key +
  // name; an unfitting one asks again.
  void OnChildName(bool ok, const std::string& text);

  // --- Input method pointers -------------------------------------------------------
  std::function<void(uint16_t& key, uint8_t shift)> KeyDownEvent;
  std::function<void(uint16_t& key, uint8_t shift)> KeyUpEvent;
  std::function<void(uint8_t button, uint8_t shift, int x, int y)> MouseDownEvent;
  std::function<void(uint8_t button, uint8_t shift, int x, int y)> MouseUpEvent;
  std::function<void(uint8_t shift, int x, int y)> MouseMoveEvent;
  std::function<void(const std::string& character)> CharEvent;
  std::function<void()> DblClickEvent;

  // --- Stage state -------------------------------------------------------------------
  uint8_t CurrentStage = kNewsStage;
  uint8_t NextStage = kNewsStage;
  std::unique_ptr<Tqo_PlainPic> Background;  // nil when the stage has none
  bool DrawReady = false;

  uint32_t GameEntryTime = 0;      // play-time notices
  uint32_t AddressReportTime = 0;  // when the server address is reported
  uint32_t GameEntryTime2 = 0;
  bool AddressReported = false;
  int32_t PlayNoticeCount = 0;
  // Time counter of message 137: one unit per full 5000 ms.
  bool TimeCounting = false;
  uint32_t TimeCounterMark = 0;
  uint32_t TimeCounterUnits = 0;

  // The game windows without a global of their own (the system buttons
  // are the column SysButtonColumn, windows/controlbar/Tqo_SysButton.h, made and freed
  // with this).
  std::vector<std::unique_ptr<Tqo_DragButton>> MoneyButtons;
  std::array<std::unique_ptr<TDru_CartButton>, 2> CartButtons;

  // --- Connection and login ----------------------------------------------------------
  // The session's shared state (own id, account, server, tables) is the
  // session object's (session/TGameSession.h), made and freed with this.
  std::string Password;
  std::string NewPassword;
  std::string NewSecondPassword;
  bool Connecting = false;
  uint32_t ConnectStartTime = 0;
  int32_t SocketErrorCount = 0;
  bool ServerEnded = false;  // the server ended the session and said why
  bool Quitting = false;     // the automatic quit has run
  bool TransferPending = false;
  bool ClosingGame = false;  // the client is closing the main form itself
  bool ErrorMessageShown = false;  // too many socket errors: handled once
  uint32_t PendingSlot = 0;
  uint32_t RoleCount = 0;
  std::string RoleName1;
  std::string RoleName2;
  int32_t ReferrerValue = 0;
  bool ReferrerDone = false;
  bool FirstPasswordPending = false;
  bool PasswordBeforeEntry = false;
  bool EnteringGame = false;  // the login background goes when the stage is left
  std::string LoginText;
  std::array<uint8_t, 7> SessionBytes{};
  std::array<uint8_t, 7> BaseAttributes{};  // character-creation base values
  bool AutoReloginTried = false;

 private:
  void TearDownStage();
  void EnterGameStage();
  void LeaveGameStage();
  bool LoadBackgroundPicture();
  void LoginRefused(uint8_t code);
  void StoreAttributeClass(bool hasClass, uint8_t value, bool newAccount);
  bool TryAutomaticQuit();
  void CloseMainForm();

  // Key and mouse presses: ignored during a server transfer, and in the news
  // picture stage they move on to the login.
  std::unique_ptr<TStageInputFilter> inputFilter_;
};

extern Tqo_StageCtrl* StageCtrl;

// Enters the session's messages in the dispatcher's table: the handlers
// above, the data-file checksum request (142) and the scene-ready message.
void RegisterSessionMessages(TMessageTable& table);

// The money buttons' file "prlfile\MoneyBtn" + own id + ".prl": one
// 8-byte record (int32 left, int32 top) per money button, in index order.
// Loading moves the buttons (an unreadable rest is ignored); a missing file
// is written at once from the buttons' places.
void LoadMoneyButtons();
void SaveMoneyButtons();
