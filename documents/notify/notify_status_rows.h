// The status rows (a user's inbox entries) as the notifier and the entries write them.
#pragma once

#include <cstdint>

#include "platform/text.h"

namespace brennic {

class TvqDefaultDatabase;
class TTableGeUserNotifyStatus;
class TvqTable;

// PERSISTENT: the keys of GEUSRSTA the notifications walk.
inline constexpr int32_t kStatusByRecordId = 0;
inline constexpr int32_t kStatusByNotification = 2;
inline constexpr int32_t kStatusByUserKindRead = 3;
inline constexpr int32_t kStatusByUserRead = 6;

// Read now by the clock, in one transaction of database; a missing row changes nothing.
void MarkStatusRowAsRead(TvqDefaultDatabase& database, TTableGeUserNotifyStatus& statuses,
                         int32_t statusRecId);

// The user has a status row not read yet (key 6).
bool HasUnreadStatus(TvqTable& statuses, const String& userId);

}  // namespace brennic
