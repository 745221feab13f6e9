#pragma once
// The server's messages of the advanced-skill object's timers, the owl,
// the furnaces and of the logistics centre's authorised names
// (land-and-houses family, the fields after the sub-code). Malformed fields are protocol errors (TProtocolError)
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
// 16-bit item id, 16-bit, byte, byte count, byte: "你的枭找到了" + count +
// "个" + the item's name.
void OnOwlFound(const std::string& fields);
// The furnace servant was fired for lack of money: its notice, no servant,
// the alchemy furnace window stops burning, cursor kind 0, action mode off.
void OnFurnaceServantFired(const std::string& fields);
// n x 32-bit character id: the owl markers of the characters on the map
// cleared (58) or set (59; the owl-event flag too). A trailing part of
// fewer than 4 bytes is ignored.
void OnMarkersCleared(const std::string& fields);
void OnMarkersSet(const std::string& fields);
// "你雇用的枭已经飞走了" and the owl-event flag.
void OnOwlGone(const std::string& fields);
// The crystal refining starts: the refining window's times from now, the
// refining cursor (kind 15) in action mode.
void OnStoneMakerStart(const std::string& fields);
// 8-byte floating number of days (IEEE double): the large training pill's
// expiry is now + days and its notice tells the date-time. A value that is
// no finite number, or an expiry outside the calendar, ends the message.
void OnTrainingPillExpiry(const std::string& fields);
// Byte token 1-2, 16-bit minutes: the token's remaining time in hours and
// minutes. An empty body or another token does nothing.
void OnEffectRemaining(const std::string& fields);
