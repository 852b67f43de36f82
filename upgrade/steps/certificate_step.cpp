// Step 500: the stored system certificate is replaced by the release's. A missing resource, or
// any failure before the resource is loaded, is printed and rolled back (the catalogue's Report
// rule) and the version is stored. A resource that is there but cannot be loaded or stored stops
// the company instead, so that the next run tries again; so does a missing password setting.
#include "companydb/default_database.h"
#include "foundation/file_helpers.h"
#include "foundation/messages.h"
#include "platform/filesystem.h"
#include "platform/format.h"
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

String NotReplaced(const Exception& error) {
  return Format(u"Tókst ekki að skipta um skilríki: %s", {error.Message()});
}

}  // namespace

void Step500SystemCertificate(TStepContext& context) {
  const String password = ResourcePassword();
  TvqDefaultDatabase& database = context.Company.CompanyDatabase();
  bool replaced = false;
  try {
    // The stored system certificate was imported under the resource's password.
    CertificateManager manager(&database, password);
    replaced = manager.ReplaceVQSystemCertificateWithResource(kCertificateResource, password);
  } catch (const EStepCannotRun&) {
    throw;
  } catch (const ECertificateNotReplaced& error) {
    Report(context, error.Message());
    Report(context, u"Villa: " + NotReplaced(error));
    throw EStepCannotRun(NotReplaced(error));
  } catch (const Exception& error) {
    Report(context, error.Message());
    throw Exception(NotReplaced(error));
  }
  if (!replaced) return;
  const String company = database.Company();
  Report(context,
         Format(u"Vinnsla kláraðist fyrir %s og skipt var um skilríki.", {company}));
  WriteTextLine(company, IncludeTrailingPathDelimiter(database.Directory()) + u"vqCert.log", true);
}

}  // namespace brennic
