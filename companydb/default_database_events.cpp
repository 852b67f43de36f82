// The handlers the constructor installs in the database's events. Each belongs to a service of
// the company database that is not built yet and says so by name, so that no caller mistakes a
// missing service for an answer.
#include "companydb/default_database.h"
#include "upgrade/company_upgrade_services.h"

namespace brennic {
namespace {

[[noreturn]] void NotBuiltYet(const char16_t* handler) {
  throw ENotBuiltYet(String(u"TvqDefaultDatabase.") + handler + u" is not built yet");
}

}  // namespace

double TvqDefaultDatabase::CurrencyRateSell(const String&, uint32_t) {
  NotBuiltYet(u"CurrencyRateSell");
}
double TvqDefaultDatabase::CurrencyRateBuy(const String&, uint32_t) {
  NotBuiltYet(u"CurrencyRateBuy");
}
double TvqDefaultDatabase::CurrencyRateCust(const String&, uint32_t) {
  NotBuiltYet(u"CurrencyRateCust");
}
String TvqDefaultDatabase::GetDefaultWareHouse() { NotBuiltYet(u"GetDefaultWareHouse"); }
String TvqDefaultDatabase::LookupDescription(TvqTable*, TvqField*, const String&,
                                             const TvqRecordIdValue&, int32_t) {
  NotBuiltYet(u"LookupDescription");
}
bool TvqDefaultDatabase::ViewIdExists(TvqField*, const String&) { NotBuiltYet(u"ViewIdExists"); }
void TvqDefaultDatabase::GetLookupList(TvqTable*, TvqField*, StringList&) {
  NotBuiltYet(u"GetLookupList");
}

}  // namespace brennic
