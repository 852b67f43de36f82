// The small payables tables: what each refuses and the field a collected refusal points at.
#include <gtest/gtest.h>

#include <string>

#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/messages.h"
#include "tables/ap/code_tables.h"
#include "tables/planned_tables_fixture.h"
#include "tables/validation_refusal.h"

namespace brennic::test {
namespace {

// Runs the payables rules against a few seeded rows. Account 2000 has type 0 and is accepted for
// posting; 2999 has type 1 and stands for the heading account that the ledger code rules refuse.
// Expected refusals are matched mostly by the message id at the end of the text.
class APCodeTables : public PlannedTablesTest {
 protected:
  // The dimensions are asked once per log-on: switched on before anything asks.
  explicit APCodeTables(bool departments = false)
      : PlannedTablesTest({u"APVEND", u"APCONTCT", u"APLCODES", u"APGROUPS", u"APRSK201",
                           u"APRS2065", u"APPUBL", u"POSTCODE", u"COUNTRY", u"GEJOBTIT",
                           u"GLACCNTS", u"GECTRLN", u"GECTRLS", u"GEDEFREC", u"GEDIM1", u"USERS", u"CURHEADS"}) {
    // Every message carries its id, so that a test sees which rule spoke.
    MessageFormatHook = [](const String& text, const FormatArgs& args, int32_t id) {
      // For example, a text that formats to "V9 er ekki til" under id 3041457 becomes "V9 er ekki
      // til #3041457".
      return SafeFormat(text, args) + u" #" + FromUtf8(std::to_string(id));
    };
    if (departments) database->SetGeCtrlNumber(2, 1);  // "GE-DIM1"
    // Ten blanks and "V1" make 12 characters. The tests give plain "V1" and expect this row to be
    // found.
    Raw(IDTABLEAPVENDORS, {{u"Number", u"          V1"}});  // as vendor numbers are kept
    Raw(IDTABLEGLCHARTOFACCOUNTS, {{u"Number", u"2000"}, {u"AccountType", u"0"}});
    Raw(IDTABLEGLCHARTOFACCOUNTS, {{u"Number", u"2999"}, {u"AccountType", u"1"}});
  }
  // Cleared so that the id suffix does not reach tests that run later in the same process.
  ~APCodeTables() override { MessageFormatHook = nullptr; }

  void Raw(int32_t tableId, TypedFieldValues fields) {
    auto table = database->Factory(tableId, u"COMPANY");
    table->Insert();
    Fill(*table, fields);
    table->Post();
  }

  // The collected text and the field it is attributed to, when the database collects.
  struct Collected {
    // Both stay empty when nothing is refused; a focus of "(none)" means a refusal that names no
    // field.
    String text, focus;
  };
  // Validates the row being edited without posting it and returns what the table reports. The row
  // stays in its insert or edit state, so the caller has to cancel it.
  Collected Collect(TvqTable& table) {
    // The handler does nothing itself; it is set so that the database collects refusals during the
    // Validate below.
    database->OnShowValidateErrorEvent = [](TvqTable*, const String&) {};
    Collected collected;
    // Captures the local result by reference, so it must be taken off the table again before this
    // method returns.
    table.OnThrowValidateMessage = [&](TvqTable&, const String& text, TvqField* field) {
      collected.text = text;
      collected.focus = field != nullptr ? field->FieldName() : u"(none)";
    };
    table.Validate(nullptr);
    table.OnThrowValidateMessage = nullptr;
    database->OnShowValidateErrorEvent = nullptr;
    return collected;
  }
};

// Steps on by one character after each hit, so overlapping hits count too: "aa" is found twice in
// "aaa". An empty part would count once more than the text has characters.
size_t Count(const String& text, const String& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != String::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

TEST_F(APCodeTables, AContactNeedsAnExistingVendorAndANewNumber) {
  auto contacts = Open<TTableAPContact>();
  contacts->Insert();
  Fill(*contacts, {{u"Vendor", u"V1"}, {u"Number", u"K1"}});
  // This stored K1 is what the "taken number" case collides with, and the row edited at the end of
  // the test.
  contacts->Post();
  ExpectRefusals(*contacts, {
      {"stored", {{u"Vendor", u"V1"}, {u"Number", u"K2"}}, u""},
      {"blank vendor", {{u"Vendor", u" "}, {u"Number", u"K2"}}, u"#3042445"},
      {"unknown vendor", {{u"Vendor", u"V9"}, {u"Number", u"K2"}}, u"V9\" er ekki til. #3042446"},
      {"blank number", {{u"Vendor", u"V1"}}, u"#3040370"},
      {"taken number", {{u"Vendor", u"V1"}, {u"Number", u"K1"}}, u"#3040371"},
      {"post code", {{u"Vendor", u"V1"}, {u"Number", u"K2"}, {u"ZipCode", u"999"}}, u"#3037065"},
      {"country", {{u"Vendor", u"V1"}, {u"Number", u"K2"}, {u"CountryCode", u"QQ"}}, u"#3037066"},
      {"job title", {{u"Vendor", u"V1"}, {u"Number", u"K2"}, {u"JobTitleCode", u"J9"}}, u"#3042447"},
  });
  // A blank vendor gets its own text only, not the one of a missing vendor as well.
  contacts->Insert();
  Fill(*contacts, {{u"Number", u"K2"}});
  // The prefix covers ids 3042445 (blank vendor) and 3042446 (unknown vendor), so a count of 1
  // shows that the two did not come together.
  EXPECT_EQ(Count(Collect(*contacts).text, u"#30424"), 1u);
  contacts->Cancel();
  // Changing the stored contact is no new contact.
  contacts->First();
  contacts->Edit();
  // Only the name changes. The row still holds K1, and the rule on taken numbers must not count
  // the row against itself.
  contacts->vqFieldByName(u"Name")->SetAsString(u"Anna");
  ExpectRefusal(*contacts, u"");
  contacts->Cancel();
}

// Each case breaks several rules at once, and the focus shows which one takes precedence. In the
// last case CountryCode is filled before ZipCode, yet ZipCode gets the focus, so the order of
// filling does not decide it.
TEST_F(APCodeTables, AContactRefusalPointsAtTheNumberThenTheVendorThenTheFirstOther) {
  auto contacts = Open<TTableAPContact>();
  const struct {
    const char* name;
    TypedFieldValues values;
    const char16_t* focus;
  } cases[] = {
      {"number wins", {{u"ZipCode", u"999"}, {u"Vendor", u"V9"}}, u"Number"},
      {"vendor next", {{u"Number", u"K5"}, {u"ZipCode", u"999"}, {u"Vendor", u"V9"}}, u"Vendor"},
      {"first other", {{u"Number", u"K5"}, {u"Vendor", u"V1"}, {u"CountryCode", u"QQ"},
                       {u"ZipCode", u"999"}}, u"ZipCode"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    contacts->Insert();
    Fill(*contacts, c.values);
    EXPECT_EQ(Collect(*contacts).focus, c.focus);
    contacts->Cancel();
  }
}

// An account field can fail in two ways: 7777 does not exist, while 2999 exists but is a heading.
// CommitmentAccount accepts "nothing", so it is not held to the account rules. The "accounts" case
// also leaves the department blank and passes, because dimension one is off here.
TEST_F(APCodeTables, ALedgerCodeNeedsPostingAccountsAndHidesItsDepartmentWhileDimensionOneIsOff) {
  auto codes = Open<TTableAPLedgerCodes>();
  ExpectRefusals(*codes, {
      {"accounts", {{u"VendorLedgerCode", u"0001"}, {u"LedgerAccount", u"2000"},
                    {u"CommitmentAccount", u"nothing"}}, u""},
      {"blank code", {{u"VendorLedgerCode", u" "}}, u"#3041263"},
      {"no such account", {{u"VendorLedgerCode", u"1"}, {u"CheckAccount", u"7777"}}, u"#3041277"},
      {"heading account", {{u"VendorLedgerCode", u"1"}, {u"BankAccount", u"2999"}}, u"#3041270"},
      {"last account", {{u"VendorLedgerCode", u"1"}, {u"CreditCardAccount", u"2999"}}, u"#3041282"},
  });
  EXPECT_FALSE(codes->Obj()->LedgerDim1()->VisibleSystemState());
}

// TEST_F builds its fixture without arguments, so the switch needs a class of its own. It cannot
// be set in the test body, since the constructor has already used the database by then.
class APCodeTablesWithDepartments : public APCodeTables {
 protected:
  APCodeTablesWithDepartments() : APCodeTables(true) {}
};

TEST_F(APCodeTablesWithDepartments, ALedgerCodeNeedsItsDepartment) {
  auto codes = Open<TTableAPLedgerCodes>();
  EXPECT_TRUE(codes->Obj()->LedgerDim1()->VisibleSystemState());
  ExpectRefusals(*codes, {{"given", {{u"VendorLedgerCode", u"1"}, {u"LedgerDim1", u"D1"}}, u""},
                          {"no department", {{u"VendorLedgerCode", u"1"}}, u"#3041264"}});
}

TEST_F(APCodeTables, TheGroupsStatementsAndPublishersRefuseTheirBlanks) {
  auto groups = Open<TTableAPGroup>();
  ExpectRefusals(*groups, {{"given", {{u"GroupId", u"G1"}}, u""},
                           {"blank", {{u"GroupId", u"  "}}, u"#3041283"}});
  auto forms = Open<TTableAPRSK201>();
  ExpectRefusals(*forms, {{"given", {{u"Year", u"2025"}, {u"Vendor", u"V1"}}, u""},
                          {"negative box", {{u"Year", u"2025"}, {u"Vendor", u"V1"},
                                            {u"RSKField06", u"-1"}}, u"#3040079"}});
  // A year that is not a full number draws message 3040076 once, but a blank year draws it twice,
  // which is why the text is counted and not just searched.
  const struct {
    const char16_t* year;
    size_t times;
  } years[] = {{u"25", 1}, {u"20x5", 1}, {u"", 2}};
  for (const auto& y : years) {
    SCOPED_TRACE(ToUtf8(y.year));
    forms->Insert();
    Fill(*forms, {{u"Year", y.year}, {u"Vendor", u"V1"}});
    const Collected collected = Collect(*forms);
    EXPECT_EQ(Count(collected.text, u"#3040076"), y.times) << ToUtf8(collected.text);
    forms->Cancel();
  }
  forms->Insert();
  // With no vendor and a bad year, both vendor messages must appear beside the year's. The focus
  // then falls on the vendor, unlike a contact, where a fixed order of fields decides.
  Fill(*forms, {{u"Year", u"x"}});
  const Collected form = Collect(*forms);
  EXPECT_NE(form.text.find(u"#3040077"), String::npos);
  EXPECT_NE(form.text.find(u"#3040078"), String::npos);
  EXPECT_EQ(form.focus, u"Vendor");  // the last failing field
  forms->Cancel();
  auto publishers = Open<TTableAPPublisher>();
  ExpectRefusals(*publishers, {{"given", {{u"Number", u"P1"}, {u"Vendor", u"V1"}}, u""},
                               {"unknown", {{u"Number", u"P1"}, {u"Vendor", u"V9"}},
                                u"V9 er ekki til #3041457"}});
  publishers->Insert();
  // The missing vendor draws the blank message and the unknown-vendor message together, whereas a
  // contact with a blank vendor gets just one.
  Fill(*publishers, {{u"Number", u"P2"}});
  const String both = Collect(*publishers).text;
  EXPECT_NE(both.find(u"#3041456"), String::npos) << ToUtf8(both);
  EXPECT_NE(both.find(u"#3041457"), String::npos) << ToUtf8(both);
  publishers->Cancel();
}

}  // namespace
}  // namespace brennic::test
