// The dates of a subscription's issues: each issue of a fee head may have a row with its date.
#include "companydb/default_database.h"
#include "companydb/generated/or_tables.h"
#include "db/field/field.h"
#include "tables/or/generated/least_tables.h"

namespace brennic {

int32_t TvqDefaultDatabase::OrSubscriptionDateFromIssue(int32_t feeHeadRecordId,
                                                        const String& issue) {
  TvqTable& heads = tables::ORFeeHeadTable(*this);
  heads.SetIndexNumber(0);
  if (!heads.Findkey({Variant::Integer(feeHeadRecordId)})) return 0;
  return OrSubscriptionDateFromIssue(heads.vqFieldByName(u"Number")->GetAsString(), issue);
}

int32_t TvqDefaultDatabase::OrSubscriptionDateFromIssue(const String& feeHeadNumber,
                                                        const String& issue) {
  const auto issues = Factory<TTableORFeeHeadIssue>();
  issues->SetIndexNumber(1);
  if (!issues->Findkey({Variant::Str(feeHeadNumber), Variant::Str(issue)})) return 0;
  return static_cast<int32_t>(issues->Obj()->IssueDate()->GetAsDate());
}

}  // namespace brennic
