#pragma once
// The own self-founded sect's status window: the status record, the eight
// duty places (two holders for each of the four duties of SectDutyNames)
// and the member list. Mode 1 (the leader, opened from the leader's tab)
// assigns the duties: a click on a place asks for its holder in the
// suggestion dialog (windows/dialogs/TDru_TextInputForm.h, kind 0, the
// formal members offered), Save writes the eight ids into the sect table
// and sends [A1 07] with them. Mode 2 shows the status, the feature values
// and one list of the duties and members. In both modes a click on a
// member (in mode 2 also on a duty holder) makes that player the whisper
// target and closes the window. One global instance (Dru_MyFactionMember),
// made and filled by the sect handler for the status answer (191/7); modal
// until closed by its close box, Save or a whisper target.
//
// Layout (window coordinates, 750 x 408 at (25, 80), no border): frame
// "teach01", list backgrounds "teach07" at (66, 154) and (376, 154), header
// pieces of "myteam06" (mode 1) or "amuse22" (mode 2); close box "cls002"
// (702, 25). Mode 1: Save "Buy002" (628, 60) and revert "Buy003" (628,
// 100), 56 x 30; the duty lines from y 190 in 20-pixel rows (duty at x 75,
// holder at x 171; a press at x 171..299), scroll bar (345, 162), 25 x 206;
// the member lines at x 390 (a press at x 390..518), scroll bar (655, 162),
// 25 x 206. Mode 2: the list from y 87 at x 390 (a press at x 390..600),
// scroll bar (655, 63), 25 x 358; its rows 0 and 9 are headers.
//
// Payload: the 104-byte status record (world/social/SectStatusRecord.h), eight
// holder names of 17 bytes (short strings), a 16-bit member count and the
// members, 27 bytes each (name 17, rank title 9, formal flag 1). A payload
// shorter than its parts is read as far as it goes (missing bytes zero);
// only the whole member records present are listed.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/Tqo_Form.h"
#include "world/social/SectStatusRecord.h"

class TDru_ScrollBar;
class Tqo_Button;
class Tqo_CloseButton;

class TDru_MyFactionMember : public Tqo_Form {
 public:
  static constexpr int32_t kAssign = 1, kStatus = 2;
  static constexpr int32_t kLeft = 25, kTop = 80, kWidth = 750, kHeight = 408;
  static constexpr size_t kPlaces = 8;
  static constexpr size_t kHoldersAt = 104, kHolderField = 17, kCountAt = 240, kMembersAt = 242;
  static constexpr size_t kMemberBytes = 27, kTitleField = 9;
  static constexpr size_t kDutyBytes = 12, kNameBytes = 16;
  static constexpr int32_t kMostPlaces = 3;  // places one player may hold
  static constexpr int32_t kHeaderRow = 0, kMemberHeaderRow = 9;  // mode 2

  struct TMember {
    std::string Name;
    std::string Title;
    bool Formal = false;
  };

  explicit TDru_MyFactionMember(int32_t mode);

  // Reads the payload, builds the lines and the scroll bars' counts, reads
  // the holder ids of the own sect from the sect table (mode 1), the date
  // and sign texts; focuses the window and makes it modal.
  void Fill(const std::string& data);
  // Leaves the modal state and the window manager (freed after the running
  // handler) and clears the global.
  void CloseWindow();

  // The eight holder ids of the own sect's record in the sect table (0s
  // when the sect is not there).
  void LoadDuties();
  // The duty lines from the holder names: per duty the duty name padded to
  // 12 bytes and the first holder padded to 16, then 12 blanks and the
  // second holder padded to 16.
  void BuildDutyLines();
  // The holder name a duty line shows (bytes 13..28, blanks removed).
  static std::string HolderOfLine(const std::string& line);
  // The name a member line shows (its first 16 bytes, blanks removed).
  static std::string NameOfLine(const std::string& line);

  // The suggestion dialog's answer for the selected place.
  void OnHolderName(bool ok, const std::string& name);
  void Save();
  // Reads the ids again and rebuilds the duty lines from the holder names
  // the window was filled with.
  void Revert();
  // The whisper target by name: "此人不在线上" for a name no player online
  // has, else the player is the whisper target and the window closes.
  void PickWhisperTarget(const std::string& name);
  // Opens the suggestion dialog for the selected place (when none is open).
  void AskHolder();

  // The list row (0-based, the scroll position added) under the screen
  // point of a list at (x, top) with its bar; -1 for none.
  int32_t RowAt(int32_t x, int32_t y, int32_t left, int32_t right, int32_t top, const TDru_ScrollBar* bar,
                size_t count) const;

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;

  int32_t Mode = kStatus;
  SectStatusRecord Status;
  std::array<std::string, kPlaces> HolderNames{};
  std::vector<TMember> Members;
  std::array<int32_t, kPlaces> HolderIds{};
  std::vector<std::string> DutyLines;    // mode 1: eight lines
  std::vector<std::string> MemberLines;  // mode 1: the members; mode 2: the whole list
  int32_t Selected = -1;
  std::string PaymentDayText;
  std::string FoundingDateText;
  std::array<std::string, SectStatusRecord::kFeatures> SignTexts{};

  Tqo_Button* SaveButton = nullptr;
  Tqo_Button* RevertButton = nullptr;
  Tqo_CloseButton* CloseButton = nullptr;
  TDru_ScrollBar* DutyBar = nullptr;    // mode 1
  TDru_ScrollBar* MemberBar = nullptr;  // mode 1: the members; mode 2: the list

 private:
  void DrawAssignment(const TPaintContext& ctx);
  void DrawStatus(const TPaintContext& ctx);
  bool closing_ = false;
  int32_t listPicture_ = -1, headPicture_ = -1;
};

extern TDru_MyFactionMember* Dru_MyFactionMember;
