// What the table offers its classes beside reading and writing: the external database object a
// class makes once and the table keeps, and the field-change event with its focus field.
#include "db/field/field.h"
#include "db/table/data_change_lock.h"
#include "db/table/table.h"

namespace brennic {

std::unique_ptr<TvqExternalDatabase> TvqTable::ResolveExternalDatabase(
    std::unique_ptr<TvqExternalDatabase> current) {
  return current;
}

TvqExternalDatabase* TvqTable::GetExternalDatabase() {
  fExternalDatabase = ResolveExternalDatabase(std::move(fExternalDatabase));
  return fExternalDatabase.get();
}

void TvqTable::FireFieldChange(TvqField& field) {
  if (fDestroying || fInDoFieldChange || !OnFieldChange) return;
  const DataChangeLock lock(*this);
  OnFieldChange(field);
}

}  // namespace brennic
