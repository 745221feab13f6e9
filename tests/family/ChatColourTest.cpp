// The chat-colour window, its colour chooser and the channel hot-key
// window: the channels' rectangles, "重设", the palette and swatch picks,
// the editors' per-frame check, the preview in a 15-bit display, OK and
// Cancel, and the hot-key flags with the next-channel command.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "support/ScreenInput.h"
#include "commands/CommandTestSupport.h"
#include "core/Lifetime.h"
#include "media/Tqo_CachePicDB.h"
#include "platform/Input.h"
#include "session/TProgramSettings.h"
#include "session/Tqo_GameSet.h"
#include "testkit/MrgWriter.h"
#include "testkit/PictureEncoders.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/chat/TDru_ChannelHotKey.h"
#include "windows/chat/TDru_SelectColor.h"
#include "windows/chat/TDru_SetNoteColor.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/controlbar/Tqo_ControlForm.h"

namespace chat_colour_test {

using Chooser = TDru_SelectColor;
using ColourWindow = TDru_SetNoteColor;

// The palette picture: every pixel its own colour, (x * 131 + y * 7) & 0xFFFF.
uint16_t PalettePixel(int32_t x, int32_t y) { return static_cast<uint16_t>((x * 131 + y * 7) & 0xFFFF); }

class ChatColours : public command_test::CommandWorld {
 protected:
  ChatColours() {
    std::vector<uint16_t> pixels;
    for (int32_t y = 0; y < Chooser::kHeight; ++y)
      for (int32_t x = 0; x < Chooser::kWidth; ++x) pixels.push_back(PalettePixel(x, y));
    testkit::MrgWriter archive;
    EXPECT_TRUE(archive.Add("clr001", testkit::EncodePlainPic(Chooser::kWidth, Chooser::kHeight, pixels)));
    EXPECT_TRUE(archive.Write(data_.File("pic/menu2.mrg")));
    FreeGlobal(&CachePicDB);
    CreateGlobal(SurfaceLifetime(), CachePicDB, "CachePicDB", "pic\\menu.mrg");
    CreateGlobalWindow(Dru_SetNoteColor, "Dru_SetNoteColor", false);
    Dru_SetNoteColor->Open();
  }
  // The chooser opened for a channel and drawn once (a picture is read on
  // its first draw; the palette's pixels are read from it).
  void OpenChooser(int32_t channel) {
    PressColourWindow(150, 72 + 20 * channel + 4);
    Frame();
  }
  ~ChatColours() override { Rgb555Display = 0; }

  void PressColourWindow(int32_t x, int32_t y) {
    testing_support::ClickAt(Dru_SetNoteColor->Left + x, Dru_SetNoteColor->Top + y);
  }
  void PressChooser(int32_t x, int32_t y) {
    testing_support::ClickAt(Dru_SelectColor->Left + x, Dru_SelectColor->Top + y);
  }
  std::vector<std::string> Parts() const {
    return {Dru_SelectColor->RedEditor->Text, Dru_SelectColor->GreenEditor->Text, Dru_SelectColor->BlueEditor->Text};
  }
};

TEST_F(ChatColours, AChannelClickOpensTheChooserOnItsColourAndOkStoresAPickedPixelExactly) {
  GameSet->ChatColours[3] = 0x9FE0;
  OpenChooser(3);
  ASSERT_NE(Dru_SelectColor, nullptr);
  EXPECT_EQ(Dru_SetNoteColor->PickedChannel, 3);
  EXPECT_EQ(Dru_SelectColor->Channel, 3);
  EXPECT_EQ(MenuHandler->ModalWindow, Dru_SelectColor);
  EXPECT_EQ(Parts(), (std::vector<std::string>{"19", "63", "0"}));

  for (const auto& [x, y] : std::vector<std::pair<int32_t, int32_t>>{{80, 100}, {310 + 40 * 4 + 32, 70 + 40 * 5 + 1}}) {
    SCOPED_TRACE(x);
    PressChooser(x, y);
    const uint16_t pixel = PalettePixel(x, y);
    EXPECT_EQ(Dru_SelectColor->Colour, pixel);
    EXPECT_EQ(Parts(), (std::vector<std::string>{std::to_string(pixel >> 11), std::to_string((pixel >> 5) & 63),
                                                 std::to_string(pixel & 31)}));
  }
  // Between two swatches: nothing picked.
  const uint16_t before = Dru_SelectColor->Colour;
  PressChooser(310 + 35, 75);
  EXPECT_EQ(Dru_SelectColor->Colour, before);
  Frame();  // the editors agree with the colour: it stays exact
  EXPECT_EQ(Dru_SelectColor->Colour, before);
  testing_support::ClickCentreOf(*Dru_SelectColor->OkButton);
  EXPECT_EQ(GameSet->ChatColours[3], before);
  EXPECT_EQ(Dru_SelectColor, nullptr);
  EXPECT_EQ(MenuHandler->ModalWindow, Dru_SetNoteColor);  // handed back
  Frame();
}

TEST_F(ChatColours, CancelKeepsTheStoredColour) {
  GameSet->ChatColours[0] = 0x07FE;
  OpenChooser(0);
  PressChooser(100, 100);
  testing_support::ClickCentreOf(*Dru_SelectColor->CancelButton);
  EXPECT_EQ(GameSet->ChatColours[0], 0x07FE);
  EXPECT_EQ(Dru_SelectColor, nullptr);
  EXPECT_EQ(MenuHandler->ModalWindow, Dru_SetNoteColor);
}

TEST_F(ChatColours, TheEditorsAreCheckedEveryFrame) {
  GameSet->ChatColours[2] = 0x07E0;  // 0, 63, 0
  PressColourWindow(120, 72 + 40 + 2);
  ASSERT_NE(Dru_SelectColor, nullptr);
  // 40 empties the red editor on the next frame; in the green one it stays.
  Dru_SelectColor->RedEditor->SetText("40");
  Dru_SelectColor->GreenEditor->SetText("40");
  Frame();
  EXPECT_EQ(Dru_SelectColor->RedEditor->Text, "");
  EXPECT_EQ(Dru_SelectColor->GreenEditor->Text, "40");
  EXPECT_EQ(Dru_SelectColor->Colour, 40 * 32);  // the empty red reads 0
  Dru_SelectColor->RedEditor->SetText("31");
  Dru_SelectColor->BlueEditor->SetText("7");
  Frame();
  EXPECT_EQ(Dru_SelectColor->Colour, 31 * 2048 + 40 * 32 + 7);
  // The editors take digits only: a typed letter never arrives.
  Dru_SelectColor->BlueEditor->SetText("");
  testing_support::ClickCentreOf(*Dru_SelectColor->BlueEditor);
  ASSERT_EQ(MenuHandler->FocusWidget, Dru_SelectColor->BlueEditor);
  MenuHandler->KeyPress("x");
  EXPECT_EQ(Dru_SelectColor->BlueEditor->Text, "");
  Frame();
  testing_support::ClickCentreOf(*Dru_SelectColor->OkButton);
  EXPECT_EQ(GameSet->ChatColours[2], 31 * 2048 + 40 * 32);
}

TEST_F(ChatColours, TheResetTextRestoresTheEightDefaultsAndTheWindowStays) {
  for (int i = 0; i < 8; ++i) GameSet->ChatColours[static_cast<size_t>(i)] = 0x1234;
  GameSet->ChatColours[8] = 0x4321;
  PressColourWindow(250, 60);
  EXPECT_EQ(std::vector<uint16_t>(GameSet->ChatColours.begin(), GameSet->ChatColours.begin() + 9),
            (std::vector<uint16_t>{0x07FE, 0x07D2, 0x07E0, 0x9FE0, 0xFE04, 0xF01F, 0xFFE0, 0xF816, 0x4321}));
  EXPECT_NE(Dru_SetNoteColor, nullptr);
  EXPECT_EQ(Dru_SelectColor, nullptr);
  EXPECT_EQ(MenuHandler->ModalWindow, Dru_SetNoteColor);
  // The close box lies inside the window, so a press reaches it.
  EXPECT_TRUE(Dru_SetNoteColor->Contains(Dru_SetNoteColor->Left + 264 + 8, Dru_SetNoteColor->Top + 18));
  testing_support::ClickCentreOf(*Dru_SetNoteColor->CloseButton);

  EXPECT_EQ(Dru_SetNoteColor, nullptr);
  Frame();
}

TEST_F(ChatColours, InAFifteenBitDisplayThePreviewIsFiveFiveFiveWhileTheColourStaysFiveSixFive) {
  GameSet->ChatColours[5] = 0xF01F;
  PressColourWindow(120, 72 + 100 + 2);
  ASSERT_NE(Dru_SelectColor, nullptr);
  MoveTo(0, 0);
  const int32_t x = Dru_SelectColor->Left + 100, y = Dru_SelectColor->Top + 280;
  EXPECT_EQ(frame_.Pixel(x, y), 0xF01F);
  Rgb555Display = 1;
  Frame();
  EXPECT_EQ(Chooser::To555(0xF01F), (30 << 10) | (0 << 5) | 31);
  EXPECT_EQ(frame_.Pixel(x, y), Chooser::To555(0xF01F));
  EXPECT_EQ(Dru_SelectColor->Colour, 0xF01F);
  testing_support::ClickCentreOf(*Dru_SelectColor->OkButton);
  EXPECT_EQ(GameSet->ChatColours[5], 0xF01F);
}

// --- The channel hot key ----------------------------------------------------------------

class ChannelHotKey : public command_test::CommandWorld {
 protected:
  void Run(int32_t code) {
    Wait(1001);
    CommandForm->ExecuteCommand(code);
  }
  void Press(int32_t x, int32_t y) {
    testing_support::ClickIn(*Dru_ChannelHotKey, x, y);
  }
};

TEST_F(ChannelHotKey, OkCopiesTheEightFlagsAndTheNextChannelCommandSkipsACleared) {
  for (int i = 0; i < 8; ++i) GameSet->ChannelCycleFlags[static_cast<size_t>(i)] = 1;
  Run(1011);
  ASSERT_NE(Dru_ChannelHotKey, nullptr);
  EXPECT_EQ(MenuHandler->ModalWindow, Dru_ChannelHotKey);
  // Channel 1's text stands at (130, 50); its click rectangle starts 5
  // pixels higher, so 3 pixels above the text toggles it.
  Press(130 + 10, 50 - 3);
  Press(20 + 10, 50 + 40 + 2);  // channel 4
  EXPECT_EQ(Dru_ChannelHotKey->Flags[1], 0);
  EXPECT_EQ(Dru_ChannelHotKey->Flags[4], 0);
  EXPECT_EQ(GameSet->ChannelCycleFlags[1], 1);  // not before OK
  Press(20 + 10, 50 - 6);  // above every rectangle
  Press(20 + 97, 50);      // between the columns
  EXPECT_EQ(Dru_ChannelHotKey->Flags, (std::array<uint8_t, 8>{1, 0, 1, 1, 0, 1, 1, 1}));
  testing_support::ClickCentreOf(*Dru_ChannelHotKey->OkButton);
  EXPECT_EQ(std::vector<uint8_t>(GameSet->ChannelCycleFlags.begin(), GameSet->ChannelCycleFlags.begin() + 8),
            (std::vector<uint8_t>{1, 0, 1, 1, 0, 1, 1, 1}));
  Wait(300);
  Frame();
  EXPECT_FALSE(Dru_ChannelHotKey->Visible);
  EXPECT_FALSE(MenuHandler->ModalOn);

  ControlForm->SetChannel(0);
  Run(1010);
  EXPECT_EQ(ControlForm->SelectedChannel(), 2);  // 1 is cleared
  Run(1010);
  Run(1010);
  EXPECT_EQ(ControlForm->SelectedChannel(), 5);  // 4 is cleared
}

TEST_F(ChannelHotKey, CancelLeavesTheOptionsAlone) {
  GameSet->ChannelCycleFlags[0] = 1;
  Run(1011);
  Press(30, 52);
  EXPECT_EQ(Dru_ChannelHotKey->Flags[0], 0);
  testing_support::ClickCentreOf(*Dru_ChannelHotKey->CancelButton);
  EXPECT_EQ(GameSet->ChannelCycleFlags[0], 1);
  Wait(300);
  Frame();
  // A new command makes the window anew from the options.
  Run(1011);
  EXPECT_EQ(Dru_ChannelHotKey->Flags[0], 1);
  EXPECT_TRUE(Dru_ChannelHotKey->Visible);
}

}  // namespace chat_colour_test
