// The log of outgoing electronic documents: a new row records the computer, the first network
// adapter's address (none without an adapter) and the terminal, which is the computer here.
#include <gtest/gtest.h>

#include <string>

#include "db/field/field.h"
#include "foundation/adapter_address.h"
#include "foundation/process_identity.h"
#include "platform/filesystem.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"
#include "tables/ge/edi_log_out_table.h"
#include "tables/planned_tables_fixture.h"

namespace brennic::test {
namespace {

class EdiLogOut : public PlannedTablesTest {
 protected:
  EdiLogOut() : PlannedTablesTest({u"GEEDIOUT"}) { NetworkAdaptersFolder = adapters.Path(); }
  ~EdiLogOut() override { NetworkAdaptersFolder = u"/sys/class/net"; }

  TempDir adapters;
};

TEST_F(EdiLogOut, ANewRowRecordsTheComputerItsAdapterAndTheTerminal) {
  struct Case {
    const char* name;
    std::string address;  // empty: no adapter
    const char16_t* stored;
  };
  const Case cases[] = {
      {"no adapter", "", u""},
      {"one adapter", "00:1A:2B:3C:4D:5E", u"001a2b3c4d5e"},
  };
  auto log = Open<TTableGeEDILogOut>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (!c.address.empty()) {
      ForceDirectories(adapters.File(u"eth0/device"));
      WriteBytes(adapters.File(u"eth0/address"), c.address + "\n");
    }
    log->Insert();
    EXPECT_EQ(log->Obj()->MACAddress()->GetAsString(), c.stored);
    EXPECT_EQ(log->Obj()->ComputerName()->GetAsString(), GetLocalComputerName());
    EXPECT_EQ(log->Obj()->TerminalName()->GetAsString(), GetLocalComputerName());
    log->Cancel();
  }
}

}  // namespace
}  // namespace brennic::test
