/*
 * Reduces the parts of a dispatch call to plain values: a record id to an integer, a table to a
 * yes or no on its class, a field to text. The class test compares dynamic types; TypeOfClass
 * learns each name's type from one sample table and keeps it in a map guarded by a mutex.
 */
#include "companydb/lookups/lookup_dispatch_call.h"

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <typeindex>
#include <typeinfo>
#include <variant>

#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_class_registry.h"
#include "platform/numbers.h"

namespace brennic::lookups {

bool IsNullRecordId(const TvqRecordIdValue& recordId) {
  return std::holds_alternative<std::monostate>(recordId);
}

int32_t RecordIdAsInteger(const TvqRecordIdValue& recordId) {
  if (const auto* whole = std::get_if<int64_t>(&recordId)) return static_cast<int32_t>(*whole);
  if (const auto* number = std::get_if<double>(&recordId)) return static_cast<int32_t>(*number);
  if (const auto* text = std::get_if<String>(&recordId)) return StrToIntDef(*text, 0);
  return 0;
}

namespace {

// The dynamic type of the registered class of that name; none for an unregistered name.
std::optional<std::type_index> TypeOfClass(const char16_t* className) {
  static std::mutex guard;
  // The keys are views of the caller's characters, not copies, so className must live as long as
  // the map, as a string literal does.
  static std::map<std::u16string_view, std::optional<std::type_index>> types;
  // The lock is held while create() runs, so creating a table must not lead back into this
  // function.
  const std::lock_guard<std::mutex> lock(guard);
  auto it = types.find(className);
  if (it == types.end()) {
    std::optional<std::type_index> type;
    const TableClassInfo* info = FindTableClassByName(className);
    if (info != nullptr && info->create != nullptr) {
      const std::unique_ptr<TvqTable> sample(info->create());
      type = std::type_index(typeid(*sample));
    }
    // A name without a creatable class is stored too, as an empty optional that equals no type in
    // TableIsOf; registering the class later does not change the answer.
    it = types.emplace(className, type).first;
  }
  return it->second;
}

}  // namespace

bool TableIsOf(const TvqTable* table, std::initializer_list<const char16_t*> classNames) {
  if (table == nullptr) return false;
  const std::type_index type(typeid(*table));
  for (const char16_t* className : classNames) {
    if (TypeOfClass(className) == type) return true;
  }
  return false;
}

String TableText(const TvqTable* table, const char16_t* fieldName) {
  if (table == nullptr) return String();
  const TvqField* field = table->vqFindField(fieldName);
  return field == nullptr ? String() : field->GetAsString();
}

}  // namespace brennic::lookups
