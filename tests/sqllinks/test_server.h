// The test program's one private server and its database, started on first use and stopped
// when the program's tests end (also after failures).
#pragma once

#include <string>

#include "platform/text.h"

namespace brennic::test {

class PostgresCluster;

const PostgresCluster& TestServer();
// "folder:port", the server name the link's classes take.
String TestServerName();
String TestDatabaseName();

}  // namespace brennic::test
