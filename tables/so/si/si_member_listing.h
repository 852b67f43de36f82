// The member listing of the health-insurance models: one row per member of each class, which the
// JSON writer and reader, Clone, the defaults of Create and the plain-member comparisons walk.
// Internal to tables/so/si/.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/datetime.h"
#include "platform/text.h"
#include "vocabulary/enumerations/enumerated_types.h"

namespace brennic {

class TSIObject;
struct TSIClassInfo;

enum class TSIMemberKind : uint8_t {
  Int32,
  UInt8,
  Double,
  Boolean,
  DateTime,
  Text,
  Enumeration,
  Child,
  Array,
  ObjectList
};

using TSIElements = std::vector<std::unique_ptr<TSIObject>>;
// An object list's elements, or nullopt for an absent list.
using TSIListElements = std::optional<std::vector<const TSIObject*>>;

struct TSIMember {
  std::string name;  // the field, "fUseSIGTK"
  std::string key;   // as written
  bool derived = false;
  TSIMemberKind kind = TSIMemberKind::Int32;
  const TSIClassInfo& (*elementClass)() = nullptr;  // child, array and object list
  // Defaults of Create.
  double defaultNumber = 0;
  const char16_t* defaultText = u"";
  bool defaultNewChild = false;
  // Scalars: the field.
  void* (*address)(TSIObject&) = nullptr;
  // Child: the held object (null when absent) and its replacement.
  TSIObject* (*child)(const TSIObject&) = nullptr;
  void (*setChild)(TSIObject&, std::unique_ptr<TSIObject>) = nullptr;
  // Array and object list: the elements in order, and their replacement (nullopt: absent list).
  TSIListElements (*elements)(const TSIObject&) = nullptr;
  void (*setElements)(TSIObject&, std::optional<TSIElements>) = nullptr;
};

struct TSIClassInfo {
  const char* name;
  const TSIClassInfo* base;
  std::unique_ptr<TSIObject> (*create)();
  std::span<const TSIMember> members;
};

// Applies the defaults of the class's own rows (the base's are set by the base's constructor).
void SetOwnDefaults(TSIObject& object, const TSIClassInfo& info);
// The class's own scalar members are equal (texts exactly, date-times to the millisecond), except
// the listed keys.
bool OwnPlainMembersEqual(const TSIClassInfo& info, const TSIObject& a, const TSIObject& b,
                          std::initializer_list<const char*> exceptKeys = {});
bool SameDateTimeToTheMillisecond(TDateTime a, TDateTime b);

namespace si_listing {

template <class>
struct MemberOf;
template <class C, class V>
struct MemberOf<V C::*> {
  using Class = C;
  using Value = V;
};

template <class>
struct IsUniquePtr : std::false_type {};
template <class T>
struct IsUniquePtr<std::unique_ptr<T>> : std::true_type {
  using Element = T;
};
template <class>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<std::unique_ptr<T>>> : std::true_type {
  using Element = T;
};

template <class V>
constexpr TSIMemberKind ScalarKind() {
  if constexpr (std::is_same_v<V, int32_t>) return TSIMemberKind::Int32;
  else if constexpr (std::is_same_v<V, uint8_t>) return TSIMemberKind::UInt8;
  else if constexpr (std::is_same_v<V, double>) return TSIMemberKind::Double;
  else if constexpr (std::is_same_v<V, bool>) return TSIMemberKind::Boolean;
  else if constexpr (std::is_same_v<V, String>) return TSIMemberKind::Text;
  else {
    static_assert(std::is_same_v<V, TComboBox_SI_DocumentEncodingType>);
    return TSIMemberKind::Enumeration;
  }
}

template <auto M>
TSIMember Make(const char* name, const char* fixedKey) {
  using C = typename MemberOf<decltype(M)>::Class;
  using V = typename MemberOf<decltype(M)>::Value;
  TSIMember row;
  row.name = name;
  row.derived = fixedKey == nullptr;
  if (row.derived) {
    // The name without its leading "f", first letter in lower case.
    row.key = row.name.substr(1);
    if (!row.key.empty() && row.key[0] >= 'A' && row.key[0] <= 'Z') row.key[0] += 'a' - 'A';
  } else {
    row.key = fixedKey;
  }
  if constexpr (IsUniquePtr<V>::value) {
    using E = typename IsUniquePtr<V>::Element;
    if constexpr (IsVector<E>::value) {
      using T = typename IsVector<E>::Element;
      row.kind = TSIMemberKind::ObjectList;
      row.elementClass = &T::StaticClassInfo;
      row.elements = [](const TSIObject& o) -> TSIListElements {
        const auto& list = static_cast<const C&>(o).*M;
        if (!list) return std::nullopt;
        std::vector<const TSIObject*> items;
        for (const auto& element : *list) items.push_back(element.get());
        return items;
      };
      row.setElements = [](TSIObject& o, std::optional<TSIElements> elements) {
        auto& list = static_cast<C&>(o).*M;
        list.reset();
        if (!elements) return;
        list = std::make_unique<E>();
        for (auto& element : *elements) list->emplace_back(static_cast<T*>(element.release()));
      };
    } else {
      row.kind = TSIMemberKind::Child;
      row.elementClass = &E::StaticClassInfo;
      row.child = [](const TSIObject& o) -> TSIObject* { return (static_cast<const C&>(o).*M).get(); };
      row.setChild = [](TSIObject& o, std::unique_ptr<TSIObject> value) {
        (static_cast<C&>(o).*M).reset(static_cast<E*>(value.release()));
      };
    }
  } else if constexpr (IsVector<V>::value) {
    using T = typename IsVector<V>::Element;
    row.kind = TSIMemberKind::Array;
    row.elementClass = &T::StaticClassInfo;
    row.elements = [](const TSIObject& o) -> TSIListElements {
      std::vector<const TSIObject*> items;
      for (const auto& element : static_cast<const C&>(o).*M) items.push_back(element.get());
      return items;
    };
    row.setElements = [](TSIObject& o, std::optional<TSIElements> elements) {
      auto& array = static_cast<C&>(o).*M;
      array.clear();
      if (!elements) return;
      for (auto& element : *elements) array.emplace_back(static_cast<T*>(element.release()));
    };
  } else {
    row.kind = ScalarKind<V>();
    row.address = [](TSIObject& o) -> void* { return &(static_cast<C&>(o).*M); };
  }
  return row;
}

// A member whose key is derived from its name.
template <auto M>
TSIMember Derived(const char* name) {
  return Make<M>(name, nullptr);
}
// A member with a fixed key.
template <auto M>
TSIMember Fixed(const char* name, const char* key) {
  return Make<M>(name, key);
}
inline TSIMember AsDateTime(TSIMember row) {
  row.kind = TSIMemberKind::DateTime;
  return row;
}
inline TSIMember WithDefault(TSIMember row, const char16_t* text) {
  row.defaultText = text;
  return row;
}
inline TSIMember NewChildByDefault(TSIMember row) {
  row.defaultNewChild = true;
  return row;
}

}  // namespace si_listing

template <class C>
std::unique_ptr<TSIObject> CreateModel() {
  return std::make_unique<C>();
}

}  // namespace brennic
