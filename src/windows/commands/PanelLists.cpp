#include "windows/commands/PanelLists.h"

#include "windows/dialogs/TDru_Form.h"

TDru_Form* PanelList(int32_t left, int32_t top, int32_t width, int32_t height, const char* picture,
                     const std::string& title) {
  if (!Dru_Form || Dru_Form->Shown) return nullptr;
  TDru_Form& d = *Dru_Form;
  d.SetBounds(left, top, width, height);
  d.BackPicture = picture;
  d.Title = title;
  d.ClearLines();
  return &d;
}
