#pragma once
// The alchemy furnace ("炼金炉"): the player picks one of six levels of
// virtual treasure from the list dialog, the furnace checks the alchemy
// level, a hired servant's money and the carried ingredients, asks how many
// to compose, and then composes: each composition is one request [A0 1D] +
// the product's recipe number (the compose cursor, kind 89, shows meanwhile),
// burns for 300,000 ms of game clock (1,000 ms with the role's fast timer)
// shown by the progress bar, and after it the time-up report [A0 1E] goes
// out once; the server's result brings the product and the next
// composition starts, until the count is done. A hired servant composes
// 144 in a row while the money lasts. One global instance, modal while it
// is shown, freed by its close box; the help window's button opens it
// (windows/lifeskills/Tmek_ExplainForm.h).
//
// The loop itself (the compositions left, the product, the row, the
// servant) lives in the advanced-skill object (world/lifeskills/Tmek_HighLevelSkill.h),
// so that a reconnection takes it up again (Resume); the window keeps the
// kind caption, the product shown, the most compositions the carried
// ingredients allow (Limit), the burning start (0: not burning), the level
// text's slide and the armed flag of the time-up report.
//
// Layout (client coordinates: the window at (280, 120), 236 x 312, border
// 8): "lote02" at (0, 0), its strip (0, 10)-(262, 60) again at (0, 288) and
// (0, 292)-(262, 312) at (0, 333); the furnace "gstove" (11, 12); the level
// frame "gstove1" (11, 190) and bar "gstove2" from (17, 196), level x 230 /
// 100 wide, 26 high; the progress frame "life05" (its (0, 0)-(230, 26) at
// (11, 260), its (292, 0)-(302, 26) at (240, 260)) and while burning the
// bar "life06" from (22, 266), ((now - start) / 1500) x 110 / 100 wide (at
// most 220); the Compose button "gstove4s" / "gstove4" (82, 292), 90 x 40,
// and the close box "cls002" (232, 0). While the mouse is over (17, 196) to
// (247, 222) the text caption + "Lv:" + level + " Exp:" + experience slides
// down by 3 a frame up to 25 pixels below y 210, centred on x 132.
#include <cstdint>
#include <string>

#include "ui/Tqo_Form.h"

class Tqo_Button;
class Tqo_CloseButton;

class Tmek_GoldStoveForm : public Tqo_Form {
 public:
  static constexpr int32_t kLeft = 280, kTop = 120, kWidth = 236, kHeight = 312, kBorder = 8;
  static constexpr int32_t kComposeX = 82, kComposeY = 292, kComposeWidth = 90, kComposeHeight = 40;
  static constexpr int32_t kCloseX = 232, kCloseY = 0;
  static constexpr int32_t kLevelLeft = 17, kLevelTop = 196, kLevelRight = 247, kLevelBottom = 222;
  static constexpr int32_t kLevelBarWidth = 230, kBarHeight = 26;
  static constexpr int32_t kProgressX = 22, kProgressY = 266, kProgressMax = 220;
  static constexpr int32_t kSlideStep = 3, kSlideMax = 25;
  static constexpr uint32_t kBurnMs = 300000, kFastBurnMs = 1000;
  static constexpr int32_t kComposeCursor = 89;
  static constexpr int32_t kAutoCount = 144;
  static constexpr uint16_t kAutoComposeItem = 23062;
  // The list dialog of the six rows.
  static constexpr int32_t kListLeft = 280, kListTop = 120, kListWidth = 238, kListHeight = 210;
  static constexpr uint16_t kListTitleColour = 2113;
  static constexpr int32_t kListLineHeight = 28, kListTextTop = 40;
  static constexpr int32_t kIngredientsX = 175;

  Tmek_GoldStoveForm();

  // The furnace window made when there is none and shown.
  static void Open();
  // Focus and modal.
  void Show();
  // The close box: the modal state released, out of the window manager,
  // freed after the running handler; the loop state stays.
  void CloseInstance();
  // The window closed, when it exists, and the cursor back to kind 0 with
  // the action mode off (the map 66 entry).
  static void CloseWithCursorReset();

  // The Compose button: the six rows in the list dialog, each row's
  // ingredients shown while it is hovered.
  void OpenRecipeList();
  // A row (1..6) chosen: the level, the servant's rules, the ingredients
  // carried, then the question (or 144 at once with the automatic
  // composition or the worn item 23062).
  void SelectRecipe(int32_t row);
  // The hovered row (0..5) of the list: "add004" beside it and the row's
  // ingredients, one line each (name, "x", count).
  void ShowIngredients(int32_t row);
  // The answer to the question: a text with a byte that is no digit is
  // refused with "请输入正确数字"; a count above Limit with
  // "超过可合成数量数量" (except with a servant, or the special mode at
  // level 20 or less); a count of 0 starts nothing.
  void QuantityEntered(bool ok, const std::string& text);
  // Below the carrying capacity: [A0 1D] + the product's recipe number and
  // the compose cursor; overloaded: "负重超载,无法合成" and the loop ends.
  void StartCompose();
  // The scene update's tick: burning with compositions left and the burning
  // time passed, the time-up report (once per result) and the bar again
  // from now.
  void TimerTick();
  // The server started the burning (reply 189/35).
  void BurningStarted(uint32_t now);

  // The alchemy skill (reply 189/34): kind byte, 16-bit level (kept in a
  // byte), 32-bit experience.
  static void SetAlchemySkill(uint8_t kind, uint16_t level, int32_t experience);
  // A composition's result (reply 189/36): `number` items of the product go
  // into the bags; with a servant the money of the row is checked again
  // (short: the loop ends with "雇用仆人状态下 金钱不足"), without one a
  // composition is counted; compositions left start the next one through
  // the window, none (or no window) end the loop; then "得到" + name, or
  // "合成失败" for product 0, and the time-up report is armed again.
  static void ComposeResult(uint16_t product, uint16_t extra, uint8_t key, uint8_t number);
  // The furnace taken up again after a reconnection: the window made and
  // shown, the count and product restored, and the composition asked for
  // again with the compose cursor; without a product (a recipe the table
  // does not hold) the loop ends instead.
  static void Resume(int32_t count, uint16_t product);
  // The right press's interruption of a running composition: "合成中断",
  // [A0 1F], the loop ended and the cursor reset. False (nothing done)
  // while no composition runs.
  static bool InterruptCompose();

  // The kind caption: "<<炼工具>> " for tools, "<<炼丹>> " for pills, "" for
  // none.
  static std::string KindCaption(uint8_t kind);
  // The six row texts.
  static const char* RowText(int32_t row);
  // Whether a text is a digit string (an empty text is).
  static bool IsDigitText(const std::string& text);
  // The width of the progress bar now; 0 while not burning.
  int32_t ProgressWidth(uint32_t now) const;
  // The level text: caption + "Lv:" + level + " Exp:" + experience.
  std::string LevelText() const;

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;

  Tqo_Button* ComposeButton = nullptr;
  Tqo_CloseButton* CloseBox = nullptr;
  std::string Caption;
  uint16_t Product = 0;
  int32_t Limit = 0;
  uint32_t BurnStart = 0;
  int32_t SlideOffset = 0;
  bool Armed = true;

 private:
  bool SpecialLowLevel() const;
  bool closing_ = false;
};

extern Tmek_GoldStoveForm* mek_GoldStoveForm;

// Sets the furnace window hooks (scene/FurnaceWindowHooks.h) to reach this
// window for the game stage; they are cleared with the stage.
void InstallFurnaceWindowHooks();
