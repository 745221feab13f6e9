#pragma once
// The "server.ini" of the sample program folder, apart from the rest of the
// sample data (testkit/SampleData.h), so a program that needs only the list
// (a fuzz target) does not reach every writer of the sample data.

namespace testkit {

// Two loopback servers, the first the test server's host.
constexpr const char* kSampleServerList = "测试一服*127.0.0.1*7000\r\n测试二服*127.0.0.2*7000\r\n";

}  // namespace testkit
