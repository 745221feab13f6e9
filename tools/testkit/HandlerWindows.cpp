#include "testkit/HandlerWindows.h"

#include "ui/Tqo_MenuHandler.h"
#include "windows/TFal_store.h"
#include "windows/TRov_HappyPoke.h"
#include "windows/Tqo_MonthCardForm3.h"

namespace testkit {

void CloseHandlerWindows() {
  if (MonthCardForm3) MonthCardForm3->Close();
  if (Rov_HappyPoke) Rov_HappyPoke->Close();
  if (Fal_store) {
    if (MenuHandler) MenuHandler->RemoveWindow(Fal_store);
    delete Fal_store;
    Fal_store = nullptr;
  }
}

}  // namespace testkit
