#include "windows/sects/TDru_Simulate.h"

#include <algorithm>
#include <string>

#include "core/FileLog.h"
#include "core/Lifetime.h"
#include "core/TextUtils.h"
#include "media/DataFolders.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "platform/Files.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "windows/sects/TDru_MessageForm.h"
#include "windows/sects/TDru_SimulatePop.h"

TDru_Simulate* Dru_Simulate = nullptr;

namespace simulate_guide {

using W = TDru_Simulate;

constexpr const char* kGuideFile = "dat\\Simulate.dat";
// Far more than any guide holds; a larger file is not read.
constexpr int64_t kGuideFileLimit = 4 + static_cast<int64_t>(W::kPageBytes) * 4096;
constexpr size_t kCountBytes = 4;
constexpr size_t kTextAt = 1, kChoicesAt = 257, kTargetsAt = 1537, kExampleAt = 1543;
constexpr size_t kFieldBytes = 256;
constexpr int32_t kPageTextLeft = 30, kPageTextTop = 23;
constexpr int32_t kNumberLeft = 17, kChoiceTextLeft = 33;
constexpr int32_t kLabelTop = 435;
constexpr int32_t kBackLabel = 220, kExampleLabel = 323, kProbationerLabel = 410;
constexpr int32_t kNoteLeft = 20;
constexpr int32_t kFirstExampleTop = 15;
constexpr uint16_t kYellow = 0xFFE0, kWhite = 0xFFFF, kRed = 0xF800;

struct TGuideNoteLine {
  int32_t Top;
  const char* Text;
};
constexpr TGuideNoteLine kProbationerNote[] = {
    {290, "※附注"},
    {310, "【门派见习生】"},
    {330, "权利：使用门频、看门派状况、捐款。"},
    {350, "可学武功：师父的基本功及部分自创武功，不能跟门派中其他的人互学。"},
    {390, "门派见习生可自行使用指令正式入派或维持门派见习生的身份或自由脱离，不受处罚。"},
};

// The short string of a field: its length byte held to the field's room.
std::string FieldText(std::string_view page, size_t at) {
  const size_t n = std::min<size_t>(static_cast<uint8_t>(page[at]), kFieldBytes - 1);
  return std::string(page.substr(at + 1, n));
}

bool Inside(int32_t x, int32_t y, int32_t left, int32_t top, int32_t width, int32_t height) {
  return x >= left && x < left + width && y >= top && y < top + height;
}

}  // namespace simulate_guide

TDru_Simulate::TDru_Simulate(uint8_t mode) : Mode(mode) {
  SetBounds(kLeft, kTop, kWidth, kHeight);
  FramePicture = UiPicture("sghost01");
  ButtonPicture = UiPicture("myteam06");
  Pop = new TDru_SimulatePop();
  if (MenuHandler) MenuHandler->AddWindow(Pop);
}

TDru_Simulate::~TDru_Simulate() {
  if (!Pop) return;
  WithdrawWindow(Pop);
  delete Pop;
  Pop = nullptr;
}

std::vector<TDru_Simulate::TGuidePage> TDru_Simulate::ReadPages(std::string_view data) {
  using namespace simulate_guide;
  std::vector<TGuidePage> pages;
  if (data.size() < kCountBytes) return pages;
  const int32_t count = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint8_t>(data[0])) |
                                             static_cast<uint32_t>(static_cast<uint8_t>(data[1])) << 8 |
                                             static_cast<uint32_t>(static_cast<uint8_t>(data[2])) << 16 |
                                             static_cast<uint32_t>(static_cast<uint8_t>(data[3])) << 24);
  const size_t present = (data.size() - kCountBytes) / kPageBytes;
  const size_t n = count < 0 ? present : std::min(present, static_cast<size_t>(count));
  if (n != static_cast<size_t>(std::max(count, 0)))
    WriteErrorLog("the guide file says " + std::to_string(count) + " pages and holds " + std::to_string(present));
  pages.reserve(n);
  for (size_t i = 0; i < n; ++i) {
    const std::string_view page = data.substr(kCountBytes + i * kPageBytes, kPageBytes);
    TGuidePage p;
    p.Text = FieldText(page, kTextAt);
    for (size_t c = 0; c < kChoices; ++c) {
      p.Choices[c] = FieldText(page, kChoicesAt + c * kFieldBytes);
      p.Targets[c] = static_cast<uint8_t>(page[kTargetsAt + c]);
    }
    p.Example = FieldText(page, kExampleAt);
    pages.push_back(std::move(p));
  }
  return pages;
}

int32_t TDru_Simulate::LineCount(size_t textBytes, size_t lineBytes) {
  return lineBytes == 0 ? 0 : static_cast<int32_t>((textBytes + lineBytes - 1) / lineBytes);
}

void TDru_Simulate::LoadPages() {
  using namespace simulate_guide;
  Pages.clear();
  std::string path;
  if (!FindDataFile(kGuideFile, path)) {
    WriteErrorLog(std::string("the guide file ") + kGuideFile + " is missing");
    return;
  }
  std::string data, fault;
  if (!platform::ReadBoundedFile(path, kGuideFileLimit, data, fault)) {
    WriteErrorLog("the guide file " + fault);
    return;
  }
  Pages = ReadPages(data);
}

void TDru_Simulate::LayoutPage() {
  ChoicePresent.fill(false);
  ChoiceTops.fill(0);
  ChoiceLines.fill(0);
  if (CurrentPage < 0 || static_cast<size_t>(CurrentPage) >= Pages.size()) return;
  const TGuidePage& page = Pages[static_cast<size_t>(CurrentPage)];
  int32_t top = kFirstChoiceTop + kLineHeight * LineCount(page.Text.size(), kLineBytes);
  for (size_t i = 0; i < kChoices; ++i) {
    if (page.Choices[i].empty()) continue;
    ChoicePresent[i] = true;
    ChoiceTops[i] = top;
    ChoiceLines[i] = LineCount(page.Choices[i].size(), kLineBytes);
    top += kLineHeight * ChoiceLines[i];
  }
}

void TDru_Simulate::LayoutExample() {
  using namespace simulate_guide;
  ExampleTexts = {};
  ExampleTops = {};
  if (CurrentPage < 0 || static_cast<size_t>(CurrentPage) >= Pages.size()) return;
  std::string rest = Pages[static_cast<size_t>(CurrentPage)].Example;
  // Sections 1..3 end at an "@" each (a missing one leaves them empty);
  // section 4 is what is left.
  for (size_t i = 0; i + 1 < kExampleSections; ++i) {
    const size_t at = rest.find('@');
    if (at == std::string::npos) break;
    ExampleTexts[i] = rest.substr(0, at);
    rest.erase(0, at + 1);
  }
  ExampleTexts[kExampleSections - 1] = rest;
  int32_t top = kFirstExampleTop;
  for (size_t i = 0; i < kExampleSections; ++i) {
    const bool last = i + 1 == kExampleSections;
    const size_t headingBytes = last ? TDru_SimulatePop::kLastHeadingBytes : TDru_SimulatePop::kHeadingBytes;
    const size_t bodyBytes = last ? TDru_SimulatePop::kLastBodyBytes : TDru_SimulatePop::kBodyBytes;
    const std::string heading = CutTextAt(ExampleTexts[i], headingBytes);
    const std::string body = ExampleTexts[i].substr(heading.size());
    ExampleTops[i] = top;
    if (Pop) {
      Pop->Headings[i] = heading;
      Pop->Bodies[i] = body;
      Pop->Tops[i] = top;
    }
    top += kLineHeight * LineCount(body.size(), bodyBytes);
  }
}

bool TDru_Simulate::Show() {
  LoadPages();
  if (Pages.empty()) {
    WriteErrorLog("the guide has no page; it is not opened");
    CloseWindow();
    return false;
  }
  LayoutPage();
  if (!MenuHandler) {
    SetVisible(true);
    return true;
  }
  MenuHandler->SetFocus(this);
  MenuHandler->SetModal(true, this);
  return true;
}

void TDru_Simulate::CloseWindow() {
  History.clear();
  if (Pop) {
    WithdrawWindow(Pop);
    Pop->SetVisible(false);
  }
  WithdrawWindow(this);
  if (Dru_Simulate == this) FreeGlobalLater(Dru_Simulate);
}

int32_t TDru_Simulate::ChoiceAt(int32_t x, int32_t y) const {
  if (x < kChoiceLeft || x > kChoiceRight) return 0;
  for (size_t i = 0; i < kChoices; ++i)
    if (ChoicePresent[i] && y >= ChoiceTops[i] && y < ChoiceTops[i] + kLineHeight * ChoiceLines[i])
      return static_cast<int32_t>(i) + 1;
  return 0;
}

TDru_Simulate::TGuideButton TDru_Simulate::ButtonAt(int32_t x, int32_t y) {
  using simulate_guide::Inside;
  if (Inside(x, y, kBackLeft, kButtonTop, kButtonWidth, kButtonHeight)) return kBackButton;
  if (Inside(x, y, kExampleLeft, kButtonTop, kButtonWidth, kButtonHeight)) return kExampleButton;
  if (Inside(x, y, kProbationerLeft, kButtonTop, kButtonWidth, kButtonHeight)) return kProbationerButton;
  return kNoButton;
}

void TDru_Simulate::TurnTo(int32_t page) {
  if (page < 1 || static_cast<size_t>(page) > Pages.size()) return;
  CurrentPage = page - 1;
  History.push_back(CurrentPage);
  LayoutPage();
}

void TDru_Simulate::GoBack() {
  if (History.size() > 1) History.pop_back();
  CurrentPage = History.empty() ? 0 : History.back();
  if (History.empty()) History.push_back(0);
  LayoutPage();
}

void TDru_Simulate::Press(int32_t x, int32_t y) {
  bool finalPressed = false;
  if (const int32_t choice = ChoiceAt(x, y);
      choice != 0 && static_cast<size_t>(CurrentPage) < Pages.size()) {
    const TGuidePage& page = Pages[static_cast<size_t>(CurrentPage)];
    const uint8_t target = page.Targets[static_cast<size_t>(choice - 1)];
    if (target >= 2) {
      TurnTo(target);
    } else if (target == 0) {
      FinalAnswer = page.Choices[static_cast<size_t>(choice - 1)];
      finalPressed = true;
    }
  }
  const TGuideButton button = ButtonAt(x, y);
  if (button == kBackButton) {
    GoBack();
    return;
  }
  if (button == kExampleButton) {
    LayoutExample();
    if (Pop) ShowPopupAt(Pop, 0, 0);
    return;
  }
  if (!finalPressed) return;
  const std::string answer = FinalAnswer;
  CloseWindow();
  CreateGlobalWindow(Dru_MessageForm, "Dru_MessageForm", false);
  Dru_MessageForm->ShowText(answer);
}

void TDru_Simulate::MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) {
  Tqo_Form::MouseDown(button, shift, x, y);
  Press(x - Left, y - Top);
}

void TDru_Simulate::Draw(const TPaintContext& ctx) {
  using namespace simulate_guide;
  if (CachePicDB) {
    CachePicDB->DrawPictureRect(FramePicture, ctx.Target, Left, Top, TRect{0, 0, 500, 360}, 1);
    CachePicDB->DrawPictureRect(FramePicture, ctx.Target, Left, Top + 360, TRect{0, 260, 500, 379}, 1);
  }
  const int32_t mx = ctx.MouseX - Left, my = ctx.MouseY - Top;
  const TGuideButton hovered = ButtonAt(mx, my);
  struct TFace {
    int32_t Left, LabelLeft;
    const char* Label;
    TGuideButton Button;
  };
  const TFace faces[] = {{kBackLeft, kBackLabel, "回上页", kBackButton},
                         {kExampleLeft, kExampleLabel, "举例", kExampleButton},
                         {kProbationerLeft, kProbationerLabel, "见习生", kProbationerButton}};
  for (const TFace& f : faces) {
    const bool on = f.Button == hovered;
    const int32_t faceLeft = on ? kButtonWidth + 1 : 0;
    if (CachePicDB)
      CachePicDB->DrawPictureRect(ButtonPicture, ctx.Target, Left + f.Left, Top + kButtonTop,
                                  TRect{faceLeft, 0, faceLeft + kButtonWidth, kButtonHeight}, 1);
    if (ChineseText)
      ChineseText->DrawText(Left + f.LabelLeft, Top + kLabelTop, 1, ctx.Target, f.Label, kLineHeight, kTextWidth, 0,
                            on ? kYellow : kWhite, 0);
  }
  if (!ChineseText || static_cast<size_t>(CurrentPage) >= Pages.size()) return;
  const TGuidePage& page = Pages[static_cast<size_t>(CurrentPage)];
  ChineseText->DrawText(Left + kPageTextLeft, Top + kPageTextTop, 1, ctx.Target, page.Text, kLineHeight, kTextWidth, 0,
                        kYellow, 0);
  const int32_t hoveredChoice = ChoiceAt(mx, my);
  for (size_t i = 0; i < kChoices; ++i) {
    if (!ChoicePresent[i]) continue;
    const bool on = hoveredChoice == static_cast<int32_t>(i) + 1;
    const uint16_t colour = on ? kYellow : kWhite, back = on ? kRed : 0;
    ChineseText->DrawText(Left + kNumberLeft, Top + ChoiceTops[i], 1, ctx.Target, std::to_string(i + 1) + ".",
                          kLineHeight, kTextWidth, back, colour, 0);
    ChineseText->DrawText(Left + kChoiceTextLeft, Top + ChoiceTops[i], 1, ctx.Target, page.Choices[i], kLineHeight,
                          kTextWidth, back, colour, 0);
  }
  if (hovered != kProbationerButton) return;
  for (const TGuideNoteLine& line : kProbationerNote)
    ChineseText->DrawText(Left + kNoteLeft, Top + line.Top, 1, ctx.Target, line.Text, kLineHeight, kTextWidth, 0,
                          kWhite, 0);
}

bool OpenGuide() {
  CreateGlobalWindow(Dru_Simulate, "Dru_Simulate", false, uint8_t{1});
  return Dru_Simulate->Show();
}
