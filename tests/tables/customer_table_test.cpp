// The customer table's own rules over a company with every table they touch: a new row's values
// with and without a default record, the numbering, the identification-number rules, the store's
// refusals and follow-up work, the delete check by kind and the calculated balance.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "companydb/default_database.h"
#include "db/database_error.h"
#include "db/table_ids.h"
#include "foundation/date_parsing.h"
#include "platform/numbers.h"
#include "platform/string_functions.h"
#include "platform/variant.h"
#include "records/definitions/generated/or_records.h"
#include "support/raised_message.h"
#include "tables/ar/customer_balance_table.h"
#include "tables/control_settings.h"
#include "tables/customer_tables_fixture.h"
#include "tables/or/member_fee_table.h"

namespace brennic::test {
namespace {

// PERSISTENT: the control numbers the tests switch.
constexpr int32_t kAutoNumbering = 101;
// Gives the numbering its starting point. The numbering itself is switched on by the control
// number above.
constexpr int32_t kCurrentAutoNumber = 52;  // control string

// A person's and a legal entity's valid identification numbers.
constexpr char16_t kPersonId[] = u"1201743399";
constexpr char16_t kCompanyId[] = u"5001694359";

class CustomerTable : public CustomerTablesTest {};

struct NewRowCase {
  const char* name;
  bool multiLedgerCodes;
  const char16_t* ledgerCode;
};

TEST_F(CustomerTable, ANewRowStartsWithTheCustomerDefaults) {
  const NewRowCase cases[] = {
      {"plain", false, u"0001"},
      {"multi-customer ledger codes", true, u""},
  };
  for (const NewRowCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Both settings are written in both cases, so no case depends on what the one before it left
    // behind.
    database->SetGeCtrlNumber(kMunicipalAccounting, c.multiLedgerCodes ? 1 : 0);
    database->SetGeCtrlNumber(kMultiCustLedgerCodes, c.multiLedgerCodes ? 1 : 0);
    auto customers = Open<TTableARCustomer>();
    // Set before the insert, since the new row takes its RecType from the table object.
    customers->WorkingWithType = TTableARCustomer::kBeneficiary;
    customers->Insert();
    ARCustomerObject& row = *customers->Obj();
    EXPECT_EQ(row.LedgerCode()->GetAsString(), c.ledgerCode);
    EXPECT_EQ(row.PaymentMode()->GetAsString(), u"IB");
    EXPECT_EQ(row.CountryCode()->GetAsString(), u"IS");
    EXPECT_EQ(row.RecType()->GetAsInteger(), TTableARCustomer::kBeneficiary);
    EXPECT_EQ(row.Number()->GetAsString(), u"");
    for (TvqField* allowed : {row.AllowEmail(), row.AllowBulkEmail(), row.AllowPhoneCall(),
                              row.AllowMail(), row.AllowVisit(), row.AccountReport(),
                              row.SendInvoicesToPrinter(), row.SendClaimsToPrinter()}) {
      EXPECT_TRUE(allowed->GetAsBoolean()) << ToUtf8(allowed->FieldName());
    }
    EXPECT_FALSE(row.UBLInvoices()->GetAsBoolean());
    customers->Cancel();
  }
}

TEST_F(CustomerTable, ADefaultRecordSetsTheFieldsButNotTheNumberKindOrUblSettings) {
  // The default record: a row with its own ledger code, number, kind and UBL switch.
  std::vector<uint8_t> defaults;
  {
    auto customers = Open<TTableARCustomer>();
    customers->Insert();
    customers->Obj()->LedgerCode()->SetAsString(u"9000");
    customers->Obj()->Number()->SetAsString(u"777");
    customers->Obj()->RecType()->SetAsInteger(3);
    customers->Obj()->UBLInvoices()->SetAsBoolean(true);
    // The default record is the raw image of an unsaved row. It has to be copied before the
    // cancel, while the active buffer still holds the values set above.
    defaults.assign(customers->ActiveBuffer(), customers->ActiveBuffer() + customers->RecRecordSize());
    customers->Cancel();
  }
  // Returning false leaves the row to the ordinary defaults. The size is compared before the copy,
  // so the image is never written into a buffer of another length.
  database->OnInitRecord = [&defaults](int32_t tableId, int32_t size, uint8_t* buffer) {
    if (tableId != IDTABLEARCUSTOMERS || size != static_cast<int32_t>(defaults.size())) return false;
    std::memcpy(buffer, defaults.data(), defaults.size());
    return true;
  };
  auto customers = Open<TTableARCustomer>();
  customers->Insert();
  // The ledger code 9000 is taken from the image, but the number 777, kind 3 and the UBL switch
  // are not. The kind is 0 here because WorkingWithType was left alone.
  EXPECT_EQ(customers->Obj()->LedgerCode()->GetAsString(), u"9000");
  EXPECT_EQ(customers->Obj()->Number()->GetAsString(), u"");
  EXPECT_EQ(customers->Obj()->RecType()->GetAsInteger(), 0);
  EXPECT_FALSE(customers->Obj()->UBLInvoices()->GetAsBoolean());
  customers->Cancel();
  // The handler refers to the local vector, so it is taken off before the vector goes out of
  // scope.
  database->OnInitRecord = nullptr;
}

TEST_F(CustomerTable, WithNumberingOnEachInsertTakesANumberEvenWhenNeverStored) {
  auto customers = Open<TTableARCustomer>();
  customers->Insert();
  EXPECT_EQ(Trim(customers->Obj()->Number()->GetAsString()), u"");
  customers->Cancel();
  // Numbering is switched on while the table is already open, and the next insert follows it, so
  // the setting is read at the insert and not at the open.
  database->SetGeCtrlNumber(kAutoNumbering, 1);
  database->SetGeCtrlString(kCurrentAutoNumber, u"1000");
  customers->Insert();
  const String first = Trim(customers->Obj()->Number()->GetAsString());
  customers->Cancel();
  // The first row was cancelled, yet its number is not handed out again. A cancelled insert
  // therefore leaves a gap in the numbering.
  customers->Insert();
  const String second = Trim(customers->Obj()->Number()->GetAsString());
  customers->Cancel();
  EXPECT_FALSE(first.empty());
  EXPECT_NE(first, second);
}

struct IdCase {
  const char* name;
  const char16_t* number;  // typed as the new row's number, empty: none
  const char16_t* idNumber;  // typed as SSNumber, empty: none
  const char16_t* expectedId;
  bool birthDay;
  int32_t gender;
};

TEST_F(CustomerTable, IdentificationNumbersFillTheBirthDayAndMarkLegalEntities) {
  // An identification number has the same effect through either field: a person's gives a birth
  // day and leaves the gender at 0, a legal entity's gives no birth day and gender 2. The number
  // 1000 fills nothing.
  const IdCase cases[] = {
      {"a person's number as the customer number", kPersonId, u"", kPersonId, true, 0},
      {"a legal entity's number as the customer number", kCompanyId, u"", kCompanyId, false, 2},
      {"a number that is no identification number", u"1000", u"", u"", false, 0},
      {"a person's number typed as SSNumber", u"", kPersonId, kPersonId, true, 0},
      {"a legal entity's number typed as SSNumber", u"", kCompanyId, kCompanyId, false, 2},
  };
  for (const IdCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto customers = Open<TTableARCustomer>();
    customers->Insert();
    ARCustomerObject& row = *customers->Obj();
    // An empty string skips the field altogether, so a case tests the effect of setting one field
    // and not of clearing the other.
    if (*c.number) row.Number()->SetAsString(c.number);
    if (*c.idNumber) row.SSNumber()->SetAsString(c.idNumber);
    EXPECT_EQ(Trim(row.SSNumber()->GetAsString()), c.expectedId);
    EXPECT_EQ(row.BirthDay()->GetAsDate(),
              c.birthDay ? IdNumberToBirthDateRec(ToAnsi(String(kPersonId))) : 0u);
    EXPECT_EQ(row.Gender()->GetAsInteger(), c.gender);
    customers->Cancel();
  }
}

TEST_F(CustomerTable, ACardNumberGivesItsCardType) {
  auto customers = Open<TTableARCustomer>();
  customers->Insert();
  customers->Obj()->CreditCardNumber()->SetAsString(u"4111111111111111");
  // The type is there before any post, so setting the card number is what fills it.
  EXPECT_EQ(customers->Obj()->CreditCardType()->GetAsInteger(), 1);
  customers->Cancel();
}

TEST_F(CustomerTable, AStoredRowGetsItsBareNumberAndABirthDayFromItsIdNumber) {
  auto customers = Open<TTableARCustomer>();
  customers->Insert();
  customers->Obj()->Number()->SetAsString(u"42");
  customers->Obj()->SSNumber()->SetAsString(kPersonId);
  // Setting SSNumber has already filled the birth day. It is cleared again here, so the value
  // found in the stored row must have come from the post.
  customers->Obj()->BirthDay()->SetAsDate(0);
  customers->Post();
  auto stored = Find(u"42");
  // Compared without trimming, since this field holds the number without the padding of the stored
  // form.
  EXPECT_EQ(stored->Obj()->BOffNumber()->GetAsString(), u"42");
  EXPECT_EQ(stored->Obj()->BirthDay()->GetAsDate(), IdNumberToBirthDateRec(ToAnsi(String(kPersonId))));
}

struct StoreCase {
  const char* name;
  const char16_t* number;
  bool checkProspects;
  int32_t errorNumber;  // 0: stored
  const char16_t* text;  // part of the message
};

TEST_F(CustomerTable, TheStoreRefusesABlankNumberAndAProspectsNumber) {
  // The prospect gets the number in the same stored form as a customer's, so that the two can
  // match.
  AddClassRow(IDTABLECRMPROSPECTS, {{u"IdNumber", Variant::Str(Stored(u"500"))}});
  const StoreCase cases[] = {
      {"blank number", u"   ", true, kErrFieldValueInvalid, u"Slá verður inn númer skuldunautar."},
      {"a prospect's number", u"500", true, kErrCustProspRecordExists, u"Prospect exists \"500\""},
      {"a prospect's number while converting it", u"500", false, 0, u""},
  };
  // The order of the cases matters. Number 500 is first refused and then stored by the last case,
  // and the edit after the loop needs that stored row.
  for (const StoreCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto customers = Open<TTableARCustomer>();
    customers->Insert();
    customers->Obj()->Number()->SetAsString(c.number);
    customers->CheckIfProspectExists = c.checkProspects;
    // Set in every case, so that the check after the post can tell a reset from a switch that was
    // never on.
    customers->UpdatingFromORMemberFee = true;
    int32_t errorNumber = 0;
    String message;
    try {
      customers->Post();
    } catch (const EvqDatabaseError& error) {
      errorNumber = error.ErrorNumber();
      message = error.Message();
    }
    EXPECT_EQ(errorNumber, c.errorNumber);
    // For the stored case both strings are empty. Searching for an empty text finds it at position
    // 0, so the check passes there too.
    EXPECT_NE(message.find(c.text), String::npos) << ToUtf8(message);
    // Both switches are reset by every store, also one refused before its transaction.
    EXPECT_TRUE(customers->CheckIfProspectExists);
    EXPECT_FALSE(customers->UpdatingFromORMemberFee);
  }
  // An edit that keeps the number does not ask for prospects again.
  auto customer = Find(u"500");
  // The prospect 500 is still there, so this post would be refused if the number were checked
  // again.
  customer->Edit();
  customer->Obj()->Name()->SetAsString(u"Nýtt nafn");
  customer->Post();
  EXPECT_EQ(Find(u"500")->Obj()->Name()->GetAsString(), u"Nýtt nafn");
}

TEST_F(CustomerTable, ARenameReachesTheMemberFeesAndAnAddressChangeDoesNot) {
  AddCustomer(u"77", u"Gamla nafn");
  const String stored = Stored(u"77");
  auto fees = Open<TTableORMemberFee>();
  // Two fees for the same member, so an update that stopped after the first row would show.
  for (int i = 0; i < 2; ++i) {
    fees->Insert();
    fees->Obj()->Member()->SetAsString(stored);
    fees->Obj()->MemberName()->SetAsString(u"Gamla nafn");
    fees->Post();
  }
  // Reads the fees through a newly opened table on every call, so the result shows what is stored
  // and not what fees holds in memory.
  auto names = [&] {
    std::vector<String> found;
    auto all = Open<TTableORMemberFee>();
    for (all->First(); !all->Eof(); all->Next()) {
      found.push_back(all->Obj()->MemberName()->GetAsString() +
                      (all->Obj()->IsDoNotCall()->GetAsBoolean() ? u"/no calls" : u""));
    }
    return found;
  };
  auto customer = Find(u"77");
  customer->Edit();
  customer->Obj()->Address1()->SetAsString(u"Nýja gata 1");
  customer->Post();
  EXPECT_EQ(names(), (std::vector<String>{u"Gamla nafn", u"Gamla nafn"}));
  customer->Edit();
  customer->Obj()->Name()->SetAsString(u"Nýja nafn");
  // The two fields have opposite meanings: phone calls not allowed on the customer becomes
  // IsDoNotCall set on the fees.
  customer->Obj()->AllowPhoneCall()->SetAsBoolean(false);
  customer->Post();
  EXPECT_EQ(names(), (std::vector<String>{u"Nýja nafn/no calls", u"Nýja nafn/no calls"}));
  // The member fees' own update of the customer does not write back into them.
  customer->Edit();
  // The switch has to be set again for each post, because a store resets it.
  customer->UpdatingFromORMemberFee = true;
  customer->Obj()->Name()->SetAsString(u"Þriðja nafn");
  customer->Post();
  EXPECT_EQ(names(), (std::vector<String>{u"Nýja nafn/no calls", u"Nýja nafn/no calls"}));
}

struct CanDeleteCase {
  const char* name;
  int32_t kind;
  const char16_t* refusal;
};

TEST_F(CustomerTable, ACustomerWithTransactionsIsNotDeletedWithTheTextOfItsKind) {
  AddCustomer(u"90", u"Með hreyfingar");
  AddClassRow(IDTABLEARTRANSACTIONS, {{u"Customer", Variant::Str(Stored(u"90"))}});
  // Kinds 0 and 3 share the customer's text. Kinds 1 and 2 get the member's text, which also names
  // the number, without padding.
  const CanDeleteCase cases[] = {
      {"customer", 0, u"Skuldunautur á sér hreyfingar og því má ekki fella hann!"},
      {"beneficiary", 3, u"Skuldunautur á sér hreyfingar og því má ekki fella hann!"},
      {"customer and member", 1, u"Félagi 90 á sér hreyfingar og því má ekki fella hann!"},
      {"member", 2, u"Félagi 90 á sér hreyfingar og því má ekki fella hann!"},
  };
  for (const CanDeleteCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto customer = Find(u"90");
    // The kind is set on the table object while the stored row stays as it is, so the text follows
    // the kind the table works with.
    customer->WorkingWithType = c.kind;
    String refusal;
    EXPECT_FALSE(customer->CanDelete(refusal));
    EXPECT_EQ(refusal, c.refusal);
  }
  AddCustomer(u"91", u"Án hreyfinga");
  String none;
  EXPECT_TRUE(Find(u"91")->CanDelete(none)) << ToUtf8(none);
}

TEST_F(CustomerTable, TheBalanceSumsTheMonthsOfRecordTypeZeroOnly) {
  AddCustomer(u"60", u"Staða");
  AddCustomer(u"61", u"Engin staða");
  const String number = Stored(u"60");
  auto row = [&](const char16_t* period, int32_t type, std::initializer_list<std::pair<const char16_t*, double>> months) {
    auto balances = Open<TTableARCustomerBalance>();
    balances->Insert();
    balances->Obj()->AccountPeriod()->SetAsString(period);
    balances->Obj()->Customer()->SetAsString(number);
    balances->Obj()->RecordType()->SetAsInteger(type);
    for (const auto& [field, amount] : months) balances->vqFieldByName(field)->SetAsFloat(amount);
    balances->Post();
  };
  // For 2025 the sum is 100.004 - 30 = 70.004, and 2026 adds 5, which makes 75.004. The expected
  // 75.0 shows that the fraction is rounded off. The 1000 of record type 1 would have made it
  // 1075.
  row(u"2025", 0, {{u"Debet01", 100.004}, {u"Credit12", 30}});
  row(u"2026", 0, {{u"Debet03", 5}});
  row(u"2027", 1, {{u"Debet02", 1000}});
  // Customer 61 has no balance rows and must come out as 0.
  for (const auto& [customer, expected] : {std::pair{u"60", 75.0}, std::pair{u"61", 0.0}}) {
    auto found = Find(customer);
    // The amount is a calculated field, so it is switched on before the calculation is run.
    found->CustomerBalanceAmount()->SetActive(true);
    found->DoCalculateFields();
    EXPECT_DOUBLE_EQ(found->CustomerBalanceAmount()->GetAsFloat(), expected) << ToUtf8(customer);
  }
}

TEST_F(CustomerTable, FilterEmployerKeepsCustomersAndCustomersThatAreMembers) {
  // Number and kind go together, from 20 with kind 0 to 23 with kind 3. The filter must then leave
  // 20 and 21.
  for (int32_t kind = 0; kind <= 3; ++kind) AddCustomer(IntToStr(20 + kind), u"Tegund", kind);
  auto customers = Open<TTableARCustomer>();
  // Walks the same table object that the filter is set on. A newly opened table would not carry
  // the filter.
  auto numbers = [&customers] {
    std::vector<String> found;
    for (customers->First(); !customers->Eof(); customers->Next()) {
      found.push_back(Trim(customers->Obj()->Number()->GetAsString()));
    }
    return found;
  };
  EXPECT_EQ(numbers().size(), 4u);
  customers->SetFilterEmployer(true);
  EXPECT_TRUE(customers->FilterEmployer());
  EXPECT_EQ(numbers(), (std::vector<String>{u"20", u"21"}));
  // Taking the filter off brings all four back without opening the table again.
  customers->SetFilterEmployer(false);
  EXPECT_EQ(numbers().size(), 4u);
}

TEST_F(CustomerTable, QualityNotesAreStoredWithTheRowAndReadBack) {
  database->SetGeCtrlNumber(kQualityControl, 1);
  AddCustomer(u"30", u"Gæði");
  {
    auto customer = Find(u"30");
    // The eight fields are numbered 0 to 7 and switched on before the edit. The test uses 1 as a
    // yes or no value and 7 as text.
    for (int i = 0; i < 8; ++i) customer->QualityField(i)->SetActive(true);
    customer->Edit();
    customer->QualityField(1)->SetAsBoolean(true);
    customer->QualityField(7)->SetAsString(u"Sérpökkun");
    customer->Post();
  }
  auto customer = Find(u"30");
  for (int i = 0; i < 8; ++i) customer->QualityField(i)->SetActive(true);
  customer->DoCalculateFields();
  // Field 0 was never set, so it shows that storing field 1 does not spill over into its
  // neighbour.
  EXPECT_FALSE(customer->QualityField(0)->GetAsBoolean());
  EXPECT_TRUE(customer->QualityField(1)->GetAsBoolean());
  EXPECT_EQ(customer->QualityField(7)->GetAsString(), u"Sérpökkun");
  // Filling the fields from the store must not count as a change by the user.
  EXPECT_FALSE(customer->QualityField(1)->Modified());
}

}  // namespace
}  // namespace brennic::test
