// Step 501: a company that has posted member journals or grants uses journals in its member
// system; a company with neither is left as it is.
#include <memory>

#include "companydb/default_database.h"
#include "tables/or/grant_table.h"
#include "tables/or/posted_journal_tables.h"
#include "upgrade/company_upgrade_services.h"
#include "upgrade/steps/built_steps.h"

namespace brennic {
namespace {

constexpr int32_t kUseJournalsInMemberSystem = 24815;  // "OR-USEJOURNALSINMEMBERSYSTEM"

template <class T>
bool HasAnyRow(TvqDefaultDatabase& database) {
  const std::unique_ptr<T> table = database.Factory<T>();
  table->First();
  return !table->Eof();
}

}  // namespace

void Step501MemberJournals(TStepContext& context) {
  TvqDefaultDatabase& database = context.Company.CompanyDatabase();
  if (HasAnyRow<TTableORPostedJournalHead>(database) || HasAnyRow<TTableORGrant>(database)) {
    database.SetGeCtrlNumber(kUseJournalsInMemberSystem, 1);
  }
}

}  // namespace brennic
