// The payables services: balances in one currency and over months, vendor numbers and due dates,
// settled vendors, ledger accounts, bank details of bank-service ids and primary suppliers.
#include <gtest/gtest.h>

#include <memory>

#include "companydb/generated/ap_tables.h"
#include "companydb/generated/ar_tables.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/generated/gl_tables.h"
#include "companydb/generated/in_tables.h"
#include "companydb/packed_days.h"
#include "companydb/planned_company_fixture.h"
#include "db/field/field.h"
#include "foundation/packed_dates.h"
#include "platform/exception.h"
#include "platform/numbers.h"
#include "platform/string_functions.h"
#include "tables/ap/vendor_balance_table.h"
#include "tables/ar/payment_terms_table.h"

namespace brennic {
namespace {

using test::InsertRowInto;

using test::Day;

// Fixture that opens a company with the listed tables and gives the tests short helpers for
// filling the vendor and ledger rows. The tests then call services on the shared database object
// and check both the answer and the state in which the tables are left.
class PayablesServices : public test::PlannedCompanyTest {
 protected:
  PayablesServices()
      : PlannedCompanyTest({u"APTRANS", u"APVBAL", u"APVEND", u"APLCODES", u"ARTRANS",
                            u"CURHEADS", u"ARCBAL", u"ARCUST",
                            u"ARLCODES", u"ARPTERM", u"ARBSID", u"GLBNKACC", u"INITMVND",
                            u"INITEMS", u"INBARCOD", u"INQUDISC", u"GECTRLS", u"GECTRLN", u"GEPERIOD", u"GEDEFREC", u"BANKS", u"USERS", u"INSLCODE", u"INPLCODE", u"CURLINES", u"INITMWH", u"INCPWH"}) {}

  // Without a second argument the vendor is stored with an empty payment term, which is enough
  // where a test needs no more than the vendor's existence.
  void Vendor(const String& number, const String& paymentTerm = String()) {
    InsertRowInto(tables::APVendorTable(*database), {{u"Number", Variant::Str(number)},
                                                     {u"PaymentTerm", Variant::Str(paymentTerm)}});
  }
  // The vendor ledger as stored: posting through its class would also keep the monthly balance
  // rows, which these tests give themselves, and refuse a row without a journal date.
  TvqTable& StoredVendorTransactions() {
    // The table is set up and opened on the first call and reused afterwards, so later rows in the
    // same test go through the same object with the same field settings.
    if (!storedVendorTransactions) {
      storedVendorTransactions = std::make_unique<TvqTable>();
      storedVendorTransactions->SetTableName(u"APTRANS.DAT");
      storedVendorTransactions->SetDatapath(u"COMPANY");
      storedVendorTransactions->UseCompany = true;
      storedVendorTransactions->SetDatabase(database.get());
      storedVendorTransactions->Open();
      // The field is looked up after Open and set before a row is inserted. Otherwise V1 would be
      // stored without the left padding of a right-justified number, and lookups by the padded
      // number would miss it.
      storedVendorTransactions->vqFieldByName(u"Vendor")->StringRJust = true;  // as the class stores it
    }
    return *storedVendorTransactions;
  }
  // Writes one ledger row for either ledger; holder is the name of the field that receives the
  // number, Vendor or Customer. Credits are passed as negative amounts with debCred 1, debits as
  // positive amounts with 0. The same figure goes into Amount and CurAmount, so no exchange rate
  // is involved even for a USD row.
  static void Transaction(TvqTable& table, const char16_t* holder, const String& holderNumber,
                          uint32_t date, double curAmount, int32_t debCred,
                          const String& currency = u"EUR") {
    InsertRowInto(table, {{holder, Variant::Str(holderNumber)},
                          {u"JournalDate", Variant::UInt32(date)},
                          {u"Amount", Variant::Double(curAmount)},
                          {u"CurAmount", Variant::Double(curAmount)},
                          {u"CurrencyCode", Variant::Str(currency)},
                          {u"DebCred", Variant::Integer(debCred)}});
  }

  // Being a member of the derived class, this is destroyed before the base class's members, so the
  // table goes before the database it was given.
  std::unique_ptr<TvqTable> storedVendorTransactions;
};

// Runs one set of cases over the vendor and the customer ledger, since both services share a
// signature and are expected to give the same answers for the same rows.
TEST_F(PayablesServices, CurrencyBalancesCountTheRowsOfTheCurrencyOnBothLedgers) {
  struct Ledger {
    TvqTable& table;
    const char16_t* holder;
    // A pointer to member function lets the loop below call either service on the same database
    // object.
    bool (TvqDefaultDatabase::*balance)(int32_t, int32_t, const String&, const String&,
                                        const String&, uint8_t, double&, double&);
  };
  const Ledger ledgers[] = {
      {tables::APTransTable(*database), u"Vendor", &TvqDefaultDatabase::GetVendorCurBalance},
      {tables::ARTransTable(*database), u"Customer", &TvqDefaultDatabase::GetCustomerCurBalance}};
  // found is the service's return value. It tells whether a row matched, not whether the balance
  // differs from zero.
  struct Case {
    const char16_t* currencies;
    uint32_t from, to;
    bool found;
    double debet, credit;
  };
  // For H1 in January, three asterisks take in both currencies: 100 EUR + 50 USD gives debit 150,
  // and the -30 row gives credit 30 with its sign turned. EUR alone leaves 100 and 30. February is
  // found with zeros because its one row counts as neither debit nor credit, while March has no
  // row and is not found.
  const Case cases[] = {
      {u"***", Day(2024, 1, 1), Day(2024, 1, 31), true, 150, 30},
      {u"EUR", Day(2024, 1, 1), Day(2024, 1, 31), true, 100, 30},
      {u"GBP", Day(2024, 1, 1), Day(2024, 1, 31), false, 0, 0},
      {u"EUR", Day(2024, 2, 1), Day(2024, 2, 29), true, 0, 0},  // a DebCred 2 row alone
      {u"EUR", Day(2024, 3, 1), Day(2024, 3, 31), false, 0, 0},
  };
  for (const Ledger& ledger : ledgers) {
    SCOPED_TRACE(ToUtf8(ledger.holder));
    Transaction(ledger.table, ledger.holder, u"H1", Day(2024, 1, 5), 100, 0);
    Transaction(ledger.table, ledger.holder, u"H1", Day(2024, 1, 6), 50, 0, u"USD");
    Transaction(ledger.table, ledger.holder, u"H1", Day(2024, 1, 7), -30, 1);
    // Another holder's row inside the January range; if the holder were not matched, the debit
    // would be 900 too high.
    Transaction(ledger.table, ledger.holder, u"H2", Day(2024, 1, 8), 900, 0);
    Transaction(ledger.table, ledger.holder, u"H1", Day(2024, 2, 9), 7, 2);
    for (const Case& c : cases) {
      SCOPED_TRACE(ToUtf8(String(c.currencies) + u" " + IntToStr(int32_t(c.from))));
      // Starting from -1 shows that the service writes both results even when it returns false, as
      // the GBP and March cases expect zeros.
      double debet = -1, credit = -1;
      EXPECT_EQ((database.get()->*ledger.balance)(c.from, c.to, u"H1", c.currencies, u"x", 3,
                                                  debet, credit),
                c.found);
      EXPECT_DOUBLE_EQ(debet, c.debet);
      EXPECT_DOUBLE_EQ(credit, c.credit);
      // The table object is shared with other code, so a field the balance does not need must
      // still be active after the call.
      EXPECT_TRUE(ledger.table.vqFieldByName(u"Text")->Active());
    }
  }
}

// The range 20 January to 10 March has one whole month, February, which comes from the stored
// balance row; the partial months at both ends are summed from transactions. Debit is 10 from
// January plus 100 from the row, giving 110. Credit is -6 from the row minus the -4 of March,
// giving -2.
TEST_F(PayablesServices, TheVendorBalanceTakesWholeMonthsFromTheMonthlyRows) {
  // The balance row is keyed by account period, so the period 2024 must exist for the dates to
  // lead to it. Its columns carry the month in their names, as in Debet02.
  InsertRowInto(tables::GeAccountPeriodTable(*database),
                {{u"PeriodId", Variant::Str(u"2024")},
                 {u"FromDate", Variant::UInt32(Day(2024, 1, 1))},
                 {u"ToDate", Variant::UInt32(Day(2024, 12, 31))}});
  TvqTable& transactions = StoredVendorTransactions();
  Transaction(transactions, u"Vendor", u"V1", Day(2024, 1, 25), 10, 0);
  Transaction(transactions, u"Vendor", u"V1", Day(2024, 2, 14), 999, 0);  // February is a row
  Transaction(transactions, u"Vendor", u"V1", Day(2024, 3, 8), -4, 1);
  InsertRowInto(*database->Factory<TTableAPVendorBalance>(),
                {{u"Vendor", Variant::Str(u"V1")}, {u"AccountPeriod", Variant::Str(u"2024")},
                 {u"Debet02", Variant::Double(100)}, {u"Credit02", Variant::Double(-6)}});
  double debet = 0, credit = 0;
  database->ApVendorBalance(u"V1", Day(2024, 1, 20), Day(2024, 3, 10), u"", 0, debet, credit,
                            false);
  EXPECT_DOUBLE_EQ(debet, 110);
  EXPECT_DOUBLE_EQ(credit, -2);  // the stored credit is negative, the transaction's is taken off
}

// Counting on keeps the prefix and the leading zeros, so V-0099 becomes V-0100.
TEST_F(PayablesServices, VendorNumbersCountOnAndAFullCounterIsRefused) {
  database->SetGeCtrlString(53, u"V-0099");
  EXPECT_EQ(Trim(database->GetNextAPVendorNumber()), u"V-0100");
  // The counter is stored at the full width of 12 characters, although the number itself has six;
  // this is why the returned number is trimmed before the comparison above.
  EXPECT_EQ(database->GetGeCtrlString(53).size(), 12u);
  // This value already fills the 12 characters, and the next number would need 13. The call must
  // throw and leave the counter as it was, which the check after it confirms.
  database->SetGeCtrlString(53, u"V-9999999999");
  EXPECT_THROW(database->GetNextAPVendorNumber(), Exception);
  EXPECT_EQ(database->GetGeCtrlString(53), u"V-9999999999");
  // The two voucher counters are separate control strings. B99 may grow to B100 because there is
  // room for another digit, and the new value is written back.
  database->SetGeCtrlString(7, u"IR-0099");
  database->SetGeCtrlString(102, u"B99");
  EXPECT_EQ(database->APNextIRSpecialVoucherNumber(), u"IR-0100");
  EXPECT_EQ(database->APNextIRBDocSpecialVoucherNumber(), u"B100");
  EXPECT_EQ(database->GetGeCtrlString(102), u"B100");
}

// With months added, the first month leads to the end of the invoice month and further months step
// on from there; days are added last. For M1, 15 January goes to 31 January and then 10 days on to
// 10 February. D30 has no months, so its 30 days run from the invoice date itself.
TEST_F(PayablesServices, TheDueDateFollowsTheVendorsPaymentTerm) {
  // Stored as it stands: typing a term's setting would clear the other kind.
  auto termsTable = database->Factory(IDTABLEARPAYMENTTERMS, u"COMPANY");
  TvqTable& terms = *termsTable;
  InsertRowInto(terms, {{u"Code", Variant::Str(u"M1")}, {u"MonthsAdded", Variant::Integer(1)},
                        {u"NumberOfDays", Variant::Integer(10)}, {u"MonthDay", Variant::Integer(5)},
                        {u"WeeksAdded", Variant::Integer(2)}});
  InsertRowInto(terms, {{u"Code", Variant::Str(u"D30")}, {u"NumberOfDays", Variant::Integer(30)}});
  InsertRowInto(terms, {{u"Code", Variant::Str(u"M2")}, {u"MonthsAdded", Variant::Integer(2)}});
  Vendor(u"V1", u"M1");
  Vendor(u"V2", u"D30");
  // The term GONE has no row, and V9 in the cases has no vendor row. In both situations the due
  // date falls back on the invoice date.
  Vendor(u"V3", u"GONE");
  Vendor(u"V4", u"M2");
  struct Case {
    const char16_t* vendor;
    uint32_t invoice, due;
  };
  const Case cases[] = {
      {u"V1", Day(2024, 1, 15), Day(2024, 2, 10)},  // MonthDay and WeeksAdded play no part
      {u"V2", Day(2024, 1, 15), Day(2024, 2, 14)},
      {u"V3", Day(2024, 1, 15), Day(2024, 1, 15)},
      {u"V9", Day(2024, 1, 15), Day(2024, 1, 15)},
      {u"V4", Day(2024, 4, 10), Day(2024, 5, 30)},  // kept: 30 April on by a month is 30 May
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.vendor));
    EXPECT_EQ(database->APVendorDueDate(c.vendor, int32_t(c.invoice)), int32_t(c.due));
  }
}

// An open debit of 40 with no credit to set against it counts as settled, while the balance still
// reports 40. Once a credit of -15 stands beside it, the answer turns to false and the balance is
// 40 - 15 = 25.
TEST_F(PayablesServices, AVendorIsSettledUnlessOpenDebitsAndCreditsRemain) {
  TvqTable& stored = StoredVendorTransactions();
  Transaction(stored, u"Vendor", u"V1", Day(2024, 1, 5), 40, 0);
  // Inserted directly because the Transaction helper sets no record type. The -5 must neither
  // lower the balance nor count as the open credit that would make the vendor unsettled.
  InsertRowInto(stored, {{u"Vendor", Variant::Str(u"V1")}, {u"CurAmount", Variant::Double(-5)},
                         {u"APRecordType", Variant::Integer(6)}});  // a prepayment
  double balance = 0;
  EXPECT_TRUE(database->APVendorIsFullySettled(u"V1", balance));
  EXPECT_DOUBLE_EQ(balance, 40);
  // The service must leave no range on the shared ledger table, or later readers would see just
  // this vendor's rows.
  EXPECT_EQ(tables::APTransTable(*database).GetRangeActiveCount(), 0);
  Transaction(stored, u"Vendor", u"V1", Day(2024, 1, 6), -15, 1);
  EXPECT_FALSE(database->APVendorIsFullySettled(u"V1", balance));
  EXPECT_DOUBLE_EQ(balance, 25);
}

// An account belongs to a ledger when one of that ledger's codes names it, so 2400 is a vendor
// account but no customer account, and 1500 the other way round.
TEST_F(PayablesServices, LedgerAccountsAreFoundAmongTheLedgerCodesOfEitherLedger) {
  InsertRowInto(tables::APLedgerCodesTable(*database),
                {{u"VendorLedgerCode", Variant::Str(u"L1")}, {u"LedgerAccount", Variant::Str(u"2400")}});
  TvqTable& customerCodes = tables::ARLedgerCodesTable(*database);
  InsertRowInto(customerCodes,
                {{u"CustLedgerCode", Variant::Str(u"K1")}, {u"LedgerAccount", Variant::Str(u"1500")}});
  EXPECT_TRUE(database->IsAPVendorAccount(u"2400"));
  EXPECT_FALSE(database->IsAPVendorAccount(u"1500"));
  // Kept: the customer codes are walked in the index the table has.
  customerCodes.SetIndexNumber(0);
  EXPECT_TRUE(database->IsARCustomerAccount(u"1500"));
  EXPECT_FALSE(database->IsARCustomerAccount(u"2400"));
  EXPECT_EQ(customerCodes.IndexNumber(), 0);
  // An empty row is enough, since existence is asked by record id. As the table has this one row,
  // id + 1 is missing; the second argument decides whether that returns false or throws.
  const int32_t id = InsertRowInto(tables::APTransTable(*database), {});
  EXPECT_TRUE(database->APTransactionExists(id, true));
  EXPECT_FALSE(database->APTransactionExists(id + 1, false));
  EXPECT_THROW(database->APTransactionExists(id + 1, true), Exception);
}

// The account is looked up by its number or, when the stored text is a record id, by that id. Ids
// 1 and 2 therefore give the same details.
TEST_F(PayablesServices, BankDetailsComeFromTheBankAccountByNumberOrByRecordId) {
  const int32_t accountId = InsertRowInto(
      tables::GLBankAccountTable(*database),
      {{u"BankAccount", Variant::Str(u"0101-26-1234")}, {u"BankCode", Variant::Str(u"0101")},
       {u"BankAccGroup", Variant::Str(u"26")}, {u"SSNumber", Variant::Str(u"5501012340")}});
  TvqTable& ids = tables::ARBankServiceIDTable(*database);
  const auto serviceId = [&](int32_t id, const String& bankAccount) {
    InsertRowInto(ids, {{u"ID", Variant::Integer(id)}, {u"BankAccount", Variant::Str(bankAccount)}});
  };
  serviceId(1, u"0101-26-1234");
  serviceId(2, IntToStr(accountId));  // as the upgrade leaves it
  serviceId(3, u"");
  serviceId(4, u"9999-99");
  struct Case {
    const char16_t* id;
    bool found;
  };
  const Case cases[] = {{u"1", true}, {u"2", true}, {u"3", false}, {u"4", false}, {u"77", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.id));
    // The outputs start as x so that a failed lookup is seen to clear them. An empty account, an
    // unknown account and an unknown id should each leave four empty strings, joined as three
    // bars.
    String bank = u"x", hb = u"x", account = u"x", ssNumber = u"x";
    database->ARBankInfoFromBankServiceID(c.id, bank, hb, account, ssNumber);
    const String all = bank + u"|" + hb + u"|" + account + u"|" + ssNumber;
    EXPECT_EQ(all, c.found ? u"0101|26|0101-26-1234|5501012340" : u"|||");
  }
}

// The item's own supplier wins if that vendor exists. Otherwise the item vendor marked as main is
// taken, and without one the latest purchase decides.
TEST_F(PayablesServices, ThePrimarySupplierIsTheItemsOwnOrTheMainOrLatestItemVendor) {
  Vendor(u"V9");
  TvqTable& items = tables::InItemsTable(*database);
  InsertRowInto(items, {{u"ItemCode", Variant::Str(u"OWN")}, {u"PrimarySupplier", Variant::Str(u"V9")}});
  // V8 has no vendor row, so the item's own supplier is passed over and its item vendor C1 is
  // returned.
  InsertRowInto(items, {{u"ItemCode", Variant::Str(u"GONE")}, {u"PrimarySupplier", Variant::Str(u"V8")}});
  for (const char16_t* item : {u"MAIN", u"LATEST", u"NONE"}) {
    InsertRowInto(items, {{u"ItemCode", Variant::Str(item)}});
  }
  TvqTable& itemVendors = tables::InItemVendorTable(*database);
  const auto itemVendor = [&](const String& item, const String& vendor, uint32_t date, bool main) {
    InsertRowInto(itemVendors, {{u"ItemCode", Variant::Str(item)}, {u"Vendor", Variant::Str(vendor)},
                                {u"LastPurchaseDate", Variant::UInt32(date)},
                                {u"MainSupplier", Variant::Boolean(main)}});
  };
  // A1 has the later purchase, yet A2 is expected because the main mark outranks the date.
  itemVendor(u"MAIN", u"A1", Day(2024, 5, 1), false);
  itemVendor(u"MAIN", u"A2", Day(2023, 5, 1), true);
  itemVendor(u"LATEST", u"B1", Day(2023, 5, 1), false);
  // B2 and B3 share the latest date, and the tie goes to B2.
  itemVendor(u"LATEST", u"B2", Day(2024, 5, 1), false);
  itemVendor(u"LATEST", u"B3", Day(2024, 5, 1), false);
  itemVendor(u"GONE", u"C1", Day(2024, 5, 1), false);
  struct Case {
    const char16_t* item;
    const char16_t* supplier;
  };
  const Case cases[] = {{u"OWN", u"          V9"}, {u"GONE", u"C1"}, {u"MAIN", u"A2"},
                        {u"LATEST", u"B2"},       {u"NONE", u""},   {u"MISSING", u""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.item));
    const String supplier = database->PrimarySupplier(c.item, true);
    // The item's own supplier is compared untrimmed to show that it keeps its padding to 12
    // characters; the others are trimmed first.
    EXPECT_EQ(c.item == String(u"OWN") ? supplier : Trim(supplier), c.supplier);
    EXPECT_EQ(itemVendors.GetRangeActiveCount(), 0);
  }
}

// Both key parts must match: the two quantities under type 0 and id 5 go, while 1/5 shares only
// the id and 0/6 only the type, so both stay.
TEST_F(PayablesServices, TheQuantityDiscountsOfOneDiscountOrSpecialPriceAreDeleted) {
  TvqTable& discounts = tables::InQuantityDiscountTable(*database);
  const auto discount = [&](int32_t type, int32_t id, double quantity) {
    InsertRowInto(discounts, {{u"TypeOfQuantityDiscount", Variant::Integer(type)},
                              {u"DiscountSpecialPriceId", Variant::Integer(id)},
                              {u"Quantity", Variant::Double(quantity)}});
  };
  discount(0, 5, 10);
  discount(0, 5, 20);
  discount(1, 5, 10);
  discount(0, 6, 10);
  EXPECT_TRUE(database->DeleteInPriceQuantityDiscountRelatedRecords(0, 5));
  EXPECT_EQ(discounts.GetRangeActiveCount(), 0);
  String left;
  // The index fixes the reading order by type and then id, so 0/6 comes before 1/5 although it was
  // inserted later.
  discounts.SetIndexNumber(1);
  for (discounts.First(); !discounts.Eof(); discounts.Next()) {
    left += discounts.vqFieldByName(u"TypeOfQuantityDiscount")->GetAsString() + u"/" +
            discounts.vqFieldByName(u"DiscountSpecialPriceId")->GetAsString() + u" ";
  }
  EXPECT_EQ(left, u"0/6 1/5 ");
}

}  // namespace
}  // namespace brennic
