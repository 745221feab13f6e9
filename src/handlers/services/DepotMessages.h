#pragma once
// The logistics centre, the bank storage and the treasure box of the
// land-and-house family (the fields after the sub-code). An item record is
// 6 bytes: 16-bit item id, 16-bit second value (sent back with a
// transfer), 16-bit count. A record beyond a list's capacity, a cut
// record and a negative owner drop the message (TProtocolError) before the
// dialog is shown.
#include <string>

// 46: 16-bit count, records (at most 500): "物流中心所有物品" listed;
// count 0 "物流中心没有任何物品".
void OnDepotItems(const std::string& fields);
// 48: the bank list emptied, then filled (at most 100) and offered for
// storing; count 0 "钱庄没有任何物品".
void OnBankItemsToStore(const std::string& fields);
// 51: 32-bit owner, a short name (ignored), 16-bit count, records (at most
// 500): the foreign depot emptied, its owner kept, filled and offered for
// taking; count 0 "此人的物流中心没有任何物品".
void OnForeignDepotItems(const std::string& fields);
// 47, 52: result 1: the notice, and the picked line's count (of the bank
// list or the foreign depot) lowered by the pending quantity, the open
// dialog's line rewritten; a picked line outside the list changes no
// line. Another result: the failure notice.
void OnDepotStored(const std::string& fields);
void OnDepotWithdrawn(const std::string& fields);
// 49: result 1 after an authorisation "已成功授权物流中心使用人员", after a
// cancellation "已成功取消授权物流中心使用人员"; another "设定失败".
void OnDepotPermitResult(const std::string& fields);
// 50: 16-bit count, 17-byte names (length + 16 bytes; at most 20): the
// grantor table and its list "玩家名单"; count 0 "没有任何人授权给你".
void OnDepotGrantors(const std::string& fields);
// 80, 81: 16-bit item id, count: "已成功放置" / "已成功提领" + count + "颗" +
// the gem's name; the treasure box closed (modal state off, freed).
void OnJewelStored(const std::string& fields);
void OnJewelTaken(const std::string& fields);
