// The person register's subscription mirror fields: each shows and edits one field of the
// person's subscription link. Internal to the person table.
#pragma once

#include <cstdint>
#include <span>

#include "platform/dataset/field_types.h"

namespace brennic {

// Which billing form a mirror field belongs to: the company shows either the dates or the issues.
enum class SubscriptionBilling : uint8_t { Both, ByDate, ByIssue };

struct SubscriptionMirrorField {
  const char16_t* name;       // the person table's calculated field
  const char16_t* linkField;  // the person-link field it mirrors
  TFieldType type;
  int32_t size;
  const char16_t* label;  // null: no label
  int32_t labelId;
  SubscriptionBilling billing;
  int32_t viewId;
  bool hidden;
  bool issueNumber;  // typed as an issue number: at most six characters
};

// In the order the fields are added.
std::span<const SubscriptionMirrorField> SubscriptionMirrorFields();

// The six issue fields in the order they are checked (From, To, Trial From, Trial To, Last,
// Next Invoice).
inline constexpr const char16_t* kIssueFieldsInCheckOrder[] = {
    u"GEPLinkIssueFrom",    u"GEPLinkIssueTo",   u"GEPLinkIssueTrialFrom",
    u"GEPLinkIssueTrialTo", u"GEPLinkIssueLast", u"GEPLinkIssueNextInvoice"};

}  // namespace brennic
