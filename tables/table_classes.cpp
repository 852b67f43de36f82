#include "tables/table_classes.h"

#include <mutex>

#include "db/table_class_registry.h"
#include "db/table_ids.h"
#include "db/table_tt_phone_log.h"
#include "records/base_tables/settings_base_tables.h"
#include "tables/ar_ap_table_classes.h"
#include "tables/ge/control_number_tables.h"
#include "tables/ge/control_values_table.h"
#include "tables/ge/users_control_values_table.h"
#include "tables/or/member_journal_tables.h"
#include "tables/pr/payroll_tables.h"
#include "tables/system/country_table.h"

namespace brennic {
namespace {

template <class T>
TvqTable* Make() {
  return new T();
}

}  // namespace

void RegisterTableClasses() {
  RegisterKernelTableClasses();
  RegisterSettingsBaseTableClasses();
  RegisterARAPTableClasses();
  const TableClassInfo classes[] = {
      {u"_TTableGeControlNumbers", IDTABLEGECONTROLNUMBERS, &Make<TTableGeControlNumbers>},
      {u"_TTableGeControlStrings", IDTABLEGECONTROLSTRINGS, &Make<TTableGeControlStrings>},
      {u"_TTableGeUsersControlValues", IDTABLEGEUSERSCONTROLVALUES,
       &Make<TTableGeUsersControlValues>},
      {u"_TTableControlValues", IDTABLECONTROLVALUES, &Make<TTableControlValues>},
      // Read or converted by the migration steps.
      {u"_TTablePrFishingTrips", IDTABLEPRFISHINGTRIPS, &Make<TTablePrFishingTrips>},
      {u"_TTablePrKauptrygging", IDTABLEPRKAUPTRYGGING, &Make<TTablePrKauptrygging>},
      {u"_TTablePrCollectorEntity", IDTABLEPRCOLLECTORENTITY, &Make<TTablePrCollectorEntity>},
      {u"_TTableORPostedJournalHead", IDTABLEORPOSTEDJOURNALHEAD,
       &Make<TTableORPostedJournalHead>},
      {u"_TTableORGrant", IDTABLEORGRANT, &Make<TTableORGrant>},
      {u"_TBaseTableCountry", 0, &Make<TBaseTableCountry>},
      {u"_TTableCountry", IDTABLECOUNTRY, &Make<TTableCountry>},
  };
  for (const TableClassInfo& info : classes) RegisterTableClass(info);
}

void EnsureTableClassesRegistered() {
  static std::once_flag once;
  std::call_once(once, RegisterTableClasses);
}

}  // namespace brennic
