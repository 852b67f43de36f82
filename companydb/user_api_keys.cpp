// The API keys of the installation's users. A key is a secret: it is searched, never shown.
#include "companydb/default_database.h"
#include "companydb/generated/system_tables.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "platform/datetime.h"

namespace brennic {
namespace {

constexpr TDateTime kActiveKeyAge = 120.0 / 24;  // 120 hours

TvqTable& ApiKeys(TvqDefaultDatabase& database) { return tables::UserApiKeysTable(database); }

// Ranges the table on the user's keys and leaves it free again, so that the key searches that
// follow see every row.
class UserKeysRange {
 public:
  UserKeysRange(TvqTable& keys, const String& userId) : fKeys(keys) {
    Free();
    fKeys.SetIndexNumber(1);
    fKeys.SetRange(Variant::Str(userId));
  }
  ~UserKeysRange() {
    try {
      Free();
    } catch (...) {
      // The walk's own error, if any, is the one to report.
    }
  }

 private:
  void Free() {
    fKeys.CancelRange();
    fKeys.ClearFilter();
  }
  TvqTable& fKeys;
};

}  // namespace

bool TvqDefaultDatabase::UserAPIKeyExists(const String& apiKey) {
  TvqTable& keys = ApiKeys(*this);
  keys.SetIndexNumber(3);
  return keys.Findkey({Variant::Str(apiKey)});
}

String TvqDefaultDatabase::GetUserFromAPIKey(const String& apiKey) {
  if (!UserAPIKeyExists(apiKey)) return String();
  return ApiKeys(*this).vqFieldByName(u"UserId")->GetAsString();
}

bool TvqDefaultDatabase::UserHasAPIKey(const String& userId) {
  TvqTable& keys = ApiKeys(*this);
  keys.SetIndexNumber(1);
  return keys.Findkey({Variant::Str(userId)});
}

bool TvqDefaultDatabase::UserHasActiveAPIKey(const String& userId, const String& exclude) {
  TvqTable& keys = ApiKeys(*this);
  const UserKeysRange range(keys, userId);
  keys.Filter(keys.vqFieldByName(u"RecordCreated"), Now() - kActiveKeyAge, GeEq, false);
  keys.SetFiltered(true);
  for (keys.First(); !keys.Eof(); keys.Next()) {
    if (keys.vqFieldByName(u"ApiKey")->GetAsString() != exclude) return true;
  }
  return false;
}

void TvqDefaultDatabase::UserDeleteAPIKeys(const String& userId) {
  TvqTable& keys = ApiKeys(*this);
  const UserKeysRange range(keys, userId);
  keys.First();
  while (!keys.Eof()) keys.Delete();
}

}  // namespace brennic
