// The member-fee lookups that walk a member's fees or fee transactions: the fee still valid from
// a start date, the date of the last payment, the members whose fees a member pays, and the fee
// head a fee belongs to. Each walk's range is cancelled on every way out.
#include "companydb/default_database.h"
#include "companydb/exists_lookup.h"
#include "companydb/generated/ar_tables.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/generated/or_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "companydb/user_tables.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "foundation/date_texts.h"
#include "foundation/icelandic_collation.h"
#include "foundation/packed_dates.h"
#include "foundation/text_helpers.h"
#include "platform/string_list.h"

namespace brennic {
namespace {

constexpr int32_t kFeesByMemberAndDateFrom = 1;
constexpr int32_t kFeesByPayer = 13;
constexpr int32_t kFeeTransByMember = 4;
constexpr int32_t kFeeTransByMemberAndItem = 21;
constexpr int32_t kTransByOrigin = 1;
constexpr int32_t kPersonLinksByMemberFee = 15;
// TComboBox_Origin _cbORMemberFeeClaimDrop: the receivables row of a dropped fee claim.
constexpr int32_t kOriginMemberFeeClaimDrop = 35;

// The date of the payment that a fee transaction records; false when it records none. No
// claim is a payment on its date; a paid claim counts unless it was dropped.
bool PaymentOfTransaction(TvqDefaultDatabase& db, const TvqTable& trans, const String& member,
                          TDateTime& paymentDate) {
  const int32_t claim = lookups::FieldInteger(trans, u"ClaimNumber");
  if (claim == 0) {
    paymentDate = lookups::FieldDateTime(trans, u"ADate");
    return true;
  }
  if (!db.ARBankServiceClaimPayed(claim, member, false)) return false;
  const TvqTable& paid = tables::ARBankServicePayedClaimsTable(db);
  // The key names origin and head only: the nearest row answers when it holds both.
  TvqTable& receivables = tables::ARTransTable(db);
  receivables.SetIndexNumber(kTransByOrigin);
  if (receivables.FindNearest({Variant::Integer(kOriginMemberFeeClaimDrop),
                               Variant::Integer(lookups::FieldInteger(paid, u"RecordId"))},
                              true)) {
    return false;
  }
  paymentDate = lookups::FieldDateTime(paid, u"PaymentDate");
  return true;
}

}  // namespace

int32_t TvqDefaultDatabase::ORMemberFeeValidExists(const String& member, int32_t dateFrom,
                                                   bool raiseIfNot) {
  TvqTable& fees = tables::ORMemberFeeTable(*this);
  fees.SetIndexNumber(kFeesByMemberAndDateFrom);
  fees.SetRange({Variant::Str(member), Variant::Integer(dateFrom)}, {Variant::Str(member)});
  int32_t recordId = 0;
  {
    const RangeWalk cancelRange(fees);
    const int32_t today = static_cast<int32_t>(UtcTodayRec());
    // The latest-starting fee that is in force today.
    for (fees.Last(); !fees.Bof(); fees.Prior()) {
      const int32_t dateTo = lookups::FieldDate(fees, u"DateTo");
      if (!lookups::FieldBoolean(fees, u"IsDisabled") && (dateTo == 0 || dateTo > today)) {
        recordId = lookups::FieldInteger(fees, u"RecordId");
        break;
      }
    }
  }
  ExistsAnswer(recordId != 0, raiseIfNot, u"Greisluskrá", 3023342,
               member + u" [" + FromAnsi(DateRecToStr(static_cast<uint32_t>(dateFrom))) + u"]");
  return recordId;
}

TDateTime TvqDefaultDatabase::ORMemberfeeLastPaymentDate(const String& member,
                                                         const String& itemNumber) {
  TvqTable& trans = tables::ORMemberFeeTransTable(*this);
  if (itemNumber.empty()) {
    trans.SetIndexNumber(kFeeTransByMember);
    trans.SetRange({Variant::Str(member)});
  } else {
    trans.SetIndexNumber(kFeeTransByMemberAndItem);
    trans.SetRange({Variant::Str(member), Variant::Str(itemNumber)});
  }
  const RangeWalk cancelRange(trans);
  for (trans.Last(); !trans.Bof(); trans.Prior()) {
    TDateTime paymentDate = 0;
    if (PaymentOfTransaction(*this, trans, member, paymentDate)) return paymentDate;
  }
  return 0;
}

std::unique_ptr<StringList> TvqDefaultDatabase::ORMemberIsPayerForAnother(const String& member) {
  TvqTable& fees = tables::ORMemberFeeTable(*this);
  fees.SetIndexNumber(kFeesByPayer);
  fees.SetRange({Variant::Str(RemoveChar(member, u' '))});
  const RangeWalk cancelRange(fees);
  std::unique_ptr<StringList> paidFor;
  for (fees.First(); !fees.Eof(); fees.Next()) {
    // A list for every payer with fees, empty when all of them are his own.
    if (!paidFor) paidFor = std::make_unique<StringList>();
    const String feeMember = lookups::FieldText(fees, u"Member");
    // The fee class keeps Member right-justified and Payer as entered.
    if (feeMember.empty() ||
        CompareTextIcelandic(TrimLeftChar(feeMember, u' '),
                             TrimLeftChar(lookups::FieldText(fees, u"Payer"), u' ')) == 0 ||
        lookups::FieldBoolean(fees, u"IsDisabled") ||
        lookups::FieldFloat(fees, u"RateIntervalType") == 0) {
      continue;
    }
    paidFor->AddObject(feeMember, lookups::FieldInteger(fees, u"RecordId"));
  }
  return paidFor;
}

String TvqDefaultDatabase::ORFeeHeadIdFromFeeRecordId(int32_t theORFeeRecordId) {
  TvqTable& links = tables::GePersonLinkTable(*this);
  links.SetIndexNumber(kPersonLinksByMemberFee);
  links.FindNearest({Variant::Integer(theORFeeRecordId)}, true);
  if (links.Eof() || lookups::FieldInteger(links, u"ORMemFeeRecordId") != theORFeeRecordId) {
    return String();
  }
  return lookups::FieldText(links, u"ExtraLinkNumber");
}

String TvqDefaultDatabase::ORFeeHeadNameFromFeeRecordId(int32_t theORFeeRecordId) {
  return ORFeeHeadName(ORFeeHeadIdFromFeeRecordId(theORFeeRecordId));
}

}  // namespace brennic
