// The miscellaneous rows (SOHMISC.DAT) a row of another table keeps: its quality-check boxes,
// a sales head's other payer and the like, owned by (table id, record id) and numbered within
// the owner. The owners delete, copy and move them with themselves through these operations;
// none opens a transaction and each gives its range back on every way out.
#pragma once

#include <array>
#include <cstdint>

#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/so_records.h"

namespace brennic {

class TTableSOMisc : public TBoundTable<SOMiscObject> {
 public:
  TTableSOMisc();

  // The eight quality-check fields of a row, in the order the owning tables show them.
  static std::array<TvqField*, 8> QualityNoteFields(SOMiscObject& note);

  // Deletes every row owned by the current row of masterTable (its table id and RecordId).
  void DeleteTableSOMisc(TvqTable& masterTable);
  // Gives every row of the first owner to the second. A row the second owner has with the same
  // sequence number is deleted first; a duplicate-key failure that finds no such row is raised.
  void MoveTableSOMiscFromTo(int32_t tableIdFrom, int32_t recordIdFrom, int32_t tableIdTo,
                             int32_t recordIdTo);
  // Copies every row of the first owner to the second through a second table object on the
  // same database; a row the target has with the same sequence number is replaced only when
  // overwriteExisting.
  void CopyTableSOMiscFromTo(int32_t tableIdFrom, int32_t recordIdFrom, int32_t tableIdTo,
                             int32_t recordIdTo, bool overwriteExisting);
  // Whether the owner's quality row (sequence number 1) has a box set; false without reading
  // anything while control number 25765 is 0.
  bool NeedsQualityCheckingConfirmation(int32_t tableId, int32_t recordId);

 protected:
  String ClassName() const override { return u"_TTableSOMisc"; }

 private:
  // Moves the first row of the range; false when the target's row of the sequence number was
  // in the way and has been deleted, so that the row is to be moved again.
  bool MoveFirstRow(int32_t tableIdTo, int32_t recordIdTo);
};

}  // namespace brennic
