/*
 * Builds dictionary files in two ways: arrays of records written straight to disk as bytes, and
 * keyed files created and filled through CallBtrieve. The DictionaryFixture constructor creates
 * the keyed files and keeps their paths. Each Add method then lays out rows in zeroed buffers and
 * hands them to InsertRecords, which opens and closes the file within the call. Settings can be
 * added only when the constructor was asked for the field-set file.
 */
#include "support/dictionary_fixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "db/dictionary_layouts.h"
#include "db/record_bytes.h"
#include "db/record_manager_calls.h"
#include "engine/engine_codes.h"
#include "platform/filesystem.h"
#include "support/file_bytes.h"

namespace brennic::test {
namespace {

using namespace engine;

// The file is the memory image of the records, so Rec must be trivially copyable and laid out as
// on disk. The extraBytes follow as zeros: two records and 5 extra bytes give 2 * sizeof(Rec) + 5
// bytes.
template <class Rec>
void WriteRecords(const String& path, const std::vector<Rec>& records, size_t extraBytes) {
  std::string bytes(records.size() * sizeof(Rec) + extraBytes, '\0');
  // An empty vector may give a null data pointer, which memcpy must not receive even for zero
  // bytes.
  if (!records.empty()) std::memcpy(bytes.data(), records.data(), records.size() * sizeof(Rec));
  WriteBytes(path, bytes);
}

// The fixture's own engine session, outside the pool; stopped after every change so that no
// handle of it stays open.
TTableClientID FixtureSession() {
  // The same id comes back on each call, so CreateFile and InsertRecords act as one client of the
  // engine.
  TTableClientID id;
  id.ServiceAgentID[0] = 'F';
  id.ServiceAgentID[1] = 'X';
  id.ClientIdentifier = 1;
  return id;
}

// The record length and keys go to the engine as the data buffer, and the file name goes in the
// key buffer. A failed ASSERT returns from this function only; the caller runs on.
void CreateFile(const String& path, uint32_t recordLength, const std::vector<DictionaryKey>& keys) {
  std::vector<uint8_t> spec = CreateBufferBytes(recordLength, keys);
  TPositionBlock block;
  KeyBufferType key;
  ASSERT_TRUE(PutFileName(key, path));
  uint32_t length = static_cast<uint32_t>(spec.size());
  TTableClientID id = FixtureSession();
  ASSERT_EQ(CallBtrieve(kOpCreate, block.bytes, spec.data(), length, key.bytes, 0, id), 0)
      << ToUtf8(path);
}

// All records in one open and one transaction: a dictionary of many rows is written in one sync.
void InsertRecords(const String& path, std::vector<std::vector<uint8_t>>& records) {
  TTableClientID id = FixtureSession();
  TPositionBlock block;
  KeyBufferType key;
  ASSERT_TRUE(PutFileName(key, path));
  uint8_t none[1] = {};
  uint32_t length = 0;
  // The open fills the position block that every later call here needs. If it fails, the function
  // returns with nothing to close.
  ASSERT_EQ(CallBtrieve(kOpOpen, block.bytes, none, length, key.bytes, 0, id), 0) << ToUtf8(path);
  // A single insert goes without a transaction; two or more are wrapped in one.
  const bool batch = records.size() > 1;
  if (batch)
    EXPECT_EQ(CallBtrieve(kOpBeginTransaction, block.bytes, none, length, key.bytes, 0, id), 0);
  for (auto& record : records) {
    length = static_cast<uint32_t>(record.size());
    // EXPECT rather than ASSERT: after a failed insert the loop goes on, and the transaction is
    // still ended and the file closed.
    EXPECT_EQ(CallBtrieve(kOpInsert, block.bytes, record.data(), length, key.bytes, 0, id), 0);
  }
  // Ending the transaction and closing carry no data, so the last record's length is cleared
  // first.
  length = 0;
  if (batch)
    EXPECT_EQ(CallBtrieve(kOpEndTransaction, block.bytes, none, length, key.bytes, 0, id), 0);
  CallBtrieve(kOpClose, block.bytes, none, length, key.bytes, 0, id);
}

void InsertRecord(const String& path, std::vector<uint8_t>& record, uint32_t) {
  // A list of one takes the path without a transaction. The engine is handed a copy, so the
  // caller's record stays as it was.
  std::vector<std::vector<uint8_t>> records{record};
  InsertRecords(path, records);
}

}  // namespace

TTableFieldDefRec TabRecord(const String& name, int16_t type, int16_t offset, int16_t size,
                            int16_t combo, bool isArray) {
  // MakeTableFieldDefRec takes isArray before combo, the reverse of this function's order; both
  // convert silently, so a swap would compile.
  return MakeTableFieldDefRec(name, type, offset, size, isArray, combo);
}

TvqFieldDescriptionRec ViewRecord(const String& caption, int16_t offset, int16_t size,
                                  int16_t inputLength, int32_t languageCode) {
  TvqFieldDescriptionRec rec;
  SetCaptionText(rec.Caption, caption);
  rec.OffsetOfField = offset;
  rec.SizeOfField = size;
  rec.InputLengthOfField = inputLength;
  rec.LanguageCode = languageCode;
  return rec;
}

// A non-zero extraBytes lets a test write a file whose size is not a whole number of records.
void WriteTabFile(const String& path, const std::vector<TTableFieldDefRec>& records,
                  size_t extraBytes) {
  WriteRecords(path, records, extraBytes);
}

void WriteVieFile(const String& path, const std::vector<TvqFieldDescriptionRec>& records) {
  WriteRecords(path, records, 0);
}

DictionaryFixture::DictionaryFixture(const String& dataDir, bool withFieldSet,
                                     const String& fileNameExtension) {
  fSystemDir = IncludeTrailingPathDelimiter(dataDir) + u"SYSTEM" + PathDelim;
  // EXPECT, because gtest's ASSERT macros return from the function and cannot be used in a
  // constructor.
  EXPECT_TRUE(ForceDirectories(fSystemDir));
  const bool named = !fileNameExtension.empty();
  // An extension X gives TableDef_X.Dat and FieldDef_X.Dat, and an empty one gives the upper-case
  // names. The field-set file below has one name in both cases.
  fTableDefFile =
      fSystemDir + (named ? u"TableDef_" + fileNameExtension + u".Dat" : String(u"TABLEDEF.DAT"));
  fFieldDefFile =
      fSystemDir + (named ? u"FieldDef_" + fileNameExtension + u".Dat" : String(u"FIELDDEF.DAT"));
  CreateFile(fTableDefFile, tabledef::kRecordLength, TableDefKeys());
  CreateFile(fFieldDefFile, fielddef::kRecordLength, FieldDefKeys());
  // Without the field set its path stays empty, which is what AddSetting checks.
  if (withFieldSet) {
    fFieldSetFile = fSystemDir + u"FIELDSET.DAT";
    CreateFile(fFieldSetFile, fieldset::kRecordLength, FieldSetKeys());
  }
}

void DictionaryFixture::AddTable(int32_t tableId, const String& tableName,
                                 const String& displayName, int32_t translateId) {
  using namespace tabledef;
  // Zeroed first, so bytes that no Put call writes are 0 in the stored row.
  std::vector<uint8_t> r(kRecordLength, 0);
  PutLE<int32_t>(r.data(), kTableId, tableId);
  PutZText(r.data(), kTableName, kTextWidth, tableName);
  PutZText(r.data(), kDisplayName, kTextWidth, displayName);
  PutLE<int32_t>(r.data(), kTranslateId, translateId);
  InsertRecord(fTableDefFile, r, kRecordLength);
}

void DictionaryFixture::AddField(const SampleField& f) {
  std::vector<uint8_t> r(fielddef::kRecordLength, 0);
  PutFieldDefRow(r.data(), f);
  InsertRecord(fFieldDefFile, r, fielddef::kRecordLength);
}

// Writes all rows in one open, where calling AddField for each would open and close the file every
// time. An empty list leaves the file untouched.
void DictionaryFixture::AddFields(const std::vector<SampleField>& fields) {
  std::vector<std::vector<uint8_t>> records;
  for (const SampleField& f : fields) {
    // The pointer into the new row is used up within this statement, before another emplace_back
    // can move the rows.
    PutFieldDefRow(records.emplace_back(fielddef::kRecordLength, 0).data(), f);
  }
  if (!records.empty()) InsertRecords(fFieldDefFile, records);
}

void DictionaryFixture::AddSetting(const SampleSetting& s) {
  using namespace fieldset;
  ASSERT_FALSE(fFieldSetFile.empty());
  std::vector<uint8_t> r(kRecordLength, 0);
  PutLE<int32_t>(r.data(), kTableId, s.tableId);
  // The field name takes its width from the field file's layout, while company and user have
  // widths of their own here.
  PutZText(r.data(), kFieldName, fielddef::kFieldNameWidth, s.fieldName);
  PutZText(r.data(), kCompany, kCompanyWidth, s.company);
  PutZText(r.data(), kUser, kUserWidth, s.user);
  PutLE<int32_t>(r.data(), kRangeValue, s.rangeValue);
  // The flags take one byte each, while the range value and the special flag take four.
  r[kHidden] = s.hidden;
  r[kInputRepeat] = s.inputRepeat;
  r[kInputJumpOver] = s.inputJumpOver;
  PutLE<int32_t>(r.data(), kInputSpecialFlag, s.inputSpecialFlag);
  r[kMandatory] = s.mandatory;
  InsertRecord(fFieldSetFile, r, kRecordLength);
}

}  // namespace brennic::test
