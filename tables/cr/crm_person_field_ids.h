// The look-up fields of the CRM person object, in the order they are added to the host.
#pragma once

#include <cstddef>

namespace brennic {

enum class CrmPersonField : size_t {
  CRMLinkType_,
  CRMLinkNumber,
  Name,
  Gender,
  Tag,
  GroupTag,
  PaymentTerm,
  PaymentMode,
  Retierd,
  Dead,
  Address1,
  Address2,
  Address3,
  Address4,
  ZipCode,
  City,
  SSNumber,
  ISATNumber,
  Phone,
  PhoneMobile,
  Phone2,
  PhoneMobile2,
  Isactive,
  IsDisable,
  IsBlocked,
  Group,
  GroupName,
  EMail,
  Url,
  BirthDay,
  BirthDayYear,
  AAge,
  Attributes,
  AttributesLookup,
  BankCode,
  BankAccGroup,
  BankAccount,
  BankAccIdNumber,
  Country,
  OriginCountry,
  AStatus,
  // Defined only with the member extras.
  MembershipNumberLooup,
  MemberStart,
  MemberGroups,
  MemberWorkPlaceNumber,
  MemberWorkPlaceName,
  Count
};
inline constexpr size_t kCrmPersonFieldCount = static_cast<size_t>(CrmPersonField::Count);

}  // namespace brennic
