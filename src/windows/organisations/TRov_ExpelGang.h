#pragma once
// The gang officer's expel window: the name of the member to expel typed
// into a 16-byte editor, OK (or Enter) expels, cancel closes; the link
// "列出所有帮众名单" asks the server for the whole member list, which the
// shared list window then shows. Opened by the command panel's command 5014
// for officers (rank titles 1..4): the panel makes the window when none
// exists and calls Show. One global, Rov_ExpelGang.
//
// Expel, in order: an empty name closes; a name the players directory does
// not know (letter case aside) is kept as the scene's pending name for the
// answer's notice and sent as [50] + 0 + name, then the window closes; a
// known player of another organisation is refused ("此人不是帮内人"), one
// of the 15 office holders of the own organisation as well ("此人不是帮众"),
// both keeping the window and the typed name; any other member goes as
// [50] + id + empty name, and the window closes.
//
// Layout (window coordinates): (300, 200), 238 x 200, border 8, "add003";
// the editor (30, 45) on "yes003", yellow on black; OK "flw002s" /
// "flw002" (30, 92); cancel "flw003s" / "flw003" (112, 92). The link lies
// at the screen point (350, 350), its hot rectangle 350..542 x 350..362.
#include <cstdint>

#include "ui/Tqo_Form.h"

class Tqo_Button;
class Tqo_Editor;

class TRov_ExpelGang : public Tqo_Form {
 public:
  static constexpr int32_t kLeft = 300, kTop = 200, kWidth = 238, kHeight = 200;
  static constexpr int32_t kNameBytes = 16;
  static constexpr int32_t kLinkLeft = 350, kLinkTop = 350, kLinkRight = 542, kLinkBottom = 362;

  // Builds the window and clears the scene's member-list flag.
  TRov_ExpelGang();

  // Focused, then modal.
  void Show();
  // Modal released, out of the window manager, freed after the running
  // handler, the global cleared.
  void Close();
  void Expel();
  // The link: the member-list flag set, [4F 07] sent, the window closed.
  void ListMembers();
  static bool InMemberLink(int32_t x, int32_t y);

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;

  Tqo_Editor* NameEditor = nullptr;
  Tqo_Button* OkButton = nullptr;
  Tqo_Button* CancelButton = nullptr;
};

extern TRov_ExpelGang* Rov_ExpelGang;
