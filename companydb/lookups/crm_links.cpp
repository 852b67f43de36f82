// The CRM links: one person-like record pointing to another by a link type and a number. Each
// link type names the existence test and the name of its register; types without one are never
// found and have no name.
#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "companydb/lookups/range_walks.h"
#include "foundation/icelandic_collation.h"

namespace brennic {
namespace {

struct CRMLinkKind {
  int32_t linkType;
  bool (TvqDefaultDatabase::*exists)(const String&, bool);
  String (TvqDefaultDatabase::*name)(const String&);
};
using DB = TvqDefaultDatabase;
const CRMLinkKind kCRMLinkKinds[] = {
    {0, &DB::CRProspectExists, &DB::CRProspectName},
    {1, &DB::CustomerExists, &DB::CustomerName},
    {2, &DB::DoSupporterExists, &DB::DoSupporterName},
    {3, &DB::GeEmployeeExists, &DB::EmployeeName},
    {4, &DB::VendorExists, &DB::VendorName},
    {7, &DB::CustomerExists, &DB::CustomerName},
    {8, &DB::ORRelativeExists, &DB::ORRelativeName},
    {11, &DB::ORMemberExists, &DB::CustomerName},  // members are rows of the customer register
    {12, &DB::ItemCodeExists, &DB::ItemCodeName},
};

const CRMLinkKind* KindOf(int32_t linkType) {
  for (const CRMLinkKind& kind : kCRMLinkKinds) {
    if (kind.linkType == linkType) return &kind;
  }
  return nullptr;
}

// Index 9: (FromPersonType, FromNumber, ToPersonType, ToNumber, ExtraLinkNumber).
constexpr int32_t kLinksByEndsAndReverseType = 9;

}  // namespace

bool TvqDefaultDatabase::CRMLinkExists(int32_t aType, const String& number) {
  const CRMLinkKind* kind = KindOf(aType);
  return kind != nullptr && (this->*kind->exists)(number, false);
}

bool TvqDefaultDatabase::CRMLinkExists(uint8_t aType, const String& number) {
  return CRMLinkExists(static_cast<int32_t>(aType), number);
}

bool TvqDefaultDatabase::CRMLinkExists(int32_t recordId) {
  return lookups::FindExact(tables::GePersonLinkTable(*this), 0, {Variant::Integer(recordId)});
}

String TvqDefaultDatabase::CRMLinkDesc(uint8_t linkType, const String& number) {
  const CRMLinkKind* kind = KindOf(linkType);
  return kind == nullptr ? String() : (this->*kind->name)(number);
}

bool TvqDefaultDatabase::CRMLinkRelationExists(int32_t fromPersonType, int32_t toPersonType,
                                               const String& fromNumber, const String& toNumber,
                                               const String& reverseRelationType,
                                               const String& relationType) {
  TvqTable& links = tables::GePersonLinkTable(*this);
  return lookups::FindInRange(
      links, kLinksByEndsAndReverseType,
      {Variant::Integer(fromPersonType), Variant::Str(fromNumber), Variant::Integer(toPersonType),
       Variant::Str(toNumber), Variant::Str(reverseRelationType)},
      [&] {
        return CompareTextIcelandic(lookups::FieldText(links, u"RelationLinkType"), relationType) ==
               0;
      });
}

}  // namespace brennic
