// Existence checks of codes in small tables, each leaving its table on the row it found, and
// the lookups of the UBL support built on them.
#include "companydb/default_database.h"
#include "companydb/exists_lookup.h"
#include "companydb/generated/ap_tables.h"
#include "companydb/generated/ar_tables.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/generated/in_tables.h"
#include "companydb/generated/pr_tables.h"
#include "companydb/generated/system_tables.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "foundation/messages.h"
#include "platform/exception.h"
#include "platform/numbers.h"

namespace brennic {
namespace {

// PERSISTENT: message ids of the captions.
constexpr int32_t kMsgWarehouse = 3044167;
constexpr int32_t kMsgReceiver = 3032391;
constexpr int32_t kMsgLanguage = 3038153;
constexpr int32_t kMsgCountry = 3038321;
constexpr int32_t kMsgNoSuchDim3 = 3045799;
constexpr int32_t kMsgUnit = 3045173;

// The index is selected first because the key values are matched against the fields of the current
// index, in their order. The selection stays on the table after the call.
bool Find(TvqTable& table, int32_t index, const std::vector<Variant>& key) {
  table.SetIndexNumber(index);
  return table.Findkey(key);
}

}  // namespace

bool TvqDefaultDatabase::InWarehouseExists(const String& warehouse, bool raiseIfNot) {
  const bool found = Find(tables::InWarehouseTable(*this), 1, {Variant::Str(warehouse)});
  return ExistsAnswer(found, raiseIfNot, u"Vörugeymsla", kMsgWarehouse, warehouse);
}

bool TvqDefaultDatabase::ARReceiverExists(const String& customer, const String& number,
                                          bool raiseIfNot) {
  // The key is the customer and the number together, while the answer below names only the number.
  const bool found =
      Find(tables::ARItemReceiverTable(*this), 1, {Variant::Str(customer), Variant::Str(number)});
  return ExistsAnswer(found, raiseIfNot, u"Viðtakandi", kMsgReceiver, number);
}

bool TvqDefaultDatabase::SupportedLanguageExists(const String& langCode, bool raiseIfNot) {
  const bool found = Find(tables::SupportedLanguagesTable(*this), 1, {Variant::Str(langCode)});
  return ExistsAnswer(found, raiseIfNot, u"Tungumál", kMsgLanguage, langCode);
}

bool TvqDefaultDatabase::SupportedCountryExists(const String& countryCode, bool raiseIfNot) {
  const bool found = Find(tables::SupportedCountriesTable(*this), 1, {Variant::Str(countryCode)});
  return ExistsAnswer(found, raiseIfNot, u"Land", kMsgCountry, countryCode);
}

bool TvqDefaultDatabase::SKIDim3Exists(const String& number, bool raiseIfNot) {
  const bool found = Find(tables::SKIDim3Table(*this), 1, {Variant::Str(number)});
  // Has a message of its own without the number in it, so it does not go through ExistsAnswer.
  if (found || !raiseIfNot) return found;
  throw Exception(FormatCatalogMessage(u"Engin færsla finnst fyrir tiltekið númer viðfangsefnis.",
                                       {}, kMsgNoSuchDim3));
}

bool TvqDefaultDatabase::ApVendorUsesApproval(const String& vendorNumber) {
  // An unknown vendor answers false instead of raising. The field read below depends on this call
  // having left the vendor table on the vendor's row.
  if (!VendorExists(vendorNumber, false)) return false;
  return tables::APVendorTable(*this).vqFieldByName(u"Approve")->GetAsBoolean();
}

bool TvqDefaultDatabase::IsGeActivityStatusComplete(int32_t id) {
  // The result goes unread because true asks for an error when the id is missing. The read below
  // takes whatever row the status table stands on, so this call has to come first.
  GeActivityStatusExists(id, true);
  return tables::GeActivityStatusTable(*this).vqFieldByName(u"Completed")->GetAsBoolean();
}

bool TvqDefaultDatabase::InUnitCodeExists(const String& unitCode, bool raiseIfNot) {
  // An empty code counts as not found without a search, so the units table is not moved. With
  // raiseIfNot it is reported like any other missing code.
  const bool found =
      !unitCode.empty() && Find(tables::InUnitsTable(*this), 1, {Variant::Str(unitCode)});
  return ExistsAnswer(found, raiseIfNot, u"Eining", kMsgUnit, unitCode);
}

}  // namespace brennic
