// Opening-balance lines and the shares register over a small sample installation: the line's
// account rules for customers and vendors, the name it fills in, the type it must open with,
// and a share's nominal value in words.
#include <gtest/gtest.h>

#include "companydb/default_database.h"
#include "companydb/generated/ar_tables.h"
#include "db/table_ids.h"
#include "db/field/field.h"
#include "foundation/amount_words.h"
#include "records/definitions/generated/ge_records.h"
#include "support/raised_message.h"
#include "tables/ge/saldo_head_table.h"
#include "tables/ge/shares_tables.h"
#include "tables/planned_tables_fixture.h"
#include "tables/validation_refusal.h"

namespace brennic::test {
namespace {

// Runs the opening-balance lines and the share lines against real tables in a planned
// installation, and judges them by the messages they raise and the fields they fill in. Helper
// methods open a line table of a given type and put customers in the register, so a test begins
// with the accounts it needs. The type chosen before opening decides which register an account is
// looked up in and how its field is labelled.
class SaldoAndSharesTables : public PlannedTablesTest {
 protected:
  SaldoAndSharesTables()
      : PlannedTablesTest({u"GESALDOH", u"GESALDOL", u"GESHHEAD", u"GESHLINE", u"ARCUST",
                           u"APVEND", u"CURHEADS", u"GEDEFREC", u"GECTRLN", u"GECTRLS"}) {}

  // The type must be set before Open, which raises an error for a type that is neither customer
  // nor vendor. The caller owns the table, but the database stays with the fixture.
  std::unique_ptr<TTableGeSaldoLine> Lines(TComboBox_GeSaldoType type) {
    auto lines = std::make_unique<TTableGeSaldoLine>();
    lines->SetSaldoType(type);
    lines->SetDatabase(database.get());
    lines->Open();
    return lines;
  }
  // A customer row as the customer register stores its number, without its class's rules.
  void AddCustomer(const String& number, const String& name) {
    TvqTable& customers = tables::ARCustomerTable(*database);
    // This insert is never posted. It passes the number through the register's own field to learn
    // its stored form, which has to be read before Cancel drops the row.
    customers.Insert();
    customers.vqFieldByName(u"Number")->SetAsString(number);
    const String stored = customers.vqFieldByName(u"Number")->GetAsString();
    customers.Cancel();
    // The row itself goes in through a table made from its id, with the number already in stored
    // form.
    auto table = database->Factory(IDTABLEARCUSTOMERS, u"COMPANY");
    table->Insert();
    table->vqFieldByName(u"Number")->SetAsString(stored);
    table->vqFieldByName(u"Name")->SetAsString(name);
    table->Post();
  }
};

// Account numbers are judged after their spaces are removed: "9 9" is refused as "99", and two
// blanks count as no account. Number 12 exists as a customer yet is refused for a vendor line, so
// each type has its own register.
TEST_F(SaldoAndSharesTables, AnOpeningBalanceLineNeedsAnExistingAccountOfItsType) {
  AddCustomer(u"12", u"Anna");
  const struct {
    const char* name;
    TComboBox_GeSaldoType type;
    const char16_t* account;
    const char16_t* currency;
    const char16_t* refusal;
  } cases[] = {
      {"a known customer", TComboBox_GeSaldoType::_cbARSaldo, u"12", u"", u""},
      {"a vendor without an account", TComboBox_GeSaldoType::_cbAPSaldo, u"  ", u"",
       u"Slá verður inn númer Launardrottins"},
      {"a customer without an account", TComboBox_GeSaldoType::_cbARSaldo, u"", u"",
       u"Slá verður inn númer Skuldunautar"},
      {"an unknown customer", TComboBox_GeSaldoType::_cbARSaldo, u"9 9", u"",
       u"Skuldunautur \"99\" er ekki til."},
      {"an unknown vendor", TComboBox_GeSaldoType::_cbAPSaldo, u"12", u"",
       u"Lánardrottinn \"12\" er ekki til."},
      {"an unknown currency", TComboBox_GeSaldoType::_cbARSaldo, u"12", u"XYZ",
       u"Innsleginn gjaldmiðill \"XYZ\" er ekki til"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new table for each case, since the type is fixed before opening.
    auto lines = Lines(c.type);
    lines->Insert();
    lines->Obj()->Account()->SetAsString(c.account);
    lines->Obj()->CurrencyCode()->SetAsString(c.currency);
    ExpectRefusal(*lines, c.refusal);
    lines->Cancel();
  }
}

// The name follows the account as soon as the field is set, before any post. Number 99 was never
// added, so "Anna" must not remain.
TEST_F(SaldoAndSharesTables, ChangingTheAccountOfACustomerLineFillsItsName) {
  AddCustomer(u"12", u"Anna");
  auto lines = Lines(TComboBox_GeSaldoType::_cbARSaldo);
  EXPECT_EQ(lines->Obj()->Account()->DisplayLabel(), u"Skuldunautur");
  lines->Insert();
  lines->Obj()->Account()->SetAsString(u"12");
  EXPECT_EQ(lines->Obj()->Text()->GetAsString(), u"Anna");
  lines->Obj()->Account()->SetAsString(u"99");
  EXPECT_EQ(lines->Obj()->Text()->GetAsString(), u"");
  lines->Cancel();
}

TEST_F(SaldoAndSharesTables, ALineTableOfAnotherTypeDoesNotOpen) {
  TTableGeSaldoLine lines;
  // The cast makes a value outside the two accepted types.
  lines.SetSaldoType(static_cast<TComboBox_GeSaldoType>(2));
  lines.SetDatabase(database.get());
  const String raised = RaisedMessage([&] { lines.Open(); });
  // Searches for the part that names the accepted types, so text around it may vary; the full
  // message is printed on failure.
  EXPECT_NE(raised.find(
                u"saldoType verður að vera af týpunni(TComboBox_GeSaldoType)._cbARSaldo eða _cbAPSaldo"),
            String::npos)
      << ToUtf8(raised);
}

TEST_F(SaldoAndSharesTables, AShareShowsItsNominalValueInWords) {
  auto lines = Open<TTableGeSharesLine>();
  lines->Insert();
  lines->Obj()->HeadId()->SetAsInteger(1);
  lines->Obj()->NominalValue()->SetAsFloat(1000);
  lines->Post();
  // Reading the posted row back shows that the words come with a stored share, not just with the
  // row being typed.
  lines->Refresh();
  lines->First();
  AnsiStr words;
  // The expected words come from the same routine, so the test ties the field to the nominal value
  // of 1000 and does not fix the wording.
  AmountInWords(false, false, "", words, 1000);
  EXPECT_FALSE(words.empty());
  EXPECT_EQ(lines->AmountString()->GetAsString(), FromAnsi(words));
  // No head table is attached to the lines.
  EXPECT_EQ(RaisedMessage([&] { lines->GeSharesHeadObj(); }),
            u"Error _TTableGeSharesLine.GetGeSharesHeadObj");
}

}  // namespace
}  // namespace brennic::test
