// Internal to the registry: the constant id lists beside the rows.
#pragma once

#include <cstdint>
#include <span>

namespace brennic {

struct DefinitionAlias {
  int32_t id;
  int32_t usesDefinitionOf;
};

std::span<const DefinitionAlias> DefinitionAliases();
std::span<const int32_t> ChangeLogTableIds();
std::span<const int32_t> OwnedTableIds();

}  // namespace brennic
