// What a table offers its classes beside reading and writing: the special fields found at open,
// the external database object, and the field-change event.
#include <gtest/gtest.h>

#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_test_support.h"
#include "engine/engine_codes.h"
#include "support/dictionary_fixture.h"

namespace brennic {
namespace {

class TableServices : public test::TableTest {};

TEST_F(TableServices, EverySpecialFieldIsFoundByItsName) {
  test::FileSpecBuilder spec;
  spec.recordLength = 114;
  // The fields below lie end to end, so the length is the last offset plus the last size: 100 + 14
  // = 114. A field added or widened here moves every offset after it and this number too.
  spec.keys = {{test::SegmentSpec{1, 4, 0, engine::kTypeInteger}}};
  test::CreateTableFiles(
      Dir(), u"SPECIAL.DAT",
      {test::TabRecord(u"RecordId", 1004, 0, 4), test::TabRecord(u"LineCounter", 1004, 4, 4),
       test::TabRecord(u"InUse", 1023, 8, 1), test::TabRecord(u"InUseBy", 1018, 9, 21),
       test::TabRecord(u"RecordCreator", 1018, 30, 21), test::TabRecord(u"RecordCreated", 1026, 51, 8),
       test::TabRecord(u"RecordModifier", 1018, 59, 21),
       test::TabRecord(u"RecordModified", 1026, 80, 8), test::TabRecord(u"LineType", 1004, 88, 4),
       test::TabRecord(u"SumLineIdFrom", 1004, 92, 4), test::TabRecord(u"SumLineIdTo", 1004, 96, 4),
       test::TabRecord(u"FixedFiller", 1006, 100, 14)},
      spec);
  auto table = NewTable(u"SPECIAL.DAT");
  // Both switches are set before Open, which is when the fields are found. Names in the list below
  // such as Balanceyear, YearWeek and LineNextSeqNumber_ are in none of the records above, so the
  // table has to supply those fields itself.
  table->SetBoolProp(tbpUseBalanceFields, true);
  table->SetYearMonthFields(true);
  table->Open();
  using Getter = TvqField* (TvqTable::*)() const;
  const std::pair<const char16_t*, Getter> cases[] = {
      {u"RecordId", &TvqTable::RecordId}, {u"LineCounter", &TvqTable::LineCounter},
      {u"InUse", &TvqTable::InUse}, {u"InUseBy", &TvqTable::InUseBy},
      {u"RecordCreator", &TvqTable::RecordCreator}, {u"RecordCreated", &TvqTable::RecordCreated},
      {u"RecordModifier", &TvqTable::RecordModifier},
      {u"RecordModified", &TvqTable::RecordModified}, {u"LineType", &TvqTable::LineType},
      {u"SumLineIdFrom", &TvqTable::SumLineIdFrom}, {u"SumLineIdTo", &TvqTable::SumLineIdTo},
      {u"FixedFiller", &TvqTable::FixedFiller},
      {u"LineNextSeqNumber_", &TvqTable::LineNextSeqNumber_},
      {u"FixedFillerFlags_", &TvqTable::FixedFillerFlags_},
      {u"Balanceyear", &TvqTable::BalanceYear}, {u"Balancemonth", &TvqTable::BalanceMonth},
      {u"Bal_year", &TvqTable::BalYear}, {u"Bal_month", &TvqTable::BalMonth},
      {u"YearYear", &TvqTable::YearYear}, {u"YearMonth", &TvqTable::YearMonth},
      {u"YearWeek", &TvqTable::YearWeek}, {u"ADate", &TvqTable::ADate},
  };
  for (const auto& [name, getter] : cases) {
    SCOPED_TRACE(ToUtf8(name));
    TvqField* field = ((*table).*getter)();
    // Checked first because two null pointers compare equal: a name that neither the getter nor
    // FindField knows would pass the next line. That line compares addresses, so the getter must
    // return the very object found by name, not a second field like it.
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field, table->FindField(name));
  }
  // A head record has no line number, and a fixed-length file no memo tail.
  EXPECT_EQ(table->LineFixedSeqNumber_(), nullptr);
  EXPECT_EQ(table->BlobSize(), nullptr);
}

// A class that makes its external database once; the object goes with the table.
class ExternalObject : public TvqExternalDatabase {
 public:
  // The counter belongs to the test and outlives the object, so it can still be read after the
  // table has gone.
  explicit ExternalObject(int& alive) : fAlive(alive) { ++fAlive; }
  ~ExternalObject() override { --fAlive; }

 private:
  int& fAlive;
};

class ExternalTable : public TvqTable {
 public:
  ExternalTable(TvqDatabase* db, int& alive) : TvqTable(db), fAlive(alive) {}
  int resolved = 0;

 protected:
  // Ownership comes in through current and goes back with the result. An object made on an earlier
  // ask must be returned again; dropping it here would destroy it while the test still holds its
  // address.
  std::unique_ptr<TvqExternalDatabase> ResolveExternalDatabase(
      std::unique_ptr<TvqExternalDatabase> current) override {
    ++resolved;
    if (!current) current = std::make_unique<ExternalObject>(fAlive);
    return current;
  }

 private:
  int& fAlive;
};

TEST_F(TableServices, TheExternalDatabaseIsResolvedOnEveryAskAndKeptByTheTable) {
  EXPECT_EQ(NewTable()->GetExternalDatabase(), nullptr);
  int alive = 0;
  {
    // The inner block destroys the table before alive is read again, which shows that the external
    // object went with it.
    ExternalTable table(&db, alive);
    TvqExternalDatabase* first = table.GetExternalDatabase();
    EXPECT_NE(first, nullptr);
    EXPECT_EQ(table.GetExternalDatabase(), first);
    // Two asks run the resolver twice, yet alive stays at 1 because the second run finds current
    // already filled.
    EXPECT_EQ(table.resolved, 2);
    EXPECT_EQ(alive, 1);
  }
  EXPECT_EQ(alive, 0);
}

TEST_F(TableServices, TheFieldChangeEventFiresUnderTheLockAndNotWhileAChangeIsHandled) {
  CreateSample(1);
  auto table = NewTable();
  table->Open();
  TvqField& code = *table->vqFieldByName(u"Code");
  std::vector<bool> lockedWhenFired;
  table->OnFieldChange = [&](TvqField& field) {
    EXPECT_EQ(&field, &code);
    lockedWhenFired.push_back(table->DataChangeLocked());
  };
  table->FireFieldChange(code);
  EXPECT_FALSE(table->DataChangeLocked());
  // With the lock already held, the second fire must not reach the handler. The list therefore
  // ends with a single true, from the first fire, which took the lock itself and had released it
  // by the check above.
  table->LockDatachangeEvent();
  table->FireFieldChange(code);
  table->UnLockDatachangeEvent();
  EXPECT_EQ(lockedWhenFired, std::vector<bool>{true});
}

}  // namespace
}  // namespace brennic
