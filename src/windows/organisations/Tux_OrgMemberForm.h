#pragma once
// The member list of the player's organisation: the pop-up list's large
// layout "alf001" (windows/social/Tux_AirLightList.h, kind 4, 14 rows) under the
// title "组 织 成 员 名 单" (the large font, yellow, at (left + 184,
// top + 40)). One global of the stage, made by the first member list and
// kept.
#include <string>

#include "windows/social/Tux_AirLightList.h"

class Tux_OrgMemberForm : public Tux_AirLightList {
 public:
  static constexpr int32_t kLeft = 90, kTop = 60;
  static constexpr int32_t kRows = 14;

  Tux_OrgMemberForm();

  void Paint(const TPaintContext& ctx) override;
};

// The organisation's member list (opcode 173, sub-code 16; the payload
// after the sub-code): records of rank number (byte), name length (byte)
// and name to the payload's end. Each becomes "第" + rank + "位阶" + "  " +
// name; the rows are ordered by the rank's first digit (a stable exchange
// order: for each row in turn, every later row with a smaller digit is
// exchanged with it), then shown in the window, made when there is none,
// at (90, 60). A record whose name runs past the payload ends the list;
// the records before it are shown. False when the list was cut so.
bool ShowOrgMemberList(const std::string& body);

extern Tux_OrgMemberForm* Ux_OrgMemberForm;
