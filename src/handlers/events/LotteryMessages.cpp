#include "handlers/events/LotteryMessages.h"

#include "net/TPayloadReader.h"
#include "session/TNoteLog.h"

void OnExchangeResult(const TPayloadReader& p) {
  switch (p.Byte(1)) {
    case 0: Notice("兑换成功！"); break;
    case 1: Notice("兑换点数不足"); break;
    case 2: Notice("物品信息有误"); break;
    default: break;
  }
}
