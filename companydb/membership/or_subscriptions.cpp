// Magazine subscriptions: a fee head is a subscription type with its issues, a member fee one
// customer's subscription, and person links name the people who receive it.
#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/generated/or_tables.h"
#include "companydb/generated/so_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "foundation/icelandic_collation.h"
#include "foundation/packed_dates.h"
#include "foundation/text_helpers.h"
#include "records/base/scope_guards.h"
#include "tables/ge/person_table.h"
#include "tables/ge/record_link_tables.h"
#include "tables/or/fee_head_tables.h"
#include "tables/or/generated/least_tables.h"
#include "tables/so/so_head_tables.h"

namespace brennic {
namespace {

using lookups::FieldBoolean;
using lookups::FieldDate;
using lookups::FieldInteger;
using lookups::FieldText;

// PERSISTENT: the control number of the subscription billing (0 by date, otherwise by issue).
constexpr int32_t kSubscriptionBuildType = 20610;
// PERSISTENT: index numbers of the tables read here.
constexpr int32_t kFeeHeadById = 0, kFeeHeadByNumber = 1;
constexpr int32_t kMemberFeeById = 0, kMemberFeeByTypeDisabledCustomer = 10;
constexpr int32_t kLinkByTypeAndPerson = 12, kLinkByMemberFee = 15;
constexpr int32_t kPersonByTypeAndAlias = 36;
constexpr int32_t kPostedLineByCustomer = 5;
constexpr int32_t kPostedHeadById = 0, kPostedHeadByTypeAndCustomer = 1;
constexpr int kCustomerWidth = 12;

// What one look-up judges its rows by, read once at its start so that each fee and link is held
// against the same day and the same issue.
struct Billing {
  bool byIssue = false;
  uint32_t today = 0;
  String issueNext;  // of the subscription type's fee head; empty when it has none
};

// Both ends count: a row whose DateFrom and DateTo are both today holds today. A DateTo of 0
// leaves the period open, and a DateFrom of 0 counts as begun.
bool DatesHoldToday(const TvqTable& row, uint32_t today) {
  const int32_t to = FieldDate(row, u"DateTo");
  // Packed dates are compared unsigned; one with the top bit set would be negative as int32_t and
  // sort before the others.
  return static_cast<uint32_t>(FieldDate(row, u"DateFrom")) <= today &&
         (to == 0 || static_cast<uint32_t>(to) >= today);
}

// A disabled fee is out whatever else it says. A free one passes without a look at its dates, and
// by issue so does a charged one, which leaves the limits to PersonLinkActive. Only a charged fee
// billed by date is tested against today.
bool MemberFeeActive(const TvqTable& fee, const Billing& billing) {
  if (FieldBoolean(fee, u"IsDisabled")) return false;
  if (FieldBoolean(fee, u"IsFreeOfCharge") || billing.byIssue) return true;
  return DatesHoldToday(fee, billing.today);
}

// By issue a link runs from IssueFrom up to, not including, IssueTo.
bool PersonLinkActive(const TvqTable& link, const Billing& billing) {
  if (FieldBoolean(link, u"Inactive")) return false;
  if (!billing.byIssue) return DatesHoldToday(link, billing.today);
  // Without a next issue there is nothing to compare with, so a link that is not inactive counts.
  if (billing.issueNext.empty()) return true;
  const String issueTo = FieldText(link, u"IssueTo");
  // With IssueFrom 05 and IssueTo 08 the link is active while the next issue is 05, 06 or 07 and
  // ends when it becomes 08. An empty IssueTo sets no end.
  return CompareTextIcelandic(billing.issueNext, FieldText(link, u"IssueFrom")) >= 0 &&
         (issueTo.empty() || CompareTextIcelandic(issueTo, billing.issueNext) > 0);
}

// The fee head of the subscription type by its number; false when there is none.
bool FindFeeHead(TvqDefaultDatabase& database, const String& typeID, String& issueNext) {
  TvqTable& heads = tables::ORFeeHeadTable(database);
  heads.SetIndexNumber(kFeeHeadByNumber);
  // On failure issueNext keeps the caller's value, which is empty in a fresh Billing.
  if (!heads.Findkey({Variant::Str(typeID)})) return false;
  issueNext = FieldText(heads, u"IssueNext");
  return true;
}

// Leaves issueNext empty, since that depends on the subscription type; callers fill it through
// FindFeeHead.
Billing BillingOf(TvqDefaultDatabase& database) {
  Billing billing;
  billing.byIssue = database.GetGeCtrlNumber(kSubscriptionBuildType) != 0;
  billing.today = UtcTodayRec();
  return billing;
}

// Limits the table to rows whose leading index fields equal the values. The index is set first
// because the range applies to it, and the values must come in the order of its fields.
void SetSameRange(TvqTable& table, int32_t index, const std::vector<Variant>& values) {
  table.SetIndexNumber(index);
  table.SetRange(values, values);
}

}  // namespace

int32_t TvqDefaultDatabase::OrSubscriptionDateFromIssue(int32_t feeHeadRecordId,
                                                        const String& issue) {
  TvqTable& heads = tables::ORFeeHeadTable(*this);
  heads.SetIndexNumber(kFeeHeadById);
  if (!heads.Findkey({Variant::Integer(feeHeadRecordId)})) return 0;
  // The issues are searched by fee head number, so the id is first turned into a number and passed
  // to the overload below.
  return OrSubscriptionDateFromIssue(heads.vqFieldByName(u"Number")->GetAsString(), issue);
}

int32_t TvqDefaultDatabase::OrSubscriptionDateFromIssue(const String& feeHeadNumber,
                                                        const String& issue) {
  const auto issues = Factory<TTableORFeeHeadIssue>();
  issues->SetIndexNumber(1);
  if (!issues->Findkey({Variant::Str(feeHeadNumber), Variant::Str(issue)})) return 0;
  return static_cast<int32_t>(issues->Obj()->IssueDate()->GetAsDate());
}

// Goes from the customer's fees to the person links of each fee and looks for the subscriber's
// alias number. One active link on one active fee is enough.
bool TvqDefaultDatabase::OrSubscriptionExists(const String& typeID, const String& customerID,
                                              const String& subscripberID) {
  Billing billing = BillingOf(*this);
  // The type's own fee head, not whichever one an earlier call left current.
  if (billing.byIssue) FindFeeHead(*this, typeID, billing.issueNext);
  auto& links = dynamic_cast<TTableGePersonLink&>(tables::GePersonLinkTable(*this));
  // The loop below reads the linked person through GePersonObj(), so person objects are switched
  // on for the span of this call.
  FlagScope personOn(links.GePersonObjActive, true);
  TvqTable& fees = tables::ORMemberFeeTable(*this);
  SetSameRange(fees, kMemberFeeByTypeDisabledCustomer,
               {Variant::Str(typeID), Variant::Boolean(false), Variant::Str(customerID)});
  // The table objects belong to the database and are used by its other methods too, so the ranges
  // must be lifted on each way out, including the early return true; a range left behind would
  // hide rows from the next user.
  RestoreOnExit feesRange([&fees] { fees.CancelRange(); });
  RestoreOnExit linksRange([&links] { links.CancelRange(); });
  for (fees.First(); !fees.Eof(); fees.Next()) {
    if (!MemberFeeActive(fees, billing)) continue;
    // Replaces the range of the previous fee, so First() has to follow before the links are read.
    SetSameRange(links, kLinkByMemberFee, {Variant::Integer(FieldInteger(fees, u"RecordId"))});
    for (links.First(); !links.Eof(); links.Next()) {
      // A link without a person object is passed over, as the comparison below dereferences it.
      if (links.GePersonObj() == nullptr) continue;
      if (CompareTextIcelandic(links.GePersonObj()->AliasNumber()->GetAsString(),
                               subscripberID) == 0 &&
          PersonLinkActive(links, billing)) {
        return true;
      }
    }
  }
  return false;
}

// Has no customer to start from, so it goes the other way: from the persons with this alias number
// to their links of the type, and from each link to its fee. Unlike the overload above, it answers
// false at once for an unknown type, under either way of billing.
bool TvqDefaultDatabase::OrSubscriptionExists(const String& typeID, const String& subscripberID) {
  Billing billing = BillingOf(*this);
  if (!FindFeeHead(*this, typeID, billing.issueNext)) return false;
  TvqTable& persons = tables::GePersonTable(*this);
  SetSameRange(persons, kPersonByTypeAndAlias,
               {Variant::Integer(TTableGePerson::kSubscriber), Variant::Str(subscripberID)});
  RestoreOnExit personsRange([&persons] { persons.CancelRange(); });
  TvqTable& links = tables::GePersonLinkTable(*this);
  RestoreOnExit linksRange([&links] { links.CancelRange(); });
  TvqTable& fees = tables::ORMemberFeeTable(*this);
  // Set once before the loops, as the fees are only looked up by id here and carry no range.
  fees.SetIndexNumber(kMemberFeeById);
  for (persons.First(); !persons.Eof(); persons.Next()) {
    SetSameRange(links, kLinkByTypeAndPerson,
                 {Variant::Str(typeID), Variant::Integer(FieldInteger(persons, u"PersonType")),
                  Variant::Str(FieldText(persons, u"Number"))});
    for (links.First(); !links.Eof(); links.Next()) {
      if (!PersonLinkActive(links, billing)) continue;
      // The fee must be found before it is judged, because MemberFeeActive reads the current row.
      // Disabled fees are rejected there, since no range has excluded them.
      if (fees.Findkey({Variant::Integer(FieldInteger(links, u"ORMemFeeRecordId"))}) &&
          MemberFeeActive(fees, billing)) {
        return true;
      }
    }
  }
  return false;
}

// Tries the customer's posted lines first, for a line that carries the fee's id, and then the
// posted heads that carry it themselves. With a fee id of 0 the lines are skipped and a head whose
// own fee id is 0 matches.
SOHeadObject* TvqDefaultDatabase::OrSubscriptionInvoice(int32_t oRMemberFeeRecordId,
                                                        const String& /*orMemFeeHeadNumber*/,
                                                        const String& customer) {
  auto& heads = dynamic_cast<TTableSoHead&>(tables::SoHeadPostedTable(*this));
  if (oRMemberFeeRecordId != 0) {
    TvqTable& lines = tables::SoLinePostedTable(*this);
    SetSameRange(lines, kPostedLineByCustomer, {Variant::Str(customer)});
    RestoreOnExit linesRange([&lines] { lines.CancelRange(); });
    // Runs from the end of the customer's range, so the last matching line in index order decides.
    for (lines.Last(); !lines.Bof(); lines.Prior()) {
      if (FieldInteger(lines, u"OrFeeRecordId") != oRMemberFeeRecordId) continue;
      heads.SetIndexNumber(kPostedHeadById);
      if (heads.Findkey({Variant::Integer(FieldInteger(lines, u"HeadId"))})) return heads.Obj();
      // When the matching line has no head, earlier lines are not tried; the search goes on among
      // the heads.
      break;
    }
  }
  // The head index is searched with the customer number right-aligned to 12 characters, so a
  // number of 4 characters gets 8 in front. The line index above takes the number as given.
  const String aligned = FromAnsi(RightAlignShort(ToAnsi(customer), kCustomerWidth));
  heads.SetIndexNumber(kPostedHeadByTypeAndCustomer);
  heads.FindNearest({Variant::Integer(0), Variant::Str(aligned)}, false);
  if (heads.IsEmpty()) return nullptr;
  // Walks backwards and stops at the first head of another customer, so a nearest row that belongs
  // to someone else ends the search with null.
  for (; !heads.Bof() && CompareTextIcelandic(FieldText(heads, u"Customer"), aligned) == 0;
       heads.Prior()) {
    if (FieldInteger(heads, u"ORMemberFeeRecordId") == oRMemberFeeRecordId) return heads.Obj();
  }
  return nullptr;
}

}  // namespace brennic
