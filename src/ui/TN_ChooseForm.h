#pragma once
// The chooser window (one global instance, N_ChooseForm): a title, a list
// of five rows, OK and cancel, and in save mode a name editor, in load mode
// a name label. Show empties the list and shows the window modally; OK
// answers (true, the chosen row or -1), cancel (false, -1); both close it
// (modal off first). A press on a row chooses it and fires OnSelectRow.
//
// Layout (ours): 254 x 240 at (273, 170) on "ash002"; the title at (20,
// 14); the list at (27, 40), 200 x 100; the name editor or label at (27,
// 150), 200 x 20; OK "yes001" at (50, 190) and cancel "yes002" at (150,
// 190), 48 x 20.
#include <cstdint>
#include <functional>
#include <string>

#include "ui/Tqo_Form.h"

class TN_ListBox;
class Tqo_Editor;
class Tqo_Label;
class Tqo_ModalButton;

class TN_ChooseForm : public Tqo_Form {
 public:
  static constexpr uint8_t kSaveMode = 1;
  static constexpr uint8_t kLoadMode = 2;

  // Creates the global instance (an object of the stage lifetime) and
  // registers it with the window manager, once; later calls return it.
  static TN_ChooseForm* OpenInstance();

  TN_ChooseForm();
  ~TN_ChooseForm() override;

  void Show(const std::string& title, std::function<void(bool ok, int32_t index)> answer);
  void AddItem(const std::string& text);
  // 1: save (the name editor shows), 2: load (the name label shows), any
  // other: neither; the selection handler gets the chosen row.
  void SetMode(uint8_t mode, std::function<void(int32_t index)> onSelectRow);
  void Confirm();
  void Cancel();

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;

  std::string Title;
  uint8_t Mode = 0;
  TN_ListBox* List;
  Tqo_Editor* NameEditor;
  Tqo_Label* NameLabel;
  Tqo_ModalButton* OkButton;
  Tqo_ModalButton* CancelButton;
  std::function<void(bool ok, int32_t index)> OnAnswer;
  std::function<void(int32_t index)> OnSelectRow;

 private:
  void Close(bool ok);
};

extern TN_ChooseForm* N_ChooseForm;
