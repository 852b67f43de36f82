// Construction and destruction of the company database, and the answers that need no table:
// the administrator test, the country, the remembered values.
#include "companydb/default_database.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <mutex>
#include <typeinfo>

#include "companydb/database_cache.h"
#include "companydb/database_log_callback.h"
#include "companydb/table_getters.h"
#include "companydb/thread_databases.h"
#include "companydb/tvqdb_database_helper.h"
#include "db/table/table.h"
#include "foundation/process_identity.h"
#include "tables/table_classes.h"

namespace brennic {
namespace {

// What the company-database unit sets up once per process: the table classes and the dialogs'
// log callback.
void StartCompanyDatabaseUnit() {
  static std::once_flag once;
  std::call_once(once, [] {
    EnsureTableClassesRegistered();
    InstallDatabaseLogCallback();
  });
}

// The class name of an object without its namespace ("TvqDatabase").
String ClassNameOf(const TvqDatabase& object) {
  const char* mangled = typeid(object).name();
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  std::string name = status == 0 && demangled ? demangled.get() : mangled;
  if (const size_t colon = name.rfind("::"); colon != std::string::npos) name.erase(0, colon + 2);
  return FromUtf8(name);
}

}  // namespace

std::unique_ptr<TDatabaseHelperClass> NewTvqdbDatabaseHelperClass() {
  return std::make_unique<TvqdbDatabaseHelperClass>();
}

TvqDefaultDatabase::TvqDefaultDatabase() : TvqDatabase(NewTvqdbDatabaseHelperClass()) {
  StartCompanyDatabaseUnit();
  fTables.assign(TableGetterFieldCount(), nullptr);
  fDatabaseCache = std::make_unique<TvqDatabaseCache>(*this);
  if (DefaultDatabaseOrNull() == nullptr && IsMainThread(0)) RegisterThreadDatabase(this);
  OnGetCurrencyRateSell = [this](const String& k, uint32_t d) { return CurrencyRateSell(k, d); };
  OnGetCurrencyRateBuy = [this](const String& k, uint32_t d) { return CurrencyRateBuy(k, d); };
  OnGetCurrencyRateCust = [this](const String& k, uint32_t d) { return CurrencyRateCust(k, d); };
  OnPutGeMemo = [this](int32_t tableId, int32_t recordId, int32_t miscId, int32_t pageId,
                       const String& text, const String& name, int32_t action, TvqDatabase* db) {
    InsertUpdateGeMemo(tableId, recordId, miscId, pageId, text, name, action, db);
  };
  OnPriceVisible = [this](int32_t priceNumber) { return GetPriceVisible(priceNumber); };
  OnGetDefaultWarehouse = [this] { return GetDefaultWareHouse(); };
  OnInitRecord = [this](int32_t tableId, int32_t size, uint8_t* buffer) {
    return InitDefaultRecord(tableId, size, buffer);
  };
  OnGetLookupValue = [this](TvqTable* table, TvqField* field, const String& value,
                            const TvqRecordIdValue& recordId, int32_t viewId) {
    return LookupDescription(table, field, value, recordId, viewId);
  };
  OnViewIdExists = [this](TvqField* field, const String& key) { return ViewIdExists(field, key); };
  OnGetLookupList = [this](TvqTable* table, TvqField* field, StringList& list) {
    GetLookupList(table, field, list);
  };
  TheLocaleManager.SetRuntimeFormattingOptionsAsVQOptions();
}

TvqDefaultDatabase::~TvqDefaultDatabase() {
  fDestroying = true;
  // Every entry of this object goes, not only the default's: a freed database left in the map
  // would be handed out to its thread afterwards.
  ForgetThreadDatabase(this);
  SetIsDefault(false);
  try {
    SetConnected(false);
  } catch (...) {
    // A destructor cannot report; the base has ended the session.
  }
  // The backing fields belong to this object: free the tables while the fields still exist.
  for (TvqTable*& table : fTables) {
    if (table == nullptr) continue;
    TvqTable* going = table;
    going->ClearLinkToVarible();
    table = nullptr;
    delete going;
  }
  fDatabaseList.clear();
}

void TvqDefaultDatabase::ClearStoreValue() {
  fTaxpercent.reset();
  fLastEmployee.clear();
  fLastSalesPersonNumber.clear();
  fLocalCurrency.clear();
  // The next company may give the same code other decimals.
  fLastCurrencyDecimals.reset();
  fDatabaseCache->CleanupAllCache();
  // A log-on to another company must not keep the first one's company-bound groups.
  ClearUserRightsMap();
}

TvqSupportedCountries TvqDefaultDatabase::SystemCountry() const {
  return TheLocaleManager.SystemCountry();
}

bool TvqDefaultDatabase::SystemCountryIsIceLand() const { return SystemCountry() == _scIceland; }

TvqDefaultDatabase& DefaultDatabase(const TvqTable& table) {
  TvqDatabase* database = table.Database();
  if (database == nullptr) throw Exception(u"TvqTableHelper.DefaultDatabase is NIL");
  if (auto* company = dynamic_cast<TvqDefaultDatabase*>(database)) return *company;
  throw Exception(u"TvqTableHelper.DefaultDatabase is " + ClassNameOf(*database));
}

}  // namespace brennic
