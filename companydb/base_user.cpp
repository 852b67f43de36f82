#include "companydb/base_user.h"

#include "db/table/table.h"
#include "foundation/icelandic_collation.h"

namespace brennic {

std::shared_ptr<IBaseUser> TvqUser::FromRow(TvqTable& users) {
  auto user = std::make_shared<TvqUser>();
  users.AssignFields(static_cast<UserValueObject&>(*user));
  return user;
}

bool TvqUser::GetIsAdmin() const { return CompareTextIcelandic(UserId, u"Admin") == 0; }

}  // namespace brennic
