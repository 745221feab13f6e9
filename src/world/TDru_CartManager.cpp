#include "world/TDru_CartManager.h"

TDru_CartManager* Dru_CartManager = nullptr;

TDru_CartManager::TDru_CartManager() = default;
TDru_CartManager::~TDru_CartManager() = default;

void TDru_CartManager::HandleMessage(const std::string& payload) { Messages.push_back(payload); }

std::string TDru_CartManager::FellowPassengers() const {
  constexpr size_t kMaxPassengers = 255;
  const size_t count = PassengerIds.size() < kMaxPassengers ? PassengerIds.size() : kMaxPassengers;
  std::string block(1, static_cast<char>(count));
  for (size_t i = 0; i < count; ++i) {
    const uint32_t id = static_cast<uint32_t>(PassengerIds[i]);
    for (int shift = 0; shift < 32; shift += 8) block += static_cast<char>((id >> shift) & 0xFF);
  }
  return block;
}
