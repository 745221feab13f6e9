#include "handlers/world/ChecksumReport.h"

#include "core/FileLog.h"
#include "net/TPayloadReader.h"
#include "requests/Tqo_MsgSender.h"
#include "shell/DataChecksums.h"

void ReportDataChecksums(uint8_t mode) {
  ChecksumSet set = DataFilesChecksum(mode);
  for (const std::string& fault : set.faults) WriteErrorLog(fault);
  if (MsgSender) MsgSender->SendDataChecksum(mode, set.bytes);
}

void OnChecksumRequest(const std::string& payload) { ReportDataChecksums(TPayloadReader(payload).Byte(0)); }
