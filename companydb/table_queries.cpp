// Value-object queries over a table class: a collection with its own table object, filled by key
// ranges. The database keeps each collection's table object until EndQuery frees both.
#include <memory>

#include "companydb/default_database.h"
#include "db/table/table.h"
#include "platform/exception.h"
#include "records/values/base_value_collection.h"

namespace brennic {

void TvqDefaultDatabase::StartQuery(TableClassFactory tableClass, const ValueClass& valueClass,
                                    std::unique_ptr<TBaseValueCollection>& values) {
  std::unique_ptr<TvqTable> table(tableClass());
  table->SetDatabase(this);
  // A collection still open on values would otherwise leave its table object behind.
  if (values) EndQuery(values);
  values = std::make_unique<TBaseValueCollection>(valueClass);
  fQueryTables[values.get()] = std::move(table);
}

void TvqDefaultDatabase::DoQuery(TBaseValueCollection& values, int32_t indexNumber,
                                 const std::vector<Variant>& keyValuesFrom,
                                 const std::vector<Variant>& keyValuesTo) {
  const auto found = fQueryTables.find(&values);
  if (found == fQueryTables.end()) throw Exception(u"DoQuery: the collection has no StartQuery");
  TvqTable& table = *found->second;
  table.SetIndexNumber(indexNumber);
  if (!table.Active()) table.Open();
  table.SetRange(keyValuesFrom, keyValuesTo);
  for (table.First(); !table.Eof(); table.Next()) table.AssignFields(values.Add());
}

void TvqDefaultDatabase::EndQuery(std::unique_ptr<TBaseValueCollection>& values) {
  fQueryTables.erase(values.get());
  values.reset();
}

}  // namespace brennic
