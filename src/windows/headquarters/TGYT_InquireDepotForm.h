#pragma once
// The sea headquarters' depot list ("查询总坛物品" on the hall's map): for
// each of the five facility kinds the devices the organisation owns in all
// (placed in the stored layout + in the depot) and those left in the
// depot. The placed counts are taken once, at creation, from the layout
// the server last sent; each device answer (194/2) sets the depot counts
// and rebuilds the rows. Two pages of ten rows (the second empty). One
// global of the stage, modal while shown, freed by Close.
#include <array>
#include <cstdint>
#include <string>

#include "ui/Tqo_Form.h"

class Tqo_Button;
class Tqo_CloseButton;
class Tqo_Label;

class TGYT_InquireDepotForm : public Tqo_Form {
 public:
  static constexpr int32_t kKinds = 5;
  static constexpr uint16_t kFirstDevice = 49053;
  struct TStock {
    uint16_t Placed = 0;
    uint16_t InDepot = 0;
    uint16_t Total = 0;
  };

  TGYT_InquireDepotForm();

  void Show();
  void Close();
  // The stored layout's facilities counted by kind (other kinds skipped).
  void CountPlaced(const std::string& layout);
  // 7-byte device records (id, a 16-bit value, a byte, count); a partial
  // last record is not read. Then FormatRows.
  void SetCounts(const std::string& records);
  void FormatRows();
  void PageDown();
  void PageUp();
  // The row of a kind code (30, 40, 20, 50, 60), -1 another.
  static int32_t RowOfKind(uint8_t kind);

  void Draw(const TPaintContext& ctx) override;

  Tqo_CloseButton* CloseButton = nullptr;
  Tqo_Button* PageUpButton = nullptr;
  Tqo_Button* PageDownButton = nullptr;
  std::array<std::string, 20> RowTexts;
  uint8_t Page = 0;
  Tqo_Label* HeaderLabel = nullptr;
  std::array<TStock, kKinds> Stock{};

 private:
  bool closing_ = false;
};

extern TGYT_InquireDepotForm* GYT_InquireDepotForm;
