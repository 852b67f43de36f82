// The line tables of the sample definitions keep the kernel's leading layout, so that the line
// bases and the table's hidden mirror find the line's fixed number where the kernel keeps it.
#include <gtest/gtest.h>

#include <cstddef>
#include <initializer_list>
#include <optional>

#include "db/field/fixed_filler.h"
#include "platform/case_fold.h"
#include "records/definitions/record_definition.h"
#include "records/definitions/record_definitions.h"
#include "tools/sample/sample_definitions.h"

namespace brennic::sample {
namespace {

// Where the kernel's mirror of a line record reads the line's fixed number.
constexpr int32_t kLineFixedSeqNumberAt = 19;

// The kernel treats a record whose first field is HeadId as a line record.
bool IsLineRecord(const RecordDefinition& definition) {
  return !definition.fields.empty() && SameTextLatin1(String(definition.fields[0]), u"HeadId");
}

bool HasCode(const SampleFieldDef& field, std::initializer_list<int32_t> codes) {
  for (int32_t code : codes) {
    if (field.typeCode == code) return true;
  }
  return false;
}
bool IsInt32(const SampleFieldDef& f) { return f.size == 4 && HasCode(f, {1000, 1004}); }
bool IsUInt32(const SampleFieldDef& f) { return f.size == 4 && HasCode(f, {1000, 1004, 1008}); }
bool IsUInt8(const SampleFieldDef& f) { return f.size == 1 && HasCode(f, {1000, 1006}); }

struct LeadingField {
  const char16_t* name;
  bool (*fits)(const SampleFieldDef&);
  const char* form;
};
// The fields a line record may have before its fixed filler; LineFlag, MemoStatus and
// LineFixedSeqNumber are the front of the filler record spelled as fields of their own. The
// mix-and-match line keeps its number as RecId in the sequence number's place.
constexpr LeadingField kLeadingFields[] = {
    {u"HeadId", IsInt32, "int32"},           {u"SequenceNumber", IsInt32, "int32"},
    {u"RecId", IsInt32, "int32"},
    {u"LineType", IsUInt8, "uint8"},         {u"SumLineIdFrom", IsInt32, "int32"},
    {u"SumLineIdTo", IsInt32, "int32"},      {u"LineFlag", IsUInt8, "uint8"},
    {u"MemoStatus", IsUInt8, "uint8"},       {u"LineFixedSeqNumber", IsUInt32, "uint32"},
};

const LeadingField* FindLeadingField(const String& name) {
  for (const LeadingField& leading : kLeadingFields) {
    if (SameTextLatin1(name, leading.name)) return &leading;
  }
  return nullptr;
}

// Where the record keeps the fixed number by its own fields: the field itself, else its place in
// the filler record the filler's size names; none when the filler holds no line number.
std::optional<int32_t> FixedNumberOffset(const SampleTableDef& table) {
  for (const SampleFieldDef& field : table.fields) {
    if (SameTextLatin1(field.name, u"LineFixedSeqNumber")) return field.offset;
    if (!SameTextLatin1(field.name, u"FixedFiller")) continue;
    if (field.size == sizeof(TvqHeadLineFixedFillerRec)) {
      return field.offset + static_cast<int32_t>(offsetof(TvqHeadLineFixedFillerRec, LineFixedSeqNumber));
    }
    if (field.size == sizeof(TvqHeadLineFixedFillerSmallRec)) {
      return field.offset +
             static_cast<int32_t>(offsetof(TvqHeadLineFixedFillerSmallRec, LineFixedSeqNumber));
    }
    return std::nullopt;
  }
  return std::nullopt;
}

TEST(SampleLineTables, EveryLineTableHasTheKernelsLeadingTypesAndSizes) {
  int lineTables = 0;
  for (const SampleTableDef& table : SampleTables()) {
    if (table.definitionClass == u"-") continue;  // no record definition, no line record
    const RecordDefinition* definition = FindRecordDefinition(table.definitionClass);
    ASSERT_NE(definition, nullptr) << ToUtf8(table.tableName);
    if (!IsLineRecord(*definition)) continue;
    ++lineTables;
    SCOPED_TRACE(ToUtf8(table.tableName));
    bool reachedFiller = false;
    for (const SampleFieldDef& field : table.fields) {
      if (SameTextLatin1(field.name, u"FixedFiller")) {
        reachedFiller = true;
        EXPECT_EQ(field.typeCode, 1006);
        break;
      }
      const LeadingField* leading = FindLeadingField(field.name);
      ASSERT_NE(leading, nullptr) << ToUtf8(field.name) << " before the fixed filler";
      EXPECT_TRUE(leading->fits(field)) << ToUtf8(field.name) << " is not " << leading->form
                                        << " (code " << field.typeCode << ", size " << field.size
                                        << ")";
    }
    EXPECT_TRUE(reachedFiller);
    // A line record without a line type (the e-document ledger lines) has no room for the fixed
    // number at the kernel's place; its filler holds none.
    if (FieldIndexOf(*definition, u"LineType") < 0) continue;
    EXPECT_EQ(FixedNumberOffset(table), kLineFixedSeqNumberAt);
  }
  EXPECT_GT(lineTables, 0);
}

}  // namespace
}  // namespace brennic::sample
