#include "windows/FamilyWindows.h"

#include <algorithm>

#include "core/Lifetime.h"
#include "windows/Tqo_CommandForm.h"

TDru_ViewChild* Dru_ViewChild = nullptr;

bool WindowOpen(const Tqo_Form* window) { return window && window->Visible; }

void TDru_ViewChild::Fill(int32_t value, const std::string& data) {
  Value = value;
  Data = data;
  ShowWith("Fill", {value});
}

void TDru_ViewChild::Refresh(const std::string& data) {
  Data = data;
  Record("Refresh");
}
