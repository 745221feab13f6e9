#include "windows/sects/TDru_MyFactionFeature.h"

#include <limits>
#include <utility>

#include "core/FileLog.h"
#include "core/Lifetime.h"
#include "media/TRect.h"
#include "media/Tqo_CachePicDB.h"
#include "requests/Tqo_MsgSender.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "world/social/SectStatusRecord.h"

TDru_MyFactionFeature* Dru_MyFactionFeature = nullptr;

namespace my_faction_feature {

using W = TDru_MyFactionFeature;

constexpr int32_t kColumnKinds = 5;
constexpr int32_t kRowTop = 30, kRowPitch = 27;
constexpr int32_t kButtonSize = 15;
constexpr int32_t kRaiseX[2] = {128, 273};
constexpr int32_t kLowerX[2] = {148, 293};
constexpr int32_t kLabelX[2] = {28, 173};
constexpr int32_t kValueRight[2] = {110, 255};
constexpr int32_t kBoxWidth = 60, kBoxHeight = 20, kBoxRightMargin = 4, kBoxRaise = 2;
constexpr TRect kBoxRect{0, 0, kBoxWidth, kBoxHeight};
constexpr int32_t kPointsX = 28, kPointsY = 172;
constexpr uint16_t kPointsColour = W::kNormalColour;
constexpr int32_t kCharWidth = 8;

constexpr int32_t ColumnOf(int32_t index) { return index / kColumnKinds; }
constexpr int32_t RowY(int32_t index) { return kRowTop + kRowPitch * (index % kColumnKinds); }

// The raise and lower buttons of kind index + 1, tagged with the kind.
template <size_t I>
constexpr TChildDecl RaiseRow() {
  constexpr auto i = static_cast<int32_t>(I);
  return {.Kind = TChildKind::AddButton, .Picture = {"new005"},
          .Bounds = {kRaiseX[ColumnOf(i)], RowY(i), kButtonSize, kButtonSize}, .Tag = i + 1,
          .Slot = ChildSlotAt<&W::RaiseButtons, I>, .Event = Call<&W::Raise>};
}
template <size_t I>
constexpr TChildDecl LowerRow() {
  constexpr auto i = static_cast<int32_t>(I);
  return {.Kind = TChildKind::AddButton, .Picture = {"new006"},
          .Bounds = {kLowerX[ColumnOf(i)], RowY(i), kButtonSize, kButtonSize}, .Tag = i + 1,
          .Slot = ChildSlotAt<&W::LowerButtons, I>, .Event = Call<&W::Lower>};
}
template <size_t... I>
constexpr std::array<TChildDecl, 2 * sizeof...(I) + 3> Children(std::index_sequence<I...>) {
  return {{RaiseRow<I>()..., LowerRow<I>()...,
           {.Kind = TChildKind::Button, .Picture = {"yes001"}, .Bounds = {206, 170, 48, 20},
            .Slot = ChildSlot<&W::OkButton>, .Event = Call<&W::Confirm>},
           {.Kind = TChildKind::Button, .Picture = {"yes002"}, .Bounds = {261, 170, 48, 20},
            .Slot = ChildSlot<&W::RevertButton>, .Event = Call<&W::Revert>},
           {.Kind = TChildKind::CloseButton, .Picture = {"cls002"}, .Bounds = {320, 17, 16, 16},
            .Slot = ChildSlot<&W::CloseButton>, .Event = Call<&W::CloseWindow>}}};
}

const auto kFeatureChildren = Children(std::make_index_sequence<kSectFeatureCount>());

bool ValidKind(int32_t kind) { return kind >= 1 && kind <= kSectFeatureCount; }
size_t Index(int32_t kind) { return static_cast<size_t>(kind - 1); }

// Byte `at` of the payload, 0 past its end.
uint8_t ByteAt(const std::string& data, size_t at) {
  return at < data.size() ? static_cast<uint8_t>(data[at]) : 0;
}

}  // namespace my_faction_feature

TDru_MyFactionFeature::TDru_MyFactionFeature() {
  using namespace my_faction_feature;
  SetBounds(kLeft, kTop, kWidth, kHeight);
  PictureId = UiPicture("amuse21");
  boxPicture_ = UiPicture("myteam06");
  BuildChildren(this, kFeatureChildren.data(), kFeatureChildren.size());
  if (CloseButton) CloseButton->HidesOwner = false;
  Colours.fill(kNormalColour);
}

void TDru_MyFactionFeature::Open(int32_t kind, const std::string& data) {
  using namespace my_faction_feature;
  if (const TSectFeatureValues* preset = SectFeaturePresets(kind)) {
    FreePoints = kFoundingPoints;
    Values = *preset;
  } else {
    std::string payload = data;
    if (kind != 0) {
      WriteErrorLog("sect features: founding kind " + std::to_string(kind) + " has no preset, the values start at 0");
      payload.clear();
    }
    FreePoints = ByteAt(payload, 0);
    for (size_t i = 0; i < Values.size(); ++i) {
      const auto low = ByteAt(payload, 1 + 2 * i), high = ByteAt(payload, 2 + 2 * i);
      Values[i] = static_cast<int16_t>(static_cast<uint16_t>(low | high << 8));
    }
  }
  OpeningPoints = FreePoints;
  OpeningValues = Values;
  Colours.fill(kNormalColour);
  ShowRaiseButtons(FreePoints > 0);
  ShowLowerButtons(false);
  if (!MenuHandler) return SetVisible(true);
  MenuHandler->SetFocus(this);
  MenuHandler->SetModal(true, this);
}

void TDru_MyFactionFeature::ShowRaiseButtons(bool shown) {
  for (Tqo_AddButton* button : RaiseButtons) SetAddButtonEnabled(button, shown);
}

void TDru_MyFactionFeature::ShowLowerButtons(bool shown) {
  for (Tqo_AddButton* button : LowerButtons) SetAddButtonEnabled(button, shown);
}

void TDru_MyFactionFeature::Raise(int32_t kind) {
  using namespace my_faction_feature;
  if (closing_ || !ValidKind(kind) || FreePoints == 0) return;
  const size_t i = Index(kind);
  // A value at the top of its 16-bit field would wrap around when sent.
  if (Values[i] == std::numeric_limits<int16_t>::max()) return;
  ++Values[i];
  --FreePoints;
  Colours[i] = kRaisedColour;
  if (Values[i] > OpeningValues[i]) SetAddButtonEnabled(LowerButtons[i], true);
  if (FreePoints == 0) ShowRaiseButtons(false);
}

void TDru_MyFactionFeature::Lower(int32_t kind) {
  using namespace my_faction_feature;
  if (closing_ || !ValidKind(kind)) return;
  const size_t i = Index(kind);
  if (Values[i] <= OpeningValues[i]) return;
  --Values[i];
  ++FreePoints;
  if (Values[i] == OpeningValues[i]) {
    Colours[i] = kNormalColour;
    SetAddButtonEnabled(LowerButtons[i], false);
  }
  if (FreePoints > 0) ShowRaiseButtons(true);
}

void TDru_MyFactionFeature::Confirm() {
  if (closing_) return;
  OpeningValues = Values;
  if (MsgSender) MsgSender->SendSectFeatures(FreePoints, Values);
  CloseWindow();
}

void TDru_MyFactionFeature::Revert() {
  using namespace my_faction_feature;
  if (closing_) return;
  FreePoints = OpeningPoints;
  Values = OpeningValues;
  if (FreePoints == 0) return;
  ShowRaiseButtons(true);
  ShowLowerButtons(false);
  Colours.fill(kNormalColour);
}

void TDru_MyFactionFeature::CloseWindow() {
  if (closing_) return;
  closing_ = true;
  WithdrawWindow(this);
  if (Dru_MyFactionFeature == this) FreeGlobalLater(Dru_MyFactionFeature);
}

int16_t TDru_MyFactionFeature::Value(int32_t kind) const {
  using namespace my_faction_feature;
  return ValidKind(kind) ? Values[Index(kind)] : 0;
}

void TDru_MyFactionFeature::Draw(const TPaintContext& ctx) {
  using namespace my_faction_feature;
  if (CachePicDB) CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
  for (int32_t i = 0; i < kSectFeatureCount; ++i) {
    const int32_t column = ColumnOf(i), y = Top + RowY(i);
    const int32_t right = Left + kValueRight[column];
    if (CachePicDB)
      CachePicDB->DrawPictureRect(boxPicture_, ctx.Target, right + kBoxRightMargin - kBoxWidth, y - kBoxRaise,
                                  kBoxRect, 1);
    DrawWidgetText(ctx.Target, 0, Left + kLabelX[column], y, SectFeatureKinds[static_cast<size_t>(i)], kLabelColour, 0, true);
    const std::string value = std::to_string(Values[static_cast<size_t>(i)]);
    const auto width = static_cast<int32_t>(value.size()) * kCharWidth;
    DrawWidgetText(ctx.Target, 0, right - width, y, value, Colours[static_cast<size_t>(i)], 0, true);
  }
  DrawWidgetText(ctx.Target, 0, Left + kPointsX, Top + kPointsY, "点数", kLabelColour, 0, true);
  const std::string points = std::to_string(FreePoints);
  DrawWidgetText(ctx.Target, 0, Left + kValueRight[0] - static_cast<int32_t>(points.size()) * kCharWidth,
                 Top + kPointsY, points, kPointsColour, 0, true);
}

void TDru_MyFactionFeature::Paint(const TPaintContext& ctx) {
  if (!Visible || closing_) return;
  PaintWindow(ctx);
}
