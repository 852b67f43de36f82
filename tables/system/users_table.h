// The installation's users. The rules of a new user, its validation and its cascading delete come
// with the user administration; this class fixes the settings every user of it relies on.
#pragma once

#include <optional>

#include "platform/datetime.h"
#include "records/base_tables/users_base_table.h"

namespace brennic {

class TTableUsers : public TBaseTableUsers {
 public:
  TTableUsers();
  bool SimpleMode = false;
  uint8_t SimpleModeLevel = 0;
  // The local moment the company database last positioned this object on a user; it lives with
  // the object and is never stored.
  std::optional<TDateTime> RefreshStamp;

 protected:
  String ClassName() const override { return u"_TTableUsers"; }
};

}  // namespace brennic
