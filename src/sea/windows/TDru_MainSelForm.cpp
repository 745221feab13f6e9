#include "sea/windows/TDru_MainSelForm.h"

TDru_MainSelForm* Dru_MainSelForm = nullptr;

void TDru_MainSelForm::Fill(const std::string& text) {
  FillText = text;
  ShowWith("Fill", {First, Second});
}
