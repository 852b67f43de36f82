// The table classes against the two lists that name them: every registry row that expects a class
// of its own resolves to a registered class, and every class a record definition names as its
// binder is registered or is one of the base classes and look-up helpers the program declares. A
// class lost from the written or generated lists is caught here, not by a plain table opened in
// its place.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <type_traits>

#include "db/table_class_registry.h"
#include "db/table_registry.h"
#include "records/base_tables/budget_base_tables.h"
#include "records/base_tables/customs_base_tables.h"
#include "records/base_tables/default_rec_base_tables.h"
#include "records/base_tables/file_link_base_tables.h"
#include "records/base_tables/ge_base_tables.h"
#include "records/base_tables/memo_base_tables.h"
#include "records/base_tables/report_base_tables.h"
#include "records/definitions/record_definition.h"
#include "records/definitions/record_definitions.h"
#include "tables/ar/customer_lookup_table.h"
#include "tables/ge/dim1_tables.h"
#include "tables/in/barcode_tables.h"
#include "tables/in/item_lookup_helpers.h"
#include "tables/in/items_table.h"
#include "tables/in/serial_number_tables.h"
#include "tables/in/stock_tables.h"
#include "tables/in/unit_tables.h"
#include "tables/table_classes.h"

namespace brennic {
namespace {

// The class name an instance of Base gives itself; an abstract base is only known to be declared.
template <class Base>
std::function<String()> NameOf(const char16_t* name) {
  if constexpr (std::is_abstract_v<Base>) {
    return [name] { return String(name); };
  } else {
    struct Named : Base {
      String Name() const { return this->ClassName(); }
    };
    return [] { return Named().Name(); };
  }
}

// The binders that are no registered class: each base class with the name its instance gives,
// and the look-up helpers (no tables: they bind a definition into their host's calculated fields).
const std::map<String, std::function<String()>>& DeclaredUnregisteredBinders() {
  static const std::map<String, std::function<String()>> binders = {
      {u"_TBaseTableGEBudgetHead", NameOf<TBaseTableGEBudgetHead>(u"_TBaseTableGEBudgetHead")},
      {u"_TBaseTableGEBudgetLine", NameOf<TBaseTableGEBudgetLine>(u"_TBaseTableGEBudgetLine")},
      {u"_TBaseTableGEDim1", NameOf<TBaseTableGEDim1>(u"_TBaseTableGEDim1")},
      {u"_TBaseTableGEDim2", NameOf<TBaseTableGEDim2>(u"_TBaseTableGEDim2")},
      {u"_TBaseTableGeFileData", NameOf<TBaseTableGeFileData>(u"_TBaseTableGeFileData")},
      {u"_TBaseTableGeFileLink", NameOf<TBaseTableGeFileLink>(u"_TBaseTableGeFileLink")},
      {u"_TBaseTableGeFilePath", NameOf<TBaseTableGeFilePath>(u"_TBaseTableGeFilePath")},
      {u"_TBaseTableGeImageLink", NameOf<TBaseTableGeImageLink>(u"_TBaseTableGeImageLink")},
      {u"_TBaseTableGePurchasePerson", NameOf<TBaseTableGePurchasePerson>(u"_TBaseTableGePurchasePerson")},
      {u"_TBaseTableGeValueChange", NameOf<TBaseTableGeValueChange>(u"_TBaseTableGeValueChange")},
      {u"_TTableARCustomerLookup", NameOf<TTableARCustomerLookup>(u"_TTableARCustomerLookup")},
      {u"_TTableBaseCompanyCustCode", NameOf<TTableBaseCompanyCustCode>(u"_TTableBaseCompanyCustCode")},
      {u"_TTableBaseDefRec", NameOf<TTableBaseDefRec>(u"_TTableBaseDefRec")},
      {u"_TTableBaseDefRecHead", NameOf<TTableBaseDefRecHead>(u"_TTableBaseDefRecHead")},
      {u"_TTableBaseMemoHead", NameOf<TTableBaseMemoHead>(u"_TTableBaseMemoHead")},
      {u"_TTableBaseMemoLine", NameOf<TTableBaseMemoLine>(u"_TTableBaseMemoLine")},
      {u"_TTableBaseReports", NameOf<TTableBaseReports>(u"_TTableBaseReports")},
      {u"_TTableBaseReportsBlob", NameOf<TTableBaseReportsBlob>(u"_TTableBaseReportsBlob")},
      {u"_TTableINItemsLookup", NameOf<TTableINItemsLookup>(u"_TTableINItemsLookup")},
      {u"_TTableInBarCodeLookup", NameOf<TTableInBarCodeLookup>(u"_TTableInBarCodeLookup")},
      {u"_TTableInItemWarehouseLookup", NameOf<TTableInItemWarehouseLookup>(u"_TTableInItemWarehouseLookup")},
      {u"_TTableInSerialTransActionLookup", NameOf<TTableInSerialTransActionLookup>(u"_TTableInSerialTransActionLookup")},
      {u"_TTableInWarehouseLookup", NameOf<TTableInWarehouseLookup>(u"_TTableInWarehouseLookup")},
      {u"TItemsLookupClass", [] { return String(u"TItemsLookupClass"); }},
      {u"TItemsGroupLookupClass", [] { return String(u"TItemsGroupLookupClass"); }},
  };
  return binders;
}

TEST(RegisteredBinders, EveryRegistryRowThatExpectsAClassHasOne) {
  EnsureTableClassesRegistered();
  std::vector<int32_t> missing;
  for (const TableRegistryRow& row : TableRegistry()) {
    if (!row.hasClass) continue;
    const TableClassInfo* info = row.className.empty()
                                     ? FindTableClassById(row.id)
                                     : FindTableClassByName(String(row.className));
    if (info == nullptr) missing.push_back(row.id);
  }
  EXPECT_EQ(missing, std::vector<int32_t>{});
}

TEST(RegisteredBinders, EveryBinderOfARecordDefinitionIsRegisteredOrDeclared) {
  EnsureTableClassesRegistered();
  const auto& declared = DeclaredUnregisteredBinders();
  std::set<std::string> missing, registeredAndListed;
  for (const RecordDefinition* definition : AllRecordDefinitions()) {
    for (const BoundTableClass& binder : definition->boundBy) {
      const String name(binder.className);
      const bool listed = declared.contains(name);
      if (FindTableClassByName(name) == nullptr) {
        if (!listed) missing.insert(ToUtf8(name));
      } else if (listed) {
        registeredAndListed.insert(ToUtf8(name));
      }
    }
  }
  EXPECT_EQ(missing, std::set<std::string>{});
  EXPECT_EQ(registeredAndListed, std::set<std::string>{});  // the list is of unregistered ones
  for (const auto& [name, instanceName] : declared) EXPECT_EQ(instanceName(), name);
}

}  // namespace
}  // namespace brennic
