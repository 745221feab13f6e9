#include "world/events/TDru_LetCashGift.h"

#include <algorithm>
#include <numeric>

#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "core/ProgramRandom.h"
#include "world/map/Tqo_GdItemManager.h"

TDru_LetCashGift* Dru_LetCashGift = nullptr;

namespace {

uint16_t WordAt(const std::string& s, size_t at) {
  return static_cast<uint16_t>(static_cast<uint8_t>(s[at]) | static_cast<uint8_t>(s[at + 1]) << 8);
}

}  // namespace

TDru_LetCashGift::TDru_LetCashGift() = default;
TDru_LetCashGift::~TDru_LetCashGift() = default;

void TDru_LetCashGift::Scatter(uint8_t mode, const std::string& entries) {
  if (mode < 1 || mode > 3) mode = 1;
  const size_t n = std::min(entries.size() / kEntrySize, kMaxEntries);
  std::vector<uint16_t> ids(n), xs(n), ys(n);
  for (size_t i = 0; i < n; ++i) {
    ids[i] = WordAt(entries, kEntrySize * i);
    xs[i] = WordAt(entries, kEntrySize * i + 2);
    ys[i] = WordAt(entries, kEntrySize * i + 4);
  }
  GiftCount = static_cast<int32_t>(n);
  Gifts.clear();
  Gifts.resize(n);
  // A permutation drawn so that every draw is used (a fixed random source
  // in a test still ends).
  std::vector<size_t> order(n);
  std::iota(order.begin(), order.end(), size_t{0});
  for (size_t i = n; i > 1; --i) std::swap(order[i - 1], order[static_cast<size_t>(ProgramRandom(static_cast<int32_t>(i)))]);
  const uint32_t now = GameClockMs();
  for (size_t i = 0; i < n; ++i) {
    const int32_t kind = mode == 1 ? static_cast<int32_t>(i % 3) + 1 : mode == 2 ? static_cast<int32_t>(i % 3) + 4 : 7;
    auto gift = std::make_unique<TDru_CashGift>(kind);
    gift->ItemId = ids[i];
    gift->StartX = gift->X = xs[order[i]];
    gift->StartY = gift->Y = std::max(0, ys[order[i]] - TDru_CashGift::kDropHeight);
    if (gift->Arcs()) {
      gift->SetArc(xs[i], ys[i]);
    } else {
      gift->TargetX = xs[i];
      gift->TargetY = ys[i];
    }
    gift->State = TDru_CashGift::kFalling;
    gift->Frame = 0;
    gift->FrameCount = 5;
    gift->FrameTime = 60;
    gift->LastFrameTime = gift->FlightStart = now;
    Gifts[i] = std::move(gift);
  }
}

void TDru_LetCashGift::Update() {
  bool present = false;
  for (size_t i = 0; i < Gifts.size(); ++i) {
    TDru_CashGift* gift = Gifts[i].get();
    if (!gift) continue;
    present = true;
    gift->Update();
    if (gift->State != TDru_CashGift::kLanded) continue;
    if (GdItemManager)
      GdItemManager->AddItem(gift->ItemId, 0, static_cast<uint16_t>(std::clamp(gift->X, 0, 0xFFFF)),
                             static_cast<uint16_t>(std::clamp(gift->Y, 0, 0xFFFF)), kGroundItemFlag);
    FreeGift(i);
  }
  if (!present) {
    Gifts.clear();
    Finished = 1;
  }
}

bool TDru_LetCashGift::Draw(int32_t viewX, int32_t viewY) const {
  for (const auto& gift : Gifts)
    if (gift) gift->Draw(viewX, viewY);
  return Finished != 0;
}

void TDru_LetCashGift::ClearGifts() {
  for (size_t i = 0; i < Gifts.size(); ++i) FreeGift(i);
}

void TDru_LetCashGift::FreeGift(size_t index) {
  if (index < Gifts.size()) Gifts[index].reset();
}

void StartCashGiftScatter(const std::string& body) {
  if (Dru_LetCashGift || body.empty()) return;
  CreateGlobal(StageLifetime(), Dru_LetCashGift, "Dru_LetCashGift");
  Dru_LetCashGift->Scatter(static_cast<uint8_t>(body[0]), body.substr(1));
}
