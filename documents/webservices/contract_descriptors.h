// The descriptors of the web-service contracts: what the generated contract code declares and
// the codec walks. Every descriptor is constant data with static storage, never freed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "documents/webservices/xs_values.h"

namespace brennic {

enum class TWsKind : uint8_t {
  kText,         // String
  kDecimal,      // TXsDecimal
  kDate,         // TXsDate
  kDateTime,     // TXsDateTime
  kBoolean,      // bool
  kInt,          // int32_t
  kUnsignedInt,  // uint32_t
  kLong,         // int64_t
  kDouble,       // double
  kBytes,        // std::string of bytes, Base64 on the wire
  kChar,         // uint16_t, a decimal number on the wire
  kGuid,         // String
  kXml,          // TXmlData
  kEnumeration,  // an enum class over int32_t
  kRecord,       // a generated struct
  kList,         // std::vector of the item's value
};

// A namespace URI. "{Name}" in the template stands for an installation setting, looked up each
// time a message is written or read.
struct TWsNamespace {
  std::u16string_view Key;
  std::u16string_view UriTemplate;
};

// Where a member's value lives: a plain value or a std::optional of one.
struct TWsSlotOps {
  bool (*Present)(const void* slot);
  const void* (*Value)(const void* slot);
  // Sets the member (and so its presence) to a fresh value and answers it.
  void* (*Emplace)(void* slot);
};

// A std::vector of a type's value.
struct TWsVectorOps {
  size_t (*Count)(const void* vector);
  const void* (*At)(const void* vector, size_t index);
  void* (*Append)(void* vector);
};

struct TWsEnumOps {
  int32_t (*Get)(const void* value);
  void (*Set)(void* value, int32_t ordinal);
};

namespace ws_member {
inline constexpr uint8_t kOptional = 1;
inline constexpr uint8_t kAttribute = 2;
inline constexpr uint8_t kTextContent = 4;  // the element's own text
inline constexpr uint8_t kRepeated = 8;     // one element per item, no wrapper
inline constexpr uint8_t kNillable = 16;
inline constexpr uint8_t kSecret = 32;  // no error text shows its value
}  // namespace ws_member

struct TWsType;

// A member of a record, or a parameter of an operation (then the owner is the argument array).
struct TWsMember {
  std::u16string_view Name;
  std::u16string_view XmlName;
  const TWsType* Type;  // of a repeated member: the item's type
  uint8_t Flags = 0;
  void* (*Field)(void* owner) = nullptr;
  const TWsSlotOps* Slot = nullptr;
  std::u16string_view ItemElement;          // empty: the list type's item element
  const TWsNamespace* Namespace = nullptr;  // nullptr: the declaring record's (or interface's)
};

struct TWsType {
  TWsKind Kind;
  std::u16string_view Name;
  std::u16string_view XmlName;
  const TWsNamespace* Namespace = nullptr;              // nullptr: an XML Schema type
  const TWsVectorOps* Vector = nullptr;                 // a std::vector of this type's value
  std::span<const std::u16string_view> WireTexts = {};  // enumerations, by ordinal
  const TWsEnumOps* Enum = nullptr;
  const TWsType* Parent = nullptr;  // records: members of the parent come first
  void* (*ToParent)(void* record) = nullptr;
  std::span<const TWsMember> Members = {};
  const TWsType* Item = nullptr;  // lists
  std::u16string_view ItemElement = {};
  // Written and read as the body's element itself, not inside an operation's element.
  bool LiteralParam = false;
};

struct TWsOperation {
  std::u16string_view Name;
  std::span<const TWsMember> Parameters;
  const TWsType* Result;
  // Empty: the result is the answer's element itself (literal) or that element's first child.
  std::u16string_view ReturnElement;
  bool ReturnOptional = false;  // an answer without the return element gives no result
};

enum class TWsSoapVersion : uint8_t { kSoap11, kSoap12 };

struct TWsInterface {
  std::u16string_view Name;
  const TWsNamespace* Namespace;
  TWsSoapVersion SoapVersion;
  bool DocumentStyle;
  bool LiteralUse;
  std::u16string_view ActionTemplate;  // "%operationName%" stands for the operation
  std::u16string_view WsdlEncoding;
  std::span<const TWsOperation> Operations;
};

struct TWsContract {
  std::u16string_view Name;
  std::span<const TWsNamespace* const> Namespaces;
  std::span<const TWsType* const> Types;
  std::span<const TWsInterface* const> Interfaces;
};

// The XML Schema types that contract members use without naming a type of their own.
extern const TWsType kXsString, kXsDecimal, kXsDate, kXsDateTime, kXsBoolean, kXsInt,
    kXsUnsignedInt, kXsLong, kXsDouble, kXsBase64Binary;

template <class V>
struct TWsSlot {
  static constexpr TWsSlotOps kOps{[](const void*) { return true; },
                                   [](const void* slot) { return slot; },
                                   [](void* slot) -> void* {
                                     *static_cast<V*>(slot) = V{};
                                     return slot;
                                   }};
};

template <class V>
struct TWsSlot<std::optional<V>> {
  static constexpr TWsSlotOps kOps{
      [](const void* slot) { return static_cast<const std::optional<V>*>(slot)->has_value(); },
      [](const void* slot) -> const void* { return &**static_cast<const std::optional<V>*>(slot); },
      [](void* slot) -> void* { return &static_cast<std::optional<V>*>(slot)->emplace(); }};
};

template <class V>
inline constexpr TWsVectorOps kWsVectorOps{
    [](const void* vector) { return static_cast<const std::vector<V>*>(vector)->size(); },
    [](const void* vector, size_t index) -> const void* {
      return &(*static_cast<const std::vector<V>*>(vector))[index];
    },
    [](void* vector) -> void* { return &static_cast<std::vector<V>*>(vector)->emplace_back(); }};

template <class E>
inline constexpr TWsEnumOps kWsEnumOps{
    [](const void* value) { return static_cast<int32_t>(*static_cast<const E*>(value)); },
    [](void* value, int32_t ordinal) { *static_cast<E*>(value) = static_cast<E>(ordinal); }};

}  // namespace brennic
