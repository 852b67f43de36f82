// Step 294: the UBL document heads keep the name of their XML file without its folder.
#include <memory>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "tables/system/message_tables.h"
#include "upgrade/company_upgrade_services.h"
#include "upgrade/steps/built_steps.h"
#include "upgrade/steps/step_progress.h"

namespace brennic {
namespace {

constexpr int32_t kByIdCodeIndex = 1;
constexpr size_t kPhaseText = 0;

// The part after the last backslash; the whole text when there is none.
String FileNameOnly(const String& path) {
  const size_t slash = path.rfind(u'\\');
  return slash == String::npos ? path : path.substr(slash + 1);
}

}  // namespace

void Step294UblFileNames(TStepContext& context) {
  const auto heads = context.Company.CompanyDatabase().Factory<TTableUBLHeads>();
  TvqField& fileName = *heads->vqFieldByName(u"XMLFileName");
  heads->SetIndexNumber(kByIdCodeIndex);
  StartStepPhase(context, kPhaseText, heads->GetRecordCount());
  for (heads->First(); !heads->Eof(); heads->Next()) {
    AdvanceStep(context, heads->vqFieldByName(u"Description")->GetAsString());
    heads->Edit();
    fileName.SetAsString(FileNameOnly(fileName.GetAsString()));
    heads->Post();
  }
}

}  // namespace brennic
