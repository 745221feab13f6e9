#pragma once
// The sea-zone building session that the headquarters entry block closes.

// Least version: the open flags only; no building session or sea-zone editor exists
class TSea_Build {
 public:
  bool EditorOpen = true;
};

extern TSea_Build* Sea_Build;
