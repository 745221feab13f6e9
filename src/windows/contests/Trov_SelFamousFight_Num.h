#pragma once
// The famous-sect war's lobby: row 1 opens a new war ([31 16]), row 2 joins
// the war of the selected slot ([31 17 s]) once that slot has an opener on
// this map; the drop-down button opens the slot list pop-up, which writes
// the chosen slot into the lobby's Tag (the selected slot, 1..10).
//
// One global instance (Rov_SelFamousFight_Num, nil while closed), opened by
// the war's slot list message when it is not open. Focus and the modal
// state are asserted every frame. The window closes itself from its rows
// and its close box: the object is freed after the running handler.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/Hook.h"
#include "ui/Tqo_Form.h"

class TPayloadReader;
class Tqo_Button;
class Tqo_CloseButton;
class Tqo_PopForm;

// One of the ten war slots as the server last listed it.
struct TFamousWarSlot {
  int32_t OpenerId = 0;
  std::string OpenerName;  // the opener's map character's name; empty when not on this map
  uint8_t HeadCount = 0;
  uint8_t State = 0;  // 1 = the battle has started
};

class Trov_SelFamousFight_Num : public Tqo_Form {
 public:
  static constexpr int32_t kSlots = 10;
  static constexpr int32_t kLeft = 300, kTop = 160, kWidth = 254, kHeight = 240, kBorder = 8;
  // Slot, opener id, three counts, state.
  static constexpr size_t kEntryBytes = 9;

  Trov_SelFamousFight_Num();
  ~Trov_SelFamousFight_Num() override;

  // Clears the ten slots, then reads 9-byte entries (slot, opener id, three
  // counts, state) from `offset` of the message to its end. An entry with a
  // slot outside 1..10, a negative id or counts above 255 in sum, or a cut
  // entry, ends the reading; the entries read stay. False when it ended so.
  bool LoadSlots(const TPayloadReader& message, size_t offset);
  // Slot 1..10; the slot list's choice.
  void SelectSlot(int32_t slot);
  int32_t SelectedSlot() const { return Tag; }
  // The slot record 1..10; an empty one outside.
  const TFamousWarSlot& Slot(int32_t slot) const;
  // The slot list pop-up, made and registered when absent, shown at its
  // own place.
  void OpenSlotList();
  // Takes the slot list out of the window manager and frees it after the
  // running handler; nothing without one.
  void CloseSlotList();
  // Frees the slot list when it exists, clears the modal state, leaves the
  // window manager and is freed after the running handler.
  void Close();
  // Row 1 or 2 as clicked; other rows do nothing.
  void PressRow(int32_t row);
  // The row (1, 2) whose rectangle holds the screen point, the later row
  // winning; 0 for none.
  int32_t RowAt(int32_t x, int32_t y) const;

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;

  std::array<TFamousWarSlot, kSlots> Slots{};
  Tqo_Button* DropButton = nullptr;
  Tqo_CloseButton* CloseBox = nullptr;
  // The slot list pop-up while it exists; it clears this itself when a
  // pick frees it.
  Tqo_PopForm* RankPop = nullptr;
  int32_t FramePicture = -1;
};

// Makes the slot list pop-up of a lobby (set where the pop-up is built);
// unset, the drop-down button opens nothing.
extern THook<Tqo_PopForm*(Trov_SelFamousFight_Num*)> MakeFamousSlotList;

extern Trov_SelFamousFight_Num* Rov_SelFamousFight_Num;

// The slot list message: only when the lobby is not open, it is made,
// registered and loaded from `offset` of the message. False when it was
// open (nothing read).
bool OpenFamousWarLobby(const TPayloadReader& message, size_t offset);
