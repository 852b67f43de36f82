// The member-organisation module's two writers. Neither opens a transaction: each posts through
// the shared table objects, and a caller that needs the writes together wraps them in one.
#include "companydb/default_database.h"
#include "companydb/generated/ar_tables.h"
#include "companydb/generated/or_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "records/values/generated/value_objects.h"

namespace brennic {
namespace {

constexpr int32_t kCustomersByNumber = 1;
// The links of one sub-group, by the sub-group's line id.
constexpr int32_t kLinksBySubGroupLine = 4;

}  // namespace

void TvqDefaultDatabase::ClearInitialPointsFromMemberInGroup(
    const ORMemberPointCalcRulesValueObject* ruleObj) {
  if (ruleObj == nullptr) return;
  TvqTable& customers = tables::ARCustomerTable(*this);
  TvqTable& links = tables::ORGrouplinkTable(*this);
  customers.SetIndexNumber(kCustomersByNumber);
  links.SetIndexNumber(kLinksBySubGroupLine);
  // The range stays set: the points rule's delete hook reads on from it.
  links.SetRange({Variant::Integer(ruleObj->SubGroupID)});
  for (links.First(); !links.Eof(); links.Next()) {
    if (!customers.Findkey({Variant::Str(lookups::FieldText(links, u"Member"))})) continue;
    customers.Edit();
    TvqField* points = customers.vqFieldByName(u"Points");
    points->SetAsFloat(points->GetAsFloat() - ruleObj->RuleValue);
    customers.Post();
  }
}

void TvqDefaultDatabase::ORApplicationChangeStatus(int32_t headId, int32_t applicationStatus) {
  TvqTable& heads = tables::ORApplicationHeadTable(*this);
  if (!lookups::FindExact(heads, 0, {Variant::Integer(headId)})) return;
  heads.Edit();
  heads.vqFieldByName(u"Status")->SetAsInteger(applicationStatus);
  heads.Post();
}

}  // namespace brennic
