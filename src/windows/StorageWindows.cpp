#include "windows/StorageWindows.h"

#include "ui/Tqo_MenuHandler.h"

TDru_ItemForm* Dru_ItemForm = nullptr;
Tmek_SaveStuffForm* SaveStuffForm = nullptr;

void TDru_ItemForm::Open(const std::string& data) {
  Data = data;
  ShowWith("Open", {Kind});
}

void TDru_ItemForm::Update(const std::string& data) {
  Data = data;
  Record("Update");
}

void Tmek_SaveStuffForm::Show(int32_t mode) {
  ShowWith("Show", {mode});
  if (MenuHandler) {
    MenuHandler->SetFocus(this);
    MenuHandler->SetModal(true, this);
  }
}
