#pragma once
// The server's messages of the advanced-skill object's timers and of the
// logistics centre's authorised names (land-and-houses family, the fields
// after the sub-code). Malformed fields are protocol errors (TProtocolError)
// and change nothing.
#include <string>

// n x (byte length, name), at most five: the names become the authorised
// names; then by the pending express kind: 1 asks "请输入对方姓名(授权)"
// (with five names "授权人数已达上限"), 2 asks "请输入对方姓名(取消授权)",
// any other lists the names under "授权名单".
void OnDepotPermitNames(const std::string& fields);
// 16-bit item id: the item in use (0 none).
void OnToolInUse(const std::string& fields);
// Byte boost 1-4, byte state (1 started, any other ended).
void OnDefencePill(const std::string& fields);
// Byte effect 1-17, byte state (1 started, any other ended).
void OnTimedItemEffect(const std::string& fields);
