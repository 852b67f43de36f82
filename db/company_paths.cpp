#include "db/database.h"
#include "db/table_registry.h"
#include "foundation/path_parts.h"
#include "platform/exception.h"
#include "platform/filesystem.h"

namespace brennic {
namespace {

constexpr size_t kMaxCompanyIdLength = 8;

[[noreturn]] void FailCompanyPath(const String& message) {
  throw Exception(message + u"- TvqDatabase.DataCompanyPath");
}

}  // namespace

bool TvqDatabase::ValidCompanyId(const String& companyId) {
  return IsPlainPathPart(companyId, kMaxCompanyIdLength);
}

String TvqDatabase::DataCompanyPath(const String& companyId, bool checkDir) const {
  if (companyId.empty()) FailCompanyPath(u"Company not set.");
  if (!ValidCompanyId(companyId)) FailCompanyPath(u"Invalid company id \"" + companyId + u"\".");
  // Spelled as on the disk ("Company"), so that messages name a path that exists.
  const String path = ResolvePath(fDirectory + u"COMPANY" + PathDelim + companyId);
  if (checkDir && !DirectoryExists(path)) FailCompanyPath(u"Directory " + path + u" not found.");
  return path;
}

String TvqDatabase::DataCompanyFileNamePath(const String& companyId, int32_t fileId,
                                            bool checkDir) const {
  return IncludeTrailingPathDelimiter(DataCompanyPath(companyId, checkDir)) +
         IdTableConsToFileName(fileId, u".DAT");
}

}  // namespace brennic
