// Keys of the member group heads, their sub-group lines and the members' links to them, shared by
// the group services, their upkeep and the change logs.
#pragma once

#include <cstdint>

namespace brennic::membership {

// PERSISTENT: index numbers of ORGRHEAD, ORGRLINE and ORGRLINK.
inline constexpr int32_t kGroupHeadById = 0;           // RecordId
inline constexpr int32_t kGroupHeadByTypeAndCode = 1;  // GroupType, Group
inline constexpr int32_t kGroupLineById = 1;           // LineId
inline constexpr int32_t kGroupLineByHeadAndCode = 2;  // HeadId, SubGroup
inline constexpr int32_t kGroupLinksByLine = 0;        // LineId, SequenceNumber
inline constexpr int32_t kGroupLinkById = 1;           // RecordId
inline constexpr int32_t kGroupLinksByHeadLineMember = 2;
inline constexpr int32_t kGroupLinksByHeadMember = 3;
inline constexpr int32_t kGroupLinksByMemberHead = 5;  // Member, HeadId
inline constexpr int32_t kGroupLinksByMember = 6;
inline constexpr int32_t kGroupLinksByMemberLineHead = 7;
inline constexpr int32_t kGroupLinksByMemberAndHead = 8;  // Member, HeadId as well

// PERSISTENT: the group type of member groups.
inline constexpr int32_t kMemberGroupType = 11;

}  // namespace brennic::membership
