// A member's sub-groups in the company's membership-company group (or another group of type 11),
// the membership company they stand for, and the next membership number.
#include "companydb/default_database.h"
#include "companydb/generated/or_tables.h"
#include "companydb/generated/system_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "companydb/lookups/membership_company_keys.h"
#include "companydb/user_tables.h"
#include "db/table/table.h"
#include "foundation/trailing_numbers.h"
#include "platform/numbers.h"
#include "platform/string_list.h"

namespace brennic {
namespace {

using lookups::kMembershipCompanyByLabourUnion;

// Groups are looked up by type and code together, so a code that exists only under another group
// type is not found here.
constexpr int32_t kMembershipGroupType = 11;
constexpr int32_t kLinesByLineId = 1;
constexpr int32_t kLinksByHeadAndMember = 3;
constexpr int32_t kMembershipsByNumber = 6;
constexpr size_t kMembershipNumberLength = 12;

// The head's record id of the group of type 11 with the code (the company's membership-company
// group when the code is empty); 0 when there is none.
int32_t MembershipGroupHead(TvqDefaultDatabase& db, const String& useThisGroup) {
  // An empty useThisGroup selects the group from the company's setup. If that is empty too, the
  // answer is 0 without a search.
  const String code = useThisGroup.empty() ? db.ORMembershipCompanyGroupHead() : useThisGroup;
  if (code.empty() || !db.ORGroupExists(kMembershipGroupType, code, false)) return 0;
  // Reads the row that ORGroupExists has just made current in the shared head table.
  return lookups::FieldInteger(tables::ORGroupheadTable(db), u"RecordId");
}

// The member's link in the group and its sub-group line; false when either is missing.
bool MemberSubGroupLine(TvqDefaultDatabase& db, int32_t headId, const String& member) {
  TvqTable& links = tables::ORGrouplinkTable(db);
  // The order matters: the link must be found first, because its LineId is the key of the line
  // search. After true, both tables stand on the matching rows and the callers read the line table
  // directly.
  return lookups::FindExact(links, kLinksByHeadAndMember,
                            {Variant::Integer(headId), Variant::Str(member)}) &&
         lookups::FindExact(tables::ORGrouplineTable(db), kLinesByLineId,
                            {Variant::Integer(lookups::FieldInteger(links, u"LineId"))});
}

}  // namespace

// Answers one sub-group, that of the link the search lands on; OrMembershipSubGroupsFromSetup
// walks all the member's links. With returnName, sub-group 42 described as Harbour gives "[42]
// Harbour".
String TvqDefaultDatabase::OrMembershipSubGroupFromSetup(const String& member,
                                                         const String& useThisGroup,
                                                         bool returnName) {
  const int32_t headId = MembershipGroupHead(*this, useThisGroup);
  if (headId == 0 || !MemberSubGroupLine(*this, headId, member)) return String();
  const TvqTable& lines = tables::ORGrouplineTable(*this);
  const String subGroup = lookups::FieldText(lines, u"SubGroup");
  if (!returnName) return subGroup;
  return u"[" + subGroup + u"] " + lookups::FieldText(lines, u"Description");
}

// Fills the list with one entry for each link of the member that has a sub-group line, in index
// order.
void TvqDefaultDatabase::OrMembershipSubGroupsFromSetup(const String& member,
                                                        std::unique_ptr<StringList>& list,
                                                        const String& useThisGroup,
                                                        bool showDescription) {
  const int32_t headId = MembershipGroupHead(*this, useThisGroup);
  // This return comes before the list is touched: a null list stays null and a filled one keeps
  // its old entries. When the group exists but the member has no links, the caller gets an empty
  // list instead.
  if (headId == 0) return;
  TvqTable& links = tables::ORGrouplinkTable(*this);
  TvqTable& lines = tables::ORGrouplineTable(*this);
  links.SetIndexNumber(kLinksByHeadAndMember);
  links.SetRange({Variant::Integer(headId), Variant::Str(member)});
  const RangeWalk cancelRange(links);
  // A list the caller already owns is cleared and reused; otherwise one is made and handed over
  // through the reference.
  if (list) {
    list->Clear();
  } else {
    list = std::make_unique<StringList>();
  }
  for (links.First(); !links.Eof(); links.Next()) {
    // The line search moves only the line table, so the walk over the links keeps its place. A
    // link whose line is missing is skipped.
    if (!lookups::FindExact(lines, kLinesByLineId,
                            {Variant::Integer(lookups::FieldInteger(links, u"LineId"))})) {
      continue;
    }
    list->Add(lookups::FieldText(lines, showDescription ? u"Description" : u"SubGroup"));
  }
}

// Answers the company's Number when a membership company is registered for the sub-group, else the
// sub-group code itself, so a caller can get either kind of value.
String TvqDefaultDatabase::OrMembershipFromMembershipCompanyGroupHeadSetup(const String& member) {
  const int32_t headId = MembershipGroupHead(*this, String());
  if (headId == 0 || !MemberSubGroupLine(*this, headId, member)) return String();
  const String subGroup = lookups::FieldText(tables::ORGrouplineTable(*this), u"SubGroup");
  TvqTable& companies = tables::MembershipCompanyTable(*this);
  // The sub-group code is the membership company's labour-union number.
  if (!lookups::FindExact(companies, kMembershipCompanyByLabourUnion,
                          {Variant::Integer(StrToIntDef(subGroup, 0))})) {
    return subGroup;
  }
  return lookups::FieldText(companies, u"Number");
}

// Takes the last membership in number order and counts its trailing number up. Nothing is stored,
// so the same number is answered again until a new last membership is posted. The shared table is
// left on its last row.
String TvqDefaultDatabase::OrMembershipNextMemberShipNumber() {
  TvqTable& memberships = tables::ORMemberShipTable(*this);
  memberships.SetIndexNumber(kMembershipsByNumber);
  memberships.Last();
  // Both ends at once means the table is empty, and numbering starts at 1.
  if (memberships.Eof() && memberships.Bof()) return u"1";
  return FromAnsi(IncrementTrailingNumber(
      ToAnsi(lookups::FieldText(memberships, u"MembershipNumber")), kMembershipNumberLength));
}

}  // namespace brennic
