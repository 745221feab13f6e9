#include "ui/Tqo_MenuHandler.h"

#include <algorithm>

Tqo_MenuHandler* MenuHandler = nullptr;

void Tqo_MenuHandler::AddWindow(Tqo_Form* window) {
  if (window && !HasWindow(window)) Windows.push_back(window);
}

void Tqo_MenuHandler::RemoveWindow(Tqo_Form* window) {
  Windows.erase(std::remove(Windows.begin(), Windows.end(), window), Windows.end());
}

bool Tqo_MenuHandler::HasWindow(const Tqo_Form* window) const {
  return std::find(Windows.begin(), Windows.end(), window) != Windows.end();
}
