// The posted GL journal head: its Oracle link and a delete that takes the link with it.
#include "tables/gl/gl_posted_journals.h"

#include <gtest/gtest.h>

#include "db/field/field.h"
#include "platform/variant.h"
#include "records/definitions/generated/gl_records.h"
#include "tables/planned_tables_fixture.h"

namespace brennic::test {
namespace {

// Drives a posted journal head through insert, link and delete, then looks for the link again
// under the deleted head's id from a second table object.
class GLPostedJournals : public PlannedTablesTest {
 protected:
  GLPostedJournals()
      : PlannedTablesTest({u"GLPJHEAD", u"GLPJLINE", u"GLPJLINX", u"GLJHEAD", u"GLJLINE",
                           u"GLJLINEX", u"GEMEMO", u"GEFILELI", u"GELINKS", u"GEPERIOD",
                           u"GLACCNTS", u"CURHEADS", u"USERS", u"USERCOMP", u"GECTRLN", u"GECTRLS",
                           u"GEDEFREC", u"GEMD5HAS"}) {}
};

TEST_F(GLPostedJournals, ADeletedHeadTakesItsOracleLinkWithIt) {
  auto heads = Open<TTableGLPostedJournalHead>();
  heads->Insert();
  heads->Obj()->Code()->SetAsString(u"IB");
  heads->Obj()->JournalType()->SetAsInteger(1);
  heads->Obj()->AccountPeriod()->SetAsString(u"0000");
  heads->Obj()->Description()->SetAsString(u"Innborganir");
  heads->Post();
  // The link does not follow from being a payment journal: it is absent until CreateOracleLink
  // runs.
  EXPECT_TRUE(heads->IsOraclePaymentJournal());
  EXPECT_FALSE(heads->OracleLinkExists());
  heads->CreateOracleLink();
  EXPECT_TRUE(heads->OracleLinkExists());
  // Read before the delete, while the head is still the current row.
  const int32_t recordId = heads->Obj()->RecordId()->GetAsInteger();
  heads->Delete();
  EXPECT_EQ(heads->GetRecordCount(), 0);
  auto again = Open<TTableGLPostedJournalHead>();
  again->Insert();
  // Borrowing the old id makes the lookup use the deleted head's key, so a link left behind would
  // be found.
  again->Obj()->RecordId()->SetAsInteger(recordId);
  EXPECT_FALSE(again->OracleLinkExists());
  // The row only carried the id and is never stored.
  again->Cancel();
}

}  // namespace
}  // namespace brennic::test
