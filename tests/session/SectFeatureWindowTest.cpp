// The sect's feature window through the sect messages: the founder's
// preset rows, the server's feature payload (short ones too), raising and
// lowering with the buttons shown and hidden, revert, OK's request and the
// close box.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FamilyWorld.h"
#include "core/Lifetime.h"
#include "platform/Input.h"
#include "support/ScreenInput.h"
#include "testkit/StagePictures.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/sects/TDru_MyFactionFeature.h"
#include "world/social/SectFeaturePresets.h"
#include "world/role/Tqo_Role.h"

namespace sect_feature_window_test {

using namespace family_test;

using F = TDru_MyFactionFeature;
constexpr uint16_t kSect = 300;

// The raise and lower buttons take the mouse over their pictures' opaque
// pixels: three 15 x 15 frames each.
std::vector<testkit::UiPicture> ButtonPictures() {
  return {testkit::UiPicture("new005", 45, 15, 0x07E0), testkit::UiPicture("new006", 45, 15, 0xF800)};
}

class SectFeatureWindow : public FamilyWorld {
 protected:
  SectFeatureWindow() { session_test::UseMenuPictures(world, ButtonPictures()); }
  ~SectFeatureWindow() override { FreeGlobal(&Dru_MyFactionFeature); }
  // The founding notice of the own player with a founding kind.
  F& Found(int kind) {
    FreeGlobal(&Dru_MyFactionFeature);
    Send(191, B(1) + Le32(kOwnId) + Le16(kSect) + B(kind) + "Iron");
    EXPECT_NE(Dru_MyFactionFeature, nullptr);
    return *Dru_MyFactionFeature;
  }
  // The feature answer [191] 20 with the payload.
  F& Answer(const std::string& payload) {
    Send(191, B(20) + payload);
    EXPECT_NE(Dru_MyFactionFeature, nullptr);
    return *Dru_MyFactionFeature;
  }
  static std::string Payload(int free, const TSectFeatureValues& values) {
    std::string p = B(free);
    for (const int16_t v : values) p += Le16(static_cast<uint16_t>(v));
    return p;
  }
  static void Press(Tqo_Button* button) {
    ASSERT_NE(button, nullptr);
    testing_support::ClickIn(*button, 1, 1);
  }
  static void PressRaise(F& w, int kind) { Press(w.RaiseButtons[static_cast<size_t>(kind - 1)]); }
  static void PressLower(F& w, int kind) { Press(w.LowerButtons[static_cast<size_t>(kind - 1)]); }
  // A raise or lower button is shown while it takes presses; kind 1..10.
  static bool RaiseShown(const F& w, int kind) { return w.RaiseButtons[static_cast<size_t>(kind - 1)]->Enabled; }
  static bool LowerShown(const F& w, int kind) { return w.LowerButtons[static_cast<size_t>(kind - 1)]->Enabled; }
  static int16_t ValueOf(const F& w, int kind) { return w.Values[static_cast<size_t>(kind - 1)]; }
  static uint16_t ColourOf(const F& w, int kind) { return w.Colours[static_cast<size_t>(kind - 1)]; }
  static int RaiseShownCount(const F& w) {
    int n = 0;
    for (int k = 1; k <= kSectFeatureCount; ++k) n += RaiseShown(w, k) ? 1 : 0;
    return n;
  }
  static int LowerShownCount(const F& w) {
    int n = 0;
    for (int k = 1; k <= kSectFeatureCount; ++k) n += LowerShown(w, k) ? 1 : 0;
    return n;
  }
};

TEST_F(SectFeatureWindow, AFounderOfKindSevenSeesItsPresetRowAndTenPoints) {
  F& w = Found(7);
  EXPECT_TRUE(w.Visible);
  EXPECT_EQ(MenuHandler->ModalWindow, &w);
  EXPECT_EQ(ValueOf(w, 1), -50);
  EXPECT_EQ(ValueOf(w, 2), 20);
  for (int k = 3; k <= 10; ++k) EXPECT_EQ(ValueOf(w, k), -30) << k;
  EXPECT_EQ(w.FreePoints, 10);
  EXPECT_EQ(w.OpeningPoints, 10);
  EXPECT_EQ(RaiseShownCount(w), 10);
  EXPECT_EQ(LowerShownCount(w), 0);
  EXPECT_EQ(w.LowerButtons[0]->FrameIndex, Tqo_Button::kDisabledFrame);
}

TEST_F(SectFeatureWindow, EveryFoundingKindStartsFromItsRowAndOthersFromNothing) {
  for (int kind = 1; kind <= kSectFoundingKinds; ++kind) {
    F& w = Found(kind);
    ASSERT_NE(SectFeaturePresets(kind), nullptr);
    EXPECT_EQ(w.Values, *SectFeaturePresets(kind)) << kind;
    EXPECT_EQ(w.OpeningValues, *SectFeaturePresets(kind)) << kind;
    EXPECT_EQ(w.FreePoints, 10) << kind;
  }
  EXPECT_EQ((*SectFeaturePresets(12))[1], -50);
  EXPECT_EQ((*SectFeaturePresets(9))[0], 20);
  EXPECT_EQ((*SectFeaturePresets(6))[0], -30);
  // A kind without a row: no points, zero values, every button hidden.
  for (const int kind : {0, 13, 255}) {
    F& w = Found(kind);
    EXPECT_EQ(w.Values, TSectFeatureValues{}) << kind;
    EXPECT_EQ(w.FreePoints, 0) << kind;
    EXPECT_EQ(RaiseShownCount(w) + LowerShownCount(w), 0) << kind;
  }
  EXPECT_EQ(SectFeaturePresets(0), nullptr);
  EXPECT_EQ(SectFeaturePresets(13), nullptr);
}

TEST_F(SectFeatureWindow, OnePointRaisedHidesTheRaiseButtonsAndLoweredShowsThemAgain) {
  F& w = Answer(Payload(1, {5, -3, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(RaiseShownCount(w), 10);
  PressRaise(w, 2);
  EXPECT_EQ(ValueOf(w, 2), -2);
  EXPECT_EQ(w.FreePoints, 0);
  EXPECT_EQ(ColourOf(w, 2), F::kRaisedColour);
  EXPECT_EQ(RaiseShownCount(w), 0);
  EXPECT_TRUE(LowerShown(w, 2));
  EXPECT_EQ(LowerShownCount(w), 1);
  PressRaise(w, 3);  // hidden: nothing
  EXPECT_EQ(ValueOf(w, 3), 0);
  PressLower(w, 2);
  EXPECT_EQ(ValueOf(w, 2), -3);
  EXPECT_EQ(w.FreePoints, 1);
  EXPECT_EQ(ColourOf(w, 2), F::kNormalColour);
  EXPECT_EQ(RaiseShownCount(w), 10);
  EXPECT_EQ(LowerShownCount(w), 0);
}

TEST_F(SectFeatureWindow, AValueIsNeverLoweredBelowItsOpeningValue) {
  F& w = Answer(Payload(4, {7, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  PressLower(w, 1);  // hidden, and below the opening value
  w.Lower(1);
  EXPECT_EQ(ValueOf(w, 1), 7);
  EXPECT_EQ(w.FreePoints, 4);
  PressRaise(w, 1);
  PressRaise(w, 1);
  EXPECT_EQ(ValueOf(w, 1), 9);
  EXPECT_EQ(ColourOf(w, 1), F::kRaisedColour);
  PressLower(w, 1);
  EXPECT_EQ(ColourOf(w, 1), F::kRaisedColour);  // still above its opening value
  EXPECT_TRUE(LowerShown(w, 1));
  PressLower(w, 1);
  EXPECT_FALSE(LowerShown(w, 1));
  w.Lower(1);
  EXPECT_EQ(ValueOf(w, 1), 7);
  EXPECT_EQ(w.FreePoints, 4);
  w.Lower(0);
  w.Raise(11);
  EXPECT_EQ(w.FreePoints, 4);
}

TEST_F(SectFeatureWindow, OkSendsThePointsLeftAndTheValuesAndCloses) {
  world.TakeQueued();
  F& w = Answer(Payload(5, {-50, 20, -30, -30, -30, -30, -30, -30, -30, -30}));
  PressRaise(w, 1);
  PressRaise(w, 10);
  Press(w.OkButton);
  EXPECT_EQ(world.TakeQueuedHex(),
            Lines{"A1 14 03 CF FF 14 00 E2 FF E2 FF E2 FF E2 FF E2 FF E2 FF E2 FF E3 FF"});
  EXPECT_EQ(Dru_MyFactionFeature, nullptr);
  EXPECT_NE(MenuHandler->ModalWindow, &w);
}

TEST_F(SectFeatureWindow, RevertRestoresTheOpeningPointsAndValues) {
  F& w = Found(1);
  PressRaise(w, 3);
  PressRaise(w, 3);
  PressRaise(w, 5);
  EXPECT_EQ(w.FreePoints, 7);
  Press(w.RevertButton);
  EXPECT_EQ(w.FreePoints, 10);
  EXPECT_EQ(w.Values, *SectFeaturePresets(1));
  EXPECT_EQ(ColourOf(w, 3), F::kNormalColour);
  EXPECT_EQ(RaiseShownCount(w), 10);
  EXPECT_EQ(LowerShownCount(w), 0);
}

TEST_F(SectFeatureWindow, NoFreePointsShowsTheValuesOnlyWithEveryButtonHidden) {
  F& w = Answer(Payload(0, {1, 2, 3, 4, 5, 6, 7, 8, 9, -10}));
  EXPECT_EQ(ValueOf(w, 10), -10);
  EXPECT_EQ(RaiseShownCount(w) + LowerShownCount(w), 0);
  for (size_t i = 0; i < 10; ++i) {
    EXPECT_EQ(w.RaiseButtons[i]->FrameIndex, Tqo_Button::kDisabledFrame);
    EXPECT_EQ(w.LowerButtons[i]->FrameIndex, Tqo_Button::kDisabledFrame);
  }
  PressRaise(w, 4);
  EXPECT_EQ(ValueOf(w, 4), 4);
}

TEST_F(SectFeatureWindow, AShortPayloadReadsAsFarAsItGoes) {
  const struct {
    std::string payload;
    int free;
    int16_t first, second;
  } cases[] = {
      {"", 0, 0, 0},
      {B(6), 6, 0, 0},
      {B(2) + Le16(0xFFCE), 2, -50, 0},
      {B(2) + Le16(12) + B(0x34), 2, 12, 0x34},  // half a value: its missing byte is 0
      {Payload(9, {1, 2}) + "trailing", 9, 1, 2},
  };
  for (const auto& c : cases) {
    FreeGlobal(&Dru_MyFactionFeature);
    F& w = Answer(c.payload);
    EXPECT_EQ(w.FreePoints, c.free) << c.payload.size();
    EXPECT_EQ(ValueOf(w, 1), c.first) << c.payload.size();
    EXPECT_EQ(ValueOf(w, 2), c.second) << c.payload.size();
    for (int k = 3; k <= 10; ++k) EXPECT_EQ(ValueOf(w, k), 0);
  }
}

TEST_F(SectFeatureWindow, AnAnswerWhileTheWindowIsOpenIsIgnored) {
  F& w = Answer(Payload(2, {}));
  PressRaise(w, 6);
  Answer(Payload(9, {100}));
  EXPECT_EQ(Dru_MyFactionFeature, &w);
  EXPECT_EQ(w.FreePoints, 1);
  EXPECT_EQ(ValueOf(w, 6), 1);
  EXPECT_EQ(ValueOf(w, 1), 0);
}

TEST_F(SectFeatureWindow, TheCloseBoxSendsNothing) {
  world.TakeQueued();
  F& w = Answer(Payload(3, {}));
  PressRaise(w, 1);
  Press(w.CloseButton);
  EXPECT_EQ(Dru_MyFactionFeature, nullptr);
  EXPECT_TRUE(world.TakeQueued().empty());
}

TEST_F(SectFeatureWindow, AValueAtTheTopOfItsFieldIsNotRaised) {
  F& w = Answer(Payload(2, {32767, 32766}));
  w.Raise(1);
  EXPECT_EQ(ValueOf(w, 1), 32767);
  EXPECT_EQ(w.FreePoints, 2);
  w.Raise(2);
  EXPECT_EQ(ValueOf(w, 2), 32767);
  EXPECT_EQ(w.FreePoints, 1);
}

}  // namespace sect_feature_window_test
