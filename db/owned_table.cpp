#include "db/owned_table.h"

#include <algorithm>
#include <memory>

#include "db/database.h"
#include "db/database_error.h"
#include "db/owner_name_hash.h"
#include "db/table/table.h"
#include "engine/engine_codes.h"
#include "foundation/installation_secrets.h"
#include "platform/exception.h"
#include "platform/filesystem.h"

namespace brennic {
namespace {

constexpr size_t kOwnerNameLength = 8;

// A plain table with the least of setting and clearing its file's owner name.
class OwnedCompanyTable : public TvqTable {
 public:
  OwnedCompanyTable(TvqDatabase& database, const String& fileName, const String& companyId)
      : TvqTable(&database) {
    SetTableName(fileName);
    SetDirectory(IncludeTrailingPathDelimiter(database.DataCompanyPath(companyId, false)));
    SetBoolProp(tbpDoNotCalcFields, true);
  }

  // Only names of up to 8 characters are set: the system builds no longer ones.
  void SetOwner() {
    const String& name = TableOwner();
    const bool blank = std::all_of(name.begin(), name.end(), [](char16_t c) { return c == u' '; });
    if (blank || name.size() > kOwnerNameLength) {
      RaiseDatabaseError(u"[SetOwner] Owner invalid in table \"%s\"", {DirectoryAndName()},
                         engine::kStatusInvalidOwner);
    }
    const AnsiStr bytes = ToAnsi(name);
    uint8_t data[25] = {};
    std::copy(bytes.begin(), bytes.end(), data);
    KeyBufferType key;
    std::copy(bytes.begin(), bytes.end(), key.bytes);
    uint32_t length = static_cast<uint32_t>(bytes.size()) + 1;
    // Key number 2: the name is asked for on every access.
    Check(BtrieveTableCall(engine::kOpSetOwner, data, length, key.bytes, 2));
  }

  void ClearOwner() {
    KeyBufferType key;
    uint32_t length = 0;
    Check(BtrieveTableCall(engine::kOpClearOwner, nullptr, length, key.bytes, 0));
  }

 private:
  void Check(int16_t status) {
    if (status == 0) return;
    RaiseDatabaseError(u"Status error %d in table \"%s\"", {int32_t{status}, DirectoryAndName()},
                       status);
  }
};

bool IsUpperAsciiLetter(char16_t c) { return c >= u'A' && c <= u'Z'; }

}  // namespace

String ProbeOwnerName() {
  const String name = InstallationSecret(kProbeOwnerNameSetting);
  if (name.size() != kOwnerNameLength || !std::all_of(name.begin(), name.end(), IsUpperAsciiLetter)) {
    throw Exception(u"The installation setting " + String(kProbeOwnerNameSetting) +
                    u" must be 8 letters A-Z.");
  }
  return name;
}

bool OpenOwnedTable(const String& fileName, TvqDatabase& database, bool setOn, const String& seed) {
  auto table = std::make_unique<OwnedCompanyTable>(database, fileName, database.Company());
  table->Open();
  if (!table->BoolProp(tbpDoUseTableOwner)) return false;
  if (setOn) {
    if (table->TableOwner().empty()) table->SetTableOwner(database.TableOwner());
    table->SetOwner();
  } else {
    table->SetTableOwner(HashWithFixedSalt(seed).substr(0, kOwnerNameLength));
    table->ClearOwner();
  }
  return true;
}

bool HasTableOwner(const String& fileName, TvqDatabase& database, const String& companyId) {
  auto table = std::make_unique<OwnedCompanyTable>(
      database, fileName, companyId.empty() ? database.Company() : companyId);
  table->SetTableOwner(ProbeOwnerName());
  try {
    table->Open();
  } catch (const EvqDatabaseError& e) {
    if (e.ErrorNumber() == engine::kStatusInvalidOwner) return true;
    throw;
  }
  return false;
}

}  // namespace brennic
