#include "companydb/lookups/shared_lookup_table.h"

#include <map>
#include <memory>
#include <typeindex>

#include "db/table_class_registry.h"
#include "db/table_lookup_manager.h"
#include "foundation/cannot_run_errors.h"
#include "platform/exception.h"

namespace brennic::lookups {
namespace {

// The manager keeps one table per C++ class; a registry row only has its factory, so the class
// of each factory is learnt once from an instance that is freed at once.
std::type_index ClassOfFactory(TableClassFactory create) {
  static auto* known = new std::map<TableClassFactory, std::type_index>();
  auto found = known->find(create);
  if (found == known->end()) {
    std::unique_ptr<TvqTable> probe(create());
    found = known->emplace(create, std::type_index(typeid(*probe))).first;
  }
  return found->second;
}

}  // namespace

TvqTable& SharedLookupTable(TvqDatabase& database, const TableClassInfo& tableClass) {
  if (tableClass.create == nullptr) {
    throw ENotBuiltYet(u"table class " + tableClass.name + u" is not built yet");
  }
  return database.TableLookupManager().RegisterLookupTable(ClassOfFactory(tableClass.create),
                                                           tableClass.create);
}

}  // namespace brennic::lookups
