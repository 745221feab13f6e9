#include "windows/character/Tqo_InpowerForm.h"

#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "requests/Tqo_MsgSender.h"
#include "session/TNoteLog.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "world/role/Tqo_Role.h"

Tqo_InpowerForm* InpowerForm = nullptr;

namespace {

constexpr int32_t kCellLeft = 20, kCellTop = 45, kColumnStep = 110, kRowStep = 20;
constexpr int32_t kInpowerFormCellWidth = 96, kInpowerFormCellHeight = 16;
constexpr uint16_t kHoverColour = 0x07E0, kHoverSecond = 0x001F;
constexpr uint16_t kChosenColour = 0xF800;
constexpr uint16_t kPlainColour = 0x0841;

constexpr const char* kInpowerFormLabels[Tqo_InpowerForm::kCells] = {"一成功力", "二成功力", "三成功力", "四成功力", "五成功力",
                                                          "六成功力", "七成功力", "八成功力", "九成功力", "十成功力"};

const TChildDecl kInpowerFormChildren[] = {
    {.Kind = TChildKind::ModalButton, .Picture = {"yes001"}, .Bounds = {50, 155, 48, 20},
     .Slot = ChildSlot<&Tqo_InpowerForm::OkButton>, .Event = Call<&Tqo_InpowerForm::Apply>},
    {.Kind = TChildKind::ModalButton, .Picture = {"yes002"}, .Bounds = {135, 155, 48, 20},
     .Slot = ChildSlot<&Tqo_InpowerForm::CancelButton>},
};

int32_t CellLeft(int32_t cell) { return kCellLeft + kColumnStep * ((cell - 1) % 2); }
int32_t CellTop(int32_t cell) { return kCellTop + kRowStep * ((cell - 1) / 2); }

}  // namespace

Tqo_InpowerForm::Tqo_InpowerForm() {
  SetBounds(290, 220, 238, 200);
  SetBorderWidth(8);
  UseBorderSet3();
  PictureId = UiPicture("add003");
  BuildChildren(this, kInpowerFormChildren);
}

void Tqo_InpowerForm::LoadSetting() { Chosen = Role ? Role->InnerForceSetting : 0; }

int32_t Tqo_InpowerForm::CellAt(int32_t x, int32_t y) {
  for (int32_t cell = 1; cell <= kCells; ++cell) {
    const int32_t left = CellLeft(cell), top = CellTop(cell);
    if (x >= left && x <= left + kInpowerFormCellWidth && y >= top && y <= top + kInpowerFormCellHeight) return cell;
  }
  return 0;
}

std::string Tqo_InpowerForm::CellLabel(int32_t cell) { return cell >= 1 && cell <= kCells ? kInpowerFormLabels[cell - 1] : ""; }

void Tqo_InpowerForm::Apply() {
  if (!Role || Chosen == Role->InnerForceSetting) return;
  if (MsgSender) MsgSender->SendInnerPower(Chosen);
  if (NoteLog) NoteLog->AddSystemMessage("设定内力为" + CellLabel(Chosen / 10), 0);
  Role->InnerForceSetting = Chosen;
}

void Tqo_InpowerForm::MouseDown(uint8_t, uint8_t, int32_t x, int32_t y) {
  // The cells count from the window's corner; the press is a screen point.
  if (const int32_t cell = CellAt(x - Left, y - Top); cell != 0) Chosen = static_cast<uint8_t>(10 * cell);
}

void Tqo_InpowerForm::Draw(const TPaintContext& ctx) {
  if (CachePicDB) CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
  if (!ChineseText) return;
  ChineseText->DrawText(Left + 20, Top + 25, 1, ctx.Target, "设定内力成数", 18, 96, 0, kPlainColour, 0);
  const int32_t hovered = MenuHandler ? CellAt(MenuHandler->MouseX - Left, MenuHandler->MouseY - Top) : 0;
  for (int32_t cell = 1; cell <= kCells; ++cell) {
    uint16_t second = 0, colour = kPlainColour;
    if (cell == hovered) {
      second = kHoverColour;
      colour = kHoverSecond;
    } else if (cell == Chosen / 10) {
      colour = kChosenColour;
    }
    ChineseText->DrawText(Left + CellLeft(cell), Top + CellTop(cell), 1, ctx.Target, kInpowerFormLabels[cell - 1], 18, 128, second,
                          colour, 0);
  }
}

void Tqo_InpowerForm::Paint(const TPaintContext& ctx) { PaintWindow(ctx); }
