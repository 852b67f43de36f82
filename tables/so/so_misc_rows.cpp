#include "tables/so/so_misc_rows.h"

#include <vector>

#include "db/field/field.h"
#include "platform/variant.h"
#include "tables/so/generated/least_tables.h"

namespace brennic {
namespace {

constexpr int32_t kByOwner = 1;  // TableId, HeadRecordId, SequenceNumber

}  // namespace

void DeleteTableSOMisc(TTableSOMisc& misc, TvqTable& masterTable) {
  misc.SetIndexNumber(kByOwner);
  const std::vector<Variant> owner{Variant::Integer(masterTable.TableID()),
                                   Variant::Integer(masterTable.RecordId()->GetAsInteger())};
  misc.SetRange(owner, owner);
  try {
    misc.First();
    while (!misc.Eof()) misc.Delete();
  } catch (...) {
    misc.CancelRange();
    throw;
  }
  misc.CancelRange();
}

}  // namespace brennic
