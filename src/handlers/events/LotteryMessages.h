#pragma once
// The exchange result of the activity message (125): 0 "兑换成功！",
// 1 "兑换点数不足", 2 "物品信息有误", other values nothing. The mall
// purchase result (95) is handlers/events/ActivityMessages.cpp's
// ShowMallPurchaseResult; the slot machines (96-99, 112, 113) are
// handlers/events/SlotMachineMessages.h, the poke board and the treasure boxes
// (101-104, 115, 116, 119, 120) handlers/events/RewardBoxMessages.h.
class TPayloadReader;

void OnExchangeResult(const TPayloadReader& p);  // 125
