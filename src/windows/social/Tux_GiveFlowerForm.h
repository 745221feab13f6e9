#pragma once
// The flower window: a flower item (40304..40306) opens it; the player
// writes a love message (four lines shown) or picks one of the stock
// phrases from a pop-up, then names the receiver by clicking a player on
// the map or by typing the name (the name dialog, friends list). The
// flower request [80] + item + 0 (16 bits) + 200 (8 bits) + receiver id
// goes out, then the message on the love chat channel 11 (the receiver's
// id, then the message) and the chat line "<情>" + own name + ": " +
// receiver + "," + message.
//
// One global of the stage, made by the first flower item used (which sets
// ItemNumber before Reset); the choice buttons hide it, the next item use
// shows it again with an empty memo, and only its close box frees it,
// with the phrase pop-up.
//
// Layout (client coordinates; 613 x 237 at (100, 160)): background
// "lvr001" ("lvr001s" in the simplified setting); close box "cls002"
// (576, 21); the hint "点选右边箭头按钮可挑选经典情话" (122, 63), red on
// black; the phrase arrow "lvr006" (569, 60), 16 x 20; the memo (30, 90),
// 540 x 100, 4 lines; its up "lvr004" (573, 90) and down "lvr005" (573,
// 162) buttons, 13 x 13, and thumb "scr005" (574, 100), moving between 100
// and 152; the choice buttons "lvr002"/"lvr002s" (click a player, 184,
// 184) and "lvr003"/"lvr003s" (type a name, 358, 184), 90 x 25, yellow.
//
// The message: every memo line without its outer blanks, followed by one
// blank (an empty memo gives an empty message). A typed name the players directory does not hold (or with an id
// of 0 or less) gives "无此玩家或玩家未上线，所以无法送花"; a map click on
// anything but a player gives "欲送花请点选玩家!" with the cursor (kind 7)
// still waiting for a player. The choice mode stays as last set, so the
// answer of the other path does nothing.
#include <cstdint>
#include <string>

#include "ui/Tqo_Form.h"

class Tqo_Button;
class Tqo_CloseButton;
class Tqo_Label;
class Tqo_ScrollButton;
class Tux_ListBoxForm;
class Tux_Memo;

class Tux_GiveFlowerForm : public Tqo_Form {
 public:
  static constexpr int32_t kLeft = 100, kTop = 160, kWidth = 613, kHeight = 237;
  static constexpr int32_t kShownLines = 4;
  static constexpr int32_t kThumbMin = 100, kThumbMax = 152;
  static constexpr int32_t kByClick = 1, kByName = 2;
  static constexpr int32_t kPickCursor = 7;
  static constexpr size_t kHintBytes = 52;

  Tux_GiveFlowerForm();
  ~Tux_GiveFlowerForm() override;

  // The hint back to its text, the memo emptied, the window shown at the
  // end of the frame with the memo focused.
  void Reset();
  // The close box: the pop-up and the window leave the window manager and
  // are freed, the global cleared.
  void Close();
  void TogglePhraseList();
  // Hides the pop-up (when there is one) and the window at the end of the
  // frame.
  void HideWithList();
  void ChooseByClick();
  void ChooseByName();
  // A phrase of the pop-up was picked: it replaces the memo.
  void PhrasePicked(int32_t entry);
  void ScrollUp();
  void ScrollDown();
  void ThumbDragged();
  void SyncThumb();
  // Rebuilds Message from the memo's lines.
  void BuildMessage();
  // The name dialog's answer and the armed map click.
  void OnNameEntered(bool ok, const std::string& text);
  void OnPlayerClicked();
  // The love chat of the pending payload and its chat line.
  void AnnounceFlowers();

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;

  uint16_t ItemNumber = 0;
  int32_t ChoiceMode = 0;
  std::string Message;
  Tux_ListBoxForm* PhraseList = nullptr;
  bool PhraseListOpen = false;
  int32_t LineCount = 0;
  Tqo_CloseButton* CloseBox = nullptr;
  Tqo_Label* HintLabel = nullptr;
  Tqo_Button* ArrowButton = nullptr;
  Tux_Memo* Memo = nullptr;
  Tqo_Button* MemoUpButton = nullptr;
  Tqo_Button* MemoDownButton = nullptr;
  Tqo_ScrollButton* MemoThumb = nullptr;
  Tqo_Button* ClickButton = nullptr;
  Tqo_Button* NameButton = nullptr;

 private:
  // The request and the announcement once the receiver is known.
  void GiveFlowers(int32_t receiverId, const std::string& receiverName);
};

// The last flower message, for its announcement: the receiver's id (4
// bytes, little-endian) followed by the message, and the receiver's name.
extern std::string PendingFlowerPayload;
extern std::string FlowerReceiverName;

extern Tux_GiveFlowerForm* GiveFlowerForm;
