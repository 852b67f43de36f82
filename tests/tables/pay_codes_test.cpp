// The general and the pension/union pay codes over a small installation with its empty-database
// folder: the reserved numbers, the wage-statement box, the template of system codes, the use on
// pay slips that keeps a code, and the ledger-account rows deleted with it.
#include <gtest/gtest.h>

#include <memory>

#include "db/field/field.h"
#include "db/table_class_registry.h"
#include "db/table_ids.h"
#include "foundation/locale_manager.h"
#include "foundation/message_dialogs.h"
#include "foundation/messages.h"
#include "foundation/paths_manager.h"
#include "platform/filesystem.h"
#include "support/field_values.h"
#include "support/raised_message.h"
#include "support/refused_write.h"
#include "support/row_count.h"
#include "support/scoped_country.h"
#include "tables/control_settings.h"
#include "tables/planned_tables_fixture.h"
#include "tables/pr/pay_code_tables.h"
#include "tables/validation_refusal.h"
#include "tools/sample/sample_rows.h"

namespace brennic::test {
namespace {

using test_support::I;
using test_support::S;

// The message ids follow each text, so that texts that share one can be told apart.
void ShowMessageIds() {
  // The hook is global and stays set until it is cleared, which the PayCodes destructor does. The
  // arguments are put into the text first and the id is added last, so a message ends in, for
  // example, " #3043101".
  MessageFormatHook = [](const String& text, const FormatArgs& args, int32_t id) {
    return SafeFormat(text, args) + u" #" + FromUtf8(std::to_string(id));
  };
}

// The search goes on one character after each hit, so overlapping matches count too. An empty part
// would count once for each position, the end included; the caller handles an empty refusal before
// it gets here.
size_t Occurrences(const String& text, const String& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != String::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// What a collected refusal says and the field it names.
struct Collected {
  // Stays empty when validation reports nothing, which is how an accepted row is recognised.
  String text;
  // Holds "(none)" when the message came without a field, as opposed to an empty string when there
  // was no message.
  String field;
};

// Runs the table's validation with callbacks that store the message instead of raising it. The
// caller must have the table in insert or edit state with its values filled in. If the callback is
// called more than once, the last call is the one kept.
Collected CollectedRefusal(TvqTable& table) {
  Collected collected;
  table.Database()->OnShowValidateErrorEvent = [](TvqTable*, const String&) {};
  table.OnThrowValidateMessage = [&](TvqTable&, const String& text, TvqField* field) {
    collected.text = text;
    collected.field = field != nullptr ? field->FieldName() : u"(none)";
  };
  table.Validate(nullptr);
  // The callback refers to the local variable collected, so it has to be taken off the table
  // before this function returns.
  table.OnThrowValidateMessage = nullptr;
  table.Database()->OnShowValidateErrorEvent = nullptr;
  return collected;
}

// Sets up the two pay code tables with one taken number in each, and points the empty-database
// path at a folder inside the test installation. The path and the message hook are global, so the
// constructor changes them and the destructor puts them back. Tests may delete or copy the
// template of system codes, since they work on the installation's own folder.
class PayCodes : public PlannedTablesTest {
 protected:
  PayCodes()
      : PlannedTablesTest({u"PRGENPC", u"PRPELAPC", u"PRPCACC", u"PRPSLINE", u"PRPPSLIN",
                           u"GECTRLN", u"GECTRLS", u"GEDIM1", u"ARLCODES"},
                          true),
        fEmptyDb(ThePathsManager().DataEmptyDBPath) {
    ShowMessageIds();
    // The old path was stored in fEmptyDb by the initializer list, before this line overwrites it.
    ThePathsManager().DataEmptyDBPath = installation.Root() + u"EmptyDB/";
    // Taken by the other table, for the check that a number belongs to one table only.
    AddPlainRow(IDTABLEPRGENERALPAYMENTCODES, {{u"Code", S(u"600")}});
    AddPlainRow(IDTABLEPRPENLABPAYMENTCODES, {{u"Code", S(u"700")}});
  }
  ~PayCodes() override {
    MessageFormatHook = nullptr;
    ThePathsManager().DataEmptyDBPath = fEmptyDb;
  }

  // The template is looked for under the country's folder, EmptyDB/Company/IS/Payroll, so the
  // country has to be set for system codes to be accepted.
  test_support::ScopedCountry iceland{u"IS"};

 private:
  // The path as it was before the test, for the destructor to restore.
  String fEmptyDb;
};

TEST_F(PayCodes, TheReservedNumbersAndTheBoxOfEachCodeTable) {
  struct Case {
    const char* name;
    bool general;  // else the pension/union table
    TypedFieldValues values;
    // Either a whole message with its id or the id alone. It is searched for within the collected
    // text, which may hold other messages as well.
    const char16_t* refusal;  // empty: accepted
    const char16_t* field;    // the field the collected refusal names
    // A message can come several times for one value: the box ABCD gives #3043103 once for each of
    // its four letters, but the message on its length, #3043102, once.
    size_t times = 1;         // how often the refusal's id appears
  };
  // The cases sit on both sides of each limit. In the general table 150 is refused while 15 and
  // 1500 pass, and 925 is refused while 931 passes. In the pension table 150 passes and 55 is
  // refused, but 5A and 55 after a blank are accepted. Codes 600 and 700 were put in the opposite
  // table by the fixture, and each is refused in the other one.
  const Case cases[] = {
      {"general 150", true, {{u"Code", u"150"}}, u"#3043101", u"Code"},
      // The template has 150 as a system code of type 2.
      {"general 150 as a system code", true,
       {{u"Code", u"150"}, {u"SystemCode", u"True"}, {u"PaymentCodeType", u"2"}}, u"", u""},
      {"general 1500", true, {{u"Code", u"1500"}}, u"", u""},
      {"general 15", true, {{u"Code", u"15"}}, u"", u""},
      {"general 925", true, {{u"Code", u"925"}},
       u"Númer 900 - 930 eru notuð fyrir kerfislaunaliði. Ekki er leyfilegt að gefa almennum "
       u"launaliðum sama númer og kerfislaunaliðum. #3049672",
       u"Code"},
      {"general 931", true, {{u"Code", u"931"}}, u"", u""},
      {"general without a code", true, {{u"Code", u""}}, u"#3011405", u"Code"},
      {"general named as a pension code", true, {{u"Code", u"700"}},
       u"Númerið 700 er í notkun sem lífeyrissjóðs-/stéttarfélags- launaliður. Ekki er leyfilegt "
       u"að gefa almennum launalið sama númer. #3049673",
       u"Code"},
      {"general box of a digit and a letter", true, {{u"Code", u"500"}, {u"RSK201Field", u"1A"}},
       u"#3043103", u"RSK201Field"},
      {"general box of four letters", true, {{u"Code", u"500"}, {u"RSK201Field", u"ABCD"}},
       u"#3043103", u"RSK201Field", 4},
      {"general box of four letters is too long", true,
       {{u"Code", u"500"}, {u"RSK201Field", u"ABCD"}}, u"#3043102", u"RSK201Field"},
      {"general box of three digits", true, {{u"Code", u"500"}, {u"RSK201Field", u"123"}}, u"",
       u""},
      // Every message goes with the first failing field.
      {"general 925 with a bad box", true, {{u"Code", u"925"}, {u"RSK201Field", u"1A"}},
       u"#3043103", u"Code"},
      {"general system code not in the template", true,
       {{u"Code", sample::kSampleMissingSystemPayCode}, {u"SystemCode", u"True"}},
       u"Launaliður er kerfisliður og breytingar eru ekki leyfðar. #3043100", u"Code"},
      {"general system code of another type", true,
       {{u"Code", sample::kSampleTemplatePayCode}, {u"SystemCode", u"True"},
        {u"PaymentCodeType", u"3"}},
       u"Launaliður er kerfisliður og þá má ekki breyta um tegund. #3045265", u"PaymentCodeType"},
      {"general system code as in the template", true,
       {{u"Code", sample::kSampleTemplatePayCode}, {u"SystemCode", u"True"},
        {u"PaymentCodeType", u"1"}},
       u"", u""},
      {"pension 925", false, {{u"Code", u"925"}},
       u"Númer 900 - 930 eru notuð fyrir kerfislaunaliði. Ekki er leyfilegt að gefa Lsj/Stfél "
       u"launaliðum sama númer og kerfislaunaliðum. #3049674",
       u"Code"},
      {"pension 55", false, {{u"Code", u"55"}}, u"#3041806", u"Code"},
      {"pension 55 as a system code", false, {{u"Code", u"55"}, {u"SystemCode", u"True"}},
       u"#3041809", u"Code"},
      {"pension of a digit and a letter", false, {{u"Code", u"5A"}}, u"", u""},
      {"pension 55 after a blank", false, {{u"Code", u" 55"}}, u"", u""},
      {"pension 150", false, {{u"Code", u"150"}}, u"", u""},
      {"pension without a code", false, {{u"Code", u"  "}}, u"#3041954", u"Code"},
      {"pension named as a general code", false, {{u"Code", u"600"}},
       u"Númerið 600 er í notkun sem almennur launaliður. Ekki er leyfilegt að gefa Lsj/Stfél "
       u"launalið sama númer. #3049675",
       u"Code"},
      {"pension box of three digits", false, {{u"Code", u"500"}, {u"RSK201Field", u"123"}},
       u"#3041807", u"RSK201Field"},
      {"pension box of a digit and a letter", false, {{u"Code", u"500"}, {u"RSK201Field", u"1A"}},
       u"#3041808", u"RSK201Field"},
      // Each message goes with its own field: the last one named.
      {"pension 55 with a bad box", false, {{u"Code", u"55"}, {u"RSK201Field", u"1A"}},
       u"#3041806", u"RSK201Field"},
  };
  auto general = Open<TTablePrGeneralPaymentCode>();
  auto pension = Open<TTablePrPenLabPaymentCode>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cast gives both branches the common base type, without which the conditional expression
    // would not compile.
    TvqTable& codes = c.general ? static_cast<TvqTable&>(*general) : *pension;
    codes.Insert();
    Fill(codes, c.values);
    const Collected collected = CollectedRefusal(codes);
    // For an accepted row the whole text must be empty, so a message from an unrelated check fails
    // the case too.
    if (*c.refusal == 0) {
      EXPECT_EQ(collected.text, u"");
    } else {
      // The exact count is compared, so a message that comes once too often fails as well as a
      // missing one.
      EXPECT_EQ(Occurrences(collected.text, c.refusal), c.times) << ToUtf8(collected.text);
      EXPECT_EQ(collected.field, c.field);
    }
    // Drops the unsaved row, so that the next case starts from a new one and no code is taken by
    // an earlier case.
    codes.Cancel();
  }
}

TEST_F(PayCodes, TheTemplateOfSystemCodesMustBeThere) {
  auto general = Open<TTablePrGeneralPaymentCode>();
  // These values are accepted while the template can be read, as the case "general system code as
  // in the template" shows. A refusal below therefore comes from the template and not from the
  // row.
  general->Insert();
  Fill(*general, {{u"Code", sample::kSampleTemplatePayCode}, {u"SystemCode", u"True"},
                  {u"PaymentCodeType", u"1"}});
  {
    // Without a country the folder above the countries' would be read, and a template there
    // taken for the installation's.
    const String payroll = ResolvePath(installation.Root() + u"EmptyDB/Company/IS/Payroll/");
    const String above = installation.Root() + u"EmptyDB/Company/Payroll/";
    ASSERT_TRUE(ForceDirectories(above));
    // A readable template is placed in the folder without a country. If the code fell back to that
    // folder, the row would be accepted and the expected refusal would not come.
    ASSERT_TRUE(CopyFileAt(payroll + u"PRGENPC.DAT", above + u"PRGENPC.DAT", true));
    test_support::ScopedCountry none(u"XX");
    // Makes sure that XX really leaves the country empty; otherwise the refusal would prove
    // nothing about this situation.
    ASSERT_EQ(TheLocaleManager.SystemCountryStringId(), u"");
    const String raised = Refusal(*general);
    // The doubled slash shows where the country is missing from the path, so the refusal names the
    // path that was built with an empty country.
    EXPECT_NE(raised.find(u"Company//Payroll"), String::npos) << ToUtf8(raised);
  }
  // Runs after the block, when the scoped XX country has ended, and removes the template from the
  // IS folder itself.
  ASSERT_TRUE(DeleteFileAt(ResolvePath(installation.Root() + u"EmptyDB/Company/IS/Payroll/PRGENPC.DAT")));
  const String raised = Refusal(*general);
  EXPECT_NE(raised.find(u"Payroll/PRGENPC.DAT"), String::npos) << ToUtf8(raised);
  // A missing template must not be reported as a code that is missing from the template, which is
  // what #3043100 says.
  EXPECT_EQ(raised.find(u"#3043100"), String::npos) << ToUtf8(raised);
}

// Adds codes that own ledger-account rows, so that a delete can be judged by the rows it leaves
// behind as well as by the code itself.
class PayCodeDeletes : public PayCodes {
 protected:
  // A code of the table with its row of ledger accounts of each type; the code's record id.
  int32_t AddCodeWithAccounts(int32_t tableId, const char16_t* code) {
    const int32_t id = AddPlainRow(tableId, {{u"Code", S(code)}});
    // All three rows carry the same PaymentCodeId and differ in type alone. Type 0 goes with a
    // general code and type 1 with a pension or union code; the row of type 2 must survive both
    // deletes.
    for (int32_t type : {0, 1, 2}) {
      AddPlainRow(IDTABLEPRPAYMENTCODEACCOUNT, {{u"PaymentCodeId", I(id)},
                                                {u"TypeOfPaymentCode", I(type)},
                                                {u"DebetAccount", S(u"1000")}});
    }
    return id;
  }
  // The type of each ledger-account row left, in file order.
  std::vector<int32_t> AccountTypesLeft() {
    std::vector<int32_t> types;
    auto table = database->Factory(IDTABLEPRPAYMENTCODEACCOUNT, u"COMPANY");
    // Reads the table from start to end through a new table object, so the result shows what is
    // stored at the time of the call.
    for (table->First(); !table->Eof(); table->Next()) {
      types.push_back(table->vqFieldByName(u"TypeOfPaymentCode")->GetAsInteger());
    }
    return types;
  }
};

TEST_F(PayCodeDeletes, ACodeTakesTheLedgerAccountRowsOfItsOwnTypeAlong) {
  struct Case {
    const char* name;
    int32_t tableId;
    std::vector<int32_t> left;
  };
  // Deleting the general code takes type 0 out of 0, 1 and 2 and leaves {1, 2}; deleting the
  // pension code takes type 1 and leaves {0, 2}.
  const Case cases[] = {
      {"general", IDTABLEPRGENERALPAYMENTCODES, {1, 2}},
      {"pension or union", IDTABLEPRPENLABPAYMENTCODES, {0, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto accounts = database->Factory(IDTABLEPRPAYMENTCODEACCOUNT, u"COMPANY");
    // The case before leaves two account rows, which would otherwise appear in this case's result.
    // The loop has no Next, because a delete moves the table on to the following row.
    for (accounts->First(); !accounts->Eof();) accounts->Delete();
    AddCodeWithAccounts(c.tableId, u"500");
    // The table is made from its registered class, so that the class's own CanDelete and Delete
    // run.
    auto codes = database->Factory(FindTableClassById(c.tableId)->create);
    // Index 1 finds a row by its code, here and in the tests below.
    codes->SetIndexNumber(1);
    ASSERT_TRUE(codes->Findkey({S(u"500")}));
    String why;
    EXPECT_TRUE(codes->CanDelete(why)) << ToUtf8(why);
    codes->Delete();
    EXPECT_FALSE(codes->Findkey({S(u"500")}));
    EXPECT_EQ(AccountTypesLeft(), c.left);
  }
}

TEST_F(PayCodeDeletes, AFailedDeleteLeavesTheCodeAndItsRowsAndSaysSo) {
  struct Case {
    const char* name;
    int32_t tableId;
    const char16_t* failure;
  };
  const Case cases[] = {
      {"general", IDTABLEPRGENERALPAYMENTCODES, u"Mistókst að fella launalið. #3043099"},
      {"pension or union", IDTABLEPRPENLABPAYMENTCODES,
       u"Mistókst að fella Líf/Stétt launalið. #3052859"},
  };
  std::vector<String> shown;
  // The procedure is global and refers to the local list shown, so it is cleared at the end of the
  // test.
  DialogLogProc = [&shown](const String& text, int) { shown.push_back(text); };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto codes = database->Factory(FindTableClassById(c.tableId)->create);
    codes->SetIndexNumber(1);
    // Both cases use code 501. The first case's code is deleted at the end of its round, so the
    // number is free when the pension code is added.
    const int32_t id = AddCodeWithAccounts(c.tableId, u"501");
    (void)id;
    // The first write is the code's own type's ledger row, the last the code itself.
    for (int refused : {0, 1}) {
      SCOPED_TRACE(refused);
      shown.clear();
      // Read anew in each round, since the second case still has account rows left over from the
      // first.
      const std::vector<int32_t> before = AccountTypesLeft();
      ASSERT_TRUE(codes->Findkey({S(u"501")}));
      {
        // Lives for this block alone, so the look-ups after it and the final delete write
        // normally.
        const RefusedWrite refusal(refused);
        // The error must reach the caller even though a dialog has been shown as well.
        EXPECT_NE(RaisedMessage([&] { codes->Delete(); }), kNothingRaised);
      }
      // One failed delete gives one dialog, whichever of the writes was refused.
      ASSERT_EQ(shown.size(), 1u);
      EXPECT_NE(shown[0].find(c.failure), String::npos) << ToUtf8(shown[0]);
      EXPECT_TRUE(codes->Findkey({S(u"501")}));
      // With refused at 1 the ledger row's own delete had already gone through when the code's
      // write failed, so this holds only if that first step is undone.
      EXPECT_EQ(AccountTypesLeft(), before);
    }
    // With no write refused the delete succeeds. It acts on the row that the last Findkey in the
    // loop stopped at.
    codes->Delete();
  }
  DialogLogProc = nullptr;
}

// A code is kept while pay slip lines of its own type use it or when it is a system code. Code 512
// exists in both tables, but its single line has type 1, so the pension code is refused and the
// general one may go.
TEST_F(PayCodeDeletes, ACodeOnAPaySlipOrOfTheSystemStays) {
  AddPlainRow(IDTABLEPRGENERALPAYMENTCODES, {{u"Code", S(u"510")}});
  AddPlainRow(IDTABLEPRGENERALPAYMENTCODES, {{u"Code", S(u"511")}});
  AddPlainRow(IDTABLEPRGENERALPAYMENTCODES, {{u"Code", S(u"512")}});
  AddPlainRow(IDTABLEPRGENERALPAYMENTCODES,
              {{u"Code", S(u"513")}, {u"SystemCode", Variant::Boolean(true)}});
  AddPlainRow(IDTABLEPRPENLABPAYMENTCODES, {{u"Code", S(u"512")}});
  // 510 on an open slip, 511 on a posted one; 512 only as a pension code's line.
  AddPlainRow(IDTABLEPRPAYSLIPLINE, {{u"HeadId", I(1)}, {u"SequenceNumber", I(1)},
                                     {u"PaymentCode", S(u"510")}, {u"TypeOfPaymentCode", S(u"0")}});
  AddPlainRow(IDTABLEPRPOSTEDPAYSLIPLINE,
              {{u"HeadId", I(1)}, {u"SequenceNumber", I(1)}, {u"PaymentCode", S(u"511")},
               {u"TypeOfPaymentCode", S(u"0")}});
  AddPlainRow(IDTABLEPRPOSTEDPAYSLIPLINE,
              {{u"HeadId", I(1)}, {u"SequenceNumber", I(2)}, {u"PaymentCode", S(u"512")},
               {u"TypeOfPaymentCode", S(u"1")}});
  struct Case {
    const char* name;
    bool general;
    const char16_t* code;
    const char16_t* refusal;  // empty: may go
  };
  const Case cases[] = {
      {"on an open slip", true, u"510", u"Launaliður 510 hefur verið notaður. Ekki hægt að fella. #3043098"},
      {"on a posted slip", true, u"511", u"#3043098"},
      {"a general code on no slip", true, u"512", u""},
      {"a pension code on a slip", false, u"512", u"#3043098"},
      {"a system code", true, u"513",
       u"Launaliður 513 er kerfisliður sem má ekki fella. #3043096"},
  };
  auto general = Open<TTablePrGeneralPaymentCode>();
  auto pension = Open<TTablePrPenLabPaymentCode>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TvqTable& codes = c.general ? static_cast<TvqTable&>(*general) : *pension;
    codes.SetIndexNumber(1);
    ASSERT_TRUE(codes.Findkey({S(c.code)}));
    String why;
    // CanDelete must answer true exactly when no refusal is expected. It is only asked here and
    // nothing is deleted, so the codes remain for the steps below.
    EXPECT_EQ(codes.CanDelete(why), *c.refusal == 0);
    if (*c.refusal != 0) {
      EXPECT_NE(why.find(c.refusal), String::npos) << ToUtf8(why);
    }
  }
  // A type change of a code on a pay slip is refused too.
  general->SetIndexNumber(1);
  ASSERT_TRUE(general->Findkey({S(u"510")}));
  // Code 510 is the one on the open slip, and any new type will do to set off the check.
  general->Edit();
  general->vqFieldByName(u"PaymentCodeType")->SetAsInteger(4);
  EXPECT_NE(Refusal(*general).find(u"Launaliður 510 hefur verið notaður. Þá má ekki breyta um tegund. #3043105"),
            String::npos);
  general->Cancel();
  // A look-up that cannot read the lines does not let the code go.
  ASSERT_TRUE(DeleteFileAt(
      ResolvePath(database->DataCompanyFileNamePath(u"ALFA", IDTABLEPRPOSTEDPAYSLIPLINE, false))));
  ASSERT_TRUE(general->Findkey({S(u"512")}));
  String why;
  // The same general code 512 could go a moment ago. A look-up that did not finish must not count
  // as proof that the code is unused.
  EXPECT_FALSE(general->CanDelete(why));
  EXPECT_NE(why.find(u"Leit að launalið 512 í launaseðlalínum kláraðist ekki. Því er ekki hægt að fella. #3043097"),
            String::npos)
      << ToUtf8(why);
  general->Edit();
  general->vqFieldByName(u"PaymentCodeType")->SetAsInteger(4);
  // 512 is a pension code too: the collected messages hold both.
  const String refusal = CollectedRefusal(*general).text;
  EXPECT_NE(refusal.find(u"Leit að launalið 512 í launaseðlalínum kláraðist ekki. Því er ekki "
                         u"leyft að breyta um tegund. #3043104"),
            String::npos)
      << ToUtf8(refusal);
  general->Cancel();
}

}  // namespace
}  // namespace brennic::test
