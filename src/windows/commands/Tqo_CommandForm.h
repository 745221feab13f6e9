#pragma once
// The command panel: six tabs of command pictures from which the player
// starts every non-item action, and the one entry point every command code
// runs through (ExecuteCommand).
//
// Window (150, 30), 523 x 458, background "frm001"; six tabs at
// (83 + 50 (n - 1), 153), 56 x 20; 32 command buttons in 8 columns and 4
// rows at (85 + 40 c, 177 + 40 r) (row 3 one pixel lower), 36 x 36; a
// scroll bar at (406, 173), 26 x 166, whose range is the current tab's
// scroll limit (only tab 2 scrolls, by one row); the close box at (432, 70).
//
// A button code is group * 1000 + position (groups 1..5 for tabs 1..5, 8 for
// tab 6; world/CommandTables.h). A left press on a command button keeps the code
// pending and the panel runs it six paints later: on that paint it hides
// itself and runs ExecuteCommand. Hiding the panel before then cancels the
// press, so a stale command never runs when the panel is shown again. A
// right-button drag onto the control bar stores the code there
// (DropCommand).
//
// ExecuteCommand runs a fixed series of refusals (quiz event, sect war,
// special maps, the light-foot jump, modal windows, the table-game lobby,
// the training window, scene modes, the action limiter, battle, coma,
// vehicles, jail, merchants, the alternate connection) and then the command
// by its group: the chat-channel commands 1000..1012 and the expressions
// 4000..4025 run here, the fight, team and companion commands of group 2
// (CommandForm_FightCommands.cpp), the inner-power commands of group 3
// (CommandForm_InnerPowerCommands.cpp), the organisation commands 5000..5028
// (CommandForm_OrgCommands.cpp) and group 8 (CommandForm_ServiceCommands.cpp)
// in their own units; a code of no group passes the refusals and is logged.
//
// The panel also holds the yes/no and text answers and the map-click
// handlers that handlers, scene effects and windows hand to the standard
// dialogs and the cursor (CommandForm_Answers.cpp), the firework items and
// the values other units read (the item whose use opened a prompt, the
// headquarters entry block, the fast-point mode and its reminder timer).
//
// The state the world, the scene and the handlers share with the panel (the
// character fireworks, the NPC switches, the self-made art's weapon class,
// the item-started mini-game, the NPC services' values) is the panel's model
// object, CommandPanelState (session/TCommandPanelState.h), which the panel
// makes and frees with itself; the panel sets CommandPanelHooks (a command,
// the NPC services' answers and clicks, the rename prompt) while it lives.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameTickMs.h"
#include "core/Timers.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Form.h"

// Least version: the shrine click only keeps its point (nothing is offered at the shrine)
class Tqo_ScrollBar;
class Tqo_TabButton;
class Tqo_CloseButton;
class Tqo_Man;
class TCommandPanelState;

// One of the panel's 32 picture buttons; its column and row name the
// position it shows (with the tab's scroll row).
class Tqo_CommandButton : public Tqo_Button {
 public:
  explicit Tqo_CommandButton(Tqo_GrBasic* parent = nullptr);

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;
  void ShowHint(const TPaintContext& ctx) override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  void RightMouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  void RightMouseUp(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  int32_t CurrentFrame() const override { return PressedFrame; }

  int32_t Column = 0;
  int32_t Row = 0;
  int32_t Code = -1;  // the button code shown now; -1 none
  uint8_t PressedFrame = 0;
  uint8_t PressCount = 0;
  uint8_t Dragging = 0;
};

class Tqo_CommandForm : public Tqo_Form {
 public:
  static constexpr int32_t kTabs = 6;
  static constexpr int32_t kColumns = 8;
  static constexpr int32_t kRows = 4;
  static constexpr int32_t kButtons = kColumns * kRows;
  static constexpr int32_t kClickPaints = 6;
  static constexpr uint16_t kFirstFirework = 37006;
  static constexpr uint16_t kCharacterFirework = 37012;
  static constexpr uint16_t kLastFirework = 37015;

  Tqo_CommandForm();
  ~Tqo_CommandForm() override;
  // The game kind the game list chose (1 Go, 2 chess, 4 five-in-a-row, 5
  // hall mahjong, 6 the card game); the lobby takes it when it is made.
  int32_t PendingChoice = 0;

  // --- Panel -------------------------------------------------------------------
  // The positions a tab offers (tab 1 has its thirteenth only with the
  // extra-channel flag); 0 outside 1..6.
  int32_t PositionsOf(int32_t tab) const;
  // The button code of a tab's position; -1 past the tab's count or for an
  // empty position (world/CommandTables.h ButtonCodeAt).
  int32_t CodeAt(int32_t tab, int32_t position) const;
  // The picture id; -1 for a negative, empty or past-the-count position.
  int32_t PictureAt(int32_t tab, int32_t position) const;
  // The command's name (the hint); empty past the count.
  std::string CommandNameAt(int32_t tab, int32_t position) const;
  // The picture id of a command's icon strip by tab and position, without
  // the count rule (the control bar's buttons).
  int32_t CommandPicture(int32_t tab, int32_t position) const;

  // A press of the button in (column, row): the code becomes pending and
  // runs six paints later.
  void ButtonClick(int32_t column, int32_t row);
  // A tab was pressed (`tab` its number).
  void TabClick(int32_t tab);
  // The scroll bar moved.
  void ScrollChanged();
  // A right-button drag from `button` ended over `target`: on a control-bar
  // command button the code goes into that slot of the current page; any
  // elsewhere into the first free slot from the current page on. Only pages
  // 1..9, slots 0..7 and codes of 16 signed bits are written.
  void DropCommand(Tqo_CommandButton* button, Tqo_GrBasic* target);

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;
  // Hiding the panel cancels a press that has not run yet.
  void SetVisible(bool visible) override;

  // --- Commands (CommandForm_Execute.cpp) ------------------------------------------------
  // Runs a button code after the refusals.
  void ExecuteCommand(int32_t code);
  // The practice commands 2028..2032 of the crafting advanced skills (sword
  // casting, tailoring, craftsman, weaving, smelting): without a record of
  // the kind "职业不符", else the practice choice (windows/
  // TN_PracticeSKillForm.h) opened for the kind and shown. False for other
  // commands.
  static bool PracticeCommand(int32_t command);
  // Command 8018: the lottery letter counts asked for the exchange window
  // (the session's CardListMode back to 0, [A2 01]). No position of the
  // system tab maps to it; it is its own routine so it can be run.
  static void AskLotteryLetterCounts();
  // The seventeen jail maps.
  static bool IsJailScene(int32_t map);
  // The server move, command 8025 (no button of the system tab runs it
  // today): refused while a pet follows ("请先寄放宠物") or on a jail map
  // ("监狱中不能移民"), else the feature list of the servers (kind 18).
  void OpenServerMove();
  // The weapon class of an item number: 11..15 for an item whose kind byte
  // is 1..5, else 0 (no item, no record, no weapon). The item table's
  // mapping, which the battle model's weapon class uses too.
  static uint8_t WeaponClassOf(uint16_t item);
  // The answers of two questions other units ask (Tqo_CommandForm.cpp). The
  // record-point question of an NPC: yes sends [98 05].
  // Least version: no NPC effect asks the record-point question yet (which effect asks is not known)
  void OnRecordPointConfirmed(bool ok);
  // The self-challenge question of the art creation wizard; `tag` is the
  // weapon kind of the art. Yes: the self-made art's weapon class becomes
  // 11, 14, 12, 15, 13 for tags 0..4, 18 for tag 11 (0 for any other), then
  // [96 0D][tag] and the self-challenge fight request go out and the scene
  // waits for the fight. No: [96 0A] and the wizard closes when it is open.
  void OnSelfChallengeAnswer(bool ok, int32_t tag);
  // Chat channel n (0..8) on the voyage's ship panel, the shipyard or the
  // control bar; the shipyard is skipped for the extra channel.
  void SelectChannel(int32_t channel, bool viaShipyard = true);
  // Command 1010: the next channel whose cycle switch is on.
  void CycleChannel();
  // The map click of an expression: shown over the own character (unless
  // aimed at it) and sent with the ids around.
  void EmoteClick();
  // A firework item (37006..37015) set off: its effect starts here and the
  // server is told. `bagPosition` and `slot` pass through to the request.
  void UseFireworkItem(uint16_t item, int16_t bagPosition, uint8_t slot);

  // --- The handlers the shortcut bar's items arm or ask (CommandForm_ItemHandlers.cpp) ----------
  // The text of firework 37012: a cancel puts the firework back on the
  // pending shortcut slot (37012, 0, key 200, count 1) when there is one; a
  // text is burnt at once; OK with no text does nothing.
  void OnFireworkText(bool ok, const std::string& text);
  // The wish of item 58108: the editor takes 32 bytes while it is asked; a
  // text not only of blanks waits for the wish cursor's map click.
  void OnWishText(bool ok, const std::string& text);
  // The hunt order of item 48036: the own name does nothing; else the
  // first player of the directory whose name is the text byte for byte
  // becomes the hunt target and [9E 57] goes out; a missing one is told
  // (name + "不在线上...").
  void OnHuntTargetName(bool ok, const std::string& text);
  // The map clicks that place an object at the map point. Each refuses
  // ground that is not open (the clicked walk cell, the two above it and
  // the three below it), a point in a world object's footprint and a point
  // too far from the own character (more than 100 pixels in x or y; the
  // campfire only in both), with its own notices and the cursor reset; else
  // it sends [98 10] (campfire) or [98 5A] (the others) + the point. After
  // the request the campfire resets the cursor; the tree clears the
  // shortcut slot it came from and resets the cursor; the pumpkin, the
  // snowman and the sandcastle clear their shortcut slot and reset the
  // cursor, or, used from the bag, stay armed for another click.
  // OnPlantPlaced is the click of the seed items 44232 and 44234 and
  // places the tree for the sapling (the used item), else the pumpkin.
  void OnCampfirePlaced(int32_t mapX, int32_t mapY);
  void PlacePumpkin(int32_t mapX, int32_t mapY);
  void PlaceTree(int32_t mapX, int32_t mapY);
  void PlaceSnowman(int32_t mapX, int32_t mapY);
  void PlaceSandcastle(int32_t mapX, int32_t mapY);
  // The go-to-sea click: the cursor is reset first; a point more than 300
  // pixels away in x or y is refused ("距离太远，无法出海"); a point that is
  // not water (a free walk cell) or where ships cannot pass does nothing;
  // else the point becomes the cursor's map point and [9C 36] + the point
  // goes out (which ends the running scene effect).
  // Least version: nothing arms the go-to-sea click (cursor kind 49): the panel command that does is not known
  void OnSeaPointClicked(int32_t mapX, int32_t mapY);
  // The map click that names whom a gift token (23045, 23046 without a
  // target) goes to, armed by the inventory's token click.
  // The map click of the shrine item 33780 (armed on map 2807): keeps the
  // point clicked.
  void ShrineClick(TPoint mapPoint) { ShrineTarget = mapPoint; }
  TPoint ShrineTarget{};
  // The map click of the grill item (45029): over a camp fire (cursor kind
  // 52) the world objects' grill click (GrillCursorClick: kind 0, the
  // distance to the clicked point, the grill put on the own fire); under
  // kind 51 the click waits armed for the next one.
  void OnBarbecueClick(int32_t mapX, int32_t mapY);
  void OnPlantPlaced(int32_t mapX, int32_t mapY);
  // The cursor's next map click goes to one of these click handlers of the
  // panel, while the panel lives.
  void ArmMapClick(void (Tqo_CommandForm::*handler)(int32_t, int32_t));
  // The answer to a secret book's question (tag: its bag-3 slot): OK uses
  // the book.
  // Least version: only the use; nothing sets the character's pending-book flag, which the question clears
  void SecretBookAnswer(bool ok, int32_t slot);

  // --- Answers and clicks (CommandForm_Answers.cpp) ------------------------------------------
  void TeamInviteAnswer(bool ok, int32_t inviter);
  void ChallengeAnswer(bool ok, int32_t challenger);
  void DivorceAnswer(bool ok);
  void SoleDivorceAnswer(bool ok);
  void DivorceRequestAnswer(bool ok, int32_t requester);
  void DieForLoveAnswer(bool ok);
  void JointTrainingAnswer(bool ok, int32_t asker);
  void BuyBombBoatAnswer(bool ok);
  void SectSuccessionAnswer(bool ok);
  void DollCarAnswer(bool ok);
  void SectTitleName(bool ok, const std::string& text);
  void SectTitleText(bool ok, const std::string& text);
  void SectWarnName(bool ok, const std::string& text);
  void SectUnwarnName(bool ok, const std::string& text);
  void SectSuccessorName(bool ok, const std::string& text);
  void ProposeClick();
  void MarriageClick();
  void CoupleActionClick();
  void EndCoupleAction();
  void AskPartnerClick();
  void EvaluateClick();
  void IntimidateClick();
  void RecruitClick();
  void ExpelClick();
  void BegClick();
  void AlmsClick();
  void BondClick();
  void CancelBondAnswer(bool ok);
  void CancelCursorAction();
  // The map click of 2014, the capture of the own sect's public enemy
  // (the cursor stays armed): nothing without an object under the mouse;
  // on a map character in an inn "客栈内无法攻击"; on another character,
  // without a sect "你目前未加入任何门派，不可使用抓拿公敌指令", else (a
  // real id) it is remembered as CaptureTarget with its id and [8B 03] +
  // its id asks the server; on the own character or anything else
  // "欲抓拿门派公敌请点选玩家".
  void ArrestClick();
  // The server's positive answer to the capture check: the fight with the
  // remembered character, when its slot of the map-character list still
  // holds the same id and it can be reached: the own walk stops, the
  // cursor resets and the fight request [30] goes out with its id and the
  // set-up bytes 1, 1, 1, battlefield kind, 0, 7.
  void ChallengeSelectedMan();
  // The map-character slot and id of the player last chosen for capture
  // (-1 and 0: none).
  int32_t CaptureTarget = -1;
  int32_t CaptureTargetId = 0;

  // The countdown dialog's answer to a sparring invitation
  // (OnSparWaitAnswer).
  void SparWaitAnswer(bool ok, int32_t tag);
  // The named sparring invitation of a team leader (OnSparNameEntered).
  void InviteToSparByName(const std::string& name);

  // --- Fight, team and companion commands (CommandForm_FightCommands.cpp) -----------------
  // The answer to "欲练神功，引刀自宫": OK runs command 3011.
  void ConfirmCastration(bool ok);

  // --- Fight requests by map click (CommandForm_FightClicks.cpp) --------------------------
  // Dispatches by the cursor kind: 1 challenge, 2 PK, 6 join, 12 watch,
  // 31 join as one of several sides.
  void FightClick();
  void PkClick();
  void PkAnswer(bool ok, int32_t target);
  void NpcPkAnswer(bool ok, int32_t npcNumber);
  void ChallengeClick();
  void JoinFightClick();
  void MultiJoinClick();
  void WatchFightClick();
  void SparClick();
  // A permitted break-out (175/1 in the break-out mode) challenges the NPC
  // under the mouse; it counts its calls.
  // Least version: no fight request is sent for the NPC under the mouse yet (the break-out fight's set-up is not built)
  void ChallengeHoveredNpc();
  int32_t HoveredNpcChallenges = 0;
  // The close action of "删除角色成功，游戏即将结束": closes the connection
  // and quits.
  void QuitAfterRoleDeleted();
  // The answers of the service commands (group 8) and of the renaming prompt:
  // a nickname ([13] + text), a new name ([31 3B] + item 37750 + name) and
  // the corpse right ([25] + the named player's id, 0 for the own name).
  void NicknameAnswer(bool ok, const std::string& text);
  void RenameAnswer(bool ok, const std::string& text);
  void CorpseRightAnswer(bool ok, const std::string& text);
  // The map click after 8004: the safe-trade request for the clicked character.
  void TradeClick();
  // The organisation commands' answers (CommandForm_OrgCommands.cpp): the
  // war, help and peace names compare the trimmed text with the own
  // organisation's name and send the text as typed; the alliance compares
  // it untrimmed; ending an alliance ignores the own name silently.
  void DeclareWarAnswer(bool ok, const std::string& text);
  void AskHelpAnswer(bool ok, const std::string& text);
  void PeaceAnswer(bool ok, const std::string& text);
  void AllianceAnswer(bool ok, const std::string& text);
  void EndAllianceAnswer(bool ok, const std::string& text);
  // Another organisation's war, help, peace or alliance question (tags
  // 1-4): [89] tag, 1 (OK) or 2, the asking organisation's name.
  void DiplomacyAnswer(bool ok, int32_t tag);
  void DeposeAnswer(bool ok);
  void OrgMailAllAnswer(bool ok);
  // The organisation news names the asking organisation here.
  std::string AskingOrgName;
  // 1 after the own organisation sent a war, help or peace request; the
  // next diplomacy message makes it 2.
  uint8_t DiplomacyFlag = 0;
  // The game clock of the last spaced organisation listing request (the
  // panel's request time; starts at the panel's creation).
  uint32_t RequestTime = GameClockMs();
  // Set by 8019: the mail window sends to customer service.
  bool CustomerServiceMail = false;

  // --- The auction look-up (command 8017) ------------------------------------------------
  // The look-up prompt's answer (BIG5 in the simplified setting, as the
  // suggestion dialog hands names over: taken back to GB first): "0"
  // (blanks around it allowed) cancels the last look-up ([94 11] + item 0);
  // the name as typed must name an item ("无此物品") that may be auctioned
  // ("所查询的物品是不可拍卖的"); then [94 11] + the item's number is sent and
  // the name goes first into the look-up history (SaveLookUpHistory) unless
  // a line holds it already (letter case ignored).
  void OnAuctionLookUpName(bool ok, const std::string& text);
  // The item name of the last look-up.
  std::string LookUpName;

  // --- The game tips (command 8032) -------------------------------------------------------
  // One record of "dat\tip.dat" of the program folder: its number text,
  // its title and its text (the record's three leading short strings).
  struct TTip {
    std::string Number;
    std::string Title;
    std::string Text;
  };
  // Reads the tips file once: nothing when tips are held already or the
  // file is missing; a file shorter than its count keeps the whole records
  // it holds (logged). Returns the number of tips held.
  int32_t LoadTips();
  // The tips of a tips file's bytes: a skipped 16-bit value, the 16-bit
  // count, then 559-byte records; only whole records are read and a length
  // byte past its field's room is held to the room.
  static std::vector<TTip> ReadTips(std::string_view data);
  // The tips list's choice (1-based line): the open note window closes; a
  // tip with a text shows it in a new note window.
  void ShowTip(int32_t line);
  std::vector<TTip> Tips;

  // The training-point prizes of the synchronised exchange list in the list
  // dialog, one line "name  cost" each, the costs ending under the header's
  // end; a chosen line asks how many to take (ExchangePointChoice).
  void ShowExchangeList();

  // --- Children ----------------------------------------------------------------------------
  std::array<Tqo_TabButton*, kTabs> Tabs{};
  std::array<Tqo_CommandButton*, kButtons> Buttons{};
  Tqo_ScrollBar* ScrollBar = nullptr;
  Tqo_CloseButton* CloseBox = nullptr;

  // --- Panel state ---------------------------------------------------------------------------
  int32_t CurrentTab = 1;
  std::array<int32_t, kTabs> ScrollRows{};
  std::array<int32_t, kTabs> ScrollLimits{0, 1, 0, 0, 0, 0};
  int32_t PendingCode = -1;
  int32_t ClickCountdown = 0;  // paints left before the pending code runs
  // Set by the role data: tab 1 offers the extra channel "天外飞仙".
  // Least version: nothing sets ExtraChannelFlag or CreationArt: the role data's byte for the extra channel and the step of the self-made art's wizard that chooses the art are not known
  uint8_t ExtraChannelFlag = 0;
  // Two flags of pending work the panel clears before a command runs.
  uint8_t PendingFlagA = 0;
  uint8_t PendingFlagB = 0;
  // The expression between its command and the map click (0..25).
  uint8_t EmoteNumber = 0;
  // The last command run past the refusals, and the last code given.
  int32_t LastRun = -1;
  int32_t LastCommand = -1;

  // --- Values other units read or set ----------------------------------------------------------
  // The name of the character or NPC last evaluated (the evaluation's
  // reply names it).
  std::string AssessedName;
  // The fast-point mode (the chat log reminds of it every minute) and the
  // one-shot timer of those reminders.
  uint8_t FastPointMode = 0;
  // The fast-point pill's item, its stopwatch's start and interval, and
  // the game clock the 63555 pill stored.
  uint16_t FastPointItem = 0;
  uint32_t FastPointStart = 0;
  uint32_t FastPointInterval = 0;
  uint32_t FastPointClock = 0;
  LbwTime ReminderTimer;
  // Ends the fast-point mode with its notice; the learn-from-teacher window
  // ends it when the 63555 pill's time is up.
  void EndQuickStudy();
  // The game clock of the server's answer to the quick-study start that the
  // learn-from-teacher window asked for (0: none); the window's pending
  // study goes out once its wait has passed after it.
  // The fast point reset's start (184/171) sets it.
  uint32_t QuickStudyStart = 0;
  // The two choices of a master's study; nothing is chosen once the study
  // window closes.
  // Least version: nothing sets the master-study choices yet (the command panel's master choices are not built); the study window's close clears them
  uint8_t MasterStudyChoiceA = 0;
  uint8_t MasterStudyChoiceB = 0;
  // The kind of the challenge or sparring request pending from this client
  // (0 a single sparring, 1 a team's, 2 a ticket duel), handed to the
  // countdown dialog as its tag; a sparring invitation received sets it to 0.
  uint8_t ChallengeKind = 0;
  // The own sect window's last tab (1 leader, 2 duty holders, 3 members),
  // written by that window and read when it opens and by the sect status
  // answer; and the flag the wedding-booking window leaves when it opens.
  uint8_t SectWindowMode = 0;
  // The master, disciple and sect choice the rules guide leads on to
  // (commands 3012, 3014, 3017: 1 take disciples, 2 become a disciple, 3
  // the own sect window; 0 none), and the last choice run.
  uint8_t MentorChoice = 0;
  uint8_t MentorOptionShown = 0;
  // What the master-and-apprentice lists of the server are for: the own
  // character studies from its master (the study window), views a master's
  // offer, or was invited by a master (the apprentice's teaching page with
  // its answer buttons); none of them: the own teaching list as a master.
  // ChosenPlayerId is the player chosen in the panel, the master whose
  // page the apprentice sees.
  // Least version: nothing sets the mentor modes or ChosenPlayerId yet (the panel's master and apprentice choices are not built); tests set them
  uint8_t MentorStudyPending = 0;
  uint8_t MentorViewPending = 0;
  uint8_t MentorInvitePending = 0;
  int32_t ChosenPlayerId = 0;
  // Runs the remembered choice once the guide's message is confirmed:
  // choice 3 makes the own sect window when none exists and shows it.
  // Least version: choices 1 and 2 (taking disciples, becoming a disciple) only record the choice in MentorOptionShown; their windows are not built
  void ShowMentorOptions();
  // The end of the founding countdown (either answer or its running out):
  // [A1 21] (sub-code 33), and the dialog hidden when it still shows.
  void FoundingWaitEnded(bool ok, int32_t tag);
  uint8_t WeddingBookingFlag = 0;
  std::string SparInvitedName;  // the last named sparring invitation
  // The game clock of the last call for help (2002); the panel's creation
  // at first.
  uint32_t HelpCallTime = 0;
  // The home item (63063) asked the server for the home command.
  uint8_t HomeFlag = 0;
  // The own master has been greeted (GreetMaster); nothing clears it.
  bool MasterGreeted = false;
  // A request of the panel waits for the other player's answer.
  int32_t PendingRequest = 0;

  // --- What the NPC services hand the panel --------------------------------------
  // The answer to recording a martial art, which the NPC services hand the
  // panel: yes sends [98 05].
  void OnRecordSkillConfirm(bool ok, int32_t tag);
  // The sect member chosen for a title or the succession.
  int32_t PendingPlayerId = 0;
  // The last intimidated NPC.
  uint16_t PendingNpcId = 0;
  uint16_t PendingNpcNumber = 0;
  // The gun list of the panel: each carried gun's name and attack range
  // text, its item (id, extra, key) and three counters: First the gun's
  // capacity (the item record's full-quality byte), Second the bullets in
  // its magazine, Third the space left in it. SelectedGunSlot is 1-based
  // (0 none); the gun loading window sets it.
  struct TGunSlot {
    std::string Name;
    std::string Range;
    uint16_t ItemId = 0;
    int16_t Extra = 0;
    uint8_t Key = 0;
    uint8_t First = 0, Second = 0, Third = 0;
  };
  std::vector<TGunSlot> GunSlots;
  int32_t SelectedGunSlot = 0;
  // The gun list in the shared list dialog: every gun that takes bullets
  // (14901-14908) in the own bags 1-3 becomes one record and one line (its
  // name); a chosen line opens the gun loading window for it
  // (OpenGunLoadWindow). Nothing opens while the dialog shows another list.
  // Least version: nothing shows the gun list: the command, key or item that opens it is not known, so the gun loading window is reached only through it
  void ShowGunList();
  // The key of the item the panel chose last (the owl letter of 190/19).
  uint8_t SelectedKey = 0;
  // The self-made art being created: its set (1-3, 0 none), the partner of
  // a combined art, the weapon kind of a combined art (the partner pick and
  // the combined step read it), and the level of the chosen kind's basic
  // art (the wizard's kind step stores it for the light step).
  // ReinviteFlag: an invitation is pending, so a failed one asks for
  // another partner.
  uint8_t CreationSet = 0;
  int32_t ComboPartnerId = 0;
  uint8_t ComboKind = 0;
  uint16_t CreationBasicLevel = 0;
  // The player invited to train the jade-maiden manual together (the
  // training window's partner click), 0 none.
  int32_t PendingPartner = 0;
  // The three practice arts of the third rebirth (ultimate art, ultimate
  // inner art, parry art; 0 none), as the practice settings window last
  // sent them; the training window marks their rows. PracticeStartTime is
  // the game clock of that sending, 0 when it chose none.
  std::array<uint16_t, 3> PracticeSkills{};
  uint32_t PracticeStartTime = 0;
  uint8_t ReinviteFlag = 0;
  uint16_t CreationArt = 0;
  // The text of the next character firework.
  std::string FireworkText;
  // The refuse-list change waiting for the server's result (one at a
  // time): the name of an addition, the row of a removal (-1 none).
  std::string PendingRefuseName;
  int32_t PendingRefuseRow = -1;
  // The spouse the child functions menu last named as the child's nanny
  // ([A4 16] + id), 0 none.
  int32_t NannyId = 0;
  // The hunt order's item (48036) while the target's name is asked, and
  // the player it found (0 none).
  uint16_t HuntItemId = 0;
  uint16_t HuntItemSerial = 0;
  uint8_t HuntItemKey = 0;
  int32_t HuntTargetId = 0;
  // Set by the work tools 45416 and 45436 before their work click.
  uint8_t WorkFlag = 0;
  // The game clock of the last use of item 40386 (at most one in 5 s).
  uint32_t ItemStamp = 0;
  bool ItemStamped = false;
  // Whether item 40386 may be used at `now` (5000 ms or more since the
  // last use, or none yet); when it may, `now` becomes the last use. The
  // difference is taken unsigned, so the spacing holds across the game
  // clock's 32-bit wrap.
  bool StampTimedItem(uint32_t now) {
    constexpr uint32_t kGapMs = 5000;
    if (ItemStamped && now - ItemStamp < kGapMs) return false;
    ItemStamp = now;
    ItemStamped = true;
    return true;
  }

 private:
  // The snowman and sandcastle cursors' map clicks (kinds 59 and 102),
  // registered with the cursor while the panel lives: a hovered world
  // object takes the click (its click, then kind 0); else PlaceSnowman or
  // PlaceSandcastle while the own character has no snowman (world object
  // kind 4) or sandcastle (kind 6) standing; otherwise the click is not
  // taken.
  void InstallFigureClicks();
  void ClearFigureClicks();
  // The paint that runs the pending press; true when it ran (the panel is
  // then hidden and draws nothing more this frame).
  bool RunPendingPress();
  // The group-1 and group-4 commands; false for a command not built here.
  bool RunChatCommand(int32_t command);
  bool RunExpressionCommand(int32_t command);
  // The group-8 commands (CommandForm_ServiceCommands.cpp).
  bool RunServiceCommand(int32_t command);
  // The group-5 commands (CommandForm_OrgCommands.cpp).
  bool RunOrgCommand(int32_t command);
  void SendOrgDiplomacyName(int32_t kind, const std::string& text, const char* selfRefusal);
  // The group-2 and group-3 commands (CommandForm_FightCommands.cpp,
  // CommandForm_InnerPowerCommands.cpp).
  bool RunFightCommand(int32_t command);
  bool RunInnerPowerCommand(int32_t command);
  // Before the game tables: a pending cursor action ends.
  void EndPendingCursorAction();
  void InstallHooks();
  void ClearHooks();

  std::unique_ptr<TCommandPanelState> state_;
};

extern Tqo_CommandForm* CommandForm;
