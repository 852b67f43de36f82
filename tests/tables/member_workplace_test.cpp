// The member workplace look-up over real table files: the current job a member's career rows
// give, shown in the host's seventeen look-up fields, and the cached text that spares the career
// file until a career row of that member, employer and workplace is posted.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "companydb/database_cache.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_ids.h"
#include "foundation/text_helpers.h"
#include "platform/exception.h"
#include "tables/member_history_managers_fixture.h"
#include "tables/or/career_tables.h"
#include "tables/or/member_workplace.h"

namespace brennic::test {
namespace {

using test_support::S;

// A career row in short form. A zero in to means the job is still open, and an empty workplace is
// a job registered on the employer alone.
struct Job {
  const char16_t* company;
  const char16_t* workplace;
  uint32_t from, to;
  const char16_t* description = u"";
};

class MemberWorkplaces : public MemberHistoryManagersTest {
 protected:
  // The look-up fields hold values on a current row of their host.
  void OpenHost() {
    // The look-up belongs to a career table object, so that table has to stay open while the
    // fields are read. Tests that expect a job call this after Store, so that First has a row to
    // stand on.
    host = database->Factory<TTableORMemCareer>();
    host->MemberWorkplace().SetActive(true);
    host->First();
  }
  void DeleteJobs() {
    auto careers = database->Factory<TTableORMemCareer>();
    // There is no Next in the loop: after a delete the following row is current, and stepping on
    // would skip it.
    for (careers->First(); !careers->Eof();) careers->Delete();
  }
  // The member is M1 throughout, the same one Shown asks for.
  void Store(const Job& job) {
    InsertRowInto(*database->Factory<TTableORMemCareer>(),
                  {{u"Member", S(u"M1")},
                   {u"Company", S(job.company)},
                   {u"Workplace", S(job.workplace)},
                   {u"DateFrom", Variant::UInt32(job.from)},
                   {u"DateTo", Variant::UInt32(job.to)},
                   {u"Description", S(job.description)}});
  }
  // "company|active|company name|workplace|workplace name|description" as the fields show it.
  std::string Shown(const String& company = u"", const String& workplace = u"") {
    // Runs the look-up for M1 and joins six of the seventeen fields. Empty arguments leave the
    // choice of job to the look-up; given ones narrow it to that employer or workplace.
    TMemberWorkplace& look = host->MemberWorkplace();
    look.DoOnLookupfields(u"M1", company, workplace);
    std::string out;
    // Field 5 is the workplace's name and field 4 the job's description, so they are read in
    // swapped order to put the name beside its workplace.
    for (int32_t index : {0, 1, 2, 3, 5, 4}) {
      if (index != 0) out += "|";
      TvqField& field = *look.Fields(index);
      // Field 1 is a boolean and is written as 1 or 0. The others lose their leading blanks, so
      // the expected texts need no padding.
      out += index == 1 ? (field.GetAsBoolean() ? "1" : "0")
                        : ToUtf8(TrimLeftChar(field.GetAsString(), u' '));
    }
    return out;
  }

  // Kept in the fixture because Shown reads fields that live in this table.
  std::unique_ptr<TTableORMemCareer> host;
};

TEST_F(MemberWorkplaces, TheLatestOpenJobIsShownElseTheLatestClosedOneWhenAsked) {
  const struct Case {
    const char* what;
    std::vector<Job> jobs;
    // True lets a closed job show when no open one exists: with two closed jobs, false gives
    // "|1||||" and true gives W2 of 2023. An open job wins either way, so W2 from 2021 is shown
    // ahead of the job closed in 2023. Note that the active mark is 1 even when no job is found.
    bool ignoreClosed;
    const char16_t* company;
    const char16_t* workplace;
    std::string shown;
  } cases[] = {
      {"an open job between closed ones",
       {{u"C1", u"W1", HistoryDay(2019, 1, 1), HistoryDay(2019, 12, 31)},
        {u"C1", u"W2", HistoryDay(2021, 1, 1), 0, u"Smiður"},
        {u"C2", u"", HistoryDay(2023, 1, 1), HistoryDay(2023, 12, 31)}},
       false, u"", u"", "C1|1|Nafn|W2|Verk 2|Smiður"},
      {"the same when closed jobs may show",
       {{u"C1", u"W1", HistoryDay(2019, 1, 1), HistoryDay(2019, 12, 31)},
        {u"C1", u"W2", HistoryDay(2021, 1, 1), 0, u"Smiður"},
        {u"C2", u"", HistoryDay(2023, 1, 1), HistoryDay(2023, 12, 31)}},
       true, u"", u"", "C1|1|Nafn|W2|Verk 2|Smiður"},
      {"only closed jobs show nothing",
       {{u"C1", u"W1", HistoryDay(2019, 1, 1), HistoryDay(2019, 12, 31)},
        {u"C1", u"W2", HistoryDay(2023, 1, 1), HistoryDay(2023, 12, 31)}},
       false, u"", u"", "|1||||"},
      {"only closed jobs show the latest when asked",
       {{u"C1", u"W1", HistoryDay(2019, 1, 1), HistoryDay(2019, 12, 31)},
        {u"C1", u"W2", HistoryDay(2023, 1, 1), HistoryDay(2023, 12, 31)}},
       true, u"", u"", "C1|1|Nafn|W2|Verk 2|"},
      {"a job without a workplace shows the employer's name",
       {{u"C2", u"", HistoryDay(2021, 1, 1), 0}}, false, u"", u"", "C2|1|Nafn||Nafn|"},
      {"the employer asked for, though a later job is elsewhere",
       {{u"C1", u"W1", HistoryDay(2021, 1, 1), 0}, {u"C2", u"", HistoryDay(2022, 1, 1), 0}},
       false, u"C1", u"", "C1|1|Nafn|W1|Verk|"},
      {"the workplace asked for",
       {{u"C1", u"W1", HistoryDay(2021, 1, 1), 0}, {u"C1", u"W2", HistoryDay(2022, 1, 1), 0}},
       false, u"C1", u"W1", "C1|1|Nafn|W1|Verk|"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const Job& job : c.jobs) Store(job);
    OpenHost();
    host->MemberWorkplace().SetIgnoreClosedRecords(c.ignoreClosed);
    // Cases with the same arguments share a cache key, and the closed-jobs setting is no part of
    // it. Without the clearing a case could be answered with the text of the one before.
    database->DatabaseCache().ClearCacheForMemberWorkplace();
    EXPECT_EQ(Shown(c.company, c.workplace), c.shown);
    // The host is closed before its rows are deleted through another table object, and the next
    // case opens a new one.
    host.reset();
    DeleteJobs();
  }
}

TEST_F(MemberWorkplaces, AnEmployerWithoutCustomerRowOrWithAWorkplaceOfItsNumber) {
  InsertRowInto(tables::ARCustomerTable(*database), {{u"Number", S(u"C3")}, {u"Name", S(u"Fyrirtæki")}});
  // The workplace belongs to customer C2, but its number is C3, the employer's. The job has no
  // workplace, so the employer's number is what finds this row.
  InsertRowInto(tables::ARWorkPlaceTable(*database),
                {{u"Customer", S(u"C2")}, {u"Number", S(u"C3")}, {u"Name", S(u"Skrifstofa")},
                 {u"Address1", S(u"Gata 1")}});
  Store({u"C3", u"", HistoryDay(2021, 1, 1), 0});
  OpenHost();
  // The workplace itself stays empty while its name is the one of the row numbered C3, ahead of
  // the employer's own name, which a job without a workplace otherwise shows.
  EXPECT_EQ(Shown(), "C3|1|Fyrirtæki||Skrifstofa|");
  // The address comes from the same workplace row as the name.
  EXPECT_EQ(ToUtf8(host->MemberWorkplace().Fields(9)->GetAsString()), "Gata 1");

  TvqTable& customers = tables::ARCustomerTable(*database);
  customers.SetIndexNumber(1);
  ASSERT_TRUE(customers.Findkey({S(u"C3")}));
  customers.Delete();
  // Makes the next look-up read the files again instead of answering with the text kept from the
  // first one.
  database->DatabaseCache().ClearCacheForMemberWorkplace();
  // With the customer row gone, its name is empty and the active mark falls to 0; the workplace's
  // name does not depend on the customer and stays.
  EXPECT_EQ(Shown(), "C3|0|||Skrifstofa|");
}

TEST_F(MemberWorkplaces, TheCareerFileIsReadOnceUntilACareerRowIsPosted) {
  Store({u"C1", u"W1", HistoryDay(2021, 1, 1), 0, u"Fyrsta"});
  OpenHost();
  // The employer and workplace as the career table gives them for its row.
  const String company = host->vqFieldByName(u"Company")->GetAsString();
  // These exact texts go into the cache key. A literal that differed from the row's value, by
  // padding for example, could make another key than the one a post of the row clears.
  const String workplace = host->vqFieldByName(u"Workplace")->GetAsString();
  EXPECT_EQ(Shown(company, workplace), "C1|1|Nafn|W1|Verk|Fyrsta");
  // Written past the career class: the cached text stands.
  std::unique_ptr<TvqTable> plain = database->Factory(IDTABLEORMEMCAREER, u"COMPANY");
  plain->First();
  plain->Edit();
  plain->vqFieldByName(u"Description")->SetAsString(u"Önnur");
  plain->Post();
  EXPECT_EQ(Shown(company, workplace), "C1|1|Nafn|W1|Verk|Fyrsta");

  // The same object seen through its base type: posting and deleting still run the career class's
  // own steps, unlike with the plain table above.
  TvqTable& careers = *host;
  // The row was rewritten through another table object, so it is read again before it is edited.
  careers.Refresh();
  careers.First();
  careers.Edit();
  careers.vqFieldByName(u"Description")->SetAsString(u"Þriðja");
  careers.Post();
  // The post dropped the kept text, so this look-up went to the file, past "Önnur" to the newest
  // description, and stored a new text under the same key.
  EXPECT_EQ(Shown(company, workplace), "C1|1|Nafn|W1|Verk|Þriðja");
  // Seventeen values, each ended by a tab, under the member's key with the row's arguments.
  TvqDatabaseCache& cache = database->DatabaseCache();
  const String key = TMemberWorkplace::CacheKey(u"M1", company, workplace);
  const String text = cache.GetMemberWorkplace(key);
  EXPECT_EQ(std::count(text.begin(), text.end(), u'\t'), 17);
  careers.Delete();
  // Deleting the row clears the entry just as posting does, and a key without an entry gives an
  // empty text.
  EXPECT_EQ(cache.GetMemberWorkplace(key), u"");
}

TEST_F(MemberWorkplaces, TheFieldsAreNumberedFromZeroToSixteen) {
  OpenHost();
  TMemberWorkplace& look = host->MemberWorkplace();
  EXPECT_EQ(look.Fields(0)->FieldName(), u"V_Customer");
  EXPECT_EQ(look.Fields(16)->FieldName(), u"V_WorkplaceGroup");
  // The nearest index outside the range on either side, since valid ones run from 0 to 16.
  for (int32_t index : {-1, 17}) {
    try {
      look.Fields(index);
      // Reached when no exception came; it records the failure and the loop goes on to the other
      // index.
      ADD_FAILURE() << index;
    } catch (const Exception& error) {
      EXPECT_EQ(error.Message(), u"Invalid index TMemberWorkplace.GetFields");
    }
  }
}

}  // namespace
}  // namespace brennic::test
