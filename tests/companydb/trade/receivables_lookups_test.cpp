// The receivables lookups beyond one search, the municipal payment modes and the discount limits.
#include <gtest/gtest.h>

#include "companydb/generated/ar_tables.h"
#include "companydb/planned_company_fixture.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/packed_dates.h"

namespace brennic {
namespace {

using test::InsertRowInto;

// Rows go in through InsertRowInto, then one lookup at a time is asked of the shared database
// object. Its answer comes back as a return value, through reference arguments, or as the text of
// an exception, which RaisedText turns into a string that can be compared. The constructor only
// names the tables to the base fixture, so a lookup that starts using another table needs that
// table added to the list.
class ReceivablesLookups : public test::PlannedCompanyTest {
 protected:
  ReceivablesLookups()
      : PlannedCompanyTest({u"ARTRANS", u"ARCONTCT", u"ARCUSTPM", u"GEMISC", u"ARINTDAT",
                            u"CURHEADS", u"ARCBAL", u"GEPERIOD", u"ARCUST", u"SOPHEAD",
                            u"GETASKS", u"USERS", u"GESPERSN", u"SOHMISC", u"GEDEFREC",
                            u"GEDEFHEA", u"INCPWH", u"ARDLVRER"}) {}

  // The fixed text returned at the end makes a call that raised nothing fail its comparison with a
  // readable value. Only Exception and what derives from it is caught; a throw of another type
  // leaves the helper.
  static String RaisedText(const std::function<void()>& call) {
    try {
      call();
    } catch (const Exception& e) {
      return e.Message();
    }
    return u"(nothing raised)";
  }
};

// With a maximum of 10, a discount of 10,00 warns, 10,01 is an error and 9,99 is neither. The
// result is true for a warning as well as for an error, so a caller has to look at the two flags
// to tell them apart.
TEST_F(ReceivablesLookups, TheDiscountIsCheckedAgainstTheCustomersMaximum) {
  struct Case {
    bool settingOn;
    double maximum, discount;
    bool result, isError, isWarning;
    const char16_t* message;
  };
  // This line comes before both the warning and the error text. The number is passed as "  C1" but
  // shown without its leading spaces.
  const String first = u"Samkv. uppsetningu er hámarksafsláttur fyrir skuldunaut C1 Anna 10,00.\n";
  const Case cases[] = {
      {true, 10, 10, true, false, true, u"Afsláttur 10,00 er hámarksafsláttur."},
      {true, 10, 10.01, true, true, false, u"Afsláttur 10,01 er ekki leyfilegur."},
      {true, 10, 9.99, false, false, false, nullptr},
      {false, 10, 10.01, false, false, false, nullptr},
      {true, 10, 0, false, false, false, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.discount);
    // The setting is written on each pass because the fourth case turns it off; the fifth needs it
    // on again, so that the zero discount itself is what passes.
    database->SetGeCtrlNumber(186, c.settingOn ? 1 : 0);
    // All three start with wrong values, so the checks hold only if the call resets them, even
    // when it answers false and has nothing to report.
    bool isError = true, isWarning = true;
    String message = u"old";
    EXPECT_EQ(database->CheckARAdvancedDiscount(u"  C1", u"Anna", isError, isWarning, message, 5,
                                                c.maximum, c.discount),
              c.result);
    EXPECT_EQ(isError, c.isError);
    EXPECT_EQ(isWarning, c.isWarning);
    EXPECT_EQ(message, c.message ? first + c.message : String());
  }
}

// A journal line's invoice number names a posted invoice of its customer: a credit note of the
// number, or another customer's invoice, is none.
TEST_F(ReceivablesLookups, ACustomersInvoiceIsAPostedInvoiceOfThatCustomer) {
  // Sales type 0 makes the row count as an invoice here, and 1 makes it a credit note.
  const auto posted = [&](int32_t salesType, const char16_t* customer, int32_t number) {
    InsertRowInto(*database->Factory(IDTABLESOPOSTEDHEAD, u"COMPANY"),
                  {{u"SalesType", Variant::Integer(salesType)},
                   {u"Customer", Variant::Str(customer)},
                   {u"InvoiceNumber", Variant::Integer(number)}});
  };
  posted(0, u"C1", 100);
  posted(1, u"C1", 200);
  posted(0, u"C2", 300);
  // The second and third cases each miss in one respect: 200 has the right customer but sales type
  // 1, and 300 has sales type 0 but belongs to C2.
  const struct {
    const char* what;
    const char16_t* customer;
    int32_t number;
    bool expected;
  } cases[] = {
      {"the customer's invoice", u"C1", 100, true},
      {"a credit note of the number", u"C1", 200, false},
      {"another customer's invoice", u"C1", 300, false},
      {"a number never posted", u"C1", 101, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(database->ARInvoiceExists(c.customer, c.number, false), c.expected);
  }
}

// This test inserts no rows, so the lookups miss. The last argument, true, turns a miss into an
// exception for three of them, but not for the ones checked with EXPECT_FALSE.
TEST_F(ReceivablesLookups, NotFoundTextsNameTheirKindAndValue) {
  EXPECT_EQ(RaisedText([&] { database->ARContactNameExists(u"Jón", true); }),
            u"Tengiliður [Jón] \"\" er ekki til.");
  EXPECT_EQ(RaisedText([&] { database->SveitPaymentModeExists(u"C1", u"BF", true); }),
            u"Sveita-greiðslumáti skuldunautar \"C1\" fyrir bókunarflokk \"BF\" er ekki til.");
  // An empty customer or posting group is answered with false before any error is raised, although
  // the argument asks for one.
  EXPECT_FALSE(database->SveitPaymentModeExists(u"", u"BF", true));
  EXPECT_FALSE(database->SveitPaymentModeExists(u"C1", u"", true));
  EXPECT_EQ(RaisedText([&] { database->GeMiscRecordExists(1, 2, 3, true); }),
            u"GeMisc færsla er ekki til");
  // This lookup answers a miss with false even when it is called with true.
  EXPECT_FALSE(database->ARTransactionExists(77, true));
}

TEST_F(ReceivablesLookups, MunicipalPaymentModesAndTheLastInterestDate) {
  // The mode is kept per customer and ledger code, so C1 with BF has one and C2 with BF has none.
  InsertRowInto(tables::ArCustomersPaymentModesTable(*database),
                {{u"CustomerNumber", Variant::Str(u"C1")},
                 {u"CustLedgerCode", Variant::Str(u"BF")},
                 {u"PaymentMode", Variant::Str(u"KR")}});
  // The argument goes both in and out: a found row replaces IB with KR, and a miss leaves the
  // caller's value alone.
  String mode = u"IB";
  database->SetSveitPaymentMode(mode, u"C1", u"BF");
  EXPECT_EQ(mode, u"KR");
  // The first call wrote KR into the variable, so it is put back before the miss is tried.
  mode = u"IB";
  database->SetSveitPaymentMode(mode, u"C2", u"BF");
  EXPECT_EQ(mode, u"IB");
  TvqTable& transactions = tables::ARTransTable(*database);
  // The row of the 20th is the latest but has type 0, so the expected 9 April proves that the type
  // is filtered as well as that the later of the two type 5 rows wins.
  for (const auto& [day, type] : {std::pair{3, 5}, std::pair{9, 5}, std::pair{20, 0}}) {
    InsertRowInto(transactions, {{u"Customer", Variant::Str(u"C1")},
                                 {u"JournalDate", Variant::UInt32(PackDateRec(2024, 4, day))},
                                 {u"ARRecordType", Variant::Integer(type)}});
  }
  // The date comes back packed in a signed integer, hence the cast of the unsigned PackDateRec
  // value.
  EXPECT_EQ(database->GetLastInterestDateForCustomer(u"C1"),
            static_cast<int32_t>(PackDateRec(2024, 4, 9)));
  // Zero stands for a customer with no interest date.
  EXPECT_EQ(database->GetLastInterestDateForCustomer(u"C2"), 0);
}

}  // namespace
}  // namespace brennic
