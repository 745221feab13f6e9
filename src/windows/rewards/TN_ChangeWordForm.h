#pragma once
// The lottery letter trade window: two players offer letters and money,
// confirm and then trade, the own side on the left and the partner's on
// the right. The player's own offer is kept here (owned counts from the
// server's counts message, offered quantities set through the number
// prompt) and sent whole at every change; the partner's side only shows
// what the server reports.
//
// Window at (150, 50), 500 x 399, "clrball3" keyed with the money boxes
// "clrball5" at (42, 284) and (268, 284). Per side s (0 own, 1 partner),
// o = 226 s: the letter list at (39 + o, 37), 181 x 201, 22 rows "<letter>x
// <quantity>"; the name label at (20 + 250 s, 20); the "金钱" label at
// (48 + o, 284); the money label at (100 + o, 285); the confirm picture at
// (50 + o, 332) and the trade picture at (140 + o, 332), 70 x 30, each a
// strip of a normal and a pressed frame. Close box at (480, 5).
//
// One global instance, created on demand and freed (after the running
// handler) when the trade ends or the close box is pressed.
#include <array>
#include <cstdint>
#include <string>

#include "ui/Tqo_Form.h"

class TN_Image;
class TN_Label;
class TN_ListBox;
class Tqo_CloseButton;
class Tqo_Label;

class TN_ChangeWordForm : public Tqo_Form {
 public:
  static constexpr int32_t kLetters = 22;
  static constexpr int32_t kLeft = 150, kTop = 50, kWidth = 500, kHeight = 399;
  static constexpr int32_t kOwn = 0, kPartner = 1;

  TN_ChangeWordForm();

  void Show();
  // Releases the modal state, leaves the window manager and is freed.
  void Close();
  // Owned counts to 0, then each whole 3-byte entry with a letter number
  // 1..22 sets its count; offers and lists stay.
  void FillOwnCounts(const std::string& entries);
  void LetterClick(int32_t row);
  void CountEntered(bool ok, int32_t number);
  void MoneyClick();
  void MoneyEntered(bool ok, int32_t number);
  void ConfirmClick(int32_t side);
  void TradeClick(int32_t side);
  void MarkConfirmed(int32_t side);
  void MarkTraded(int32_t side);
  // Side s's rows back to "<letter>x 0", none selected.
  void ClearOffer(int32_t side);
  // The partner's row (0..21) shows the count.
  void SetOfferRow(int32_t row, int32_t count);
  void SetMoney(int32_t side, int64_t amount);
  void SetPartner(int32_t id);
  void CloseClick();
  // The offer request's payload after [A2 06]: every non-zero offer in
  // letter order.
  std::string OfferPayload() const;
  // Whether a side's picture shows its pressed frame.
  static bool ShowsPressed(const TN_Image* picture);

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;

  std::array<uint16_t, kLetters> Owned{};
  std::array<uint16_t, kLetters> Offered{};
  std::array<TN_ListBox*, 2> Lists{};
  std::array<Tqo_Label*, 2> NameLabels{};
  std::array<TN_Label*, 2> MoneyCaptions{};
  std::array<Tqo_Label*, 2> MoneyLabels{};
  std::array<TN_Image*, 2> ConfirmPictures{};
  std::array<TN_Image*, 2> TradePictures{};
  Tqo_CloseButton* CloseBox = nullptr;
  int32_t PartnerId = 0;
  int32_t FramePicture = -1;
  int32_t MoneyBoxPicture = -1;

 private:
  void SetRow(int32_t side, int32_t row, int32_t count);
};

extern TN_ChangeWordForm* ChangeWordForm;

// Creates the trade window when absent (registered, hidden); the window.
TN_ChangeWordForm& OpenChangeWordForm();
// The window made and shown when none exists; the window.
TN_ChangeWordForm& ShowChangeWordFormWhenAbsent();
