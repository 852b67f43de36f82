// Deleting activity links by link or by activity, and the journal copy of a missing journal.
#include <gtest/gtest.h>

#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/numbering_fixture.h"
#include "db/field/field.h"
#include "db/table/table.h"

namespace brennic {
namespace {

// Sets up a company with the activity link table alone and connects a database to it, so that a
// test can add links and count what a delete leaves. Members are destroyed in reverse order: the
// database goes before the company it is connected to, and the registry shutdown comes last, so
// shutdown must stay the first member.
struct ActivityLinkCompany {
  ActivityLinkCompany() : company({}, {u"GEACTLNK"}) { company.Connect(db); }
  void AddLink(int32_t activity, int32_t type, const String& number) {
    TvqTable& links = tables::GeActivityLinkTable(db);
    links.Insert();
    links.vqFieldByName(u"ActivityID")->SetAsInteger(activity);
    links.vqFieldByName(u"ActivityLinkType")->SetAsInteger(type);
    links.vqFieldByName(u"LinkNumber")->SetAsString(number);
    links.Post();
  }
  int32_t Links() { return tables::GeActivityLinkTable(db).GetRealRecordCount(); }

  test::RegistryShutdown shutdown;
  test::NumberingCompany company;
  TvqDefaultDatabase db;
};

TEST(RecordOperations, ActivityLinksGoByLinkOrByActivity) {
  ActivityLinkCompany alfa;
  alfa.AddLink(1, 5, u"100");
  alfa.AddLink(2, 5, u"100");
  alfa.AddLink(2, 5, u"200");
  alfa.AddLink(3, 6, u"100");
  // Type, number and activity must all match, so just the second link goes and three stay.
  alfa.db.DeleteGeActivityLink(5, u"100", &alfa.db, 2);
  EXPECT_EQ(alfa.Links(), 3);
  std::unique_ptr<TvqDefaultDatabase> other = alfa.db.Factory(u"ALFA", true);
  // With -1 the activity is not compared. The link of activity 1 goes, while number 200 and type 6
  // stay. The delete runs with a second database of the same company, and the first one sees the
  // result.
  alfa.db.DeleteGeActivityLink(5, u"100", other.get(), -1);
  EXPECT_EQ(alfa.Links(), 2);
  EXPECT_FALSE(alfa.db.TransactionActive());
}

// Its copies over real journals are shown with the journal tables.
TEST(RecordOperations, CopyingAJournalThatIsNotThereGivesMinusOne) {
  test::RegistryShutdown shutdown;
  test::NumberingCompany company({}, {u"INJHEAD", u"INJLINE", u"INPJHEAD", u"INPJLINE", u"INITEMS",
                                      u"INITMWH", u"INBARCOD", u"INSERIAL", u"INSERLTR", u"INVATRAN",
                                      u"CURHEADS", u"CURLINES", u"INWHOUSE", u"INCPWH", u"USERS"});
  TvqDefaultDatabase db;
  company.Connect(db);
  EXPECT_EQ(db.CopyInJHead(1, false), -1);
  EXPECT_EQ(db.CopyInJHead(1, true), -1);
}

}  // namespace
}  // namespace brennic
