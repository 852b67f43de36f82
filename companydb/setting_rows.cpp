/*
 * Finds, writes and deletes single rows of a settings table, addressed by pairs of field name and
 * key text. Writing and deleting both begin with the same lookup and act on the row it leaves
 * current. Their failures go through one handler that cancels the pending change and passes the
 * first error on.
 */
#include "companydb/setting_rows.h"

#include "db/field/field.h"
#include "db/table/table.h"
#include "platform/variant.h"

namespace brennic {
namespace {

// Call it only from inside a catch block: the bare throw rethrows the exception being handled, and
// with none active it would end the program.
[[noreturn]] void CancelAndRaise(TvqTable& table) {
  try {
    table.Cancel();
  } catch (...) {
    // The first failure is the one the caller must see.
  }
  throw;
}

}  // namespace

bool FindSettingRow(TvqTable& table, const SettingKey& key) {
  table.SetIndexNumber(1);
  std::vector<Variant> values;
  values.reserve(key.size());
  // Only the texts take part in the search, matched by position, so the pairs must follow the
  // field order of index 1.
  for (const auto& part : key) values.push_back(Variant::Str(part.second));
  return table.Findkey(values);
}

TvqField& SettingField(TvqTable& table, const char16_t* name) { return *table.vqFieldByName(name); }

void WriteSettingRow(TvqTable& table, const SettingKey& key,
                     const std::function<void(TvqTable&)>& setValue) {
  try {
    if (FindSettingRow(table, key)) {
      table.Edit();
    } else {
      table.Insert();
      // A new row needs its key fields filled in, or a later lookup by the same key would not find
      // it.
      for (const auto& part : key) SettingField(table, part.first).SetAsString(part.second);
    }
    setValue(table);
    table.Post();
  } catch (...) {
    CancelAndRaise(table);
  }
}

void DeleteSettingRow(TvqTable& table, const SettingKey& key) {
  try {
    if (FindSettingRow(table, key)) table.Delete();
  } catch (...) {
    CancelAndRaise(table);
  }
}

}  // namespace brennic
