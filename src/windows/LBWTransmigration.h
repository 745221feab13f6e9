#pragma once
// The attribute-point window of the reincarnation and attribute items; the
// global is nil while it is closed.
#include <cstdint>

#include "ui/Tqo_Form.h"

class LBWTransmigration : public Tqo_Form {
 public:
  int32_t Values[7] = {};  // the seven attribute values, row 1 first
};

extern LBWTransmigration* Transmigration;
