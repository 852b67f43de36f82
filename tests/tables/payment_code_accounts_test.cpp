// The ledger accounts of pay codes: the code text copied on insert, the accounts and the one
// employee, group, department or payment mode a row applies to, and the duplicates refused on
// each of those keys.
#include <gtest/gtest.h>

#include "companydb/database_cache.h"
#include "companydb/generated/pr_tables.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/messages.h"
#include "platform/numbers.h"
#include "support/field_values.h"
#include "tables/control_settings.h"
#include "tables/planned_tables_fixture.h"
#include "tables/pr/payment_code_account_table.h"
#include "tables/validation_refusal.h"

namespace brennic::test {
namespace {

using test_support::I;
using test_support::S;

// Checks the accounts of pay codes in two ways: what Validate refuses, and what an insert copies
// from the code's own table. The fixture stores one account, employee and department, and one
// general and one pension code whose ids the tests use. Rows already stored serve as twins, and
// the cases then validate new rows without posting them, so one case cannot disturb the next. The
// tests also look at the tables shared through the database, because a range or index left on
// those would reach later users.
class PaymentCodeAccounts : public PlannedTablesTest {
 protected:
  PaymentCodeAccounts()
      : PlannedTablesTest({u"PRPCACC", u"PRGENPC", u"PRPELAPC", u"PROTHPC", u"GLACCNTS", u"GEEMPL",
                           u"GEDIM1", u"GECTRLN", u"GECTRLS", u"USERS", u"GEDEFREC", u"NATION",
                           u"GEMEMO"}) {
    // With the id in the text a case can name just "#3043107" where the wording is not of
    // interest.
    MessageFormatHook = [](const String& text, const FormatArgs& args, int32_t id) {
      return SafeFormat(text, args) + u" #" + FromUtf8(std::to_string(id));
    };
    AddPlainRow(IDTABLEGLCHARTOFACCOUNTS, {{u"Number", S(u"1000")}});
    AddClassRow(IDTABLEGEEMPLOYEES, {{u"Number", S(u"5")}});
    AddPlainRow(IDTABLEGEDIMENSION1, {{u"Number", S(u"D1")}});
    generalCode = AddPlainRow(IDTABLEPRGENERALPAYMENTCODES, {{u"Code", S(u"500")}});
    penLabCode = AddPlainRow(IDTABLEPRPENLABPAYMENTCODES, {{u"Code", S(u"70")}});
  }
  ~PaymentCodeAccounts() override { MessageFormatHook = nullptr; }

  // Sets the control number and the cached visibility together, so that code reading either sees
  // the same answer.
  void Dim1(bool on) {
    database->SetGeCtrlNumber(kGeDim1, on ? 1 : 0);
    database->DatabaseCache().PutVisibleMap(kGeDim1, on);
  }
  // Posts a real row without calling Validate, which is how the tests store twins.
  void AddAccountRow(TypedFieldValues values) {
    auto accounts = Open<TTablePrPaymentCodeAccount>();
    accounts->Insert();
    Fill(*accounts, values);
    accounts->Post();
  }
  int32_t generalCode = 0, penLabCode = 0;
};

TEST_F(PaymentCodeAccounts, ARowNeedsAnAccountAPlaceAndNoTwin) {
  const String code = IntToStr(generalCode);
  // One stored row for each key that is checked: employee 5, department D1, group G and payment
  // mode 1, all under the same code and type 0.
  AddAccountRow({{u"PaymentCodeId", code}, {u"TypeOfPaymentCode", u"0"}, {u"DebetAccount", u"1000"},
                 {u"EmployeeNumber", u"5"}});
  AddAccountRow({{u"PaymentCodeId", code}, {u"TypeOfPaymentCode", u"0"}, {u"DebetAccount", u"1000"},
                 {u"Dim1", u"D1"}});
  AddAccountRow({{u"PaymentCodeId", code}, {u"TypeOfPaymentCode", u"0"}, {u"DebetAccount", u"1000"},
                 {u"GLAccountGroup", u"G"}});
  // The second row repeats the first's key, and its Post has to go through. The pair lets the twin
  // case below show that two matching rows still give one message.
  for (int twin : {1, 2}) {
    (void)twin;
    AddAccountRow({{u"PaymentCodeId", code}, {u"TypeOfPaymentCode", u"0"},
                   {u"DebetAccount", u"1000"}, {u"UsePaymentMode", u"True"},
                   {u"PaymentMode", u"1"}});
  }
  struct Case {
    const char* name;
    // Whether departments are switched on while the case runs.
    bool dim1;
    bool debet, credit;  // IsDebetAccount, IsCreditAccount
    TypedFieldValues values;
    const char16_t* refusal;  // empty: accepted
    const char16_t* field;    // the field the collected refusal names
  };
  // An id different from the stored code's. The twin checks must compare the code too, so employee
  // 5 and group G are free again under it.
  const String other = IntToStr(generalCode + 100);
  // A case without TypeOfPaymentCode runs with type 0. The double blank in the twin messages is
  // the place of the code's text, which is empty in these rows. In the case with employee 6 and
  // department D1 the unknown employee fails first and names the field, while the D1 message is
  // found in the same collected text.
  const Case cases[] = {
      {"an account for a group", false, true, false,
       {{u"DebetAccount", u"1000"}, {u"GLAccountGroup", u"G"}}, u"", u""},
      {"no account, none asked for", false, false, false, {{u"GLAccountGroup", u"G"}},
       u"Nauðsynlegt er að fylla út í bókhaldslykil. #3043107", u"(none)"},
      {"no account, the credit one asked for", false, false, true, {{u"GLAccountGroup", u"G"}},
       u"#3043107", u"CreditAccount"},
      {"no account, the debit one asked for", false, true, false, {{u"GLAccountGroup", u"G"}},
       u"#3043107", u"DebetAccount"},
      {"no account, either asked for", false, true, true, {{u"GLAccountGroup", u"G"}},
       u"Nauðsynlegt er að fylla út í annan hvorn bókhaldslykilinn. #3043106", u"DebetAccount"},
      {"no place without departments", false, false, false, {{u"DebetAccount", u"1000"}},
       u"#3043109", u"DebetAccount"},
      {"no place with departments", true, false, false, {{u"DebetAccount", u"1000"}},
       u"#3043108", u"DebetAccount"},
      {"an unknown debit account", false, false, false,
       {{u"DebetAccount", u"9 9"}, {u"GLAccountGroup", u"G"}},
       u"Bókhaldslykill 99 finnst ekki. #3043110", u"DebetAccount"},
      {"an unknown credit account", false, false, false,
       {{u"CreditAccount", u"99"}, {u"GLAccountGroup", u"G"}}, u"#3043111", u"CreditAccount"},
      {"an unknown employee", false, false, false,
       {{u"DebetAccount", u"1000"}, {u"EmployeeNumber", u"6"}},
       u"Starfsmaður 6 finnst ekki #3043112", u"EmployeeNumber"},
      {"an unknown department", true, false, false,
       {{u"DebetAccount", u"1000"}, {u"Dim1", u"D9"}}, u"Deild D9 finnst ekki #3043113",
       u"Dim1"},
      {"the employee's twin", false, false, false,
       {{u"PaymentCodeId", code}, {u"DebetAccount", u"1000"}, {u"EmployeeNumber", u"5"}},
       u"Til er önnur færsla fyrir launalið  og starfsmann 5. #3043114", u"EmployeeNumber"},
      {"the employee with another code", false, false, false,
       {{u"PaymentCodeId", other}, {u"DebetAccount", u"1000"}, {u"EmployeeNumber", u"5"}}, u"",
       u""},
      {"the employee of another type", false, false, false,
       {{u"PaymentCodeId", code}, {u"TypeOfPaymentCode", u"1"}, {u"DebetAccount", u"1000"},
        {u"EmployeeNumber", u"5"}},
       u"", u""},
      {"the ledger group's twin", false, false, false,
       {{u"PaymentCodeId", code}, {u"DebetAccount", u"1000"}, {u"GLAccountGroup", u"G"}},
       u"Til er önnur færsla fyrir launalið  og flokk G. #3043115", u"GLAccountGroup"},
      {"another ledger group", false, false, false,
       {{u"PaymentCodeId", code}, {u"DebetAccount", u"1000"}, {u"GLAccountGroup", u"H"}}, u"",
       u""},
      {"the ledger group with another code", false, false, false,
       {{u"PaymentCodeId", other}, {u"DebetAccount", u"1000"}, {u"GLAccountGroup", u"G"}}, u"",
       u""},
      // Both keys are checked; the messages go with the first field that failed.
      {"a new employee of the department's twin", true, false, false,
       {{u"PaymentCodeId", code}, {u"DebetAccount", u"1000"}, {u"EmployeeNumber", u"6"},
        {u"Dim1", u"D1"}},
       u"Til er önnur færsla fyrir launalið  og deild D1. #3043116", u"EmployeeNumber"},
      {"the payment mode's twins", false, false, false,
       {{u"PaymentCodeId", code}, {u"DebetAccount", u"1000"}, {u"UsePaymentMode", u"True"},
        {u"PaymentMode", u"1"}},
       u"#3047970", u"PaymentMode"},
      {"another payment mode", false, false, false,
       {{u"PaymentCodeId", code}, {u"DebetAccount", u"1000"}, {u"UsePaymentMode", u"True"},
        {u"PaymentMode", u"2"}},
       u"", u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Dim1(c.dim1);
    auto accounts = Open<TTablePrPaymentCodeAccount>();
    // These two decide which field a missing account is reported on; with neither set the refusal
    // names no field.
    accounts->IsDebetAccount = c.debet;
    accounts->IsCreditAccount = c.credit;
    String text, field;
    // An empty handler takes the show event; the message and its field are picked up by the
    // callback set next.
    database->OnShowValidateErrorEvent = [](TvqTable*, const String&) {};
    accounts->OnThrowValidateMessage = [&](TvqTable&, const String& message, TvqField* named) {
      text = message;
      field = named != nullptr ? named->FieldName() : u"(none)";
    };
    accounts->Insert();
    // Set before Fill, so that a case which gives its own type, such as 1, overrides it.
    accounts->TypeOfPaymentCode()->SetAsInteger(0);
    Fill(*accounts, c.values);
    // Validates the unposted row. It is not stored afterwards, so the twins stay the ones posted
    // above.
    accounts->Validate(nullptr);
    // An accepted row must leave the whole text empty, while a refused one need only contain the
    // expected part.
    if (*c.refusal == 0) {
      EXPECT_EQ(text, u"");
    } else {
      const size_t at = text.find(c.refusal);
      EXPECT_NE(at, String::npos) << ToUtf8(text);
      // Once, however many rows match.
      EXPECT_EQ(text.find(c.refusal, at + 1), String::npos) << ToUtf8(text);
      EXPECT_EQ(field, c.field);
    }
    // The database outlives the loop body, so the handler is taken off it before the next case.
    database->OnShowValidateErrorEvent = nullptr;
    // The shared table must come out of Validate without a range, accepted or refused, or a later
    // lookup through it would see only part of the rows.
    TvqTable& shared = tables::PrPaymentCodeAccountTable(*database);
    EXPECT_FALSE(shared.RangeStartActive() || shared.RangeEndActive());
  }
}

TEST_F(PaymentCodeAccounts, AnInsertCopiesTheTextOfTheCodeOfItsType) {
  struct Case {
    const char* name;
    int32_t type, codeId;
    const char16_t* copied;
  };
  // Type 3 is given an id that does exist among the pension codes, so the text is kept because of
  // the type. The last case has the right type but an id 50 past the stored one, so it is kept
  // because the lookup fails.
  const Case cases[] = {
      {"a general code", 0, generalCode, u"500"},
      {"a pension code", 1, penLabCode, u"70"},
      {"a code of no table", 3, penLabCode, u"KEPT"},
      {"a code not found", 1, penLabCode + 50, u"KEPT"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (TvqTable* codes : {&tables::PrGeneralPaymentCodeTable(*database),
                            &tables::PrPenLabPaymentCodeTable(*database)}) {
      // Puts both shared tables on another index, so the copy has to select index 0 itself before
      // it looks up an id.
      codes->SetIndexNumber(1);
    }
    auto accounts = Open<TTablePrPaymentCodeAccount>();
    accounts->Insert();
    accounts->TypeOfPaymentCode()->SetAsInteger(c.type);
    accounts->PaymentCodeId()->SetAsInteger(c.codeId);
    // A marker that the copy overwrites when the code is found: a general code turns KEPT into
    // 500.
    accounts->PaymentCode()->SetAsString(u"KEPT");
    // The case's name serves as the group, giving each row a place of its own.
    accounts->GLAccountGroup()->SetAsString(FromUtf8(c.name));
    accounts->Post();
    EXPECT_EQ(accounts->PaymentCode()->GetAsString(), c.copied);
    // Types 0 and 1 have a code table whose index can be checked; type 3 has none. The index must
    // be 0 even when the code was not found.
    if (c.type <= 1) {
      TvqTable& codes = c.type == 0 ? tables::PrGeneralPaymentCodeTable(*database)
                                    : tables::PrPenLabPaymentCodeTable(*database);
      EXPECT_EQ(codes.IndexNumber(), 0);
    }
    // An edit keeps the copy.
    accounts->Edit();
    accounts->PaymentCode()->SetAsString(u"EDITED");
    accounts->Post();
    EXPECT_EQ(accounts->PaymentCode()->GetAsString(), u"EDITED");
  }
}

}  // namespace
}  // namespace brennic::test
