// The company's health-insurance settings, kept as one JSON text in memo 200 of its company row.
// The text holds the services' passwords in clear, as the suite's other programs read it: none of
// it reaches a log, the trace or an error text.
#include <exception>

#include "companydb/default_database.h"
#include "platform/trace.h"
#include "tables/so/si/si_json.h"

namespace brennic {
namespace {

// PERSISTENT: the memo kind of the settings on the company row.
constexpr int32_t kHealthInsuranceSettingsKind = 200;

}  // namespace

std::unique_ptr<TSISettings> TvqDefaultDatabase::SISettings() {
  String text;
  try {
    text = GetCompanyMemoSetting(kHealthInsuranceSettingsKind);
    if (!text.empty()) {
      if (auto settings = JsonToObject<TSISettings>(text)) return settings;
    }
  } catch (const std::exception&) {
    TraceText(TraceLevel::Warning,
              u"The company's stored health-insurance settings could not be read; the defaults "
              u"are used");
  }
  return std::make_unique<TSISettings>();
}

std::unique_ptr<TSISettings> TvqDefaultDatabase::ReadHealthInsuranceSettings() {
  return SISettings();
}

// Only a null value removes the settings: one that cannot be written raises before anything is
// stored.
void TvqDefaultDatabase::SetSISettings(const TSISettings* value) {
  const String text = value == nullptr ? String() : ObjectToJsonString(*value);
  SetCompanyMemoSetting(kHealthInsuranceSettingsKind, text);
}

}  // namespace brennic
