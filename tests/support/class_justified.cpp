#include "support/class_justified.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <typeinfo>
#include <utility>
#include <vector>

#include "db/database.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_class_registry.h"
#include "db/table_registry.h"

namespace brennic::test {
namespace {

struct Justification {
  String name;
  bool right = false, left = false;
  uint8_t maxInputLength = 0;
};

// Read once per table id and data folder from an instance of the class opened on the same
// database. The folder is part of the key: a class that opened on an earlier test's files says
// nothing of whether it opens on this fixture's, and a fixture that cannot open it must fail
// whichever test ran before it.
std::vector<Justification> ClassJustification(TvqTable& table) {
  static std::map<std::pair<String, int32_t>, std::vector<Justification>> known;
  const std::pair<String, int32_t> key{
      table.Database() != nullptr ? table.Database()->Directory() : String(), table.TableID()};
  const auto found = known.find(key);
  if (found != known.end()) return found->second;
  std::vector<Justification> fields;
  const TableClassInfo* info = TableClassForTableId(table.TableID());
  if (info != nullptr && info->create != nullptr) {
    std::unique_ptr<TvqTable> model(info->create());
    model->SetDatabase(table.Database());
    try {
      model->Open();
      for (int i = 0; i < model->vqFieldCount(); ++i) {
        const TvqField& f = *model->vqFields(i);
        if (f.StringRJust || f.StringLJust) {
          fields.push_back({f.FieldName(), f.StringRJust, f.StringLJust, f.MaxInputLength});
        }
      }
      model->Close();
    } catch (const Exception& e) {
      // Rows written as given would hold keys in a form the class never writes, and the test
      // would pass on data the program cannot meet: the fixture must make the class's files.
      ADD_FAILURE() << "the class of table " << table.TableID() << " (" << ToUtf8(table.TableName())
                    << ") cannot open to show how it justifies its keys: " << ToUtf8(e.Message());
      return fields;
    }
  }
  return known.emplace(key, std::move(fields)).first->second;
}

}  // namespace

void JustifyAsItsClass(TvqTable& table) {
  if (typeid(table) != typeid(TvqTable) || table.TableID() == 0) return;
  for (const Justification& j : ClassJustification(table)) {
    TvqField* field = table.vqFindField(j.name);
    if (field == nullptr) continue;
    field->StringRJust = j.right;
    field->StringLJust = j.left;
    field->MaxInputLength = j.maxInputLength;
  }
}

}  // namespace brennic::test
