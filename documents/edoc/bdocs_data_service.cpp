#include "documents/edoc/bdocs_data_service.h"

#include <array>

#include "companydb/default_database.h"
#include "companydb/generated/ar_tables.h"
#include "db/field/field.h"
#include "platform/string_functions.h"
#include "platform/variant.h"
#include "records/definitions/generated/ge_records.h"
#include "tables/ge/user_notification_tables.h"

namespace brennic {
namespace {

// PERSISTENT: the group texts of stored rows, in value order.
constexpr std::array<const char16_t*, 10> kGroupTexts = {
    u"SubmitInvoice",   u"CorrectWithCredit", u"CorrectWithDebit",       u"DisputeInvoice",
    u"SubmitStatement", u"SubmitCatalogue",   u"SubmitOrder",            u"SubmitUtilityStatement",
    u"SubmitDocument",  u"SubmitBillingResponse"};

// The Peppol identifiers are preferred for the whole run; nothing changes it.
constexpr bool kPreferPeppol = true;
// The prefix of Peppol BIS 3 identifiers: "urn:fdc:" + the specifications' domain + ":2017".
constexpr char16_t kPeppolSpecificationDomain[] = u"peppol.eu";
// Identifiers older than 1440 minutes are passed over unless the caller ignores their age.
constexpr double kTimeToLiveDays = 1.0;
// The Danish country code as the preference compares it (lower case: a stored "DK" never
// matches).
constexpr char16_t kDenmark[] = u"dk";
constexpr int32_t kByCustomer = 1;

bool ContainsText(const String& text, const String& part) {
  return LowerCase(text).find(LowerCase(part)) != String::npos;
}

}  // namespace

String TransGroupText(TComboBox_GeUnimazeTransGroups group) {
  return kGroupTexts.at(static_cast<size_t>(group));
}

TProfileIdentifierModel::TProfileIdentifierModel(const TProfileIdentifierModel& source)
    : CreatedDate(source.CreatedDate),
      ModifiedDate(source.ModifiedDate),
      TransactionIdentifier(source.TransactionIdentifier),
      TransactionGroupIdentifier(source.TransactionGroupIdentifier),
      CustomerNumber(source.CustomerNumber) {}

String TProfileIdentifierModel::ProfileId() const {
  const size_t mark = TransactionIdentifier.find(u'#');
  return mark == String::npos ? TransactionIdentifier : TransactionIdentifier.substr(0, mark);
}

String TProfileIdentifierModel::CustomizationId() const {
  const size_t mark = TransactionIdentifier.find(u"##");
  return mark == String::npos ? String() : TransactionIdentifier.substr(mark + 2);
}

TBDOCvqDataService::TBDOCvqDataService(TvqDefaultDatabase& database) : fDatabase(database) {}

TBDOCvqDataService::~TBDOCvqDataService() {
  // While the database frees its tables it frees this one too.
  if (!static_cast<const TvqDatabase&>(fDatabase).Destroying()) delete fProfiles;
}

TTableGeProfileIdentifiers& TBDOCvqDataService::Profiles() {
  if (fProfiles == nullptr) fProfiles = fDatabase.Factory<TTableGeProfileIdentifiers>().release();
  return *fProfiles;
}

TProfileIdentifierList TBDOCvqDataService::GetCompanyIdentifiers(const String& customer,
                                                                 TDateTime createdFrom) {
  TTableGeProfileIdentifiers& profiles = Profiles();
  GEProfileIdentifiersObject& row = *profiles.Obj();
  profiles.SetIndexNumber(kByCustomer);
  profiles.SetRange(Variant::Str(customer));
  TProfileIdentifierList list;
  try {
    for (profiles.First(); !profiles.Eof(); profiles.Next()) {
      if (row.RecordCreated()->GetAsFloat() < createdFrom) continue;
      auto model = std::make_unique<TProfileIdentifierModel>();
      model->CreatedDate = row.RecordCreated()->GetAsFloat();
      model->ModifiedDate = row.RecordModified()->GetAsFloat();
      model->TransactionIdentifier = row.TransactionIdentifier()->GetAsString();
      model->TransactionGroupIdentifier = row.TransactionIdentifier2()->GetAsString();
      model->CustomerNumber = row.CustomerNumber()->GetAsString();
      using Group = TComboBox_GeUnimazeTransGroups;
      for (Group group : {Group::_cbSubmitInvoice, Group::_cbCorrectWithCredit,
                          Group::_cbCorrectWithDebit, Group::_cbSubmitOrder}) {
        if (model->TransactionGroupIdentifier == TransGroupText(group)) {
          model->SupportedGroups.push_back(group);
        }
      }
      list.push_back(std::move(model));
    }
  } catch (...) {
    profiles.CancelRange();
    throw;
  }
  profiles.CancelRange();
  return list;
}

String TBDOCvqDataService::CustomerCountryCode(const String& customer) {
  TvqTable& customers = tables::ARCustomerTable(fDatabase);
  customers.SetIndexNumber(1);
  if (!customers.Findkey({Variant::Str(customer)})) return String();
  return customers.vqFieldByName(u"CountryCode")->GetAsString();
}

std::unique_ptr<TProfileIdentifierModel> TBDOCvqDataService::GetPreferredProfileIdentifier(
    const String& customer, TComboBox_GeUnimazeTransGroups group, bool ignoreTimeToLive) {
  const TDateTime since = ignoreTimeToLive ? 0 : Now() - kTimeToLiveDays;
  TProfileIdentifierList list = GetCompanyIdentifiers(customer, since);
  if (list.empty()) return nullptr;
  const String peppol = String(u"urn:fdc:") + kPeppolSpecificationDomain + u":2017";
  // The markers in the order of preference, each with the standard it stands for.
  struct Marker {
    String text;
    TComboBox_GeBDocsType type;
    bool allowed;
  };
  using Type = TComboBox_GeBDocsType;
  const Marker markers[] = {
      {peppol, Type::_cbPeppolBIS3, kPreferPeppol},
      {u"oioubl", Type::_cbOIOUBL, CustomerCountryCode(customer) == kDenmark},
      {u"bii06:ver1.0", Type::_cbCENBII, true},
      {u"bii05:ver1.0", Type::_cbCENBII, true},
      {u"bii04:ver1.0", Type::_cbCENBII, true},
      {u"profile5", Type::_cbNESUBL, true},
      {u"profile4", Type::_cbNESUBL, true},
  };
  const String groupText = TransGroupText(group);
  for (const Marker& marker : markers) {
    if (!marker.allowed) continue;
    for (const auto& model : list) {
      if (LowerCase(model->TransactionGroupIdentifier) != LowerCase(groupText)) continue;
      if (!ContainsText(model->TransactionIdentifier, marker.text)) continue;
      auto chosen = std::make_unique<TProfileIdentifierModel>(*model);
      chosen->BDocType = marker.type;
      return chosen;
    }
  }
  return nullptr;
}

}  // namespace brennic
