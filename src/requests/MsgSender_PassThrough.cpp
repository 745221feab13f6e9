// The pass-through requests, one method per entry of the lists in
// MsgSenderLists.h.
#include "requests/TRequestWriter.h"
#include "requests/Tqo_MsgSender.h"

#define QO_DEFINE_FIXED(name, ...) \
  void Tqo_MsgSender::name() { TRequestWriter{__VA_ARGS__}.Send(); }
#define QO_DEFINE_SEQ_CHECK(name, ...) \
  void Tqo_MsgSender::name() { TRequestWriter{__VA_ARGS__}.Seq().Chk().Send(); }
#define QO_DEFINE_PAYLOAD(name, ...) \
  bool Tqo_MsgSender::name(const std::string& payload) { return TRequestWriter{__VA_ARGS__}.Text(payload).Send(); }

QO_FIXED_REQUESTS(QO_DEFINE_FIXED)
QO_SEQ_CHECK_REQUESTS(QO_DEFINE_SEQ_CHECK)
QO_TEXT_REQUESTS(QO_DEFINE_PAYLOAD)

// The definers end with this unit: a unit compiled after it in the same
// translation unit must not see them.
#undef QO_DEFINE_FIXED
#undef QO_DEFINE_SEQ_CHECK
#undef QO_DEFINE_PAYLOAD
