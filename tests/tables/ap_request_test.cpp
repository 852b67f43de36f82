// Vendor requests: the head's new-row values and local-currency store, the line's currency
// amount and account columns, and the general-ledger and vendor ledger rows a line fills.
#include <gtest/gtest.h>

#include <memory>

#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/packed_dates.h"
#include "platform/datetime.h"
#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/gl_records.h"
#include "support/pinned_clock.h"
#include "tables/ap/request_tables.h"
#include "tables/packed_day.h"
#include "tables/planned_tables_fixture.h"
#include "tables/validation_refusal.h"

namespace brennic::test {
namespace {

// Plain targets: the rows are filled, not stored.
template <class Object>
class Target : public TBoundTable<Object> {
 public:
  // The target binds a record type to a table id directly, so the ledger rows get their values
  // from AssignTo() without a ledger's own table class taking part.
  explicit Target(int32_t tableId) : TBoundTable<Object>(u"COMPANY", tableId) {}

 protected:
  String ClassName() const override { return u"_TTargetRows"; }
};

class APRequests : public PlannedTablesTest {
 protected:
  APRequests()
      : PlannedTablesTest({u"APRHEAD", u"APRLINE", u"GLACCNTS", u"GLTRANS", u"APTRANS",
                           u"GEPERIOD", u"CURHEADS", u"GECTRLN", u"GECTRLS", u"GECURHE",
                           u"USERS"}) {
    auto periods = database->Factory(IDTABLEGEACCOUNTPERIODS, u"COMPANY");
    periods->Insert();
    periods->vqFieldByName(u"PeriodId")->SetAsString(u"2024");
    periods->vqFieldByName(u"FromDate")->SetAsDate(Day(2024, 1, 1));
    periods->vqFieldByName(u"ToDate")->SetAsDate(Day(2024, 12, 31));
    periods->Post();
  }
};

TEST_F(APRequests, AHeadStartsTodayAndIsStoredInTheLocalCurrency) {
  // The clock stands half a day into 2 May 2024, so "today" does not depend on when the test runs,
  // and the time of day must not reach the stored date.
  const test_support::PinnedClock clock(DateRecToDate(Day(2024, 5, 2)) + 0.5);
  auto heads = Open<TTableAPRequestHead>();
  heads->Insert();
  // The date and the user are checked before any field is filled, so they can only come from
  // Insert().
  EXPECT_EQ(heads->Obj()->InvoiceDate()->GetAsDate(), Day(2024, 5, 2));
  EXPECT_EQ(heads->Obj()->UserName()->GetAsString(), database->UserId);
  // With an empty currency code the store puts in the local currency and turns the rate 3 into 1.
  // The currency amount is then derived from the local one, 250, the opposite direction to the
  // payment batch.
  Fill(*heads, {{u"Amount", u"250"}, {u"Exchange", u"3"}, {u"CurrencyCode", u""}});
  heads->Post();
  EXPECT_EQ(heads->Obj()->CurrencyCode()->GetAsString(), database->LocalCurrency());
  EXPECT_DOUBLE_EQ(heads->Obj()->Exchange()->GetAsFloat(), 1);
  EXPECT_DOUBLE_EQ(heads->Obj()->CurAmount()->GetAsFloat(), 250);
}

TEST_F(APRequests, ALineWithoutACurrencyAmountTakesItsAmountAndShowsItsAccount) {
  // The account has to be stored first, since the line holds only the number 4010 and its name is
  // looked up.
  auto accounts = database->Factory(IDTABLEGLCHARTOFACCOUNTS, u"COMPANY");
  accounts->Insert();
  Fill(*accounts, {{u"Number", u"4010"}, {u"Name", u"Vörukaup"}, {u"SubGroup", u"1"}});
  accounts->Post();
  auto lines = Open<TTableAPRequestLine>();
  lines->Insert();
  Fill(*lines, {{u"HeadId", u"1"}, {u"SequenceNumber", u"1"}, {u"Account", u"4010"},
                {u"Amount", u"500"}});
  lines->Post();
  EXPECT_DOUBLE_EQ(lines->Obj()->CurAmount()->GetAsFloat(), 500);
  // The calculated columns are switched on before First() loads the line again, so they are worked
  // out from the stored row.
  lines->ActivateAllCalcFields(false, true);
  lines->First();
  const TInvoiceLineAccountColumns& columns = lines->AccountColumns();
  EXPECT_EQ(columns.AccountName->GetAsString(), u"Vörukaup");
  // The positive amount 500 shows as expenditure and as debet, and the two opposite columns stay
  // at 0.
  EXPECT_DOUBLE_EQ(columns.ExpenditureAmount->GetAsFloat(), 500);
  EXPECT_DOUBLE_EQ(columns.IncomeAmount->GetAsFloat(), 0);
  EXPECT_DOUBLE_EQ(columns.DebetAmount->GetAsFloat(), 500);
  EXPECT_DOUBLE_EQ(columns.CreditAmount->GetAsFloat(), 0);
}

TEST_F(APRequests, ALineFillsAGeneralLedgerRowAndAVendorLedgerRow) {
  const test_support::PinnedClock clock(DateRecToDate(Day(2024, 5, 2)) + 0.5);
  auto lines = Open<TTableAPRequestLine>();
  lines->Insert();
  // The line is not posted at any point; AssignTo() reads the row while it is being edited. It has
  // no invoice date yet, which the first two transfers depend on.
  Fill(*lines, {{u"HeadId", u"4"}, {u"SequenceNumber", u"2"}, {u"Vendor", u"V1"},
                {u"Account", u"4010"}, {u"Amount", u"-80"}, {u"Text", u"Pappír"}});
  auto gl = std::make_unique<Target<GLTransObject>>(IDTABLEGLTRANSACTIONS);
  gl->SetDatabase(database.get());
  gl->Open();
  gl->Insert();
  // The type of the record passed in decides which ledger row is filled. The general-ledger row is
  // new and undated, so it takes the pinned day.
  lines->AssignTo(*gl->Obj());
  EXPECT_EQ(gl->Obj()->Origin()->GetAsInteger(), 47);
  EXPECT_EQ(gl->Obj()->JournalDate()->GetAsDate(), Day(2024, 5, 2));  // no invoice date
  EXPECT_EQ(gl->Obj()->JournalHCode()->GetAsString(), u"AP");
  EXPECT_EQ(gl->Obj()->Account()->GetAsString(), u"4010");
  // The general ledger's ABSAmount drops the sign of -80, while the vendor row below keeps it in
  // Amount.
  EXPECT_DOUBLE_EQ(gl->Obj()->ABSAmount()->GetAsFloat(), 80);
  gl->Cancel();
  auto ap = std::make_unique<Target<APTransObject>>(IDTABLEAPTRANSACTIONS);
  ap->SetDatabase(database.get());
  ap->Open();
  ap->Insert();
  // The vendor row is dated beforehand. A line without an invoice date must leave 1 April in place
  // and not write the pinned 2 May over it.
  ap->Obj()->JournalDate()->SetAsDate(Day(2024, 4, 1));
  lines->AssignTo(*ap->Obj());
  EXPECT_EQ(ap->Obj()->Origin()->GetAsString(), u"9");
  EXPECT_EQ(ap->Obj()->JournalDate()->GetAsDate(), Day(2024, 4, 1));  // the row's own
  EXPECT_EQ(ap->Obj()->Text()->GetAsString(), u"Pappír");
  EXPECT_DOUBLE_EQ(ap->Obj()->Amount()->GetAsFloat(), -80);
  ap->Cancel();
  // Now the line has its own date, which goes before the clock: a fresh ledger row gets 9 March
  // and the period that contains it.
  lines->Obj()->InvoiceDate()->SetAsDate(Day(2024, 3, 9));
  gl->Insert();
  lines->AssignTo(*gl->Obj());
  EXPECT_EQ(gl->Obj()->JournalDate()->GetAsDate(), Day(2024, 3, 9));
  EXPECT_EQ(gl->Obj()->PeriodId()->GetAsString(), u"2024");
  gl->Cancel();
  lines->Cancel();
}

}  // namespace
}  // namespace brennic::test
