// Storing a sales head over real files: the unknown customer, the currency and the back-order
// reference.
#include <gtest/gtest.h>

#include <memory>

#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_ids.h"
#include "platform/text.h"
#include "records/definitions/generated/so_records.h"
#include "support/bare_customer.h"
#include "support/raised_message.h"
#include "tables/control_settings.h"
#include "tables/planned_tables_fixture.h"
#include "tables/so/so_head_tables.h"

namespace brennic::test {
namespace {

// Posts sales heads and checks what the post refuses, corrects or raises. The fixture stores
// customer C1 and sets ISK as the local currency, and each test then fills a new head on the
// shared table and calls Post. Flags that steer the post must be set before it.
class SoHeadPost : public PlannedTablesTest {
 protected:
  SoHeadPost()
      : PlannedTablesTest({u"GECTRLN", u"GECTRLS", u"GENUMBER", u"ARCUST", u"GESPERSN",
                           u"SOHMISC", u"GETASKS", u"SOHEAD", u"SOLINE", u"USERS", u"GEEMPL",
                           u"INCPWH", u"CURHEADS", u"GECURHE", u"USERCOMP"}) {
    database->SetGeCtrlString(kLocalCurrencySetting, u"ISK");
    database->ClearStoreValue();
    AddBareCustomer(*database, u"C1");
    heads = Open<TTableSoHead>();
  }
  std::unique_ptr<TTableSoHead> heads;
};

TEST_F(SoHeadPost, AnUnknownCustomerIsRefusedBeforeAnythingIsWritten) {
  heads->SetDisplayName(u"Sölureikningar");
  heads->Insert();
  heads->Obj()->Customer()->SetAsString(u"C9");
  const String text = RaisedMessage([&] { heads->Post(); });
  // The customer number appears padded with blanks on the left, and the head's identifier is still
  // 0 because nothing was stored.
  EXPECT_NE(text.find(u"Skuldunautur \"          C9\" er ekki til. \"Sölureikningar\" auðkenni \"0\""),
            String::npos)
      << ToUtf8(text);
  // Counts through a newly opened table, so the rows on file are seen and not the head still held
  // by the test.
  EXPECT_EQ(database->Factory(IDTABLESOHEAD, u"COMPANY")->GetRecordCount(), 0);
}

TEST_F(SoHeadPost, ALocalHeadIsStoredWithRateOne) {
  heads->Insert();
  heads->Obj()->Customer()->SetAsString(u"C1");
  // Bypasses the change event, so 0.5 is still in the field when Post runs and it is the post that
  // has to put it to 1.
  heads->AssignValueNoChangeEvent(heads->Obj()->Exchange(), Variant::Double(0.5));
  heads->Post();
  EXPECT_EQ(heads->Obj()->CurrencyCode()->GetAsString(), u"ISK");
  EXPECT_DOUBLE_EQ(heads->Obj()->Exchange()->GetAsFloat(), 1);
}

TEST_F(SoHeadPost, ABackOrdersReferenceRisesOnceForEachStoredEdit) {
  const struct {
    const char16_t* before;
    const char16_t* after;
    // The number at the end rises with its width kept, 009 to 010; an empty reference starts at 1.
    const char16_t* afterNextEdit;
  } cases[] = {{u"A-009", u"A-010", u"A-011"}, {u"", u"1", u"2"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(ToUtf8(c.before));
    heads->SetWorkingSalesType(1);
    heads->Insert();
    heads->Obj()->Customer()->SetAsString(u"C1");
    heads->Obj()->Reference()->SetAsString(c.before);
    heads->SOIncReferenceOnQtyDelChangeActive = true;
    heads->DoSOIncReferenceOnQtyDelChange = true;
    heads->Post();
    EXPECT_EQ(heads->Obj()->Reference()->GetAsString(), c.after);
    heads->Edit();
    heads->Post();  // a stored edit scrolls the table: the next edit rises again
    EXPECT_EQ(heads->Obj()->Reference()->GetAsString(), c.afterNextEdit);
    // The table is shared, so the flag is cleared before the next case inserts its head.
    heads->DoSOIncReferenceOnQtyDelChange = false;
  }
}

}  // namespace
}  // namespace brennic::test
