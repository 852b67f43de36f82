// The other-company variants of the lookups: the ordinary member run on a second company-database
// object connected to the named company (same paths, user, language and country code), which is
// freed on every path, also when the member raises. The lookup must return what it found by value
// (a flag, a text, a copied record): nothing of the second object outlives the call.
#pragma once

#include <memory>
#include <utility>

#include "companydb/default_database.h"

namespace brennic::lookups {

// The company id comes from data: the company path refuses one that would leave the company
// folder before the second object reads anything.
template <class Lookup>
auto InOtherCompany(TvqDefaultDatabase& database, const String& company, Lookup&& lookup) {
  const std::unique_ptr<TvqDefaultDatabase> other = database.OtherCompanyDatabase(company);
  return std::forward<Lookup>(lookup)(*other);
}

// The same for a company this user may use; `absent`, without opening anything, for any other.
template <class Result, class Lookup>
Result InUsableCompany(TvqDefaultDatabase& database, const String& company, Result absent,
                       Lookup&& lookup) {
  if (!database.UserCanUseCompany(company, String())) return absent;
  return InOtherCompany(database, company, std::forward<Lookup>(lookup));
}

}  // namespace brennic::lookups
