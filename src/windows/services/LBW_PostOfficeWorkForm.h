#pragma once
// The post office's job window: "get003" at 250,100, 411 x 368, the job
// list (LBW_PostOfficeListBox, font size 0) at 38,44, 320 x 280, and the
// close box "cls002". The visit (LBW_PostOfficeHandle) makes it hidden and
// shows it with the server's job list; a choice or the close box ends the
// visit, and the visit's end takes the window with it.
#include <cstdint>

#include "ui/Tqo_Form.h"

class LBW_PostOfficeListBox;
class Tqo_CloseButton;

class LBW_PostOfficeWorkForm : public Tqo_Form {
 public:
  static constexpr int32_t kLeft = 250, kTop = 100, kWidth = 411, kHeight = 368;
  static constexpr int32_t kListLeft = 38, kListTop = 44, kListWidth = 320, kListHeight = 280;

  LBW_PostOfficeWorkForm();

  // The list's choice: a negative index or a job paying 0 does nothing;
  // otherwise the job is accepted ([43 01] with its pay) and the visit ends.
  void ChooseJob(int32_t index);
  // The close box: the visit ends.
  void CloseClick();

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;

  LBW_PostOfficeListBox* List = nullptr;
  Tqo_CloseButton* CloseBox = nullptr;
};

extern LBW_PostOfficeWorkForm* PostOfficeJobWindow;
