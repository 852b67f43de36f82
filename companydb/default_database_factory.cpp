// The databases and tables the company database makes for its callers.
#include <atomic>

#include "companydb/default_database.h"
#include "db/table/table.h"
#include "db/table_open_procedures.h"
#include "foundation/icelandic_collation.h"
#include "platform/numbers.h"

namespace brennic {
namespace {

// The process-wide factory counter: 8 bits from 1, wrapping from 255 to 0. The names it gives
// repeat after 256 calls, so nothing may find a database by that name.
std::atomic<uint8_t> gFactoryCounter{1};

}  // namespace

std::unique_ptr<TvqDefaultDatabase> TvqDefaultDatabase::Factory(const String& company,
                                                                bool connect) {
  auto database = std::make_unique<TvqDefaultDatabase>();
  database->SetDatabaseName(u"VQDataBaseFactory_" + IntToStr(gFactoryCounter.fetch_add(1)));
  database->SetTableDefPath(TableDefPath());
  database->SetDirectory(Directory());
  database->UserId = UserId;
  database->SetCompany(company);
  database->SetCountryDependentCode(CountryDependentCode());
  database->UserLanguage = UserLanguage;
  database->OnShowValidateErrorEvent = OnShowValidateErrorEvent;
  if (connect) database->Open();
  return database;
}

std::unique_ptr<TvqTable> TvqDefaultDatabase::Factory(TableClassFactory create) {
  std::unique_ptr<TvqTable> table(create());
  table->SetDatabase(this);
  table->Open();
  return table;
}

std::unique_ptr<TvqTable> TvqDefaultDatabase::Factory(int32_t tableId, const String& dataPath) {
  TvqTable* table = nullptr;
  try {
    OpenTableById(this, table, tableId, dataPath, false);
  } catch (...) {
    delete table;  // it leaves the database's list with itself
    throw;
  }
  ForgetTableVariable(table);  // the caller's pointer owns it now, not the local variable
  return std::unique_ptr<TvqTable>(table);
}

TvqDefaultDatabase& TvqDefaultDatabase::SiblingDatabase(const String& company) {
  for (const auto& sibling : fDatabaseList) {
    if (CompareTextIcelandic(sibling->Company(), company) == 0) return *sibling;
  }
  fDatabaseList.push_back(OtherCompanyDatabase(company));
  return *fDatabaseList.back();
}

}  // namespace brennic
