#include "menus/menu_company.h"

#include "companydb/thread_databases.h"
#include "db/database.h"
#include "menus/install_menus.h"

namespace brennic::test {

MenuCompany::MenuCompany(TCompanyState state) {
  InstallMenus();
  // A database an earlier test left as the thread's would answer instead of this one.
  ShutdownDatabaseRegistry();
  if (state == TCompanyState::kVacationHomes) {
    fFixture.AddControlNumber(u"EM-HOTELBOOKINGISVACATIONHOME", 1);
  } else if (state == TCompanyState::kDim3FundCode) {
    fFixture.AddControlNumber(u"OR-USEJOURNALSINMEMBERSYSTEM", 1);
  }
  fDatabase = std::make_unique<TvqDefaultDatabase>();
  RegisterThreadDatabase(fDatabase.get());
  if (state != TCompanyState::kNoCompany) fFixture.Connect(*fDatabase);
}

MenuCompany::~MenuCompany() {
  fDatabase.reset();
  ShutdownDatabaseRegistry();
  ShutdownDatabaseLayer();
}

}  // namespace brennic::test
