// The shared lookup tables of a database: one per class, kept open, freed when the database
// closes its tables.
#include <gtest/gtest.h>

#include "db/table_lookup_manager.h"
#include "db/table_test_support.h"
#include "engine/engine_codes.h"

namespace brennic {
namespace {

class SampleLookup : public TvqTable {
 public:
  SampleLookup() { SetTableName(u"SAMPLE.DAT"); }
};
class OtherLookup : public TvqTable {
 public:
  OtherLookup() { SetTableName(u"OTHER.DAT"); }
};
class MissingLookup : public TvqTable {
 public:
  MissingLookup() { SetTableName(u"MISSING.DAT"); }
};

class TableLookupManager : public test::TableTest {
 protected:
  void SetUp() override {
    CreateSample(3);
    CreateSample(2, u"OTHER.DAT");
  }
};

TEST_F(TableLookupManager, OneOpenReadOnlyTablePerClassUntilTheManagerIsCleared) {
  SampleLookup& sample = db.RegisterLookupTable<SampleLookup>();
  EXPECT_TRUE(sample.Active());
  EXPECT_EQ(sample.OpenMode(), omREADONLY);
  EXPECT_TRUE(sample.BoolProp(tbpDoNotCalcFields));
  EXPECT_EQ(&db.ReturnTable<SampleLookup>(), &sample);
  OtherLookup& other = db.RegisterLookupTable<OtherLookup>();
  EXPECT_NE(static_cast<TvqTable*>(&other), static_cast<TvqTable*>(&sample));
  EXPECT_EQ(db.DataSetCount(), 2);

  sample.Close();
  EXPECT_EQ(&db.RegisterLookupTable<SampleLookup>(), &sample);
  EXPECT_TRUE(sample.Active());

  db.TableLookupManager().Clear();
  EXPECT_EQ(db.DataSetCount(), 0);  // freed, and so gone from the database
  EXPECT_TRUE(db.RegisterLookupTable<SampleLookup>().Active());
  EXPECT_EQ(db.DataSetCount(), 1);
}

TEST_F(TableLookupManager, ClosingTheDatabaseTablesFreesTheLookupTables) {
  db.RegisterLookupTable<SampleLookup>();
  db.CloseDataSets(true);  // also when only the company tables close
  EXPECT_EQ(db.DataSetCount(), 0);
  db.RegisterLookupTable<OtherLookup>();
  db.SetConnected(false);
  EXPECT_EQ(db.DataSetCount(), 0);
}

TEST_F(TableLookupManager, AFailedOpenRaisesAndKeepsNothing) {
  EXPECT_EQ(test::ErrorOf([&] { db.RegisterLookupTable<MissingLookup>(); }).first,
            engine::kStatusFileNotFound);
  EXPECT_EQ(db.DataSetCount(), 0);
}

TEST(TableLookupManagerLife, ADatabaseFreedWithLookupTablesFreesEachOnce) {
  test::TempDir dir;
  test::CreateSampleTable(dir.File(u""), u"SAMPLE.DAT", {});
  auto db = std::make_unique<TvqDatabase>();
  db->SetDirectory(dir.File(u""));
  db->SetTableDefPath(dir.File(u""));
  db->SetConnected(true);
  db->RegisterLookupTable<SampleLookup>();
  db.reset();  // a table freed both by the database and by its manager: the sanitizers see it
}

}  // namespace
}  // namespace brennic
