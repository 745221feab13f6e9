#pragma once
// The costume list ("变装列表"): the costumes a used costume item offers,
// an animated preview of the chosen one, and on OK the choice sent to the
// server for the own character ([98 96]) or the current child ([98 B0]),
// the item taken out of the own bags or used on the child. Its openers (the
// shortcut slots, the item use, the child menu) store the used item's key
// byte in the command panel (CommandPanelState->UsedItemQuality), make the
// window when there is none (CreateGlobalWindow) and call ShowMode. Modal
// while shown; OK and cancel close it, which frees it after the button's
// handler (the lifetime's deferred free).
//
// (100, 60), 599 x 422, background "alf001"; the title at (240, 50) in the
// large font, green; OK "saf001" at (165, 350), cancel "saf002" at
// (365, 350), 56 x 30. The preview stands at the screen point (525, 300),
// direction 4, action 1, frames 0..6 every 150 ms: looks of 10000 and above
// are NPC figures, lower looks player figures.
//
// Lists (ShowMode's argument: 100 is list 6, 200 list 7; 1..5 for the items
// 58012..58016, 6 and 7 the male and female figures of item 48018); the
// names of lists 1..4 and three names of list 5 are ours (kCostumeLists in
// the unit; docs/formats.md lists them).
#include <cstdint>
#include <string>

#include "media/TRect.h"
#include "ui/TPoint.h"
#include "ui/Tqo_Form.h"

class Tqo_Button;

// One costume list: its entries' names and figure looks (entry n at n - 1).
struct TCostumeList {
  static constexpr int32_t kMostEntries = 13;
  int32_t Count;
  const char* Names[kMostEntries];
  int32_t Looks[kMostEntries];
};

class Tmek_CutBBInfoForm : public Tqo_Form {
 public:
  static constexpr uint8_t kOwnCharacter = 0;
  static constexpr uint8_t kChild = 10;
  static constexpr int32_t kPreviewX = 525, kPreviewY = 300;
  static constexpr int32_t kPreviewDirection = 4, kPreviewAction = 1, kFrames = 7;
  static constexpr uint32_t kFrameMs = 150;
  static constexpr uint16_t kFigureItem = 48018;
  // Which drawing the last preview used.
  enum class TPreview : uint8_t { None, Player, Figure };

  Tmek_CutBBInfoForm();

  // List 1..7 (nullptr for another number).
  static const TCostumeList* List(int32_t list);
  // Where entry n (1-based) of a list is written and where it is hit,
  // relative to the window.
  static TPoint EntryPlace(int32_t list, int32_t entry);
  static TRect HitBounds(int32_t list, int32_t entry);
  // Looks of 10000 and above are drawn as NPC figures.
  static bool IsNpcFigure(int32_t look) { return look >= 10000; }
  // The item a list belongs to: 48018 for lists 6 and 7, else 58011 + list.
  static uint16_t ItemOfList(int32_t list);

  // Focuses the window and makes it modal; 100 shows list 6, 200 list 7,
  // another argument the list of that number; target 0 the own character,
  // 10 a child.
  void ShowMode(int32_t list, uint8_t target);
  // Sends the choice (list + 1, entry, the stored key byte; list 7 is sent
  // as list 6 with the entry raised by 7) and takes the item: a child uses
  // it, the own character's bags lose it. Then Close.
  void Confirm();
  // Releases the modal state, leaves the window manager, frees the window
  // after the running handler and clears the global.
  void Close();

  // Every entry whose hit rectangle holds the window manager's point
  // becomes the chosen one.
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;
  // The entries (red under the mouse and for the chosen one, else yellow)
  // and the chosen entry's preview.
  void DrawList(const TPaintContext& ctx);

  uint8_t ListNumber = 1;
  uint8_t Chosen = 0;
  uint8_t Target = kOwnCharacter;
  uint32_t AnimationTime = 0;
  int32_t Frame = 0;
  TPreview LastPreview = TPreview::None;
  int32_t LastPreviewLook = 0;
  Tqo_Button* OkButton = nullptr;
  Tqo_Button* CancelButton = nullptr;
};

extern Tmek_CutBBInfoForm* CutBBInfoForm;
