#pragma once
// The five hawking phrases of the portable stall, one class for both stall
// editions: five editors of 20 bytes filled from the own character's
// phrases. OK counts the non-empty editors and sends, for every phrase the
// player changed, request 23 / 44 with its number and its text (converted
// to BIG5 in a simplified client; an emptied phrase is its number alone);
// unchanged phrases are not sent. The stored phrase becomes the editor's
// text, cut to 20 bytes on a character boundary.
//
// Each edition has its one global instance (SetHawkString,
// F_SetHawkString), opened by its stall window and handing the modality
// back to it when it closes. Layout: "market01", 522 x 397 at 100,50; OK
// "pad020" at 140,310, cancel "pad021" at 300,310; editors "cwugon26" at
// 200, 80 + 45 i.
#include <array>
#include <cstdint>
#include <string>

#include "ui/Tqo_Form.h"

enum class TStallEdition : uint8_t;
class Tqo_Button;
class Tqo_Editor;

class TSetHawkString : public Tqo_Form {
 public:
  static constexpr int32_t kLeft = 100, kTop = 50, kWidth = 522, kHeight = 397;
  static constexpr int32_t kPhrases = 5;
  static constexpr size_t kPhraseBytes = 20;

  explicit TSetHawkString(TStallEdition edition);

  static TSetHawkString* Instance(TStallEdition edition);
  static TSetHawkString* OpenInstance(TStallEdition edition);
  static void CloseInstance(TStallEdition edition);

  // Remembers the stall window, loads the phrases, focuses the first
  // editor, modal.
  void ShowFor(Tqo_Form* stallWindow);
  void LoadPhrases();
  void OkClick();
  void CancelClick();

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;

  TStallEdition Edition;
  Tqo_Form* StallWindow = nullptr;
  std::array<Tqo_Editor*, kPhrases> Editors{};
  Tqo_Button* OkButton = nullptr;
  Tqo_Button* CancelButton = nullptr;

 private:
  bool closing_ = false;
};

class TN_SetHawkString : public TSetHawkString {
 public:
  TN_SetHawkString();
};

class TF_SetHawkString : public TSetHawkString {
 public:
  TF_SetHawkString();
};

extern TN_SetHawkString* SetHawkString;
extern TF_SetHawkString* F_SetHawkString;
