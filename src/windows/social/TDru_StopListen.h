#pragma once
// The contact list editor: one window for three lists of player names, by
// kind.
//
//   kind 1 "拒听名单"  the ignore list, kept in the ignore file (.stp, or its
//                      older .txt) of the own character;
//   kind 2 "好友名单"  the friends list with a tag per friend ("__" plain,
//                      "“" a chat partner), kept in the friends file (.frd,
//                      or its older .txt);
//   kind 3 "拒收名单"  the refuse-to-receive list of at most 30 names, kept
//                      by the server: opened with its list (message 190/4),
//                      changed by requests ([A3 04] add, [A3 05] remove)
//                      whose results come back as 190/5 (OnRefuseResult).
//
// Commands 1007 and 1008 open kinds 1 and 2 (OpenStopListen); the name
// dialog opens kind 2 as well to have the friends loaded. Kinds 1 and 2 are
// read from their files on opening (session/ContactLists.h) and written
// back whole by Close through the atomic writer; the options' lists
// (Tqo_GameSet IgnoreIds, FriendNames/Tags/Ids) follow every change at once.
// A record file that exists but cannot be read is never overwritten; an
// older .txt goes only once the new file is written (a .txt read in part
// is moved aside to ".txt.unread").
//
// Layout (window coordinates): 260 x 350 at (290, 85), border 8, border set
// 2, frame "add010", the scroll strip "scr004" drawn in two pieces at
// (239, 85) and (239, 125); in the client area the close box (223, 5), up
// "scr007" (230, 60), down "scr008" (230, height - 32), 12 x 12, the thumb
// "scr005" (231, 78), 10 x 10, moving between 78 and height - 50. The title
// at (76, 15) in the large font; the two action texts at (44, 50) and
// (140, 50): a name typed, or a character picked on the map (cursor kind 6;
// the window leaves the modal state while the pick waits, as nothing
// reaches the map under it). Twelve rows a page, row i at y 80 + 21 i; in
// kind 2 the tag column x 0..29 switches the tag; a press on a row
// (x 30..224) asks whether to remove it.
#include <cstdint>
#include <string>
#include <vector>

#include "windows/dialogs/TDru_ScrollForm.h"

enum class TContactRead : uint8_t;

class TDru_StopListen : public TDru_ScrollForm {
 public:
  static constexpr int32_t kIgnoreKind = 1, kFriendKind = 2, kRefuseKind = 3;
  static constexpr int32_t kLeft = 290, kTop = 85, kWidth = 260, kHeight = 350;
  static constexpr int32_t kPageRows = 12;
  static constexpr int32_t kRowTop = 80, kRowPitch = 21, kRowHeight = 16;
  static constexpr int32_t kRowLeft = 30, kRowRight = 224, kTagColumnEnd = 30;
  static constexpr int32_t kActionTop = 50, kActionBottom = 70;
  static constexpr int32_t kFirstActionLeft = 44, kSecondActionLeft = 140;
  static constexpr int32_t kThumbMin = 78, kThumbMax = kHeight - 50;
  static constexpr size_t kMaxRefused = 30;
  static constexpr int32_t kPickCursor = 6;

  TDru_StopListen();

  // Opens the window in `kind`: kind 1 reads the ignore file, kind 2 the
  // friends file, kind 3 takes `data`, names as a length byte and that many
  // bytes to the end (a length past the end ends the list, logged). Then
  // the view is reset and the window focused and made modal. Another kind
  // closes the window (logged).
  void Open(int32_t kind);
  void Open(int32_t kind, const std::string& data);

  // The answers of the name question (kinds 1 and 2, and kind 3), the map
  // pick and the removal question (kinds 1 and 2, and kind 3); each leaves
  // the window modal again.
  void OnNameEntered(bool ok, const std::string& text);
  void OnRefuseNameEntered(bool ok, const std::string& text);
  void OnMapPick();
  void OnRemoveAnswer(bool ok);
  void OnRefuseRemoveAnswer(bool ok);
  // The refuse list's change result (190/5): operation (1 add, 2 remove)
  // and result (1 done). A done addition appends the pending name and
  // scrolls to the end; a done removal deletes the pending row; anything
  // else "新增失败". A payload shorter than two bytes, a result without a
  // pending change, or a pending row past the list changes nothing
  // (logged). The pending change is forgotten once its result came.
  void OnRefuseResult(const std::string& payload);
  // The thumb dragged (the base's rule).
  void OnThumbMoved() { ThumbDragged(); }
  // First row 0, RowCount from the kind's list, ShownCount min(RowCount,
  // 12), the thumb placed.
  void ResetView();
  // Kinds 1 and 2 write their file and the options' lists; kind 3 clears
  // the command panel's pending change. Then the modal state ends, the
  // cursor is reset, and the window leaves the window manager and is freed
  // after the running handler; the global is cleared.
  void Close();
  void CloseWindow() override { Close(); }

  // The names of the current kind's list.
  const std::vector<std::string>& Names() const;
  // Whether the window point lies on the first or second action text.
  bool InFirstAction(int32_t x, int32_t y) const;
  bool InSecondAction(int32_t x, int32_t y) const;
  // The visible row (0-based) at window y, -1 for none.
  int32_t VisibleRowAt(int32_t y) const;

  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;

  int32_t Kind = 0;
  // Kind 1 (ids as decimal text) and kind 3 (names alone).
  std::vector<std::string> IgnoreIds;
  std::vector<std::string> IgnoreNames;
  // Kind 2, in step (ids as decimal text, "0" for a player the directory
  // did not know).
  std::vector<std::string> FriendNames;
  std::vector<std::string> FriendTags;
  std::vector<std::string> FriendIds;

 private:
  void ReadList();
  void ReadRefuseList(const std::string& data);
  // The options' lists from the window's (kinds 1 and 2).
  void SyncOptions() const;
  bool WriteList() const;
  bool Listed(const std::string& name) const;
  void AddIgnored(const std::string& id, const std::string& name);
  void AddFriend(const std::string& name, const std::string& id);
  void RemoveRow(size_t row);
  void ArmMapPick();
  void AskRefuseAddition();
  void SendRefuseAddition(const std::string& name);
  void ModalAgain();
  void PaintRows(const TPaintContext& ctx, int32_t mx, int32_t my);

  TContactRead read_;
};

extern TDru_StopListen* Dru_StopListen;

// Opens the list editor in `kind` (1 ignore, 2 friends): a list window
// already open is closed through its Close first (so its file is saved),
// then a new one is made and opened.
void OpenStopListen(int32_t kind);
// The same without showing the window: it is opened, then hidden and out
// of the modal state. The name dialog opens kind 2 so, which loads the
// friends file into the options' friends lists.
void OpenStopListenHidden(int32_t kind);
