#include "UiTestSupport.h"

#include <algorithm>

#include "core/Lifetime.h"
#include "media/DataFolders.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "support/PatternFonts.h"
#include "support/WindowFrame.h"
#include "testkit/MrgWriter.h"
#include "testkit/PictureEncoders.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_MenuHandler.h"

namespace ui_test {

std::vector<std::string> Log;

namespace {

void Fill(const TPaintContext& ctx, const Tqo_GrBasic& w, uint16_t colour) {
  const TPoint at = w.ScreenPos();
  for (int32_t y = std::max(at.Y, 0); y < std::min(at.Y + w.Height, ctx.Target.height); ++y)
    for (int32_t x = std::max(at.X, 0); x < std::min(at.X + w.Width, ctx.Target.width); ++x)
      ctx.Target.pixels[y * ctx.Target.pitch + x] = colour;
}

std::string Point(int32_t x, int32_t y) { return std::to_string(x) + "," + std::to_string(y); }

}  // namespace

Box::Box(Tqo_GrBasic* parent, const std::string& name, int32_t left, int32_t top, int32_t width, int32_t height,
         uint16_t colour)
    : Tqo_GrBasic(parent), Name(name), Colour(colour) {
  SetBounds(left, top, width, height);
}

Box::~Box() {
  if (DestroyCount) ++*DestroyCount;
}

void Box::Draw(const TPaintContext& ctx) { Fill(ctx, *this, Colour); }
void Box::MouseDown(uint8_t, uint8_t, int32_t x, int32_t y) { Log.push_back(Name + " down " + Point(x, y)); }
void Box::MouseUp(uint8_t, uint8_t, int32_t, int32_t) {
  Log.push_back(Name + " up" + (MenuHandler && MenuHandler->DropTarget ? " on target" : ""));
}
void Box::RightMouseDown(uint8_t, uint8_t, int32_t, int32_t) { Log.push_back(Name + " right"); }
void Box::DblClick() { Log.push_back(Name + " dbl"); }
void Box::KeyDown(uint16_t& key, uint8_t) { Log.push_back(Name + " key " + std::to_string(key)); }
void Box::KeyPress(const std::string& character) { Log.push_back(Name + " char " + character); }
void Box::MouseEnter() {
  Log.push_back(Name + " enter");
  Tqo_GrBasic::MouseEnter();
}
void Box::MouseLeave() {
  Log.push_back(Name + " leave");
  Tqo_GrBasic::MouseLeave();
}
void Box::MouseDrag(uint8_t, int32_t x, int32_t y) { Log.push_back(Name + " drag " + Point(x, y)); }

Window::Window(const std::string& name, int32_t left, int32_t top, int32_t width, int32_t height, uint16_t colour)
    : Name(name), Colour(colour) {
  SetBounds(left, top, width, height);
}

Window::~Window() {
  if (DestroyCount) ++*DestroyCount;
}

void Window::Draw(const TPaintContext& ctx) { Fill(ctx, *this, Colour); }

void Window::Paint(const TPaintContext& ctx) { PaintWindow(ctx); }

void Window::MouseDown(uint8_t, uint8_t, int32_t x, int32_t y) { Log.push_back(Name + " down " + Point(x, y)); }
void Window::RightMouseDown(uint8_t, uint8_t, int32_t, int32_t) { Log.push_back(Name + " right"); }
void Window::KeyDown(uint16_t& key, uint8_t) { Log.push_back(Name + " key " + std::to_string(key)); }

void TestMap::MapMouseDown(uint8_t button, uint8_t, TPoint p, int32_t, int32_t) {
  Log.push_back(std::string("map ") + (button == 1 ? "right " : "down ") + Point(p.X, p.Y));
}
void TestMap::MapMouseUp(uint8_t, uint8_t, TPoint p, int32_t, int32_t) { Log.push_back("map up " + Point(p.X, p.Y)); }
void TestMap::MapDblClick(TPoint p, int32_t, int32_t) { Log.push_back("map dbl " + Point(p.X, p.Y)); }

TestPicture Strip(const std::string& name, int32_t frameWidth, int32_t height, const std::vector<uint16_t>& colours) {
  TestPicture p{name, frameWidth * static_cast<int32_t>(colours.size()), height, {}};
  for (int32_t y = 0; y < height; ++y)
    for (uint16_t c : colours) p.Pixels.insert(p.Pixels.end(), static_cast<size_t>(frameWidth), c);
  return p;
}

MediaScope::MediaScope(const std::vector<TestPicture>& pictures) {
  SetDataFolders(dir_.Path());
  testkit::MrgWriter archive;
  for (const TestPicture& p : pictures)
    EXPECT_TRUE(archive.Add(p.Name, testkit::EncodePlainPic(p.Width, p.Height, p.Pixels))) << p.Name;
  EXPECT_TRUE(archive.Write(dir_.File("pic/menu.mrg")));
  CreateGlobal(SurfaceLifetime(), CachePicDB, "CachePicDB", "pic\\menu.mrg");
  EXPECT_TRUE(testing_support::WritePatternFonts(dir_.File("font/s.fnt"), dir_.File("font/l.fnt")));
  EXPECT_TRUE(LoadChineseFonts(dir_.File("font/s.fnt"), dir_.File("font/l.fnt")));
  CreateGlobal(SurfaceLifetime(), ChineseText, "ChineseText", 64, 64, 64, 64);
}

MediaScope::~MediaScope() {
  SurfaceLifetime().End();
  SetDataFolders("");
}

UiFixture::UiFixture() {
  testing_support::ResetHeadlessHost();
  Log.clear();
  // The cursor, then the window manager, as the program makes them: the end
  // of the program lifetime frees the manager first.
  CreateGlobal(ProgramLifetime(), Cursor, "Cursor");
  CreateGlobal(ProgramLifetime(), MenuHandler, "MenuHandler");
  MenuHandler->SetMapInput(&map_);
}

UiFixture::~UiFixture() {
  MenuHandler->SetMapInput(nullptr);
  EndAllLifetimes();
  Log.clear();
}

WindowFixture::WindowFixture() {
  MenuHandler->AddWindow(&window);
  MenuHandler->SetWindowVisible(&window, true);
}

void UiFixture::Frame() {
  testing_support::WindowsFrame(frame_);
}

void UiFixture::MoveTo(int32_t x, int32_t y) {
  MenuHandler->MouseMove(0, x, y);
  Frame();
}

void UiFixture::Click(int32_t x, int32_t y, uint8_t button) {
  MoveTo(x, y);
  MenuHandler->MouseDown(button, 0, x, y);
  MenuHandler->MouseUp(button, 0, x, y);
}

}  // namespace ui_test
