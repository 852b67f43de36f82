// Log-on and connection: pointing the object at a company and user, the maintenance-mode
// refusal, the default registration, the event-log database, and the rebinding of member
// journal tables to the booking centre's company.
#include "companydb/default_database.h"
#include "companydb/logg_database.h"
#include "companydb/thread_databases.h"
#include "db/table/table.h"
#include "db/table_field_manager.h"
#include "db/table_ids.h"
#include "foundation/icelandic_collation.h"
#include "foundation/logger_manager.h"
#include "foundation/messages.h"
#include "platform/filesystem.h"
#include "platform/format.h"

namespace brennic {
namespace {

// PERSISTENT: the system control value that puts the installation into maintenance mode.
constexpr int32_t kInMaintenanceMode = 24955;

bool SameText(const String& a, const String& b) { return CompareTextIcelandic(a, b) == 0; }

// The database keeps its folders with a closing delimiter; a caller's may lack it.
String AsFolder(const String& path) {
  return path.empty() ? path : IncludeTrailingPathDelimiter(path);
}

}  // namespace

void TvqDefaultDatabase::LogOn(const String& theTableDefPath, const String& theDatabase,
                               const String& theUser, const String& theCompany,
                               const String& theCountryDependentCode, const String& theUserLanguage,
                               TShowValidateErrorEvent showValidateErrorEvent,
                               const String& theUserPath) {
  const bool same = SameText(TableDefPath(), AsFolder(theTableDefPath)) &&
                    SameText(Directory(), AsFolder(theDatabase)) && SameText(UserId, theUser) &&
                    SameText(Company(), theCompany) &&
                    SameText(CountryDependentCode(), theCountryDependentCode);
  if (!same || !Connected()) {
    LinkGlobalTableFieldManager(theDatabase);
    SetConnected(false);
    SetTableDefPath(theTableDefPath);
    SetDirectory(theDatabase);
    UserId = theUser;
    SetCompany(theCompany);
    SetCountryDependentCode(theCountryDependentCode);
    UserPath = theUserPath;
    SetConnected(true);
    ClearStoreValue();
    GetLoggerManager().LogMessage(
        Format(u"Database LogOn, Company = %s, UserId = %s", {Company(), UserId}));
  }
  UserLanguage = theUserLanguage;
  fLocalCurrency.clear();
  OnShowValidateErrorEvent = std::move(showValidateErrorEvent);
  if (UserIsAdmin(String())) {
    OnDefaultRecord = [this](TvqTable* table, TDefaultRecordAction action, int32_t& result) {
      DefaultRecordKeeper(table, action, result);
    };
  }
}

void TvqDefaultDatabase::SetConnected(bool value) {
  TvqDatabase::SetConnected(value);
  if (value) CheckMaintenanceMode();
  if (DefaultDatabaseOrNull() == nullptr && !fDestroying) RegisterThreadDatabase(this);
  if (IsDefault() && value) {
    try {
      PointLoggDatabaseHere();
    } catch (...) {
      // Logging never stops a connection.
    }
  }
}

void TvqDefaultDatabase::CheckMaintenanceMode() {
  if (UserId.empty() || UserIsAdmin(String())) return;
  // Refused access must not stay usable: the connection just made is given up again, also when
  // the setting cannot be read.
  bool refused;
  try {
    refused = GetSystemCtrlIntNumber(kInMaintenanceMode) == 1;
  } catch (...) {
    TvqDatabase::SetConnected(false);
    throw;
  }
  if (!refused) return;
  TvqDatabase::SetConnected(false);
  throw Exception(
      FormatCatalogMessage(u"Kerfið er í viðhaldsham. Reyndu aftur síðar.", {}, 3042533));
}

void TvqDefaultDatabase::PointLoggDatabaseHere() {
  TvqLoggDatabase& logg = LoggDatabase();
  if (logg.Connected()) logg.SetConnected(false);
  TvqDefaultDatabase& thread = ThreadDatabase();
  logg.SetTableDefPath(thread.TableDefPath());
  logg.SetDirectory(thread.Directory());
  logg.UserId = thread.UserId;
  logg.SetCompany(thread.Company());
  logg.SetCountryDependentCode(thread.CountryDependentCode());
  logg.SetConnected(true);
}

void TvqDefaultDatabase::BindTableDatabase(TvqTable* table) {
  if (Company().empty() || table == nullptr) return;
  const int32_t id = table->TableID();
  if (id != IDTABLEORJOURNALHEAD && id != IDTABLEORJOURNALLINE) return;
  const String center = GetCompanyIfLinkToBookingCenter();
  if (center.empty()) return;
  table->SetDatabase(&SiblingDatabase(center));
}

void TvqDefaultDatabase::OnLogTableChanges(TvqTable* table, int32_t action) {
  TvqDatabase::OnLogTableChanges(table, action);
}

void TvqDefaultDatabase::LogGetRec(const String&, TvqTable*, int32_t, bool, int32_t) {}

}  // namespace brennic
