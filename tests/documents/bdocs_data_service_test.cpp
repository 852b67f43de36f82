// The e-document data service's own rows: the profile identifiers it stores and removes, its
// switches, and the tables it binds to the calling thread's database.
#include "documents/edoc/bdocs_data_service.h"

#include <gtest/gtest.h>

#include "companydb/default_database.h"
#include "db/table_ids.h"
#include "edoc_data_fixture.h"
#include "foundation/process_identity.h"
#include "platform/variant.h"

namespace brennic::test {
namespace {

// Identifier rows are written and deleted through the service and then read straight from their
// table, so its effects show apart from its own reading. Settings and transactions are likewise
// changed on one side and observed on the other. One service object is kept for a whole test, also
// while the thread's database is exchanged under it.
constexpr int32_t kDebugModeSwitch = 24613;

class BDocDataService : public EDocDataTest {
 protected:
  std::vector<String> Identifiers() {
    return Rows(IDTABLEGEPROFILEIDENTIFIERS,
                {u"CustomerNumber", u"TransactionIdentifier", u"TransactionIdentifier2"});
  }
  TBDOCvqDataService service;
};

// Customer, identifier and group together make a row unique. The second call repeats all three and
// is passed over without an error; the third differs in its group and gets its own row.
TEST_F(BDocDataService, AnIdentifierIsStoredOnceForItsGroup) {
  service.InsertTransactionIdentifier(u"10", u"urn:bii05:ver1.0##c", u"SubmitInvoice");
  service.InsertTransactionIdentifier(u"10", u"urn:bii05:ver1.0##c", u"SubmitInvoice");
  service.InsertTransactionIdentifier(u"10", u"urn:bii05:ver1.0##c", u"CorrectWithCredit");
  EXPECT_EQ(Identifiers(), (std::vector<String>{u"10|urn:bii05:ver1.0##c|SubmitInvoice",
                                                u"10|urn:bii05:ver1.0##c|CorrectWithCredit"}));
  const auto read = service.GetCompanyIdentifiers(u"10", 0);
  // Stops here on a wrong count, since the next line reads the first entry.
  ASSERT_EQ(read.size(), 2u);
  EXPECT_EQ(read[0]->SupportedGroups, std::vector<TComboBox_GeUnimazeTransGroups>{
                                          TComboBox_GeUnimazeTransGroups::_cbSubmitInvoice});
}

TEST_F(BDocDataService, DeletingAGroupTakesItInAnyCaseAndBlankGroupsButKeepsTheOthers) {
  for (const char16_t* group : {u"submitinvoice", u" ", u"CorrectWithCredit", u"SubmitInvoice"}) {
    // The group is part of the identifier, so each of the four rows is distinct and the one that
    // survives can be recognised.
    service.InsertTransactionIdentifier(u"20", String(u"id-") + group, group);
  }
  service.InsertTransactionIdentifier(u"21", u"other", u"SubmitInvoice");
  // The date given does not narrow the customer's rows.
  service.DeleteIdentifiersByCustomer(u"20", Now() + 10, u"SubmitInvoice");
  EXPECT_EQ(Identifiers(), (std::vector<String>{u"20|id-CorrectWithCredit|CorrectWithCredit",
                                                u"21|other|SubmitInvoice"}));
}

TEST_F(BDocDataService, TheSwitchesReadTheCompanysSettings) {
  EXPECT_FALSE(service.DebugMode());
  database->SetGeCtrlNumber(kDebugModeSwitch, 1);
  EXPECT_TRUE(service.DebugMode());
  // Only 1 turns the mode on; 2 counts as off, as does a missing setting. The same service object
  // sees each change, so the value must not be kept from an earlier call.
  database->SetGeCtrlNumber(kDebugModeSwitch, 2);
  EXPECT_FALSE(service.DebugMode());
  // Without a company-extra row the live service is used.
  EXPECT_FALSE(service.UseTestService());
}

TEST_F(BDocDataService, ATransactionOfTheServiceIsTheDatabasesOwn) {
  service.StartTransaction();
  service.InsertTransactionIdentifier(u"30", u"x", u"SubmitInvoice");
  service.Rollback();
  EXPECT_TRUE(Identifiers().empty());
  // The same steps with a commit show that it was the rollback above that removed the row.
  service.StartTransaction();
  service.InsertTransactionIdentifier(u"30", u"x", u"SubmitInvoice");
  service.Commit();
  EXPECT_EQ(Identifiers().size(), 1u);
}

TEST_F(BDocDataService, AKeptServiceFollowsTheThreadsDatabaseAndOutlivesIt) {
  service.InsertTransactionIdentifier(u"40", u"first", u"SubmitInvoice");
  {
    auto other = database->Factory(database->Company(), true);
    // The thread's registration of the first database ends before the other takes its place. The
    // first object itself lives on and is registered again below.
    CloseThreadDatabase(CurrentThreadId(), false);
    RegisterThreadDatabase(other.get());
    service.InsertTransactionIdentifier(u"40", u"second", u"SubmitInvoice");
    // Both database objects belong to the same company, so the row written through the first is
    // found through the second.
    EXPECT_EQ(service.GetCompanyIdentifiers(u"40", 0).size(), 2u);
    // The database frees the service's tables bound to it when it goes.
  }
  // The other database is gone by now, so the thread needs a living one before the service is
  // used. The read that follows must work without the tables bound to the other.
  RegisterThreadDatabase(database.get());
  EXPECT_EQ(service.GetCompanyIdentifiers(u"40", 0).size(), 2u);
}

}  // namespace
}  // namespace brennic::test
