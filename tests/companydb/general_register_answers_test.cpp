// The answers of the general registers over the sample's table files: the names of what an
// activity links to as a donation supporter or a campaign, report numbers by name and form type,
// a counted batch's text, and whether a report has a stored layout, a module has a budget for a
// year and a time-clock rule has a line.
#include <gtest/gtest.h>

#include "companydb/answers.h"
#include "companydb/generated/cr_tables.h"
#include "companydb/generated/do_tables.h"
#include "companydb/planned_company_fixture.h"
#include "foundation/packed_dates.h"
#include "support/field_values.h"
#include "support/plain_table.h"
#include "support/raised_message.h"

namespace brennic::test {
namespace {

using test_support::I;
using test_support::S;

// Writes one set of rows in the constructor and asks all the questions from a single table of
// cases. Supporters and campaigns go in through their table classes, the other rows through Plain.
// Most groups of rows hold a near miss beside the match, such as a second form type, a blob row
// without a report or a line of another rule, so a lookup that compares too few keys gives a wrong
// answer.
class GeneralRegisterAnswers : public PlannedCompanyTest {
 protected:
  GeneralRegisterAnswers()
      : PlannedCompanyTest({u"DOSUPPRT", u"DOGADS",   u"DOFUNDS",  u"DOGROUPS", u"CRCAMPGN",
                            u"GEREPORT", u"GEREBLOB", u"GEBUDGH",  u"GEBUDGL",  u"GERULEH",  u"GERULEL",
                            u"RECMHEAD", u"GEDEFREC", u"USERS",    u"CURHEADS"}) {
    TvqDefaultDatabase& db = *database;
    // The blanks after the surname and before the first name are there to be trimmed; left in,
    // they would show up around the comma of the joined name.
    InsertRowInto(tables::DoSupporterTable(db),
                  {{u"IdNumber", S(u"10")},
                   {u"SurName", S(u"Jónsdóttir ")},
                   {u"FirstName", S(u" Anna")},
                   {u"MiddleName", S(u"Lilja")},
                   {u"Title", S(u"dr.")}});
    InsertRowInto(tables::DoSupporterTable(db), {{u"IdNumber", S(u"11")}, {u"SurName", S(u"Hansen")}});
    InsertRowInto(tables::CRCampaignTable(db),
                  {{u"CampaignId", I(5)}, {u"Description", S(u"Vorherferð")}});
    // Two reports of one name, told apart by their form type; the blob rows of the first and of
    // a report that is not there.
    for (const auto& [number, formType] : {std::pair{11, 1}, std::pair{12, 2}}) {
      // Report 11 has form type 1 and report 12 has form type 2, so a lookup by name alone has two
      // candidates and answers with 11.
      Plain(u"GEREPORT", {{u"Number", I(number)}, {u"Name", S(u"Yfirlit")}, {u"FormType", I(formType)}});
    }
    for (const int32_t report : {11, 13}) {
      Plain(u"GEREBLOB", {{u"ReportNumber", I(report)}, {u"RecCounter", I(1)}});
    }
    // The year is stored as text, while the lookup is given the number 2024 and has to convert it
    // before it compares.
    Plain(u"GEBUDGH", {{u"ModuleID", I(3)}, {u"BudgetYear", S(u"2024")}, {u"BudgetCode", S(u"A")}});
    // Lines refer to their rule by record id, but the lookup is given the rule's code, so it must
    // find the head first and then the line under it.
    const int32_t r1 = Plain(u"GERULEH", {{u"IdCode", S(u"R1")}});
    const int32_t r2 = Plain(u"GERULEH", {{u"IdCode", S(u"R2")}});
    // Both lines have sequence number 1 under different heads. Asking for R1 with L2 must
    // therefore fail, although a line L2 exists.
    Plain(u"GERULEL", {{u"HeadId", I(r1)}, {u"SequenceNumber", I(1)}, {u"IdCode", S(u"L1")}});
    Plain(u"GERULEL", {{u"HeadId", I(r2)}, {u"SequenceNumber", I(1)}, {u"IdCode", S(u"L2")}});
    struct Batch {
      const char16_t* number;
      uint32_t paid, posted;
    };
    // A date of 0 means the step has not happened: B1 is paid and posted, B2 is posted only, and
    // B3 is neither.
    for (const Batch& b : {Batch{u"B1", PackDateRec(2024, 5, 2), PackDateRec(2024, 5, 1)},
                           Batch{u"B2", 0, PackDateRec(2024, 5, 1)}, Batch{u"B3", 0, 0}}) {
      // The text adds the deposit codes in pairs: 1 + 2 gives 3 for Plast, 3 + 4 gives 7 for Ál
      // and 5 + 6 gives 11 for Gler, while code 0 stands alone as 9. The total of 40 is shown as
      // stored; the counts themselves add up to 33.
      Plain(u"RECMHEAD", {{u"BatchNumber", S(b.number)},
                          {u"PayDate", I(static_cast<int32_t>(b.paid))},
                          {u"PostedToVq", I(static_cast<int32_t>(b.posted))},
                          {u"RcDepositCode0", I(9)},
                          {u"RcDepositCode1", I(1)},
                          {u"RcDepositCode2", I(2)},
                          {u"RcDepositCode3", I(3)},
                          {u"RcDepositCode4", I(4)},
                          {u"RcDepositCode5", I(5)},
                          {u"RcDepositCode6", I(6)},
                          {u"RcNotAccepted", I(1)},
                          {u"RcNotReadable", I(2)},
                          {u"RcTotal", I(40)}});
    }
  }
  // A row written without its class's rules; its RecordId.
  int32_t Plain(const char16_t* file, FieldValues values) {
    return InsertRowInto(*OpenPlainTable(database.get(), file), values);
  }
};

TEST_F(GeneralRegisterAnswers, EachAnswersAsItsRuleSays) {
  TvqDefaultDatabase& db = *database;
  // Shared by the three stored batches, whose expected texts differ just in the status put in
  // front.
  const String counts =
      u" Plast: 3 Ál: 7 Gler: 11 No deposit: 9     Óþekkt strikamerki: 1     Skemmdar umbúðir: "
      u"2    Samtals: 40";
  // The first argument of GeActivityLinkName picks the register: 7 reads the supporters and 8 the
  // campaigns. The link number comes as text in both, so campaign 5 is asked for as "5".
  const Case cases[] = {
      {"a supporter: surname, comma, first and middle name and title, blanks trimmed",
       [&] { return db.GeActivityLinkName(7, u"10"); }, u"Jónsdóttir, Anna Lilja dr."},
      {"a supporter with a surname alone has no comma",
       [&] { return db.GeActivityLinkName(7, u"11"); }, u"Hansen"},
      {"a missing supporter", [&] { return db.GeActivityLinkName(7, u"12"); }, u""},
      {"a campaign", [&] { return db.GeActivityLinkName(8, u"5"); }, u"Vorherferð"},
      {"report numbers: any form type, form type 2, a form type no report has, a missing name",
       [&] {
         // A form type of -1 matches any report of the name. Form type 5 and the unknown name both
         // give 0, so a caller can't tell from the number which of the two was missing.
         return IntToStr(db.GeReportNumber(u"Yfirlit", -1)) + u"|" +
                IntToStr(db.GeReportNumber(u"Yfirlit", 2)) + u"|" +
                IntToStr(db.GeReportNumber(u"Yfirlit", 5)) + u"|" +
                IntToStr(db.GeReportNumber(u"Annað", -1));
       },
       u"11|12|0|0"},
      {"a paid batch that was also posted shows the paid status alone",
       [&] { return db.BatchNumberInfo(u"B1"); }, u" --> GREITT <-- " + counts},
      {"a posted batch", [&] { return db.BatchNumberInfo(u"B2"); }, u" -> FLUTT <- " + counts},
      {"a batch neither posted nor paid", [&] { return db.BatchNumberInfo(u"B3"); }, counts},
      {"a missing batch", [&] { return db.BatchNumberInfo(u"B9"); }, u""},
      // Report 12's nearest blob row is report 13's; report 13 has rows but no report.
      {"stored layouts of reports 11, 12, 13",
       [&] {
         return Answer(db.GeReportBlobExists(11)) + Answer(db.GeReportBlobExists(12)) +
                Answer(db.GeReportBlobExists(13));
       },
       u"TrueFalseFalse"},
      {"budgets of module 3 for 2024, of module 4 for 2024, of module 3 for 2025",
       [&] {
         // The second and third questions each change one key of the stored budget, so both the
         // module and the year have to match.
         return Answer(db.GEBudgetExists(2024, 3, false)) +
                Answer(db.GEBudgetExists(2024, 4, false)) +
                Answer(db.GEBudgetExists(2025, 3, false));
       },
       u"TrueFalseFalse"},
      {"rule lines: its own, another rule's, a missing one, one of a missing rule",
       [&] {
         // With false as the last argument a missing rule and a missing line both answer False;
         // the two cases after this one pass true and get a different message for each.
         return Answer(db.GeRuleLineExists(u"R1", u"L1", false)) +
                Answer(db.GeRuleLineExists(u"R1", u"L2", false)) +
                Answer(db.GeRuleLineExists(u"R1", u"L9", false)) +
                Answer(db.GeRuleLineExists(u"R9", u"L1", false));
       },
       u"TrueFalseFalseFalse"},
      {"a missing rule line raises with the rule and line",
       [&] { return RaisedMessage([&] { db.GeRuleLineExists(u"R1", u"L9", true); }); },
       u"Stimpilklukkuregla lína \"R1 - L9\" er ekki til."},
      {"a missing rule raises as the rule",
       [&] { return RaisedMessage([&] { db.GeRuleLineExists(u"R9", u"L1", true); }); },
       u"Stimpilklukkuregla \"R9\" er ekki til."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.run(), c.expected);
  }
}

}  // namespace
}  // namespace brennic::test
