// Whether the departments and the ledger accounts are linked.
#include "companydb/default_database.h"
#include "companydb/generated/gl_tables.h"
#include "db/table/table.h"

namespace brennic {

bool TvqDefaultDatabase::Dimension1AndGLAccountsConnected() {
  TvqTable& links = tables::GLDimAccountTable(*this);
  links.SetIndexNumber(0);
  links.CancelRange();
  links.First();
  return !links.Eof();
}

}  // namespace brennic
