// The other-company variants of the lookups: the ordinary member run on a second company-database
// object connected to the named company (same paths, user, language and country code), which is
// freed on every path, also when the member raises. The lookup must return what it found by value
// (a flag, a text, a copied record): nothing of the second object outlives the call.
#pragma once

#include <memory>
#include <utility>

#include "companydb/default_database.h"

namespace brennic::lookups {

template <class Lookup>
auto InOtherCompany(TvqDefaultDatabase& database, const String& company, Lookup&& lookup) {
  const std::unique_ptr<TvqDefaultDatabase> other = database.Factory(company, true);
  return std::forward<Lookup>(lookup)(*other);
}

}  // namespace brennic::lookups
