#pragma once
// The sea headquarters' editor window ("seaedit"): the five facility rows
// with their device counts, the add and demolish modes, confirm and cancel,
// and the pointer's world coordinates. Not modal: the map keeps its clicks
// (scene mode 12, scene/TGYT_SeaZoneEdit.h holds the editing state and the
// placement rules). One global instance, made by the first device counts or
// the start of editing, freed by CloseInstance (confirm, cancel, forced
// close). It sets SeaEditorHooks: the editor takes and returns devices
// through its counts and shows it again.
#include <array>
#include <cstdint>
#include <string>

#include "ui/Tqo_Form.h"

class Tqo_Button;

class TSea_Build : public Tqo_Form {
 public:
  static constexpr int32_t kLeft = 520, kTop = 85, kWidth = 260, kHeight = 350, kBorder = 8;
  static constexpr uint16_t kFirstDevice = 49053;
  static constexpr int32_t kRows = 5;

  TSea_Build();

  void Show();
  // Withdraws the window, frees it and clears the global.
  static void CloseInstance();
  // 7-byte records (id, a 16-bit value, a byte, count) until the text
  // ends; a partial last record is not read.
  void SetDeviceCounts(const std::string& text);
  // The five device records of rows 0..4 (id, 0, 200, count).
  std::string DeviceRecords() const;
  void Confirm();
  void Cancel();
  void AddMode();
  void DemolishMode();
  void PageDown();
  void PageUp();
  // The type of a row 0..4 with devices left (the editor then places it),
  // else "装置不足" and 0.
  uint8_t SelectRow(int32_t row);
  // The facility type of a list row; 0 for another row.
  static uint8_t TypeOfRow(int32_t row);
  static int32_t RowOfType(uint8_t type);
  // The add-mode row lines: the name in 16 bytes and the count in 4.
  std::string RowLine(int32_t i) const;
  // The coordinates line.
  std::string CoordinatesText() const;

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  void RightMouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;

  int32_t SelectedRow = -1;
  Tqo_Button* ConfirmButton = nullptr;
  Tqo_Button* CancelButton = nullptr;
  std::array<std::string, 10> RowTexts;
  std::array<std::string, 20> Names;
  int32_t Page = 0;
  Tqo_Button* PageDownButton = nullptr;
  Tqo_Button* PageUpButton = nullptr;
  Tqo_Button* AddModeButton = nullptr;
  Tqo_Button* DemolishModeButton = nullptr;
  std::array<int32_t, 20> DeviceCounts{};
  int32_t BackPicture = -1;

 private:
  void ShowPageButtons(bool shown);
  // The row whose line holds the screen point; -1 none.
  int32_t RowAt(int32_t x, int32_t y) const;
};

extern TSea_Build* Sea_Build;

// Made and registered when there is none.
TSea_Build& SeaBuildWindow();
// Sets SeaEditorHooks for the stage.
void InstallSeaEditorHooks();
