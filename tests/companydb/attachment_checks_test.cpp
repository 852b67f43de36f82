// Attachment, memo and link checks over table files of a small installation: memo pages and
// file links by their keys and names, files on disk moved into the database and stored content
// written out, payment-batch lines by account, and the list of processes asked to stop.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>

#include "companydb/file_links_fixture.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/lookups/file_link_record.h"
#include "companydb/numbering_fixture.h"
#include "companydb/thread_databases.h"
#include "db/field/field.h"
#include "db/record_manager_calls.h"
#include "db/table/table.h"
#include "db/table_ids.h"
#include "engine/engine_codes.h"
#include "engine/record_manager.h"
#include "platform/dataset/dataset_error.h"
#include "platform/exception.h"
#include "platform/numbers.h"
#include "support/raised_message.h"
#include "support/row_insert.h"

namespace brennic::test {
namespace {

constexpr int32_t kFolderTable = IDTABLEGEFILEPATHS;  // folder rows serve as owners
// The number of the system control string that holds the list. The tests read and write it
// directly to see the stored text.
constexpr int32_t kTerminateList = 25856;

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened reads as an empty
// string.
std::string ReadFile(const String& name) {
  std::ifstream in(ToUtf8(name), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The stream is a temporary, so the file is closed at the end of the statement and its bytes can
// be read by the next call. Existing content is replaced.
void WriteFile(const String& name, const std::string& bytes) {
  std::ofstream(ToUtf8(name), std::ios::binary) << bytes;
}

// Holds one company whose single folder row owns the links the tests make. The helpers look links
// up by record id through the same table objects as the calls being tested.
class AttachmentChecks : public ::testing::Test {
 protected:
  AttachmentChecks() : alfa({}, {u"GEPAYBAL"}) {
    TvqTable& folders = tables::GeFilePathTable(alfa.db);
    owner = InsertRowInto(folders, {{u"Path", Variant::Str(u"eigandi")}});
  }
  int32_t Add(int32_t tableId, FieldValues values) {
    return InsertRowInto(*alfa.db.Factory(tableId, u"COMPANY"), values);
  }
  // A link of the owner to a file in the test's folder, and its record.
  GeFileLinkRec LinkTo(const String& fileName) {
    // Makes the link without writing a file; a test that needs the content writes it with
    // WriteFile, before or after this call.
    const int32_t id = alfa.db.CreateGeFileLink(fileName, alfa.files.Path(), kFolderTable, owner,
                                                0, true);
    return RecordOf(id);
  }
  // The id must exist. A missing one is reported as a failure but does not stop the test, since
  // gtest's ASSERT macros cannot be used in a function that returns a value.
  GeFileLinkRec RecordOf(int32_t id) {
    TvqTable& links = tables::GeFileLinkTable(alfa.db);
    // The table object is shared, so a range or index left by an earlier call is put aside first;
    // the key given to Findkey is the record id of index 0.
    links.CancelRange();
    links.SetIndexNumber(0);
    EXPECT_TRUE(links.Findkey({Variant::Integer(id)}));
    return ReadGeFileLinkRec(links);
  }
  // The same lookup as RecordOf, but a missing link is an ordinary answer here and not a failure.
  bool LinkExists(int32_t id) {
    TvqTable& links = tables::GeFileLinkTable(alfa.db);
    links.CancelRange();
    links.SetIndexNumber(0);
    return links.Findkey({Variant::Integer(id)});
  }
  std::vector<String> OwnersLinks() {
    std::vector<String> names;
    // The ids are a finished list before the loop starts, so RecordOf may move the table's
    // position without disturbing it. The names come in the order of that list.
    for (const int32_t id : alfa.db.GetAllAttachmentFileLinkIDS(kFolderTable, owner, 0)) {
      const GeFileLinkRec rec = RecordOf(id);
      names.push_back(rec.Filename);
    }
    return names;
  }
  String Content(int32_t id) {
    TGeFileLinkItem item;
    item.FileLinkId = id;
    return alfa.db.GetFileLinkData(item);
  }

  FileLinkCompany alfa;
  int32_t owner = 0;
};

// The cases ask about one memo, one link and one payment line inserted first. They share the
// database, so what a case leaves behind is seen by those after it.
TEST_F(AttachmentChecks, EachAnswersAsItsRowsSay) {
  TvqDefaultDatabase& db = alfa.db;
  // Table 5, record 9, misc id 2, page 3: the memo cases each change one part of this key or pass
  // 0 for it.
  Add(IDTABLEGEMEMO, {{u"TableId", Variant::Integer(5)}, {u"TableRecordId", Variant::Integer(9)},
                      {u"MiscId", Variant::Integer(2)}, {u"PageId", Variant::Integer(3)}});
  // The link is made before its file exists on disk. Its id is kept for the case that writes to a
  // blank folder.
  const int32_t linked = LinkTo(u"Skýrsla.PDF").RecordId;
  WriteFile(alfa.files.File(u"Skýrsla.PDF"), "%PDF");
  Add(IDTABLEGEPAYMENTBATCHLINE,
      {{u"HeadId", Variant::Integer(4)}, {u"SequenceNumber", Variant::Integer(1)},
       {u"LineId", Variant::Integer(41)}, {u"BankCode", Variant::Str(u"0101")},
       {u"BankAccGroup", Variant::Str(u"26")}, {u"BankAccount", Variant::Str(u"000123")},
       {u"SSNumber", Variant::Str(u"0101302989")}, {u"Reference", Variant::Str(u"R1")},
       {u"Amount", Variant::Double(1500)}});
  const String folder = alfa.files.Path();
  const auto yes = [](bool answer) { return String(answer ? u"yes" : u"no"); };
  struct Case {
    const char* what;
    std::function<String()> answer;
    String expected;
  };
  const Case cases[] = {
      {"page 0 accepts any page of the record and misc id",
       [&] { return yes(db.GeMemoExists(5, 9, 2, 0)); }, u"yes"},
      {"misc id 0 accepts only misc id 0", [&] { return yes(db.GeMemoExists(5, 9, 0, 0)); }, u"no"},
      {"another page", [&] { return yes(db.GeMemoExists(5, 9, 2, 4)); }, u"no"},
      {"misc id 0 and file id -1: any attachment of the record",
       [&] { return yes(db.GeFileLinkExists(kFolderTable, owner, 0, -1)); }, u"yes"},
      {"another record's attachments",
       [&] { return yes(db.GeFileLinkExists(kFolderTable, owner + 100, 0, -1)); }, u"no"},
      {"a name differing in the case of a to z",
       [&] { return yes(db.GeFileLinkExists(u"sKýRSLA.pdf", kFolderTable, owner, 0)); }, u"yes"},
      {"a name differing in the case of an Icelandic letter",
       [&] { return yes(db.GeFileLinkExists(u"SKÝRSLA.PDF", kFolderTable, owner, 0)); }, u"no"},
      {"a name in its folder",
       [&] { return yes(db.GeFileLinkExists(u"skýrsla.pdf", folder, kFolderTable, owner, 0)); },
       u"yes"},
      {"a folder that is no directory on disk",
       [&] { return yes(db.GeFileLinkExists(u"skýrsla.pdf", folder + u"nowhere/", kFolderTable,
                                            owner, 0)); },
       u"no"},
      {"an empty folder", [&] { return yes(db.GeFileLinkExists(u"skýrsla.pdf", u"", kFolderTable,
                                                               owner, 0)); },
       u"no"},
      {"a missing file is not moved and its link stays",
       [&] {
         // No file of this name is written, so the move answers no and the link must still be
         // found: "no" followed by "yes".
         const GeFileLinkRec gone = LinkTo(u"gone.pdf");
         return yes(db.MoveFileLinkFromDiskToDB(gone)) + yes(LinkExists(gone.RecordId));
       },
       u"noyes"},
      {"an empty folder writes nothing and raises nothing",
       [&] { return RaisedMessage([&] { db.WriteFileLinkDataToFileOnDisk(u" ", u"x.pdf", linked); }); },
       kNothingRaised},
      {"an account stored with leading zeros",
       [&] { return IntToStr(db.GetPaymentBatchLineID(4, u"101", u"26", u"123", u"0101302989", u"R1", 1500)); },
       u"41"},
      {"another amount", [&] {
         // One hundredth more than the stored 1500 is already another amount; 0 means that no line
         // was found.
         return IntToStr(db.GetPaymentBatchLineID(4, u"101", u"26", u"123", u"0101302989", u"R1", 1500.01));
       }, u"0"},
      {"another reference", [&] {
         // The reference is compared with its letter case, so "r1" does not find "R1".
         return IntToStr(db.GetPaymentBatchLineID(4, u"101", u"26", u"123", u"0101302989", u"r1", 1500));
       }, u"0"},
      {"an id added twice is stored once, and removed",
       [&] {
         db.AddTerminateUser(77);
         db.AddTerminateUser(77);
         // Read before the removal, to show the stored form: the id in brackets, and once although
         // it was added twice.
         const String once = db.GetSystemCtrlString(kTerminateList);
         db.RemoveTerminateUser(77);
         return once + u"|" + yes(db.NoTerminateUser());
       },
       u"[77]|yes"},
      {"a listed id is not seen while a transaction is active",
       [&] {
         // 78 is still in the list when this case ends. A case that needs an empty list, such as
         // the one above, has to come before it.
         db.AddTerminateUser(78);
         db.StartTransaction();
         const bool inside = db.InTerminateUser(78);
         db.Commit();
         return yes(inside) + yes(db.InTerminateUser(78));
       },
       u"noyes"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.answer(), c.expected) << c.what;
}

TEST_F(AttachmentChecks, AFileMovedIntoTheDatabaseIsWrittenOutAsTheBytesThatWereSaved) {
  // The content mixes a control byte, bytes above 127, a zero byte and a long run, 5016 bytes in
  // all, so a copy that was cut at the zero or converted as text would differ.
  std::string bytes = "%PDF-1.4 \x01\xff\xfe";
  // Added on its own because a zero inside the literal would end the string there.
  bytes.push_back('\0');
  bytes += std::string(5000, 'a') + "\xe1\xf0\xfe";
  WriteFile(alfa.files.File(u"samningur.pdf"), bytes);
  // The record is a copy, so its id can still be asked for after the link's row is gone.
  const GeFileLinkRec old = LinkTo(u"samningur.pdf");

  ASSERT_TRUE(alfa.db.MoveFileLinkFromDiskToDB(old));
  EXPECT_FALSE(LinkExists(old.RecordId));
  // The move replaces the link with a new one under another id, so the id is looked up through the
  // owner. Exactly one may be left.
  const std::vector<int32_t> ids = alfa.db.GetAllAttachmentFileLinkIDS(kFolderTable, owner, 0);
  ASSERT_EQ(ids.size(), 1u);
  const GeFileLinkRec moved = RecordOf(ids[0]);
  EXPECT_EQ(moved.Filename, u"samningur.pdf");
  EXPECT_EQ(static_cast<int32_t>(
                tables::GeFileLinkTable(alfa.db).vqFieldByName(u"FileLinkType")->GetAsInteger()),
            static_cast<int32_t>(TComboBox_GeFileLinkType::_cbFlDataInDatabase));

  // A folder of its own, so what is read back cannot be the file the content came from.
  TempDir out;
  alfa.db.WriteFileLinkDataToFileOnDisk(out.Path(), u"afrit.pdf", moved.RecordId);
  EXPECT_EQ(ReadFile(out.File(u"afrit.pdf")), bytes);
  // This overload finds the attachment by its owner and misc id instead of by the link's id.
  alfa.db.WriteFileLinkDataToFileOnDisk(out.Path(), u"eigandans.pdf", kFolderTable, owner, 0);
  EXPECT_EQ(ReadFile(out.File(u"eigandans.pdf")), bytes);
}

// Takes the place of the record manager's entry: a delete gets an I/O error, and other operations
// pass through unchanged. A move can thus save its new attachment and fail only when it deletes
// the old link.
int16_t RefuseDeletes(uint16_t operation, void* block, void* data, uint32_t* length, void* key,
                      uint8_t keyLength, int8_t keyNumber, void* clientId) {
  if (operation == engine::kOpDelete) return engine::kStatusIoError;
  return BTRCALLID(operation, block, data, length, key, keyLength, keyNumber, clientId);
}

// Covers two failures, one at the save and one at the delete that follows it. After both, the
// owner has its old links and no stored content.
TEST_F(AttachmentChecks, AMoveThatFailsKeepsTheOldLinkAndStoresNothing) {
  WriteFile(alfa.files.File(u"tom.pdf"), "");  // an empty file: the save refuses it
  const GeFileLinkRec empty = LinkTo(u"tom.pdf");
  EXPECT_FALSE(alfa.db.MoveFileLinkFromDiskToDB(empty));
  EXPECT_TRUE(LinkExists(empty.RecordId));
  EXPECT_EQ(OwnersLinks(), std::vector<String>{u"tom.pdf"});

  // The new attachment is saved, then the old link's delete fails: the save goes back with it.
  WriteFile(alfa.files.File(u"fullt.pdf"), "%PDF full");
  const GeFileLinkRec full = LinkTo(u"fullt.pdf");
  // Put in place after the link is made and cleared right after the move, so that neither the
  // setup nor the checks below run with refused deletes.
  SetRecordManagerEntry(&RefuseDeletes);
  const bool moved = alfa.db.MoveFileLinkFromDiskToDB(full);
  SetRecordManagerEntry(nullptr);
  EXPECT_FALSE(moved);
  EXPECT_FALSE(alfa.db.TransactionActive());
  EXPECT_TRUE(LinkExists(full.RecordId));
  // A saved copy that had stayed would show up as a second "fullt.pdf".
  EXPECT_EQ(OwnersLinks(), (std::vector<String>{u"tom.pdf", u"fullt.pdf"}));
  // Checks the content rows as well, since a link list that looks right would not show content
  // left without a link.
  EXPECT_TRUE(alfa.Column(tables::GeFileDataTable(alfa.db), u"HeadId").empty());
}

// Inside a caller's transaction the kernel's rollback of the move's own level keeps the saved
// copy for the caller's commit: the failure leaves instead, and the caller's rollback takes the
// copy back.
TEST_F(AttachmentChecks, AMoveThatFailsInsideACallersTransactionLeavesItToRollBack) {
  WriteFile(alfa.files.File(u"fullt.pdf"), "%PDF full");
  const GeFileLinkRec full = LinkTo(u"fullt.pdf");
  // The transaction opened here is the outer one; the move runs inside it.
  alfa.db.StartTransaction();
  SetRecordManagerEntry(&RefuseDeletes);
  bool raised = false;
  try {
    alfa.db.MoveFileLinkFromDiskToDB(full);
  } catch (const Exception&) {
    // Only noted here. The transaction has to be ended first, and the checks follow after it.
    raised = true;
  }
  // Cleared before the transaction ends, so the rollback does not run with refused deletes.
  SetRecordManagerEntry(nullptr);
  // The caller keeps what answered and discards what raised.
  raised ? alfa.db.Rollback() : alfa.db.Commit();
  EXPECT_TRUE(raised);
  EXPECT_FALSE(alfa.db.TransactionActive());
  EXPECT_TRUE(LinkExists(full.RecordId));
  EXPECT_EQ(OwnersLinks(), std::vector<String>{u"fullt.pdf"});
  EXPECT_TRUE(alfa.Column(tables::GeFileDataTable(alfa.db), u"HeadId").empty());
}

TEST_F(AttachmentChecks, ANameThatLeavesItsFolderIsRefused) {
  TempDir outside;
  WriteFile(alfa.files.File(u"x.txt"), "inni");
  // A link with such a name can be made; it is the move that answers no, and the link stays.
  const GeFileLinkRec sideways = LinkTo(u"..\\x.txt");
  EXPECT_FALSE(alfa.db.MoveFileLinkFromDiskToDB(sideways));
  EXPECT_TRUE(LinkExists(sideways.RecordId));
  const int32_t stored = LinkTo(u"x.txt").RecordId;
  ASSERT_TRUE(alfa.db.MoveFileLinkFromDiskToDB(RecordOf(stored)));
  // The move gave the stored file a new link id. The owner also still has the sideways link, so
  // the moved one is taken from the end of the list.
  const int32_t id = alfa.db.GetAllAttachmentFileLinkIDS(kFolderTable, owner, 0).back();
  // The names step to the parent with either separator, carry a drive prefix, name a subfolder, or
  // hold a control character. In each case the message must give the folder and the name as
  // passed.
  for (const String name : {u"..\\x.txt", u"../x.txt", u"C:x.txt", u"a/x.txt", u"x\001.txt"}) {
    EXPECT_EQ(RaisedMessage([&] { alfa.db.WriteFileLinkDataToFileOnDisk(outside.Path(), name, id); }),
              u"Villa við að skrifa niður skránna sem " + outside.Path() + name + u".")
        << ToUtf8(name);
  }
}

// Each child adds kIdsPerChild ids of its own to the list.
constexpr int kIdsPerChild = 10;

// The body of a child process, started by name from the test below. In an ordinary run
// ConnectChild answers false and the test is skipped.
TEST(TerminateListChild, Add) {
  {
    // The inner block destroys the database before the registry is shut down.
    TvqDefaultDatabase db;
    if (!ConnectChild(db)) GTEST_SKIP() << "started by the two-process test only";
    // Child 0 adds 1000 to 1009 and child 1 adds 1100 to 1109, so the ids of the two never
    // overlap.
    for (int i = 0; i < kIdsPerChild; ++i) db.AddTerminateUser(1000 + 100 * ChildIndex() + i);
  }
  ShutdownDatabaseRegistry();
  // Ends the process at once, without static destructors or exit handlers.
  std::_Exit(0);
}

// Both children change the same stored string. If one wrote back a list it had read before the
// other's add, ids would be missing here.
TEST(TerminateList, TwoProcessesThatAddAtOnceBothEndInTheList) {
  NumberingCompany company;
  ASSERT_TRUE(RunChildren(company, 2, "TerminateListChild.Add", {}));
  {
    TvqDefaultDatabase reader;
    company.Connect(reader);
    const String list = reader.GetSystemCtrlString(kTerminateList);
    for (int child = 0; child < 2; ++child) {
      for (int i = 0; i < kIdsPerChild; ++i) {
        EXPECT_TRUE(reader.InTerminateUser(1000 + 100 * child + i)) << ToUtf8(list);
      }
    }
    // An entry is four digits and two brackets, so 20 ids make 120 characters. The exact length
    // also rules out duplicates and leftover text.
    EXPECT_EQ(list.size(), 2u * kIdsPerChild * 6);
  }
  ShutdownDatabaseRegistry();
}

TEST(TerminateList, AFullListAbandonsTheAddSilentlyAndIsReadBackUnchanged) {
  NumberingCompany company;
  {
    // Two databases on the same company: the reader shows what was really stored, apart from
    // anything the writer holds.
    TvqDefaultDatabase writer, reader;
    company.Connect(writer);
    company.Connect(reader);
    // The filler is chosen to sit at the limit: "[12345]" would make 256 characters and is
    // refused, while "[1234]" makes 255 and fits.
    const String full = String(249, u'x');
    writer.SetSystemCtrlString(kTerminateList, full);
    EXPECT_THROW(writer.AddTerminateUser(12345), SilentAbort);  // 249 + 7 characters
    writer.AddTerminateUser(1234);                               // 249 + 6
    // The exact text shows that the refused add left no part of itself behind.
    EXPECT_EQ(reader.GetSystemCtrlString(kTerminateList), full + u"[1234]");
    EXPECT_FALSE(reader.NoTerminateUser());
    // Empties the whole string, the filler included, and the reader sees it at once.
    writer.ZeroTerminateUser();
    EXPECT_TRUE(reader.NoTerminateUser());
  }
  ShutdownDatabaseRegistry();
}

}  // namespace
}  // namespace brennic::test
