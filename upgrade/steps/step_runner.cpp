// Running one row of the step table: its transaction, the stored version and its failure rule.
#include <functional>

#include "db/database_error.h"
#include "platform/exception.h"
#include "upgrade/company_upgrade_services.h"
#include "upgrade/steps/step_catalogue.h"

namespace brennic {
namespace {

// Rolls back unless committed; the step's tables are the step's own business.
class TStepTransaction {
 public:
  explicit TStepTransaction(TUpgradeCompany& company) : fCompany(company) {
    fCompany.StartTransaction();
  }
  ~TStepTransaction() {
    if (fOpen) {
      try {
        fCompany.Rollback();
      } catch (...) {
        // The step's own error is the one that matters.
      }
    }
  }
  // A commit that fails ends the transaction too (the kernel rolls it back).
  void Commit() {
    fOpen = false;
    fCompany.Commit();
  }
  TStepTransaction(const TStepTransaction&) = delete;
  TStepTransaction& operator=(const TStepTransaction&) = delete;

 private:
  TUpgradeCompany& fCompany;
  bool fOpen = true;
};

// The row's failure rule over a failure of the procedure itself: true when it is swallowed. A
// device that failed to read or write is never the step's own failure: swallowed, the step would
// stay undone for good while the run reported success.
bool SwallowedFailure(const TStepEntry& entry, TStepContext& context, const Exception& error) {
  if (entry.Failure == TStepFailure::Raise || IsDeviceFailure(error)) return false;
  if (entry.Failure == TStepFailure::Report && context.ReportLine) {
    context.ReportLine(u"Villa: " + error.Message());
  }
  return true;
}

// The procedure; false when it failed and the row swallows the failure.
bool RunProcedure(const TStepEntry& entry, TStepContext& context) {
  try {
    entry.Run(context);
    return true;
  } catch (const EStepCannotRun&) {
    throw;
  } catch (const Exception& error) {
    // A damaged table the step met is no failure of the step's: no row swallows it.
    context.Company.RaiseFoundTableDamage();
    if (!SwallowedFailure(entry, context, error)) throw;
    return false;
  }
}

}  // namespace

const TStepEntry* FindStep(std::span<const TStepEntry> steps, int32_t version) {
  for (const TStepEntry& entry : steps) {
    if (entry.Version == version) return &entry;
  }
  return nullptr;
}

bool RunCatalogueStep(const TStepEntry& entry, TStepContext& context,
                      const std::function<void()>& storeVersion) {
  if (entry.Run == nullptr) return false;
  if (entry.FileWork && !entry.OwnTransaction) {
    RunProcedure(entry, context);
    return false;
  }
  TStepTransaction transaction(context.Company);
  if (!RunProcedure(entry, context)) return false;  // rolled back
  if (storeVersion) storeVersion();
  transaction.Commit();
  return static_cast<bool>(storeVersion);
}

}  // namespace brennic
