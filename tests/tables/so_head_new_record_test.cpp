// A new sales head's defaults by its sales type, and what a changed salesperson, price group,
// currency or rate does to the head, over real files.
#include <gtest/gtest.h>

#include <memory>

#include "db/database_error.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_ids.h"
#include "foundation/packed_dates.h"
#include "foundation/process_identity.h"
#include "platform/datetime.h"
#include "platform/string_functions.h"
#include "platform/text.h"
#include "records/definitions/generated/so_records.h"
#include "support/pinned_clock.h"
#include "support/raised_message.h"
#include "tables/control_settings.h"
#include "tables/planned_tables_fixture.h"
#include "tables/so/so_head_tables.h"

namespace brennic::test {
namespace {

// Inserts sales heads without posting them and checks what the insert, and later assignments to
// single fields, put in the record. The tests share one fixture pattern: settings and related rows
// are written first, SetWorkingSalesType picks the kind of head where it matters, Insert fills the
// defaults, and Cancel drops the head. What the insert is to pick up must therefore be in place
// before it runs. Number series are the exception to the clean ending, as a drawn number has to be
// given back on its own.
constexpr int32_t kSeriesStart = 100;
constexpr int32_t kWarehouses = 10;    // "IN-WAREHOUSES"
constexpr int32_t kRetailUnits = 13;   // the sales registers of retail units

class SoHeadNewRecord : public PlannedTablesTest {
 protected:
  SoHeadNewRecord()
      : PlannedTablesTest({u"GECTRLN", u"GECTRLS", u"GENUMBER", u"ARCUST", u"GESPERSN", u"SOHMISC",
                           u"GETASKS", u"SOHEAD", u"SOLINE", u"USERS", u"GEEMPL", u"USERCOMP",
                           u"CURHEADS", u"GECURHE", u"CURLINES", u"INCPWH", u"SOREGSTR",
                           u"SOCPREG", u"ARPTERM", u"ARPMODE", u"ARDLVRER"}) {
    database->SetGeCtrlString(kLocalCurrencySetting, u"ISK");
    // Lets a head take a currency other than the local one; the last test sets this to 0 to see
    // the foreign code turned away.
    database->SetGeCtrlNumber(kCurrencies, 1);
    database->ClearStoreValue();
    heads = Open<TTableSoHead>();
  }

  // The price group given here counts from 1, with 0 for none, while the head's counts from 0. A
  // closedPrice names the boolean field that closes one group for this salesperson; null leaves
  // all of them as stored.
  void SalesPerson(const char16_t* number, int32_t priceGroup, const char16_t* warehouse,
                   const char16_t* closedPrice = nullptr) {
    ClassRowValues values = {{u"Number", Variant::Str(number)},
                             {u"SPPriceGroup", Variant::Integer(priceGroup)},
                             {u"Warehouse", Variant::Str(warehouse)}};
    AddClassRow(IDTABLEGESALESPERSONS, values);
    if (closedPrice == nullptr) return;
    auto persons = database->Factory(IDTABLEGESALESPERSONS, u"COMPANY");
    // Walks the whole table and passes over other salespersons, so only the row just added gets
    // the flag.
    for (persons->First(); !persons->Eof(); persons->Next()) {
      if (persons->vqFieldByName(u"Number")->GetAsString() != number) continue;
      persons->Edit();
      persons->vqFieldByName(closedPrice)->SetAsBoolean(true);
      persons->Post();
    }
  }

  std::unique_ptr<TTableSoHead> heads;
};

TEST_F(SoHeadNewRecord, EachSalesTypeTakesItsOriginNumberAndDate) {
  // The clock stands at noon on 15 March 2024. The user's own date is 29 February, so a head that
  // took its date from the wrong source shows at once.
  const test_support::PinnedClock clock(EncodeDate(2024, 3, 15) + 0.5, 0, "UTC0");
  const auto today = static_cast<int32_t>(PackDateRec(2024, 3, 15));
  const auto userDate = static_cast<int32_t>(PackDateRec(2024, 2, 29));
  AddClassRow(IDTABLEUSERCOMPANY, {{u"UserId", Variant::Str(u"Admin")},
                                   {u"Company", Variant::Str(u"ALFA")},
                                   {u"DefaultInvoiceDate", Variant::Integer(userDate)}});
  // Each row ties a working type to the sales type, origin and number series expected. Type 6, for
  // example, gives origin 11 and draws 101 from series 66. Type 255 ends as sales type 0, but
  // draws no number and takes today's date instead of the user's.
  const struct {
    int32_t workingType;
    bool doNotGetNumber;
    int32_t salesType, origin, series;
    bool drawn, usersDate;
  } cases[] = {
      {0, false, 0, 0, 1, true, true},     {0, true, 0, 0, 1, false, true},
      {1, false, 1, 1, 15, true, false},   {2, false, 2, 2, 14, true, false},
      {3, false, 3, 3, 16, true, false},   {4, false, 4, 4, 1, false, true},
      {5, false, 5, 5, 1, false, false},   {6, false, 6, 11, 66, true, false},
      {7, false, 7, 13, 75, true, false},  {8, false, 8, 14, 78, true, true},
      {255, false, 0, 0, 1, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.workingType << (c.doNotGetNumber ? " no number" : ""));
    // Every round starts its series at 100, so a draw shows as 101 both on the head and in the
    // series, also where several types share series 1.
    database->SetGeNumbers(c.series, kSeriesStart);
    heads->SetWorkingSalesType(c.workingType);
    // Set in each round because the table is shared and the flag from the round before would
    // otherwise remain.
    heads->DoNotGetInvoiceNumber = c.doNotGetNumber;
    heads->Insert();
    const SOHeadObject& head = *heads->Obj();
    EXPECT_EQ(head.SalesType()->GetAsInteger(), c.salesType);
    EXPECT_EQ(head.Origin()->GetAsInteger(), c.origin);
    EXPECT_EQ(head.InvoiceNumber()->GetAsInteger(), c.drawn ? kSeriesStart + 1 : 0);
    EXPECT_EQ(database->GetGeNumbers(c.series), c.drawn ? kSeriesStart + 1 : kSeriesStart);
    EXPECT_EQ(head.InvoiceDate()->GetAsInteger(), c.usersDate ? userDate : today);
    EXPECT_EQ(head.CurrencyCode()->GetAsString(), u"ISK");
    EXPECT_DOUBLE_EQ(head.Exchange()->GetAsFloat(), 1);
    EXPECT_TRUE(head.TaxEnabled()->GetAsBoolean());
    heads->Cancel();
    // The number drawn is the one the give-back returns.
    heads->ReturnSalesTypeCounterNumber(c.salesType);
    // Holds for the rows without a draw too: their series must stay at 100 and not drop to 99.
    EXPECT_EQ(database->GetGeNumbers(c.series), kSeriesStart);
  }
}

// The insert follows a chain: this computer's name leads to register R1, the register to cash
// customer STGR, and the customer row to name, address, terms and warehouse. Dimension D1 comes
// from the register itself. No test step assigns a customer.
TEST_F(SoHeadNewRecord, ARegistersCashCustomerBringsItsNameAddressTermsAndWarehouse) {
  database->SetGeCtrlNumber(kRetailUnits, 1);
  database->SetGeCtrlNumber(kWarehouses, 1);
  database->ClearStoreValue();
  AddPlainRow(IDTABLEARPAYMENTTERMS, {{u"Code", Variant::Str(u"30D")}});
  AddClassRow(IDTABLEARCUSTOMERS, {{u"Number", Variant::Str(u"STGR")},
                                   {u"Name", Variant::Str(u"Staðgreiðsla")},
                                   {u"Address1", Variant::Str(u"Laugavegi 1")},
                                   {u"PaymentTerm", Variant::Str(u"30D")},
                                   {u"Warehouse", Variant::Str(u"W7")}});
  AddPlainRow(IDTABLESOREGISTER, {{u"RegisterId", Variant::Str(u"R1")},
                                  {u"CashPayCustomer", Variant::Str(u"STGR")},
                                  {u"SalesDim1", Variant::Str(u"D1")}});
  AddClassRow(IDTABLESOCOMPUTERSINREGISTER,
              {{u"ComputerName", Variant::Str(GetTerminalClientName())},
               {u"RegisterId", Variant::Str(u"R1")}});
  heads->SetWorkingSalesType(255);
  heads->Insert();
  const SOHeadObject& head = *heads->Obj();
  // Trimmed because the number can be read back with padding blanks.
  EXPECT_EQ(Trim(head.Customer()->GetAsString()), u"STGR");
  EXPECT_EQ(head.CName()->GetAsString(), u"Staðgreiðsla");
  EXPECT_EQ(head.CAddress1()->GetAsString(), u"Laugavegi 1");
  EXPECT_EQ(head.PaymentTerm()->GetAsString(), u"30D");
  EXPECT_EQ(head.Warehouse()->GetAsString(), u"W7");
  EXPECT_EQ(head.Dim1()->GetAsString(), u"D1");
  heads->Cancel();
}

TEST_F(SoHeadNewRecord, ASalesOrderTakesTheCompanysDefaultKindOfInvoice) {
  // 1 is chosen because a head that missed the setting would show 0.
  database->SetGeCtrlNumberEx(u"SOHEAD-TYPEOFSALESORDER-DEFAULT", 1);
  heads->SetWorkingSalesType(0);
  heads->Insert();
  EXPECT_EQ(heads->Obj()->TypeOfSalesOrder()->GetAsInteger(), 1);
  heads->Cancel();
}

TEST_F(SoHeadNewRecord, ASalesPersonBringsItsPriceGroupAndWarehouse) {
  SalesPerson(u"S1", 2, u"W1");
  SalesPerson(u"S2", 0, u"");
  heads->Insert();
  SOHeadObject& head = *heads->Obj();
  // A value already on the head, to show that the salesperson's warehouse replaces it.
  head.Warehouse()->SetAsString(u"OLD");
  head.SalesPerson()->SetAsString(u"S1");
  EXPECT_EQ(head.PriceGroup()->GetAsInteger(), 1);
  EXPECT_EQ(head.Warehouse()->GetAsString(), u"W1");
  head.SalesPerson()->SetAsString(u"S2");
  // S2 has no price group, so the 1 from S1 stays, whereas its empty warehouse does not keep W1
  // but falls back to the default.
  EXPECT_EQ(head.PriceGroup()->GetAsInteger(), 1);
  EXPECT_EQ(head.Warehouse()->GetAsString(),
            u"BG1");  // the default of a company without warehouses
  heads->Cancel();
}

// Only where a user enters the head: a table without controls (every batch use) takes it.
TEST_F(SoHeadNewRecord, AClosedPriceGroupIsRefusedAndKeptWhileControlsAreOn) {
  // Closes the group the head stores as 1, since the salesperson's field names count one higher.
  SalesPerson(u"S3", 0, u"W1", u"SPPrice2Closed");
  heads->Insert();
  SOHeadObject& head = *heads->Obj();
  head.SalesPerson()->SetAsString(u"S3");
  // Accepted while controls are off. Going back to 0 makes the next assignment of 1 a real change.
  head.PriceGroup()->SetAsInteger(1);
  head.PriceGroup()->SetAsInteger(0);
  heads->EnableControls();
  try {
    head.PriceGroup()->SetAsInteger(1);
    ADD_FAILURE() << "price group 1 was taken";
  } catch (const EvqDatabaseError& e) {
    // The field's setter wraps the hook's error 10033 in its own.
    EXPECT_NE(e.Message().find(u"10033"), String::npos) << ToUtf8(e.Message());
    EXPECT_NE(e.Message().find(u"Sölumaður má ekki velja þetta verð"), String::npos);
  }
  // The refusal does not take the value back: the field holds 1 after the error. Moving on to 2,
  // which is open, raises nothing even with controls on.
  EXPECT_EQ(head.PriceGroup()->GetAsInteger(), 1);
  head.PriceGroup()->SetAsInteger(2);
  heads->DisableControls();
  heads->Cancel();
}

TEST_F(SoHeadNewRecord, TheLocalCurrencyAlwaysHasRateOneAndAZeroRateBecomesOne) {
  heads->Insert();
  SOHeadObject& head = *heads->Obj();
  head.CurrencyCode()->SetAsString(u"EUR");
  head.Exchange()->SetAsFloat(0);
  EXPECT_DOUBLE_EQ(head.Exchange()->GetAsFloat(), 1);  // no rate stored
  // A rate other than 1, so that the return to the local currency can be seen to reset it.
  head.Exchange()->SetAsFloat(0.5);
  // An empty code means the local currency: it is stored as ISK, not left blank.
  head.CurrencyCode()->SetAsString(u"");
  EXPECT_EQ(head.CurrencyCode()->GetAsString(), u"ISK");
  EXPECT_DOUBLE_EQ(head.Exchange()->GetAsFloat(), 1);
  database->SetGeCtrlNumber(kCurrencies, 0);
  head.CurrencyCode()->SetAsString(u"EUR");
  EXPECT_EQ(head.CurrencyCode()->GetAsString(), u"ISK");
  heads->Cancel();
}

}  // namespace
}  // namespace brennic::test
