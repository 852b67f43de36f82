// The deletion of a company's data folder. The company id comes from data, so besides the id
// checks of the company path the folder must resolve inside the data folder's company folder
// (a folder that is itself a link to elsewhere is refused), links inside it are removed without
// being followed, and this process's tables on its files are closed before anything goes.
#include <filesystem>
#include <string>

#include "companydb/default_database.h"
#include "db/table_ids.h"
#include "foundation/folder_helpers.h"
#include "platform/exception.h"
#include "platform/filesystem.h"

namespace brennic {
namespace {

constexpr const char16_t* kDeleteCaller = u"- TvqDefaultDatabase.DeleteCompanyDirectory";

[[noreturn]] void RaiseDirectory(const String& folder, const String& text) {
  throw Exception(u"Directory " + folder + text);
}

// The folder with every link resolved and a closing "/"; empty when it cannot be resolved.
std::string RealFolder(const String& folder) {
  std::error_code error;
  const std::filesystem::path real = std::filesystem::canonical(NativePath(folder), error);
  if (error) return {};
  std::string text = real.string();
  if (text.empty() || text.back() != '/') text.push_back('/');
  return text;
}

bool StrictlyInside(const std::string& inner, const std::string& outer) {
  return !outer.empty() && inner.size() > outer.size() && inner.compare(0, outer.size(), outer) == 0;
}

void CloseTablesUnder(TvqDatabase& database, const std::string& realFolder) {
  for (int i = 0; i < database.DataSetCount(); ++i) {
    TvqDatabaseDataSet* table = database.GetDataSet(i);
    if (!table->Active()) continue;
    std::error_code error;
    const std::string file =
        std::filesystem::weakly_canonical(NativePath(table->FileName()), error).string();
    if (!error && file.compare(0, realFolder.size(), realFolder) == 0) table->Close();
  }
}

}  // namespace

void TvqDefaultDatabase::CheckCompanyDirectoryDeletable(const String& companyId) {
  const String folder = IncludeTrailingPathDelimiter(DataCompanyPath(companyId, false));
  if (!DirectoryExists(folder)) return;
  const std::string companies = RealFolder(Directory() + u"COMPANY");
  if (!StrictlyInside(RealFolder(folder), companies) ||
      !FileExists(DataCompanyFileNamePath(companyId, IDTABLEGECOMPANY, false))) {
    RaiseDirectory(folder, u" is not legal vq company directory.");
  }
  String message;
  if (UserIsLoggedInCompany(companyId, message)) RaiseDirectory(folder, u" is in use. " + message);
}

void TvqDefaultDatabase::DeleteCompanyDirectory(const String& companyId) {
  try {
    const String folder = IncludeTrailingPathDelimiter(DataCompanyPath(companyId, false));
    if (!DirectoryExists(folder)) return;
    CheckCompanyDirectoryDeletable(companyId);
    // The engine keeps a connection to a file while a table has it open.
    const std::string real = RealFolder(folder);
    CloseTablesUnder(*this, real);
    for (const auto& sibling : fDatabaseList) CloseTablesUnder(*sibling, real);
    if (!DeleteDirectoryTree(ResolvePath(folder), true)) {
      RaiseDirectory(folder, u" could not be deleted.");
    }
  } catch (const Exception& error) {
    throw Exception(error.Message() + kDeleteCaller);
  } catch (const std::exception& error) {
    throw Exception(FromUtf8(error.what()) + kDeleteCaller);
  }
}

}  // namespace brennic
