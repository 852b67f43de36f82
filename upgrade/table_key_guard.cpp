#include "upgrade/table_key_guard.h"

#include <sys/stat.h>

#include "db/database.h"
#include "db/table/table.h"
#include "db/table/table_open_check.h"
#include "platform/filesystem.h"
#include "upgrade/index_check.h"

namespace brennic {
namespace {

int gPauses = 0;
bool gChecksOff = false;

// What changes when anyone writes or replaces the file; nullopt when it cannot be read.
std::optional<TTableKeyGuard::TFileStamp> StampOf(const String& path) {
  struct stat st {};
  if (::stat(NativePath(path).c_str(), &st) != 0) return std::nullopt;
  return TTableKeyGuard::TFileStamp{static_cast<int64_t>(st.st_dev),
                                    static_cast<int64_t>(st.st_ino),
                                    static_cast<int64_t>(st.st_size),
                                    static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 +
                                        st.st_mtim.tv_nsec};
}

}  // namespace

TTableKeyGuard::TTableKeyGuard(const String& company) : fCompany(company) {
  SetTableOpenCheck([this](TvqTable& table) { Check(table); });
}

TTableKeyGuard::~TTableKeyGuard() { SetTableOpenCheck({}); }

void TTableKeyGuard::RaiseFoundDamage() const {
  if (fFound) throw EDamagedTable(*fFound);
}

void TTableKeyGuard::Check(TvqTable& table) {
  if (fChecking || gPauses != 0 || gChecksOff || table.Database() == nullptr) return;
  const String path = ResolvePath(table.FileName());
  const std::optional<TFileStamp> stamp = StampOf(path);
  if (stamp) {
    const auto known = fChecked.find(path);
    if (known != fChecked.end() && known->second == *stamp) return;
  }
  fChecking = true;
  TIndexDifference difference;
  try {
    difference = IndexDifference(*table.Database(), table);
  } catch (...) {
    fChecking = false;
    throw;
  }
  fChecking = false;
  if (difference.empty()) {
    if (stamp) fChecked[path] = *stamp;
    return;
  }
  const String mend =
      difference.sharedUniqueKey
          ? String(u"change or remove one of the two records in the suite")
          : u"mend the table with -O:" + fCompany + u"/" + ExtractFileName(path);
  const String message = difference.text + u" Nothing of this step was written: " + mend +
                         u", then run the upgrade again.";
  if (!fFound) fFound = message;
  throw EDamagedTable(message);
}

TTableKeyCheckPause::TTableKeyCheckPause() { ++gPauses; }
TTableKeyCheckPause::~TTableKeyCheckPause() { --gPauses; }

void SetTableKeyChecksOff(bool off) { gChecksOff = off; }

}  // namespace brennic
