#include "tables/so/so_misc_rows.h"

#include <vector>

#include "db/field/field.h"
#include "platform/variant.h"
#include "tables/so/generated/least_tables.h"

namespace brennic {

std::array<TvqField*, 8> QualityNoteFields(SOMiscObject& note) {
  return {note.QualityCheckBox1(),   note.QualityCheckBox2(),      note.QualityCheckBox3(),
          note.QualityCheckBox4(),   note.QualityCheckBox5(),      note.QualityCheckBox6(),
          note.QualityCheckBoxMisc(), note.QualityCheckBoxMiscText()};
}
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
