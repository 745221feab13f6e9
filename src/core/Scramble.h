#pragma once
// The one-byte exclusive-or scrambling of the text files the client ships
// (font-order tables, bad-word list, agreement files). Line ends are not
// scrambled. The byte is below 0x20 so a scrambled text byte is never a CR or
// LF (only control characters, which no text holds, map to them).
#include <cstdint>
#include <string>

constexpr uint8_t kTextScrambleByte = 0x1B;

// Exclusive or of every byte with kTextScrambleByte; its own inverse.
std::string UnscrambleText(const std::string& line);
inline std::string DescrambleLine(const std::string& line) { return UnscrambleText(line); }
inline std::string ScrambleText(const std::string& line) { return UnscrambleText(line); }
