#pragma once
// The stable window: the horses kept for the player (at most four), one page
// a horse with its name, stamina, taking-out fee, tameness and its animated
// figure; OK takes the shown horse out. Made once by the server's first
// horse list (OnHorseList) and kept; each list replaces the last and shows
// the first horse. Not modal.
//
// (120, 50), 599 x 422, background "alf001"; OK "saf001" at (165, 350) and
// cancel "saf002" at (365, 350), 56 x 30, modal buttons (the window hides
// 250 ms after either); previous "map011" at (30, 310) and next "map012" at
// (545, 310), 25 x 25. The figure stands at the screen point (500, 320),
// walking (action 1) towards direction 3, frames 0..6 every 150 ms.
//
// A horse record is 22 bytes: stable slot, kind 1..6, name (length byte and
// 14 bytes), stamina and maximum stamina (16-bit), tameness. A list holds at
// most four whole records: more, or a trailing part of one, is dropped with
// an error-log line; a kind outside 1..6 (logged) has fee 0 and no figure;
// the name is cut to the bytes the record holds, on a character boundary.
#include <array>
#include <cstdint>
#include <string>

#include "ui/Tqo_Form.h"

class Tqo_Button;
class Tqo_ModalButton;

struct THorseRecord {
  static constexpr size_t kBytes = 22;
  static constexpr size_t kNameBytes = 14;
  uint8_t Slot = 0;
  uint8_t Kind = 0;
  std::string Name;
  uint16_t Stamina = 0;
  uint16_t MaxStamina = 0;
  uint8_t Tameness = 0;
};

class Tqo_HorseForm : public Tqo_Form {
 public:
  static constexpr uint32_t kMostHorses = 4;
  static constexpr int32_t kFigureX = 500, kFigureY = 320;
  static constexpr int32_t kFigureAction = 1, kFigureDirection = 3, kFrames = 7;
  static constexpr uint32_t kFrameMs = 150;

  Tqo_HorseForm();

  // Fills the list from the payload of the horse-list message (the records
  // after the sub-code). The current horse is not touched (Show resets it).
  void SetList(const std::string& text);
  // Shows the first horse and focuses the window.
  void Show();
  void PrevHorse();
  void NextHorse();
  // OK: "钱不够" when the fee is above the own character's cash, else the
  // take-out request with the horse's stable slot.
  void TakeOut();

  // "2/3": the shown horse and the last one.
  std::string PageText() const;
  // The figure's look of a horse kind (1..6): 20580 + kind, plus 6 while
  // the own character's second player status byte is 6, 7, 8, 132, 133 or
  // 134; 0 outside the kinds.
  static int32_t FigureLook(uint8_t kind);

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;

  uint32_t Count = 0;
  std::array<THorseRecord, kMostHorses> Horses{};
  std::array<uint32_t, kMostHorses> Fees{};
  uint8_t FirstIndex = 0;
  uint8_t LastIndex = 0;
  uint32_t CurrentIndex = 0;
  uint32_t AnimationTime = 0;
  int32_t AnimationFrame = 0;
  Tqo_ModalButton* OkButton = nullptr;
  Tqo_ModalButton* CancelButton = nullptr;
  Tqo_Button* PrevButton = nullptr;
  Tqo_Button* NextButton = nullptr;
};

extern Tqo_HorseForm* HorseForm;
