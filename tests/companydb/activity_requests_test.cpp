// Activity links, job requests and the project codes of a small company: the name of what an
// activity is linked to, the project transactions that keep a job request from being deleted,
// the text of a journal line type, and the links made between a job and its phases.
#include <gtest/gtest.h>

#include <functional>

#include "companydb/answers.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/generated/pj_tables.h"
#include "companydb/planned_company_fixture.h"
#include "db/enum_values.h"
#include "db/table/table.h"
#include "db/field/field.h"
#include "platform/numbers.h"
#include "platform/string_functions.h"
#include "support/field_values.h"
#include "support/raised_message.h"

namespace brennic::test {
namespace {

using test_support::S;
using test_support::I;
using R = TComboBox_GeRequestType;

// Employee E1 Jón; job requests R1 (with a project transaction) and R2, other request R3; job
// J1 and phase P1.
class ActivityRequests : public PlannedCompanyTest {
 protected:
  // The rows are inserted in the constructor, so they stand before the test body runs. The test
  // reads them through the same database object.
  ActivityRequests()
      : PlannedCompanyTest({u"GEEMPL",   u"USERS",    u"GEREQUES", u"PJTRANS",  u"PJJBAL",
                            u"PJTAXCOD", u"INTRANS",  u"CURHEADS", u"INITEMS",  u"INCPWH",
                            u"PJJLINE",  u"PJPJLINE", u"PJJOB",    u"PJPHASES", u"PJJOBPHA",
                            u"GEDEFREC", u"NATION",   u"GEMEMO",   u"GEMEMOHE", u"GEMEMOLI",
                            u"GELINKS"}) {
    TvqDefaultDatabase& db = *database;
    InsertRowInto(tables::GeEmployeeTable(db), {{u"Number", S(u"E1")}, {u"Name", S(u"Jón")}});
    // Only the first pair spells out its type. The list's element type is deduced from it, and the
    // other braces convert to it.
    for (const auto& [type, id] : {std::pair{R::_cbRequestTypeJob, u"R1"},
                                   {R::_cbRequestTypeJob, u"R2"},
                                   {R::_cbRequestTypeOther, u"R3"}}) {
      // The id is stored as the description too, which is why the name of job request R2 is
      // expected to be "R2".
      InsertRowInto(tables::GeRequestTable(db),
                    {{u"RequestType", I(static_cast<int32_t>(type))}, {u"RequestId", S(id)},
                     {u"Description", S(id)}});
    }
    // Only the row is needed, not the balances and journal lines its class's save keeps.
    TvqTable transactions;
    // File name, path, company flag and database are set before Open, and the row is inserted
    // after it.
    transactions.SetTableName(u"PJTRANS.DAT");
    transactions.SetDatapath(u"COMPANY");
    transactions.UseCompany = true;
    transactions.SetDatabase(&db);
    transactions.Open();
    // R1 gets the one transaction, so the question whether a request has any answers True for R1
    // and False for R2 and R3.
    InsertRowInto(transactions, {{u"JobRequestId", S(u"R1")}});
    // J1 and P1 start without a link between them, so the link count is 0 until a case makes one.
    InsertRowInto(tables::PjJobTable(db), {{u"Number", S(u"J1")}});
    InsertRowInto(tables::PjPhaseTable(db), {{u"PhaseId", S(u"P1")}, {u"Description", S(u"Grunnur")}});
  }
  // The number of job-phase links, then each as " job/phase description".
  String PhaseLinks() {
    // The count comes first, so an empty table still gives "0" and one link gives "1 J1/P1
    // Grunnur". Only the job number is trimmed.
    TvqTable& links = tables::PjJobPhaseLink(*database);
    String seen = IntToStr(links.GetRealRecordCount());
    for (links.First(); !links.Eof(); links.Next()) {
      seen += u" " + Trim(links.vqFieldByName(u"JobNumber")->GetAsString()) + u"/" +
              links.vqFieldByName(u"PhaseId")->GetAsString() + u" " +
              links.vqFieldByName(u"Description")->GetAsString();
    }
    return seen;
  }
  // Asks for R1, then R2, with no separator: "TrueFalse" means R1 is still there and R2 is gone.
  String Requests() {
    TvqDefaultDatabase& db = *database;
    return Answer(db.GeRequestExists(R::_cbRequestTypeJob, u"R1", false)) +
           Answer(db.GeRequestExists(R::_cbRequestTypeJob, u"R2", false));
  }
};

TEST_F(ActivityRequests, LinksRequestsAndProjectCodesAnswerAsTheirRulesSay) {
  TvqDefaultDatabase& db = *database;
  String dayTime;
  // The expected text is read from the enumeration instead of being written here. It must be
  // filled before the table below, which copies it.
  EnumValueText(61, 0, false, dayTime, true);
  // Hides the Case of answers.h within this test.
  struct Case {
    const char* what;
    std::function<String()> answer;
    String expected;
  };
  // The cases run from top to bottom on the same rows, so their order counts: R2 is named before
  // it is deleted, and the links are counted as 0 before one is made.
  const Case cases[] = {
      {"an activity linked to an employee (type 4), to type 0 and to type 9",
       [&] {
         // Types 0 and 9 give an empty name for the same key, leaving just the two bars after
         // "Jón".
         return db.GeActivityLinkName(4, u"E1") + u"|" + db.GeActivityLinkName(0, u"E1") + u"|" +
                db.GeActivityLinkName(9, u"E1");
       },
       u"Jón||"},
      {"a job request's name, a job request with and without transactions, another request",
       [&] {
         return db.PjJobRequestName(u"R2") +
                Answer(db.GeRequestHasTransactions(R::_cbRequestTypeJob, u"R1")) +
                Answer(db.GeRequestHasTransactions(R::_cbRequestTypeJob, u"R2")) +
                Answer(db.GeRequestHasTransactions(R::_cbRequestTypeOther, u"R3"));
       },
       u"R2TrueFalseFalse"},
      {"a job request with a transaction is not deleted",
       [&] {
         // The message is kept in a local because the operands of + have no fixed order:
         // Requests() could otherwise read the rows before the delete was tried.
         const String raised =
             RaisedMessage([&] { db.DeleteGeJobRequests(R::_cbRequestTypeJob, u"R1"); });
         return raised + Requests();
       },
       u"Verkbókun á sér hreyfingar og því má ekki fella hana!TrueTrue"},
      {"a missing request is no error; one without transactions goes",
       [&] {
         // R9 has no row. An exception from either call would leave the lambda and fail the test,
         // so reaching the return shows that neither raised.
         db.DeleteGeJobRequests(R::_cbRequestTypeJob, u"R9");
         db.DeleteGeJobRequests(R::_cbRequestTypeJob, u"R2");
         return Requests();
       },
       u"TrueFalse"},
      {"day time while overtime is not entered in journals",
       [&] { return db.PjJobTypeDescription(0, false); }, u"Vinna"},
      {"day time while it is",
       [&] {
         // The setting is on for this one call and goes back to 0 before returning, so later cases
         // do not see it.
         db.SetGeCtrlNumber(15, 1);
         const String text = db.PjJobTypeDescription(TComboBox_PjJournalLineType::_cbDayTime, false);
         db.SetGeCtrlNumber(15, 0);
         return text;
       },
       dayTime},
      {"a link of a missing job is not made",
       [&] {
         const String made = Answer(db.CreatePJJobPhaseLink(u"J9", u"P1"));
         return made + PhaseLinks();
       },
       u"False0"},
      {"a link of a job and its phase takes the phase's description",
       [&] {
         // The call passes no description, so "Grunnur" in the answer can only come from the phase
         // row.
         const String made = Answer(db.CreatePJJobPhaseLink(u"J1", u"P1"));
         return made + PhaseLinks();
       },
       u"True1 J1/P1 Grunnur"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.answer(), c.expected) << c.what;
}

}  // namespace
}  // namespace brennic::test
