// Steps that only write settings: control numbers and strings of the company database, or of
// the thread's database where the step history says so (in this program the same database).
#include "companydb/default_database.h"
#include "companydb/thread_databases.h"
#include "upgrade/company_upgrade_services.h"
#include "upgrade/steps/bank_payments_endpoint.h"
#include "upgrade/steps/built_steps.h"
#include "upgrade/steps/step_settings.h"

namespace brennic {
namespace {

// Persistent control ids.
constexpr int32_t kPayslipPublishingSystem = 25418;  // "PR-LIPUBLISHINGSYSTEMPAYSLIPTYPE"
constexpr int32_t kBankPaymentsUrl = 24849;          // "WSKbIOBSPAYMENTSYSTEMURL"
constexpr int32_t kBankStatementsUrl = 24850;        // "WSKbIOBSSTATEMENTSYSTEMURL"
constexpr int32_t kBankClaimsUrl = 24851;            // "WSKbIOBSCOLLECTSYSTEMURL"
constexpr int32_t kBankPublishingUrl = 24591;        // "WSKBPUBLISHINGSYSTEMURL"
constexpr int32_t kVatReturnNewService = 16662;      // "GL-TPNEWWS"
constexpr int32_t kVatReturnNewUrl = 16664;          // "GL-TPVATREPORTWSURL-NEW"
constexpr int32_t kUseBookingIndex = 25773;          // "EM-USEBOOKINGINDEX"
constexpr int32_t kTextFromPhaseDescription = 111;   // "PJ-TEXTFROMPHASEDESC"
constexpr int32_t kJournalLineDescription = 176;     // "PJ-JOURNALLINEDESCRIPTIONBEHAVIOR"
constexpr int32_t kPackagingTableUrl = 26350;        // "CR-JSONURL"

constexpr char16_t kPackagingTablePath[] = u"/media/tollamal/vidmidunartafla_umbuda_01012025.json";

void WritePackagingTableUrl(TvqDefaultDatabase& database) {
  database.SetGeCtrlString(kPackagingTableUrl,
                           RequiredStepSetting(kPackagingTableHostSetting) + kPackagingTablePath);
}

}  // namespace

void Step265PayslipPublishing(TStepContext& context) {
  context.Company.CompanyDatabase().SetGeCtrlString(kPayslipPublishingSystem,
                                                    u"BIRTINGARKERFI_VIGOR");
}

void WriteBankPaymentsEndpoint(TvqDefaultDatabase& database) {
  database.SetGeCtrlString(kBankPaymentsUrl,
                           RequiredStepSetting(kBankServicesHostSetting) +
                               u"/Payments/20051201/IcelandicOnlineBankingPaymentsService.asmx");
}

void Step270OnlineBanking(TStepContext& context) {
  const String host = RequiredStepSetting(kBankServicesHostSetting);
  TvqDefaultDatabase& database = context.Company.CompanyDatabase();
  WriteBankPaymentsEndpoint(database);
  database.SetGeCtrlString(
      kBankStatementsUrl,
      host + u"/Statements/20051201/IcelandicOnlineBankingStatementsService.asmx");
  database.SetGeCtrlString(kBankClaimsUrl,
                           host + u"/Claims/20051201/IcelandicOnlineBankingClaimsService.asmx");
  database.SetGeCtrlString(kBankPublishingUrl, host + u"/Documents/Birtingur/Birtingur.asmx");
}

void Step311VatReturnService(TStepContext& context) {
  const String host = RequiredStepSetting(kVatReturnServiceHostSetting);
  TvqDefaultDatabase& database = context.Company.CompanyDatabase();
  database.SetGeCtrlNumber(kVatReturnNewService, 1);
  database.SetGeCtrlString(kVatReturnNewUrl, host + u"/virdisaukaskattur/skil/VSKService");
}

void Step342BookingIndex(TStepContext& context) {
  context.Company.CompanyDatabase().SetGeCtrlNumber(kUseBookingIndex, 1);
}

void Step409JournalLineDescriptions(TStepContext&) {
  TvqDefaultDatabase& database = ThreadDatabase();
  database.SetGeCtrlNumber(kJournalLineDescription,
                           database.GetGeCtrlNumber(kTextFromPhaseDescription) == 1 ? 1 : 0);
}

void Step499PackagingTableOnThreadDatabase(TStepContext&) {
  WritePackagingTableUrl(ThreadDatabase());
}

void Step504PackagingTable(TStepContext& context) {
  WritePackagingTableUrl(context.Company.CompanyDatabase());
}

}  // namespace brennic
