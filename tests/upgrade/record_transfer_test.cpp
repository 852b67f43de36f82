/*
 * Copies records between two table files with TransferTableRecords and compares the target's
 * bytes, indexes and progress messages with the source. Each transfer test makes both files in the
 * company folder, runs Transfer, and reads them again once the tables are gone. The last two tests
 * need no database: they exercise the file helpers for copying, renaming and deleting, on
 * read-only, missing and unreachable paths.
 */
#include "upgrade/record_transfer.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/exception.h"
#include "platform/filesystem.h"
#include "support/dictionary_fixture.h"
#include "support/file_bytes.h"
#include "upgrade/plain_sync_table.h"
#include "upgrade/sync_fixture.h"
#include "upgrade/transfer_file_helpers.h"

namespace brennic::test {
namespace {

using engine::kKeyDuplicates;
using engine::kKeyModifiable;

// Adds one transfer between two named tables to the synchronisation fixture, whose message handler
// collects the progress texts that the tests read.
class RecordTransfer : public SyncTest {
 protected:
  void Transfer(const String& source, const String& target) {
    TvqDatabase db;
    db.SetTableDefPath(Templates());
    // A user name of its own, so that a record stamped during the copy would differ from its
    // source.
    db.UserId = u"stamper";
    db.SetConnected(true);
    {
      // The tables live in an inner block so that they are destroyed before the database
      // disconnects.
      std::unique_ptr<TPlainSyncTable> from = NewPlainSyncTable(db, Company(), source);
      std::unique_ptr<TPlainSyncTable> to = NewPlainSyncTable(db, Company(), target);
      from->SetOpenMode(omEXCLUSIVE);
      to->SetOpenMode(omEXCLUSIVE);
      from->Open();
      to->Open();
      TransferTableRecords(*from, *to, false, nullptr, Params().Handlers.OnMessage);
    }
    db.SetConnected(false);
  }
};

TEST_F(RecordTransfer, SecondaryIndexesRebuiltWithTheirNumbersAndFlagsAndMessagesEveryHundred) {
  // A text key sorts by the alternate collating sequence, as every key the table layer makes.
  const TableLayout layout = SampleLayout({{IdSegment()},
                                           {GrpSegment(kKeyDuplicates | kKeyModifiable)},
                                           {CodeSegment(engine::kKeyAlternateCollating)},
                                           {AmountSegment(kKeyDuplicates)}});
  // With 250 records the count is reported at 100 and 200, and the last 50 bring no further
  // message.
  MakeTable(Company(), u"FROM.DAT", layout, SampleRecords(250));
  MakeTable(Company(), u"TO.DAT", layout);
  // Taken before the transfer, as the state that the rebuilt indexes must come back to.
  const StatReply before = Read(Company() + u"TO.DAT").stat;

  Transfer(u"FROM.DAT", u"TO.DAT");

  const FileContent after = Read(Company() + u"TO.DAT");
  EXPECT_EQ(after.records, Read(Company() + u"FROM.DAT").records);
  // Fatal on a mismatch, because the loop below indexes both lists by the old size.
  ASSERT_EQ(after.stat.segments.size(), before.segments.size());
  // Comparing by place also catches indexes rebuilt in another order: each key here has one
  // segment, so a swapped pair would show other positions or flags.
  for (size_t i = 0; i < before.segments.size(); ++i) {
    EXPECT_EQ(after.stat.segments[i].position, before.segments[i].position) << i;
    EXPECT_EQ(after.stat.segments[i].flags, before.segments[i].flags) << i;
  }
  std::vector<std::string> counts;
  for (const std::string& m : messages) {
    // Finding the prefix at place 0 means that the message starts with it. The opening
    // "Transfering record:" does not match, and the text after the last bar is the count, such as
    // "100".
    if (m.rfind("Transfer record:", 0) == 0) counts.push_back(m.substr(m.rfind('|') + 1));
  }
  EXPECT_EQ(counts, (std::vector<std::string>{"100", "200"}));
  EXPECT_EQ(messages.front(), "Transfering record:|||0");
}

TEST_F(RecordTransfer, LargerSourceRecordsAreCutToTheTargetsSize) {
  MakeTable(Company(), u"FROM.DAT", ResizedSampleLayout(60), SampleRecords(3, 60));
  MakeTable(Company(), u"TO.DAT", ResizedSampleLayout(kSampleRecordSize));
  Transfer(u"FROM.DAT", u"TO.DAT");
  // The sample records made at the smaller size must equal the first bytes of the 60-byte ones, so
  // a plain cut at the end gives exactly these.
  const std::vector<RecordBytes> expected = SampleRecords(3, kSampleRecordSize);
  EXPECT_EQ(Read(Company() + u"TO.DAT").records, expected);
}

TEST_F(RecordTransfer, VariableLengthTargetKeepsTheSourcesTailAndStampsEvenEmptyOnes) {
  TableLayout variable = SampleLayout({{IdSegment()}});
  variable.file.fileFlags = engine::kFileVariableLength;
  // Posted one by one, the records would otherwise name the copying user as their modifier.
  variable.fields.back() = TabRecord(u"RecordModifier", 1018, 31, 9);
  std::vector<RecordBytes> records = SampleRecords(3);
  // A tail of memo lines: line ends, blanks before them, a cp1252 letter and a NUL.
  const std::string tail("L\xEDna  \r\n\xDE\0 \r\n", 13);
  // The tail's length of 13 is given explicitly because the NUL would otherwise end the literal
  // after 9 bytes. Each record gets the same tail behind its fixed part.
  for (RecordBytes& r : records) r.insert(r.end(), tail.begin(), tail.end());
  // An empty stamp stays empty too: the copy is not a change of the record.
  std::fill(records[1].begin() + 31, records[1].begin() + 40, uint8_t{0});
  MakeTable(Company(), u"FROM.DAT", variable, records);
  MakeTable(Company(), u"TO.DAT", variable);
  Transfer(u"FROM.DAT", u"TO.DAT");
  // Whole records are compared, so this one check covers the tail and the modifier at bytes 31 to
  // 39, including the second record's zeros.
  EXPECT_EQ(Read(Company() + u"TO.DAT").records, records);
}

TEST(TransferFileHelpers, ReadOnlyFilesAreReplacedAndMissingOnesPassed) {
  TempDir dir;
  const String from = dir.File(u"a.dat"), to = dir.File(u"B.DAT");
  WriteBytes(from, "new");
  WriteBytes(to, "old");
  ::chmod(NativePath(to).c_str(), 0444);
  CopyFileChecked(from, dir.File(u"b.dat"));  // the existing file, found in any case
  // Read under the upper-case name: "new" here shows that the existing file was replaced, and not
  // that a second one was made beside it.
  EXPECT_EQ(ReadBytes(to), "new");
  // A missing source is passed over without an exception, and no target appears.
  RenameFileChecked(dir.File(u"missing.dat"), dir.File(u"x.dat"));
  EXPECT_FALSE(FileExists(dir.File(u"x.dat")));
  // Made read-only again, so that the deletion has to get past the attribute.
  SetFileAttrChecked(to, kFileAttrReadOnly);
  DeleteFileForced(to);
  EXPECT_FALSE(FileExists(to));
  DeleteFileForced(to);  // nothing to do
  EXPECT_EQ(GetFileSizeOf(from), 3);
  // A file that does not exist counts as size 0.
  EXPECT_EQ(GetFileSizeOf(to), 0);
}

TEST(TransferFileHelpers, FailuresNameThePathsAndTheSystemError) {
  TempDir dir;
  struct Case {
    std::function<void()> action;
    std::string text;
  };
  const String a = dir.File(u"a.dat");
  WriteBytes(a, "x");
  // The copy fails on its missing source. The rename has a source that exists and fails on the
  // target's missing folder, since a missing source would raise nothing.
  for (const Case& c : std::vector<Case>{
           {[&] { CopyFileChecked(dir.File(u"none.dat"), dir.File(u"c.dat")); },
            "Cannot copy file: " + Utf8(dir.File(u"none.dat")) + " to: " + Utf8(dir.File(u"c.dat")) +
                "\nNo such file or directory"},
           {[&] { RenameFileChecked(a, dir.File(u"no/such/b.dat")); },
            "Cannot rename file: " + Utf8(a) + " to: " + Utf8(dir.File(u"no/such/b.dat")) +
                "\nNo such file or directory"}}) {
    try {
      c.action();
      // Reached only when the action did not throw; the failure is recorded and the loop goes on
      // to the next case.
      ADD_FAILURE() << c.text;
    } catch (const Exception& e) {
      EXPECT_EQ(Utf8(e.Message()), c.text);
    }
  }
}

}  // namespace
}  // namespace brennic::test
