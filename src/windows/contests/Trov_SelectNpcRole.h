#pragma once
// The hero-role choice of a team tournament: before a bout every team
// member chooses one of the 36 hero roles to fight as. The roles show nine
// to a page (four pages), the names of the members beside the roles they
// took (team slots 1..5 of the scene controller), the chosen role's name
// and signature skill (the hero table ROV_NpcMartial, role r at row r - 1)
// and a countdown of 45 seconds, "剩余: " + two digits + "秒".
//
// Every press in the window sends the current choice [9B 0F] + role (0
// before one is chosen): the arrows turn the page first (4 after 1, 1
// after 4), then a row of the shown page under the mouse selects its role.
// In an individual contest (Show(1)) roles 34-36 are refused with
// "个人赛不能使用此角色" and nothing is sent; a role another member holds
// is sent with the warning "此角色已有人使用". The own character's choice
// is drawn beside its role but never counts as taken; a slot naming a role
// outside 1..36 is skipped.
//
// One global instance (Rov_SelectNpcRole), nil while closed; modal. Either
// button, or the frame at 46 s after the creation, finishes it: [9B 13]
// once, the modal state left, the window freed at the end of the frame.
//
// Layout: (100, 60) 599 x 422 on "merc02"; buttons "saf001" (165, 350) and
// "saf002" (365, 350), 56 x 30 (window coordinates). The texts: the title
// "Veskar英雄大对决" (large font) at (left + 240, top + 50); the role names
// at (left + 80, top + 80 + 25 i), i = 1..9, 12 high, a row 16 pixels a
// byte wide and 16 high under the mouse; the members' names at (250,
// top + 80 + 25 i); the chosen role's name (large) at (390, 170); "比武特技"
// at (400, 320) with the skill (large) at (460, 340); the page "p/4" at
// (586, 155); the arrows (25 x 25 corners of "map013" and "map014") at
// (640, 140) and (640, 380); the countdown at (570, 410).
#include <cstdint>
#include <string>
#include <vector>

#include "ui/Tqo_Form.h"
#include "windows/dialogs/TDrawnText.h"

class Tqo_Button;

class Trov_SelectNpcRole : public Tqo_Form {
 public:
  static constexpr int32_t kLeft = 100, kTop = 60, kWidth = 599, kHeight = 422;
  static constexpr int32_t kRoles = 36, kRolesPerPage = 9, kPages = 4;
  static constexpr int32_t kCountdownSeconds = 45;
  // The frame at this many seconds after the creation finishes the window.
  static constexpr int32_t kLastSecond = 46;
  // Team slots 1..5 are the own team's members.
  static constexpr int32_t kMemberSlots = 5;
  // Roles an individual contest may not take.
  static constexpr int32_t kFirstTeamOnlyRole = 34;
  static constexpr int32_t kChoiceSub = 15, kFinishSub = 19;  // [9B 0F], [9B 13]
  static constexpr int32_t kArrowX = 640, kUpArrowY = 140, kDownArrowY = 380, kArrowSize = 25;
  static constexpr int32_t kRowStep = 25, kRowHeight = 16, kRowByteWidth = 16, kMemberX = 250;
  static constexpr uint16_t kYellow = 0xFFE0, kRed = 0xF800, kGreen = 0x07E0, kSkillColour = 0xFD55;
  static constexpr uint16_t kWhite = 0xFFFF, kMemberColour = 0x001F;

  Trov_SelectNpcRole();

  // Mode 1 marks an individual contest; focused and modal.
  void Show(int32_t mode);
  // Sends [9B 13], leaves the modal state and frees the window at the end
  // of the frame; once.
  void Finish();

  // The roles other team members on the map chose (slots 1..5), for the
  // page shown.
  void RebuildTakenRoles();
  bool IsTaken(int32_t role) const;
  // The first role of the shown page.
  int32_t FirstRoleOfPage() const { return kRolesPerPage * (Page - 1) + 1; }
  // Whether the screen point lies on row i (1..9) of the shown page.
  bool RowHolds(int32_t i, int32_t x, int32_t y) const;
  // Whole seconds since the creation and the countdown shown.
  int32_t ElapsedSeconds() const;
  int32_t RemainingSeconds() const;
  // The texts of one frame with the mouse at (mouseX, mouseY): the title,
  // the chosen role and its skill, the countdown, the members' names, the
  // role rows, the chosen row again and the page counter.
  std::vector<TDrawnText> FrameTexts(int32_t mouseX, int32_t mouseY) const;
  // The name and the signature skill of a role (empty outside 1..36).
  static const std::string& RoleName(int32_t role);
  static const std::string& RoleSkill(int32_t role);

  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  // Either button chooses: the right press does what the left one does.
  void RightMouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;

  uint32_t OpenTime = 0;
  int32_t Page = 1;
  int32_t SelectedRole = 0;
  bool Individual = false;
  std::vector<int32_t> TakenRoles;
  int32_t UpArrowPicture = -1;
  int32_t DownArrowPicture = -1;
  Tqo_Button* OkButton = nullptr;
  Tqo_Button* CancelButton = nullptr;

 private:
  bool finished_ = false;
};

extern Trov_SelectNpcRole* Rov_SelectNpcRole;
