/*
 * Builds data files and their table definitions from short field lists, so that tests can open
 * ledger tables in a temporary company folder. The lists are either derived from the properties of
 * a value class or written out, and CreateTable packs them into a record and derives the record
 * length from them. The fixture has to exist first, since it sets the folders and the company
 * under which the files are looked up.
 */
#include "ledger_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/engine_codes.h"
#include "records/values/generated/value_objects.h"
#include "support/dictionary_fixture.h"
#include "support/table_fixture.h"

namespace brennic::test {
namespace {

// Gives each property kind one type code and size; where a table needs another, the caller passes
// a retype entry. An unsupported kind fails the test but still returns a one-byte field, so the
// list can be completed.
LedgerField FieldOfProperty(const ValueProperty& property) {
  const String name(property.name);
  switch (property.kind) {
    case PropertyKind::kInteger: return {name, 1004, 4};
    case PropertyKind::kFloat: return {name, 1011, 8};
    case PropertyKind::kBoolean: return {name, 1023, 1};
    case PropertyKind::kText: return {name, 1018, 21};
    case PropertyKind::kTimeStamp: return {name, 1026, 8};
    case PropertyKind::kDateTime: return {name, 1040, 8};
    default: break;
  }
  ADD_FAILURE() << "no fixture field for " << ToUtf8(name);
  return {name, 1018, 1};
}

}  // namespace

std::vector<LedgerField> FieldsOfARTransRecord(const std::vector<LedgerField>& retype) {
  // PERSISTENT: ARTransObject's record is 647 bytes; the value class's fields make 580.
  constexpr int16_t kDefinitionBeyondValueClass = 67;
  std::vector<LedgerField> fields = FieldsOfValueClass(ARTransValueObject::Class(), retype);
  // The last entry is the Filler that FieldsOfValueClass appends, so it grows from 10 to 77 bytes
  // and no other offset moves. That brings the record from 580 to 647 bytes.
  fields.back().size += kDefinitionBeyondValueClass;
  return fields;
}

std::vector<LedgerField> FieldsOfValueClass(const ValueClass& valueClass,
                                            const std::vector<LedgerField>& retype) {
  std::vector<LedgerField> fields;
  for (const ValueProperty& property : valueClass.properties) {
    if (property.name.starts_with(u"_")) continue;  // the base class's own
    LedgerField field = FieldOfProperty(property);
    for (const LedgerField& r : retype) {
      // Replaces the whole entry, type code and size together, while the field keeps its place in
      // the record. Names must match exactly in letter case, and the last matching entry wins.
      if (r.name == field.name) field = r;
    }
    fields.push_back(field);
  }
  fields.push_back({u"Filler", 1018, 10});
  return fields;
}

// The filler leaves room for the whole settlement record, which the receivables class binds.
std::vector<LedgerField> SettlementFields(const String& accountField) {
  // The account field's name is the only part that varies. The sizes add up to 359 bytes, 250 of
  // them filler.
  return {{u"RecordId", 1004, 4},        {u"FixedFiller", 1018, 11},
          {u"RecordCreator", 1018, 11},  {u"RecordCreated", 1026, 8},
          {u"RecordModifier", 1018, 11}, {u"RecordModified", 1026, 8},
          {u"SettlementId", 1004, 4},    {u"LinkToRecordId", 1004, 4},
          {u"SettlementAmount", 1011, 8}, {u"SettlementCurAmount", 1011, 8},
          {u"GroupId", 1004, 4},         {u"OriginId", 1004, 4},
          {accountField, 1018, 11},      {u"JournalDate", 1022, 4},
          {u"CurrencyCode", 1018, 5},    {u"APARSettleBatch", 1004, 4},
          {u"Filler", 1018, 250}};
}

LedgerFixture::LedgerFixture() {
  db.SetDirectory(dir.File(u""));
  db.SetTableDefPath(dir.File(u""));
  db.SetConnected(true);
  // Must be the same company as in the folder CreateTable writes to.
  db.SetCompany(u"C1");
}

LedgerFixture::~LedgerFixture() { db.SetConnected(false); }

void LedgerFixture::CreateTable(const String& base, const std::vector<LedgerField>& fields) {
  std::vector<TTableFieldDefRec> tab;
  int16_t offset = 0;
  for (const LedgerField& f : fields) {
    tab.push_back(TabRecord(f.name, static_cast<int16_t>(f.typeCode), offset, f.size));
    // Fields follow each other without gaps, so RecordId with 4 bytes and FixedFiller with 11 put
    // the next field at 15. The final offset is also the record length and has to fit in int16_t.
    offset = static_cast<int16_t>(offset + f.size);
  }
  WriteTabFile(dir.File(base + u".TAB"), tab);
  FileSpecBuilder spec;
  spec.recordLength = static_cast<uint16_t>(offset);
  // The only key covers the first four bytes of the record and is filled by auto-increment, so the
  // list has to begin with a four-byte integer such as RecordId.
  spec.keys = {{SegmentSpec{1, 4, 0, engine::kTypeAutoIncrement}}};
  const String folder = dir.File(u"COMPANY/C1/");
  // Creates the parent folders as well and accepts an existing folder, so one test can create
  // several tables.
  std::filesystem::create_directories(ToUtf8(folder));
  // CreateTableFiles writes the definition beside the data; the kernel reads it from here.
  CreateTableFiles(folder, base + u".DAT", tab, spec);
}

}  // namespace brennic::test
