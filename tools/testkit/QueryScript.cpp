#include "testkit/QueryScript.h"

#include "testkit/LittleEndian.h"
#include "testkit/TestGameServer.h"

namespace testkit {

const char* const QueryScript::kPlayTimeText = "您目前的防沉迷系统累积时间为1小时20分";
const char* const QueryScript::kStudyTimeText = "您的离线自修剩余时间为3小时";
const char* const QueryScript::kMoveRefusedText = "目标伺服器维护中,暂时无法移民";

bool QueryScript::Handle(TestGameServer& server, const ClientRequest& request) {
  const std::string& r = request.request;
  if (r.size() < 2 || static_cast<uint8_t>(r[0]) != kFamily) return false;
  switch (static_cast<uint8_t>(r[1])) {
    case kPlayTimeQuery:
      ++TimeQueries;
      server.SendTextNotice(kPlayTimeText);
      return true;
    case kStudyTimeQuery:
      ++TimeQueries;
      server.SendTextNotice(kStudyTimeText);
      return true;
    case kServerMove:
      ++MovesRefused;
      server.SendTextNotice(kMoveRefusedText);
      return true;
    default:
      return false;
  }
}

}  // namespace testkit
