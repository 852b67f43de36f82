// Internal messages of a company: a head per message (GEMESSHE), its text in line rows
// (GEMESSLI, index 0 leading with the head's RecordId) and a row per reader (GEMESSR).
#pragma once

#include "db/table_ids.h"
#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/ge_records.h"

namespace brennic {

// Deleting a head deletes its lines with it, all or nothing, in one transaction of the head's
// database.
class TTableGeMessageHead : public TBoundTable<GeMessageHeadObject> {
 public:
  TTableGeMessageHead() : TBoundTable(u"COMPANY", IDTABLEGEMESSAGEHEAD) {}

 protected:
  void DoCreateFields() override;
  void InternalDelete() override;
  String ClassName() const override { return u"_TTableGeMessageHead"; }
};

class TTableGeMessageLine : public TBoundTable<GeMessageLineObject> {
 public:
  TTableGeMessageLine() : TBoundTable(u"COMPANY", IDTABLEGEMESSAGELINE) {}

 protected:
  String ClassName() const override { return u"_TTableGeMessageLine"; }
};

class TTableGeMessageReader : public TBoundTable<GeMessageReaderObject> {
 public:
  TTableGeMessageReader() : TBoundTable(u"COMPANY", IDTABLEGEMESSAGEREADER) {}

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableGeMessageReader"; }
};

}  // namespace brennic
