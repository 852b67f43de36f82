// Pension funds and labour unions: the heads deleted with their lines or not at all, the
// collectors' web-service names and passwords (a password is stored only as its cipher text), and
// an employee's links to funds and unions with the head they show and the order they sort in.
#include "tables/pr/pension_union_tables.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "db/field/field.h"
#include "db/table_class_registry.h"
#include "db/table_ids.h"
#include "foundation/installation_secrets.h"
#include "foundation/messages.h"
#include "foundation/string_cipher.h"
#include "records/definitions/generated/pr_records.h"
#include "support/collected_validation.h"
#include "support/field_values.h"
#include "support/raised_message.h"
#include "support/refused_write.h"
#include "support/row_count.h"
#include "tables/planned_tables_fixture.h"
#include "tables/pr/collector_tables.h"
#include "tables/pr/employee_fund_links.h"
#include "tables/validation_refusal.h"
#include "tools/sample/sample_definitions.h"
#include "tools/sample/sample_files.h"

namespace brennic::test {
namespace {

using test_support::I;
using test_support::S;

// The cipher's settings of this test only.
class FundCipherSettings {
 public:
  // As a member of the fixture, this object is built after the fixture's base class and before the
  // fixture's own constructor body, so the cipher has its key and vector by the time the first row
  // is added.
  FundCipherSettings() {
    SetInstallationSecret(kStringCipherKeySetting, u"fund-test-cipher-key-0123456789a");
    SetInstallationSecret(kStringCipherIVSetting, u"fund-test-vector");
  }
  // The settings are written through a free function and would outlive this object, so both are
  // overwritten here to keep this test's key and vector from carrying over into the next test.
  ~FundCipherSettings() {
    SetInstallationSecret(kStringCipherKeySetting, u"");
    SetInstallationSecret(kStringCipherIVSetting, u"");
  }
};

// The rows the tests share are two employees, two pension funds that differ in the pay code of
// their single line, and one union. E1 has extra job 1 and is linked to fund 1 and union 5. E2
// starts with no links, so a test can give E2 a link without meeting an existing one.
class PensionUnionTables : public PlannedTablesTest {
 protected:
  PensionUnionTables()
      : PlannedTablesTest({u"PRPENHE", u"PRPENLI", u"PRLABHE", u"PRLABLI", u"PRCOLENT",
                           u"PRCOPELA", u"PREMPPEN", u"PREMPLAB", u"PREMPEXJ", u"GEEMPL", u"GEDEFREC",
                           u"NATION", u"GEMEMO",
                           u"GECTRLN", u"GECTRLS", u"USERS"}) {
    // Appends the message id to every formatted text, so that a test can tell which message was
    // raised as well as how it reads. The label "Röð" with id 3051950 comes out as "Röð #3051950".
    // The hook is global and is taken down again in the destructor.
    MessageFormatHook = [](const String& text, const FormatArgs& args, int32_t id) {
      return SafeFormat(text, args) + u" #" + FromUtf8(std::to_string(id));
    };
    for (const char16_t* number : {u"E1", u"E2"}) {
      AddClassRow(IDTABLEGEEMPLOYEES, {{u"Number", S(number)}});
    }
    // This row is handed the employee number already padded by Stored, in the form the employee
    // table itself gives it, while the class rows around it take the bare "E1".
    AddPlainRow(IDTABLEPREMPLOYEEEXTRAJOB, {{u"Employee", Variant::Str(Stored(u"E1"))},
                                            {u"ExtraJobID", I(1)}});
    // The heads are added before their lines because a line refers to its head by the id that
    // AddClassRow returns, not by the fund's number.
    fundWithCode10 = AddClassRow(IDTABLEPRPENSIONFUNDHEAD,
                                 {{u"Number", S(u"1")}, {u"PensionFund", S(u"L110")},
                                  {u"Name", S(u"Sjóður eitt")}, {u"BankAccount", S(u"123456")},
                                  {u"UseNumberForID", Variant::Boolean(true)}});
    fundWithout10 = AddClassRow(IDTABLEPRPENSIONFUNDHEAD,
                                {{u"Number", S(u"2")}, {u"Name", S(u"Sjóður tvö")}});
    AddPlainRow(IDTABLEPRPENSIONFUNDLINE, {{u"HeadId", I(fundWithCode10)},
                                           {u"SequenceNumber", I(1)}, {u"PaymentCode", S(u"10")}});
    // Pay code "100" begins with "10", so a search that compared only the start of the code would
    // wrongly take fund 2 for one that has code 10. The sort-order test relies on this difference.
    AddPlainRow(IDTABLEPRPENSIONFUNDLINE, {{u"HeadId", I(fundWithout10)},
                                           {u"SequenceNumber", I(1)}, {u"PaymentCode", S(u"100")}});
    union1 = AddClassRow(IDTABLEPRLABOURUNIONHEAD,
                         {{u"Number", S(u"5")}, {u"Name", S(u"Félag fimm")}});
    // These two links are the twins that the refusal cases for E1 run into later. The same fund
    // and union remain free for E2.
    AddClassRow(IDTABLEPREMPLOYEEPENSIONFUND, {{u"Employee", S(u"E1")}, {u"PensionFund", S(u"1")}});
    AddClassRow(IDTABLEPREMPLOYEELABOURUNION, {{u"Employee", S(u"E1")}, {u"LabourUnion", S(u"5")}});
  }
  ~PensionUnionTables() override { MessageFormatHook = nullptr; }

  // Gets the padded form of an employee number by setting it on the Number field of a real
  // employee row with right-justification on and reading it back. The insert only provides a row
  // to write to, and Cancel drops it, so no employee is added.
  String Stored(const char16_t* number) {
    auto employees = database->Factory(IDTABLEGEEMPLOYEES, u"COMPANY");
    employees->Insert();
    TvqField& field = *employees->vqFieldByName(u"Number");
    field.StringRJust = true;
    field.SetAsString(number);
    const String stored = field.GetAsString();
    employees->Cancel();
    return stored;
  }

  FundCipherSettings cipher;
  // Record ids of the heads, known once the constructor body has added them. Tests compare them
  // with the HeadId that a link shows.
  int32_t fundWithCode10 = 0, fundWithout10 = 0, union1 = 0;
};

// Runs the same steps for funds and unions. Head 70 has two lines and head 71 has one, so a delete
// of head 70 takes three writes, and each of the three is made to fail in turn.
TEST_F(PensionUnionTables, AHeadGoesWithAllItsLinesOrNotAtAll) {
  struct Case {
    const char* name;
    int32_t headTable, lineTable;
  };
  for (const Case& c : {Case{"pension fund", IDTABLEPRPENSIONFUNDHEAD, IDTABLEPRPENSIONFUNDLINE},
                        Case{"labour union", IDTABLEPRLABOURUNIONHEAD, IDTABLEPRLABOURUNIONLINE}}) {
    SCOPED_TRACE(c.name);
    const int32_t head = AddClassRow(c.headTable, {{u"Number", S(u"70")}});
    const int32_t other = AddClassRow(c.headTable, {{u"Number", S(u"71")}});
    for (int32_t seq : {1, 2}) {
      AddPlainRow(c.lineTable, {{u"HeadId", I(head)}, {u"SequenceNumber", I(seq)}});
    }
    // A line under another head shows that the delete stops at the lines of its own head.
    AddPlainRow(c.lineTable, {{u"HeadId", I(other)}, {u"SequenceNumber", I(1)}});
    // The heads come from the registered class, since it is the class's Delete that takes the
    // lines along. The lines are opened by table id just to count them.
    auto heads = database->Factory(FindTableClassById(c.headTable)->create);
    auto lines = database->Factory(c.lineTable, u"COMPANY");
    // The count covers the whole file, including lines the fixture added, so the checks below
    // compare against this number rather than a fixed one.
    const int32_t linesBefore = CountRows(*lines);
    heads->SetIndexNumber(0);
    // The first line's delete, the second's, then the head's own.
    for (int refused : {0, 1, 2}) {
      SCOPED_TRACE(refused);
      // Delete works on the current row, so the head is looked up again in every round.
      ASSERT_TRUE(heads->Findkey({I(head)}));
      {
        // The number is how many writes go through before one is refused: 0 stops the first line's
        // delete, 2 lets both lines go and stops the head. The inner block ends the refusal before
        // the checks that follow.
        const RefusedWrite refusal(refused);
        EXPECT_NE(RaisedMessage([&] { heads->Delete(); }), kNothingRaised);
      }
      EXPECT_TRUE(heads->Findkey({I(head)}));
      // With refused at 2 both lines had already been deleted when the head's delete failed, so an
      // unchanged count means that they were brought back.
      EXPECT_EQ(CountRows(*lines), linesBefore);
    }
    ASSERT_TRUE(heads->Findkey({I(head)}));
    heads->Delete();
    EXPECT_FALSE(heads->Findkey({I(head)}));
    // Exactly the two lines of head 70 are gone, and the line of head 71 is still counted.
    EXPECT_EQ(CountRows(*lines), linesBefore - 2);
  }
}

TEST_F(PensionUnionTables, ACollectorsUserNameAndPasswordHoldNoBlank) {
  auto collectors = Open<TTablePrCollectorEntity>();
  // Each case gives the field values and the refusal expected for them, where an empty text means
  // the row is accepted. A name of blanks only is accepted: a blank is refused when it stands
  // inside the text.
  ExpectRefusals(*collectors,
                 {{"a plain name and password", {{u"WebServiceUserName", u"notandi"},
                                                  {u"WebServicePassword", u"lykill"}}, u""},
                  {"a name of blanks only", {{u"WebServiceUserName", u"   "}}, u""},
                  {"a name with an inner blank", {{u"WebServiceUserName", u"not andi"}},
                   u"Notandanafn má ekki innihalda bil #3042870"},
                  {"a password with an inner blank", {{u"WebServicePassword", u"lyk ill"}},
                   u"Lykilorð má ekki innihalda bil #3042872"}});
  // Collected, both are named and the name takes the focus; the password is in no text.
  collectors->Insert();
  // Both fields are wrong at once, which tells collecting validation, where both messages must
  // appear, from the raising kind used further down, which reports the first fault it meets.
  Fill(*collectors, {{u"WebServiceUserName", u"not andi"}, {u"WebServicePassword", u"lyk ill"}});
  const CollectedValidation collected = CollectValidation(*database, *collectors);
  for (const char16_t* id : {u"#3042870", u"#3042872"}) {
    EXPECT_NE(collected.text.find(id), String::npos) << ToUtf8(collected.text);
  }
  EXPECT_EQ(collected.focus, u"WebServiceUserName");
  EXPECT_EQ(collected.text.find(u"lyk ill"), String::npos) << ToUtf8(collected.text);
  // With the name put right, the password's own refusal comes up, and this raised text must not
  // quote the password either.
  collectors->vqFieldByName(u"WebServiceUserName")->SetAsString(u"notandi");
  const String raised = Refusal(*collectors);
  EXPECT_NE(raised.find(u"#3042872"), String::npos);
  EXPECT_EQ(raised.find(u"lyk ill"), String::npos) << ToUtf8(raised);
  // The row was inserted only to be validated and is dropped unposted.
  collectors->Cancel();
}

TEST_F(PensionUnionTables, ACollectorsPasswordIsStoredOnlyAsItsCipherText) {
  auto collectors = Open<TTablePrCollectorEntity>();
  // Validates and posts in one call. If validation raises, the table is left with its inserted row
  // pending, and the caller has to cancel it.
  const auto store = [&](const char16_t* code, const char16_t* password) {
    collectors->Insert();
    Fill(*collectors, {{u"Code", code}, {u"WebServicePassword", password}});
    collectors->ValidatePost();
  };
  store(u"L1", u"leyniord-1");
  // A refused row stores nothing.
  EXPECT_NE(RaisedMessage([&] { store(u"L2", u"leyni ord"); }), kNothingRaised);
  collectors->Cancel();
  // A second table object opened by id looks at what was actually stored, apart from the collector
  // table that did the writing.
  auto stored = database->Factory(IDTABLEPRCOLLECTORENTITY, u"COMPANY");
  ASSERT_EQ(CountRows(*stored), 1);
  stored->First();
  // The plain field is stored without the password, and decrypting the other field gives the
  // password back, so the cipher text is the one place it survives.
  EXPECT_EQ(stored->vqFieldByName(u"WebServicePassword")->GetAsString(), u"");
  EXPECT_EQ(TAESCipherDCPCrypt::DecryptFromBase64(
                stored->vqFieldByName(u"EncryptedPassword")->GetAsString(), PasswordCryptKey()),
            u"leyniord-1");
  // An edit that gives no new password keeps the cipher text.
  const String cipherText = stored->vqFieldByName(u"EncryptedPassword")->GetAsString();
  collectors->First();
  collectors->Edit();
  collectors->vqFieldByName(u"Name")->SetAsString(u"Innheimta");
  collectors->Post();
  stored->First();
  EXPECT_EQ(stored->vqFieldByName(u"EncryptedPassword")->GetAsString(), cipherText);
}

// A file whose cipher field is too narrow for the cipher text: the post is refused, since the
// plain field is emptied and a cut cipher text could never give the password back.
TEST_F(PensionUnionTables, ACipherTextTheFileWouldCutIsRefusedAndNothingIsStored) {
  sample::SampleTableDef narrow = sample::SampleTable(u"PRCOLENT");
  // Lays the fields out again end to end. Narrowing one field moves all fields after it, so each
  // offset is the sum of the sizes before it, and the size must be changed before it is added to
  // the running offset.
  for (size_t i = 0, offset = 0; i < narrow.fields.size(); ++i) {
    sample::SampleFieldDef& field = narrow.fields[i];
    if (field.name == u"EncryptedPassword") field.size = 41;
    field.offset = static_cast<int32_t>(offset);
    offset += static_cast<size_t>(field.size);
  }
  // The data file and the table definition are replaced together, and before the table is opened,
  // so that both describe the same narrowed layout.
  sample::CreateTableFile(installation.CompanyFolder(u"ALFA") + u"PRCOLENT.DAT", narrow);
  sample::WriteTableTab(installation.TableDefinitionFolder(), narrow);
  auto collectors = Open<TTablePrCollectorEntity>();
  collectors->Insert();
  Fill(*collectors, {{u"Code", u"L1"}, {u"WebServicePassword", u"leyniord-sem-er-nokkud-long"}});
  const String raised = RaisedMessage([&] { collectors->ValidatePost(); });
  EXPECT_NE(raised.find(u"too short for the encrypted password"), String::npos) << ToUtf8(raised);
  // Looks for the first part of the password, not the whole, so that a message quoting a cut-off
  // password would be caught as well.
  EXPECT_EQ(raised.find(u"leyniord"), String::npos) << ToUtf8(raised);
  collectors->Cancel();
  EXPECT_EQ(CountRows(*database->Factory(IDTABLEPRCOLLECTORENTITY, u"COMPANY")), 0);
}

// The cases for each kind of link cover a missing number, a twin, a number without a head and an
// extra job the employee does not have. The twin rule looks at employee and fund together: E1 may
// not have fund 1 twice, but E2 may have it too.
TEST_F(PensionUnionTables, AnEmployeeHasOneLinkToEachKnownFundOrUnion) {
  struct Case {
    const char* name;
    // Borrowed from the unique_ptrs below, which live until the end of the test.
    TvqTable* links;
    const char16_t* numberField;
    std::initializer_list<RefusalCase> refusals;
  };
  auto pensionLinks = Open<TTablePrEmployeePensionFunds>();
  auto unionLinks = Open<TTablePrEmployeeLabourUnions>();
  // For unions the unknown job is number 1 on E2. That job exists, but for E1, so the check has to
  // go by employee and job together and not by the job number alone.
  for (const Case& c : {
           Case{"pension funds", pensionLinks.get(), u"PensionFund",
                {{"no fund", {{u"Employee", u"E1"}, {u"PensionFund", u" "}},
                  u"Slá verður inn númer lífeyrissjóðs. #3043143"},
                 {"a second link to the fund", {{u"Employee", u"E1"}, {u"PensionFund", u"1"}},
                  u"Þegar er til færsla með sama lífeyrissjóð. #3043144"},
                 {"the fund for another employee", {{u"Employee", u"E2"}, {u"PensionFund", u"1"}},
                  u""},
                 {"a fund without a head", {{u"Employee", u"E1"}, {u"PensionFund", u"9"}},
                  u"Númer á lífeyrissjóð finnst ekki. #3043148"},
                 {"a known extra job", {{u"Employee", u"E1"}, {u"PensionFund", u"2"},
                                        {u"ExtraJobID", u"1"}}, u""},
                 {"an unknown extra job", {{u"Employee", u"E1"}, {u"PensionFund", u"2"},
                                           {u"ExtraJobID", u"7"}},
                  u"Aukastarf með þessu auðkenni er ekki skráð á launþegann . #3047617"}}},
           Case{"labour unions", unionLinks.get(), u"LabourUnion",
                {{"no union", {{u"Employee", u"E1"}, {u"LabourUnion", u""}},
                  u"Slá verður inn númer stéttarfélags. #3043146"},
                 {"a second link to the union", {{u"Employee", u"E1"}, {u"LabourUnion", u"5"}},
                  u"Þegar er til færsla með sama stéttarfélag. #3043147"},
                 {"the union for another employee", {{u"Employee", u"E2"}, {u"LabourUnion", u"5"}},
                  u""},
                 {"a union without a head", {{u"Employee", u"E2"}, {u"LabourUnion", u"9"}},
                  u"Númer á stéttarfélagi finnst ekki. #3043145"},
                 {"an unknown extra job", {{u"Employee", u"E2"}, {u"LabourUnion", u"5"},
                                           {u"ExtraJobID", u"1"}},
                  u"Aukastarf með þessu auðkenni er ekki skráð á launþegann . #3047618"}}}}) {
    SCOPED_TRACE(c.name);
    ExpectRefusals(*c.links, c.refusals);
    // The stored link, edited as it is, is not its own twin.
    c.links->First();
    ASSERT_FALSE(c.links->Eof());
    c.links->Edit();
    ExpectRefusal(*c.links, u"");
    c.links->Cancel();
  }
}

TEST_F(PensionUnionTables, ALinkShowsItsHeadAndAFundWithPayCode10SortsFirst) {
  auto links = Open<TTablePrEmployeePensionFunds>();
  // Posts a link for E2 and moves to the last row, which is the link just added. The same table
  // object is returned each time, so whatever belongs to one fund must be read before the next
  // call moves the table on.
  const auto showing = [&](const char16_t* fund) {
    links->Insert();
    Fill(*links, {{u"Employee", u"E2"}, {u"PensionFund", fund}});
    links->Post();
    links->Last();
    return links.get();
  };
  TTablePrEmployeePensionFunds& first = *showing(u"1");
  EXPECT_EQ(first.Head().HeadId->GetAsInteger(), fundWithCode10);
  // Right-justified to its own width.
  const String number = first.Head().Number->GetAsString();
  // The number comes back with leading blanks, so the blanks are skipped before comparing.
  EXPECT_EQ(number.substr(number.find_first_not_of(u' ')), u"1");
  EXPECT_EQ(first.Head().Name->GetAsString(), u"Sjóður eitt");
  EXPECT_EQ(first.Head().BankAccount->GetAsString(), u"123456");
  EXPECT_TRUE(first.Head().UseNumberForID->GetAsBoolean());
  // Fund 1 has a line with pay code 10 and gets 0, while fund 2 has only code 100 and gets 1
  // below. In ascending order the fund with code 10 therefore comes first.
  EXPECT_EQ(first.SortOrder()->GetAsInteger(), 0);
  EXPECT_EQ(first.SortOrder()->DisplayLabel(), u"Röð #3051950");
  // Refers to the same table as first, now standing on the link to fund 2.
  TTablePrEmployeePensionFunds& second = *showing(u"2");
  EXPECT_EQ(second.Head().HeadId->GetAsInteger(), fundWithout10);
  EXPECT_EQ(second.SortOrder()->GetAsInteger(), 1);

  auto unions = Open<TTablePrEmployeeLabourUnions>();
  unions->First();
  ASSERT_FALSE(unions->Eof());
  EXPECT_EQ(unions->Head().HeadId->GetAsInteger(), union1);
  EXPECT_EQ(unions->Head().Name->GetAsString(), u"Félag fimm");
  EXPECT_EQ(unions->Head().Name->DisplayLabel(), u"Heiti #3024700");
}

// A contribution-line file whose index 1 is laid out otherwise, or keeps the head id as text, is
// named in the error instead of being searched with a head id and a pay code on other fields or
// with a number on a text field.
TEST_F(PensionUnionTables, ALineFileWithAnotherIndexIsRefusedByName) {
  const struct {
    const char* name;
    std::function<void(sample::SampleTableDef&)> change;
    const char16_t* layout;
  } cases[] = {
      {"the fields the other way round",
       [](sample::SampleTableDef& file) { file.indexes[1].fields = {u"PaymentCode", u"HeadId"}; },
       u"(PaymentCode text, HeadId number)"},
      {"the head id kept as text of the same size",
       [](sample::SampleTableDef& file) {
         for (sample::SampleFieldDef& field : file.fields) {
           // Only the type changes and the size stays, so the offsets and the record length still
           // hold and the field type is the single difference.
           if (field.name == u"HeadId") field.typeCode = 1018;
         }
       },
       u"(HeadId text, PaymentCode text)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case starts from a new copy of the definition, so the swapped index of the first case
    // does not carry over into the second.
    sample::SampleTableDef other = sample::SampleTable(u"PRPENLI");
    c.change(other);
    sample::CreateTableFile(installation.CompanyFolder(u"ALFA") + u"PRPENLI.DAT", other);
    sample::WriteTableTab(installation.TableDefinitionFolder(), other);
    auto links = Open<TTablePrEmployeePensionFunds>();
    // All steps from insert to display are wrapped, so the test does not depend on which of them
    // first searches the contribution lines.
    const String raised = RaisedMessage([&] {
      links->Insert();
      Fill(*links, {{u"Employee", u"E2"}, {u"PensionFund", u"1"}});
      links->Post();
      links->Last();
    });
    // The error must name the file and give both the layout found and the layout the search
    // expects, so that a reader can see which field differs.
    EXPECT_NE(raised.find(u"Index 1 of table \"PRPENLI.DAT\" is " + String(c.layout) +
                          u"; this search reads it as (HeadId number, PaymentCode text)."),
              String::npos)
        << ToUtf8(raised);
  }
}

}  // namespace
}  // namespace brennic::test
