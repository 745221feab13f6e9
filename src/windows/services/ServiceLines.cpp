#include "windows/services/ServiceLines.h"

#include "windows/dialogs/TDru_Form.h"

bool ShowServiceLines(const std::string& title, const std::vector<std::string>& lines,
                      std::function<void(int32_t line)> onClick) {
  if (!Dru_Form || Dru_Form->Shown) return false;
  TDru_Form& d = *Dru_Form;
  d.SetBounds(260, 120, 300, 330);
  d.BackPicture = "add010";
  d.Title = title;
  d.TitleColor = 0x07FF;
  d.LineColor = 0xFFFF;
  d.ClearLines();
  for (const std::string& line : lines) d.AddLine(line);
  d.OnLineClick = std::move(onClick);
  d.SetLineHeight(20);
  d.SetTextTop(60);
  d.ShowList(2);
  return true;
}
