#pragma once
// The generic list dialog: the one shared list and choice window of the
// game, made with the standard dialogs and kept until shut-down. A feature
// places it (SetBounds, which resets it while hidden), sets the texts,
// colours and handlers, adds lines (and per-line tags or records), shows it
// in mode 1 (message lines spread over the window) or 2 (a scrolling list
// of 20-pixel rows), and its installed handler gets the 1-based number of
// the line clicked; the dialog itself sends nothing.
//
// While shown it is modal, and SetBounds and ShowList do nothing. Lines,
// tags and records survive Close and go with the next SetBounds. Line
// geometry (drawing, the hover and both clicks share it): line i stands in
// row i (mode 2: i - the scroll position, rows shown only), at the window's
// left + LineLeft (0: the line's own centred offset) and top + TextTop +
// row * LineHeight, 8 pixels a byte wide and 16 high.
//
// TitleLeft and LineHeight are wide signed fields, and the spacing of mode
// 1 is (Height - 110) / lines computed signed, so long lists and wide
// titles keep their true values. A handler reads the per-line lists only
// through LineEntry, which gives nothing for a line the list does not hold.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/Tqo_Form.h"

class TDru_ScrollBar;
class TValentNotePop;
class Tqo_Button;
class Tqo_CloseButton;

// An item record of a line: item number, value and a flag (or quality) byte.
struct TLineItem {
  uint16_t Item = 0;
  uint16_t Value = 0;
  uint8_t Flags = 0;
};

// The box of a shown line, in screen pixels; Right and Bottom excluded.
struct TLineBox {
  int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
  bool Holds(int32_t x, int32_t y) const { return x >= Left && x < Right && y >= Top && y < Bottom; }
};

// Least version: the tool-group list's choice and hover only record their calls (which tools a group holds and its exchange request come with the advanced-work windows)
class TDru_Form : public Tqo_Form {
 public:
  using TLineHandler = std::function<void(int32_t line)>;

  static constexpr int32_t kItemIds = 256;
  static constexpr int32_t kChoiceRecords = 500;
  static constexpr int32_t kLineItems = 800;
  static constexpr int32_t kHintItemsFrom = 500;
  static constexpr int32_t kServerEntries = 101;
  static constexpr int32_t kDisabledLines = 10;
  static constexpr uint32_t kHintDelayMs = 400;

  TDru_Form();
  ~TDru_Form() override;

  // The entry of a per-line list for 1-based line `line`, nullptr when the
  // list holds no such line.
  template <typename List>
  static auto* LineEntry(List& list, int32_t line) {
    return line >= 1 && static_cast<size_t>(line) <= list.size() ? &list[static_cast<size_t>(line) - 1] : nullptr;
  }

  void ResetLayout();
  void SetScrollUpButton(int32_t left, int32_t top, int32_t width, int32_t height, const std::string& picture);
  void SetScrollDownButton(int32_t left, int32_t top, int32_t width, int32_t height, const std::string& picture);
  void SetScrollThumb(int32_t left, int32_t top, int32_t width, int32_t height, const std::string& picture);
  void MoveScrollBar(int16_t dx, int16_t dy);
  void AddLine(const std::string& text);
  void AddLineObject(const std::string& text, int32_t object);
  void ClearLines();
  void ShowList(uint8_t mode);
  void CentreLines();
  void SetLineHeight(int32_t pixels);
  void SetTextTop(int32_t pixels);
  void Close();

  // Line geometry: the lines shown now ([first, end) of the indices), a
  // line's box and the line at a point (-1 none).
  int32_t FirstShownLine() const;
  int32_t ShownLinesEnd() const;
  TLineBox LineBoxOf(int32_t index) const;
  int32_t LineAtPoint(int32_t x, int32_t y) const;

  // Line handlers that make the player named on line `line` the whisper
  // target: lines that are bare names, and lines that begin with a 16-byte
  // name column (blanks, zero bytes and forbidden characters removed).
  void PickWhisperTarget(int32_t line);
  void PickWhisperTargetTrimmed(int32_t line);

  void SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) override;
  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  void RightMouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;

  uint8_t Mode = 1;
  int32_t LineHeight = 0;
  uint8_t TitleTop = 30;
  uint8_t SubTitleTop = 65;
  int32_t TitleLeft = 0;
  uint8_t SubTitleLeft = 0;
  uint8_t FooterLeft = 0;
  uint8_t LineLeft = 0;
  uint16_t LineColor = 31;
  uint16_t TitleColor = 31;
  uint16_t SubTitleColor = 0;
  uint16_t FooterColor = 0;
  uint16_t FooterTop = 65;
  int16_t TextTop = 0;
  int16_t HoveredLine = -1;
  int32_t ClickedLine = -1;
  bool LargeTitle = false;
  bool HoverHighlight = true;
  bool Shown = false;
  bool CloseOnClick = true;
  bool CloseOnRightClick = true;
  std::string Title, SubTitle, Footer;
  std::string BackPicture;
  std::vector<int32_t> LineOffsets;
  TLineHandler OnLineClick;
  TLineHandler OnLineRightClick;
  TLineHandler OnLineHover;
  // The frame being painted while OnLineHover runs (nullptr otherwise), for
  // hover handlers that draw beside the list.
  const TPaintContext* HoverPaint = nullptr;
  std::vector<int32_t> Tags1, Tags2, Tags3;
  std::vector<std::string> LineData;
  std::vector<std::string> Lines;
  std::vector<int32_t> LineObjects;
  Tqo_Button* OkButton = nullptr;
  Tqo_Button* CancelButton = nullptr;
  Tqo_CloseButton* CloseBox = nullptr;
  TDru_ScrollBar* ScrollBar = nullptr;
  int32_t UserValue1 = 0, UserValue2 = 0, UserValue3 = 0, UserValue4 = 0;
  std::array<uint16_t, kItemIds> ItemIds{};
  std::array<TLineItem, kChoiceRecords> ChoiceRecords{};
  std::array<TLineItem, kLineItems> LineItems{};
  bool DisableLines = false;
  std::array<bool, kDisabledLines> DisabledLines{};
  uint8_t Layout = 0;
  uint8_t SelectedTab = 0;
  std::array<std::pair<std::string, std::string>, kServerEntries> ServerEntries{};
  std::unique_ptr<TValentNotePop> ConfessionPop;
  bool ItemHint = false;
  bool HintPending = false;
  uint32_t HintSince = 0;
  int32_t HintSlot = -1;
  // The bag slot a list of item use works on; every right press on a bag
  // cell clears it.
  int32_t RememberedSlot = 0;
  // The tab chosen on the tab row (the exchange lists filter by it).
  TLineHandler OnTabChosen;
  // A text a hover handler places for the frame (the hovered line's
  // explanation): drawn colour-keyed after the lines, wrapped at 10 pixels
  // a byte, 16 pixels a line; each frame starts without one.
  struct THoverNote {
    bool Shown = false;
    int32_t X = 0, Y = 0;
    std::string Text;
  } HoverNote;

  // --- The NPC services' choice handlers (DruForm_ServiceChoices.cpp) ---------
  // The services set the dialog up and install these; each records its call
  // as "Name value" in ServiceChoices and then runs its feature's choice,
  // except the confession board's, which only runs ConfessionMenuChoice, and
  // the tool group's two, which only record.
  void OnSeaHeadquartersChoice(int32_t line);
  void OnConfessionBoardChoice(int32_t line);
  void OnHeavenlyWeaponChoice(int32_t line);
  void OnElixirChoice(int32_t line);
  void OnElixirConversionChoice(int32_t line);
  void OnTokenEffectChoice(int32_t line);
  void OnToolGroupChoice(int32_t line);
  void OnToolGroupScroll(int32_t position);
  void OnSiegeSideChoice(int32_t line);
  // The equipment choice of a kind (EquipmentWorkChoices.cpp): 1 (the
  // raised-weapon smith), 37407-37417 and 37419 (always without lines: no
  // item passes the item flag), 37512-37515 (the upgrade items: the
  // equipment of that upgrade level from all four bags, at most 500).
  void ShowWeaponChoice(int32_t kind);

  // --- The sect and harbour lists (DruForm_OrgLists.cpp) ----------------------
  // Member list: hovering the line of an online member (Tags1 holds its
  // 1-based number) places and draws the word "上线中" left of the window.
  void DrawOnlineMark(int32_t index);
  // Pardon list: the question, then on OK [A1 0F] + the member's id and
  // the line leaves the open list.
  void AskPardon(int32_t line);
  void OnPardonAnswer(bool ok);
  // Warning blacklist: a vote for expelling the member ([A1 23] + id) once
  // per line; the line's vote count goes up by one.
  void AskExpelVote(int32_t line);
  void OnExpelVoteAnswer(bool ok);
  // Trainee list: expelling ([99] "*" + id) takes the line out.
  void AskExpelApprentice(int32_t line);
  void OnExpelApprenticeAnswer(bool ok);
  // Punishment list OK: closes and sends [A1 05].
  void ConfirmPunishList();
  // The auto-reconnect warning's OK: closes; the options window is modal again.
  void CloseAutoConnectWarning();
  // Harbour menu: line 1 [9C 1B] (and 156 appended to Tags1), line 2 [9C 42].
  void OnShipTradeChoice(int32_t line);
  // Ship equipment list: OK names the ship still chosen in the harbour menu,
  // else "船已售出" and Cancel; Cancel closes and the menu is modal again.
  void ConfirmShipBuy();
  void CancelShipBuy();
  // Where the online marker stands while shown.
  struct TOnlineMarker {
    bool Shown = false;
    int32_t X = 0, Y = 0;
  } OnlineMarker;
  std::vector<std::string> ServiceChoices;

  // --- The item storage lists' handlers (DruForm_StorageLists.cpp) -------------
  // Medicine box: take one, ask a quantity, its answer, the tooltip.
  void TakeOneMedicine(int32_t line);
  void AskMedicineCount(int32_t line);
  void OnMedicineCount(bool ok, int32_t number);
  void ShowMedicineInfo(int32_t index);
  // Sect warehouse: the same, on the line's "item@serial@flag" text.
  void TakeOneSectGoods(int32_t line);
  void AskSectGoodsCount(int32_t line);
  void OnSectGoodsCount(bool ok, int32_t number);
  void ShowListedItemInfo(int32_t index);
  // The bank and logistics lists.
  void LogisticsItemHover(int32_t index);
  void WithdrawToStrongBox(int32_t line);
  void AskBankQuantity(int32_t line);
  void AskLogisticsDeposit(int32_t line);
  void AskOtherLogisticsQuantity(int32_t line);
  void ChooseAuthoriser(int32_t line);
  void AuthoriserAction(int32_t line);
  // The storage bag's menu: remembers the choice in UserValue1 (1 store,
  // 2 take out) for the bag's window and asks the server ([98 AF]).
  void OnStorageBagChoice(int32_t line);
  // Removes line `index` (0-based) with its tags and data text; the scroll
  // position goes back by one when above 0 and the bar counts the lines.
  void RemoveLine(int32_t index);
  // Replaces the text of line `index` (0-based), its centring offset with it.
  void SetLineText(int32_t index, const std::string& text);
  // --- Family and children choices (DruForm_FamilyChoices.cpp) -------------------
  // The midwife's, nursery's, guardian's, resource, child-skill and
  // child-settings lines (1-based), the answers of their questions, and
  // the child's shopping list (its line, the quantity asked, OK and Cancel).
  void OnMidwifeChoice(int32_t line);
  void OnCancelPregnancyAnswer(bool ok);
  void OnGiveChildAnswer(bool ok);
  void OnNurseryChoice(int32_t line);
  void OnTakeBackChoice(int32_t line);
  void OnGuardianChoice(int32_t line);
  void OnResourceDestinationChoice(int32_t line);
  void OnChildWorkChoice(int32_t line);
  void OnBattleAssistChoice(int32_t line);
  void OnInnerPowerFloor(bool ok, int32_t amount);
  void AskChildBuyCount(int32_t line);
  void OnChildBuyCount(bool ok, int32_t number);
  void SendChildPurchase();
  void ClearChildPurchase();
  // The shopping line whose quantity is asked for.
  int32_t ShopLine = 0;

 private:
  void DrawLine(const TPaintContext& ctx, int32_t index, uint16_t fore, uint16_t back, bool opaque);
  int32_t ClickedLineAt(int32_t x, int32_t y, bool honourDisabled) const;
};

extern TDru_Form* Dru_Form;
