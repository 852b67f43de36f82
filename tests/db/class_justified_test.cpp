// A fixture that writes through a plain table takes its keys' justification from the table's
// class, opened on the fixture's own files: a class that cannot open there fails the fixture,
// whichever fixture of the process asked for that table before it.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "db/database.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_class_registry.h"
#include "db/table_test_support.h"
#include "support/class_justified.h"
#include "support/temp_dir.h"

namespace brennic::test {
namespace {

// A registry row that names a class, which this program does not build: the stand-in takes it.
constexpr int32_t kStandInTableId = 10282;
constexpr const char16_t* kStandInClass = u"_TTableCurrencyHead";

// Opens the sample table and right-justifies its Code, as a table class sets up its keys.
class StandIn : public TvqTable {
 public:
  StandIn() { SetTableName(u"SAMPLE.DAT"); }

 protected:
  void DoCreateFields() override { vqFieldByName(u"Code")->StringRJust = true; }
};

struct StandInRegistered {
  StandInRegistered() { RegisterTableClass({kStandInClass, 0, &brennic::NewTable<StandIn>}); }
  ~StandInRegistered() { UnregisterTableClass(kStandInClass); }
};

class ClassJustified : public TableTest {};

TEST_F(ClassJustified, AClassThatCannotOpenOnTheFixturesFilesFailsItWhateverAskedBefore) {
  const StandInRegistered standIn;
  CreateSample(1);
  TvqTable here(&db);
  here.SetTableName(u"SAMPLE.DAT");
  here.SetTableID(kStandInTableId);
  here.Open();
  JustifyAsItsClass(here);
  EXPECT_TRUE(here.vqFieldByName(u"Code")->StringRJust) << "justified as its class";
  here.Close();

  // Another fixture's folder, without the file the class opens.
  const TempDir other;
  TvqDatabase otherDatabase;
  otherDatabase.SetDirectory(other.File(u""));
  otherDatabase.SetTableDefPath(other.File(u""));
  otherDatabase.SetConnected(true);
  TvqTable there(&otherDatabase);
  there.SetTableName(u"SAMPLE.DAT");
  there.SetTableID(kStandInTableId);
  EXPECT_NONFATAL_FAILURE(JustifyAsItsClass(there),
                          "cannot open to show how it justifies its keys");
  otherDatabase.SetConnected(false);
}

}  // namespace
}  // namespace brennic::test
