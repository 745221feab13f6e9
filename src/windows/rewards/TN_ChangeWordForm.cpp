#include "windows/rewards/TN_ChangeWordForm.h"

#include <string>

#include "core/Lifetime.h"
#include "media/Tqo_CachePicDB.h"
#include "requests/Tqo_MsgSender.h"
#include "session/TNoteLog.h"
#include "ui/StageWindows.h"
#include "ui/TN_Image.h"
#include "ui/TN_ListBox.h"
#include "ui/TPaintContext.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Label.h"
#include "ui/WidgetRoutines.h"
#include "windows/rewards/LotteryLetterTables.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"

TN_ChangeWordForm* ChangeWordForm = nullptr;

namespace change_word {

using W = TN_ChangeWordForm;

constexpr uint16_t kLabelColour = 2113;
constexpr int32_t kSideOffset = 226;
constexpr int32_t kPictureWidth = 70, kPictureHeight = 30;
constexpr const char* kOverLimit = "数字已超过上限";

std::string RowText(int32_t row, int32_t count) {
  return std::string(lottery_letters::Letter(row + 1)) + "x " + std::to_string(count);
}

void ShowPressed(TN_Image* picture) {
  if (picture) picture->Source = TRect{picture->Width, 0, 2 * picture->Width, picture->Height};
}

bool ValidSide(int32_t side) { return side == W::kOwn || side == W::kPartner; }

}  // namespace change_word

TN_ChangeWordForm::TN_ChangeWordForm() {
  using namespace change_word;
  SetBounds(kLeft, kTop, kWidth, kHeight);
  FramePicture = UiPicture("clrball3");
  MoneyBoxPicture = UiPicture("clrball5");
  CloseBox = new Tqo_CloseButton(this);
  CloseBox->SetBounds(480, 5, 16, 16);
  CloseBox->PictureId = UiPicture("cls002");
  CloseBox->HidesOwner = false;
  CloseBox->OnClick = [this](Tqo_GrBasic*) { CloseClick(); };
  const int32_t confirmPicture = CharacterSetPicture("clrball7", "clrball6");
  const int32_t tradePicture = CharacterSetPicture("clrball2", "clrball1");
  for (int32_t s = 0; s < 2; ++s) {
    const size_t i = static_cast<size_t>(s);
    const int32_t o = kSideOffset * s;
    auto* list = new TN_ListBox(this);
    list->SetBounds(39 + o, 37, 181, 201);
    list->SetBackground("clrball4", TBounds{0, 0, 181, 201});
    list->SetTrack("cwugon21", TBounds{180, 0, 15, 200});
    list->SetUpButton("cwugon22", TBounds{180, 0, 15, 15});
    list->SetDownButton("cwugon23", TBounds{180, 185, 15, 15});
    list->SetThumb("cwugon24", TBounds{180, 15, 13, 13});
    list->HoverHighlight = true;
    list->SetHint("请点选项目输入数量");
    list->SetHasHint(true);
    for (int32_t row = 0; row < kLetters; ++row) list->AddItem(RowText(row, 0));
    Lists[i] = list;
    auto label = [this](Tqo_Label* l, int32_t x, int32_t y, int32_t width, int32_t height, const std::string& text) {
      l->SetTextColor(kLabelColour);
      l->SetBackColor(0);
      l->SetBounds(x, y, width, height);
      l->SetCaption(text);
    };
    NameLabels[i] = new Tqo_Label(this);
    label(NameLabels[i], 20 + 250 * s, 20, 160, 20, s == kOwn && Role ? Role->Name() : std::string());
    MoneyCaptions[i] = new TN_Label(this);
    label(MoneyCaptions[i], 48 + o, 284, 177, 24, "金钱");
    MoneyCaptions[i]->Tag = s;
    MoneyCaptions[i]->OnClick = [this](int32_t) { MoneyClick(); };
    MoneyLabels[i] = new Tqo_Label(this);
    label(MoneyLabels[i], 100 + o, 285, 160, 20, "0");
    auto picture = [this, s](int32_t x, int32_t id, const char* hint) {
      auto* p = new TN_Image(this);
      p->SetBounds(x, 332, kPictureWidth, kPictureHeight);
      p->PictureId = id;
      p->Tag = s;
      p->SetHint(hint);
      p->SetHasHint(true);
      return p;
    };
    ConfirmPictures[i] = picture(50 + o, confirmPicture, "确定");
    ConfirmPictures[i]->OnClick = [this](int32_t tag) { ConfirmClick(tag); };
    TradePictures[i] = picture(140 + o, tradePicture, "交易");
    TradePictures[i]->OnClick = [this](int32_t tag) { TradeClick(tag); };
    TradePictures[i]->SetEnabled(false);
  }
  Lists[kOwn]->OnRowClick = [this](int64_t row) { LetterClick(static_cast<int32_t>(row)); };
  Lists[kPartner]->SetEnabled(false);
  MoneyCaptions[kPartner]->SetEnabled(false);
  ConfirmPictures[kPartner]->SetEnabled(false);
}

void TN_ChangeWordForm::Show() { ShowModalWindow(this); }

void TN_ChangeWordForm::Close() {
  WithdrawWindow(this);
  if (ChangeWordForm == this) FreeGlobalLater(ChangeWordForm);
}

void TN_ChangeWordForm::FillOwnCounts(const std::string& entries) {
  Owned.fill(0);
  for (size_t at = 0; at + 3 <= entries.size(); at += 3) {
    const int32_t number = static_cast<uint8_t>(entries[at]);
    const uint16_t count =
        static_cast<uint16_t>(static_cast<uint8_t>(entries[at + 1]) | static_cast<uint8_t>(entries[at + 2]) << 8);
    if (number >= 1 && number <= kLetters) Owned[static_cast<size_t>(number - 1)] = count;
  }
}

void TN_ChangeWordForm::LetterClick(int32_t row) {
  if (row < 0 || row >= kLetters || !TextInputForm) return;
  const std::string prompt = std::string("请输入《") + lottery_letters::Letter(row + 1) + "》" + "字的数量" + "(0~" +
                             std::to_string(Owned[static_cast<size_t>(row)]) + ")";
  TextInputForm->AskNumber(prompt, 0,
                           [](bool ok, int32_t number) {
                             if (ChangeWordForm) ChangeWordForm->CountEntered(ok, number);
                           },
                           this);
}

void TN_ChangeWordForm::CountEntered(bool ok, int32_t number) {
  if (!ok || number < 0) return;
  const int64_t clicked = Lists[kOwn]->LastClicked;
  if (clicked < 0 || clicked >= kLetters) return;
  const int32_t row = static_cast<int32_t>(clicked);
  if (number > Owned[static_cast<size_t>(row)]) return Notice(change_word::kOverLimit);
  Offered[static_cast<size_t>(row)] = static_cast<uint16_t>(number);
  SetRow(kOwn, row, number);
  if (MsgSender) MsgSender->SendWordList(OfferPayload());
}

std::string TN_ChangeWordForm::OfferPayload() const {
  std::string bytes;
  for (int32_t row = 0; row < kLetters; ++row) {
    const uint16_t q = Offered[static_cast<size_t>(row)];
    if (q == 0) continue;
    bytes += static_cast<char>(row + 1);
    bytes += static_cast<char>(q & 0xFF);
    bytes += static_cast<char>(q >> 8);
  }
  return bytes;
}

void TN_ChangeWordForm::MoneyClick() {
  if (!TextInputForm) return;
  const std::string prompt = "请输入金钱(0~" + std::to_string(Role ? Role->Money : 0) + ")";
  TextInputForm->AskNumber(prompt, 0,
                           [](bool ok, int32_t number) {
                             if (ChangeWordForm) ChangeWordForm->MoneyEntered(ok, number);
                           },
                           this);
}

void TN_ChangeWordForm::MoneyEntered(bool ok, int32_t number) {
  if (!ok || number < 0) return;
  if (static_cast<uint32_t>(number) > (Role ? Role->Money : 0)) return Notice(change_word::kOverLimit);
  SetMoney(kOwn, number);
  if (MsgSender) MsgSender->SendWordMoney(number);
}

void TN_ChangeWordForm::ConfirmClick(int32_t side) {
  if (!change_word::ValidSide(side)) return;
  const size_t s = static_cast<size_t>(side);
  change_word::ShowPressed(ConfirmPictures[s]);
  if (MsgSender) MsgSender->SendFamilyA2(0x07);
  ConfirmPictures[s]->SetEnabled(false);
  Lists[s]->SetEnabled(false);
  MoneyCaptions[s]->SetEnabled(false);
  TradePictures[s]->SetEnabled(true);
}

void TN_ChangeWordForm::TradeClick(int32_t side) {
  if (!change_word::ValidSide(side)) return;
  const size_t s = static_cast<size_t>(side);
  change_word::ShowPressed(TradePictures[s]);
  if (MsgSender) MsgSender->SendFamilyA2(0x08);
  TradePictures[s]->SetEnabled(false);
}

void TN_ChangeWordForm::MarkConfirmed(int32_t side) {
  if (change_word::ValidSide(side)) change_word::ShowPressed(ConfirmPictures[static_cast<size_t>(side)]);
}

void TN_ChangeWordForm::MarkTraded(int32_t side) {
  if (change_word::ValidSide(side)) change_word::ShowPressed(TradePictures[static_cast<size_t>(side)]);
}

bool TN_ChangeWordForm::ShowsPressed(const TN_Image* picture) {
  return picture && picture->Source.Left == picture->Width && picture->Width > 0;
}

void TN_ChangeWordForm::SetRow(int32_t side, int32_t row, int32_t count) {
  Lists[static_cast<size_t>(side)]->SetItem(row, change_word::RowText(row, count));
}

void TN_ChangeWordForm::ClearOffer(int32_t side) {
  if (!change_word::ValidSide(side)) return;
  TN_ListBox* list = Lists[static_cast<size_t>(side)];
  for (int32_t row = 0; row < kLetters && row < list->Count(); ++row) {
    SetRow(side, row, 0);
    list->Items[static_cast<size_t>(row)].Selected = 0;
  }
}

void TN_ChangeWordForm::SetOfferRow(int32_t row, int32_t count) {
  if (row >= 0 && row < kLetters) SetRow(kPartner, row, count);
}

void TN_ChangeWordForm::SetMoney(int32_t side, int64_t amount) {
  if (change_word::ValidSide(side)) MoneyLabels[static_cast<size_t>(side)]->SetCaption(std::to_string(amount));
}

void TN_ChangeWordForm::SetPartner(int32_t id) {
  const Tqo_Man* man = ManOfId(id);
  if (!man) return;
  PartnerId = id;
  NameLabels[kPartner]->SetCaption(man->PlayerName());
}

void TN_ChangeWordForm::CloseClick() {
  if (MsgSender) MsgSender->SendFamilyA2(0x09);
  Close();
}

void TN_ChangeWordForm::Draw(const TPaintContext& ctx) {
  if (!CachePicDB) return;
  CachePicDB->DrawPicture(FramePicture, ctx.Target, Left, Top, 1);
  CachePicDB->DrawPicture(MoneyBoxPicture, ctx.Target, Left + 42, Top + 284, 1);
  CachePicDB->DrawPicture(MoneyBoxPicture, ctx.Target, Left + 268, Top + 284, 1);
}

void TN_ChangeWordForm::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  Draw(ctx);
  if (ctx.MouseIn(Left, Top, Width, Height)) ctx.Claim(this);
  Tqo_Form::Paint(ctx);
}

TN_ChangeWordForm& OpenChangeWordForm() { return GlobalWindowOnce(ChangeWordForm, "ChangeWordForm"); }

TN_ChangeWordForm& ShowChangeWordFormWhenAbsent() {
  if (ChangeWordForm) return *ChangeWordForm;
  TN_ChangeWordForm& window = OpenChangeWordForm();
  window.Show();
  return window;
}
