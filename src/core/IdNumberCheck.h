#pragma once
// The local test of an 18-character resident identity number (upper-cased)
// for the play-time registration:
//   0 well-formed, the holder 18 or older today;
//   1 not 18 characters (or a non-digit among the first 17);
//   2 characters 7-8 are not 18, 19 or 20;
//   3 the month (characters 11-12) is not 1-12;
//   4 the day (characters 13-14) is not 1-31;
//   5 a day above 30 in April, June, September or November;
//   6 a February day above 28, or 29 in a leap year;
//   7 the check character (the 18th; x counts as X) is not the one the
//     national standard computes from the first 17;
//   8 the holder is a minor: an 18th birthday today still counts as one.
// "Today" is the program clock's local date.
#include <cstdint>
#include <string>

int32_t IdNumberCheck(const std::string& number);
int32_t IdNumberCheck(const std::string& number, int todayYear, int todayMonth, int todayDay);
