#pragma once
// How the stage controller makes and frees the windows that live in a
// global: created into the global and registered with the window manager;
// removed from it and freed, the global cleared.
#include <utility>

#include "ui/Tqo_MenuHandler.h"

template <typename T, typename... Args>
T* CreateGlobalWindow(T*& global, bool shown, Args&&... args) {
  global = new T(std::forward<Args>(args)...);
  if (MenuHandler) {
    MenuHandler->AddWindow(global);
    if (shown) MenuHandler->SetWindowVisible(global, true);
  }
  return global;
}

template <typename T>
void FreeGlobalWindow(T*& global) {
  if (!global) return;
  if (MenuHandler) MenuHandler->RemoveWindow(global);
  delete global;
  global = nullptr;
}
