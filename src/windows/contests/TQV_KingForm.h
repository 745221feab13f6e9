#pragma once
// The champion-king registration: the twenty teams of the session's team
// table (session/ChampionKingTables.h) with their lock, captain, members
// and head count. A party leader with at least four members registers a
// team (an optional password of up to 8 bytes, confirmed while the window
// hides); a player outside a party joins a team by its row or by its
// captain's name (the highest-numbered team of that captain), giving the
// password of a locked team; a member leaves the own team or lists its
// members (the feature list kind 20, which closes this window). Requests
// [31 66] + password, [31 67] + team + password, [31 68] + team; the
// contest message (169/170-172) refills the table and shows the window.
//
// The password asks set the input dialog's editor to 8 bytes; every
// answer sets it back to 16.
//
// One global instance (QV_KingForm), nil after Close (close box, members
// list). Window at (280, 40), 500 x 450, border 8 of set 2; background
// "cser_1", plate "cser_3", caption underline "Life07", lock "seaf75"; the
// list scrolling of windows/contests/WcgListScroll.h, 14 rows between x 45 and 450;
// the four captions at the screen points (332 + 114 j, 444), 75 x 20.
#include <cstdint>
#include <string>

#include "ui/Tqo_Form.h"
#include "windows/contests/WcgListScroll.h"

class Tqo_Button;
class Tqo_CloseButton;

class TQV_KingForm : public Tqo_Form {
 public:
  static constexpr int32_t kLeft = 280, kTop = 40, kWidth = 500, kHeight = 450;
  static constexpr int32_t kTeams = 20, kFullTeam = 10, kLeastMembers = 4;
  static constexpr int32_t kPasswordBytes = 8, kEditorBytes = 16;

  TQV_KingForm();

  // The twenty places again, 14 rows visible, brought to the front.
  void Refresh();
  void Close();
  void FormTeam();
  void JoinTeam(int32_t team);
  void LeaveTeam();
  void ShowMembers();
  void TeamPasswordEntered(bool ok, const std::string& text);
  void TeamPasswordConfirmed(bool ok, const std::string& tag);
  void JoinPasswordEntered(bool ok, const std::string& text);
  void CaptainNameEntered(bool ok, const std::string& text);
  void ScrollUp() { List.ScrollUp(); }
  void ScrollDown() { List.ScrollDown(); }
  void ThumbMoved() { List.ThumbMoved(); }
  void PlaceThumb() { List.PlaceThumb(); }

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;

  // The caption 0..3 under a screen point; -1 for none.
  int32_t CaptionAt(int32_t x, int32_t y) const;
  // The lowest-numbered team listing the own name; 0 for none.
  static int32_t OwnTeam();

  int32_t Selected = -1;
  int32_t TeamCount = 0;
  int32_t PasswordTeam = 0;
  TWcgListScroll List;

  Tqo_CloseButton* CloseBox = nullptr;
  Tqo_Button* UpButton = nullptr;
  Tqo_Button* DownButton = nullptr;
  Tqo_ScrollButton* Thumb = nullptr;
};

extern TQV_KingForm* QV_KingForm;
