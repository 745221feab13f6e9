#pragma once
// The handler of opcode 189, the resource areas' family (registered by
// RegisterFeatureMessages, handlers/FeatureMessages.h): its first payload
// byte is the sub-code, each row gets the fields after it.
// Least version: only the sub-codes 1, 2, 4, 6, 8, 9, 11-17, 19-36, 41-58, 66 and 69 are built; the others take their message and change nothing until the second-level handler subsystem is built
#include <string>

void OnResourceArea(const std::string& payload);  // 189
