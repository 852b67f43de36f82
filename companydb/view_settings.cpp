// Grid view settings per user, kept as 2000-byte default records of the company. The methods
// never raise for storage problems (loading passes on the key-range error 10013 only), so a
// grid that cannot keep its layout still opens.
#include <cstring>

#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "db/database_error.h"
#include "db/field/field.h"
#include "db/passed_over_failure.h"
#include "db/table/table.h"

namespace brennic {
namespace {

constexpr size_t kViewInfoSize = sizeof(TSaveViewInfo);
constexpr int32_t kGridViewType = 2;
constexpr int32_t kKeyRangeError = 10013;
constexpr int32_t kDefaultRecIndex = 1;
const String kAdministrator = u"Admin";
// The user-id markers: the current user, and (when loading) the shared settings of nobody.
const String kCurrentUserMarker(1, u'\0');
const String kNobodyMarker(1, u'\1');

// Runs body on the company's default-record table with only the fixed part of each row read
// and a range set, both undone however body ends.
template <class Body>
void OnFixedPartsInRange(TvqTable& table, const std::vector<Variant>& range, Body body) {
  table.SetIndexNumber(kDefaultRecIndex);
  table.MemoField()->SetActive(false);
  try {
    table.SetRange(range);
    body();
  } catch (...) {
    table.MemoField()->SetActive(true);
    table.CancelRange();
    throw;
  }
  table.MemoField()->SetActive(true);
  table.CancelRange();
}

}  // namespace

String TvqDefaultDatabase::ViewSettingsUser(const String& userId) const {
  if (userId.empty()) return kAdministrator;
  if (userId == kCurrentUserMarker) return UserId;
  return userId;
}

void TvqDefaultDatabase::SaveDefaultGridSetup(int32_t id, const TSaveViewInfo& gridInfo,
                                              int32_t type, int32_t sequenceNumber,
                                              int32_t defHeadId) {
  SaveViewInfo(id, gridInfo, String(), type, sequenceNumber, defHeadId, false);
}

TSaveViewInfo TvqDefaultDatabase::LoadViewInfo(int32_t id, const String& userId, int32_t type,
                                               int32_t sequenceNumber, int32_t defHeadId) {
  TSaveViewInfo info;
  if (Company().empty()) return info;
  const String user = userId == kNobodyMarker ? String() : ViewSettingsUser(userId);
  try {
    if (!GetDefaultRec(type, id, user, info.bytes, sequenceNumber, defHeadId) &&
        !UserIsAdmin(user)) {
      GetDefaultRec(type, id, kAdministrator, info.bytes, sequenceNumber, defHeadId);
    }
  } catch (const EvqDatabaseError& e) {
    if (e.ErrorNumber() == kKeyRangeError) throw;
  }
  return info;
}

void TvqDefaultDatabase::SaveViewInfo(int32_t id, const TSaveViewInfo& gridInfo,
                                      const String& userId, int32_t type, int32_t sequenceNumber,
                                      int32_t defHeadId, bool) {
  if (Company().empty()) return;
  // A layout that cannot be stored is passed over; inside a caller's transaction its failure
  // leaves, since the caller's commit would keep a half-stored one.
  const TSaveViewInfo copy = gridInfo;
  WriteOrPassOver(
      *this,
      [&] {
        InsertUpdateDefaultRec(type, id, ViewSettingsUser(userId), copy.bytes, sequenceNumber,
                               defHeadId);
      },
      [](const std::exception&) {});
}

bool TvqDefaultDatabase::HasViewInfo(int32_t id, const String& userId, int32_t type,
                                     int32_t sequenceNumber, int32_t defHeadId) {
  try {
    if (!HasDefaultRec(type, id, ViewSettingsUser(userId), sequenceNumber, defHeadId)) {
      return false;
    }
    TvqTable& table = tables::GEDefaultRecTable(*this);
    return table.vqFieldByName(u"RecordSize")->GetAsInteger() ==
               static_cast<int32_t>(kViewInfoSize) ||
           table.MemoField()->MemoSize() == kViewInfoSize;
  } catch (...) {
    return false;
  }
}

int32_t TvqDefaultDatabase::IndexNumberViewInfo(int32_t id, const String& userId, int32_t type,
                                                int32_t sequenceNumber, int32_t defHeadId) {
  try {
    const TSaveViewInfo info = LoadViewInfo(id, userId, type, sequenceNumber, defHeadId);
    // PERSISTENT: IndexNumber is the little-endian 32-bit value at byte 1.
    return static_cast<int32_t>(static_cast<uint32_t>(info.bytes[1]) |
                                static_cast<uint32_t>(info.bytes[2]) << 8 |
                                static_cast<uint32_t>(info.bytes[3]) << 16 |
                                static_cast<uint32_t>(info.bytes[4]) << 24);
  } catch (...) {
    return -1;
  }
}

void TvqDefaultDatabase::DeleteViewInfo(int32_t id, const String& userId, int32_t type,
                                        int32_t sequenceNumber, int32_t defHeadId) {
  // As for a store: passed over only where the rollback discards a half-done delete.
  WriteOrPassOver(*this, [&] {
    TvqTable& table = tables::GEDefaultRecTable(*this);
    if (!userId.empty()) {
      const String user = userId == kCurrentUserMarker ? UserId : userId;
      table.SetIndexNumber(kDefaultRecIndex);
      if (table.Findkey({Variant::Integer(type), Variant::Str(user), Variant::Integer(id),
                         Variant::Integer(sequenceNumber), Variant::Integer(defHeadId)})) {
        table.Delete();
      }
      return;
    }
    OnFixedPartsInRange(table, {Variant::Integer(type)}, [&] {
      table.First();
      while (!table.Eof()) {
        if (table.vqFieldByName(u"ItemId")->GetAsInteger() == id) {
          table.Delete();
        } else {
          table.Next();
        }
      }
    });
  }, [](const std::exception&) {});
}

void TvqDefaultDatabase::ClearUserViewSettings() {
  if (UserId.empty()) return;
  WriteOrPassOver(
      *this,
      [&] {
        TvqTable& table = tables::GEDefaultRecTable(*this);
        OnFixedPartsInRange(table, {Variant::Integer(kGridViewType), Variant::Str(UserId)}, [&] {
          table.First();
          while (!table.Eof()) table.Delete();
        });
      },
      [](const std::exception&) {});
}

}  // namespace brennic
