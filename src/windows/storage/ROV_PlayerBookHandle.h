#pragma once
// The home's bookcase ("书   柜") while its window is open: the places it
// holds (5 columns x 8 rows, see HomeStoragePlaces.h), the number believed
// occupied (at most 40), a second counter the store answer lowers, and the
// manual places: 2 columns x 3 rows listing the manuals the player carries
// in bag 3, each with the slot's state byte. One global instance
// (PlayerBookHandle), made by the storage-open message for furnishing
// kinds 9-16; its window (PlayerBookItemForm) is made with it and ends
// with it. It takes manuals only.
#include <array>
#include <cstdint>

#include "windows/storage/HomeStoragePlaces.h"

struct TManualPlace {
  uint16_t ItemId = 0;  // 0: empty
  uint16_t Extra = 0;
  uint8_t Key = 0;
  uint8_t State = 0;  // the bag slot's state byte
};

class ROV_PlayerBookHandle {
 public:
  static constexpr int32_t kManualColumns = 2, kManualRows = 3;
  static constexpr int32_t kSundriesBag = 3;

  // Create: Clear (which lists the carried manuals), the bookcase window
  // made (an earlier one removed and freed first, so there is never a
  // second), registered and shown, and [9D 06] + the furnishing number sent.
  ROV_PlayerBookHandle();
  ROV_PlayerBookHandle(const ROV_PlayerBookHandle&) = delete;
  ROV_PlayerBookHandle& operator=(const ROV_PlayerBookHandle&) = delete;

  static bool IsManual(uint16_t itemId);

  // Every place and manual place free, both counters 0; then the used slots
  // of bag 3 (slot 0 up to its slots in use, at most 515) are walked in
  // order and every manual is listed (AddManual), so the first six show.
  void Clear();
  // The manual into the first free manual place ([0][0], [1][0], [0][1],
  // [1][1], [0][2], [1][2]); nothing when all six are taken.
  void AddManual(uint16_t itemId, uint16_t extra, uint8_t state, uint8_t key);
  // The manual into the first free place (row by row), the count raised
  // and [9D 07] + furnishing number + item sent; nothing when every place
  // is taken.
  void StoreManual(uint16_t itemId, uint16_t extra, uint8_t key);
  // [9D 0E] + the furnishing number, the window out of the window manager
  // and freed after the running handler, the handle freed (the call must
  // be the caller's last use of it) and both globals cleared.
  void Close();

  // The manual place [column][row]; nullptr outside 2 x 3.
  TManualPlace* Manual(int32_t column, int32_t row);

  int32_t ItemCount = 0;
  int32_t SecondCount = 0;
  home_storage::TPlaces Places{};
  std::array<std::array<TManualPlace, kManualRows>, kManualColumns> Manuals{};  // [column][row]
};

// The storage-open of a bookcase: an existing handle is freed (with its
// window) and a new one made.
void OpenPlayerBook();

extern ROV_PlayerBookHandle* PlayerBookHandle;
