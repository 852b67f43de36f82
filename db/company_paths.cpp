#include "db/database.h"
#include "db/table_registry.h"
#include "platform/exception.h"
#include "platform/filesystem.h"

namespace brennic {
namespace {

constexpr size_t kMaxCompanyIdLength = 8;

[[noreturn]] void FailCompanyPath(const String& message) {
  throw Exception(message + u"- TvqDatabase.DataCompanyPath");
}

// Company ids also come from data (a linked company): one that could leave the company folder is
// refused instead of joined.
bool SafeCompanyId(const String& id) {
  return id.size() <= kMaxCompanyIdLength && id.find(u'/') == String::npos &&
         id.find(u'\\') == String::npos && id.find(u"..") == String::npos;
}

}  // namespace

String TvqDatabase::DataCompanyPath(const String& companyId, bool checkDir) const {
  if (companyId.empty()) FailCompanyPath(u"Company not set.");
  if (!SafeCompanyId(companyId)) FailCompanyPath(u"Invalid company id \"" + companyId + u"\".");
  const String path = fDirectory + u"COMPANY" + PathDelim + companyId;
  if (checkDir && !DirectoryExists(path)) FailCompanyPath(u"Directory " + path + u" not found.");
  return path;
}

String TvqDatabase::DataCompanyFileNamePath(const String& companyId, int32_t fileId,
                                            bool checkDir) const {
  return IncludeTrailingPathDelimiter(DataCompanyPath(companyId, checkDir)) +
         IdTableConsToFileName(fileId, u".DAT");
}

}  // namespace brennic
