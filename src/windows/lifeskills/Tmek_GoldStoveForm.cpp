#include "windows/lifeskills/Tmek_GoldStoveForm.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string>
#include <vector>

#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/FurnaceWindowHooks.h"
#include "session/TNoteLog.h"
#include "session/TProgramSettings.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "world/items/ItemTable.h"
#include "world/crafting/TZil_ComPos.h"
#include "world/lifeskills/Tmek_HighLevelSkill.h"
#include "world/role/Tqo_Role.h"

Tmek_GoldStoveForm* mek_GoldStoveForm = nullptr;

namespace gold_stove {

using W = Tmek_GoldStoveForm;
using H = Tmek_HighLevelSkill;

constexpr std::array<const char*, H::kFurnaceRows> kRowTexts = {"第一级虚拟宝物", "第二级虚拟宝物", "第三级虚拟宝物",
                                                                  "第四级虚拟宝物", "第五级虚拟宝物", "第六级虚拟宝物"};
// The highlight beside a hovered row, by row.
constexpr std::array<int32_t, H::kFurnaceRows> kHighlightTops = {38, 69, 100, 130, 161, 192};
constexpr int32_t kIngredientLineHeight = 16, kIngredientTextX = 8, kIngredientTextY = 4;
constexpr int32_t kSpecialModeLevel = 20;
constexpr uint32_t kProgressStepMs = 1500;
constexpr int32_t kProgressPerStep = 110, kProgressDivisor = 100;
constexpr int32_t kLevelTextCentre = 132, kLevelTextY = 210, kByteWidth = 8;
constexpr int32_t kTextLineHeight = 16, kWrapWidth = 400;
constexpr uint16_t kTextColour = 31, kWhite = 0xFFFF;
constexpr const char* kCursorFile = "cursor\\Cur64_02.ani";
constexpr TRect kUpperStrip = Rect(0, 10, 262, 60), kLowerStrip = Rect(0, 292, 262, 312);
constexpr TRect kFrameLeft = Rect(0, 0, 230, 26), kFrameRight = Rect(292, 0, 302, 26);

const TChildDecl kChildren[] = {
    {.Kind = TChildKind::CloseButton, .Picture = {"cls002"}, .Bounds = {W::kCloseX, W::kCloseY, 16, 16},
     .Slot = ChildSlot<&W::CloseBox>, .Event = Call<&W::CloseInstance>},
    {.Kind = TChildKind::Button, .Picture = {"gstove4s", "gstove4"},
     .Bounds = {W::kComposeX, W::kComposeY, W::kComposeWidth, W::kComposeHeight}, .Slot = ChildSlot<&W::ComposeButton>,
     .Event = Call<&W::OpenRecipeList>},
};

uint8_t OwnKind() { return Role ? Role->AlchemyKind : 0; }
int32_t OwnLevel() { return Role ? Role->AlchemyLevel : 0; }

// The advanced equipment holds the item that composes by itself.
bool WearsAutoComposer() {
  if (!Role) return false;
  for (int32_t place = 1; place <= Tqo_Role::kEquipmentPlaces; ++place)
    if (Role->Equipment[static_cast<size_t>(place)].ItemId == W::kAutoComposeItem) return true;
  return false;
}

// The digits of a text as a count, held to the largest 32-bit count.
int32_t CountOf(const std::string& digits) {
  int64_t value = 0;
  for (char c : digits) {
    value = value * 10 + (c - '0');
    if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  }
  return static_cast<int32_t>(value);
}

// The furnace stops: not burning, no composition left, cursor and action
// mode back.
void StopLoop() {
  if (mek_GoldStoveForm) mek_GoldStoveForm->BurnStart = 0;
  if (mek_HighLevelSkill) mek_HighLevelSkill->StopFurnace();
}

}  // namespace gold_stove

Tmek_GoldStoveForm::Tmek_GoldStoveForm() {
  SetBounds(kLeft, kTop, kWidth, kHeight);
  SetBorderWidth(kBorder);
  PictureId = UiPicture("lote02");
  BuildChildren(this, gold_stove::kChildren);
  Caption = KindCaption(gold_stove::OwnKind());
  if (mek_HighLevelSkill) Product = mek_HighLevelSkill->FurnaceProduct;
}

void Tmek_GoldStoveForm::Open() {
  GlobalWindowOnce(mek_GoldStoveForm, "mek_GoldStoveForm").Show();
}

void Tmek_GoldStoveForm::Show() {
  if (!MenuHandler) return SetVisible(true);
  MenuHandler->SetFocus(this);
  MenuHandler->SetModal(true, this);
}

void Tmek_GoldStoveForm::CloseInstance() {
  if (closing_) return;
  closing_ = true;
  WithdrawWindow(this);
  if (mek_GoldStoveForm == this) FreeGlobalLater(mek_GoldStoveForm);
}

void Tmek_GoldStoveForm::CloseWithCursorReset() {
  if (mek_GoldStoveForm) mek_GoldStoveForm->CloseInstance();
  if (!Cursor) return;
  Cursor->SetKind(0);
  Cursor->SetActionMode(false);
}

std::string Tmek_GoldStoveForm::KindCaption(uint8_t kind) {
  if (kind == Tmek_HighLevelSkill::kToolAlchemy) return "<<炼工具>> ";
  if (kind == Tmek_HighLevelSkill::kPillAlchemy) return "<<炼丹>> ";
  return std::string();
}

const char* Tmek_GoldStoveForm::RowText(int32_t row) {
  if (row < 1 || row > Tmek_HighLevelSkill::kFurnaceRows) return "";
  return gold_stove::kRowTexts[static_cast<size_t>(row - 1)];
}

bool Tmek_GoldStoveForm::IsDigitText(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool Tmek_GoldStoveForm::SpecialLowLevel() const {
  return ProgramSettings && ProgramSettings->EditionFlag != 0 && gold_stove::OwnLevel() <= gold_stove::kSpecialModeLevel;
}

// --- Choosing a product ----------------------------------------------------------------------

void Tmek_GoldStoveForm::OpenRecipeList() {
  using namespace gold_stove;
  if (!Dru_Form || Dru_Form->Shown) return;
  TDru_Form& d = *Dru_Form;
  d.SetBounds(kListLeft, kListTop, kListWidth, kListHeight);
  d.BackPicture = "add005";
  d.Title = "炼金术" + KindCaption(OwnKind());
  d.TitleColor = kListTitleColour;
  d.LargeTitle = false;
  d.LineLeft = 0;
  d.ClearLines();
  for (int32_t row = 1; row <= H::kFurnaceRows; ++row) d.AddLine(RowText(row));
  d.OnLineClick = [](int32_t line) {
    if (mek_GoldStoveForm) mek_GoldStoveForm->SelectRecipe(line);
  };
  d.OnLineHover = [](int32_t index) {
    if (mek_GoldStoveForm) mek_GoldStoveForm->ShowIngredients(index);
  };
  d.CloseOnClick = true;
  // Mode 1 spreads the lines over the dialog: the rows' own spacing and top
  // come after it.
  d.ShowList(1);
  d.SetLineHeight(kListLineHeight);
  d.SetTextTop(kListTextTop);
}

void Tmek_GoldStoveForm::ShowIngredients(int32_t row) {
  using namespace gold_stove;
  if (row < 0 || row >= H::kFurnaceRows || !Dru_Form || !Dru_Form->HoverPaint) return;
  const TDru_Form& d = *Dru_Form;
  const platform::Surface16& target = d.HoverPaint->Target;
  const int32_t x = d.Left + kIngredientsX, y = d.Top + kHighlightTops[static_cast<size_t>(row)];
  if (CachePicDB) CachePicDB->DrawPicture(UiPicture("add004"), target, x, y, 1);
  if (!ChineseText) return;
  const uint16_t product = H::FurnaceProductOf(row + 1, OwnKind());
  const std::vector<TRecipeIngredient> ingredients = CraftRecipes().IngredientsOf(CraftRecipes().RecipeOf(product));
  for (size_t i = 0; i < ingredients.size(); ++i)
    ChineseText->DrawText(x + kIngredientTextX, y + kIngredientTextY + kIngredientLineHeight * static_cast<int32_t>(i), 1,
                          target, ItemNameOf(ingredients[i].Item) + "x" + std::to_string(ingredients[i].Count),
                          kTextLineHeight, kWrapWidth, 0, kWhite, 0);
}

void Tmek_GoldStoveForm::SelectRecipe(int32_t row) {
  using namespace gold_stove;
  H* skill = mek_HighLevelSkill;
  if (!skill || !Role || row < 1 || row > H::kFurnaceRows) return;
  skill->FurnaceRow = static_cast<uint8_t>(row);
  if (OwnLevel() < H::FurnaceRowLevel(row)) return Notice("等级不足");
  if (skill->ServantHired) {
    if (row > H::kServantFurnaceRows) return Notice("请先取消雇用仆人才能练制5级以上虚拟宝物");
    if (!H::FurnaceServantCanPay(row)) return Notice("雇用仆人状态下 金钱不足");
  }
  const uint16_t product = H::FurnaceProductOf(row, OwnKind());
  Product = product;
  skill->FurnaceProduct = product;
  const int32_t recipe = CraftRecipes().RecipeOf(product);
  if (recipe == 0) return;
  const std::vector<TRecipeIngredient> ingredients = CraftRecipes().IngredientsOf(recipe);
  const bool firstOnly = SpecialLowLevel() || skill->ServantHired;
  if (ingredients.empty() && !firstOnly) return Notice("原料不够");
  int32_t limit = std::numeric_limits<int32_t>::max();
  for (const TRecipeIngredient& ingredient : ingredients) {
    const int32_t possible = Role->SlotCountOfItem(ingredient.Item) / ingredient.Count;
    limit = std::min(limit, possible);
    if (firstOnly) break;
    if (Role->ItemEffectInUse != 0 || WearsAutoComposer()) {
      Limit = kAutoCount;
      return QuantityEntered(true, std::to_string(kAutoCount));
    }
    if (possible == 0) return Notice("原料不够");
  }
  Limit = ingredients.empty() ? 0 : limit;
  const bool shortPrompt = (SpecialLowLevel() && Limit == 0) || skill->ServantHired;
  const std::string prompt = shortPrompt ? std::string("你要系统自动帮你合成吗？")
                                         : "目前身上有" + std::to_string(Limit) + "份原料可以合成「" + ItemNameOf(product) +
                                               "」，你要系统自动帮你合成吗？";
  if (TextInputForm)
    TextInputForm->AskText(prompt, [](bool ok, const std::string& text) {
      if (mek_GoldStoveForm) mek_GoldStoveForm->QuantityEntered(ok, text);
    }, this);
}

void Tmek_GoldStoveForm::QuantityEntered(bool ok, const std::string& text) {
  using namespace gold_stove;
  if (!IsDigitText(text)) return Notice("请输入正确数字");
  H* skill = mek_HighLevelSkill;
  if (!ok || !skill) return;
  skill->FurnaceCount = skill->ServantHired ? kAutoCount : CountOf(text);
  // An empty answer is no count: nothing composes.
  if (skill->FurnaceCount == 0) return;
  if (SpecialLowLevel() || skill->ServantHired) return StartCompose();
  if (skill->FurnaceCount > Limit) {
    skill->FurnaceCount = 0;
    return Notice("超过可合成数量数量");
  }
  StartCompose();
}

// --- The loop --------------------------------------------------------------------------------

void Tmek_GoldStoveForm::StartCompose() {
  using namespace gold_stove;
  if (!Role || Role->CurrentLoad() >= Role->MaxLoad()) {
    Notice("负重超载,无法合成");
    return StopLoop();
  }
  const uint16_t product = Product != 0 ? Product : mek_HighLevelSkill ? mek_HighLevelSkill->FurnaceProduct : 0;
  if (MsgSender) MsgSender->SendGoldStoveCompose(CraftRecipes().RecipeOf(product));
  if (!Cursor) return;
  Cursor->LoadCursorFile(1, kComposeCursor, kCursorFile);
  Cursor->SetKind(kComposeCursor);
  Cursor->SetActionMode(true);
}

void Tmek_GoldStoveForm::TimerTick() {
  const Tmek_HighLevelSkill* skill = mek_HighLevelSkill;
  if (BurnStart == 0 || !skill || skill->FurnaceCount == 0) return;
  const uint32_t now = GameClockMs();
  const uint32_t burn = Role && Role->FastTimerFlag ? kFastBurnMs : kBurnMs;
  if (now - BurnStart < burn) return;
  if (Armed) {
    if (MsgSender) MsgSender->SendGoldStoveTick();
    Armed = false;
  }
  BurnStart = now;
}

void Tmek_GoldStoveForm::BurningStarted(uint32_t now) { BurnStart = now; }

void Tmek_GoldStoveForm::SetAlchemySkill(uint8_t kind, uint16_t level, int32_t experience) {
  if (!Role) return;
  Role->AlchemyKind = kind;
  Role->AlchemyLevel = static_cast<uint8_t>(level);
  Role->AlchemyExp = experience;
}

void Tmek_GoldStoveForm::ComposeResult(uint16_t product, uint16_t extra, uint8_t key, uint8_t number) {
  using namespace gold_stove;
  if (Role && product != 0)
    for (uint8_t i = 0; i < number; ++i) Role->AddItem(product, static_cast<int16_t>(extra), 0, key);
  if (H* skill = mek_HighLevelSkill) {
    // Levels and kinds without a servant's amount have no threshold.
    const bool priced = H::FurnaceServantMoney(skill->FurnaceRow, Role ? Role->AlchemyKind : 0) != 0;
    if (skill->ServantHired && priced && !H::FurnaceServantCanPay(skill->FurnaceRow)) {
      StopLoop();
      return Notice("雇用仆人状态下 金钱不足");
    }
    if (!skill->ServantHired && skill->FurnaceCount > 0) --skill->FurnaceCount;
    // The next composition goes through the window: a closed window ends
    // the loop rather than compose unseen.
    if (skill->FurnaceCount > 0 && mek_GoldStoveForm) mek_GoldStoveForm->StartCompose();
    else StopLoop();
  }
  Notice(product != 0 ? "得到" + ItemNameOf(product) : std::string("合成失败"));
  if (mek_GoldStoveForm) mek_GoldStoveForm->Armed = true;
}

void Tmek_GoldStoveForm::Resume(int32_t count, uint16_t product) {
  Open();
  if (mek_HighLevelSkill) {
    mek_HighLevelSkill->FurnaceCount = count;
    mek_HighLevelSkill->FurnaceProduct = product;
  }
  if (!mek_GoldStoveForm) return;
  mek_GoldStoveForm->Product = product;
  // A recipe the table no longer holds names no product: nothing to ask for.
  if (product == 0) return gold_stove::StopLoop();
  mek_GoldStoveForm->StartCompose();
}

// --- Drawing ---------------------------------------------------------------------------------

int32_t Tmek_GoldStoveForm::ProgressWidth(uint32_t now) const {
  using namespace gold_stove;
  if (BurnStart == 0) return 0;
  const auto steps = static_cast<int64_t>((now - BurnStart) / kProgressStepMs);
  return static_cast<int32_t>(std::min<int64_t>(steps * kProgressPerStep / kProgressDivisor, kProgressMax));
}

std::string Tmek_GoldStoveForm::LevelText() const {
  const int32_t experience = Role ? Role->AlchemyExp : 0;
  return Caption + "Lv:" + std::to_string(gold_stove::OwnLevel()) + " Exp:" + std::to_string(experience);
}

void Tmek_GoldStoveForm::Draw(const TPaintContext& ctx) {
  using namespace gold_stove;
  const TPoint o = GetClientOrigin();
  if (CachePicDB) {
    CachePicDB->DrawPicture(PictureId, ctx.Target, o.X, o.Y, 1);
    CachePicDB->DrawPictureRect(PictureId, ctx.Target, o.X, o.Y + 288, kUpperStrip, 1);
    CachePicDB->DrawPictureRect(PictureId, ctx.Target, o.X, o.Y + 333, kLowerStrip, 1);
    CachePicDB->DrawPicture(UiPicture("gstove"), ctx.Target, o.X + 11, o.Y + 12, 1);
    CachePicDB->DrawPicture(UiPicture("gstove1"), ctx.Target, o.X + 11, o.Y + 190, 1);
    const int32_t level = std::clamp(OwnLevel(), 0, 100);
    const int32_t levelWidth = level * kLevelBarWidth / 100;
    if (levelWidth > 0)
      CachePicDB->DrawPictureRect(UiPicture("gstove2"), ctx.Target, o.X + kLevelLeft, o.Y + kLevelTop,
                                  Rect(0, 0, levelWidth, kBarHeight), 1);
    const int32_t frame = UiPicture("life05");
    CachePicDB->DrawPictureRect(frame, ctx.Target, o.X + 11, o.Y + 260, kFrameLeft, 1);
    CachePicDB->DrawPictureRect(frame, ctx.Target, o.X + 240, o.Y + 260, kFrameRight, 1);
    const int32_t progress = ProgressWidth(GameClockMs());
    if (progress > 0)
      CachePicDB->DrawPictureRect(UiPicture("life06"), ctx.Target, o.X + kProgressX, o.Y + kProgressY,
                                  Rect(0, 0, progress, kBarHeight), 1);
  }
  const int32_t mx = ctx.MouseX - o.X, my = ctx.MouseY - o.Y;
  if (mx >= kLevelLeft && mx <= kLevelRight && my >= kLevelTop && my <= kLevelBottom) {
    Caption = KindCaption(OwnKind());
    if (SlideOffset < kSlideMax) SlideOffset += kSlideStep;
    const std::string text = LevelText();
    const int32_t x = o.X + kLevelTextCentre - kByteWidth * static_cast<int32_t>(text.size()) / 2;
    if (ChineseText)
      ChineseText->DrawText(x, o.Y + kLevelTextY + SlideOffset, 1, ctx.Target, text, kTextLineHeight, kWrapWidth, 0,
                            kTextColour, 0);
  } else {
    SlideOffset = 0;
  }
}

void Tmek_GoldStoveForm::Paint(const TPaintContext& ctx) {
  if (!Visible || closing_) return;
  Draw(ctx);
  if (Contains(ctx.MouseX, ctx.MouseY)) ctx.Claim(this);
  PaintChildren(ctx);
  // The list dialog and the question hold the modal state while they are
  // open; afterwards the furnace takes it back.
  if (MenuHandler && !MenuHandler->ModalWindow) MenuHandler->SetModal(true, this);
}

// A right press while a composition runs (the compose cursor is up)
// interrupts it, with or without the window: the server is told, the loop
// ends and the cursor goes back to the arrow.
bool Tmek_GoldStoveForm::InterruptCompose() {
  if (!Cursor || Cursor->Kind != kComposeCursor) return false;
  Notice("合成中断");
  if (MsgSender) MsgSender->SendGoldStoveStop();
  gold_stove::StopLoop();
  Cursor->Reset();
  return true;
}

void InstallFurnaceWindowHooks() {
  FurnaceWindowHooks.TimerTick.Set([] {
    if (mek_GoldStoveForm) mek_GoldStoveForm->TimerTick();
  });
  StageLifetime().Record("furnace window hooks", nullptr, [](void*) { FurnaceWindowHooks.TimerTick.Clear(); });
  if (!MenuHandler) return;
  static int32_t cancelHandler = 0;
  cancelHandler = MenuHandler->AddCancelHandler(
      [](uint8_t, int32_t, int32_t, uint8_t) { return Tmek_GoldStoveForm::InterruptCompose(); });
  StageLifetime().Record("furnace compose interruption", nullptr, [](void*) {
    if (MenuHandler) MenuHandler->RemoveCancelHandler(cancelHandler);
  });
}
