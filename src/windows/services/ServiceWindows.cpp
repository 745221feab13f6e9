#include "windows/services/ServiceWindows.h"

#include "core/Lifetime.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_MenuHandler.h"

TRov_DotaStore* Rov_DotaStore = nullptr;

void TServiceWindow::Record(const std::string& call, const std::vector<int32_t>& values) {
  std::string text = call;
  for (int32_t v : values) text += " " + std::to_string(v);
  Calls.push_back(std::move(text));
}

void TServiceWindow::ShowWith(const std::string& call, const std::vector<int32_t>& values) {
  Record(call, values);
  if (MenuHandler && MenuHandler->HasWindow(this)) MenuHandler->SetWindowVisible(this, true);
  else SetVisible(true);
}
