#pragma once
// The table-game windows an NPC's services open: the number lottery's
// choice and gift windows, the shark windows and the game-table lobby
// (the zodiac ball choice is windows/events/TFal_SelBallForm.h). Each is one
// global window of the stage, made when first opened; today each keeps
// what it was asked to show (windows/services/ServiceWindows.h).
#include "windows/services/ServiceWindows.h"

// The lotto purchase window keeps the own and the computer-chosen group
// counts, the groups bought (six numbers each), the current issue and
// whether it has been drawn.
// Least version: made once and shown modally; the groups are kept, not drawn; no number pop-up or purchase of its own
class TN_SelectNumForm : public TServiceWindow {
 public:
  // The window, made and registered when there is none.
  static TN_SelectNumForm& OpenInstance();
  // Visible, focused and modal.
  void ShowModal();
  void AddGroup(const std::string& sixNumbers) { Groups.push_back(sixNumbers); }
  // The draw of the current issue: the running scene effect ends, the
  // modal state is released and the window hides.
  void CloseForDraw();
  int32_t OwnGroupCount = 0;
  int32_t ComputerGroupCount = 0;
  uint16_t CurrentIssue = 0;
  bool Drawn = false;
  std::vector<std::string> Groups;
};

// The lotto exchange reads the draw number of its combo box (DrawNumber)
// and the row the player picked (StoredRow, the list row + 1).
// Least version: made once and shown modally; no gifts, draw-number box or prize rows (DrawNumber answers 0, StoredRow stays 0)
class TN_Num_Gift_Form : public TServiceWindow {
 public:
  static TN_Num_Gift_Form& OpenInstance();
  // Frees the window when there is one.
  static void CloseInstance();
  void ShowModal();
  // The server's groups, prize list and prize texts, kept as calls
  // ("SetGroups u v", "SetPrizeList u v w", "SetPrizeTexts u") with the
  // last text in Text.
  void SetGroups(int32_t u, int32_t v, const std::string& text) { Record("SetGroups", {u, v}); Text = text; }
  void SetPrizeList(int32_t u, int32_t v, const std::string& text, int32_t w) { Record("SetPrizeList", {u, v, w}); Text = text; }
  void SetPrizeTexts(int32_t u, const std::string& text) { Record("SetPrizeTexts", {u}); Text = text; }
  std::string Text;
  uint16_t DrawNumber() const { return 0; }
  // The number lotto's current draw (the server sends it).
  static uint16_t CurrentDraw();
  uint8_t StoredRow = 0;
};

// The pet shark's care window; its labels show the session's shark record.
// Least version: shown; the labels and data are recorded as calls ("Fullness v", "Training degree value", "ShowStats", "Data sub size"); no shark care drawn
class TFal_SharkMenu : public TServiceWindow {
 public:
  void SetFullnessLabel(int32_t fullness) { Record("Fullness", {fullness}); }
  void SetTrainingLabels(int32_t degree, int32_t value) { Record("Training", {degree, value}); }
  void ShowStats() { Record("ShowStats"); }
  void HandleServerData(uint8_t sub, const std::string& data) { Record("Data", {sub, static_cast<int32_t>(data.size())}); }
  void Close() { Record("Close"); SetVisible(false); }
};

// The shark arena room: Done marks the room and its sub-menu finished once
// the race starts.
// Least version: Show and the server data are recorded as calls; no race room
class TFal_SharkRaceMenu : public TServiceWindow {
 public:
  void Show(const std::string& data) { ShowWith("Show" + std::string(data.empty() ? "" : " data")); }
  void HandleServerData(uint8_t sub, const std::string& data) { Record("Data", {sub, static_cast<int32_t>(data.size())}); }
  void CloseDialogs() { Record("CloseDialogs"); }
  bool Done = false;
  bool SubMenuDone = false;
};

// The shark-race room's member window: while it is visible the shortcut
// bar and the window-opening system buttons hold still.
// Least version: shown; no members are listed
class TFal_SmallMenu : public TServiceWindow {};

// Whether the shark-race room window or its member window is visible.
bool SharkRaceWindowsVisible();

// The game-table lobby (the recreation hall): while it exists the command
// panel holds back most commands and the services see the hall open. The
// table-list message makes it (OpenCasino); the request-allowed flag lets
// the player ask for a table again after a refusal, the free-seat flag
// clears once he sits, with his seat and table number.
// A game starts (39: kind, table) for a table of the last list: its number,
// seat ids, time byte and currency go to the scene's table, the kind's
// mini-game starts and the lobby is released.
// Least version: the server's tables, updates and leaves are kept as calls ("SetTables 12": the operation and its data size); no tables drawn, no requests of its own; a game starts for any table of the last list in the kind of the start message (no pending-table check)
class TDru_Casino : public TServiceWindow {
 public:
  // The game kind (1 Go, 2 chess, 4 five-in-a-row, 5 hall mahjong, 6 cards).
  void Init(int32_t gameKind);
  void SetTables(const std::string& data) {
    Take("SetTables", data);
    Tables = data;
  }
  void OnTableOpened(const std::string& data) { Take("OnTableOpened", data); }
  void UpdateTable(const std::string& data) { Take("UpdateTable", data); }
  void OnPlayerLeft(const std::string& data) { Take("OnPlayerLeft", data); }
  void HandleMessage39(const std::string& data);
  // The mini-game of a game kind (1 -> 36, 2 -> 37, 3 -> 38, 4 -> 39, 5 ->
  // 55, 6 -> 56; 0 for another kind).
  static int32_t MiniGameOfKind(int32_t kind);
  void HandleMessage40(const std::string& data) { Take("HandleMessage40", data); }
  void HandleMessage41(const std::string& data) { Take("HandleMessage41", data); }
  void HandleMessage42(const std::string& data) { Take("HandleMessage42", data); }
  int32_t GameKind = 0;
  uint8_t RequestAllowed = 0;
  uint8_t FreeSeat = 1;
  uint8_t OwnSeat = 0;
  uint16_t OwnTableNumber = 0;
  std::string LastData;
  std::string Tables;  // the last table list

 private:
  void Take(const char* operation, const std::string& data);
};

// The lobby, made, registered and shown with the command panel's chosen
// game kind when there is none.
TDru_Casino& OpenCasino();

// The lotto draw's animation window and the groups window shown with it.
// Least version: Open, Show and StartDraw are recorded ("StartDraw issue n1 .. n7"); no animation drawn
class TN_LotteryAnim : public TServiceWindow {
 public:
  static TN_LotteryAnim& Open();
  void Show() { ShowWith("Show"); }
  void StartDraw(int32_t issue, const std::string& sevenNumbers);
};
// Least version: SetGroups is recorded ("SetGroups u v w") with the text; nothing drawn
class TN_DataForm : public TServiceWindow {
 public:
  void SetGroups(int32_t u, int32_t v, const std::string& text, int32_t w) { Record("SetGroups", {u, v, w}); Text = text; }
  std::string Text;
};

extern TDru_Casino* Dru_Casino;
extern TN_LotteryAnim* LotteryAnim;
extern TN_DataForm* DataForm;
extern TN_SelectNumForm* SelectNumForm;
extern TN_Num_Gift_Form* Num_Gift_Form;
extern TFal_SharkMenu* SharkMenu;
extern TFal_SharkRaceMenu* SharkRaceMenu;
extern TFal_SmallMenu* SmallMenu;

// Sets TableGameWindowHooks (the NPC services' steps) to these windows,
// cleared when the stage ends.
void InstallTableGameWindowHooks();
