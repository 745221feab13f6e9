#include "windows/FamilyWindows.h"

#include <algorithm>

#include "core/Lifetime.h"
#include "windows/Tqo_CommandForm.h"

TDru_FactionRule* Dru_FactionRule = nullptr;
TDru_MyFactionForm* Dru_MyFactionForm = nullptr;
TDru_MyFactionMember* Dru_MyFactionMember = nullptr;
TDru_ViewChild* Dru_ViewChild = nullptr;
TDru_BookWedding* Dru_BookWedding = nullptr;
TDru_WedGift* Dru_WedGift = nullptr;
TDru_RcvInvit* Dru_RcvInvit = nullptr;
TDru_ReadInvit* Dru_ReadInvit = nullptr;
TDru_AskMarry* Dru_AskMarry = nullptr;

bool WindowOpen(const Tqo_Form* window) { return window && window->Visible; }

void TDru_FactionRule::Fill(const std::string& data) {
  Data = data;
  ShowWith("Fill", {Mode});
}

void CloseMyFactionForm() {
  if (!Dru_MyFactionForm) return;
  if (CommandForm) CommandForm->SectWindowMode = static_cast<uint8_t>(Dru_MyFactionForm->Mode);
  FreeGlobal(&Dru_MyFactionForm);
}

void TDru_MyFactionMember::Fill(const std::string& data) {
  Data = data;
  ShowWith("Fill", {Mode});
}

void TDru_ViewChild::Fill(int32_t value, const std::string& data) {
  Value = value;
  Data = data;
  ShowWith("Fill", {value});
}

void TDru_ViewChild::Refresh(const std::string& data) {
  Data = data;
  Record("Refresh");
}

void TDru_BookWedding::Open(int32_t mode, const std::string& data) {
  Mode = mode;
  Data = data;
  if (CommandForm) CommandForm->WeddingBookingFlag = 1;
  ShowWith("Open", {mode});
}

void TDru_WedGift::Open(int32_t mode, const std::string& data) {
  Mode = mode;
  Data = data;
  ShowWith("Open", {mode});
}

void TDru_RcvInvit::Fill(const std::string& data) {
  Data = data;
  ShowWith("Fill");
}

void TDru_RcvInvit::Update(const std::string& data) {
  Data += data;
  Record("Update");
}

void TDru_ReadInvit::Fill(const std::string& data) {
  Data = data;
  ShowWith("Fill");
}

void TDru_AskMarry::Show(const std::string& text) {
  Text = text;
  ShowWith("Show", {ProposerId});
}
