#include "core/IdNumberCheck.h"

#include "platform/Clock.h"

namespace {

int Digit(char c) { return c >= '0' && c <= '9' ? c - '0' : -1; }
int TwoDigits(const std::string& s, size_t at) { return Digit(s[at]) * 10 + Digit(s[at + 1]); }
bool IdNumberCheckIsLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

}  // namespace

int32_t IdNumberCheck(const std::string& number) {
  const platform::LocalTime now = platform::clock().Now();
  return IdNumberCheck(number, now.year, now.month, now.day);
}

int32_t IdNumberCheck(const std::string& number, int todayYear, int todayMonth, int todayDay) {
  if (number.size() != 18) return 1;
  for (size_t i = 0; i < 17; ++i)
    if (Digit(number[i]) < 0) return 1;
  const int century = TwoDigits(number, 6);
  if (century < 18 || century > 20) return 2;
  const int year = century * 100 + TwoDigits(number, 8);
  const int month = TwoDigits(number, 10);
  if (month < 1 || month > 12) return 3;
  const int day = TwoDigits(number, 12);
  if (day < 1 || day > 31) return 4;
  if ((month == 4 || month == 6 || month == 9 || month == 11) && day > 30) return 5;
  if (month == 2 && day > (IdNumberCheckIsLeapYear(year) ? 29 : 28)) return 6;
  static constexpr int kWeights[17] = {7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
  static constexpr char kCheck[11] = {'1', '0', 'X', '9', '8', '7', '6', '5', '4', '3', '2'};
  int sum = 0;
  for (size_t i = 0; i < 17; ++i) sum += Digit(number[i]) * kWeights[i];
  const char last = number[17] == 'x' ? 'X' : number[17];
  if (kCheck[sum % 11] != last) return 7;
  // Adult from the day after the 18th birthday on.
  const int adultYear = year + 18;
  const long birthday18 = adultYear * 10000L + month * 100 + day;
  const long today = todayYear * 10000L + todayMonth * 100 + todayDay;
  return today > birthday18 ? 0 : 8;
}
