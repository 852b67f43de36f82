// The base behaviour of the database's virtual hooks: the application's database class overrides
// them; here they do nothing, answer "no", or read the owner-control record through the helper.
#include <memory>
#include <vector>

#include "db/database.h"
#include "db/database_helper.h"
#include "db/record_manager_calls.h"
#include "db/table/table.h"
#include "engine/engine_codes.h"
#include "platform/filesystem.h"

namespace brennic {
namespace {

constexpr uint32_t kOwnerRecordBufferSize = 8192;

}  // namespace

void TvqDatabase::BindTableDatabase(TvqTable*) {}

void TvqDatabase::AfterEngineRollback() {
  const std::vector<TvqDatabaseDataSet*> tables = fDataSets;  // a cancel may touch the list
  for (TvqDatabaseDataSet* dataSet : tables) {
    auto* table = dynamic_cast<TvqTable*>(dataSet);
    if (!table) continue;
    if (table->CancelOnPostExceptions) {
      table->Cancel();
    } else {
      table->InsertRolledBack();
    }
  }
}
void TvqDatabase::OnLogTableChanges(TvqTable*, int32_t) {}
void TvqDatabase::LogGetRec(const String&, TvqTable*, int32_t, bool, int32_t) {}
void TvqDatabase::AfterTableOpen(TvqTable*) {}
TvqTableBookmark TvqDatabase::LockPosting() { return 0; }
void TvqDatabase::UnLockPosting(TvqTableBookmark) {}
void TvqDatabase::SaveDefaultGridSetup(int32_t, const TSaveViewInfo&, int32_t, int32_t,
                                       int32_t) {}
TSaveViewInfo TvqDatabase::LoadViewInfo(int32_t, const String&, int32_t, int32_t, int32_t) {
  return TSaveViewInfo{};
}
void TvqDatabase::SaveViewInfo(int32_t, const TSaveViewInfo&, const String&, int32_t, int32_t,
                               int32_t, bool) {}
bool TvqDatabase::HasViewInfo(int32_t, const String&, int32_t, int32_t, int32_t) { return false; }
void TvqDatabase::DeleteViewInfo(int32_t, const String&, int32_t, int32_t, int32_t) {}
bool TvqDatabase::UserIsAdmin(const String&) { return false; }
bool TvqDatabase::UserHasAdminRights(const String&) { return false; }
bool TvqDatabase::UserColumnOrderChangeNotAllowed(const String&) { return false; }

// The owner-control file: the first that exists of the data directory, its company folder and
// the company's own folder (never looked for under a company id that would leave the company
// folder); "" when none does.
static String OwnerControlFile(const TvqDatabase& database, const String& fileName) {
  const String company = String(u"COMPANY") + PathDelim;
  std::vector<String> candidates = {database.Directory() + fileName,
                                    database.Directory() + company + fileName};
  if (TvqDatabase::ValidCompanyId(database.Company())) {
    candidates.push_back(database.Directory() + company + database.Company() + PathDelim + fileName);
  }
  for (const String& candidate : candidates) {
    if (FileExists(candidate)) return candidate;
  }
  return String();
}

// Reads the owner-control record into buffer; false when there is no file or no such record.
static bool ReadOwnerRecord(const TvqDatabase& database, const TDatabaseHelperClass& helper,
                            String& file, uint8_t* buffer) {
  file = OwnerControlFile(database, helper.OwnerControlFileName());
  return !file.empty() &&
         ReadFileRecord(engine::kOpGetGreaterOrEqual, file, helper.OwnerKeyNumber(), buffer,
                        kOwnerRecordBufferSize, helper.OwnerKey()) &&
         helper.IsOwnerRecord(buffer);
}

String TvqDatabase::LoadTableOwner() {
  if (!fHelperClass) return String();
  String file;
  auto buffer = std::make_unique<uint8_t[]>(kOwnerRecordBufferSize);
  if (!ReadOwnerRecord(*this, *fHelperClass, file, buffer.get())) return String();
  return fHelperClass->OwnerFromBuffer(buffer.get());
}

void TvqDatabase::FlaggTableOwner(bool setOn) {
  if (!fHelperClass) return;
  String file;
  auto buffer = std::make_unique<uint8_t[]>(kOwnerRecordBufferSize);
  if (!ReadOwnerRecord(*this, *fHelperClass, file, buffer.get())) return;
  fHelperClass->FlaggTableOwner(setOn, buffer.get());
  UpdateFileRecord(file, fHelperClass->OwnerKeyNumber(), fHelperClass->OwnerKey(), buffer.get(),
                   kOwnerRecordBufferSize);
}

}  // namespace brennic
