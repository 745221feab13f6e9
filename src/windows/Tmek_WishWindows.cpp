#include "windows/Tmek_WishWindows.h"

#include "core/Lifetime.h"
#include "scene/WishWindowHooks.h"
#include "ui/StageWindows.h"

Tmek_ReadWishMsg* mek_ReadWishMsg = nullptr;
Tmek_EditWishMsg* mek_EditWishMsg = nullptr;

void InstallWishWindowHooks() {
  WishWindowHooks.ShowWish.Set([](int32_t number) {
    if (!mek_ReadWishMsg) CreateGlobalWindow(mek_ReadWishMsg, "mek_ReadWishMsg", true);
    mek_ReadWishMsg->ShowWish(number);
  });
  WishWindowHooks.EditWish.Set([](int32_t number) {
    if (!mek_EditWishMsg) CreateGlobalWindow(mek_EditWishMsg, "mek_EditWishMsg", true);
    mek_EditWishMsg->Open(number);
  });
  StageLifetime().Record("wish window hooks", nullptr, [](void*) {
    WishWindowHooks.ShowWish.Clear();
    WishWindowHooks.EditWish.Clear();
  });
}
