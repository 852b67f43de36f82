// The miscellaneous rows a record keeps in SOHMISC: delete, copy and move by owner, and the
// quality-check question.
#include "tables/so/so_misc_table.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "companydb/default_database.h"
#include "companydb/generated/so_tables.h"
#include "db/database_error.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "platform/variant.h"
#include "records/definitions/generated/so_records.h"
#include "tables/planned_tables_fixture.h"

namespace brennic {
namespace {

constexpr int32_t kQualityControl = 25765;
// Table ids. Together with a record id, one of them names the owner of a miscellaneous row.
constexpr int32_t kHead = 8960, kPostedHead = 8962;

// (sequence number -> String1) of an owner.
using OwnerRows = std::map<int32_t, String>;

// All changes go through one shared table, misc, while Rows reads through a table of its own. What
// is compared is therefore what was stored, and reading does not move misc or depend on a range
// set on it.
class SalesMiscRows : public test::PlannedTablesTest {
 protected:
  SalesMiscRows()
      : PlannedTablesTest({u"SOHMISC", u"GECTRLN", u"GECTRLS"}), misc(Open<TTableSOMisc>()) {}

  // Leaves misc standing on the row just posted, and the delete test reads the record id of its
  // owner from there before adding anything more.
  void Add(int32_t tableId, int32_t recordId, int32_t sequence, const String& text,
           bool miscBox = false) {
    misc->Insert();
    SOMiscObject& row = *misc->Obj();
    row.TableId()->SetAsInteger(tableId);
    row.HeadRecordId()->SetAsInteger(recordId);
    row.SequenceNumber()->SetAsInteger(sequence);
    row.String1()->SetAsString(text);
    row.QualityCheckBoxMisc()->SetAsBoolean(miscBox);
    misc->Post();
  }

  // Walks the whole file and picks the owner's rows by hand, without an index or range, so the
  // result does not rest on the key handling the tests are checking.
  OwnerRows Rows(int32_t tableId, int32_t recordId) {
    auto reader = Open<TTableSOMisc>();
    OwnerRows rows;
    for (reader->First(); !reader->Eof(); reader->Next()) {
      const SOMiscObject& row = *reader->Obj();
      if (row.TableId()->GetAsInteger() == tableId &&
          row.HeadRecordId()->GetAsInteger() == recordId) {
        // Two rows of an owner with the same number would fall together here, the later one
        // winning.
        rows[row.SequenceNumber()->GetAsInteger()] = row.String1()->GetAsString();
      }
    }
    return rows;
  }

  void QualityControl(int32_t value) {
    database->SetGeCtrlNumber(kQualityControl, value);
    database->ClearStoreValue();
  }

  std::unique_ptr<TTableSOMisc> misc;
};

// Row 1 of the first two cases shows the difference: the target holds t1 and the source s1, and t1
// survives a plain copy but not an overwriting one. Row 3 has no counterpart and is added in both.
TEST_F(SalesMiscRows, CopyAndMoveKeepOrReplaceTheTargetsRows) {
  const struct {
    const char* name;
    int kind;  // 0: copy, 1: copy overwriting, 2: move
    OwnerRows source, target, targetAfter, sourceAfter;
  } cases[] = {
      {"copy keeps the target's own row",
       0,
       {{1, u"s1"}, {3, u"s3"}},
       {{1, u"t1"}},
       {{1, u"t1"}, {3, u"s3"}},
       {{1, u"s1"}, {3, u"s3"}}},
      {"copy overwriting replaces it",
       1,
       {{1, u"s1"}, {3, u"s3"}},
       {{1, u"t1"}},
       {{1, u"s1"}, {3, u"s3"}},
       {{1, u"s1"}, {3, u"s3"}}},
      {"move replaces the target's row",
       2,
       {{1, u"s1"}, {2, u"s2"}},
       {{2, u"t2"}},
       {{1, u"s1"}, {2, u"s2"}},
       {}},
      {"an owner without rows changes nothing", 2, {}, {{2, u"t2"}}, {{2, u"t2"}}, {}},
  };
  int32_t owner = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Two unused record ids for each case, 1 and 2, then 3 and 4, so rows left by earlier cases
    // belong to other owners.
    const int32_t from = ++owner, to = ++owner;
    for (const auto& [sequence, text] : c.source) Add(kHead, from, sequence, text);
    for (const auto& [sequence, text] : c.target) Add(kPostedHead, to, sequence, text);
    // Has the target's record id under the source's table id. An operation that matched on the
    // record id alone would change or remove it.
    Add(kHead, to, 1, u"other owner");
    if (c.kind == 2) {
      misc->MoveTableSOMiscFromTo(kHead, from, kPostedHead, to);
    } else {
      misc->CopyTableSOMiscFromTo(kHead, from, kPostedHead, to, c.kind == 1);
    }
    EXPECT_EQ(Rows(kPostedHead, to), c.targetAfter);
    EXPECT_EQ(Rows(kHead, from), c.sourceAfter);
    EXPECT_EQ(Rows(kHead, to), (OwnerRows{{1, u"other owner"}}));
    // The operations must leave no range behind on misc, which the next case goes on using.
    EXPECT_FALSE(misc->RangeStartActive());
  }
}

TEST_F(SalesMiscRows, DeleteTakesOnlyTheOwnersRows) {
  // The owner is a row of a second miscellaneous table: its table id and record id are the key.
  Add(kHead, 9, 1, u"owner");
  // Has to be read before the next Add, which moves misc to another row.
  const int32_t owner = misc->RecordId()->GetAsInteger();
  // Rows a and b belong to the owner. Row c differs only in the record id and row d only in the
  // table id, so each half of the key is tested.
  Add(IDTABLESOHEADMISC, owner, 1, u"a");
  Add(IDTABLESOHEADMISC, owner, 2, u"b");
  Add(IDTABLESOHEADMISC, owner + 1, 1, u"c");
  Add(kHead, owner, 1, u"d");
  // A second table object holds the owner's row, since misc is the one that walks and deletes.
  auto master = Open<TTableSOMisc>();
  master->SetIndexNumber(1);
  // The key values are table id, record id and sequence number, the three given to the first Add.
  ASSERT_TRUE(master->Findkey({Variant::Integer(kHead), Variant::Integer(9), Variant::Integer(1)}));
  misc->DeleteTableSOMisc(*master);
  EXPECT_EQ(Rows(IDTABLESOHEADMISC, owner), OwnerRows{});
  EXPECT_EQ(Rows(IDTABLESOHEADMISC, owner + 1), (OwnerRows{{1, u"c"}}));
  EXPECT_EQ(Rows(kHead, owner), (OwnerRows{{1, u"d"}}));
  EXPECT_FALSE(misc->RangeStartActive());
}

// A post that fails as a duplicate key although the target owner has no row of the number.
class DuplicatingMisc : public TTableSOMisc {
 public:
  // Only a post of an edited row fails; inserts pass on to the base class. The move meets the
  // error because it posts the source row as an edit.
  void Post() override {
    if (State() == dsEdit) RaiseDatabaseError(u"duplicate", {}, 5);
    TTableSOMisc::Post();
  }
};

TEST_F(SalesMiscRows, AMoveWhoseDuplicateHasNoTargetRowRaises) {
  // Stored through the ordinary table, so the preparation is not touched by the failing post.
  Add(kHead, 1, 1, u"s1");
  auto failing = database->Factory<DuplicatingMisc>();
  try {
    failing->MoveTableSOMiscFromTo(kHead, 1, kPostedHead, 2);
    ADD_FAILURE() << "no error";
  } catch (const EvqDatabaseError& e) {
    // The same number that Post raised: with no row of the target to replace, the error reaches
    // the caller unchanged.
    EXPECT_EQ(e.ErrorNumber(), 5);
  }
  // The range has to be released on the way out through the exception too.
  EXPECT_FALSE(failing->RangeStartActive());
  EXPECT_EQ(Rows(kHead, 1), (OwnerRows{{1, u"s1"}}));
}

// The company's table property holds this class, so an owner reaches the operations on the
// table the company hands out.
TEST_F(SalesMiscRows, TheCompanysTableIsTheClassWithItsOperations) {
  Add(kHead, 1, 1, u"", true);
  QualityControl(1);
  // The cast gives null if the property holds some other class, and the assertion then stops
  // before the pointer is used.
  auto* rows = dynamic_cast<TTableSOMisc*>(&tables::SOMiscTable(*database));
  ASSERT_NE(rows, nullptr);
  EXPECT_TRUE(rows->NeedsQualityCheckingConfirmation(kHead, 1));
}

TEST_F(SalesMiscRows, OnlyASetBoxOfTheQualityRowNeedsConfirmation) {
  Add(kHead, 1, 1, u"", true);   // the quality row, its miscellaneous box set
  Add(kHead, 2, 2, u"", true);   // a box set on another block only
  Add(kHead, 3, 1, u"", false);  // the quality row, nothing set
  QualityControl(1);
  EXPECT_TRUE(misc->NeedsQualityCheckingConfirmation(kHead, 1));
  EXPECT_FALSE(misc->NeedsQualityCheckingConfirmation(kHead, 2));
  EXPECT_FALSE(misc->NeedsQualityCheckingConfirmation(kHead, 3));
  // Owner 4 has no rows at all, which counts as nothing to confirm.
  EXPECT_FALSE(misc->NeedsQualityCheckingConfirmation(kHead, 4));
  QualityControl(0);
  // Owner 1 gave true a moment ago with the same row, so the answer now comes from the setting
  // alone.
  EXPECT_FALSE(misc->NeedsQualityCheckingConfirmation(kHead, 1));
}

}  // namespace
}  // namespace brennic
