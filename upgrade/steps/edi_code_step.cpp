// Step 469: the shared EDI error codes get their keys on Code and Description again, and the
// codes held in the retired field move into Code. The keys are rebuilt outside a transaction:
// the engine builds a key only with the file to itself. A run stopped between the drops and the
// creates leaves the file with fewer keys; the next run drops only those still there.
#include <memory>

#include "companydb/default_database.h"
#include "db/transaction_scope.h"
#include "tables/system/code_list_tables.h"
#include "upgrade/company_upgrade_services.h"
#include "upgrade/steps/built_steps.h"
#include "upgrade/steps/field_move.h"

namespace brennic {
namespace {

void RebuildKeys(TvqTable& codes) {
  if (!codes.Active()) codes.Open();
  if (codes.IndexCount() > 2) codes.DropIndex(2);
  if (codes.IndexCount() > 1) codes.DropIndex(1);
  codes.CreateIndex({u"Code"}, false, 1, true, true, false, false);
  codes.CreateIndex({u"Description"}, false, 2, true, true, false, false);
}

}  // namespace

void Step469EdiCodes(TStepContext& context) {
  TvqDefaultDatabase& database = context.Company.CompanyDatabase();
  const std::unique_ptr<TTableEDIVillukodar> codes = database.Factory<TTableEDIVillukodar>();
  RebuildKeys(*codes);
  RunInTransaction(database, [&] {
    MoveRetiredField(*codes, {.Source = u"NOT_USED_Code", .Target = u"Code"});
  });
}

}  // namespace brennic
