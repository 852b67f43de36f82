// A company with fund F1 and its grants G1 (purposes "Nám" and "Námskeið", attachment
// "Kvittun") and GP (UsePeriod), fund F2 without grants, and an application head table.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "companydb/planned_company_fixture.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "records/definitions/generated/or_records.h"
#include "support/field_values.h"
#include "support/pinned_clock.h"
#include "support/row_insert.h"
#include "tables/or/application_head_table.h"
#include "tables/or/application_line_tables.h"
#include "vocabulary/install_vocabulary.h"

namespace brennic::test {

// Public: the cases of the tests' tables arrange and check through it.
class GrantApplicationTables : public PlannedCompanyTest {
 public:
  using PlannedCompanyTest::database;

  GrantApplicationTables()
      : PlannedCompanyTest({u"ORAPHEAD", u"ORAPLINE", u"ORAPSUBL", u"DOFUNDS", u"ORGRANT",
                            u"GENUMBER", u"GEMEMO", u"GEMISC", u"GEFILELI", u"ARCUST",
                            u"ORGRPPAL", u"ORGRPALI", u"GEMESSHE", u"GEFILEDA",
                            u"GEMD5HAS", u"ORJLINE", u"ORPJLINE", u"ORJHEAD", u"ORPJHEAD"}),
        clock(EncodeDate(2024, 3, 15) + EncodeTime(12, 0, 0, 0)) {
    using test_support::S;
    InstallVocabulary();
    Plain(IDTABLEDOFUNDS, {{u"FundCode", S(u"F1")}});
    Plain(IDTABLEDOFUNDS, {{u"FundCode", S(u"F2")}});
    Plain(IDTABLEORGRANT, {{u"FundCode", S(u"F1")},
                           {u"Grant", S(u"G1")},
                           {u"Purpose1", S(u"Nám")},
                           {u"Purpose2", S(u"Námskeið")},
                           {u"Attachment1", S(u"Kvittun")}});
    Plain(IDTABLEORGRANT,
          {{u"FundCode", S(u"F1")}, {u"Grant", S(u"GP")}, {u"UsePeriod", Variant::Boolean(true)}});
    heads = database->Factory<TTableORApplicationHead>();
  }
  int32_t Plain(int32_t tableId, FieldValues values) {
    return InsertRowInto(*database->Factory(tableId, u"COMPANY"), values);
  }
  // A stored application of member M1 for F1/G1 with the status.
  int32_t NewHead(int32_t status) {
    using test_support::I;
    using test_support::S;
    return InsertRowInto(*heads, {{u"Member", S(u"M1")},
                                  {u"FundCode", S(u"F1")},
                                  {u"Grant", S(u"G1")},
                                  {u"Status", I(status)}});
  }
  void ToHead(int32_t recordId) {
    heads->SetIndexNumber(0);
    ASSERT_TRUE(heads->Findkey({Variant::Integer(recordId)}));
  }
  // The stored head, read through a table of its own.
  std::unique_ptr<TTableORApplicationHead> Stored(int32_t recordId) {
    auto own = database->Factory<TTableORApplicationHead>();
    own->SetIndexNumber(0);
    EXPECT_TRUE(own->Findkey({Variant::Integer(recordId)}));
    return own;
  }

  test_support::PinnedClock clock;
  std::unique_ptr<TTableORApplicationHead> heads;
};

}  // namespace brennic::test
