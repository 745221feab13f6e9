#pragma once
// How the stage controller makes and frees the windows that live in a
// global: created into the global and registered with the window manager;
// removed from it and freed, the global cleared.
#include <cstdint>
#include <utility>

#include "ui/Tqo_MenuHandler.h"

struct TTextStyle;

// The picture id of the first name with the simplified character set, of
// the second otherwise (the login-stage windows choose their pictures so).
int32_t CharacterSetPicture(const char* simplifiedName, const char* otherName);

// The editors of the login and password windows: caret "crt007", at most
// 10 bytes, the large font, yellow text on black.
extern const TTextStyle CredentialEditorStyle;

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
