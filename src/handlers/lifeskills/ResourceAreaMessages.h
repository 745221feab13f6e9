#pragma once
// The handler of opcode 189, the resource areas' family (registered by
// RegisterFeatureMessages, handlers/FeatureMessages.h): its first payload
// byte is the sub-code, each row gets the fields after it.
// Every row of the family is built; sub-codes outside the table (18,
// 38-40, 59, 60, 64, 68, 70 and above 74) are ignored.
#include <string>

void OnResourceArea(const std::string& payload);  // 189
