// The company database's user tables as their own classes.
#pragma once

namespace brennic {

class TvqDefaultDatabase;
class TTableUsers;

// The UsersTable property as _TTableUsers; any other class there raises.
TTableUsers& UsersTableOf(TvqDefaultDatabase& database);

}  // namespace brennic
