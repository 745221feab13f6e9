// The main of every test binary: GoogleTest with the listener that fails a
// test leaving an object alive (support/LifetimeCheck.h).
#include <gtest/gtest.h>

#include "support/LifetimeCheck.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  testing_support::InstallLifetimeListener();
  return RUN_ALL_TESTS();
}
