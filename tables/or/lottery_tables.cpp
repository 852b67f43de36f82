/*
 * Fills the display fields of the lottery's tables and refuses to pass a held ticket straight to
 * another member. Tickets, transactions and prize groups follow one path: DoCreateCalcFields adds
 * look-up fields by name, DoCreateFields finds them by the same names and keeps the pointers, and
 * DoLookupFields fills them for the current row. Ticket and transaction values come from the
 * company database, while the prize total is worked out from the row itself. Transactions also
 * keep a customer look-up of their own, opened after the table and moved on demand.
 */
#include "tables/or/lottery_tables.h"

#include "companydb/default_database.h"
#include "companydb/generated/ar_tables.h"
#include "companydb/generated/or_tables.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "foundation/icelandic_collation.h"
#include "foundation/messages.h"
#include "platform/exception.h"
#include "tables/ar/customer_lookup_table.h"
#include "tables/cr/crm_table_helpers.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

constexpr int32_t kLotteryViewMembers = 10569;
// PERSISTENT: the general-group type of the ticket agencies.
constexpr int32_t kLotteryAgencyGroupType = 71;
constexpr int32_t kLotteryMemberNameSize = 31;
constexpr int32_t kLotteryPaymentModeSize = 5;
constexpr int32_t kLotteryCustomersByNumber = 1;
constexpr size_t kLotteryYearMonthLength = 6;

}  // namespace

TTableORLotteryTickets::TTableORLotteryTickets()
    : TBoundTable(u"COMPANY", IDTABLEORLOTTERYTICKETS) {}

void TTableORLotteryTickets::DoCreateCalcFields() {
  TBoundTable::DoCreateCalcFields();
  AddLookupField(u"MemberName", FormatCatalogMessage(u"Nafn félaga", {}, 3053307), ftString,
                 kLotteryMemberNameSize, nullptr, false, 0, 0);
  AddLookupField(u"PaymentMode", FormatCatalogMessage(u"Greiðslumáti", {}, 3054655), ftString,
                 kLotteryPaymentModeSize, nullptr, false, 0, 0);
}

void TTableORLotteryTickets::DoCreateFields() {
  TBoundTable::DoCreateFields();
  ORLotteryTicketObject& ticket = *Obj();
  ticket.Member()->StringRJust = true;
  ticket.Member()->Viewid = kLotteryViewMembers;
  ticket.Agency()->Viewid = IDTABLEGEGROUPS;
  ticket.Agency()->SubViewid = kLotteryAgencyGroupType;
  fMemberName = vqFieldByName(u"MemberName", true);
  fPaymentMode = vqFieldByName(u"PaymentMode", true);
}

// With neither field active the row costs no database look-up. A ticket without a holder gets two
// empty texts.
void TTableORLotteryTickets::DoLookupFields() {
  TBoundTable::DoLookupFields();
  const bool name = fMemberName != nullptr && fMemberName->Active();
  const bool mode = fPaymentMode != nullptr && fPaymentMode->Active();
  if (!name && !mode) return;
  const String member = Obj()->Member()->GetAsString();
  String memberName, paymentMode;
  if (!member.empty()) {
    TvqDefaultDatabase& company = DefaultDatabase(*this);
    // A holder without a customer row has no payment mode of its own.
    if (company.ORMemberExists(member, false)) {
      // The payment mode is read from whichever row the calls above left current in the company's
      // customer table, so nothing that moves that table may come before the read.
      memberName = company.ORMemberName(member);
      paymentMode = tables::ARCustomerTable(company).vqFieldByName(u"PaymentMode")->GetAsString();
    }
    // A fee row for this member and ticket overrides the customer's payment mode, but a blank mode
    // on it does not: customer A with fee B shows B, customer A with a blank fee shows A. This
    // runs without a customer row too, so a mode can appear beside an empty name.
    if (company.ORLotteryTicketMemFeeExists(member, Obj()->LotteryTicket()->GetAsString())) {
      const String feeMode =
          tables::ORMemberFeeTable(company).vqFieldByName(u"PaymentMode")->GetAsString();
      if (!feeMode.empty()) paymentMode = feeMode;
    }
  }
  if (name) fMemberName->SetAsString(memberName);
  if (mode) fPaymentMode->SetAsString(paymentMode);
}

// Only an edit has a stored holder to compare with. Going from empty to A or from A to empty
// passes, while A to B fails, so moving a ticket takes two saves.
void TTableORLotteryTickets::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  TValidationMessages messages(*this);
  TvqField* member = Obj()->Member();
  String stored;
  if (State() == dsEdit) {
    // In this temporary state the member field answers with its value from before the edit. The
    // state has to be restored on the failing path as well, or later reads of the row would still
    // see old values.
    const TDataSetState saved = SetTempState(dsOldValue);
    try {
      stored = member->GetAsString();
    } catch (...) {
      RestoreState(saved);
      throw;
    }
    RestoreState(saved);
  }
  // Read after the state is restored, so this is the member now being entered.
  const String holder = member->GetAsString();
  if (!stored.empty() && !holder.empty() && CompareTextIcelandic(stored, holder) != 0) {
    messages.FailFormatted(u"Þessi miði er ekki laus.", member);
  }
  messages.RaiseIfAny();
}

TTableORLotteryTrans::TTableORLotteryTrans() : TBoundTable(u"COMPANY", IDTABLEORLOTTERYTRANS) {}

TTableORLotteryTrans::~TTableORLotteryTrans() { crm::FreeOwned(fCustomers, Database()); }

void TTableORLotteryTrans::DoCreateCalcFields() {
  TBoundTable::DoCreateCalcFields();
  AddLookupField(u"PaidUnPaidField", u"Greiddur miði", ftBoolean, 1, nullptr, false, 0, 0);
}

void TTableORLotteryTrans::DoCreateFields() {
  TBoundTable::DoCreateFields();
  Obj()->Member()->StringRJust = true;
  fPaidUnPaidField = vqFieldByName(u"PaidUnPaidField", true);
}

void TTableORLotteryTrans::DoAfterOpen() {
  TBoundTable::DoAfterOpen();
  // OrMemberObj searches with a customer number as its single key, which needs this index.
  OpenTableForDatabase(Database(), fCustomers, true)->SetIndexNumber(kLotteryCustomersByNumber);
}

// Searches only when the look-up stands on another number, so repeated calls for one member reuse
// the row. The result of the search is not reported to the caller.
ARCustomerObject& TTableORLotteryTrans::OrMemberObj() {
  if (fCustomers == nullptr || fCustomers->Obj() == nullptr) {
    throw Exception(u"Error _TTableORLotteryTrans.GetORMemberObj");
  }
  const String member = Obj()->Member()->GetAsString();
  if (CompareTextIcelandic(fCustomers->Obj()->Number()->GetAsString(), member) != 0) {
    fCustomers->SetIndexNumber(kLotteryCustomersByNumber);
    fCustomers->Findkey({Variant::Str(member)});
  }
  return *fCustomers->Obj();
}

void TTableORLotteryTrans::DoLookupFields() {
  TBoundTable::DoLookupFields();
  if (fPaidUnPaidField == nullptr || !fPaidUnPaidField->Active()) return;
  ORLTTransObject& row = *Obj();
  // Paid is asked for the member, ticket and draw together, so the same ticket can be paid in one
  // draw and unpaid in the next.
  fPaidUnPaidField->SetAsBoolean(DefaultDatabase(*this).ORLotteryTicketPaid(
      row.Member()->GetAsString(), row.LotteryTicket()->GetAsString(),
      row.LotteryDrawId()->GetAsString(), nullptr));
}

TTableORLotteryDraw::TTableORLotteryDraw() : TBoundTable(u"COMPANY", IDTABLEORLOTTERYDRAW) {}

void TTableORLotteryDraw::DoCreateFields() {
  TBoundTable::DoCreateFields();
  Obj()->RenewalCurrencyCode()->Viewid = IDTABLECURRENCYHEADS;
}

// An id beginning "20240315" gives "202403".
String TTableORLotteryDraw::YearMonth() const {
  return Obj()->LotteryDrawId()->GetAsString().substr(0, kLotteryYearMonthLength);
}

TTableORLotteryDrawGroup::TTableORLotteryDrawGroup()
    : TBoundTable(u"ORLTDWGP.DAT", u"COMPANY", IDTABLEORLOTTERYDRAWGROUP) {
  SetSeqNumberIndexNumber(0);
}

void TTableORLotteryDrawGroup::DoCreateCalcFields() {
  TBoundTable::DoCreateCalcFields();
  AddLookupField(u"TotalPrice", FormatCatalogMessage(u"Heilarverðmæti", {}, 3053866), ftFloat, 8,
                 nullptr, false, 0, 0);
}

void TTableORLotteryDrawGroup::DoCreateFields() {
  TBoundTable::DoCreateFields();
  fTotalPrice = vqFieldByName(u"TotalPrice", true);
}

void TTableORLotteryDrawGroup::DoLookupFields() {
  TBoundTable::DoLookupFields();
  if (fTotalPrice == nullptr || !fTotalPrice->Active()) return;
  // Number of prizes times the price of one: 3 prizes at 5000 give 15000.
  fTotalPrice->SetAsFloat(Obj()->Count_()->GetAsInteger() * Obj()->PriceAmount()->GetAsFloat());
}

}  // namespace brennic
