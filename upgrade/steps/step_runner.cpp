// Running one row of the step table: its own transaction and its failure rule.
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
  void Commit() {
    fCompany.Commit();
    fOpen = false;
  }
  TStepTransaction(const TStepTransaction&) = delete;
  TStepTransaction& operator=(const TStepTransaction&) = delete;

 private:
  TUpgradeCompany& fCompany;
  bool fOpen = true;
};

void RunInTransaction(const TStepEntry& entry, TStepContext& context) {
  TStepTransaction transaction(context.Company);
  entry.Run(context);
  transaction.Commit();
}

}  // namespace

const TStepEntry* FindStep(std::span<const TStepEntry> steps, int32_t version) {
  for (const TStepEntry& entry : steps) {
    if (entry.Version == version) return &entry;
  }
  return nullptr;
}

void RunCatalogueStep(const TStepEntry& entry, TStepContext& context) {
  if (entry.Run == nullptr) return;
  try {
    if (entry.OwnTransaction) {
      RunInTransaction(entry, context);
    } else {
      entry.Run(context);
    }
  } catch (const EStepCannotRun&) {
    throw;
  } catch (const Exception& error) {
    if (entry.Failure == TStepFailure::Raise) throw;
    if (entry.Failure == TStepFailure::Report && context.ReportLine) {
      context.ReportLine(u"Villa: " + error.Message());
    }
  }
}

}  // namespace brennic
