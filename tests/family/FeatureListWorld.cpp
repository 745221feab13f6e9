#include "support/ScreenInput.h"
#include "FeatureListWorld.h"

#include "platform/Input.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"

namespace feature_list_world {

FeatureListWorld::FeatureListWorld() {
  TakeRequests();
  TakeNotices();
  MoveTo(2, 2);  // the mouse over no line
}

TDru_Form& FeatureListWorld::D() { return *Dru_Form; }

void FeatureListWorld::Pick(int32_t line) {
  const TLineBox box = D().LineBoxOf(line - 1);
  testing_support::ClickAt(box.Left + 2, box.Top + 2);

}

std::string FeatureListWorld::AskedYes() {
  if (!OKCancelForm->Visible) return std::string();
  const std::string prompt = OKCancelForm->Prompt;
  // Hidden first, as its OK button hides it: a question the answer asks
  // shows it again.
  MenuHandler->SetWindowVisible(OKCancelForm, false);
  OKCancelForm->Confirm();
  return prompt;
}

int FeatureListWorld::Colour(int32_t left, int32_t top, int32_t width, int32_t height, uint16_t colour) const {
  int n = 0;
  for (int32_t y = top; y < top + height; ++y)
    for (int32_t x = left; x < left + width; ++x) n += frame_.Pixel(x, y) == colour;
  return n;
}

int FeatureListWorld::ColourInLine(int32_t index, uint16_t colour) const {
  const TLineBox box = D().LineBoxOf(index);
  return Colour(box.Left, box.Top, box.Right - box.Left, box.Bottom - box.Top, colour);
}

void FeatureListWorld::ExpectPlaced(const Placement& p) {
  EXPECT_TRUE(D().Shown);
  EXPECT_EQ(D().BackPicture, p.Picture);
  EXPECT_EQ(D().Left, p.Left);
  EXPECT_EQ(D().Top, p.Top);
  EXPECT_EQ(D().Width, p.Width);
  EXPECT_EQ(D().Height, p.Height);
  EXPECT_EQ(D().LineLeft, p.Indent);
  EXPECT_EQ(D().Mode, p.Mode);
  EXPECT_EQ(D().LargeTitle, p.LargeTitle);
  EXPECT_EQ(D().TitleColor, 31);
  EXPECT_EQ(D().LineColor, 2113);
  EXPECT_TRUE(D().CloseOnClick);
}

}  // namespace feature_list_world
