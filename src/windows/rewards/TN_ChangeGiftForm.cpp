#include "windows/rewards/TN_ChangeGiftForm.h"

#include <algorithm>
#include <string>

#include "media/Tqo_CachePicDB.h"
#include "requests/Tqo_MsgSender.h"
#include "session/TNoteLog.h"
#include "text/GbBig5Order.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Label.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "windows/rewards/LotteryLetterTables.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "windows/dialogs/TDrawnText.h"
#include "windows/dialogs/TDru_TextInputForm.h"

TN_ChangeGiftForm* ChangeGiftForm = nullptr;

namespace change_gift {

using W = TN_ChangeGiftForm;
namespace letters = lottery_letters;

constexpr uint16_t kHeadingColour = 2016, kRowColour = 31, kPrizeColour = 2016, kHoverPrizeColour = 1344;
constexpr uint16_t kWhite = 0xFFFF, kHintBack = 0xFFE0, kHintColour = 2113;
constexpr int32_t kRowPitch = 37;
constexpr int32_t kPageNumberX = 247, kPageNumberY = 340;
constexpr const char* kResetHint = "重设";
constexpr const char* kShortNotice = "兑换球数不足";
constexpr const char* kAskPrefix = "确定要兑换";
constexpr const char* kToolPrompt = "黄金工具组";

const TTextStyle kHeadingStyle{.TextColour = kHeadingColour, .BackColour = 0};

const TChildDecl kChildren[] = {
    {.Kind = TChildKind::Label, .Bounds = {35, 63, 100, 20}, .Caption = "乐透字种类",
     .Slot = ChildSlot<&W::KindHeading>, .Style = &kHeadingStyle},
    {.Kind = TChildKind::Label, .Bounds = {150, 63, 40, 20}, .Caption = "数目",
     .Slot = ChildSlot<&W::CountHeading>, .Style = &kHeadingStyle},
    {.Kind = TChildKind::Label, .Bounds = {220, 63, 80, 20}, .Caption = "球数分配",
     .Slot = ChildSlot<&W::AllocationHeading>, .Style = &kHeadingStyle},
    {.Kind = TChildKind::Button, .Picture = {"ctg005"}, .Bounds = {106, 392, 97, 30},
     .Slot = ChildSlot<&W::ResetButton>, .Event = Call<&W::ResetClick>},
    {.Kind = TChildKind::CloseButton, .Picture = {"cls002"}, .Bounds = {410, 25, 16, 16},
     .Slot = ChildSlot<&W::CloseBox>, .Event = Call<&W::Hide>},
    {.Kind = TChildKind::Button, .Picture = {"lottery4"}, .Bounds = {210, 340, 18, 16},
     .Slot = ChildSlot<&W::PrevPageButton>, .Event = Call<&W::PrevPageClick>},
    {.Kind = TChildKind::Button, .Picture = {"lottery5"}, .Bounds = {276, 340, 18, 16},
     .Slot = ChildSlot<&W::NextPageButton>, .Event = Call<&W::NextPageClick>},
};

// A letter number's allocation.
int32_t At(const W::TAllocation& a, int32_t number) { return a[static_cast<size_t>(number - 1)]; }

bool AllAtLeast(const W::TAllocation& a, int32_t first, int32_t last, int32_t least) {
  for (int32_t n = first; n <= last; ++n)
    if (At(a, n) < least) return false;
  return true;
}

// Five consecutive main letters with a ball each, the sequence running on
// from letter 14 into letters 1..4.
bool HasRun(const W::TAllocation& a) {
  for (int32_t start = 1; start <= W::kMainLetters; ++start) {
    bool whole = true;
    for (int32_t k = 0; k < 5 && whole; ++k) whole = At(a, (start - 1 + k) % W::kMainLetters + 1) > 0;
    if (whole) return true;
  }
  return false;
}

// The entries being built, lowering the copy of the allocations as they go.
struct TBuilder {
  W::TAllocation& a;
  W::TExchange& out;
  // (n, count); false when letter n has not that many balls left.
  bool Take(int32_t n, int32_t count) {
    int32_t& left = a[static_cast<size_t>(n - 1)];
    if (count <= 0 || left < count) return false;
    left -= count;
    out.Entries.emplace_back(static_cast<uint8_t>(n), static_cast<uint16_t>(count));
    return true;
  }
  bool Ones(int32_t first, int32_t last) {
    for (int32_t n = first; n <= last; ++n)
      if (!Take(n, 1)) return false;
    return true;
  }
  // Balls from the main letters in order (but `skip`), each giving what it
  // has up to what is still needed; false when fewer than `needed`.
  bool Extra(int32_t needed, int32_t skip = 0) {
    for (int32_t n = 1; n <= W::kMainLetters && needed > 0; ++n) {
      if (n == skip) continue;
      const int32_t give = std::min(At(a, n), needed);
      if (give > 0 && !Take(n, give)) return false;
      needed -= std::max(give, 0);
    }
    return needed == 0;
  }
  bool Run() {
    std::vector<int32_t> run;
    for (int32_t n = 1; n <= W::kMainLetters; ++n) {
      if (At(a, n) <= 0) {
        run.clear();
        continue;
      }
      run.push_back(n);
      if (run.size() == 5) break;
    }
    if (run.empty()) return false;
    // A run that reached letter 14 goes on with letters 1, 2, 3, 4.
    for (int32_t n = 1; run.size() < 5 && n <= 4; ++n) {
      if (At(a, n) <= 0) return false;
      run.push_back(n);
    }
    if (run.size() < 5) return false;
    for (int32_t n : run)
      if (!Take(n, 1)) return false;
    return true;
  }
  bool FirstFour() {
    int32_t found = 0;
    for (int32_t n = 1; n <= W::kMainLetters && found < 4; ++n)
      if (At(a, n) > 0) {
        if (!Take(n, 1)) return false;
        ++found;
      }
    return found == 4;
  }
};

}  // namespace change_gift

std::string TN_ChangeGiftForm::TExchange::Payload() const {
  std::string bytes(1, static_cast<char>(Kind));
  for (const auto& [letter, count] : Entries) {
    bytes += static_cast<char>(letter);
    bytes += static_cast<char>(count & 0xFF);
    bytes += static_cast<char>(count >> 8);
  }
  return bytes;
}

TN_ChangeGiftForm::TN_ChangeGiftForm() {
  using namespace change_gift;
  SetBounds(kLeft, kTop, kWidth, kHeight);
  FramePicture = UiPicture("lottery1");
  BuildChildren(this, kChildren);
  if (CloseBox) CloseBox->HidesOwner = false;
  if (ResetButton) {
    ResetButton->SetHint(kResetHint);
    ResetButton->SetHasHint(true);
  }
  const int32_t plus = UiPicture("lottery2"), minus = UiPicture("lottery3");
  for (int32_t row = 0; row < kLetters; ++row) {
    const size_t r = static_cast<size_t>(row);
    const int32_t m = row % kRowsPerPage;
    auto label = [this, row, m](Tqo_Label* l, int32_t x, int32_t width) {
      l->SetTextColor(kRowColour);
      l->SetBackColor(0);
      l->Tag = row;
      l->SetBounds(x, 87 + kRowPitch * m, width, 20);
    };
    auto* letter = new TN_Label(this);
    label(letter, 65, 20);
    letter->SetCaption(letters::Letter(row + 1));
    LetterLabels[r] = letter;
    CountLabels[r] = new Tqo_Label(this);
    label(CountLabels[r], 155, 40);
    AllocationLabels[r] = new Tqo_Label(this);
    label(AllocationLabels[r], 245, 40);
    auto button = [this, row](int32_t y, int32_t picture, void (TN_ChangeGiftForm::*click)(int32_t)) {
      auto* b = new Tqo_AddButton(this);
      b->SetBounds(296, y, 11, 11);
      b->PictureId = picture;
      b->Tag = row;
      b->OnAdd = [this, click](int32_t tag) { (this->*click)(tag); };
      return b;
    };
    PlusButtons[r] = button(83 + kRowPitch * m, plus, &TN_ChangeGiftForm::PlusClick);
    MinusButtons[r] = button(96 + kRowPitch * m, minus, &TN_ChangeGiftForm::MinusClick);
    ShowRow(row);
  }
  for (int32_t p = 0; p < kPrizes; ++p)
    PrizeRows[static_cast<size_t>(p)] = TN_Str{letters::PrizeName(p), kPrizeX, kPrizeY + kPrizeHeight * p,
                                               kPrizeWidth, kPrizeHeight};
  ShowPage(0);
}

void TN_ChangeGiftForm::ShowRow(int32_t row) {
  const size_t r = static_cast<size_t>(row);
  CountLabels[r]->SetCaption(std::to_string(Count[r]));
  AllocationLabels[r]->SetCaption(std::to_string(Allocation[r]));
}

void TN_ChangeGiftForm::Fill(const std::string& entries) {
  Count.fill(0);
  Allocation.fill(0);
  for (size_t at = 0; at + 3 <= entries.size(); at += 3) {
    const int32_t number = static_cast<uint8_t>(entries[at]);
    const int32_t count = static_cast<uint8_t>(entries[at + 1]) | static_cast<uint8_t>(entries[at + 2]) << 8;
    if (number >= 1 && number <= kLetters) Count[static_cast<size_t>(number - 1)] = count;
  }
  for (int32_t row = 0; row < kLetters; ++row) ShowRow(row);
}

void TN_ChangeGiftForm::AddCard(int32_t row) {
  if (row < 0 || row >= kLetters) return;
  ++Count[static_cast<size_t>(row)];
  ShowRow(row);
  Notice(std::string("储值成功，您得到一个「") + lottery_letters::Letter(row + 1) + "」", 0);
}

void TN_ChangeGiftForm::UseCard(int32_t row) {
  if (row < 0 || row >= kLetters) return;
  int32_t& count = Count[static_cast<size_t>(row)];
  if (count > 0) --count;
  ShowRow(row);
}

void TN_ChangeGiftForm::Show() {
  ShowModalWindow(this);
  ShowPage(Page);
}

void TN_ChangeGiftForm::Hide() {
  if (!MenuHandler) {
    SetVisible(false);
    return;
  }
  MenuHandler->SetModal(false, this);
  MenuHandler->HideLater(this);
}

void TN_ChangeGiftForm::PlusClick(int32_t row) {
  if (row < 0 || row >= kLetters) return;
  const size_t r = static_cast<size_t>(row);
  if (Count[r] <= 0) return;
  --Count[r];
  ++Allocation[r];
  ShowRow(row);
}

void TN_ChangeGiftForm::MinusClick(int32_t row) {
  if (row < 0 || row >= kLetters) return;
  const size_t r = static_cast<size_t>(row);
  if (Allocation[r] <= 0) return;
  ++Count[r];
  --Allocation[r];
  ShowRow(row);
}

void TN_ChangeGiftForm::ResetClick() {
  for (int32_t row = 0; row < kLetters; ++row) {
    const size_t r = static_cast<size_t>(row);
    Count[r] += Allocation[r];
    Allocation[r] = 0;
    ShowRow(row);
  }
}

void TN_ChangeGiftForm::ShowPage(int32_t page) {
  Page = std::clamp(page, 0, kPages - 1);
  for (int32_t row = 0; row < kLetters; ++row) {
    const size_t r = static_cast<size_t>(row);
    const bool shown = row / kRowsPerPage == Page;
    LetterLabels[r]->Visible = shown;
    CountLabels[r]->Visible = shown;
    AllocationLabels[r]->Visible = shown;
    PlusButtons[r]->Visible = shown;
    MinusButtons[r]->Visible = shown;
  }
}

void TN_ChangeGiftForm::PrevPageClick() {
  if (Page > 0) ShowPage(Page - 1);
}

void TN_ChangeGiftForm::NextPageClick() {
  if (Page < kPages - 1) ShowPage(Page + 1);
}

bool TN_ChangeGiftForm::PrizeAvailable(int32_t prize) const { return PrizeAvailable(prize, Allocation); }

bool TN_ChangeGiftForm::PrizeAvailable(int32_t prize, const TAllocation& a) {
  using namespace change_gift;
  switch (prize) {
    case 0: {
      if (!AllAtLeast(a, 1, kMainLetters, 1)) return false;
      int32_t extra = 0;
      for (int32_t n = 1; n <= kMainLetters; ++n) extra += At(a, n) - 1;
      return extra >= 6;
    }
    case 1: return AllAtLeast(a, 1, kMainLetters, 1);
    case 2:
    case 3: return At(a, 6) >= 1 && At(a, 7) >= 1 && At(a, 13) >= 1 && At(a, 14) >= 1;
    case 4: return AllAtLeast(a, 1, 7, 1);
    case 5: return AllAtLeast(a, 8, 14, 1);
    case 6: {
      if (At(a, 4) < 3) return false;
      int32_t others = 0;
      for (int32_t n = 1; n <= kMainLetters; ++n)
        if (n != 4) others += std::max(At(a, n), 0);
      return At(a, 4) >= 6 || others >= 3;
    }
    case 7:
    case 8: return HasRun(a);
    case 9: {
      int32_t letters = 0;
      for (int32_t n = 1; n <= kMainLetters; ++n) letters += At(a, n) >= 1 ? 1 : 0;
      return letters >= 4;
    }
    case 10: {
      int32_t balls = 0;
      for (int32_t n = 1; n <= kMainLetters; ++n) balls += std::max(At(a, n), 0);
      return balls >= 4;
    }
    default:
      if (prize >= 11 && prize <= 18) return At(a, prize + 4) >= 1;
      return false;
  }
}

int32_t TN_ChangeGiftForm::PrizeOfTag(int32_t tag) {
  if (tag >= kToolTag && tag < kToolTag + lottery_letters::kToolCount) return 3;
  if (tag >= 0 && tag < kPrizes && tag != 3) return tag;
  return -1;
}

bool TN_ChangeGiftForm::BuildExchange(int32_t tag, TAllocation& allocation, TExchange& out) {
  using namespace change_gift;
  out = TExchange{};
  TBuilder b{allocation, out};
  switch (tag) {
    case 0: out.Kind = 0x01; return b.Ones(1, kMainLetters) && b.Extra(6);
    case 1: out.Kind = 0x02; return b.Ones(1, kMainLetters);
    case 2: out.Kind = 0x03; break;
    case 4: out.Kind = 0x04; return b.Ones(1, 7);
    case 5: out.Kind = 0x05; return b.Ones(8, 14);
    case 6: {
      out.Kind = 0x06;
      const int32_t own = At(allocation, 4);
      if (own >= 6) return b.Take(4, 6);
      if (own < 3) return false;
      return b.Take(4, own) && b.Extra(6 - own, 4);
    }
    case 7: out.Kind = 0x07; return b.Run();
    case 8: out.Kind = 0x18; return b.Run();
    case 9: out.Kind = 0x08; return b.FirstFour();
    case 10: out.Kind = 0x09; return b.Extra(4);
    default:
      if (tag >= 11 && tag <= 18) {
        out.Kind = static_cast<uint8_t>(0x10 + tag - 11);
        return b.Take(tag + 4, 1);
      }
      if (tag >= kToolTag && tag < kToolTag + lottery_letters::kToolCount) {
        out.Kind = static_cast<uint8_t>(0x0A + tag - kToolTag);
        break;
      }
      return false;
  }
  // The four letters of the bag and of the tool set.
  return b.Take(6, 1) && b.Take(7, 1) && b.Take(13, 1) && b.Take(14, 1);
}

int32_t TN_ChangeGiftForm::PrizeAt(int32_t x, int32_t y) const {
  for (int32_t p = 0; p < kPrizes; ++p) {
    const TN_Str& row = PrizeRows[static_cast<size_t>(p)];
    const int32_t left = Left + row.X, top = Top + row.Y;
    if (x >= left && y >= top && x < left + row.Width && y < top + row.Height) return p;
  }
  return -1;
}

void TN_ChangeGiftForm::MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) {
  Tqo_Form::MouseDown(button, shift, x, y);
  const int32_t prize = PrizeAt(x, y);
  if (prize >= 0) PrizeClick(prize);
}

void TN_ChangeGiftForm::PrizeClick(int32_t prize) {
  using namespace change_gift;
  if (prize < 0 || prize >= kPrizes) return;
  if (!PrizeAvailable(prize)) return Notice(kShortNotice);
  if (prize == 3) return OpenToolList();
  if (OKCancelForm)
    OKCancelForm->AskYesNo(prize, kAskPrefix + std::string(lottery_letters::PrizeName(prize)),
                           [](bool yes, int32_t tag) {
                             if (ChangeGiftForm) ChangeGiftForm->ExchangeAnswer(yes, tag);
                           },
                           this);
}

void TN_ChangeGiftForm::OpenToolList() {
  using namespace change_gift;
  if (Dru_TextInputForm) return;
  TDru_TextInputForm& ask =
      *CreateGlobalWindow(Dru_TextInputForm, "Dru_TextInputForm", false, TDru_TextInputForm::kOpenerFills);
  ask.AskText(kToolPrompt,
              [](bool ok, const std::string& text) {
                if (ChangeGiftForm) ChangeGiftForm->ToolChosen(ok, text);
              },
              this);
  // Each suggestion sets the drop-down's item count, six at the end.
  for (int32_t t = 0; t < lottery_letters::kToolCount; ++t) ask.AddSuggestion(lottery_letters::ToolName(t));
}

void TN_ChangeGiftForm::ToolChosen(bool ok, const std::string& text) {
  using namespace change_gift;
  if (!ok) return;
  for (int32_t t = 0; t < lottery_letters::kToolCount; ++t) {
    const std::string name = lottery_letters::ToolName(t);
    // The suggestion dialog answers in BIG5 in the simplified setting.
    if (text != name && text != GbToBig5Text(name, true)) continue;
    if (OKCancelForm)
      OKCancelForm->AskYesNo(kToolTag + t, kAskPrefix + name,
                             [](bool yes, int32_t tag) {
                               if (ChangeGiftForm) ChangeGiftForm->ExchangeAnswer(yes, tag);
                             },
                             this);
    return;
  }
}

void TN_ChangeGiftForm::ExchangeAnswer(bool yes, int32_t tag) {
  if (!yes) return;
  // The allocations may have changed while the question was open.
  const int32_t prize = PrizeOfTag(tag);
  if (prize < 0 || !PrizeAvailable(prize)) return;
  TAllocation left = Allocation;
  TExchange request;
  if (!BuildExchange(tag, left, request)) return;
  if (!MsgSender || !MsgSender->SendGiftExchange(request.Payload())) return;
  Allocation = left;
  for (int32_t row = 0; row < kLetters; ++row) ShowRow(row);
}

TDrawnText TN_ChangeGiftForm::PageNumberText() const {
  using namespace change_gift;
  return TDrawnText{.X = Left + kPageNumberX, .Y = Top + kPageNumberY, .Text = std::to_string(Page + 1),
                    .Colour = kWhite, .Back = 0, .LineHeight = 20, .Width = 20};
}

std::vector<TDrawnText> TN_ChangeGiftForm::FrameTexts(int32_t mouseX, int32_t mouseY, bool resetHovered) const {
  using namespace change_gift;
  std::vector<TDrawnText> texts;
  if (resetHovered && ResetButton) {
    const std::string& hint = ResetButton->Hint;
    texts.push_back({.X = mouseX - 20, .Y = mouseY - 20, .Text = hint, .Colour = kHintColour, .Back = kHintBack,
                     .LineHeight = 20, .Width = 10 * static_cast<int32_t>(hint.size())});
  }
  for (const TN_Str& row : PrizeRows)
    texts.push_back({.X = Left + row.X, .Y = Top + row.Y, .Text = row.Text, .Colour = kPrizeColour, .Back = 0,
                     .LineHeight = row.Height, .Width = row.Width});
  const int32_t hovered = PrizeAt(mouseX, mouseY);
  if (hovered < 0) return texts;
  const TN_Str& row = PrizeRows[static_cast<size_t>(hovered)];
  texts.push_back({.X = Left + row.X, .Y = Top + row.Y, .Text = row.Text, .Colour = kHoverPrizeColour,
                   .Back = kWhite, .LineHeight = row.Height, .Width = row.Width});
  texts.push_back({.X = mouseX + 10, .Y = mouseY - 20, .Text = lottery_letters::PrizeRule(hovered),
                   .Colour = kHintColour, .Back = kHintBack, .LineHeight = 16, .Width = 150});
  return texts;
}

void TN_ChangeGiftForm::Draw(const TPaintContext& ctx) {
  if (CachePicDB) CachePicDB->DrawPicture(FramePicture, ctx.Target, Left, Top, 1);
  DrawTexts(ctx.Target, {PageNumberText()});
}

void TN_ChangeGiftForm::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  Draw(ctx);
  if (ctx.MouseIn(Left, Top, Width, Height)) ctx.Claim(this);
  Tqo_Form::Paint(ctx);
  const bool resetHovered = ResetButton && MenuHandler && MenuHandler->HoveredWidget() == ResetButton;
  DrawTexts(ctx.Target, FrameTexts(ctx.MouseX, ctx.MouseY, resetHovered));
}

TN_ChangeGiftForm& OpenChangeGiftForm() { return GlobalWindowOnce(ChangeGiftForm, "ChangeGiftForm"); }
