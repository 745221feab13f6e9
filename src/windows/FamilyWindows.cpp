#include "windows/FamilyWindows.h"

#include <algorithm>

#include "core/Lifetime.h"
#include "windows/Tqo_CommandForm.h"

TDru_MyFactionFeature* Dru_MyFactionFeature = nullptr;
TDru_MyFactionRecord* Dru_MyFactionRecord = nullptr;
TDru_ViewChild* Dru_ViewChild = nullptr;

bool WindowOpen(const Tqo_Form* window) { return window && window->Visible; }

void TDru_MyFactionFeature::Open(int32_t value, const std::string& data) {
  Value = value;
  Data = data;
  ShowWith("Open", {value});
}

void TDru_MyFactionRecord::Fill(const std::string& data) {
  Data = data;
  ShowWith("Fill");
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
