// The character-creation window driven by clicks and keys: the birthplace
// map, the attribute points, the appearance choice, the name rules and the
// creation payload.
#include <gtest/gtest.h>

#include "StageWindowsSupport.h"
#include "core/Lifetime.h"
#include "core/NetCommon.h"
#include "core/ProgramRandom.h"
#include "platform/Input.h"
#include "session/TProgramSettings.h"
#include "shell/Tqo_NewRoleForm.h"
#include "shell/Tqo_StageCtrl.h"
#include "text/DGL_DirtyWord.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/Tqo_ScrollButton.h"
#include "windows/dialogs/Tqo_DatePop.h"
#include "windows/dialogs/Tqo_MessageForm.h"
#include "windows/dialogs/Tqo_MonthPop.h"

using session_test::WindowsWorld;
using testing_support::Bytes;

namespace {

constexpr const char* kBadName = "请输入正确玩家姓名及外号";
constexpr const char* kPointsLeft = "创建角色前,需要把属性点全部分配！";

// The new-character stage; `bases` arrive as new base values (message 90).
struct NewRoleScreen {
  explicit NewRoleScreen(const std::array<int, 7>& bases = {10, 10, 10, 10, 10, 10, 10}) {
    w.OpenNewRoleStage();
    std::string values(1, '\x03');
    for (int b : bases) values.push_back(static_cast<char>(b));
    w.Stage().DispatchMessage(90, values);
    w.Frame();
  }
  // Leaves the birthplace page (birthplace 1305).
  NewRoleScreen& OnAttributePage() {
    w.Click(400, 300);
    return *this;
  }
  void Plus(int i, int times = 1) {
    for (int n = 0; n < times; ++n) w.Press(NewRoleForm->PlusButtons[i], 7, 7);
  }
  void Minus(int i, int times = 1) {
    for (int n = 0; n < times; ++n) w.Press(NewRoleForm->MinusButtons[i], 7, 7);
  }
  void Name(const std::string& name, const std::string& nickname) {
    w.Press(NewRoleForm->NameEditor);
    NewRoleForm->NameEditor->Clear();
    w.Type(name);
    w.Key(platform::VK_TAB);
    NewRoleForm->NicknameEditor->Clear();
    w.Type(nickname);
  }
  // Chooses `number` in a pop-up: the month or day button, then the cell.
  void Choose(Tqo_Button* button, TNumberPickerPop* pop, int32_t number) {
    w.Press(button);
    ASSERT_TRUE(pop->Visible);
    const TPoint at = pop->ScreenPos();
    for (int32_t y = at.Y; y < at.Y + pop->Height; ++y)
      for (int32_t x = at.X; x < at.X + pop->Width; ++x)
        if (pop->NumberAt(x, y) == number) {
          w.Press(pop, x - at.X, y - at.Y);
          return;
        }
    FAIL() << "no cell " << number;
  }

  WindowsWorld w;
};

// The attributes, the free points and each button's frame (0 enabled, 2
// disabled): "15 10 .. | 0 | +2222222 -0222222".
std::string Points() {
  std::string s;
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(NewRoleForm->AttributeTexts[i], std::to_string(NewRoleForm->CurrentAttributes[i]));
    s += std::to_string(NewRoleForm->CurrentAttributes[i]) + " ";
  }
  EXPECT_EQ(NewRoleForm->FreePointsText, std::to_string(NewRoleForm->FreePoints));
  s += "| " + std::to_string(NewRoleForm->FreePoints) + " |";
  for (const auto* buttons : {&NewRoleForm->PlusButtons, &NewRoleForm->MinusButtons}) {
    s += buttons == &NewRoleForm->PlusButtons ? " +" : " -";
    for (const Tqo_AddButton* b : *buttons) {
      EXPECT_EQ(b->Enabled, b->FrameIndex != Tqo_Button::kDisabledFrame);
      s += std::to_string(b->FrameIndex);
    }
  }
  return s;
}

// Portrait and figure, their buttons (E enabled, D disabled: previous,
// next) and thumbs: "P1 DE 338 | F1 DE 499".
std::string Looks() {
  auto on = [](const Tqo_Button* b) { return b->Enabled ? "E" : "D"; };
  const Tqo_NewRoleForm& f = *NewRoleForm;
  return "P" + std::to_string(f.Portrait) + " " + on(f.PortraitPrevButton) + on(f.PortraitNextButton) + " " +
         std::to_string(f.PortraitThumb->Left) + " | F" + std::to_string(f.Figure) + " " + on(f.FigurePrevButton) +
         on(f.FigureNextButton) + " " + std::to_string(f.FigureThumb->Left);
}

// Installs a bad-word list for the object's lifetime.
struct ScopedBadWords {
  explicit ScopedBadWords(std::initializer_list<const char*> words) {
    CreateGlobal(ProgramLifetime(), DirtyWords, "DirtyWords");
    for (const char* word : words) DirtyWords->Add(word);
  }
  ~ScopedBadWords() { FreeGlobal(&DirtyWords); }
};

}  // namespace

TEST(NewRoleWindow, TheBirthplaceMapChoosesByCircle) {
  struct Case {
    int32_t x, y;
    int place;  // index of the circle, -1 for none
    int16_t map;
  } cases[] = {
      {125, 150, 0, 1305},  // 29 pixels below the first centre
      {125, 151, -1, 1305},  // 30 pixels: outside
      {742, 130, 2, 2802},   // 43 pixels from the third centre
      {120, 522, 1, 3304},  {149, 522, 1, 3304}, {150, 522, -1, 1305},
      {747, 457, 3, 8105},  {747, 507, -1, 1305}, {400, 300, -1, 1305},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    NewRoleScreen s;
    ASSERT_TRUE(NewRoleForm->Visible);
    ASSERT_TRUE(NewRoleForm->BirthplacePageShown);
    s.w.MoveTo(c.x, c.y);
    EXPECT_EQ(NewRoleForm->GetCursorKind(), c.place >= 0 ? 4 : 0);
    EXPECT_EQ(Cursor->Kind, c.place >= 0 ? 4 : 0);
    // The map, with the highlight of the circle under the mouse.
    for (int i = 0; i < 4; ++i) {
      const TBirthplace& b = Birthplaces[i];
      const uint16_t expected = i == c.place ? session_test::PicturePixel(b.Picture, b.X - b.PictureX, b.Y - b.PictureY)
                                             : session_test::PicturePixel("map006s", b.X, b.Y);
      EXPECT_EQ(s.w.Pixel(b.X, b.Y), expected) << i;
    }
    s.w.Click(c.x, c.y);
    EXPECT_FALSE(NewRoleForm->BirthplacePageShown);
    EXPECT_EQ(NewRoleForm->Birthplace, c.map);
    EXPECT_EQ(NewRoleForm->GetCursorKind(), 0);
    EXPECT_EQ(Cursor->Kind, 0);
    // The window itself now; a second press on the map's places changes nothing.
    EXPECT_EQ(s.w.Pixel(46 + 20, 10 + 20), session_test::PicturePixel("frm016s", 20, 20));
    s.w.Click(120, 522);
    EXPECT_EQ(NewRoleForm->Birthplace, c.map);
  }
}

TEST(NewRoleWindow, TheBirthplacePageKeepsTheChildrenOutOfReach) {
  NewRoleScreen s;
  const TPoint ok = NewRoleForm->OkButton->ScreenPos();
  s.w.Click(ok.X + 10, ok.Y + 10);
  EXPECT_FALSE(NewRoleForm->BirthplacePageShown);
  EXPECT_EQ(MessageForm->ShownCount, 0);
  EXPECT_TRUE(s.w.world.TakeQueued().empty());
  s.w.Wait(300);
  s.w.Click(ok.X + 10, ok.Y + 10);
  EXPECT_EQ(MessageForm->ShownCount, 1);  // now it is the OK button
}

TEST(NewRoleWindow, FreePointsFollowTheEditionFlags) {
  struct Case {
    uint8_t f1, f2, f3, f4;
    int32_t points;
  } cases[] = {{0, 0, 0, 0, 5}, {1, 0, 0, 0, 12}, {0, 1, 0, 0, 12}, {0, 0, 1, 0, 32},
               {0, 0, 0, 1, 15}, {1, 0, 1, 0, 32}, {0, 1, 1, 1, 12}, {1, 0, 0, 1, 15}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << +c.f1 << +c.f2 << +c.f3 << +c.f4);
    WindowsWorld w;
    ProgramSettings->EditionFlag = c.f1;
    ProgramSettings->EditionFlag2 = c.f2;
    ProgramSettings->EditionFlag3 = c.f3;
    ProgramSettings->EditionFlag4 = c.f4;
    w.OpenNewRoleStage();
    EXPECT_EQ(NewRoleForm->FreePoints, c.points);
    EXPECT_EQ(NewRoleForm->FreePointsText, std::to_string(c.points));
  }
}

TEST(NewRoleWindow, PointsStayBetweenTheBaseAndThirty) {
  NewRoleScreen s({10, 28, 30, 1, 2, 3, 4});
  s.OnAttributePage();
  struct Step {
    bool plus;
    int index;
    int times;
    const char* after;
  } steps[] = {
      {true, 0, 0, "10 28 30 1 2 3 4 | 5 | +0000000 -2222222"},
      {true, 0, 4, "14 28 30 1 2 3 4 | 1 | +0020000 -0222222"},  // the one at 30 goes off
      {true, 0, 1, "15 28 30 1 2 3 4 | 0 | +2222222 -0222222"},
      {true, 0, 1, "15 28 30 1 2 3 4 | 0 | +2222222 -0222222"},  // disabled
      {false, 0, 1, "14 28 30 1 2 3 4 | 1 | +0020000 -0222222"},
      {false, 0, 1, "13 28 30 1 2 3 4 | 2 | +0020000 -0222222"},
      {true, 1, 1, "13 29 30 1 2 3 4 | 1 | +0020000 -0022222"},
      {true, 1, 1, "13 30 30 1 2 3 4 | 0 | +2222222 -0022222"},
      {false, 1, 1, "13 29 30 1 2 3 4 | 1 | +0020000 -0022222"},
      {false, 0, 3, "10 29 30 1 2 3 4 | 4 | +0020000 -2022222"},
      {false, 0, 1, "10 29 30 1 2 3 4 | 4 | +0020000 -2022222"},  // disabled at the base
      {true, 6, 4, "10 29 30 1 2 3 8 | 0 | +2222222 -2022220"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.after);
    if (step.plus) s.Plus(step.index, step.times);
    else s.Minus(step.index, step.times);
    EXPECT_EQ(Points(), step.after);
  }
  int sum = 0;
  for (int v : NewRoleForm->CurrentAttributes) sum += v;
  EXPECT_EQ(sum, 10 + 28 + 30 + 1 + 2 + 3 + 4 + 5);

  // New base values start the distribution again.
  s.w.Stage().DispatchMessage(90, Bytes({3, 5, 5, 5, 5, 5, 5, 5}));
  EXPECT_EQ(Points(), "5 5 5 5 5 5 5 | 5 | +0000000 -2222222");
}

TEST(NewRoleWindow, ThePlusAndMinusButtonsShowTheirPressAndTakeOpaquePixelsOnly) {
  NewRoleScreen s;
  s.OnAttributePage();
  const Tqo_AddButton* plus = NewRoleForm->PlusButtons[3];
  const TPoint at = plus->ScreenPos();
  auto frameColour = [](int frame) { return session_test::PicturePixel("new005", frame * 15 + 3, 3); };
  EXPECT_EQ(s.w.Pixel(at.X + 3, at.Y + 3), frameColour(0));
  s.w.Click(at.X + 7, at.Y + 7);  // one frame follows the press
  EXPECT_EQ(NewRoleForm->CurrentAttributes[3], 11);
  EXPECT_EQ(s.w.Pixel(at.X + 3, at.Y + 3), frameColour(1));
  s.w.Frame();
  EXPECT_EQ(s.w.Pixel(at.X + 3, at.Y + 3), frameColour(0));
  // No lock between presses, as long as the button is enabled.
  s.w.Click(at.X + 7, at.Y + 7);
  EXPECT_EQ(NewRoleForm->CurrentAttributes[3], 12);
  // The transparent margin is not the button.
  s.w.Click(at.X + 1, at.Y + 1);
  EXPECT_EQ(NewRoleForm->CurrentAttributes[3], 12);
  s.Plus(3, 3);
  s.w.Frame();
  EXPECT_EQ(s.w.Pixel(at.X + 3, at.Y + 3), frameColour(2));
}

TEST(NewRoleWindow, NewBaseValuesAreAskedForOncePerSet) {
  NewRoleScreen s;
  s.OnAttributePage();
  s.w.world.TakeQueued();
  s.w.Press(NewRoleForm->NewAttributesButton);
  s.w.Press(NewRoleForm->NewAttributesButton);
  EXPECT_EQ(s.w.world.TakeQueuedHex(), session_test::ExpectedHex("[76 03]"));
  s.w.Stage().DispatchMessage(90, Bytes({3, 9, 9, 9, 9, 9, 9, 9}));
  s.w.Press(NewRoleForm->NewAttributesButton);
  EXPECT_EQ(s.w.world.TakeQueuedHex(), session_test::ExpectedHex("[76 03]"));
}

TEST(NewRoleWindow, PortraitAndFigureChoices) {
  NewRoleScreen s;
  s.OnAttributePage();
  enum Action { PortraitPrev, PortraitNext, FigurePrev, FigureNext, Kind1, Kind2 };
  struct Step {
    Action action;
    const char* after;
  } steps[] = {
      {FigureNext, "P1 DE 338 | F2 EE 506"},    {FigureNext, "P1 DE 338 | F3 EE 513"},
      {FigureNext, "P1 DE 338 | F4 EE 521"},    {FigureNext, "P1 DE 338 | F6 EE 536"},  // 5 is left out
      {FigurePrev, "P1 DE 338 | F4 EE 521"},    {FigureNext, "P1 DE 338 | F6 EE 536"},
      {FigureNext, "P1 DE 338 | F7 EE 543"},    {FigureNext, "P1 DE 338 | F8 ED 551"},
      {PortraitNext, "P2 EE 355 | F8 ED 551"},  {PortraitNext, "P3 EE 372 | F8 ED 551"},
      {PortraitNext, "P4 ED 390 | F8 ED 551"},  {PortraitPrev, "P3 EE 372 | F8 ED 551"},
      {Kind2, "P128 DE 338 | F128 DE 499"},     {FigureNext, "P128 DE 338 | F129 EE 507"},
      {FigureNext, "P128 DE 338 | F130 EE 516"}, {FigureNext, "P128 DE 338 | F132 EE 533"},  // 131 left out
      {FigurePrev, "P128 DE 338 | F130 EE 516"}, {PortraitNext, "P129 EE 351 | F130 EE 516"},
      {Kind2, "P129 EE 351 | F130 EE 516"},     {Kind1, "P3 EE 372 | F8 ED 551"},
      {Kind1, "P3 EE 372 | F8 ED 551"},         {Kind2, "P129 EE 351 | F130 EE 516"},
  };
  EXPECT_EQ(Looks(), "P1 DE 338 | F1 DE 499");
  for (const Step& step : steps) {
    SCOPED_TRACE(step.after);
    Tqo_Button* buttons[] = {NewRoleForm->PortraitPrevButton, NewRoleForm->PortraitNextButton,
                             NewRoleForm->FigurePrevButton,   NewRoleForm->FigureNextButton,
                             NewRoleForm->BodyKind1Button,    NewRoleForm->BodyKind2Button};
    s.w.Press(buttons[step.action]);
    EXPECT_EQ(Looks(), step.after);
  }
}

TEST(NewRoleWindow, TheFigureChangesItsActionAsItsFramesRunOut) {
  struct Case {
    bool kind2;
    int figureSteps;  // presses on "next figure"
    std::vector<std::pair<int, int>> phases;  // steps, then the action reached
  } cases[] = {
      // Figures 1, 2 and 128: 12 frames of action 2, then 4 + r (r = 2
      // here), 15 frames of it, then action 3 for 12, then 2 again.
      {false, 0, {{11, 2}, {1, 6}, {14, 6}, {1, 3}, {11, 3}, {1, 2}}},
      {false, 1, {{11, 2}, {1, 6}, {15, 3}, {12, 2}}},
      {true, 0, {{11, 2}, {1, 6}, {15, 3}, {12, 2}}},
      // Every other figure: 7 frames each, 2 -> 4 -> 3 -> 2.
      {false, 2, {{6, 2}, {1, 4}, {6, 4}, {1, 3}, {7, 2}, {7, 4}}},
      {true, 2, {{7, 4}, {7, 3}, {7, 2}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.kind2 << " " << c.figureSteps);
    NewRoleScreen s;
    SetProgramRandomHook([](int32_t range) { return range - 1; });
    s.OnAttributePage();
    if (c.kind2) s.w.Press(NewRoleForm->BodyKind2Button);
    for (int i = 0; i < c.figureSteps; ++i) s.w.Press(NewRoleForm->FigureNextButton);
    NewRoleForm->Action = 2;
    NewRoleForm->FrameCounter = 0;
    NewRoleForm->LastAnimationStep = s.w.world.GameClock();
    // 100 ms are not enough for a step.
    s.w.world.Advance(100);
    s.w.Frame();
    EXPECT_EQ(NewRoleForm->FrameCounter, 0);
    s.w.world.Advance(1);
    int steps = 1;
    s.w.Frame();
    for (const auto& [count, action] : c.phases) {
      for (int i = steps; i < count; ++i) {
        s.w.world.Advance(101);
        s.w.Frame();
      }
      steps = 0;
      EXPECT_EQ(NewRoleForm->Action, action) << count;
    }
  }
}

TEST(NewRoleWindow, TheThumbsChooseByPlace) {
  struct Case {
    bool kind2;
    bool figure;
    int32_t dx;
    const char* moved;   // while held
    const char* placed;  // after the release
  } cases[] = {
      {false, false, 100, "P4 ED 390 | F1 DE 499", "P4 ED 390 | F1 DE 499"},
      {true, false, 100, "P132 ED 390 | F128 DE 499", "P132 ED 390 | F128 DE 499"},
      {false, false, 20, "P2 EE 358 | F1 DE 499", "P2 EE 355 | F1 DE 499"},
      {false, true, 30, "P1 DE 338 | F4 EE 529", "P1 DE 338 | F4 EE 521"},  // 5 becomes 4
      {true, true, 26, "P128 DE 338 | F130 EE 525", "P128 DE 338 | F130 EE 516"},  // 131 becomes 130
      {false, true, -40, "P1 DE 338 | F1 DE 499", "P1 DE 338 | F1 DE 499"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.placed);
    NewRoleScreen s;
    s.OnAttributePage();
    if (c.kind2) s.w.Press(NewRoleForm->BodyKind2Button);
    Tqo_ScrollButton* thumb = c.figure ? NewRoleForm->FigureThumb : NewRoleForm->PortraitThumb;
    const TPoint at = thumb->ScreenPos();
    // Held: the move event has chosen, the thumb lies where it was dragged.
    std::string moved;
    thumb->OnRelease = [&, release = thumb->OnRelease](Tqo_GrBasic* b) {
      moved = Looks();
      release(b);
    };
    s.w.Drag(at.X + 12, at.Y + 10, at.X + 12 + c.dx, at.Y + 10);
    EXPECT_EQ(moved, c.moved);
    EXPECT_EQ(Looks(), c.placed);
  }
}

TEST(NewRoleWindow, NameRules) {
  struct Case {
    std::string name;
    bool valid;
  } cases[] = {
      {"hero", true},
      {"a-b_c.d@e*f", true},
      {"a b", false},
      {std::string("a\0b", 3), false},
      {"中文", true},
      {"\xB0\xA1", true},
      {"\xB0\x40", true},
      {"\xB0\xFE", true},
      {"ab\xB0", false},  // a cut lead byte
      {"\xB0\xA1\xB0", false},
      // Refused by the double-byte test of blank-looking codes.
      {"\xC6\xBF", false},
      {"\xC6\xC0", true},
      {"\xA3\xBB", false},
      {"\xA3\xBA", true},
      // Not a BIG5 code: lead below A1, trail outside 40..7E and A1..FE.
      {"\x81\x40", false},
      {"\xA0\xA1", false},
      {"\xB0\x3F", false},
      {"\xB0\x7F", false},
      {"\xB0\x80", false},
      {"\xB0\xA0", false},
      {"\xB0\xFF", false},
      {"\xB0\x21", false},
      // Rows refused whole or in part.
      {"\xC7\x7E", true},
      {"\xC7\xA1", false},
      {"\xC7\xFE", false},
      {"\xC8\x40", false},
      {"\xC8\xD3", false},
      {"\xC8\xD4", true},
      {"\xA1\x40", false},
      {"\xA1\xA1", false},
      {"\xA2\xA1", true},
      {"\xF9\x40", true},
      {"\xFA\x40", false},
      {"\xFA\xA1", false},
  };
  for (const Case& c : cases) EXPECT_EQ(Tqo_NewRoleForm::IsValidName(c.name), c.valid) << testing_support::ToHex(c.name);

  // Exactly 17 printable ASCII characters are refused besides the blank.
  std::string refused;
  for (int c = 0x21; c < 0x7F; ++c)
    if (!Tqo_NewRoleForm::IsValidName("ab" + std::string(1, static_cast<char>(c)) + "cd")) refused.push_back(static_cast<char>(c));
  EXPECT_EQ(refused, "!#$%&()+/<=?[\\]{}");
}

TEST(NewRoleWindow, OkChecksTheTextsAndThePointsBeforeTheNameCheck) {
  struct Case {
    std::string name, nickname;
    const char* message;  // nullptr: the name check goes out
    bool typed = true;    // else the texts are put into the editors
  } cases[] = {
      {"hero", "nick!", nullptr},
      {"hero!", "nick", kBadName},
      {"", "nick", kBadName},
      {"hero", "", kBadName},
      {"he ro", "nick", kBadName},
      {"hero", "ni ck", kBadName},
      {"系统", "nick", kBadName},
      {"系统a", "nick", nullptr},
      {"坏蛋王", "nick", kBadName},
      {"hero", "x坏蛋", kBadName},
      {"\xA1\xA1" "ab", "nick", kBadName},
      {"\xC7\xA1", "nick", kBadName},
      {"hero\xB0", "nick", kBadName, false},
      {"hero", "\xC7\xA1", nullptr},  // the nickname is not put through the name rule
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing_support::ToHex(c.name) + " / " + testing_support::ToHex(c.nickname));
    NewRoleScreen s;
    ScopedBadWords badWords({"坏蛋"});  // within the world, whose end ends the program's objects
    s.OnAttributePage();
    s.Plus(0, 5);
    if (c.typed) {
      s.Name(c.name, c.nickname);
    } else {
      NewRoleForm->NameEditor->SetText(c.name);
      NewRoleForm->NicknameEditor->SetText(c.nickname);
    }
    ASSERT_EQ(NewRoleForm->NameEditor->Text, c.name);
    s.w.world.TakeQueued();
    s.w.Press(NewRoleForm->OkButton);
    if (c.message) {
      EXPECT_EQ(MessageForm->Text, c.message);
      EXPECT_TRUE(MessageForm->Visible);
      EXPECT_FALSE(NewRoleForm->Submitted);
      EXPECT_TRUE(s.w.world.TakeQueued().empty());
    } else {
      EXPECT_FALSE(MessageForm->Visible);
      EXPECT_TRUE(NewRoleForm->Submitted);
      EXPECT_TRUE(MenuHandler->ModalOn);
      EXPECT_EQ(s.w.world.TakeQueuedHex(), session_test::ExpectedHex("[20] + uint8 1 + text \"" + c.name + "\""));
    }
  }
}

TEST(NewRoleWindow, PointsLeftAreToldAndTheNameCheckGoesOutOnce) {
  NewRoleScreen s;
  s.OnAttributePage();
  s.Plus(2, 4);
  s.Name("hero", "nick");
  s.w.world.TakeQueued();
  s.w.Press(NewRoleForm->OkButton);
  EXPECT_EQ(MessageForm->Text, kPointsLeft);
  EXPECT_TRUE(s.w.world.TakeQueued().empty());
  s.w.CloseMessage();

  // A bad name is told before the points.
  NewRoleForm->NameEditor->SetText("he!ro");
  s.w.Press(NewRoleForm->OkButton);
  EXPECT_EQ(MessageForm->Text, kBadName);
  s.w.CloseMessage();
  NewRoleForm->NameEditor->SetText("hero");

  s.Plus(2);
  s.w.Press(NewRoleForm->OkButton);
  EXPECT_EQ(s.w.world.TakeQueuedHex(), session_test::ExpectedHex("[20] + uint8 1 + text \"hero\""));
  // Input waits for the answer; a second OK does nothing.
  s.w.Press(NewRoleForm->OkButton);
  NewRoleForm->Submit();
  EXPECT_TRUE(s.w.world.TakeQueued().empty());

  // The name is taken: OK works again.
  s.w.Stage().DispatchMessage(37, Bytes({1}));
  EXPECT_FALSE(NewRoleForm->Submitted);
  EXPECT_EQ(MessageForm->Text, "此名字已有人使用");
  s.w.CloseMessage();
  EXPECT_FALSE(MenuHandler->ModalOn);
  s.w.Press(NewRoleForm->OkButton);
  EXPECT_EQ(s.w.world.TakeQueuedHex(), session_test::ExpectedHex("[20] + uint8 1 + text \"hero\""));
}

TEST(NewRoleWindow, TheCreationRequestCarriesEveryChoice) {
  NewRoleScreen s({1, 2, 3, 4, 5, 6, 7});
  s.w.Click(120, 522);  // birthplace 3304
  s.Plus(0, 2);
  s.Plus(6, 3);
  s.w.Press(NewRoleForm->BodyKind2Button);
  s.w.Press(NewRoleForm->PortraitNextButton);
  s.w.Press(NewRoleForm->FigureNextButton);
  s.w.Press(NewRoleForm->FigureNextButton);
  s.w.Press(NewRoleForm->FigureNextButton);
  s.Choose(NewRoleForm->MonthButton, MonthPop, 11);
  s.Choose(NewRoleForm->DayButton, DatePop, 30);
  EXPECT_EQ(DatePop->Grid.Count, 30);
  s.Name("abcd", "nick12");
  s.w.Press(NewRoleForm->OkButton);
  s.w.world.TakeQueued();
  s.w.Stage().DispatchMessage(37, Bytes({0}));

  std::string payload;
  NewRoleForm->BuildCreatePayload(payload);
  const std::string expected = Bytes({0xE8, 0x0C, 4}) + "abcd" + Bytes({6}) + "nick12" +
                               Bytes({3, 2, 3, 4, 5, 6, 10, 129, 132, 11, 30});
  EXPECT_EQ(payload.size(), 25u);
  EXPECT_EQ(testing_support::ToHex(payload), testing_support::ToHex(expected));
  // The creation request, after the client check, with the name check's slot.
  const std::vector<std::string> sent = s.w.world.TakeQueued();
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(testing_support::ToHex(sent.back()), testing_support::ToHex(Bytes({0x19, 1}) + expected));
}
