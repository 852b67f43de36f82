// Row counts of a table class, whole or within a key range, on a private table object that is
// freed on every path.
#include <memory>

#include "companydb/default_database.h"
#include "db/table/table.h"

namespace brennic {

int32_t TvqDefaultDatabase::RecordCount(TableClassFactory tableClass) {
  std::unique_ptr<TvqTable> table(tableClass());
  table->SetDatabase(this);
  table->Open();
  return table->GetRecordCount();
}

int32_t TvqDefaultDatabase::RecordCount(TableClassFactory tableClass, int32_t indexNumber,
                                        const std::vector<Variant>& rangeFrom,
                                        const std::vector<Variant>& rangeTo, bool estimated) {
  std::unique_ptr<TvqTable> table(tableClass());
  table->SetDatabase(this);
  table->SetIndexNumber(indexNumber);
  table->Open();
  table->SetRange(rangeFrom, rangeTo);
  return estimated ? table->EstimatedRecordCount() : table->GetRecordCount();
}

}  // namespace brennic
