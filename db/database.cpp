#include "db/database.h"

#include "db/database_error.h"
#include "db/database_helper.h"
#include "db/owner_name_hash.h"
#include "db/record_manager_calls.h"
#include "db/table_field_manager.h"
#include "db/table_lookup_manager.h"
#include "foundation/critical_section.h"
#include "foundation/random_texts.h"
#include "platform/filesystem.h"
#include "platform/numbers.h"
#include "platform/trace.h"

namespace brennic {
namespace {

bool EndsInDelimiter(const String& path) {
  return !path.empty() && (path.back() == u'\\' || path.back() == PathDelim);
}

// A folder of the database: a delimiter is appended unless the path is empty, already ends in
// one, or (where a bare drive counts) ends in ":".
String FolderWithDelimiter(const String& value, bool driveCounts) {
  if (value.empty() || EndsInDelimiter(value)) return value;
  if (driveCounts && value.back() == u':') return value;
  return value + PathDelim;
}

}  // namespace

TvqDatabase::TvqDatabase()
    : fCriticalSection(std::make_unique<TvqCriticalSection>()),
      fTableLookupManager(std::make_unique<TTableLookupManager>(this)) {
  fCriticalSection->Name = u"vqDatabase";
}

TvqDatabase::TvqDatabase(std::unique_ptr<TDatabaseHelperClass> helper) : TvqDatabase() {
  fHelperClass = std::move(helper);
}

void TvqDatabase::TraceClosingFailure(const String& what) const {
  TraceText(TraceLevel::Error,
            u"Database \"" + fDatabaseName + u"\" could not close: " + what);
}

TvqDatabase::~TvqDatabase() {
  // A destructor cannot throw, but a close that could not commit what the session wrote must not
  // pass unseen: Close has ended the session and rolled back, and the trace says what failed.
  try {
    Close();
  } catch (const Exception& e) {
    TraceClosingFailure(e.Message());
  } catch (const std::exception& e) {
    TraceClosingFailure(FromUtf8(e.what()));
  } catch (...) {
    TraceClosingFailure(u"unknown error");
  }
  // The lookup tables are bound to this database too: freed by their manager, never twice.
  fTableLookupManager->Clear();
  fDestroying = true;
  while (!fDataSets.empty()) {
    TvqDatabaseDataSet* last = fDataSets.back();
    last->ClearLinkToVarible();
    delete last;  // takes itself out of the list
  }
  // The default session belongs to the process, not to one database.
  if (!IsDefaultClientId(fClientID)) ReleaseClientId(fClientID);
}

TvqTable& TvqDatabase::RegisterLookupTableOf(std::type_index tableClass, TvqTable* (*create)()) {
  return fTableLookupManager->RegisterLookupTable(tableClass, create);
}

void TvqDatabase::RefuseWhenConnected(int32_t code, const String& format) const {
  RaiseDatabaseError(format, {fDatabaseName}, code);
}

void TvqDatabase::SetDirectory(const String& value) {
  if (fConnected) {
    RefuseWhenConnected(kErrDBDir, u"Cant set directory when connected in database \"%s\".");
  }
  fDirectory = FolderWithDelimiter(value, true);
}

void TvqDatabase::SetTableDefPath(const String& value) {
  if (fConnected) {
    RefuseWhenConnected(kErrDBDef, u"Cant set tabledefpath when connected in database \"%s\".");
  }
  fTableDefPath = FolderWithDelimiter(value, false);
}

void TvqDatabase::SetEmptyDirectory(const String& value) {
  fEmptyDirectory = FolderWithDelimiter(value, true);
}

void TvqDatabase::SetCountryDependentCode(const String& value) {
  if (fConnected) {
    RefuseWhenConnected(kErrDBComp,
                        u"Cant set \"CountryDependentCode\" when connected in database \"%s\".");
  }
  fCountryDependentCode = value;
}

void TvqDatabase::SetClientID(const TTableClientID& value) {
  if (fClientID.ClientIdentifier != 0 && fConnected) {
    RefuseWhenConnected(kErrClientId, u"Cant set ClientId when connected in database \"%s\".");
  }
  fClientID = value;
}

void TvqDatabase::SetCompany(const String& value) {
  if (fConnected && !GetCompany().empty()) {
    RefuseWhenConnected(kErrDBComp, u"Cant set company when connected in database \"%s\".");
  }
  fCompany = value;
  if (fConnected && fTableOwner.empty() && !value.empty()) SetTableOwner(LoadTableOwner());
  if (fIsDefault) LinkDefaultCompany(value);
}

String TvqDatabase::TableOwner() const {
  if (fTableOwner.empty()) return String();
  return HashWithFixedSalt(fTableOwner).substr(0, 8);
}

TTableFieldManager* TvqDatabase::ThreadTableFieldManager() const {
  return fThreadTableFieldManager ? fThreadTableFieldManager.get() : GlobalTableFieldManager();
}

void TvqDatabase::SetThreadTableFieldManager(std::unique_ptr<TTableFieldManager> manager) {
  fThreadTableFieldManager = std::move(manager);
}

void TvqDatabase::AssignProperties(TvqDatabase& clone) const {
  clone.Close();
  clone.SetTableDefPath(fTableDefPath);
  clone.SetDirectory(fDirectory);
  clone.SetCompany(Company());
  clone.UserId = UserId;
  clone.SetCountryDependentCode(fCountryDependentCode);
}

std::unique_ptr<TvqDatabase> TvqDatabase::CloneDatabase(const String& newCompany) const {
  auto clone = fHelperClass ? std::make_unique<TvqDatabase>(fHelperClass->NewOfSameClass())
                            : std::make_unique<TvqDatabase>();
  clone->SetDatabaseName(fDatabaseName + FloatToStr(RandomInt(1000000) / 1000000.0));
  clone->fIsDefault = fIsDefault;
  clone->SetTableDefPath(fTableDefPath);
  clone->SetDirectory(fDirectory);
  clone->UserId = UserId;
  clone->SetCompany(newCompany);
  clone->SetCountryDependentCode(fCountryDependentCode);
  clone->SetConnected(true);
  return clone;
}

}  // namespace brennic
