// A sample installation with the tables of the event log and the database cache (besides the
// settings tables a connection reads), and a company database connected to one of its companies.
#pragma once

#include <memory>
#include <vector>

#include "platform/text.h"
#include "support/sample/test_installation.h"

namespace brennic {
class TvqDefaultDatabase;
}

namespace brennic::test {

TestInstallation EventTablesInstallation(const std::vector<String>& companies = {u"ALFA"});
// Points database at the company of installation as "Admin" and connects it.
void ConnectTo(TvqDefaultDatabase& database, const TestInstallation& installation,
               const String& company = u"ALFA");

}  // namespace brennic::test
