#pragma once
// The storage window: the contents of a storage furnishing the server sent
// (first kind of a category and count), one line per row whose kind is a
// category's first kind: the name padded to 20 bytes, the count padded to
// 14, the count left (the count again) padded to 14; under the header of
// TROV_ListBox6, ten a page. One global (ROV_HomeStoreForm, nil while
// closed) at (67, 68) on "alf001", made by the first storage message; an
// open window keeps its rows. Freed by its close box.
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "ui/Tqo_Form.h"

class Tqo_Button;
class Tqo_CloseButton;
class TROV_ListBox6;

class TROV_HomeStoreForm : public Tqo_Form {
 public:
  static constexpr int32_t kLeft = 67, kTop = 68, kWidth = 580, kHeight = 340;
  static constexpr size_t kRows = 77;
  struct TRow {
    int32_t Kind = 0, Count = 0, Used = 0;
  };

  TROV_HomeStoreForm();

  // Fills the first free row; with all 77 used the row is dropped.
  void AddRow(int32_t kind, int32_t count);
  void FillList();
  static std::string RowLine(const TRow& row);
  void PreviousPage();
  void NextPage();
  void Close();

  void Paint(const TPaintContext& ctx) override;

  int32_t Page = 0;
  std::array<TRow, kRows> Rows{};
  TROV_ListBox6* List = nullptr;
  Tqo_Button* PrevButton = nullptr;
  Tqo_Button* NextButton = nullptr;
  Tqo_CloseButton* CloseBox = nullptr;
};

extern TROV_HomeStoreForm* ROV_HomeStoreForm;

// The storage message's step: the window made (shown, registered, one row
// per pair) when there is none, then its list filled.
void ShowHomeStorage(const std::vector<std::pair<uint16_t, uint16_t>>& rows);
