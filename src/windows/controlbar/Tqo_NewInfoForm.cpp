#include "windows/controlbar/Tqo_NewInfoForm.h"

#include "media/CharacterSet.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "windows/sects/TDru_Simulate.h"

Tqo_NewInfoForm* NewInfoForm = nullptr;

namespace {

constexpr int32_t kNewInfoFormItemWidth = 64;
constexpr int32_t kNewInfoFormItemHeight = 16;
constexpr int32_t kNewInfoFormLineHeight = 18;
constexpr int32_t kNewInfoFormWrap = 128;
constexpr uint16_t kNewInfoFormHoverText = 0x001F;
constexpr uint16_t kNewInfoFormHoverBack = 0x07E0;
constexpr uint16_t kSelectedText = 0xF800;
constexpr uint16_t kNewInfoFormText = 0x0841;

const char* const kTopicNames[Tqo_NewInfoForm::kTopics] = {"注意事项", "新手说明", "门派介绍", "武功介面", "装备介面",
                                                           "指令介面", "系统介面", "学习武功", "生活技能", "安全交易",
                                                           "商店买卖", "物品拍卖", "组织说明"};

const TChildDecl kNewInfoFormChildren[] = {
    {.Kind = TChildKind::Button, .Picture = {"yes001"}, .Bounds = {50, 165, 48, 20},
     .Slot = ChildSlot<&Tqo_NewInfoForm::OkButton>, .Event = Call<&Tqo_NewInfoForm::ShowTopic>},
    {.Kind = TChildKind::ModalButton, .Picture = {"yes002"}, .Bounds = {135, 165, 48, 20},
     .Slot = ChildSlot<&Tqo_NewInfoForm::CancelButton>},
};

int32_t NewInfoFormItemX(int32_t item) { return item % 2 == 1 ? 30 : 130; }
int32_t NewInfoFormItemY(int32_t item) { return 25 + 20 * ((item - 1) / 2); }

}  // namespace

Tqo_NewInfoForm::Tqo_NewInfoForm() {
  SetBounds(290, 180, 238, 210);
  SetBorderWidth(8);
  UseBorderSet3();
  PictureId = UiPicture("add005");
  BuildChildren(this, kNewInfoFormChildren);
}

std::string Tqo_NewInfoForm::PageName() const {
  std::string name;
  if (SelectedTopic == 1) name = "n201";
  else if (SelectedTopic == kSectTopic) name = "n003_" + std::to_string(PageIndex + 1);
  else if (SelectedTopic <= 8) name = "n00" + std::to_string(SelectedTopic + 1) + "_1";
  else name = "n0" + std::to_string(SelectedTopic + 1) + "_1";
  if (IsSimplifiedChinese(false)) name += "s";
  return name;
}

void Tqo_NewInfoForm::LoadPage() { PagePicture = CachePicDB ? CachePicDB->FindFullScreenPicture(PageName()) : -1; }

void Tqo_NewInfoForm::ShowTopic() {
  if (SelectedTopic == kGuideKind) {
    // This page is read in the rules guide instead of a picture.
    SetVisible(false);
    OpenGuide();
    return;
  }
  ShowingPage = 1;
  LoadPage();
}

int32_t Tqo_NewInfoForm::ItemAt(int32_t x, int32_t y) const {
  for (int32_t item = 1; item <= kTopics; ++item) {
    const int32_t left = Left + NewInfoFormItemX(item), top = Top + NewInfoFormItemY(item);
    if (x >= left && y >= top && x < left + kNewInfoFormItemWidth && y < top + kNewInfoFormItemHeight) return item;
  }
  return 0;
}

void Tqo_NewInfoForm::Draw(const TPaintContext& ctx) {
  if (ShowingPage) return;
  if (CachePicDB) CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
  if (!ChineseText) return;
  const int32_t hovered = ItemAt(ctx.MouseX, ctx.MouseY);
  for (int32_t item = 1; item <= kTopics; ++item) {
    uint16_t text = kNewInfoFormText, back = 0;
    if (item == hovered) {
      text = kNewInfoFormHoverText;
      back = kNewInfoFormHoverBack;
    } else if (item - 1 == SelectedTopic) {
      text = kSelectedText;
    }
    ChineseText->DrawText(Left + NewInfoFormItemX(item), Top + NewInfoFormItemY(item), 1, ctx.Target, kTopicNames[item - 1], kNewInfoFormLineHeight,
                          kNewInfoFormWrap, back, text, 0);
  }
}

void Tqo_NewInfoForm::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  PaintWindow(ctx);
  if (!ShowingPage) return;
  // The page covers the screen and takes every click.
  ctx.Claim(this);
  if (CachePicDB) CachePicDB->DrawFullScreenPicture(PagePicture, ctx.Target);
}

void Tqo_NewInfoForm::TurnPage() {
  if (SelectedTopic == kSectTopic && PageIndex < kSectPages - 1) {
    ++PageIndex;
    LoadPage();
    return;
  }
  ShowingPage = 0;
  PageIndex = 0;
}

void Tqo_NewInfoForm::MouseDown(uint8_t, uint8_t, int32_t x, int32_t y) {
  if (ShowingPage) {
    TurnPage();
    return;
  }
  if (const int32_t item = ItemAt(x, y)) SelectedTopic = item - 1;
}

void Tqo_NewInfoForm::RightMouseDown(uint8_t, uint8_t, int32_t, int32_t) {
  if (ShowingPage) TurnPage();
}
