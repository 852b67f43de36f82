// The list of process ids that are asked to stop, kept in one system control string as
// "[id]" after "[id]". Several programs change it: each change reads, edits and stores the row
// under its record lock, so two that add at once both end in the list.
#include "companydb/default_database.h"
#include "db/database.h"
#include "platform/dataset/dataset_error.h"
#include "platform/numbers.h"

namespace brennic {
namespace {

// PERSISTENT: system control string "TEMINATEVQ" and the longest list it holds.
constexpr int32_t kTerminateList = 25856;
constexpr size_t kLongestList = 255;

String Bracketed(int32_t processId) { return u"[" + IntToStr(processId) + u"]"; }

}  // namespace

bool TvqDefaultDatabase::InTerminateUser(int32_t processId) {
  try {
    if (!NoTransactionActive()) return false;
    return GetSystemCtrlString(kTerminateList).find(Bracketed(processId)) != String::npos;
  } catch (...) {
    return false;
  }
}

void TvqDefaultDatabase::AddTerminateUser(int32_t processid) {
  if (InTerminateUser(processid)) return;
  const String id = Bracketed(processid);
  ChangeSystemCtrlStringLocked(kTerminateList, [&id](String& list) {
    if (list.find(id) != String::npos) return false;
    if (list.size() + id.size() > kLongestList) Abort();
    list += id;
    return true;
  });
}

void TvqDefaultDatabase::RemoveTerminateUser(int32_t processid) {
  const String id = Bracketed(processid);
  if (GetSystemCtrlString(kTerminateList).find(id) == String::npos) return;
  ChangeSystemCtrlStringLocked(kTerminateList, [&id](String& list) {
    const size_t at = list.find(id);
    if (at == String::npos) return false;
    list.erase(at, id.size());
    return true;
  });
}

bool TvqDefaultDatabase::NoTerminateUser() {
  try {
    return GetSystemCtrlString(kTerminateList).empty();
  } catch (...) {
    return true;
  }
}

void TvqDefaultDatabase::ZeroTerminateUser() {
  try {
    SetSystemCtrlString(kTerminateList, String());
  } catch (...) {
    // A list that cannot be cleared stays as it was; callers go on either way.
  }
}

}  // namespace brennic
