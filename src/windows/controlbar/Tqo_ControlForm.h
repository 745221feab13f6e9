#pragma once
// The bar along the bottom of the in-game screen: the status panel with the
// gauges 精, 气, 神 and 内力 and seven status icons, the rows of eight
// command buttons (nine pages of command codes) and eight shortcut slots
// (fifty pages), the clock, the place, coordinates and game date, the event
// countdown and the battle scoreboard, the chat editor with its channel
// button, the mail bird and the buttons that fold the parts away.
//
// Geometry: Left 0, Top 600 (the screen's bottom edge), 800 x 170; the
// children stand above that edge, so their Tops are negative and the bar
// covers the screen rows 430..599. The bar takes the mouse only over the
// command row (190, 537)-(518, 569) while the rows are shown; elsewhere
// presses reach its children or the map.
//
// Keys (its input filter, while the bar is visible): Ctrl+PageUp/PageDown
// the first and last shortcut page, Ctrl+Left/Right the previous and next
// shortcut page, Ctrl+Up/Down the previous and next command page; the Ctrl
// key itself sets the state's CtrlHeld until released. Esc folds everything
// away (the system buttons slide, the status panel and the rows fold, the
// small log hides) and brings it back the next time.
//
// The chat input (ControlForm_Chat.cpp): the editor's Enter runs
// SendChatInput, which checks the input against the rate limit, the coma,
// the mute flags, the jail and the rules of the channel shown on the
// channel button in the connection's mode (normal, contest, WCG), filters
// forbidden words, sends the channel's request, writes the echo line into
// the chat log and keeps the input in a ring of 20 (Up and Down recall).
//
// Edition switches: the channel rules read the program's three fixed
// switches ProgramSettings->FeatureSwitch1..3 (1, 1, 0 from creation), not
// the login's edition flags.
//
// The state the world, the scene and the handlers share with the bar (the
// held Ctrl key, the item-name switch, the place name, the event fields and
// the switch flags) is the bar's model object, ControlBarState
// (session/TControlBarState.h), which the bar makes and frees with itself;
// the bar sets ControlBarHooks (the shortcut pages, the chat editor's focus,
// its visibility) and the options' OptionsHooks (the command page, the
// channel button, the layout file) while it lives.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "session/TControlBarState.h"
#include "ui/Tqo_Form.h"

class Tqo_Button;
class Tqo_Editor;
class Tqo_TagButton;
class Tqo_DlgButton;
class Tqo_BirdButton;
class Tqo_ShortCutImage;
class TControlBarKeys;

// One gauge of the status panel: its value, its maximum and the picture it
// is drawn with.
struct TBarGauge {
  int64_t Value = 0;
  int64_t Maximum = 0;
  int32_t Picture = -1;
};

// A fighter entry of the scoreboard of battle kind 26.
struct TFighterEntry {
  int32_t Count = 0;
  uint16_t Level = 0;
  int32_t Proficiency = 0;
  std::string Name;
};

// Least version: the abnormal states are the role's conditions 1..27, named only by their numbers
class Tqo_ControlForm : public Tqo_Form {
 public:
  static constexpr int kCommandButtons = 8;
  static constexpr int kShortcutSlots = 8;
  static constexpr int kCommandPages = 9;
  static constexpr int kShortcutPages = TControlBarState::kShortcutPages;
  static constexpr int kInputRing = 20;
  // Whether any of the role's abnormal states is set, and the states' text.
  static bool HasAbnormalState();
  static std::string AbnormalStateText();
  static constexpr int32_t kChatBytes = 84;
  static constexpr uint32_t kChatIntervalMs = 2000;
  static constexpr uint16_t kStartMartialArtSlots = 16;
  static constexpr int32_t kLongGaugeWidth = 136;
  static constexpr int32_t kShortGaugeWidth = 31;
  // Channels of the normal mode (the channel button's index).
  enum Channel : int32_t {
    kWorld = 0,
    kWhisper = 1,
    kNear = 2,
    kSect = 3,
    kOrganisation = 4,
    kTeam = 5,
    kFriends = 6,
    kService = 7,
    kShout = 8,
  };
  // The gauges in their order.
  enum Gauge : int { kJing = 0, kQi = 1, kShen = 2, kInnerForce = 3 };

  Tqo_ControlForm();
  ~Tqo_ControlForm() override;

  // --- Command pages ----------------------------------------------------------
  void PrevCommandPage();
  void NextCommandPage();
  // Shows the codes of the current command page on the buttons.
  void ShowCommandPage();
  // Puts a code into the first free slot from the current page on (turning
  // pages as it goes); a full bar adds nothing.
  void AddCommandToBar(int32_t code);
  void OnCommandClick(int32_t code);
  // The end of a command button's drag: off the bar the button empties, on
  // another command button the two exchange.
  void OnCommandDrop(Tqo_TagButton* dragged, Tqo_GrBasic* target);

  // --- Shortcut pages -----------------------------------------------------------
  void SaveShortcutPage();
  void LoadShortcutPage();
  void PrevShortcutPage();
  void NextShortcutPage();
  void FirstShortcutPage();
  void LastShortcutPage();
  void OnShortcutDrop(Tqo_ShortCutImage* dragged, Tqo_GrBasic* target);
  // The first (direction 1) or last (direction 2) page holding a filled
  // slot; 1 when none does.
  static int32_t FindShortcutPage(int32_t direction);

  // --- Folding ----------------------------------------------------------------------
  void ToggleStatusPanel();
  void ToggleButtonRows();
  // The small log's three steps: 0 shown, 1 and 2 hidden.
  void CycleSmallLog();
  // The two log buttons placed over the small log's top edge at `logTop`
  // (it is being dragged).
  void FollowSmallLog(int32_t logTop);
  void ToggleMailBird();
  void OpenChannelPopup();
  // Esc in the game: everything folds away, or comes back.
  void FoldAll();
  // The layout file of the options (4 bytes: the status panel collapsed,
  // the rows hidden, the system buttons slid away, the small log's step):
  // restored from at least 4 bytes, the system buttons with it, and built.
  void RestoreLayout(const std::string& layout);
  std::string LayoutFile() const;

  // --- Status ---------------------------------------------------------------------
  // The names of the own character's conditions, the character sheet's
  // extra texts and the pregnancy; "无" when there is none.
  std::string ConditionText() const;
  bool HasAnyCondition() const;
  // The gauges as drawn now (battle kinds decide in a battle).
  std::array<TBarGauge, 4> Gauges() const;
  // The pixels of a gauge's width that are filled.
  static int32_t GaugeFill(int64_t value, int64_t maximum, int32_t width);
  // "X,Y" with each number after 4..0 blanks for values below 10, 100,
  // 1000, 10000 or above.
  static std::string CoordinateText(int64_t x, int64_t y);
  // The game date line: month, day, shichen and ke.
  static std::string GameDateText(int32_t month, int32_t day, int32_t shichen, int32_t ke);

  // --- Chat (ControlForm_Chat.cpp) -------------------------------------------------------
  void SendChatInput();
  void RecallPrevInput();
  void RecallNextInput();
  // The text with the listed forbidden words that `upper` holds removed
  // from both (each word in list order, at most 101 times, only where a
  // match starts and ends on a character boundary of the text); the text
  // unchanged unless the forbidden-word test finds a word in it.
  static std::string FilterDirtyWords(std::string text, std::string upper);
  void SelectChannel(int32_t channel);
  void SetChannel(int32_t channel);
  void SetWhisperTarget(int32_t playerId);
  void SetWhisperTargetByName(bool accepted, const std::string& name);
  // The channel shown on the channel button, and the options' restore.
  int32_t SelectedChannel() const;
  void SetChannelButton(int32_t channel, const std::string& caption);

  // --- Drawing (ControlForm_Draw.cpp) ----------------------------------------------------
  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;
  void DrawBattleScoreboard(const TPaintContext& ctx);

  // --- Children, in the order they are added -------------------------------------------
  Tqo_Button* StatusToggle = nullptr;
  Tqo_Button* RowsToggle = nullptr;
  Tqo_Button* SmallLogButton = nullptr;
  Tqo_Button* MailBirdButton = nullptr;
  Tqo_Editor* ChatEditor = nullptr;
  Tqo_Button* ChannelListButton = nullptr;
  Tqo_Button* CommandPageUp = nullptr;
  Tqo_Button* CommandPageDown = nullptr;
  Tqo_Button* ShortcutPageBack = nullptr;
  Tqo_Button* ShortcutPageOn = nullptr;
  Tqo_DlgButton* ChannelButton = nullptr;
  std::array<Tqo_TagButton*, kCommandButtons> CommandButtons{};
  std::array<Tqo_ShortCutImage*, kShortcutSlots> ShortcutSlots{};
  Tqo_BirdButton* MailBird = nullptr;

  // --- State ----------------------------------------------------------------------------
  uint8_t StatusPanelCollapsed = 0;
  uint8_t ButtonRowsHidden = 0;
  uint8_t SmallLogStep = 0;
  // The item of the shortcut slot last double-clicked, or whose use opened
  // a list or a prompt (the place scroll, the teleport, the ancient-weapon
  // attributes): the follow-up action matches it.
  uint16_t RememberedItem = 0;
  // The contest and battle display data of the scoreboard.
  uint8_t KillCount = 0;
  uint16_t Score = 0;
  uint8_t TargetIndex = 0;  // 0..3
  // The verse of battle map 211400, shown while the bar state's point mode
  // is 1 over the second point list (the lit cells of the verse's
  // characters) and counted from its start.
  uint8_t VerseNumber = 0;  // 1..20
  std::string BannerText;
  int32_t BannerDuration = 0;  // seconds
  uint32_t BannerStart = 0;
  // Battle map 1713300's boss cells (the bar state's fourth point list):
  // their mode (0 none, 1, 2: mode-2 cells expire 10 seconds after
  // CountdownStart, game clock ms; 0 not running), the mode of the last
  // update and its time.
  uint8_t CountdownState = 0;
  uint32_t CountdownStart = 0;
  uint8_t BossCellMode2 = 0;
  uint32_t BossCellTime = 0;
  std::array<TFighterEntry, 3> Fighters{};
  uint16_t MartialArtSlots = kStartMartialArtSlots;
  // The fighting mode of the pet or mercenary: [0] the reinforcement byte
  // (set: fights with reinforcement), [1] the activity byte (set: active).
  // The mode confirmation of items 63026 and 63027 shows them, flips them
  // while it is open and puts back what it found when it closes.
  std::array<uint8_t, 2> PetModeBytes{};
  // The stall: the cash box, the remaining term (seconds), the expired and
  // the frozen-term flags.
  int32_t StallCash = 0;
  int32_t StallTermSeconds = 0;
  uint8_t StallTermExpired = 0;
  uint8_t StallTimeFrozen = 0;
  uint16_t LottoIssue = 0;  // the lotto issue last asked for
  // The lotto exchange's amounts of its four classes [1..4], set by the
  // number lotto's sub-code 42 and read by the exchange window at Show.
  std::array<int32_t, 5> LottoExchangeAmounts{};
  // Chat.
  uint32_t LastChatTime = 0;
  int32_t WhisperTargetId = 0;
  std::array<std::string, kInputRing> InputRing{};
  int32_t RingIndex = 0;
  // The pictures the bar draws itself.
  struct TPictures {
    int32_t PanelFull = -1, PanelCompact = -1;
    std::array<int32_t, 7> Icons{};
    int32_t LongFrame = -1, ShortFrame = -1;
    std::array<int32_t, 4> LongGauges{}, ShortGauges{};
    int32_t GraveWoundGauge = -1, ColdPoisonGauge = -1;
    int32_t RowsTop = -1, RowsMiddle = -1, RowsBottom = -1;
    int32_t Clock = -1;
  } Pictures;

 private:
  void PlaceChild(Tqo_GrBasic* child, int32_t left, int32_t top);
  void ApplyRowVisibility();
  int32_t SmallLogTop() const;
  // The channel rules of the three modes; false for a stop (the editor
  // keeps its text).
  bool RunNormalChannel(const std::string& text, const std::string& upper);
  bool RunContestChannel(const std::string& text, const std::string& upper);
  bool RunWcgChannel(const std::string& text, const std::string& upper);
  bool WhisperRule(const std::string& text, const std::string& upper, bool wcg);
  bool RepeatRuleAllows(const std::string& text);
  void Echo(const std::string& line, uint8_t kind, bool onlyListedLinks);

  void InstallHooks();
  void ClearHooks();

  std::unique_ptr<TControlBarState> state_;
  std::unique_ptr<TControlBarKeys> keys_;
};

extern Tqo_ControlForm* ControlForm;

// The item-link block the chat requests carry (TRequestWriter::Links): the
// links of the bar's chat editor, or a lone 0 without the bar or its editor.
std::string ChatLinkBlock();

// The lotto issue request [A2 1D]; once accepted, the issue is the bar's
// LottoIssue. Nothing without the message sender.
// Least version: nothing sends it yet (the prize window's list choice, which sends [A2 1B] and then this request when the purchase window allows it, is not built); tests call it
void RequestLottoIssue(int32_t issue);
