/*
 * Builds the error text from the head's number and table name and raises it on the given field,
 * without returning.
 */
#include "tables/or/missing_head.h"

#include "db/database_error.h"
#include "db/field/field.h"
#include "platform/numbers.h"

namespace brennic {

void RaiseMissingHead(TvqField& headIdField, int32_t headId, const String& headTableName) {
  RaiseDatabaseError(u"No recordid with no: %s for table \"%s\".",
                     {IntToStr(headId), headTableName}, kErrFieldError, &headIdField);
}

}  // namespace brennic
