// The menus installed over one company database of the calling thread, in one of the states the
// captions depend on: no company open, or company ALFA with one control number set to 1.
#pragma once

#include <memory>

#include "companydb/company_fixture.h"
#include "companydb/default_database.h"

namespace brennic::test {

enum class TCompanyState { kNoCompany, kVacationHomes, kDim3FundCode };

class MenuCompany {
 public:
  explicit MenuCompany(TCompanyState state);
  ~MenuCompany();
  TvqDefaultDatabase& Database() { return *fDatabase; }

 private:
  CompanyFixture fFixture;
  std::unique_ptr<TvqDefaultDatabase> fDatabase;
};

}  // namespace brennic::test
