// The CRM person's look-up fields as one table: name suffix, caption, type and size, whether
// SetActive and HideAll switch the field, whether only the member extras define it, the cache
// item's value it is copied from, and the customer field it is read from (with whether that copy
// takes the plain string rather than the display text).
#pragma once

#include <cstdint>
#include <span>

#include "companydb/member_cache_items.h"
#include "platform/dataset/field_types.h"
#include "tables/cr/crm_person_field_ids.h"

namespace brennic {

struct CrmPersonFieldDef {
  CrmPersonField id;
  const char16_t* suffix;
  // Null: the caption prefix alone.
  const char16_t* caption;
  int32_t captionId;
  TFieldType type;
  int32_t size;
  bool managed;
  bool memberOnly;
  bool withoutCaptionPrefix;
  String TCrmItem::*itemText;
  int32_t TCrmItem::*itemNumber;
  bool TCrmItem::*itemFlag;
  // The customer's field (null: none, or filled by a rule of its own).
  const char16_t* customerField;
  bool plainString;
};

std::span<const CrmPersonFieldDef> CrmPersonFieldDefs();
const CrmPersonFieldDef& CrmPersonFieldDefOf(CrmPersonField id);

// The party kinds of the link types and what each sets TableID to.
enum class CrmSource : uint8_t {
  None,
  Prospect,
  CachedCustomer,
  Supporter,
  Employee,
  Workplace,
  Beneficiary,
  WorkOrganisation,
  PersonRegister,
  CachedMember,
  Participant,
  Contact,
  PersonRegisterByNumber,
  NationalRegister
};
struct CrmLinkTypeDef {
  uint8_t linkType;
  // 0: TableID stays as it was.
  int32_t tableId;
  CrmSource source;
};
// The row of the link type (read as one byte); null for a type that names no party.
const CrmLinkTypeDef* CrmLinkTypeOf(int32_t linkType);

}  // namespace brennic
