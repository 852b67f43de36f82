// Steps 361 and 481: a stored tax-authority endpoint that is one of the retired ones becomes its
// successor; any other value (empty, already new, changed by hand) is left as it is. On the
// thread's database.
#include "companydb/default_database.h"
#include "companydb/thread_databases.h"
#include "platform/string_functions.h"
#include "upgrade/steps/built_steps.h"
#include "upgrade/steps/step_settings.h"

namespace brennic {
namespace {

// Persistent control-string ids.
constexpr int32_t kWithholdingServiceUrl = 82;  // "PRRSKWSURL"
constexpr int32_t kDataReturnServiceUrl = 51;   // "PR-RSK201WebServiceURL"

struct TEndpointMove {
  const char16_t* OldHostSetting;
  const char16_t* NewHostSetting;
};

// Writes the successor of the first retired endpoint that the stored value equals, letter case
// ignored.
void ReplaceRetiredEndpoint(int32_t id, const String& oldPath, const String& newPath,
                            std::initializer_list<TEndpointMove> moves) {
  TvqDefaultDatabase& database = ThreadDatabase();
  const String stored = LowerCase(database.GetGeCtrlString(id));
  for (const TEndpointMove& move : moves) {
    const String retired = RequiredStepSetting(move.OldHostSetting) + oldPath;
    const String successor = RequiredStepSetting(move.NewHostSetting) + newPath;
    if (stored == LowerCase(retired)) {
      database.SetGeCtrlString(id, successor);
      return;
    }
  }
}

}  // namespace

void Step361WithholdingService(TStepContext&) {
  ReplaceRetiredEndpoint(kWithholdingServiceUrl, u"/stadgreidsla/stadgreidslaws/thjonusta.asmx",
                         u"/ws/Stadgreidsla/StadgreidslaService.svc",
                         {{kTaxServiceOldHost1Setting, kTaxServiceNewHost1Setting},
                          {kTaxServiceOldHost2Setting, kTaxServiceNewHost2Setting}});
}

void Step481DataReturnService(TStepContext&) {
  ReplaceRetiredEndpoint(kDataReturnServiceUrl, u"/Launamidar/LaunamidarWS/Vefthjonusta.asmx",
                         u"/ws/Gagnaskil/GagnaskilService.svc",
                         {{kTaxServiceOldHost1Setting, kTaxServiceNewHost1Setting}});
}

}  // namespace brennic
