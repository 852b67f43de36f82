// The users one notification kind's subscription rows name: a group's members in the order of
// its lines, a user by record id; the list is made at the first row, so none gives null.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/string_list.h"

namespace brennic {

class TTableGeUserNotifySubscribe;

using GroupMembers = std::function<std::unique_ptr<StringList>(int32_t groupRecId)>;
using UserOfRecId = std::function<String(int32_t userRecId)>;

std::unique_ptr<StringList> ResolveSubscribers(TTableGeUserNotifySubscribe& subscriptions,
                                               int32_t notifyRecId,
                                               const GroupMembers& groupMembers,
                                               const UserOfRecId& userOf);

}  // namespace brennic
