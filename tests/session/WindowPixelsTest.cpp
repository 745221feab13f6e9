// The screen the login-stage windows, the password-setting window, the
// character-creation window, its pop-ups and the message box draw, pinned:
// each state is drawn in the headless host from this file's own pictures and
// fonts (every picture a distinct noise pattern with transparent corners, so
// a moved, resized, reordered or differently chosen picture changes the
// result) and the 64-bit FNV-1a hash of the whole back buffer is compared
// with the value recorded from the windows as they were first written. Any
// change to how a window lays out or draws its children shows here.
#include <gtest/gtest.h>

#include <array>
#include <cinttypes>
#include <cstdio>
#include <string>
#include <vector>

#include "StageWindowsSupport.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "media/Tqo_PlainPic.h"
#include "net/RequestChecks.h"
#include "platform/Input.h"
#include "support/ScreenInput.h"
#include "ui/TPaintContext.h"
#include "shell/Tqo_DarkCodeForm.h"
#include "shell/Tqo_LoginForm.h"
#include "shell/Tqo_NewRoleForm.h"
#include "shell/Tqo_StageCtrl.h"
#include "testkit/FontWriter.h"
#include "testkit/MrgWriter.h"
#include "testkit/StagePictures.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/Tqo_ScrollButton.h"
#include "windows/dialogs/Tqo_DatePop.h"
#include "windows/dialogs/Tqo_MessageForm.h"
#include "windows/dialogs/Tqo_MonthPop.h"

using session_test::WindowsWorld;

namespace {

uint64_t Fnv1a(const void* data, size_t size, uint64_t hash = 14695981039346656037ull) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  for (size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 1099511628211ull;
  return hash;
}

uint64_t Mix(uint64_t x) {
  x += 0x9E3779B97F4A7C15ull;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}

// Noise unique to the name, never the colour key 0, with a transparent
// 3 x 3 square in each corner.
testkit::UiPicture Noise(const std::string& name, int32_t width, int32_t height) {
  testkit::UiPicture p(name, width, height);
  const uint64_t seed = Fnv1a(name.data(), name.size());
  for (int32_t y = 0; y < height; ++y)
    for (int32_t x = 0; x < width; ++x) {
      const auto v = static_cast<uint16_t>(Mix(seed + static_cast<uint64_t>(y) * 4096 + x) | 1);
      p.Pixels[static_cast<size_t>(y) * width + x] = v;
    }
  for (int32_t cx : {0, width - 3})
    for (int32_t cy : {0, height - 3}) p.Fill(cx, cy, 3, 3, 0);
  return p;
}

template <typename PixelAt>
uint64_t ScreenHash(PixelAt pixelAt) {
  std::vector<uint16_t> pixels;
  pixels.reserve(800 * 600);
  for (int32_t y = 0; y < 600; ++y)
    for (int32_t x = 0; x < 800; ++x) pixels.push_back(pixelAt(x, y));
  return Fnv1a(pixels.data(), pixels.size() * sizeof(uint16_t));
}

// Every picture the windows use, both names of each character-set pair
// with patterns of their own, so the choice between them shows too.
std::vector<testkit::UiPicture> Pictures() {
  struct Size {
    const char* name;
    int32_t w, h;
  } const sizes[] = {
      {"log010s", 591, 284}, {"log010", 591, 284},   {"log011s", 144, 20},  {"log011", 144, 20},
      {"log012s", 144, 20},  {"log012", 144, 20},    {"log013s", 144, 20},  {"log013", 144, 20},
      {"crt007", 2, 22},     {"xchgpss", 591, 588},  {"xchgps", 591, 588},  {"pserrs", 400, 110},
      {"pserr", 400, 110},   {"dpserrs", 400, 110},  {"dpserr", 400, 110},  {"psscopes", 400, 110},
      {"psscope", 400, 110}, {"dpsscops", 400, 110}, {"dpsscope", 400, 110}, {"map006s", 800, 600},
      {"map006", 800, 600},  {"map008", 62, 42},     {"map009", 68, 40},    {"map007", 121, 86},
      {"home18", 115, 58},   {"frm016s", 707, 579},  {"frm016", 707, 579},  {"new010", 54, 20},
      {"new005", 45, 15},    {"new006", 45, 15},     {"new007", 60, 18},    {"new008", 60, 18},
      {"new009", 24, 20},    {"new001s", 120, 40},   {"add021", 120, 40},   {"new002s", 120, 40},
      {"add022", 120, 40},   {"new003s", 156, 28},   {"add023", 156, 28},   {"new004s", 240, 28},
      {"add024", 240, 28},   {"hbd001", 100, 130},   {"hbd002", 100, 130},  {"hbd003", 100, 130},
      {"hbd004", 100, 130},  {"hgd001", 100, 130},   {"hgd002", 100, 130},  {"hgd003", 100, 130},
      {"hgd004", 100, 130},  {"hgd005", 100, 130},   {"new011", 40, 220},   {"new012", 130, 150},
      {"add004", 196, 144},  {"yes001", 144, 20},
  };
  std::vector<testkit::UiPicture> out;
  for (const Size& s : sizes) out.push_back(Noise(s.name, s.w, s.h));
  return out;
}

// This file's archive and fonts, made once per process and written into
// every world's own folder.
const testkit::MrgWriter& PixelArchive() {
  static const testkit::MrgWriter archive = [] {
    testkit::MrgWriter a;
    EXPECT_TRUE(testkit::AddUiPictures(a, Pictures()));
    return a;
  }();
  return archive;
}

const testkit::BitmapFontWriter& PixelFonts() {
  static const testkit::BitmapFontWriter fonts = [] {
    testkit::BitmapFontWriter f;
    f.SetDots([](testkit::GlyphKind kind, int number, int x, int y) {
      return Mix((static_cast<uint64_t>(kind) << 40) ^ (static_cast<uint64_t>(number) << 16) ^ (x << 8) ^ y) % 3 == 0;
    });
    return f;
  }();
  return fonts;
}

// The windows' world with this file's pictures and fonts in place of the
// shared ones, set up before any window looks a picture up.
struct PixelWorld {
  PixelWorld() {
    delete CachePicDB;
    EXPECT_TRUE(PixelArchive().Write(w.world.Data().File("pic/pixels.mrg")));
    CachePicDB = new Tqo_CachePicDB("pic\\pixels.mrg");
    const std::string small = w.world.Data().File("font/pixels_s.fnt");
    const std::string large = w.world.Data().File("font/pixels_l.fnt");
    EXPECT_TRUE(PixelFonts().Write(small, large));
    EXPECT_TRUE(LoadChineseFonts(small, large));
    delete ChineseText;
    ChineseText = new Tqo_Chinese(64, 64, 64, 64);
  }

  // The hash of the screen as it is drawn now.
  uint64_t Screen() {
    w.Frame();
    return ScreenHash([this](int32_t x, int32_t y) { return w.Pixel(x, y); });
  }

  // Records the screen under the state's name.
  void Record(const char* state) { seen.push_back({state, Screen()}); }

  // A press whose 250 ms have not passed yet: the button shows its pressed
  // frame.
  void Hold(const Tqo_GrBasic* widget) {
    const TPoint at = widget->ScreenPos();
    w.Click(at.X + widget->Width / 2, at.Y + widget->Height / 2);
  }

  struct Seen {
    std::string state;
    uint64_t hash;
  };
  WindowsWorld w;
  std::vector<Seen> seen;
};

struct ExpectedScreen {
  const char* state;
  uint64_t hash;
};

void ExpectScreens(const std::vector<PixelWorld::Seen>& seen, const std::vector<ExpectedScreen>& expected) {
  ASSERT_EQ(seen.size(), expected.size());
  for (size_t i = 0; i < seen.size(); ++i) {
    SCOPED_TRACE(seen[i].state);
    EXPECT_EQ(seen[i].state, expected[i].state);
    char text[32];
    std::snprintf(text, sizeof text, "0x%016" PRIX64 "ull", seen[i].hash);
    EXPECT_EQ(seen[i].hash, expected[i].hash) << "now " << text;
  }
}

}  // namespace

TEST(WindowPixels, LoginWindowAndMessageBox) {
  PixelWorld p;
  p.w.OpenLoginStage();
  p.w.MoveTo(20, 20);
  p.Record("login window");
  p.Hold(LoginForm->OkButton);  // nothing typed: the message box says so
  p.Record("ok held, message box");
  p.w.Wait(300);
  p.Record("ok released, message box");
  p.w.CloseMessage();
  p.Record("message box closed");
  p.Hold(LoginForm->ClearButton);
  p.Record("clear held");
  p.w.Wait(300);
  p.w.Press(LoginForm->AccountEditor);
  p.w.Type("AB账号");
  p.Record("account typed");
  p.w.Key(platform::VK_TAB);
  p.w.Type("pass1");
  p.Record("password typed");
  p.Hold(LoginForm->QuitButton);
  p.Record("quit held");
  ExpectScreens(p.seen, {
                            {"login window", 0x37438329D90A190Aull},
                            {"ok held, message box", 0xFB761DD546B0BB7Bull},
                            {"ok released, message box", 0x7CE9452ABB7BBF3Cull},
                            {"message box closed", 0xA793B8BEEC9AC97Bull},
                            {"clear held", 0x3D1852722B062FA2ull},
                            {"account typed", 0xB62F29DA0C891455ull},
                            {"password typed", 0xA3E91E2F5DEA298Eull},
                            {"quit held", 0x9DDF6422101F4168ull},
                        });
}

TEST(WindowPixels, PasswordWindow) {
  PixelWorld p;
  p.w.OpenLoginStage();
  p.w.Stage().DispatchMessage(1, session_test::LoginAcceptedPayload(1, std::string(kLoginMarkerFirstPassword), 7000));
  p.w.MoveTo(20, 20);
  p.Record("password window");
  const std::array<std::string, 4> texts = {"abcdef", "abcdeg", "123456", "123456"};
  p.w.Press(DarkCodeForm->Editors[0]);
  for (size_t i = 0; i < texts.size(); ++i) {
    if (i > 0) p.w.Key(platform::VK_TAB);
    p.w.Type(texts[i]);
    p.Record(("editor " + std::to_string(i) + " typed").c_str());
  }
  p.Hold(DarkCodeForm->OkButton);
  p.Record("ok held, error shown");
  p.w.Wait(2100);
  p.Record("error gone");
  ExpectScreens(p.seen, {
                            {"password window", 0x2226973316419B31ull},
                            {"editor 0 typed", 0xFE0F0B5D5B092CC1ull},
                            {"editor 1 typed", 0x826EBEE7544434F9ull},
                            {"editor 2 typed", 0x8E1236AD179932B1ull},
                            {"editor 3 typed", 0x05C5AB4AE77004D0ull},
                            {"ok held, error shown", 0x3371E1311A816F78ull},
                            {"error gone", 0x05C5AB4AE77004D0ull},
                        });
}

TEST(WindowPixels, CharacterCreationWindowAndPopups) {
  PixelWorld p;
  p.w.OpenNewRoleStage();
  p.w.Stage().DispatchMessage(90, std::string("\x03\x0A\x0B\x0C\x0D\x0E\x0F\x10", 8));
  p.w.MoveTo(400, 300);
  p.Record("birthplace page");
  p.w.MoveTo(742, 87);
  p.Record("birthplace page, a birthplace under the mouse");
  p.w.Click(742, 87);
  p.w.MoveTo(20, 20);
  p.Record("attribute page");
  auto press = [&](Tqo_GrBasic* widget, int times) {
    for (int n = 0; n < times; ++n) p.w.Press(widget, 7, 7);
  };
  press(NewRoleForm->PlusButtons[0], 2);
  press(NewRoleForm->PlusButtons[3], 1);
  press(NewRoleForm->PlusButtons[6], 1);
  press(NewRoleForm->MinusButtons[0], 1);
  p.Record("points given");
  p.Hold(NewRoleForm->PlusButtons[5]);
  p.Record("plus held");
  p.w.Wait(300);
  p.w.Press(NewRoleForm->PortraitNextButton);
  p.w.Press(NewRoleForm->PortraitNextButton);
  p.w.Press(NewRoleForm->FigureNextButton);
  p.Record("portrait and figure stepped");
  p.Hold(NewRoleForm->FigurePrevButton);
  p.Record("figure back held");
  p.w.Wait(300);
  p.w.Press(NewRoleForm->BodyKind2Button);
  p.Record("body kind 2");
  const TPoint thumb = NewRoleForm->PortraitThumb->ScreenPos();
  p.w.Drag(thumb.X + 5, thumb.Y + 5, thumb.X + 35, thumb.Y + 5);
  p.Record("portrait thumb dragged");
  p.w.Press(NewRoleForm->MonthButton);
  p.w.MoveTo(MonthPop->ScreenPos().X + 16, MonthPop->ScreenPos().Y + 100);
  p.Record("month pop-up, a month under the mouse");
  p.w.Click(MonthPop->ScreenPos().X + 16, MonthPop->ScreenPos().Y + 100);
  p.w.Wait(300);
  p.w.Press(NewRoleForm->DayButton);
  p.w.MoveTo(DatePop->ScreenPos().X + 60, DatePop->ScreenPos().Y + 80);
  p.Record("day pop-up, a day under the mouse");
  p.w.Click(DatePop->ScreenPos().X + 60, DatePop->ScreenPos().Y + 80);
  p.w.Wait(300);
  p.w.MoveTo(20, 20);
  p.Record("month and day chosen");
  p.w.Press(NewRoleForm->NameEditor);
  p.w.Type("张三丰");
  p.w.Key(platform::VK_TAB);
  p.w.Type("Ab");
  p.Record("name and nickname typed");
  p.Hold(NewRoleForm->OkButton);
  p.Record("ok held, points left");
  p.w.CloseMessage();
  p.Hold(NewRoleForm->NewAttributesButton);
  p.Record("new values held");
  ExpectScreens(p.seen, {
                            {"birthplace page", 0xD31A79D67BA00927ull},
                            {"birthplace page, a birthplace under the mouse", 0xA0334DAB64A9E474ull},
                            {"attribute page", 0xA43B0D86B2882931ull},
                            {"points given", 0x2900F857D673FD60ull},
                            {"plus held", 0x7062F21F7519010Eull},
                            {"portrait and figure stepped", 0x711DE15B702406C0ull},
                            {"figure back held", 0xEA1ECCBD7A92A026ull},
                            {"body kind 2", 0xABB2CF453E04A1D0ull},
                            {"portrait thumb dragged", 0xF7EF2C13C41DA5F7ull},
                            {"month pop-up, a month under the mouse", 0x2B7A82CBEF90BEF5ull},
                            {"day pop-up, a day under the mouse", 0x0DD21779EBBDF3B9ull},
                            {"month and day chosen", 0xCE97FA4538084ECEull},
                            {"name and nickname typed", 0x2CDF3E4100708334ull},
                            {"ok held, points left", 0xA46B533EB550AABFull},
                            {"new values held", 0x403DCA38B0894292ull},
                        });
}

// The message box as the window manager paints it, built after the test's
// pictures are in place (the shared one is made before any picture cache
// exists and so draws its text alone).
TEST(WindowPixels, MessageBox) {
  PixelWorld p;
  Tqo_MessageForm box;
  box.Visible = true;
  Tqo_PlainPic screen(800, 600);
  std::vector<PixelWorld::Seen> seen;
  auto record = [&](const char* state, int32_t mouseX, int32_t mouseY) {
    screen.Fill(0);
    Tqo_HoverObject* hovered = nullptr;
    box.Paint(TPaintContext{screen.View(), mouseX, mouseY, &hovered});
    seen.push_back({state, ScreenHash([&](int32_t x, int32_t y) { return screen.Pixel(x, y); })});
  };
  box.Text = "短文字";
  record("short text", 10, 10);
  box.Text = "一段很长的文字,要在一百六十个像素处折行显示出来";
  record("long text", 350, 250);
  const TPoint ok = box.OkButton->ScreenPos();
  // The player's first press leaves the opening news; the box is shown as
  // the client shows a message (listed and modal), then pressed through the
  // window manager, not yet released.
  if (StageCtrl->CurrentStage == Tqo_StageCtrl::kNewsStage) testing_support::ClickAt(5, 5);
  box.ShowMessage(box.Text);
  testing_support::PressAt(ok.X + 5, ok.Y + 5);
  EXPECT_TRUE(box.OkButton->Pressed);
  record("ok held", ok.X + 5, ok.Y + 5);
  ExpectScreens(seen, {
                          {"short text", 0xE0B3A5BA7EFB7B65ull},
                          {"long text", 0xDCB97B90562E5EC3ull},
                          {"ok held", 0x3CAE1F6A5118F41Full},
                      });
}
