#include "tables/pr/ski_dim3_table.h"

namespace brennic {

TTableSKIDim3::TTableSKIDim3() : TBoundTable(u"IDSKIDIM.DAT", u"COMPANY", 0) {}

}  // namespace brennic
