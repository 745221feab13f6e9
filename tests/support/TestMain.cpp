// The main of every test binary: GoogleTest with the listener that fails a
// test leaving an object alive (support/LifetimeCheck.h). It is built once
// per layer (QO_TEST_LAYER_MODEL, _VIEWS or _CONTROL), each seeing the
// global pointers of the libraries its test binaries link.
#include <gtest/gtest.h>

#include "support/LifetimeCheck.h"

#if defined(QO_TEST_LAYER_MODEL)
#include "session/ModelGlobalPointers.h"
#define QO_LINKED_GLOBALS ModelGlobalPointers
#elif defined(QO_TEST_LAYER_VIEWS)
#include "windows/ViewGlobalPointers.h"
#define QO_LINKED_GLOBALS ViewGlobalPointers
#elif defined(QO_TEST_LAYER_CONTROL)
#include "shell/GlobalPointers.h"
#define QO_LINKED_GLOBALS GlobalPointers
#else
#error "the test main is built for one layer: define QO_TEST_LAYER_MODEL, _VIEWS or _CONTROL"
#endif

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  testing_support::InstallLifetimeListener(QO_LINKED_GLOBALS);
  return RUN_ALL_TESTS();
}
