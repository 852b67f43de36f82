/*
 * Hooks a check into the opening of tables, so that a file whose keys disagree with its records
 * raises an error before a step uses it. Check, called by the hook, and CheckFile, called
 * directly, both end in CheckOnce, which remembers sound files by path and identity and keeps the
 * first damage for RaiseFoundDamage. The pause count and the off switch are shared by the whole
 * process.
 */
#include "upgrade/table_key_guard.h"

#include <sys/stat.h>

#include "db/database.h"
#include "db/table/table.h"
#include "db/table/table_open_check.h"
#include "platform/filesystem.h"
#include "upgrade/index_check.h"

namespace brennic {
namespace {

// A count and not a flag, so that the end of an inner pause does not end the outer one.
int gPauses = 0;
bool gChecksOff = false;

// The file behind path: a file that replaces it (a rebuild, a template copy) is another one.
// nullopt when it cannot be read.
std::optional<TTableKeyGuard::TFileIdentity> IdentityOf(const String& path) {
  struct stat st {};
  if (::stat(NativePath(path).c_str(), &st) != 0) return std::nullopt;
  return TTableKeyGuard::TFileIdentity{static_cast<int64_t>(st.st_dev),
                                    static_cast<int64_t>(st.st_ino)};
}

}  // namespace

TTableKeyGuard::TTableKeyGuard(const String& company) : fCompany(company) {
  // The hook holds this object's address, so the destructor must take it out again.
  SetTableOpenCheck([this](TvqTable& table) { Check(table); });
}

TTableKeyGuard::~TTableKeyGuard() { SetTableOpenCheck({}); }

void TTableKeyGuard::RaiseFoundDamage() const {
  if (fFound) throw EDamagedTable(*fFound);
}

void TTableKeyGuard::Check(TvqTable& table) {
  if (fChecking || gPauses != 0 || gChecksOff || table.Database() == nullptr) return;
  CheckOnce(ResolvePath(table.FileName()),
            [&] { return IndexDifference(*table.Database(), table); });
}

void TTableKeyGuard::CheckFile(TvqDatabase& database, const String& folder,
                               const String& fileName) {
  // Unlike Check, this ignores a pause: the caller has asked for this very file.
  if (fChecking || gChecksOff) return;
  const String path = ResolvePath(IncludeTrailingPathDelimiter(folder) + fileName);
  if (!FileExists(path)) return;
  CheckOnce(path, [&] { return FileIndexDifference(database, folder, fileName); });
}

void TTableKeyGuard::CheckOnce(const String& path,
                               const std::function<TIndexDifference()>& difference) {
  const std::optional<TFileIdentity> identity = IdentityOf(path);
  if (identity) {
    const auto known = fChecked.find(path);
    // A rebuilt file renamed to the same path has another inode, so it fails this comparison and
    // is checked again.
    if (known != fChecked.end() && known->second == *identity) return;
  }
  // A table opened while difference runs comes back through Check, which this flag makes return at
  // once instead of starting a check within the check.
  fChecking = true;
  TIndexDifference found;
  try {
    found = difference();
  } catch (...) {
    fChecking = false;
    throw;
  }
  fChecking = false;
  if (found.empty()) {
    // A file whose identity could not be read is not remembered, so its next open repeats the
    // check.
    if (identity) fChecked[path] = *identity;
    return;
  }
  const String mend = found.sharedUniqueKey
                          ? String(u"change or remove one of the two records in the suite")
                          : u"mend the table with -O:" + fCompany + u"/" + ExtractFileName(path);
  const String message =
      found.text + u" Nothing of this step was written: " + mend + u", then run the upgrade again.";
  // Later damages are still thrown but do not replace the first.
  if (!fFound) fFound = message;
  throw EDamagedTable(message);
}

TTableKeyCheckPause::TTableKeyCheckPause() { ++gPauses; }
TTableKeyCheckPause::~TTableKeyCheckPause() { --gPauses; }

void SetTableKeyChecksOff(bool off) { gChecksOff = off; }

}  // namespace brennic
