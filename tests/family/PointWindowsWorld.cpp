#include "PointWindowsWorld.h"

#include <vector>

#include "core/Lifetime.h"
#include "core/ProgramRandom.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "platform/Input.h"
#include "testkit/MrgWriter.h"
#include "testkit/PictureEncoders.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/services/ServiceWindows.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "windows/chat/Tqo_NoteForm.h"

namespace point_windows {

namespace {

std::string Plain(int32_t width, int32_t height, uint16_t colour) {
  return testkit::EncodePlainPic(width, height, std::vector<uint16_t>(static_cast<size_t>(width * height), colour));
}

// A strip of two 12 x 12 frames: the left one `colour`, the right one
// `colour` + kRightFrameOffset.
std::string Strip(uint16_t colour) {
  std::vector<uint16_t> pixels(24 * 12);
  for (int32_t y = 0; y < 12; ++y)
    for (int32_t x = 0; x < 24; ++x)
      pixels[static_cast<size_t>(y * 24 + x)] = x < 12 ? colour : static_cast<uint16_t>(colour + kRightFrameOffset);
  return testkit::EncodePlainPic(24, 12, pixels);
}

// "ash002": 254 x 240, its top 160 rows and its bottom 80 rows of two
// colours.
std::string ConfirmBackground() {
  std::vector<uint16_t> pixels(254 * 240);
  for (int32_t y = 0; y < 240; ++y)
    for (int32_t x = 0; x < 254; ++x)
      pixels[static_cast<size_t>(y * 254 + x)] = y < 160 ? kConfirmTopColour : kConfirmBottomColour;
  return testkit::EncodePlainPic(254, 240, pixels);
}

const testkit::MrgWriter& PointArchive() {
  static const testkit::MrgWriter archive = [] {
    testkit::MrgWriter a;
    EXPECT_TRUE(a.Add("inf007", Plain(523, 458, kSheetColour)));
    constexpr const char* kPanels[8] = {"inf001", "inf002", "inf003", "inf004", "inf005", "inf006", "inf008", "inf009"};
    // inf001..inf003 and inf008 are panels, inf004..inf006 and inf009
    // figure strips.
    for (size_t i = 0; i < 8; ++i) {
      const bool figure = i >= 3 && i != 6;
      EXPECT_TRUE(a.Add(kPanels[i], figure ? Strip(kPanelColours[i]) : Plain(kPanelSize, kPanelSize, kPanelColours[i])));
    }
    EXPECT_TRUE(a.Add("lottery2", Plain(33, 11, kAddButtonColour)));
    EXPECT_TRUE(a.Add("ash002", ConfirmBackground()));
    EXPECT_TRUE(a.Add("flw002", Plain(144, 20, kOkColour)));
    EXPECT_TRUE(a.Add("flw003", Plain(144, 20, kCancelColour)));
    EXPECT_TRUE(a.Add("LabaForm", Plain(522, 480, kSlotColour)));
    for (const Portrait& p : kPortraits) EXPECT_TRUE(a.Add(p.name, Plain(kPortraitSize, kPortraitSize, p.colour)));
    return a;
  }();
  return archive;
}

}  // namespace

PointWindowsWorld::PointWindowsWorld() {
  SetProgramRandomHook([](int32_t) { return 0; });
  EXPECT_TRUE(PointArchive().Write(data_.File("pic/menu2.mrg")));
  // A cache that also reads the second archive.
  CreateGlobal(SurfaceLifetime(), CachePicDB, "CachePicDB", "pic\\menu.mrg");
  MenuHandler->SetWindowVisible(ControlForm, false);
  MenuHandler->SetWindowVisible(NoteForm, false);
  InstallServiceWindowHooks();
}

PointWindowsWorld::~PointWindowsWorld() { SetProgramRandomHook(nullptr); }

void PointWindowsWorld::ClickAt(int32_t x, int32_t y) {
  MoveTo(x, y);
  MenuHandler->MouseDown(platform::mbLeft, 0, x, y);
  MenuHandler->MouseUp(platform::mbLeft, 0, x, y);
}

bool PointWindowsWorld::TextShown(int32_t x, int32_t y, const std::string& text, uint16_t colour, int32_t lineHeight,
                                  int32_t wrapWidth, uint16_t cellColour, int style, bool large) const {
  // The text alone on a picture of the ink's complement: its lit pixels
  // are those of the ink.
  constexpr uint16_t kBlank = 0x0001;
  Tqo_PlainPic expected(800, 600);
  expected.Fill(kBlank);
  if (large)
    ChineseText->DrawTextLargeToPic(x, y, cellColour == 0 ? 1 : 0, expected, text, lineHeight, wrapWidth, cellColour, colour,
                                    style);
  else
    ChineseText->DrawTextToPic(x, y, cellColour == 0 ? 1 : 0, expected, text, lineHeight, wrapWidth, cellColour, colour,
                               style);
  int32_t lit = 0;
  for (int32_t py = 0; py < 600; ++py)
    for (int32_t px = 0; px < 800; ++px) {
      const uint16_t want = expected.Pixel(px, py);
      if (want == kBlank) continue;
      ++lit;
      if (frame_.Pixel(px, py) != want) return false;
    }
  return lit > 0;
}

std::string PointWindowsWorld::LastNotice() {
  const std::vector<std::string> notices = TakeNotices();
  return notices.empty() ? std::string() : notices.back();
}

}  // namespace point_windows
