#pragma once
// The home's sundries cabinet ("杂 物 柜") while its window is open: the
// places the cabinet holds (5 columns x 8 rows, see HomeStoragePlaces.h)
// and the number of them believed occupied (at most 40), kept from the
// server's contents and answers. One global instance (PlayerBoxHandle),
// made by the storage-open message for furnishing kinds 1-8; its window
// (PlayerBoxItemForm) is made with it and ends with it. It takes any item
// the transfer rules let go to someone else, except manuals.
#include <cstdint>

#include "windows/storage/HomeStoragePlaces.h"

class ROV_PlayerBoxHandle {
 public:
  // Create: the places cleared, the cabinet window made (an earlier one
  // removed and freed first, so there is never a second), its ranges set,
  // registered and shown, and [9D 06] + the furnishing number sent.
  ROV_PlayerBoxHandle();
  ROV_PlayerBoxHandle(const ROV_PlayerBoxHandle&) = delete;
  ROV_PlayerBoxHandle& operator=(const ROV_PlayerBoxHandle&) = delete;

  // All 40 places free, the count 0.
  void Clear();
  // The item into the first free place (row by row), the count raised and
  // [9D 07] + furnishing number + item sent; nothing when every place is
  // taken.
  void StoreItem(uint16_t itemId, uint16_t extra, uint8_t key);
  // [9D 0E] + the furnishing number, the window out of the window manager
  // and freed after the running handler, the handle freed (the call must
  // be the caller's last use of it) and both globals cleared.
  void Close();

  int32_t ItemCount = 0;
  home_storage::TPlaces Places{};
};

// The storage-open of a cabinet: an existing handle is freed (with its
// window) and a new one made.
void OpenPlayerBox();

extern ROV_PlayerBoxHandle* PlayerBoxHandle;
