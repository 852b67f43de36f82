// The two buffers of journal lines: the export lines (GLEXPTRA), whose file has no record
// definition and whose fields are bound by their place, and the pre-journal lines (GLPREJOU).
#pragma once

#include <array>

#include "db/table_ids.h"
#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/gl_records.h"

namespace brennic {

// The bound fields in their record order, after the six standard ones.
enum class TExportTransField {
  HeadId, SequenceNumber, Account, SubAccount, Dim1, Dim2, Dim3, JournalDate, Voucher,
  JournalType, Text, Reference, Amount, InputAmount, AccountSymbol, JournalRecordId, RecordType,
};
inline constexpr int kExportTransFieldCount = 17;

class TTableGlExportTrans : public TvqTable {
 public:
  TTableGlExportTrans();
  TvqField* Bound(TExportTransField field) const { return fBound[static_cast<int>(field)]; }

 protected:
  String ClassName() const override { return u"_TTableGlExportTrans"; }
  // A definition with too few fields, or with a field of another kind at one of the bound places,
  // is refused with the file and the place named: binding it would read other bytes.
  void DoCreateFields() override;

 private:
  std::array<TvqField*, kExportTransFieldCount> fBound{};
};

class TTableGLPreJournalLine : public TBoundTable<GLPreJournalLineObject> {
 public:
  TTableGLPreJournalLine() : TBoundTable(u"COMPANY", IDTABLEGLPREJOURNALLINE) {}

 protected:
  String ClassName() const override { return u"_TTableGLPreJournalLine"; }
};

}  // namespace brennic
