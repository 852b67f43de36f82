// The fixed trees of the built-in ribbon templates as one table: one row per node, in the
// template's order (a node's row before its children's, siblings in order).
#pragma once

#include <cstdint>
#include <span>

#include "vocabulary/enumerations/enumerated_types.h"

namespace brennic {

enum class TBuiltInNodeKind : uint8_t { kTab, kGroup, kAction };

struct TBuiltInTemplateHead {
  int32_t templateId;
  int32_t moduleId;  // the TemplateLinkId of a module template, 0 for the others
  bool isSystemActionTemplate;
  bool hasUniqueTab;
};

struct TBuiltInTemplateNode {
  int32_t templateId;
  int32_t parentId;  // 0 for a tab
  int32_t actionId;
  TBuiltInNodeKind kind;
  TComboBox_GeActionBarItemType barItemType;
  const char16_t* keyTip;
  const char16_t* caption;  // replaces the default caption when not null
  int32_t catalogueId;      // the caption's message id
  bool isSystemAction;
  int32_t rightsActionId;
  TComboBox_GeActionTemplateLinkToType linkToType;
};

std::span<const TBuiltInTemplateHead> BuiltInTemplateHeads();
std::span<const TBuiltInTemplateNode> BuiltInTemplateNodes();

}  // namespace brennic
