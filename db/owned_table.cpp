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

// A plain table on a file of a company's folder, without calculated fields.
std::unique_ptr<TvqTable> CompanyTable(TvqDatabase& database, const String& fileName,
                                       const String& companyId) {
  auto table = std::make_unique<TvqTable>(&database);
  table->SetTableName(fileName);
  table->SetDirectory(IncludeTrailingPathDelimiter(database.DataCompanyPath(companyId, false)));
  table->SetBoolProp(tbpDoNotCalcFields, true);
  return table;
}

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
  auto table = CompanyTable(database, fileName, database.Company());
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
  auto table = CompanyTable(database, fileName, companyId.empty() ? database.Company() : companyId);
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
