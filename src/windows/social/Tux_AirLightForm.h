#pragma once
// The sky-lantern window: the player types or picks a subject (at most 8
// bytes) and writes or picks a wish, then clicks the receiver on the map
// or types the receiver's name. The server hears the receiver, the
// lantern item and the subject ([98 01]); the wish goes out on the lantern
// chat channel 13 (the receiver's id, then the wish) and is echoed in the
// own chat log.
//
// One global of the stage, made by the first lantern item used ([40497,
// 40499]) and kept; every item use runs Reset, sets the item and Show
// (focused, modal). Layout (client coordinates; the window is 616 x 300
// at (80, 100), wide enough for its close box and wish arrow):
//   background "tnd001" ("tnd001s" with "tnd001s1" at (239, 27) and
//   "tnd001s2" at (27, 65) in the simplified setting); close box "cls002"
//   (600, 25); send to a clicked player "lvr002"/"lvr002s" (184, 215) and
//   by name "lvr003"/"lvr003s" (358, 215), 90 x 25; the subject arrow
//   "tnd004" (210, 70) and the wish arrow (599, 94), 16 x 18; the memo's
//   small buttons "tnd002" (601, 124) and "tnd003" (601, 195), 13 x 12,
//   and its thumb "scr005" (603, 134, travel 134-185), which do nothing;
//   the subject editor (237, 66), 100 x 26, caret "crt007", yellow, 8
//   bytes; the wish memo (31, 119), 570 x 80, 4 lines; the labels "主题范例"
//   (127, 71) and "点选右边箭头按钮可挑选经典愿望" (127, 95), green on black.
//
// The arrows open and hide the pop-up lists (windows/social/Tux_AirLightList.h:
// "tnd005" with the 26 subjects at (left + 123, top + 87), "tnd006" with the
// wishes' first 56 bytes at (left + 123, top + 112), 6 rows), made on first
// use and freed by CloseLists (the close box and both send buttons). A
// press on the window or any memo input clears both open flags.
//
// Sending: the lists are closed (and the modal state), the window hidden;
// by name the name dialog asks (friends list), by click the cursor (kind 7)
// waits for a map character. A name the players directory does not hold
// (or one with an id of 0 or less) gives "无此玩家或玩家未上线，所以无法送天灯";
// a click on anything but a player gives "赠送天灯请点选玩家" and the click
// stays armed. Then the request goes out with the subject (cut to 8 bytes
// at a character boundary, padded with blanks), the wish (the memo's lines,
// each trimmed, joined with single blanks) on channel 13, and the chat line
// "<愿>" + own name + ": " + receiver + "," + wish, or without a wish
// "<愿>你默然不语地送了一个天灯给自己" (to oneself) or "<愿>你默然不语地送了一个天灯给" +
// receiver; a click ends with the cursor reset.
#include <cstdint>
#include <string>

#include "ui/Tqo_Form.h"

class Tqo_Button;
class Tqo_CloseButton;
class Tqo_Editor;
class Tqo_Label;
class Tux_AirLightList;
class Tux_AirLightMemo;

class Tux_AirLightForm : public Tqo_Form {
 public:
  static constexpr int32_t kLeft = 80, kTop = 100;
  static constexpr int32_t kWidth = 616, kHeight = 300;
  static constexpr int32_t kSubjectBytes = 8;
  static constexpr int32_t kShownWishBytes = 56;
  static constexpr int32_t kListRows = 6;
  static constexpr int32_t kPickCursor = 7;

  Tux_AirLightForm();
  ~Tux_AirLightForm() override;

  // Labels back to their captions; editor, memo, receiver, subject, wish
  // and the lantern item cleared.
  void Reset();
  // Focused and modal, the send buttons shown.
  void Show();
  void CloseLists();
  void ToggleSubjectList();
  void ToggleWishList();
  // A row of the subject list (kind 0) or of the wish list (kind 1).
  void SubjectChosen(const std::string& subject);
  void WishChosen(int32_t index, const std::string& shown);
  void SendByName();
  void SendToClicked();
  // The name dialog's answer.
  void OnTargetName(bool ok, const std::string& name);
  // The armed map click.
  void OnTargetClicked();
  // The wish on channel 13 and the chat line about it.
  void AnnounceWish(int32_t receiverId);
  // Clears both lists' open flags (a press on the window, any memo input).
  void ClearListFlags();

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;

  std::string ReceiverName;
  std::string Subject;
  std::string Wish;
  uint16_t ItemNumber = 0;
  Tux_AirLightList* SubjectList = nullptr;
  Tux_AirLightList* WishList = nullptr;
  bool SubjectListOpen = false;
  bool WishListOpen = false;
  Tqo_CloseButton* CloseBox = nullptr;
  Tqo_Button* SendByNameButton = nullptr;
  Tqo_Button* SendToClickedButton = nullptr;
  Tqo_Button* SubjectArrow = nullptr;
  Tqo_Button* WishArrow = nullptr;
  Tqo_Editor* SubjectEditor = nullptr;
  Tux_AirLightMemo* WishMemo = nullptr;
  Tqo_Label* SubjectLabel = nullptr;
  Tqo_Label* WishLabel = nullptr;
  int32_t FramePicture1 = -1;  // the simplified setting's two frame pieces
  int32_t FramePicture2 = -1;

 private:
  // The steps after the receiver is known.
  void SendLantern(int32_t receiverId, const std::string& receiverName);
  void FreeList(Tux_AirLightList*& list);
};

extern Tux_AirLightForm* AirLightForm;
