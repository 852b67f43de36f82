/*
 * Compares the current row with an integer key part by part, and searches the index only when a
 * part differs or no row is current.
 */
#include "tables/cr/crm_table_helpers.h"

#include "db/field/field.h"

namespace brennic::crm {

bool PositionOn(TvqTable& table, int32_t indexNumber, const std::vector<int32_t>& key) {
  table.SetIndexNumber(indexNumber);
  // An empty key matches whatever row is current, since the loop has nothing to compare.
  bool current = !table.Eof() && !table.IsEmpty();
  for (size_t i = 0; current && i < key.size(); ++i) {
    current = table.IndexFields(static_cast<int>(i))->GetAsInteger() == key[i];
  }
  if (current) return true;
  std::vector<Variant> values;
  for (int32_t part : key) values.push_back(Variant::Integer(part));
  return table.Findkey(values);
}

}  // namespace brennic::crm
