// Company table files for the value-object and ledger tests: a data folder with one company
// ("C1"), table definitions beside it, and files whose key 0 is the leading RecordId.
#pragma once

#include <cstdint>
#include <vector>

#include "db/database.h"
#include "platform/text.h"
#include "records/values/base_value_object.h"
#include "support/temp_dir.h"

namespace brennic::test {

struct LedgerField {
  String name;
  int32_t typeCode;  // the kernel's field type code
  int16_t size;
};

// The record of a value class: one field per declared property, in order, then a Filler.
// retype: fields whose type code differs from the property's (the packed dates of a ledger).
std::vector<LedgerField> FieldsOfValueClass(const ValueClass& valueClass,
                                            const std::vector<LedgerField>& retype = {});
// The customer-transaction record of the value class, its Filler grown to the length of the
// record definition that the transaction table binds.
std::vector<LedgerField> FieldsOfARTransRecord(const std::vector<LedgerField>& retype = {});
// The settlement record: the standard group and the ten settlement fields.
std::vector<LedgerField> SettlementFields(const String& accountField);

class LedgerFixture {
 public:
  LedgerFixture();
  ~LedgerFixture();
  // Writes <base>.TAB and creates the company's <base>.DAT (key 0 on RecordId, unique).
  void CreateTable(const String& base, const std::vector<LedgerField>& fields);

  TempDir dir;
  TvqDatabase db;
};

}  // namespace brennic::test
