// Step 460: every bank transaction key of the key setup gets a mapping of its own (priority 0)
// to its contra account and dimensions, unless it has one already. The mapping is stored through
// its table's rules: a refused one ends the step, and the step's transaction rolls back.
#include <memory>

#include "companydb/default_database.h"
#include "companydb/row_fields.h"
#include "db/field/field.h"
#include "platform/variant.h"
#include "tables/gl/bank_account_tables.h"
#include "upgrade/company_upgrade_services.h"
#include "upgrade/steps/built_steps.h"
#include "upgrade/steps/step_progress.h"

namespace brennic {
namespace {

void AddMapping(TvqTable& mappings, TvqTable& key) {
  auto set = [&](const char16_t* name, const String& value) {
    mappings.vqFieldByName(name)->SetAsString(value);
  };
  mappings.Append();
  set(u"MapFromTransactionKey", TextOf(key, u"TransactionKey"));
  mappings.vqFieldByName(u"MappingPriority")->SetAsInteger(0);
  mappings.vqFieldByName(u"MapToJournalType")->SetAsInteger(0);
  set(u"MapToAccount", TextOf(key, u"ContraAccount"));
  set(u"MapToSubAccount", TextOf(key, u"ContraAccount"));
  set(u"MapToDim1", TextOf(key, u"ContraDim1"));
  set(u"MapToDim2", TextOf(key, u"ContraDim2"));
  set(u"MapToDim3", TextOf(key, u"ContraDim3"));
  mappings.ValidatePost();
}

}  // namespace

void Step460BankTransactionMappings(TStepContext& context) {
  TvqDefaultDatabase& database = context.Company.CompanyDatabase();
  const std::unique_ptr<TTableGLBankTransactionKeySetup> keys =
      database.Factory<TTableGLBankTransactionKeySetup>();
  const std::unique_ptr<TTableGLBankTransMapping> mappings =
      database.Factory<TTableGLBankTransMapping>();
  keys->SetIndexNumber(1);
  mappings->SetIndexNumber(3);
  StartStepPhase(context, 0, keys->GetRecordCount());
  for (keys->First(); !keys->Eof(); keys->Next()) {
    const String key = TextOf(*keys, u"TransactionKey");
    AdvanceStep(context, key);
    if (mappings->Findkey({Variant::Str(key), Variant::Integer(0)})) continue;
    AddMapping(*mappings, *keys);
  }
}

}  // namespace brennic
