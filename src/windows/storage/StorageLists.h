#pragma once
// The item stores browsed in the list dialog: the medicine box, the sect
// warehouse, the bank's item list for the strong box, the logistics centre
// with its authorising players, the hundred-pocket bag and the porter's
// choice of storage. The line handlers take items out one by one (click)
// or by a typed quantity (right click), show the item tooltip while a line
// is hovered, and hand the chosen entry to the strong-box window, the
// advanced-skill object or the porter window, which ask the rest and send
// the requests. The item lists keep the dialog open while the player works
// in them; the answers of the quantity questions make it modal again.
//
// The handlers that act on a list's lines are TDru_Form's own
// (DruForm_StorageLists.cpp); the menus and the answers outside the dialog
// are declared here. The fillers lay the lists out as the handlers read
// them:
// - medicine box (the list window's kind 255/103, ClientListKinds.cpp):
//   "%-12s" of the name + "x " + count, Tags1 = item;
// - sect warehouse: "%-20s" of the name + "X " + count, LineData =
//   "item@serial@flag" in decimal, Tags1 = count;
// - bank withdrawal list: "%-24s" of the name + "x " + count, Tags1 = item,
//   Tags2 = the bank record shown (records of count 0 get no line, so the
//   line number alone does not name the record).
#include <cstdint>
#include <string>
#include <vector>

// "使用药箱": line 1 opens the goods window on the medicine box page, line 2
// lists the box contents ("药箱是空的" when all 65 entries are empty).
void OnMedicineBoxChoice(int32_t line);
// "门派物品": line 1 opens the goods window on the sect page, line 2 asks
// the server for the warehouse list ([A1 13]).
void OnSectGoodsChoice(int32_t line);
// The bank quantity answer: the chosen count, then back to the list (0,
// not a number, Cancel, more than the record holds with a notice, or more
// than 255, logged) or the strong-box window in mode 2.
void BankQuantityAnswer(bool ok, int32_t number);
// "请选择要存放的方式" of the porter: 1 the bank, 2 the strong box (refused
// without one); then the porter storage window in mode 1.
void PorterStorageChoice(int32_t line);

// Makes the list dialog modal again with its hover highlight: where a
// quantity question returns to its list.
void ReturnToStorageList();

// --- Fillers ----------------------------------------------------------------------
// One line of the sect warehouse list, as its data text names it.
struct TSectWarehouseEntry {
  uint16_t ItemId = 0;
  uint16_t Serial = 0;
  uint8_t Flags = 0;
  uint16_t Count = 0;
};
// Whether the own character may take from its sect's warehouse: the
// leader of its sect and the holders of office 4 (the warehouse list,
// kind 191/17 of windows/lists/FillListWindow.h, lets only them take).
bool HasSectWarehouseRights();
// The bank withdrawal list "请选择欲提领物品" of the stage controller's
// bank records.
void ShowBankWithdrawalList();
// A line of that list and of the logistics centre's lists: the name padded
// to 24 bytes ("%-24s"), "x " and the count.
std::string BankListLine(const std::string& name, int32_t count);
// The logistics centre's lists (the land-and-house family's answers): the
// item lines in the list format ("%-24s" name, "x ", count) with each
// line's item id as its object (and in Tags1 for the hover tooltip), on
// "get003" at (280, 85), 382 x 324, title colour 1397, large title 18 down,
// in mode 2. kDepotItems "物流中心所有物品" only lists; kBankItemsToStore
// "请选择欲存放物品" asks the deposit of a picked line; kForeignDepotItems
// "请选择欲提领物品" the withdrawal. The last two stay open on a pick.
enum class TLogisticsList : uint8_t { kDepotItems, kBankItemsToStore, kForeignDepotItems };
struct TLogisticsLine {
  uint16_t ItemId = 0;
  int32_t Count = 0;
  std::string Name;
};
void ShowLogisticsItems(TLogisticsList list, const std::vector<TLogisticsLine>& lines);
// The players who authorised the own character ("玩家名单" on "cwugon2" at
// (280, 140), 295 x 326, title colour 2113, 42 down): one line per name up
// to the first empty one; a picked line opens the authoriser's choices
// (ChooseAuthoriser). Mode 2, 20-pixel lines from 58 down.
void ShowDepotGrantors(const std::vector<std::string>& names);
// The porter's "请选择要存放的方式".
void ShowPorterStorageChoice();
