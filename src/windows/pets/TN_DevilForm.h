#pragma once
// The ghost-pet window: the little ghost a poisoner of basic-poison level 20
// raises with the ghost item (45030). Its whole state comes from the
// server's ghost messages (183 sub-codes 50 and 51); the window shows it and
// sends the player's naming, feeding and discarding requests (family 0x97:
// 28 first name, 2A rename, 29 discard, 2B feed).
//
// One global instance (DevilForm), created hidden by the first ghost message
// or the item use (Open), needing a name until the server confirms one
// (SetName). Using the item again while named fills the food grid and shows
// the window modally; the close box only hides it (250 ms later) and the
// state stays. It is closed for good (Close: withdrawn at once, freed after
// the running handler, the global cleared) by death of hunger (which also
// sends the discard), HP 0, a confirmed discard, an invalid first name and a
// cancelled first naming; the next ghost message makes a fresh, unnamed one.
//
// Layout (window 150, 50, 500 x 379, "sghost01" keyed; labels text 2113 on
// 0): the 5 x 4 food grid of 32 x 32 cells at (50 + 40c, 110 + 40r); its
// scroll bar at (251, 105), 28 x 168, four rows shown; the name label
// (350, 210), centred by its byte length (8 pixels a byte); the hunger
// caption (45, 40); the stage (365, 173), attack (325, 260), skill
// (325, 285), HP (325, 310) and experience (325, 335) labels; the close box
// (474, 10); discard (70, 315) and rename (195, 315) buttons; the portrait
// frame, the hunger bar ("sghost04", as wide as the hunger allows), the grid
// background and the two parts of "sghost03" below them. The figure is
// drawn at the screen point (540, 220), inside the portrait frame, its
// eight frames 150 ms apart.
//
// The server's values are taken as they come, with two limits: a name keeps
// its first 10 bytes cut on a whole character, and a hunger above 24 draws
// the bar no wider than its picture. A feed whose bag removal fails sends
// nothing and leaves the food in the bag and the grid.
#include <array>
#include <cstdint>
#include <string>

#include "ui/Tqo_Form.h"

class TDru_ScrollBar;
class TN_Image;
class TN_ItemGrid;
class Tqo_Button;
class Tqo_CloseButton;
class Tqo_Label;

class TN_DevilForm : public Tqo_Form {
 public:
  static constexpr int32_t kLeft = 150, kTop = 50, kWidth = 500, kHeight = 379;
  static constexpr int32_t kNameBytes = 10;
  static constexpr uint8_t kFullHunger = 24;
  static constexpr int32_t kHungerBarWidth = 167;
  static constexpr uint8_t kHungryFrom = 1, kHungryTo = 6;
  static constexpr int32_t kGridColumns = 5, kGridRows = 4;
  static constexpr uint32_t kFrameMs = 150;
  static constexpr uint8_t kFrames = 8;
  static constexpr int32_t kFigureX = 540, kFigureY = 220;
  static constexpr int32_t kFigureDirection = 4, kFigureAction = 1;
  // The figure and the food of stages 0..2.
  static constexpr std::array<uint16_t, 3> kStageFigures{10550, 10551, 10552};
  static constexpr std::array<uint16_t, 3> kStageFoods{46012, 46011, 46010};
  // The requests' sub-codes of family 0x97.
  static constexpr uint8_t kFirstName = 0x28, kDiscard = 0x29, kRename = 0x2A, kFeed = 0x2B;
  // The fields of the ghost's values message (183 sub-code 50).
  static constexpr uint8_t kGrowthField = 1, kHpField = 2, kHungerField = 3, kSkillField = 4,
                           kExperienceField = 5, kMaxHpField = 6;

  TN_DevilForm();

  // The ghost window, created hidden and registered when none exists.
  static TN_DevilForm& Open();
  // Focused and modal (shown through the window manager).
  void Show();
  // Modal state released, out of the window manager, freed after the
  // running handler; the global is cleared at once.
  void Close();

  // Growth g: the animation restarts; g div 6 below 24 is stage 0, 24..71
  // stage 1, 72..100 stage 2, with their figures and texts; above 100 the
  // stage stays.
  void SetGrowth(int32_t growth);
  // Skills 1..3 name themselves in the skill label; the number is kept
  // whatever it is.
  void SetSkill(uint8_t skill);
  // The bar shows h x 167 / 24 (nearest) pixels of its picture, at most
  // 167; 0 kills the ghost (notice, discard sent, closed), 1..6 make it
  // complain.
  void SetHunger(uint8_t hunger);
  // HP 0 closes the window.
  void SetHp(int32_t hp);
  void SetMaxHp(int32_t maxHp);
  void SetExperience(int32_t experience);
  // The server's name: kept to 10 bytes, the label centred on it, the
  // needs-name flag cleared; after an own request "设定小鬼名字成功".
  void SetName(const std::string& text);

  // The naming dialog's prompt with NameEntered as its answer (the item use
  // and the rename button).
  void AskName();
  // The answer of both naming dialogs (see the .cpp for the rules).
  void NameEntered(bool ok, const std::string& text);
  void RenameClick();
  void DiscardClick();
  void DiscardAnswer(bool yes);
  // The bag's food of the current stage into the grid.
  void FillItems();
  // The grid's right click on record `index`: the food leaves the bag
  // (state 0), is sent and leaves the grid; nothing when the bag refuses.
  void FeedItem(int32_t index);

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;
  // Advances the frame every 150 ms of the game clock and draws the figure.
  void DrawFigure(const TPaintContext& ctx);

  // The hunger bar's width for a hunger.
  static int32_t HungerWidth(int32_t hunger);
  // The name label's x for a name of `bytes` bytes.
  static int32_t NameLabelX(int32_t bytes);

  // 1 from creation until the server confirms a name.
  uint8_t NeedsName = 1;
  // Set when this client sent a name; cleared when a naming dialog answers.
  uint8_t NameRequested = 0;
  std::string Name;
  int32_t MaxHp = 0, Hp = 0, Experience = 0;
  uint8_t Hunger = 0;
  uint16_t FigureLook = kStageFigures[0];
  uint8_t Frame = 0;
  uint32_t LastFrameTime = 0;
  uint8_t Stage = 0;
  uint8_t Skill = 0;

  TN_ItemGrid* Grid = nullptr;
  TDru_ScrollBar* ScrollBar = nullptr;
  Tqo_Label* NameLabel = nullptr;
  Tqo_Label* HungerCaption = nullptr;
  Tqo_Label* StageLabel = nullptr;
  Tqo_Label* AttackLabel = nullptr;
  Tqo_Label* SkillLabel = nullptr;
  Tqo_Label* HpLabel = nullptr;
  Tqo_Label* ExperienceLabel = nullptr;
  Tqo_CloseButton* CloseBox = nullptr;
  Tqo_Button* DiscardButton = nullptr;
  Tqo_Button* RenameButton = nullptr;
  TN_Image* PortraitFrame = nullptr;
  TN_Image* HungerBar = nullptr;
  TN_Image* GridBackground = nullptr;
  TN_Image* HungerFrame = nullptr;
  TN_Image* NamePlate = nullptr;
  int32_t WindowPicture = -1;

 private:
  void ShowHpText();
  void SetScrollCount();
};

extern TN_DevilForm* DevilForm;
