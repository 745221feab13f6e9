#include "windows/controlbar/Tqo_DlgButton.h"

#include "net/Tqo_Commute.h"
#include "platform/Input.h"
#include "session/TProgramSettings.h"
#include "text/StringConstants.h"
#include "ui/TPaintContext.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "windows/gm/Trov_Warkind_19_Form.h"

namespace {

constexpr uint16_t kDlgButtonCaptionColour = 0xFFE0;
const auto& kNormalCaptions = ChatChannelNames;
const char kGmCaption[] = "天外飞仙";
const auto& kWcgCaptions = WcgChatChannelNames;

bool WcgOnly() { return Commute && Commute->WcgMode && !Commute->ContestMode; }

bool DlgButtonAnyEditionSwitch() {
  return ProgramSettings && (ProgramSettings->FeatureSwitch1 == 1 || ProgramSettings->FeatureSwitch2 == 1 ||
                             ProgramSettings->FeatureSwitch3 == 1);
}

}  // namespace

Tqo_DlgButton::Tqo_DlgButton(Tqo_GrBasic* parent) : Tqo_Button(parent) {
  TextColor = kDlgButtonCaptionColour;
  if (WcgOnly()) {
    for (size_t i = 0; i < std::size(kWcgCaptions); ++i) Captions[i] = kWcgCaptions[i];
  } else {
    for (size_t i = 0; i < std::size(kNormalCaptions); ++i) Captions[i] = kNormalCaptions[i];
    if (GmMode) Captions[8] = kGmCaption;
  }
  SetCaption(Captions[0]);
}

const std::string& Tqo_DlgButton::CaptionOf(int32_t index) const {
  static const std::string kNone;
  return index >= 0 && index < kCaptions ? Captions[static_cast<size_t>(index)] : kNone;
}

void Tqo_DlgButton::ShowChannel(int32_t index) {
  ChannelIndex = index;
  SetCaption(CaptionOf(index));
}

int32_t Tqo_DlgButton::LastIndex() {
  int32_t last = GmMode ? 8 : 7;
  if (WcgOnly()) last = 2;
  if (DlgButtonAnyEditionSwitch()) last = 6;
  return last;
}

void Tqo_DlgButton::Paint(const TPaintContext& ctx) {
  if (!Visible || ZeroBounds()) return;
  Draw(ctx);
  if (Contains(ctx.MouseX, ctx.MouseY)) ctx.Claim(this);
}

void Tqo_DlgButton::MouseDown(uint8_t button, uint8_t, int32_t, int32_t) {
  if (button != platform::mbLeft) return;
  ShowChannel(ChannelIndex >= LastIndex() ? 0 : ChannelIndex + 1);
  if (!MenuHandler) return;
  // The war-mode panel keeps a chat editor of its own while the bar is
  // hidden; its panel has none yet, so nothing is focused then.
  if (rov_Warkind_19_Form && !(ControlForm && ControlForm->Visible)) return;
  if (ControlForm && ControlForm->ChatEditor) MenuHandler->SetFocus(ControlForm->ChatEditor);
}
