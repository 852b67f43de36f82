// The validation of a purchase invoice line: the account and its posting rules for booking, the
// sub-ledger of the line type always, and the amount and text of every line.
#include <gtest/gtest.h>

#include <vector>

#include "support/pinned_clock.h"
#include "support/scoped_country.h"
#include "tables/ap_invoice_heads_fixture.h"
#include "tables/control_settings.h"

namespace brennic::test {
namespace {

// GoogleTest builds this fixture anew for each test, but the cases inside one test share its
// database, head and line table. The constructor therefore stores what stays fixed, and
// ValidateLine must leave nothing of its own line behind for the next case.
class APInvoiceLineValidation : public APInvoiceHeadsTest {
 protected:
  // Noon on 10 May 2024, which lies inside the one accounting period added below.
  APInvoiceLineValidation() : clock(EncodeDate(2024, 5, 10) + 0.5) {
    Add(IDTABLEGEACCOUNTPERIODS, {{u"PeriodId", S(u"2024")},
                                  {u"FromDate", Variant::UInt32(PackDateRec(2024, 1, 1))},
                                  {u"ToDate", Variant::UInt32(PackDateRec(2024, 12, 31))}});
    Add(IDTABLEGETAXCODES, {{u"Number", S(u"S")}, {u"TaxType", I(0)}, {u"Percent", D(24)},
                            {u"ValidFromDate", Variant::UInt32(PackDateRec(2000, 1, 1))}});
    // The accounts differ in one trait each: 4000 is plain and serves as the default of
    // ValidateLine, 4010 is closed, 4020 has DirectPosting set and 4030 carries VAT code S. A case
    // changes the trait under test by naming another account.
    Add(IDTABLEGLCHARTOFACCOUNTS, {{u"Number", S(u"4000")}});
    Add(IDTABLEGLCHARTOFACCOUNTS, {{u"Number", S(u"4010")}, {u"LedgerClosed", Variant::Boolean(true)}});
    Add(IDTABLEGLCHARTOFACCOUNTS, {{u"Number", S(u"4020")}, {u"DirectPosting", Variant::Boolean(true)}});
    Add(IDTABLEGLCHARTOFACCOUNTS, {{u"Number", S(u"4030")}, {u"TaxCode", S(u"S")}});
    Add(IDTABLEARCUSTOMERS, {{u"Number", Variant::Str(Right12(u"C1"))}, {u"Blocked", Variant::Boolean(true)}});
    // Job lines name E1 as their PjEmployer, while the approver case names E9, which is not added
    // here.
    Add(IDTABLEGEEMPLOYEES, {{u"Number", Variant::Str(Right12(u"E1"))}});
    AddVendor(u"V1", {});
    // The input schemes and the record breakdowns share one file, told apart by HeadType.
    auto schemeHeads = database->Factory(IDTABLEGLINPUTSCHEMESHEADS, u"COMPANY");
    // Both rows go into the same table, so the ids kept here differ only in the HeadType behind
    // them. That lets a case offer an id that exists but is of the wrong kind.
    breakdown = InsertRowInto(*schemeHeads, {{u"Code", S(u"SK1")}, {u"HeadType", I(1)}});
    inputScheme = InsertRowInto(*schemeHeads, {{u"Code", S(u"IS1")}, {u"HeadType", I(0)}});
    heads = OpenHeads();
    heads->Insert();
    heads->AssignValueNoChangeEvent(heads->Obj()->Vendor(), Variant::Str(Right12(u"V1")));
    heads->Post();
    // The head is posted before the line table is attached, so the lines are inserted under a
    // stored head.
    lines = database->Factory<TTableAPInvoiceLine>();
    heads->ActiveDetail(lines.get());
  }
  // Detaches the line table while both tables still exist. The members are then destroyed in
  // reverse order of declaration, lines before heads.
  ~APInvoiceLineValidation() override { heads->ActiveDetail(nullptr); }

  // A new expense line of 100 on account 4000, with the values after it; what Validate says.
  ValidationOutcome ValidateLine(const Row& values, bool booking) {
    lines->Insert();
    // These values make a line that passes even for booking, so a message in a case comes from the
    // values that the case changes.
    const Row complete = {{u"Account", S(u"4000")}, {u"CurAmount", D(100)},
                          {u"Text", S(u"Lína")}, {u"InvoiceDate", I(kMay10)}};
    // The order matters: the defaults are written first and the case's values over them. With
    // {Account, 4010} the account is set to 4000 and then to 4010, while amount, text and date
    // keep their defaults.
    for (const Row* row : {&complete, &values}) {
      for (const auto& [field, value] : *row) {
        // Assigned without the change event, so the validation sees the values as the case states
        // them and not what a field's reaction would make of them.
        lines->AssignValueNoChangeEvent(lines->vqFieldByName(field), value);
      }
    }
    // The flag belongs to the line table, which the next call uses again, so it is set just before
    // the validation and cleared after it.
    lines->SetValidateForInvoiceBooking(booking);
    ValidationOutcome outcome = ValidateRow(*lines);
    lines->SetValidateForInvoiceBooking(false);
    // Drops the inserted line without posting it, so no line is stored and the next call can
    // insert afresh.
    lines->Cancel();
    return outcome;
  }

  // Declared first, so the time is pinned before the tables below are opened and the clock is
  // destroyed after them.
  test_support::PinnedClock clock;
  int32_t breakdown = 0, inputScheme = 0;
  std::unique_ptr<TTableAPInvoiceHead> heads;
  std::unique_ptr<TTableAPInvoiceLine> lines;
};

TEST_F(APInvoiceLineValidation, EachRuleOfALine) {
  const struct {
    const char* name;
    Row values;
    bool booking;
    // The whole list is compared, so count and order matter as well: a date of 0 must give 72 and
    // then 73, and a second message beside 234 for the blocked customer would fail that case. An
    // empty list means that the line passes.
    std::vector<String> messages;
  } cases[] = {
      {"a complete line", {}, true, {}},
      {"without booking a closed account passes", {{u"Account", S(u"4010")}}, false, {}},
      {"for booking it does not", {{u"Account", S(u"4010")}}, true, {Coded(9)}},
      {"a missing account is refused either way", {{u"Account", S(u"4999")}}, false, {Coded(4)}},
      {"a VAT line on a direct-posting account", {{u"Account", S(u"4020")}, {u"LineType", I(1)}},
       true, {}},
      {"an entered line on it", {{u"Account", S(u"4020")}}, true, {Coded(10)}},
      {"no account for booking", {{u"Account", S(u"")}}, true,
       {u"Bókhaldslykill má ekki vanta"}},
      {"a blocked customer: no ledger-code check follows",
       {{u"InvoiceLineType", I(5)}, {u"SubAccount", Variant::Str(Right12(u"C1"))}}, false,
       {Coded(234)}},
      {"an unknown vendor", {{u"InvoiceLineType", I(6)}, {u"SubAccount", S(u"V9")}}, false,
       {Coded(8)}},
      {"an unknown asset", {{u"InvoiceLineType", I(4)}, {u"SubAccount", S(u"A9")}}, false,
       {u"Eignin A9 er ekki til í eignaskrá."}},
      {"a booking line needs a date in a period",
       {{u"InvoiceDate", I(0)}}, true, {Coded(72), Coded(73)}},
      {"no amount and no text", {{u"CurAmount", D(0)}, {u"Text", S(u" ")}}, false,
       {Coded(101), Coded(102)}},
      {"an unknown approver", {{u"ApprovedBy", Variant::Str(Right12(u"E9"))}}, false,
       {Coded(121)}},
      {"a record breakdown", {{u"GLBreakDownRecordId", I(breakdown)}}, false, {}},
      {"an input scheme is no record breakdown", {{u"GLBreakDownRecordId", I(inputScheme)}},
       false, {u"Færsluskiptin er ekki til."}},
      {"an unknown record breakdown", {{u"GLBreakDownRecordId", I(inputScheme + 100)}}, false,
       {u"Færsluskiptin er ekki til."}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ValidateLine(c.values, c.booking).messages, c.messages);
  }
}

TEST_F(APInvoiceLineValidation, TheFieldOfEachFailureTakesTheFocusInOrder) {
  ValidationOutcome outcome = ValidateLine({{u"CurAmount", D(0)}, {u"Text", S(u"")}}, false);
  // Amount and text both fail here, and the outcome names the field of the first failure. The
  // amount comes first, as 101 comes before 102 in the case without amount and text.
  EXPECT_EQ(outcome.field, u"CurAmount");
  database->SetGeCtrlNumber(2, 1);
  database->ClearStoreValue();
  // The same default line passes for booking in EachRuleOfALine, so the refusal on Dim1 comes from
  // the control number just set.
  outcome = ValidateLine({}, true);
  EXPECT_EQ(outcome.messages, std::vector<String>{Coded(77)});
  EXPECT_EQ(outcome.field, u"Dim1");
}

// Outside Iceland an account's VAT code stands unless the account lets journals change it.
TEST_F(APInvoiceLineValidation, AnAccountsVatCodeThatMayNotChange) {
  const test_support::ScopedCountry country(u"GB");
  // Leaving the code out counts as a change just as another code does: both differ from the S of
  // account 4030.
  for (const char16_t* own : {u"", u"Z"}) {
    SCOPED_TRACE(ToUtf8(own));
    EXPECT_EQ(ValidateLine({{u"Account", S(u"4030")}, {u"TaxCode", S(own)}}, true).messages,
              std::vector<String>{Coded(346)});
  }
  // The account's own code passes, which shows that the refusal above is for the difference and
  // not for the account.
  EXPECT_TRUE(ValidateLine({{u"Account", S(u"4030")}, {u"TaxCode", S(u"S")}}, true).messages.empty());
}

// The account's rule for the project of a line: a given project must exist and be open, a
// required one given, the account's own one used, a forbidden one left out.
TEST_F(APInvoiceLineValidation, TheAccountsProjectRules) {
  database->SetGeCtrlNumber(kGeDim2, 1);
  database->ClearStoreValue();
  Add(IDTABLEGEDIMENSION2, {{u"Number", S(u"P1")}});
  Add(IDTABLEGEDIMENSION2, {{u"Number", S(u"P2")}, {u"Closed", Variant::Boolean(true)}});
  // The values of Dim2AllowPosting, in the order of the rules named above.
  constexpr int32_t kOptional = 0, kRequired = 1, kTheAccounts = 2, kNotAllowed = 3;
  // P1 is open, P2 is closed and P9 is not added. The checks can add up: under kTheAccounts, P2 is
  // refused both as not being the account's P1 (82) and as closed (89), in that order.
  const struct {
    int32_t rule;
    const char16_t* project;
    std::vector<String> messages;
  } cases[] = {
      {kOptional, u"", {}},
      {kOptional, u"P1", {}},
      {kOptional, u"P9", {Coded(81)}},
      {kOptional, u"P2", {Coded(89)}},
      {kRequired, u"", {Coded(80)}},
      {kRequired, u"P9", {Coded(81)}},
      {kRequired, u"P2", {Coded(89)}},
      {kTheAccounts, u"P1", {}},
      {kTheAccounts, u"P2", {Coded(82), Coded(89)}},
      {kNotAllowed, u"", {}},
      {kNotAllowed, u"P1", {Coded(83)}},
  };
  auto accounts = database->Factory(IDTABLEGLCHARTOFACCOUNTS, u"COMPANY");
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.rule << " " << ToUtf8(c.project));
    accounts->SetIndexNumber(1);
    // On the first pass there is nothing to delete. Later passes remove the previous case's
    // account, so that 4100 exists once, with the rule of this case.
    if (accounts->Findkey({S(u"4100")})) accounts->Delete();
    // The account's own project is P1 in every case, also under the rules that do not ask for it.
    InsertRowInto(*accounts, {{u"Number", S(u"4100")}, {u"Dim2AllowPosting", I(c.rule)},
                              {u"Dim2", S(u"P1")}});
    EXPECT_EQ(ValidateLine({{u"Account", S(u"4100")}, {u"Dim2", S(c.project)}}, true).messages,
              c.messages);
  }
}

// The reference rules of the account, each text naming the account.
TEST_F(APInvoiceLineValidation, TheReferenceRulesOfTheAccount) {
  // Rule 2 ignores case, since "ref" passes against the account's REF. Under rule 5 ten digits are
  // not enough to pass as a kennitala, the Icelandic identity number.
  const struct {
    int32_t rule;
    const char16_t* reference;
    String message;
  } cases[] = {
      {0, u"hvað sem er", u""},
      {1, u"R9", u"Tilvísun verður að vera til í tilvísunartöflu með bókhaldslykli 4100."},
      {2, u"X", u"Tilvísun verður að vera sama og tilvísun REF á bókhaldslykli 4100."},
      {2, u"ref", u""},
      {3, u"X", u"Ekki má skrá tilvísun með bókhaldslykli 4100."},
      {4, u"", u"Nauðsynlegt að skrá tilvísun með bókhaldslykli 4100."},
      {5, u"1234567890", u"Tilvísun verður að vera kennitala með bókhaldslykli 4100."},
      {6, u"J9", u"Tilvísun verður að vera stofnað verknúmer með bókhaldslykli 4100."},
  };
  auto accounts = database->Factory(IDTABLEGLCHARTOFACCOUNTS, u"COMPANY");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rule);
    accounts->SetIndexNumber(1);
    if (accounts->Findkey({S(u"4100")})) accounts->Delete();
    InsertRowInto(*accounts, {{u"Number", S(u"4100")}, {u"RefAllowPosting", I(c.rule)},
                              {u"Reference", S(u"REF")}});
    const ValidationOutcome outcome =
        ValidateLine({{u"Account", S(u"4100")}, {u"Reference", S(c.reference)}}, true);
    // An empty text stands for no message, so it must become an empty list; a list holding one
    // empty string would not equal it.
    EXPECT_EQ(outcome.messages,
              c.message.empty() ? std::vector<String>{} : std::vector<String>{c.message});
  }
}

// A job or job-request line is refused for the status of its job, named once in the text.
TEST_F(APInvoiceLineValidation, AJobLineIsRefusedForTheStatusOfItsJob) {
  // Only the first element spells out std::pair; the braces after it take their type from it.
  for (const auto& [job, status] : {std::pair{u"J0", 0}, {u"J1", 1}, {u"J3", 3}}) {
    Add(IDTABLEPJJOB, {{u"Number", S(job)}, {u"JobStatus", I(status)}});
  }
  // The request leads to its job: a line of type 7 on R3 is refused because JobNumber is J3, whose
  // status is 3.
  Add(IDTABLEGEREQUEST, {{u"RequestType", I(1)}, {u"RequestId", S(u"R3")}, {u"JobNumber", S(u"J3")}});
  Add(IDTABLEINITEMS, {{u"ItemCode", S(u"VINNA")}, {u"ItemClass", I(5)}});
  const String notStarted = u"Óleyfilegt að skrá á verk með stöðu \"Ekki hafið\"";
  const String finished = u"Óleyfilegt að skrá á verk með stöðu \"Lokið\"";
  const struct {
    int32_t lineType;
    const char16_t* subAccount;
    std::vector<String> messages;
  } cases[] = {{3, u"J0", {notStarted}}, {3, u"J1", {}}, {3, u"J3", {finished}},
               {7, u"R3", {finished}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(ToUtf8(c.subAccount));
    // Employer, item and amount are filled in so that the job's status alone decides; the J1 case
    // passes with the same values.
    const ValidationOutcome outcome =
        ValidateLine({{u"InvoiceLineType", I(c.lineType)}, {u"SubAccount", S(c.subAccount)},
                      {u"PjEmployer", Variant::Str(Right12(u"E1"))}, {u"PjItemCode", S(u"VINNA")},
                      {u"PjAmount", D(50)}},
                     false);
    EXPECT_EQ(outcome.messages, c.messages);
  }
}

// The phase and task of a job line: a job that asks for them refuses a line without, an unknown
// one is refused; neither is looked at where the company does not use them.
TEST_F(APInvoiceLineValidation, AJobLineIsRefusedForThePhaseAndTaskItsJobAsksFor) {
  // J1 asks for neither phase nor task, so the unknown P9 and T9 on it are refused for not
  // existing and not under a rule that requires them.
  Add(IDTABLEPJJOB, {{u"Number", S(u"J1")}, {u"JobStatus", I(1)}});
  Add(IDTABLEPJJOB, {{u"Number", S(u"J2")},
                     {u"JobStatus", I(1)},
                     {u"PhaseRequired", Variant::Boolean(true)},
                     {u"TaskRequired", Variant::Boolean(true)}});
  Add(IDTABLEPJPHASES, {{u"PhaseId", S(u"P1")}});
  Add(IDTABLEPJTASKS, {{u"TaskId", S(u"T1")}});
  Add(IDTABLEINITEMS, {{u"ItemCode", S(u"VINNA")}, {u"ItemClass", I(5)}});
  // PERSISTENT: the control numbers that show phases and tasks.
  constexpr int32_t kPhasesShown = 19, kTasksShown = 20;
  const String phaseRequired = u"Nauðsynlegt að skrá verkþátt á verkdagbókarlínu";
  const String taskRequired = u"Nauðsynlegt að skrá verklið á verkdagbókarlínu";
  const struct {
    const char* name;
    const char16_t* job;
    const char16_t* phase;
    const char16_t* task;
    // Switches both control numbers together. Each case that gives a message has a twin with the
    // same line and this off, which must pass.
    bool shown;
    std::vector<String> messages;
  } cases[] = {
      {"both given", u"J2", u"P1", u"T1", true, {}},
      {"neither given, the job asks for both", u"J2", u"", u"", true, {phaseRequired, taskRequired}},
      {"neither given, the company does not use them", u"J2", u"", u"", false, {}},
      {"neither given, the job does not ask", u"J1", u"", u"", true, {}},
      {"both unknown", u"J1", u"P9", u"T9", true, {u"Verkþáttur ekki til", u"Verkliður ekki til"}},
      {"both unknown, the company does not use them", u"J1", u"P9", u"T9", false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Set on every pass, because the numbers stay in the database from one case to the next.
    database->SetGeCtrlNumber(kPhasesShown, c.shown ? 1 : 0);
    database->SetGeCtrlNumber(kTasksShown, c.shown ? 1 : 0);
    const ValidationOutcome outcome = ValidateLine(
        {{u"InvoiceLineType", I(3)}, {u"SubAccount", S(c.job)}, {u"PjPhaseId", S(c.phase)},
         {u"PjTaskId", S(c.task)}, {u"PjEmployer", Variant::Str(Right12(u"E1"))},
         {u"PjItemCode", S(u"VINNA")}, {u"PjAmount", D(50)}},
        false);
    EXPECT_EQ(outcome.messages, c.messages);
  }
}

}  // namespace
}  // namespace brennic::test
