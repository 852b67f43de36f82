// Existence tests on the company's general tables.
#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "db/field/field.h"
#include "db/table/table.h"

namespace brennic {
bool TvqDefaultDatabase::GeMemoExists(int32_t tableId, int32_t tableRecordId, int32_t miscId,
                                      int32_t pageId) {
  TvqTable& memo = tables::GeMemoTable(*this);
  memo.SetIndexNumber(1);
  // Lands on the first row at or after the key, whether or not it matches; none past the last.
  memo.FindNearest({Variant::Integer(tableId), Variant::Integer(tableRecordId),
                    Variant::Integer(miscId), Variant::Integer(pageId)},
                   true);
  if (memo.BufCount() == 0) return false;
  auto value = [&memo](const char16_t* name) { return memo.vqFieldByName(name)->GetAsInteger(); };
  return value(u"TableId") == tableId && value(u"TableRecordId") == tableRecordId &&
         value(u"MiscId") == miscId && (pageId == 0 || value(u"PageId") == pageId);
}

}  // namespace brennic
