// Step 337: the payments endpoint of the banks is written again, and every line mapping of the
// incoming e-invoices is marked as going to accounts payable, the only destination there was.
#include <memory>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "tables/ap/invoice_line_mapping_table.h"
#include "upgrade/company_upgrade_services.h"
#include "upgrade/steps/bank_payments_endpoint.h"
#include "upgrade/steps/built_steps.h"
#include "upgrade/steps/step_progress.h"

namespace brennic {
namespace {

constexpr int32_t kByVendorIndex = 2;
constexpr size_t kMappingPhaseText = 0;
constexpr int32_t kToAccountsPayable = 1;  // the destination list's value

}  // namespace

void Step337LineMappingDestinations(TStepContext& context) {
  TvqDefaultDatabase& database = context.Company.CompanyDatabase();
  WriteBankPaymentsEndpoint(database);
  const auto mappings = database.Factory<TTableAPInvoiceLineMapping>();
  TvqField& vendor = *mappings->vqFieldByName(u"VendorNumber");
  TvqField& destination = *mappings->vqFieldByName(u"DestinationType");
  mappings->SetIndexNumber(kByVendorIndex);
  StartStepPhase(context, kMappingPhaseText, mappings->GetRecordCount());
  for (mappings->First(); !mappings->Eof(); mappings->Next()) {
    AdvanceStep(context, vendor.GetText(true));
    mappings->Edit();
    destination.SetAsInteger(kToAccountsPayable);
    mappings->Post();
  }
}

}  // namespace brennic
