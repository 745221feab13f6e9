#pragma once
// How the stage controller makes the windows that live in a global: created
// into the global through the stage lifetime and registered with the window
// manager; the lifetime removes them from it and frees them.
#include <cstdint>
#include <utility>

#include "core/Lifetime.h"

struct TTextStyle;
class Tqo_GrBasic;

// The picture id of the first name with the simplified character set, of
// the second otherwise (the login-stage windows choose their pictures so).
int32_t CharacterSetPicture(const char* simplifiedName, const char* otherName);

// The editors of the login and password windows: caret "crt007", at most
// 10 bytes, the large font, yellow text on black.
extern const TTextStyle CredentialEditorStyle;

// Removes a window from the window manager and frees it.
void FreeWindowObject(Tqo_GrBasic* window);
// Adds a new window to the window manager's list, shown or hidden.
void RegisterWindow(Tqo_GrBasic* window, bool shown);
// Takes a closing window out of the window manager at once: the modal
// state released when the window holds it, the window removed with every
// reference into it; without a window manager the window is only hidden.
// A window closed from its own handler is then freed with FreeGlobalLater.
void WithdrawWindow(Tqo_GrBasic* window);

// Shows a single-instance window as the modal one: a hidden window made
// visible through the window manager when it is registered (by itself
// otherwise), `focus` (the
// window itself when null) focused, the window modal. Without a window
// manager the window is only shown.
void ShowModalWindow(Tqo_GrBasic* window, Tqo_GrBasic* focus = nullptr);

// Creates a window into its global as an object of the stage lifetime (a
// window the global held is freed first) and registers it with the window
// manager. The end of the stage, or an early FreeGlobal(&global) (a
// window's close), removes it from the manager, frees it and clears the
// global.
template <typename T, typename... Args>
T* CreateGlobalWindow(T*& global, const char* name, bool shown, Args&&... args) {
  FreeGlobal(&global);
  global = new T(std::forward<Args>(args)...);
  StageLifetime().Record(name, &global, [](void* slot) {
    T*& window = *static_cast<T**>(slot);
    if (window) NotifyObjectFreed(ObjectAddress(window));
    FreeWindowObject(window);
    window = nullptr;
  });
  RegisterWindow(global, shown);
  return global;
}

// The window of the global, created hidden and registered on its first use
// and kept afterwards.
template <typename T>
T& GlobalWindowOnce(T*& global, const char* name) {
  if (!global) CreateGlobalWindow(global, name, false);
  return *global;
}
