#include "tables/em/booking_sale_lines_table.h"

#include "companydb/default_database.h"
#include "db/field/field.h"

namespace brennic {

bool TTableEMBookingSaleLines::CanDelete(String& errorText) {
  return DefaultDatabase(*this).EMBookingSaleLines_CanDelete(RecordId()->GetAsInteger(),
                                                             errorText);
}

}  // namespace brennic
