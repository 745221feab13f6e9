#include "BagClickDemo.h"

#include "SessionTestSupport.h"
#include "scene/Tqo_SceneCtrl.h"
#include "shell/Tqo_StageCtrl.h"
#include "testkit/RequestNotation.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/items/Tqo_ItemForm.h"
#include "windows/items/Tqo_ItemImage.h"
#include "windows/controlbar/Tqo_SysButton.h"

namespace session_test {

namespace {
constexpr size_t kBagClickItemButton = 2;  // the system button column's item button
}

void BagClickDemo::Round(int64_t ms) {
  world.LoopbackStep(ms);
  world.Stage().Draw();
  MenuHandler->PaintWindows();
}

bool BagClickDemo::RoundsUntil(const std::function<bool()>& done, int64_t ms) {
  for (int i = 0; i < 400 && !done(); ++i) Round(ms);
  return done();
}

void BagClickDemo::ClickAt(Tqo_HoverObject* target, int32_t x, int32_t y, uint8_t button) {
  MenuHandler->MouseMove(0, x, y);
  Round(100);
  MenuHandler->HoverObject = target;
  MenuHandler->MouseDown(button, 0, x, y);
  MenuHandler->MouseUp(button, 0, x, y);
  MenuHandler->HoverObject = nullptr;
}

void BagClickDemo::ClickOn(Tqo_GrBasic& widget, uint8_t button) {
  const TPoint at = widget.ScreenPos();
  ClickAt(&widget, at.X + widget.Width / 2, at.Y + widget.Height / 2, button);
}

void BagClickDemo::UseBagItem(int32_t bag, uint16_t item) {
  if (!ItemForm->Visible) ClickOn(*SysButtonColumn->SysButtons[kBagClickItemButton]);
  ASSERT_TRUE(ItemForm->Visible);
  ClickOn(*ItemForm->Tabs[static_cast<size_t>(bag - 1)]);
  ASSERT_EQ(ItemForm->CurrentTab, bag);
  Tqo_ItemImage* cell = ShownInventoryCellOf(bag, item);
  ASSERT_NE(cell, nullptr) << item;
  ClickOn(*cell, platform::mbRight);
}

std::vector<std::string> BagClickDemo::Arrived(const std::string& head) const {
  std::vector<std::string> out;
  for (const testkit::ClientRequest& r : server.Requests)
    if (r.request.compare(0, head.size(), head) == 0) out.push_back(r.request);
  return out;
}

std::vector<std::string> BagClickDemo::Requests(const char* notation) {
  testkit::NotationContext context;
  return {testkit::EncodeRequest(notation, context)};
}

}  // namespace session_test
