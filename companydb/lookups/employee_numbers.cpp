// An employee's number by the row's record id.
#include "companydb/default_database.h"
#include "companydb/exists_lookup.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "companydb/lookups/not_found_captions.h"
#include "platform/numbers.h"

namespace brennic {

String TvqDefaultDatabase::GetEmployeeNumber(int32_t recId, bool raiseIfNot) {
  TvqTable& employees = tables::GeEmployeeTable(*this);
  const bool found = lookups::FindExact(employees, 0, {Variant::Integer(recId)});
  if (!found && raiseIfNot) {
    RaiseNotFound(lookups::FixedCaption(u"Auðkenni launamanns finnst ekki"), IntToStr(recId));
  }
  // An absent employee leaves the buffer empty.
  return found ? lookups::FieldText(employees, u"Number") : String();
}

}  // namespace brennic
