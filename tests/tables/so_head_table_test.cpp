// The sales head table over real files: its open (lookups, misc rows, the salesperson lock), the
// customer and salesperson objects, the captions of the working sales type and the give-back of
// a drawn document number.
#include <gtest/gtest.h>

#include <memory>

#include "companydb/document_numbering.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_ids.h"
#include "db/table_lookup_manager.h"
#include "records/definitions/generated/ar_records.h"
#include "records/definitions/generated/ge_records.h"
#include "records/definitions/generated/so_records.h"
#include "support/raised_message.h"
#include "support/row_insert.h"
#include "tables/ar/customer_lookup_table.h"
#include "tables/ge/sales_person_tables.h"
#include "tables/planned_tables_fixture.h"
#include "tables/so/generated/least_tables.h"
#include "tables/so/so_head_tables.h"
#include "tables/so/so_misc_table.h"

namespace brennic::test {
namespace {

// Checks the sales head table itself: what it opens along with it, when it reads its customer
// again, how the working sales type changes captions, and when a drawn document number goes back
// to its series. The fixture's helpers store customers, heads and the user's lock, and the tests
// then open tables over those rows. Order matters: the rows and the lock have to be in place
// before the heads are opened, because opening settles what the table shows.
constexpr int32_t kInvoiceSeries = 1;

// The planned files include the posted heads and lines next to the open ones, so that a test can
// open either kind.
class SoHeadTable : public PlannedTablesTest {
 protected:
  SoHeadTable()
      : PlannedTablesTest({u"GECTRLN", u"GECTRLS", u"GENUMBER", u"ARCUST", u"GESPERSN", u"SOHMISC", u"GETASKS",
                           u"SOHEAD", u"SOLINE", u"SOPHEAD", u"SOPLINE", u"USERS", u"GEEMPL", u"INCPWH",
                           u"ARPTERM", u"ARPMODE", u"ARDLVRER"}) {}

  // Goes through the table class, which refuses a head of an unknown customer, so Customer has to
  // be called with the same number first.
  void Head(const char16_t* customer, const char16_t* salesPerson) {
    AddClassRow(IDTABLESOHEAD, {{u"Customer", Variant::Str(customer)},
                                {u"SalesPerson", Variant::Str(salesPerson)}});
  }
  void Customer(const char16_t* number, const char16_t* name) {
    AddClassRow(IDTABLEARCUSTOMERS,
                {{u"Number", Variant::Str(number)}, {u"Name", Variant::Str(name)}});
  }
  // Changes the Admin row in the SYSTEM users and leaves other users alone. If there were no such
  // row nothing would be stored, so the test asserts the lock before it relies on it.
  void LockAdminTo(const char16_t* employee, bool locked) {
    auto users = database->Factory(IDTABLEUSERS, u"SYSTEM");
    for (users->First(); !users->Eof(); users->Next()) {
      if (users->vqFieldByName(u"UserId")->GetAsString() != u"Admin") continue;
      users->Edit();
      users->vqFieldByName(u"LockedSalesperson")->SetAsBoolean(locked);
      users->vqFieldByName(u"Employee")->SetAsString(employee);
      users->Post();
    }
  }
  // Opens the heads anew on each call, so a lock set since the last call takes effect. The numbers
  // are joined without a separator: 12 and 13 read as "1213".
  String SalesPersonsSeen() {
    auto heads = Open<TTableSoHead>();
    String seen;
    for (heads->First(); !heads->Eof(); heads->Next())
      seen += heads->Obj()->SalesPerson()->GetAsString();
    return seen;
  }
};

// The lookups are fetched from the database after the posted heads were opened, and are expected
// to be active without the test opening them. The last line shows that the posted mark belongs to
// the posted table and not to its open counterpart.
TEST_F(SoHeadTable, APostedHeadOpensWithItsLookupsAndMiscRowsAndIsMarkedPosted) {
  auto posted = Open<TTableSoPostedHead>();
  EXPECT_TRUE(posted->BoolProp(tbpIsPostedTable));
  EXPECT_EQ(posted->MiscSeqnumber, 2);
  EXPECT_TRUE(posted->MiscTable().Active());
  EXPECT_TRUE(database->RegisterLookupTable<TTableARCustomerLookup>().Active());
  EXPECT_TRUE(database->RegisterLookupTable<TTableGeSalesPersonLookup>().Active());
  EXPECT_EQ(posted->WorkingSalesType(), TTableSoHead::kNoWorkingSalesType);
  EXPECT_FALSE(Open<TTableSoHead>()->BoolProp(tbpIsPostedTable));
}

// The lookup's index number serves as a trace: the test sets it to 0, and a search moves it to 1.
// An unchanged 0 therefore means the customer was answered without a new search.
TEST_F(SoHeadTable, TheCustomerIsReadAgainOnlyForAnotherNumberOrWhenForced) {
  Customer(u"C1", u"Fyrsta");
  Head(u"C1", u"");
  // The class stores no head of an unknown customer: this one is older than the rule.
  InsertRowInto(*database->Factory(IDTABLESOHEAD, u"COMPANY"),
                {{u"Customer", Variant::Str(u"NONE")}});
  auto heads = Open<TTableSoHead>();
  heads->First();
  EXPECT_EQ(heads->CustomerObj()->Name()->GetAsString(), u"Fyrsta");
  // The head names the customer as the customer file stores its number.
  heads->Edit();
  heads->Obj()->Customer()->SetAsString(heads->CustomerObj()->Number()->GetAsString());
  // A search sets the lookup's index to the numbers; a read that does not search leaves it.
  TTableARCustomerLookup& lookup = database->RegisterLookupTable<TTableARCustomerLookup>();
  lookup.SetIndexNumber(0);
  EXPECT_EQ(heads->CustomerObj()->Name()->GetAsString(), u"Fyrsta");
  EXPECT_EQ(lookup.IndexNumber(), 0);
  // Forcing works once. The read below searches, which moves the index to 1, and clears the flag,
  // so the read after it leaves the index at 0 again.
  heads->ForceCustomerObj = true;
  EXPECT_EQ(heads->CustomerObj()->Name()->GetAsString(), u"Fyrsta");
  EXPECT_EQ(lookup.IndexNumber(), 1);
  EXPECT_FALSE(heads->ForceCustomerObj);
  lookup.SetIndexNumber(0);
  heads->CustomerObj();
  EXPECT_EQ(lookup.IndexNumber(), 0);
  // The edit is dropped before moving on, so the first head keeps its stored customer number.
  heads->Cancel();
  heads->Next();
  // A number without a row is an empty object, not an error.
  EXPECT_EQ(heads->CustomerObj()->Number()->GetAsString(), u"");
  EXPECT_EQ(heads->CustomerObj()->Name()->GetAsString(), u"");
}

TEST_F(SoHeadTable, TheLookupObjectsNeedAnOpenedTable) {
  // Constructed directly and not through Open, so its lookups are not there to be asked.
  TTableSoHead closed;
  EXPECT_EQ(RaisedMessage([&] { closed.CustomerObj(); }), u"Error _TTableSoHead.GetCustomerObj");
  EXPECT_EQ(RaisedMessage([&] { closed.SalesPersonObj(); }),
            u"Error _TTableSoHead.GetSalesPersonObj");
}

TEST_F(SoHeadTable, TheWorkingSalesTypeNamesTheInvoiceNumberOfAnOpenTable) {
  struct Case {
    int32_t salesType;
    const char16_t* invoiceLabel;
    const char16_t* dueDateLabel;
  };
  // A null label means the caption has to stay at its default. Type 2 is the one that renames the
  // due date as well, and type 0 changes neither caption.
  const Case cases[] = {
      {1, u"Sölupöntun nr.", nullptr},
      {2, u"Tilboð nr.", u"Gildir til"},
      {3, u"Áskrift nr.", nullptr},
      {6, u"Dreifing nr.", nullptr},
      {7, u"Staðfest - sölupöntun nr.", nullptr},
      {8, u"Lyfseðill nr.", nullptr},
      {0, nullptr, nullptr},
  };
  // The defaults are read from fresh tables with no working type set, so the test does not repeat
  // their wording.
  const String invoiceDefault = Open<TTableSoHead>()->Obj()->InvoiceNumber()->DisplayLabel();
  const String dueDefault = Open<TTableSoHead>()->Obj()->InvoiceDueDate()->DisplayLabel();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.salesType);
    // A fresh table for each type keeps a caption set by an earlier case from passing for a
    // default.
    auto heads = Open<TTableSoHead>();
    heads->SetWorkingSalesType(c.salesType);
    EXPECT_EQ(heads->Obj()->InvoiceNumber()->DisplayLabel(),
              c.invoiceLabel != nullptr ? String(c.invoiceLabel) : invoiceDefault);
    EXPECT_EQ(heads->Obj()->InvoiceDueDate()->DisplayLabel(),
              c.dueDateLabel != nullptr ? String(c.dueDateLabel) : dueDefault);
    // The type number itself is handed on in every case, 0 included, even where no caption
    // changes.
    EXPECT_EQ(heads->Obj()->InvoiceNumber()->SubViewid, c.salesType);
    EXPECT_EQ(heads->TableDefRangeValue, c.salesType);
  }
  auto heads = Open<TTableSoHead>();
  // On a closed table the type may be set, but the caption stays at its default.
  heads->Close();
  heads->SetWorkingSalesType(1);
  EXPECT_EQ(heads->Obj()->InvoiceNumber()->DisplayLabel(), invoiceDefault);
}

TEST_F(SoHeadTable, AUserLockedToASalesPersonSeesOnlyItsHeads) {
  Customer(u"C1", u"Fyrsta");
  Head(u"C1", u"12");
  Head(u"C1", u"13");
  // Without a lock both heads are seen; this is the baseline that gives the "12" at the end its
  // meaning.
  EXPECT_EQ(SalesPersonsSeen(), u"1213");
  auto persons = database->Factory(IDTABLEGESALESPERSONS, u"COMPANY");
  // Set before the row is written, so that E1 is stored right-justified in the employee field.
  persons->vqFieldByName(u"Employee")->StringRJust = true;
  // The lock runs through the employee: the user names E1, E1 belongs to salesperson 12, and so
  // the head of 13 drops out.
  InsertRowInto(*persons, {{u"Number", Variant::Str(u"12")}, {u"Employee", Variant::Str(u"E1")}});
  LockAdminTo(u"E1", true);
  ASSERT_TRUE(database->UserLockedSalesperson());
  EXPECT_EQ(SalesPersonsSeen(), u"12");
}

TEST_F(SoHeadTable, ANumberIsGivenBackOnlyWhileTheSeriesStillStandsAtIt) {
  struct Case {
    const char* name;
    int32_t salesType;
    bool drawnInBetween;
    int32_t series, expected;
  };
  // The series starts at 0 and the draw makes it 1. Giving back returns it to 0, but a second draw
  // has moved it to 2 and it stays there, since stepping back would hand out a used number again.
  // Sales type 2 works on series 14. Types 4 and 5 give nothing back, so the series stays at 1.
  const Case cases[] = {
      {"given back", 0, false, kInvoiceSeries, 0},
      {"another draw in between", 0, true, kInvoiceSeries, 2},
      {"a quotation", 2, false, 14, 0},
      {"a project draws nothing", 4, false, kInvoiceSeries, 1},
      {"a point-of-sale invoice draws nothing", 5, false, kInvoiceSeries, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    database->SetGeNumbers(c.series, 0);
    auto heads = Open<TTableSoHead>();
    // The table is told both the series and the number drawn, which is what the give-back can
    // compare with where the series stands.
    heads->RememberDrawnNumber(c.series, database->GetNextGeNumbers(c.series));
    if (c.drawnInBetween) database->GetNextGeNumbers(c.series);
    heads->ReturnSalesTypeCounterNumber(c.salesType);
    EXPECT_EQ(database->GetGeNumbers(c.series), c.expected);
  }
}

TEST_F(SoHeadTable, OnlyAChangeOfAFieldTheLinesCopyRewritesTheLines) {
  Customer(u"C1", u"Fyrsta");
  Head(u"C1", u"12");
  auto heads = Open<TTableSoHead>();
  struct Case {
    const char* name;
    const char16_t* field;
    Variant value;
    bool lookAtAllLinesAsInserted;
    bool rewrites;
  };
  // A changed reference leaves the lines alone, while customer, salesperson and exchange rate call
  // for a rewrite. The last case repeats the customer change with the rebuilding flag on, and the
  // flag wins.
  const Case cases[] = {
      {"reference only", u"Reference", Variant::Str(u"R1"), false, false},
      {"the customer", u"Customer", Variant::Str(u"C2"), false, true},
      {"the salesperson", u"SalesPerson", Variant::Str(u"13"), false, true},
      {"the exchange rate", u"Exchange", Variant::Double(2.5), false, true},
      {"the customer while rebuilding", u"Customer", Variant::Str(u"C2"), true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    heads->First();
    heads->Edit();
    // Set in every pass, since the one table serves all cases and would otherwise keep the flag
    // from the case before.
    heads->LookAtAllLinesAsInInsertMode = c.lookAtAllLinesAsInserted;
    heads->vqFieldByName(c.field)->SetAsVariant(c.value);
    EXPECT_EQ(heads->CanDeleteDetailLines(), c.rewrites);
    // The change is dropped, so the next case compares against the stored head and sees its own
    // field as the one difference.
    heads->Cancel();
  }
}

}  // namespace
}  // namespace brennic::test
