#include "battle/screen/ArrivalPictures.h"

namespace arrival_pictures {
constexpr size_t kMostRecorded = 1000;  // a long battle never grows the record without end
void Record(const char* name) {
  auto& calls = ArrivalPictureCalls();
  if (calls.size() >= kMostRecorded) calls.clear();
  calls.emplace_back(name);
}
}  // namespace arrival_pictures

std::vector<std::string>& ArrivalPictureCalls() {
  static std::vector<std::string> calls;
  return calls;
}

void LoadSnakePictures() { arrival_pictures::Record("LoadSnakePictures"); }
void LoadTwelve9Picture() { arrival_pictures::Record("LoadTwelve9Picture"); }
