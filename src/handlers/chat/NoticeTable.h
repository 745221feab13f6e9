#pragma once
// The numbered notice texts and the notice parameter list.
//
// The server names many of its notices by number (0..312); the client
// turns a number into its fixed text from a table compiled into the
// program. Beside the table lives the parameter list: the up to five
// values that a numbered or kinded notice carries, cleared before each such
// notice is read. Only the notice message handler uses them.
#include <array>
#include <cstdint>
#include <string>

// The number of numbered notices: 0 to 312 (both ends exist and are empty).
inline constexpr uint16_t kNoticeCount = 313;

// One notice parameter: a signed value and a text.
struct TNetSimpleMessage {
  int32_t Value = 0;
  std::string Text;
};

// The notice parameter list: records 1 to 5 are indices 0 to 4.
inline constexpr size_t kNoticeParamCount = 5;
extern std::array<TNetSimpleMessage, kNoticeParamCount> NoticeParams;

// The text of a notice number; empty for an empty entry and for a number
// above 312.
std::string NoticeText(uint16_t number);

// Sets all five parameter records to value 0 and empty text.
void ClearNoticeParams();
