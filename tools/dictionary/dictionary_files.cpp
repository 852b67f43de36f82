#include "tools/dictionary/dictionary_files.h"

#include <cstring>
#include <fstream>
#include <stdexcept>
#include <string>

#include "db/dictionary_layouts.h"
#include "db/record_bytes.h"
#include "db/record_manager_calls.h"
#include "engine/engine_codes.h"
#include "platform/filesystem.h"

namespace brennic::dictionary {
namespace {

using namespace engine;

[[noreturn]] void Fail(const std::string& what, const String& path) {
  throw std::runtime_error(what + " " + ToUtf8(path));
}

void Check(bool ok, const std::string& what, const String& path) {
  if (!ok) Fail(what, path);
}

void CheckStatus(int16_t status, const std::string& what, const String& path) {
  if (status != 0) Fail(what + " (status " + std::to_string(status) + ")", path);
}

void WriteBytes(const String& path, const std::string& bytes) {
  std::ofstream out(ToUtf8(path), std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  Check(static_cast<bool>(out), "cannot write", path);
}

template <class Rec>
void WriteRecords(const String& path, const std::vector<Rec>& records, size_t extraBytes) {
  std::string bytes(records.size() * sizeof(Rec) + extraBytes, '\0');
  if (!records.empty()) std::memcpy(bytes.data(), records.data(), records.size() * sizeof(Rec));
  WriteBytes(path, bytes);
}

// The fixture's own engine session, outside the pool; stopped after every change so that no
// handle of it stays open.
TTableClientID FixtureSession() {
  TTableClientID id;
  id.ServiceAgentID[0] = 'F';
  id.ServiceAgentID[1] = 'X';
  id.ClientIdentifier = 1;
  return id;
}

void CreateFile(const String& path, uint32_t recordLength, const std::vector<DictionaryKey>& keys) {
  std::vector<uint8_t> spec = CreateBufferBytes(recordLength, keys);
  TPositionBlock block;
  KeyBufferType key;
  Check(PutFileName(key, path), "path too long:", path);
  uint32_t length = static_cast<uint32_t>(spec.size());
  TTableClientID id = FixtureSession();
  CheckStatus(CallBtrieve(kOpCreate, block.bytes, spec.data(), length, key.bytes, 0, id),
              "cannot create", path);
}

// All records in one open and one transaction: a dictionary of many rows is written in one sync.
void InsertRecords(const String& path, std::vector<std::vector<uint8_t>>& records) {
  TTableClientID id = FixtureSession();
  TPositionBlock block;
  KeyBufferType key;
  Check(PutFileName(key, path), "path too long:", path);
  uint8_t none[1] = {};
  uint32_t length = 0;
  CheckStatus(CallBtrieve(kOpOpen, block.bytes, none, length, key.bytes, 0, id), "cannot open", path);
  // The handle is closed on every way out, so that no handle of the session stays open.
  struct Closer {
    TPositionBlock& block;
    KeyBufferType& key;
    TTableClientID& id;
    ~Closer() {
      uint8_t nothing[1] = {};
      uint32_t zero = 0;
      CallBtrieve(kOpAbortTransaction, block.bytes, nothing, zero, key.bytes, 0, id);
      zero = 0;
      CallBtrieve(kOpClose, block.bytes, nothing, zero, key.bytes, 0, id);
    }
  } closer{block, key, id};
  const bool batch = records.size() > 1;
  if (batch) {
    CheckStatus(CallBtrieve(kOpBeginTransaction, block.bytes, none, length, key.bytes, 0, id),
                "cannot begin a transaction on", path);
  }
  for (auto& record : records) {
    length = static_cast<uint32_t>(record.size());
    CheckStatus(CallBtrieve(kOpInsert, block.bytes, record.data(), length, key.bytes, 0, id),
                "cannot insert into", path);
  }
  length = 0;
  if (batch) {
    CheckStatus(CallBtrieve(kOpEndTransaction, block.bytes, none, length, key.bytes, 0, id),
                "cannot commit", path);
  }
}

void InsertRecord(const String& path, std::vector<uint8_t>& record, uint32_t) {
  std::vector<std::vector<uint8_t>> records{record};
  InsertRecords(path, records);
}

}  // namespace

TTableFieldDefRec TabRecord(const String& name, int16_t type, int16_t offset, int16_t size,
                            int16_t combo, bool isArray) {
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

void WriteTabFile(const String& path, const std::vector<TTableFieldDefRec>& records,
                  size_t extraBytes) {
  WriteRecords(path, records, extraBytes);
}

void WriteVieFile(const String& path, const std::vector<TvqFieldDescriptionRec>& records) {
  WriteRecords(path, records, 0);
}

DictionaryBuilder::DictionaryBuilder(const String& dataDir, bool withFieldSet,
                                     const String& fileNameExtension) {
  fSystemDir = IncludeTrailingPathDelimiter(dataDir) + u"SYSTEM" + PathDelim;
  Check(ForceDirectories(fSystemDir), "cannot make", fSystemDir);
  const bool named = !fileNameExtension.empty();
  fTableDefFile =
      fSystemDir + (named ? u"TableDef_" + fileNameExtension + u".Dat" : String(u"TABLEDEF.DAT"));
  fFieldDefFile =
      fSystemDir + (named ? u"FieldDef_" + fileNameExtension + u".Dat" : String(u"FIELDDEF.DAT"));
  CreateFile(fTableDefFile, tabledef::kRecordLength, TableDefKeys());
  CreateFile(fFieldDefFile, fielddef::kRecordLength, FieldDefKeys());
  if (withFieldSet) {
    fFieldSetFile = fSystemDir + u"FIELDSET.DAT";
    CreateFile(fFieldSetFile, fieldset::kRecordLength, FieldSetKeys());
  }
}

void DictionaryBuilder::AddTable(int32_t tableId, const String& tableName,
                                 const String& displayName, int32_t translateId) {
  using namespace tabledef;
  std::vector<uint8_t> r(kRecordLength, 0);
  PutLE<int32_t>(r.data(), kTableId, tableId);
  PutZText(r.data(), kTableName, kTextWidth, tableName);
  PutZText(r.data(), kDisplayName, kTextWidth, displayName);
  PutLE<int32_t>(r.data(), kTranslateId, translateId);
  InsertRecord(fTableDefFile, r, kRecordLength);
}

void DictionaryBuilder::AddField(const SampleField& f) {
  std::vector<uint8_t> r(fielddef::kRecordLength, 0);
  PutFieldDefRow(r.data(), f);
  InsertRecord(fFieldDefFile, r, fielddef::kRecordLength);
}

void DictionaryBuilder::AddFields(const std::vector<SampleField>& fields) {
  std::vector<std::vector<uint8_t>> records;
  for (const SampleField& f : fields) {
    PutFieldDefRow(records.emplace_back(fielddef::kRecordLength, 0).data(), f);
  }
  if (!records.empty()) InsertRecords(fFieldDefFile, records);
}

void DictionaryBuilder::AddSetting(const SampleSetting& s) {
  using namespace fieldset;
  Check(!fFieldSetFile.empty(), "no FIELDSET file in", fSystemDir);
  std::vector<uint8_t> r(kRecordLength, 0);
  PutLE<int32_t>(r.data(), kTableId, s.tableId);
  PutZText(r.data(), kFieldName, fielddef::kFieldNameWidth, s.fieldName);
  PutZText(r.data(), kCompany, kCompanyWidth, s.company);
  PutZText(r.data(), kUser, kUserWidth, s.user);
  PutLE<int32_t>(r.data(), kRangeValue, s.rangeValue);
  r[kHidden] = s.hidden;
  r[kInputRepeat] = s.inputRepeat;
  r[kInputJumpOver] = s.inputJumpOver;
  PutLE<int32_t>(r.data(), kInputSpecialFlag, s.inputSpecialFlag);
  r[kMandatory] = s.mandatory;
  InsertRecord(fFieldSetFile, r, kRecordLength);
}

}  // namespace brennic::dictionary
