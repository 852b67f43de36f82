// Deleting a reception: the head and its lines go to the archive files in the same transaction
// as the delete, with the creator and creation time they had; a posted reception takes only its
// own lines with it.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <stdexcept>

#include "db/field/field.h"
#include "platform/exception.h"
#include "platform/filesystem.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "support/pinned_clock.h"
#include "tables/ge/reception_tables.h"
#include "tables/planned_tables_fixture.h"

namespace brennic::test {
namespace {

// Follows receptions from creation to deletion and then reads the files on disk. AddReception
// stores a head and its lines as one user at a pinned time, Delete finds the head by record id and
// removes it, and the archive files are read back through a plain table with the original layout.
// The tests then compare item codes, record counts and stamps. One of them makes an archive post
// throw halfway, to show that the delete and the archiving succeed or fail together.
constexpr TDateTime kCreated = 46000.25;
// A quarter of a day and 100 days after kCreated, so a row stamped anew on archiving could not be
// mistaken for one that kept its time.
constexpr TDateTime kDeleted = 46100.5;

class ReceptionArchive : public PlannedTablesTest {
 protected:
  ReceptionArchive() : PlannedTablesTest({u"GEREHEAD", u"GERELINE", u"GEPRHEAD", u"GEPRLINE"}) {}

  // A reception with its lines, made by user "Clerk" at kCreated; its record id.
  template <class Head, class Line>
  int32_t AddReception(const String& number, int lines) {
    // Set before the rows are made, so they get Clerk as their creator. It goes back to Admin at
    // the end, which makes the later delete the act of another user.
    database->UserId = u"Clerk";
    auto heads = Open<Head>();
    heads->Insert();
    heads->vqFieldByName(u"ReceiveNumber")->SetAsString(number);
    heads->Post();
    // Read after the post, when the record id is final; the lines below are tied to the head by
    // it.
    const int32_t id = heads->RecordId()->GetAsInteger();
    auto rows = Open<Line>();
    for (int i = 1; i <= lines; ++i) {
      rows->Insert();
      rows->HeadId()->SetAsInteger(id);
      rows->vqFieldByName(u"ItemCode")->SetAsString(number + u"-" + IntToStr(i));
      rows->Post();
    }
    database->UserId = u"Admin";
    return id;
  }
  // The item codes of the lines of head id in the open lines table.
  static std::multiset<String> LinesOf(TvqTable& lines, int32_t headId) {
    // A multiset ignores the order of the lines but still counts duplicates, so a line archived
    // twice would show.
    std::multiset<String> codes;
    for (lines.First(); !lines.Eof(); lines.Next()) {
      if (lines.HeadId()->GetAsInteger() == headId) {
        codes.insert(lines.vqFieldByName(u"ItemCode")->GetAsString());
      }
    }
    return codes;
  }
  // A reception table over an archive file, read as any table of that layout.
  std::unique_ptr<TvqTable> Archive(const char16_t* file, const char16_t* definition) {
    auto table = std::make_unique<TvqTable>(database.get());
    table->SetDatapath(u"COMPANY");
    table->UseCompany = true;
    // The file and its layout are named separately, which is how an archive file can be read with
    // the definition of the live one. Both are set before the table is opened.
    table->SetTableName(file);
    table->SetTableDefFileName(definition);
    table->Open();
    return table;
  }
  bool InCompanyFolder(const char16_t* file) const {
    return std::filesystem::exists(NativePath(installation.CompanyFolder(u"ALFA") + file));
  }
  static bool Delete(TvqTable& heads, int32_t id) {
    // Index 0 finds a row by its record id. If there is none, nothing is deleted and the result is
    // false.
    heads.SetIndexNumber(0);
    if (!heads.Findkey({Variant::Integer(id)})) return false;
    heads.Delete();
    return true;
  }

  // Starts at kCreated, so rows made by AddReception carry that time until a test moves the clock
  // on.
  test_support::PinnedClock clock{kCreated};
};

TEST_F(ReceptionArchive, ADeletedReceptionAndItsLinesAreArchivedAsTheyWere) {
  const int32_t kept = AddReception<TTableGeReceiveHead, TTableGeReceiveLine>(u"R1", 2);
  const int32_t deleted = AddReception<TTableGeReceiveHead, TTableGeReceiveLine>(u"R2", 3);
  // Moves on before the delete, so that keeping the creation time is something the archiving has
  // to do.
  clock.Set(kDeleted);
  auto heads = Open<TTableGeReceiveHead>();
  ASSERT_TRUE(Delete(*heads, deleted));

  auto lines = Open<TTableGeReceiveLine>();
  EXPECT_TRUE(LinesOf(*lines, deleted).empty());
  EXPECT_EQ(LinesOf(*lines, kept).size(), 2u);
  auto archivedHeads = Archive(u"GEREHEADARCHIVE.DAT", u"GEREHEAD");
  ASSERT_EQ(archivedHeads->GetRealRecordCount(), 1);
  archivedHeads->First();
  EXPECT_EQ(archivedHeads->vqFieldByName(u"ReceiveNumber")->GetAsString(), u"R2");
  EXPECT_NE(archivedHeads->RecordId()->GetAsInteger(), 0);
  auto archivedLines = Archive(u"GERELINEARCHIVE.DAT", u"GERELINE");
  // The lines are looked up under the archived head's own record id, so they have to be tied to
  // the head's row in the archive. The count of 3 below rules out lines filed under any other
  // head.
  EXPECT_EQ(LinesOf(*archivedLines, archivedHeads->RecordId()->GetAsInteger()),
            (std::multiset<String>{u"R2-1", u"R2-2", u"R2-3"}));
  EXPECT_EQ(archivedLines->GetRealRecordCount(), 3);
  for (TvqTable* table : {archivedHeads.get(), archivedLines.get()}) {
    for (table->First(); !table->Eof(); table->Next()) {
      // Clerk and kCreated have to survive although Admin deletes the reception at kDeleted.
      EXPECT_EQ(table->RecordCreator()->GetAsString(), u"Clerk");
      EXPECT_EQ(table->RecordCreated()->GetAsDateTime(), kCreated);
    }
  }
}

TEST_F(ReceptionArchive, TheArchiveMakesNoArchiveOfItsOwn) {
  const int32_t first = AddReception<TTableGeReceiveHead, TTableGeReceiveLine>(u"R1", 1);
  const int32_t second = AddReception<TTableGeReceiveHead, TTableGeReceiveLine>(u"R2", 1);
  auto heads = Open<TTableGeReceiveHead>();
  // The archive comes into being with the first delete; opening the table does not create it.
  EXPECT_FALSE(InCompanyFolder(u"GEREHEADARCHIVE.DAT"));
  ASSERT_TRUE(Delete(*heads, first));
  ASSERT_TRUE(Delete(*heads, second));
  // Collects every file name containing ARCHIVE, so an archive made for an archive would appear as
  // an extra entry. The two deletes share one pair of files, hence two heads in one of them.
  std::set<std::string> archives;
  for (const auto& entry :
       std::filesystem::directory_iterator(NativePath(installation.CompanyFolder(u"ALFA")))) {
    const std::string name = entry.path().filename().string();
    if (name.find("ARCHIVE") != std::string::npos) archives.insert(name);
  }
  EXPECT_EQ(archives, (std::set<std::string>{"GEREHEADARCHIVE.DAT", "GERELINEARCHIVE.DAT"}));
  EXPECT_EQ(Archive(u"GEREHEADARCHIVE.DAT", u"GEREHEAD")->GetRealRecordCount(), 2);
}

TEST_F(ReceptionArchive, APostedReceptionTakesOnlyItsOwnLinesAndIsNotArchived) {
  // Equal head ids in the two pairs of files are what give this test its force: a delete that
  // looked for lines in the wrong file would find and remove those of U.
  const int32_t unposted = AddReception<TTableGeReceiveHead, TTableGeReceiveLine>(u"U", 2);
  const int32_t posted =
      AddReception<TTableGEPostedReceiveHead, TTableGEPostedReceiveLine>(u"P", 2);
  ASSERT_EQ(unposted, posted);  // both files number from 1
  auto postedHeads = Open<TTableGEPostedReceiveHead>();
  ASSERT_TRUE(Delete(*postedHeads, posted));

  auto postedLines = Open<TTableGEPostedReceiveLine>();
  EXPECT_EQ(postedLines->GetRealRecordCount(), 0);
  auto lines = Open<TTableGeReceiveLine>();
  EXPECT_EQ(LinesOf(*lines, unposted), (std::multiset<String>{u"U-1", u"U-2"}));
  auto heads = Open<TTableGeReceiveHead>();
  EXPECT_EQ(heads->GetRealRecordCount(), 1);
  EXPECT_FALSE(InCompanyFolder(u"GEREHEADARCHIVE.DAT"));
  EXPECT_FALSE(InCompanyFolder(u"GERELINEARCHIVE.DAT"));
}

TEST_F(ReceptionArchive, AFailingArchiveLineLeavesReceptionAndArchiveAsTheyWere) {
  const int32_t first = AddReception<TTableGeReceiveHead, TTableGeReceiveLine>(u"R1", 1);
  const int32_t second = AddReception<TTableGeReceiveHead, TTableGeReceiveLine>(u"R2", 3);
  auto heads = Open<TTableGeReceiveHead>();
  // This first delete brings the line archive into being, so that a handler can be attached to it,
  // and leaves one head and one line in the archive as the state to return to.
  ASSERT_TRUE(Delete(*heads, first));
  ASSERT_NE(heads->LineArchive(), nullptr);
  int posts = 0;
  heads->LineArchive()->BeforePostProcess = [&posts](TvqTable&) {
    // R2 has three lines, so the failure comes when one of them has already been posted to the
    // archive and the others have not.
    if (++posts == 2) throw std::runtime_error("injected");
  };
  heads->SetIndexNumber(0);
  ASSERT_TRUE(heads->Findkey({Variant::Integer(second)}));
  EXPECT_THROW(heads->Delete(), std::runtime_error);
  // The handler refers to the local counter, so it is taken off before the table can outlive it.
  heads->LineArchive()->BeforePostProcess = nullptr;

  // Freshly opened tables are used for the checks, so the result does not depend on what the
  // failed table still holds.
  auto again = Open<TTableGeReceiveHead>();
  again->SetIndexNumber(0);
  EXPECT_TRUE(again->Findkey({Variant::Integer(second)}));
  auto lines = Open<TTableGeReceiveLine>();
  EXPECT_EQ(LinesOf(*lines, second).size(), 3u);
  // Still just R1's head and line: what had been written for R2 before the failure is gone again.
  EXPECT_EQ(Archive(u"GEREHEADARCHIVE.DAT", u"GEREHEAD")->GetRealRecordCount(), 1);
  EXPECT_EQ(Archive(u"GERELINEARCHIVE.DAT", u"GERELINE")->GetRealRecordCount(), 1);
}

}  // namespace
}  // namespace brennic::test
