// Step 500: the stored system certificate is replaced by the release's. Its own failures are
// printed and rolled back (the catalogue's Report rule); a missing password setting or a
// resource this build cannot handle stops the company instead.
#include "companydb/default_database.h"
#include "foundation/messages.h"
#include "platform/format.h"
#include "platform/filesystem.h"
#include "upgrade/certificates/certificate_manager.h"
#include "upgrade/company_upgrade_services.h"
#include "upgrade/steps/built_steps.h"
#include "upgrade/steps/step_settings.h"

namespace brennic {
namespace {

constexpr char16_t kCertificateResource[] = u"VQ_CERT2024";
constexpr size_t kResourcePasswordLength = 7;

String ResourcePassword() {
  String password = RequiredStepSetting(kCertificateResourcePasswordSetting);
  if (password.size() != kResourcePasswordLength) {
    throw EStepCannotRun(u"The installation setting " +
                         String(kCertificateResourcePasswordSetting) +
                         u" must be 7 characters long.");
  }
  return password;
}

void Report(TStepContext& context, const String& line) {
  if (context.ReportLine) context.ReportLine(line);
}

}  // namespace

void Step500SystemCertificate(TStepContext& context) {
  const String password = ResourcePassword();
  TvqDefaultDatabase& database = context.Company.CompanyDatabase();
  CertificateManager manager;
  bool replaced = false;
  try {
    replaced = manager.ReplaceVQSystemCertificateWithResource(kCertificateResource, password);
  } catch (const EStepCannotRun&) {
    throw;
  } catch (const Exception& error) {
    Report(context, error.Message());
    throw Exception(Format(u"Tókst ekki að skipta um skilríki: %s", {error.Message()}));
  }
  if (!replaced) return;
  const String company = database.Company();
  Report(context,
         Format(u"Vinnsla kláraðist fyrir %s og skipt var um skilríki.", {company}));
  WriteTextLine(company, IncludeTrailingPathDelimiter(database.Directory()) + u"vqCert.log", true);
}

}  // namespace brennic
