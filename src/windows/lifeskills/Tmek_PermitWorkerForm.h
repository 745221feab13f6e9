#pragma once
// The worker window of a resource zone ("资源区授权人员"): the names of the
// characters its owner permitted to work in it and the permit button that
// lets the owner pick one more on the map. One global instance
// (mek_PermitWorkerForm), nil while it is closed; the server's worker list
// opens it (ShowPermittedWorkers), focused and modal. The permit button
// and the close box are the ways out.
//
// Layout: "add003" 238 x 200 at (300, 200), border 8; in the client area
// the permit button "home03s" / "home03" (88, 158), 48 x 20, and the close
// box "cls002" (205, 0). The title at the window's (63, 22) in colour 31,
// 140 pixels wide; the names at (30, 50 + 33 i) in colour 2113, each as
// wide as its bytes times 9; 16-pixel lines.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/Tqo_Form.h"

class Tqo_Button;
class Tqo_CloseButton;

class Tmek_PermitWorkerForm : public Tqo_Form {
 public:
  static constexpr int32_t kLeft = 300, kTop = 200, kWidth = 238, kHeight = 200, kBorder = 8;
  static constexpr int32_t kPickCursor = 6;

  Tmek_PermitWorkerForm();

  // Focuses the window and makes it modal.
  void Show();
  // The permit button: in a team "组队中 无法授权"; otherwise the cursor
  // (kind 6) waits for the map click of the advanced-skill object's
  // PickPermittedWorker. The window closes either way.
  void PermitClick();
  // Empties the names, releases the modal state, leaves the window manager
  // and is freed after the running handler; the global is cleared.
  void Close();

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;

  std::vector<std::string> Names;
  Tqo_Button* PermitButton = nullptr;
  Tqo_CloseButton* CloseBox = nullptr;

 private:
  bool closing_ = false;
};

extern Tmek_PermitWorkerForm* mek_PermitWorkerForm;

// The worker list of a zone: its first four ids fill the zone's worker
// slots, `permittedWorkers` of its node (world/objects/TDru_ItemNpcManager.h; a
// zone not on the map keeps none);
// the window is made and registered when there is none, its names become
// those of the ids the players directory knows among the four, and it is
// shown.
void ShowPermittedWorkers(uint16_t zone, const std::vector<int32_t>& ids);

// Sets the world-object table's question whether the window is open, for
// the game stage (cleared with it).
void InstallPermitWorkerHooks();
