// The project switches, jobs made for customers, job-family numbers and project journal totals.
#include <gtest/gtest.h>

#include "companydb/generated/ar_tables.h"
#include "companydb/generated/pj_tables.h"
#include "companydb/planned_company_fixture.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "platform/string_functions.h"
#include "records/definitions/generated/ar_records.h"
#include "tables/ar/customer_table.h"

namespace brennic {
namespace {

using test::InsertRowInto;

// Most tests call a service and then look at the database's own tables, the ones the service works
// with, so cursor position, index and state left behind can be checked along with the stored rows.
class ProjectServices : public test::PlannedCompanyTest {
 protected:
  ProjectServices()
      : PlannedCompanyTest({u"PJJOB", u"ARCUST", u"USERS", u"PJJHEAD", u"PJJLINE", u"GEDEFREC",
                          u"GEEMPL", u"GEMEMO", u"PJTAXCOD", u"INTRANS", u"CURHEADS",
                          u"INITEMS", u"INCPWH"}) {}

  // Only the number is filled, which is all the search for the next number needs.
  void Job(const String& number) {
    InsertRowInto(tables::PjJobTable(*database), {{u"Number", Variant::Str(number)}});
  }
  int32_t JobCount() { return tables::PjJobTable(*database).GetRealRecordCount(); }
};

TEST_F(ProjectServices, TheNextNumberOfAJobFamilyFollowsItsLastNumberAtOrBeforeTheHighest) {
  struct Case {
    const char* asked;
    std::vector<const char16_t*> jobs;  // added before asking
    const char16_t* expected;
  };
  // Jobs stay in the file from one case to the next. Q-0001 sorts after P-9999 and is not of the
  // family, so numbering starts at 1. P-5 is the last before P-9999 but has another length, so it
  // is not continued.
  const Case cases[] = {
      {"no job of the family", {u"Q-0001"}, u"P-0001"},
      {"after two jobs", {u"P-0001", u"P-0002"}, u"P-0003"},
      {"a number of another length before the key", {u"P-5"}, u"P-0001"},
      {"after the highest sequence", {u"P-9999"}, u"P-10000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.asked);
    for (const char16_t* job : c.jobs) Job(job);
    // The highest sequence also gives the width: 2 is followed by 0003, with four digits. After
    // 9999 the number simply grows to 10000.
    EXPECT_EQ(database->GenerateJobNumberWithSeq(u"P", u"-", u"9999"), c.expected);
  }
  // P-10000 sorts before P-9999, so the search finds P-9999 again: the numbers that exist are
  // passed over.
  Job(u"P-10000");
  EXPECT_EQ(database->GenerateJobNumberWithSeq(u"P", u"-", u"9999"), u"P-10001");
  Job(u"P-10001");
  // The search again lands on P-9999. 10000 and 10001 are both taken by now, so 10002 is the first
  // free number.
  EXPECT_EQ(database->GenerateJobNumberWithSeq(u"P", u"-", u"9999"), u"P-10002");
}

TEST_F(ProjectServices, ANewJobIsBilledToItsCustomerAndAnExistingNumberIsPassedOver) {
  // Obj() is called on the customer class, so the general table has to be cast. A cast to a
  // reference throws std::bad_cast if the table is of another class, and the test then stops here.
  auto& customers = dynamic_cast<TTableARCustomer&>(tables::ARCustomerTable(*database));
  InsertRowInto(customers, {{u"Number", Variant::Str(u"C1")}, {u"Name", Variant::Str(u"Anna")}});
  ASSERT_TRUE(database->CustomerExists(u"C1", false));
  // This refers to the object the customer table holds and is no copy, so the table must stay on
  // C1 while the jobs are made.
  const ARCustomerObject& customer = *customers.Obj();
  // With number and name empty the job takes both from the customer, C1 and Anna. The next call
  // gives its own, and those are kept.
  database->CreateNewJob(customer, u"", u"");
  database->CreateNewJob(customer, u"J2", u"Verk");
  TvqTable& jobs = tables::PjJobTable(*database);
  // Index 1 is keyed by job number, so Findkey can be given C1 and J2.
  jobs.SetIndexNumber(1);
  ASSERT_TRUE(jobs.Findkey({Variant::Str(u"C1")}));
  EXPECT_EQ(jobs.vqFieldByName(u"Name")->GetAsString(), u"Anna");
  EXPECT_EQ(Trim(jobs.vqFieldByName(u"CustomerToBill")->GetAsString()), u"C1");
  EXPECT_EQ(jobs.vqFieldByName(u"CustomerNameToBill")->GetAsString(), u"Anna");
  EXPECT_EQ(jobs.vqFieldByName(u"JobStatus")->GetAsInteger(), 1);
  EXPECT_EQ(jobs.vqFieldByName(u"JobBillingMode")->GetAsInteger(), 2);
  ASSERT_TRUE(jobs.Findkey({Variant::Str(u"J2")}));
  EXPECT_EQ(jobs.vqFieldByName(u"Name")->GetAsString(), u"Verk");
  EXPECT_EQ(JobCount(), 2);
  EXPECT_NO_THROW(database->CreateNewJob(customer, u"J2", u"Annað"));
  EXPECT_EQ(JobCount(), 2);
  // Passing over a number that exists must not leave a started insert behind, or the next user of
  // this shared table would meet it.
  EXPECT_EQ(jobs.State(), dsBrowse);
}

TEST_F(ProjectServices, AProjectJournalHeadIsCheckedAndMadeEqualToTheSumsOfItsLines) {
  // Adds a head with 8 hours, 60 in cost and the given amount, and returns its record id. The
  // table from Factory lives only until the end of the statement.
  auto head = [&](double amount) {
    return InsertRowInto(*database->Factory(IDTABLEPJJOURNALHEAD, u"COMPANY"),
                         {{u"TotalDayTime", Variant::Double(8)},
                          {u"TotalAmount", Variant::Double(amount)},
                          {u"TotalCostAmount", Variant::Double(60)}});
  };
  // Both heads get the same two lines: 4 + 4 = 8 hours, 40 + 60 = 100 in amount and 30 + 30 = 60
  // in cost. The second head differs in the amount alone, which must be enough for a mismatch.
  const int32_t equal = head(100);
  const int32_t differs = head(90);
  // The sequence runs on over both heads, 1 to 4, and does not start again for the second.
  int32_t sequence = 0;
  for (int32_t id : {equal, differs}) {
    for (double amount : {40.0, 60.0}) {
      InsertRowInto(*database->Factory(IDTABLEPJJOURNALLINE, u"COMPANY"),
                    {{u"HeadId", Variant::Integer(id)},
                     {u"SequenceNumber", Variant::Integer(++sequence)},
                     {u"QuantityDayTime", Variant::Double(4)},
                     {u"Amount", Variant::Double(amount)},
                     {u"CostAmount", Variant::Double(30)}});
    }
  }
  TvqDefaultDatabase& db = *database;
  EXPECT_TRUE(db.PjJournalHeadMatchWithLines(equal));
  EXPECT_FALSE(db.PjJournalHeadMatchWithLines(differs));
  // A head that does not exist counts as matching, and recalculating it below also succeeds.
  EXPECT_TRUE(db.PjJournalHeadMatchWithLines(999));
  TvqTable& heads = tables::PjJournalHeadTable(db);
  // Finds the head anew each time, since the services may have moved this shared table in between.
  auto modified = [&](int32_t id) {
    heads.SetIndexNumber(0);
    EXPECT_TRUE(heads.Findkey({Variant::Integer(id)}));
    return heads.vqFieldByName(u"RecordModified")->GetAsString();
  };
  // Taken before the recalculation: a head that already agrees must keep its change mark.
  const String before = modified(equal);
  EXPECT_TRUE(db.RecalculatePjJournalHeadWithLines(equal));
  EXPECT_EQ(modified(equal), before);  // not posted
  EXPECT_TRUE(db.RecalculatePjJournalHeadWithLines(differs));
  EXPECT_TRUE(db.PjJournalHeadMatchWithLines(differs));
  EXPECT_DOUBLE_EQ(heads.vqFieldByName(u"TotalAmount")->GetAsFloat(), 100);
  // The services must not leave a range on the shared line table, since it would hide the lines of
  // other heads from the next reader.
  EXPECT_FALSE(tables::PjJournalLineTable(db).RangeStartActive());
  EXPECT_TRUE(db.RecalculatePjJournalHeadWithLines(999));
}

}  // namespace
}  // namespace brennic
