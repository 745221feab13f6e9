#pragma once
// The martial-arts skill window (150, 30, 523 x 458): the arts the own
// character has learned, sorted into seventeen category lists (0..14 the
// catalogue's window categories 1..15, 15 the special techniques, 16 the
// unique arts). A column of ten category cards with its arrows, the
// previous and next category arrows, five rows of the chosen category with
// their arrows, the marker on the active art, and the close box. A row
// click sends the choice of the active art ([61]); the server's answer
// stores it in the role and refreshes the window, which rebuilds itself
// from the role and the skill catalogue, shown or not.
//
// The chosen category, the first card and the first row of every category
// survive refreshes and closing; the selected rows are derived again from
// the active arts at every refresh.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/Tqo_Form.h"

class Tqo_Button;
class Tqo_CardButton;
class Tqo_CloseButton;
class Tqo_WugonLabel;

class Tqo_WugonForm : public Tqo_Form {
 public:
  static constexpr int32_t kLists = 17;
  static constexpr int32_t kListCapacity = 50;
  static constexpr int32_t kCards = 10;
  static constexpr int32_t kRows = 5;
  static constexpr int32_t kSpecialList = 15;
  static constexpr int32_t kUniqueList = 16;
  static constexpr uint16_t kFirstUniqueArt = 5500;
  static constexpr uint16_t kLastUniqueArt = 5529;
  // UniqueArtSlot of an art without a slot of its own.
  static constexpr uint8_t kNoSlot = 255;

  // Hidden, with its pictures looked up and its children made. While the
  // window exists the role's skill changes refresh it (RefreshSkillsHook).
  Tqo_WugonForm();
  ~Tqo_WugonForm() override;
  Tqo_WugonForm(const Tqo_WugonForm&) = delete;
  Tqo_WugonForm& operator=(const Tqo_WugonForm&) = delete;

  // Showing the window shows every child: the cards, arrows and rows are
  // set again from the window's state.
  void SetVisible(bool visible) override;
  // The window picture at the window's place.
  void Draw(const TPaintContext& ctx) override;
  // Draw; an opaque pixel of the window picture under the mouse makes the
  // window the hovered widget; then the children.
  void Paint(const TPaintContext& ctx) override;

  // Rebuilds the lists, cards, selections and rows from the role and the
  // catalogue; safe while hidden. Arts of which none falls into a list
  // show as no arts at all (the frame picture, nothing else).
  void RefreshSkills();

  // --- Press handlers ---------------------------------------------------------
  void SelectCategoryCard(int32_t card);
  void CardsUp();
  void CardsDown();
  void PrevCategory();
  void NextCategory();
  void RowsUp();
  void RowsDown();
  // A row click: the choice of the row's art, or its clearing when it is
  // the chosen one, goes to the server at once; the window does not wait
  // for the answer.
  void SelectRow(int32_t row);
  // The close box: a pending battle command is cancelled (the box hides
  // the window).
  void CloseClick();

  // --- Steps of the refresh and the handlers ------------------------------------
  // Every visible card shows its category's card picture and name; the card
  // of the chosen category is pressed.
  void ShowCards();
  void UpdateCategoryButtons();
  void UpdateRowButtons();
  void BuildUniqueFlags();
  void RestoreSelections();
  void BuildRowTexts();
  void ShowRows();
  // The category list whose active slot a unique art occupies (the request
  // builder's table); kNoSlot for 5506 and every id not listed.
  static uint8_t UniqueArtSlot(uint16_t id);

  // The list number of the chosen category; -1 while no category is present.
  int32_t ChosenList() const;
  // The number of ids in list m (0 for a number outside 0..16).
  int32_t ListCount(int32_t m) const;

  // --- Pictures -------------------------------------------------------------------
  std::array<int32_t, kLists> BackgroundPictures{};
  std::array<int32_t, kLists> CardPictures{};
  int32_t FramePicture = -1;
  int32_t MarkerPicture = -1;
  int32_t WindowPicture = -1;  // the picture drawn now

  // --- State ----------------------------------------------------------------------
  struct TCategoryList {
    std::array<uint16_t, kListCapacity> Ids{};
    uint8_t Count = 0;
  };
  std::array<TCategoryList, kLists> Lists{};
  // The non-empty lists in ascending order; a "position" indexes them.
  int32_t PresentCount = 0;
  std::array<uint8_t, kLists> PresentLists{};
  int32_t ChosenPosition = 0;
  int32_t FirstCard = 0;
  // Entry m (0..14): the active art of list m; 15 stays 0; 16 a unique art
  // found among the active arts.
  std::array<uint16_t, kLists> EquippedCopy{};
  // By position: the 1-based list index of the row shown as chosen (0
  // none), and the list index in the top row.
  std::array<uint8_t, kListCapacity> SelectedRows{};
  std::array<uint8_t, kLists> FirstRows{};
  std::array<std::string, kListCapacity> RowTexts;
  // One entry per entry of list 16: the art's id while it is active, else 0.
  std::vector<uint16_t> UniqueFlags;

  // --- Children -------------------------------------------------------------------
  std::array<Tqo_CardButton*, kCards> Cards{};
  Tqo_Button* CardsUpButton = nullptr;
  Tqo_Button* CardsDownButton = nullptr;
  Tqo_Button* PrevButton = nullptr;
  Tqo_Button* NextButton = nullptr;
  Tqo_Button* RowsUpButton = nullptr;
  Tqo_Button* RowsDownButton = nullptr;
  std::array<Tqo_WugonLabel*, kRows> Rows{};
  Tqo_CloseButton* CloseBox = nullptr;

 private:
  void Append(int32_t list, uint16_t id);
  // The frame picture and no card, arrow or row.
  void ShowNoArts();
  // The chosen category's picture, the cards' pressed looks and its rows.
  void ShowChosenCategory();
  void PressChosenCard();
  bool HasLearnedArts() const;
};

extern Tqo_WugonForm* WugonForm;
