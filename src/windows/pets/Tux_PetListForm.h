#pragma once
// The pet boarding list: the pets left in care (the own role's pet places
// in use, 1..count without gaps), one at a time with their values, the day
// they were left, the fee to take them back and an animated figure; Claim
// sends [97 0B] + the shown place after the cash test. One global window
// (PetListForm), made by the foster-list message on first use and kept;
// Show resets it and makes it focused and modal until claim, cancel or the
// close box.
//
// Days in care count 30-day months and 360-day years between the foster
// day and the current game day (-1 for a foster day in the future); the
// fee is 10 taels a day; tameness and mood grow by a day each, tameness to
// at most 50 and mood to at most 65 (a value already above keeps it).
//
// Layout (window coordinates): "alf001" 599 x 422 at (100, 60); close box
// "cls002" (552, 30); claim "saf001" (165, 350) and cancel "saf002" (365,
// 350), 56 x 30; previous "map011" (30, 310) and next "map012" (545, 310),
// 25 x 25. The figure stands at (Left + 370, Top + 222) moved by its look's
// offset.
#include <cstdint>
#include <string>

#include "ui/Tqo_Form.h"

class Tqo_Button;
class Tqo_CloseButton;
struct TPetRecord;

class Tux_PetListForm : public Tqo_Form {
 public:
  static constexpr int32_t kFeePerDay = 10;
  static constexpr int32_t kTameCap = 50, kMoodCap = 65;
  static constexpr int32_t kPreviewX = 370, kPreviewY = 222;

  Tux_PetListForm();

  // Reset, focus, modal.
  void Show();
  void Reset();
  void Previous();
  void Next();
  // Sends the claim when the cash covers the fee (or the fee is -1); a
  // shown place not in use sends nothing. Then Close.
  void Claim();
  void Close();

  // Days between the foster time and the current game time, -1 for a
  // foster day after today.
  static int32_t DaysInCare(uint32_t fosterTime);
  static int32_t ClaimFee(uint32_t fosterTime);
  static int32_t TameGain(uint32_t fosterTime);
  static int32_t MoodGain(uint32_t fosterTime);
  // The values shown for a record.
  static int32_t ShownTameness(const TPetRecord& pet);
  static int32_t ShownMood(const TPetRecord& pet);
  static TPoint PreviewOffset(int32_t look);
  // "index/count" as the window shows it.
  std::string CounterText() const { return std::to_string(Index) + "/" + std::to_string(Count); }

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;
  void DrawDetails(const TPaintContext& ctx);
  void DrawPreview(const TPaintContext& ctx);

  uint8_t Index = 1;
  uint8_t Count = 0;
  int32_t PreviewLook = 0;
  uint16_t AnimationInterval = 150;
  uint32_t AnimationTime = 0;
  uint8_t Frame = 0;
  uint8_t Direction = 5;
  int32_t Fee = 0;

  Tqo_CloseButton* CloseBox = nullptr;
  Tqo_Button* ClaimButton = nullptr;
  Tqo_Button* CancelButton = nullptr;
  Tqo_Button* PreviousButton = nullptr;
  Tqo_Button* NextButton = nullptr;

 private:
  // The shown record, nullptr outside 1..5 or without a role.
  const TPetRecord* Shown() const;
  void PreviewFromShown();
};

// Makes the boarding list on first use and shows it.
void OpenPetBoardingList();

extern Tux_PetListForm* PetListForm;
