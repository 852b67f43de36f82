// Step 410: sales-order lines whose head is gone are deleted. The lines are walked in their
// stored order and a head is looked up once per run of lines that name it.
#include <memory>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_ids.h"
#include "platform/variant.h"
#include "upgrade/company_upgrade_services.h"
#include "upgrade/steps/built_steps.h"

namespace brennic {

void Step410OrphanSalesOrderLines(TStepContext& context) {
  TvqDefaultDatabase& database = context.Company.CompanyDatabase();
  const std::unique_ptr<TvqTable> heads = database.Factory(IDTABLESOHEAD, u"COMPANY");
  const std::unique_ptr<TvqTable> lines = database.Factory(IDTABLESOLINE, u"COMPANY");
  heads->SetIndexNumber(0);
  lines->SetIndexNumber(0);
  TvqField& headId = *lines->vqFieldByName(u"HeadId");
  int32_t lastHeadId = -1;
  lines->First();
  while (!lines->Eof()) {
    if (headId.GetAsInteger() == lastHeadId) {
      lines->Next();
      continue;
    }
    lastHeadId = headId.GetAsInteger();
    if (heads->Findkey({Variant::Integer(lastHeadId)})) {
      lines->Next();
      continue;
    }
    while (!lines->Eof() && headId.GetAsInteger() == lastHeadId) lines->Delete();
  }
}

}  // namespace brennic
