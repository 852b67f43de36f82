// Grid view settings over real table files: the fall-back from the user to the administrator
// and the installation, the user-id markers, the 2000-byte rule, the deletes, and the failed
// writes that are passed over.
#include <gtest/gtest.h>

#include <functional>

#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/generated/system_tables.h"
#include "companydb/numbering_fixture.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "db/transaction_scope.h"

namespace brennic {
namespace {

// A neighbouring grid, kGrid + 1, serves below as the one whose settings a delete for kGrid must
// leave alone.
constexpr int32_t kGrid = 77;
constexpr int32_t kGridView = 2;

struct ViewSettingsCompany {
  // Connected as Jón, so the marker for the current user and ClearUserViewSettings both resolve to
  // him.
  ViewSettingsCompany() : company({}, {u"GEDEFREC", u"DEFREC"}) { company.Connect(db, u"Jón"); }
  // Declared first and so destroyed last, after the database and the company have gone.
  test::RegistryShutdown shutdown;
  test::NumberingCompany company;
  TvqDefaultDatabase db;
};

// Byte 1 is what IndexNumberViewInfo answers. Byte 1999 is the last of the 2000, so settings cut
// short anywhere on their way would lose the 0x5A.
TSaveViewInfo ViewWithIndex(uint8_t index) {
  TSaveViewInfo info;
  info.bytes[1] = index;
  info.bytes[1999] = 0x5A;
  return info;
}

TEST(ViewSettings, AUserWithoutOwnSettingsGetsTheAdministratorsAndNobodyZeros) {
  ViewSettingsCompany alfa;
  // With nothing stored at any level the read answers 0 instead of failing.
  EXPECT_EQ(alfa.db.IndexNumberViewInfo(kGrid, u"Jón", kGridView, 0, 0), 0);
  EXPECT_FALSE(alfa.db.HasViewInfo(kGrid, u"", kGridView, 0, 0));

  alfa.db.SaveViewInfo(kGrid, ViewWithIndex(3), u"", kGridView, 0, 0, false);  // "Admin"
  EXPECT_TRUE(alfa.db.HasViewInfo(kGrid, u"Admin", kGridView, 0, 0));
  // Jón has no row yet, so his read falls through to the administrator's 3.
  EXPECT_EQ(alfa.db.IndexNumberViewInfo(kGrid, u"Jón", kGridView, 0, 0), 3);
  EXPECT_EQ(alfa.db.LoadViewInfo(kGrid, u"Jón", kGridView, 0, 0).bytes[1999], 0x5A);

  // One NUL character stands for the connected user, whereas an empty string stores for Admin. It
  // is built by count because a pointer to a literal would end at the NUL and give an empty
  // string.
  const String currentUser(1, u'\0');
  alfa.db.SaveViewInfo(kGrid, ViewWithIndex(5), currentUser, kGridView, 0, 0, false);
  EXPECT_TRUE(alfa.db.HasViewInfo(kGrid, u"Jón", kGridView, 0, 0));
  EXPECT_EQ(alfa.db.IndexNumberViewInfo(kGrid, u"Jón", kGridView, 0, 0), 5);
  // Jón's 5 covers the administrator's 3 for himself alone; Anna still falls back.
  EXPECT_EQ(alfa.db.IndexNumberViewInfo(kGrid, u"Anna", kGridView, 0, 0), 3);

  // The installation's settings stored without user are reached through the marker 1.
  TvqTable& shared = tables::DefaultRecTable(alfa.db);
  // Written field by field, with no user set. RecordSize has to say 2000, as a row of another size
  // does not count as view settings.
  shared.Insert();
  shared.vqFieldByName(u"RecordType")->SetAsInteger(kGridView);
  shared.vqFieldByName(u"ItemId")->SetAsInteger(kGrid);
  shared.vqFieldByName(u"RecordSize")->SetAsInteger(2000);
  shared.MemoField()->SetBlobData(ViewWithIndex(9).bytes, 2000);
  shared.Post();
  // The marker passes over both Jón's 5 and the administrator's 3.
  EXPECT_EQ(alfa.db.IndexNumberViewInfo(kGrid, String(1, u'\1'), kGridView, 0, 0), 9);
}

TEST(ViewSettings, TheDefaultGridSetupThroughTheKernelIsTheAdministratorsSettings) {
  ViewSettingsCompany alfa;
  TvqDatabase& kernel = alfa.db;
  kernel.SaveDefaultGridSetup(kGrid, ViewWithIndex(6), kGridView, 4, 2);
  EXPECT_TRUE(alfa.db.HasViewInfo(kGrid, u"Admin", kGridView, 4, 2));
  // HasViewInfo asks for the user's own row without falling back, so it denies what LoadViewInfo
  // then finds for the same user.
  EXPECT_FALSE(alfa.db.HasViewInfo(kGrid, u"Jón", kGridView, 4, 2));
  EXPECT_EQ(kernel.LoadViewInfo(kGrid, u"Jón", kGridView, 4, 2).bytes[1], 6);
}

TEST(ViewSettings, ARowOfAnotherSizeIsNotViewSettings) {
  ViewSettingsCompany alfa;
  // The key is right and the row exists, but 1800 bytes are not 2000, so it is treated as absent.
  const std::vector<uint8_t> shorter(1800, 1);
  alfa.db.InsertUpdateDefaultRec(kGridView, kGrid, u"Jón", shorter, 0, 0);
  EXPECT_FALSE(alfa.db.HasViewInfo(kGrid, u"Jón", kGridView, 0, 0));
}

TEST(ViewSettings, DeletesTakeOneUsersOrEveryUsersSettingsOfTheGrid) {
  ViewSettingsCompany alfa;
  for (const char16_t* user : {u"Jón", u"Anna", u"Admin"}) {
    alfa.db.SaveViewInfo(kGrid, ViewWithIndex(1), user, kGridView, 0, 0, false);
    alfa.db.SaveViewInfo(kGrid, ViewWithIndex(1), user, kGridView, 4, 2, false);
    alfa.db.SaveViewInfo(kGrid + 1, ViewWithIndex(1), user, kGridView, 0, 0, false);
  }
  alfa.db.DeleteViewInfo(kGrid, u"Anna", kGridView, 0, 0);
  EXPECT_FALSE(alfa.db.HasViewInfo(kGrid, u"Anna", kGridView, 0, 0));
  EXPECT_TRUE(alfa.db.HasViewInfo(kGrid, u"Anna", kGridView, 4, 2));

  // For a delete the empty user means every user, not Admin as in a store. The zeros do not narrow
  // it either: the rows stored under 4 and 2 go too.
  alfa.db.DeleteViewInfo(kGrid, u"", kGridView, 0, 0);
  for (const char16_t* user : {u"Jón", u"Anna", u"Admin"}) {
    EXPECT_FALSE(alfa.db.HasViewInfo(kGrid, user, kGridView, 4, 2));
    EXPECT_TRUE(alfa.db.HasViewInfo(kGrid + 1, user, kGridView, 0, 0));
  }

  // The clear is not bound to one grid, so it reaches Jón's row of kGrid + 1, which both deletes
  // left.
  alfa.db.ClearUserViewSettings();  // Jón's
  EXPECT_FALSE(alfa.db.HasViewInfo(kGrid + 1, u"Jón", kGridView, 0, 0));
  EXPECT_EQ(alfa.db.IndexNumberViewInfo(kGrid + 1, u"Anna", kGridView, 0, 0), 1);
}

// Without the default-record file every store and delete fails: a grid opens all the same, but
// inside a caller's transaction the failure goes to the caller, whose rollback discards the rest.
TEST(ViewSettings, AFailedStoreOrDeleteIsPassedOverOutsideACallersTransactionOnly) {
  test::RegistryShutdown shutdown;
  // GEDEFREC is left out of the list, which is what makes the writes below fail.
  test::NumberingCompany company({}, {u"DEFREC"});
  TvqDefaultDatabase db;
  company.Connect(db, u"Jón");
  const struct {
    const char* what;
    std::function<void()> write;
  } cases[] = {
      {"a store", [&] { db.SaveViewInfo(kGrid, ViewWithIndex(1), u"Jón", kGridView, 0, 0, false); }},
      {"one user's delete", [&] { db.DeleteViewInfo(kGrid, u"Jón", kGridView, 0, 0); }},
      {"every user's delete", [&] { db.DeleteViewInfo(kGrid, u"", kGridView, 0, 0); }},
      {"the user's clear", [&] { db.ClearUserViewSettings(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_NO_THROW(c.write());
    // A swallowed failure must not leave its own transaction open, or the following write would
    // count as one inside a caller's.
    EXPECT_FALSE(db.TransactionActive());
    EXPECT_ANY_THROW(RunInTransaction(db, c.write));
    EXPECT_FALSE(db.TransactionActive());
  }
}

}  // namespace
}  // namespace brennic
