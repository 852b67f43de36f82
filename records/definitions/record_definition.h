// The record-definition classes as data: for each class its fields in record order, the two
// published properties that declare its physical table and its filler, and the table classes
// whose field creation binds it. The descriptors themselves are generated from
// records/definitions/data/ by tools/generate_sources.py; this header only describes their shape.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/text.h"

namespace brennic {

// The fixed groups of fields most records begin with (records/definitions/data/leading_groups.tsv).
enum class LeadingGroup : uint8_t { kNone, kStandard, kHead, kTypedHead, kLine };

// One table class whose field creation binds the definition; files lists the data files' base
// names where they differ from the physical table name (empty otherwise).
struct BoundTableClass {
  std::u16string_view className;
  std::span<const std::u16string_view> files;
};

struct RecordDefinition {
  std::u16string_view name;
  // The declaring published properties, as their names are spelled ("GLACCNTS",
  // "FILLER_SIZE_262"); empty when the class declares none.
  std::u16string_view tableNameProperty;
  std::u16string_view fillerProperty;
  LeadingGroup leadingGroup;
  // Every field in record order, the leading group expanded; the end marker is not a field.
  std::span<const std::u16string_view> fields;
  // The class declares DoNotUseEndField after its last field.
  bool hasEndMarker;
  std::span<const BoundTableClass> boundBy;
};

inline constexpr std::u16string_view kEndMarkerFieldName = u"DoNotUseEndField";

// The published properties in declaration order (the table name first, then the filler).
struct PublishedProperties {
  std::u16string_view names[2];
  size_t count = 0;
  std::span<const std::u16string_view> View() const { return {names, count}; }
};
PublishedProperties PublishedPropertiesOf(const RecordDefinition& definition);

// What the virtual constructor reads from the published property names: a name whose first 12
// characters are exactly "FILLER_SIZE_" sets the filler to the number after it (0 when that is
// no valid integer); any other name but "PhysicalTableName" sets the table name. The last one
// of each kind wins; none leaves "" and 0.
String PhysicalTableNameOf(std::span<const std::u16string_view> properties);
int32_t FillerSizeOf(std::span<const std::u16string_view> properties);
String PhysicalTableName(const RecordDefinition& definition);
int32_t FillerSize(const RecordDefinition& definition);

std::span<const std::u16string_view> LeadingGroupFields(LeadingGroup group);

// The slot of a field, found without regard to letter case as the binding finds members; -1
// when the class declares no such field.
int FieldIndexOf(const RecordDefinition& definition, std::u16string_view fieldName);

}  // namespace brennic
