#pragma once
// The results of the land and house dealings (opcode 188): buying land,
// building, selling the house or the land to the system, authorising
// players and the organisation, signboards, the rent answer and refusal,
// the house loan, the land sale answer and the land tax. Each shows its
// result's notice (colour 0; a result without a text shows an empty
// notice) and takes over the money total the server sends only on the
// rows that succeed. Each takes the fields after the sub-code; a field the
// message does not hold ends the message (a protocol error, logged).
#include <string>

// 1: uint16, byte (not used), result, int32 money (taken on result 1).
void OnBuyLandResult(const std::string& fields);
// 2: uint16, two bytes (not used), result 0-4, int32 money (taken on 0).
void OnBuildHouseResult(const std::string& fields);
// 3: uint16 (not used), result 0-2; on 0 the amounts to the body and the
// bank and the money: notice, money, the house attribute window closed.
void OnSellHouseResult(const std::string& fields);
// 4 / 5: uint16 (not used), result 1-3, the name (the rest).
void OnAuthoriseResult(const std::string& fields);
void OnUnauthoriseResult(const std::string& fields);
// 6: "你已经取消授权给所有人".
void OnUnauthoriseAll(const std::string& fields);
// 8: uint16 (not used), result 1-2.
void OnOrgAuthoriseResult(const std::string& fields);
// 9: uint16 (not used), signboard kind 0-6 (the rest not used).
void OnSignboardResult(const std::string& fields);
// 12: int32 (not used), int32 rent, answer; on answer 1 money + rent. A
// negative field or a sum past 32 bits ends the message without a notice.
void OnRentAnswer(const std::string& fields);
// 13: uint16 (not used), reason 1-4.
void OnRentRefused(const std::string& fields);
// 15: uint16 (not used), result 0-4; result 3 names the game date (each
// part + 1).
void OnHouseLoanResult(const std::string& fields);
// 32: uint16, byte (not used), result 1-2; on 1 the money, then the amounts
// to the body and the bank.
void OnSellLandResult(const std::string& fields);
// 36: int32 buyer id, int32 money, answer; money on answer 1.
void OnLandSaleAnswer(const std::string& fields);
// 37: uint16, byte (not used), result 0-3.
void OnLandTaxResult(const std::string& fields);
