/*
 * Shows how much of each reported payment went to the claim's capital, and keeps the status of the
 * posted claim in step when a payment is deleted. A delete removes the row first and then sums the
 * payments left under the same claim number, date and bank. The searches run on two helper tables,
 * opened on first use and kept for later calls, so the caller's own position and range are not
 * disturbed. Both the claim and its payments are found by the same three-part key.
 */
#include "tables/ar/bank_claim_payments.h"

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_open_procedures.h"
#include "db/transaction_scope.h"
#include "foundation/amounts.h"
#include "foundation/messages.h"
#include "tables/ar/bank_claim_tables.h"

namespace brennic {
namespace {

// PERSISTENT: index 6 of the posted claim heads and index 7 of the payments are both
// (ClaimNumber, ClaimDate, BankNumber).
constexpr int32_t kHeadsByClaim = 6, kPaymentsByClaim = 7;
// A payment with this value in PostedToJournal is refused by CanDelete.
constexpr int32_t kPostedToJournal = 1;
// PERSISTENT: ClaimStatus of a posted claim with nothing, or something, paid on its capital.
constexpr int32_t kClaimStatusUnpaid = 3, kClaimStatusPartlyPaid = 5;

// Takes the charges and interest out of the total and adds the finance-charge tax back. A total of
// 10000 with other charge 0, notice charge 100, finance charge 500, interest 200 and tax 50 gives
// 9250. The displayed field and the claim status both use this sum.
double PaidOnCapitalOf(const ARBankServicePayedClaimsObject& row) {
  return row.TotalAmount()->GetAsFloat() - row.OtherCharge()->GetAsFloat() -
         row.NoticeChargeAmount()->GetAsFloat() - row.FinanceCharge()->GetAsFloat() -
         row.InterestAmount()->GetAsFloat() + row.FinanceChargeTax()->GetAsFloat();
}

// The order of the values must match the two indexes above; it serves as a search key for the
// heads and as a range for the payments.
std::vector<Variant> ClaimKey(int32_t claimNumber, uint32_t claimDate, const String& bankNumber) {
  return {Variant::Integer(claimNumber), Variant::UInt32(claimDate), Variant::Str(bankNumber)};
}

}  // namespace

// A database that is being destroyed frees its bound tables itself, so deleting the helpers then
// would free them twice.
TTableARBankServicePayedClaims::~TTableARBankServicePayedClaims() {
  if (Database() && Database()->Destroying()) return;
  delete fPayments;
  delete fPostedHeads;
}

// A second object of this same class, because ranging and scrolling the table in use would move
// the user's row. Calculated fields are switched off: the sum needs stored amounts only, and
// calculating them could open further helpers for each row read.
TTableARBankServicePayedClaims& TTableARBankServicePayedClaims::Payments() {
  if (!fPayments) {
    fPayments = new TTableARBankServicePayedClaims();
    fPayments->SetBoolProp(tbpDoNotCalcFields, true);
  }
  return *OpenTableForDatabase(Database(), fPayments, true);
}

// Opened like the payments helper and without calculated fields, since only stored fields of the
// head are read or written.
TTableARPostedBankServiceHead& TTableARBankServicePayedClaims::PostedHeads() {
  if (!fPostedHeads) {
    fPostedHeads = new TTableARPostedBankServiceHead();
    fPostedHeads->SetBoolProp(tbpDoNotCalcFields, true);
  }
  return *OpenTableForDatabase(Database(), fPostedHeads, false);
}

void TTableARBankServicePayedClaims::DoCreateCalcFields() {
  TBoundTable::DoCreateCalcFields();
  AddLookupField(u"PaidOnCapital", FormatCatalogMessage(u"Greitt inn á höfuðstól", {}, 3024195),
                 ftFloat, 8, nullptr, false, 0, 0);
  AddLookupField(u"ClaimPaymentMode", FormatCatalogMessage(u"Greiðslumáti", {}, 3024290), ftString,
                 5, nullptr, false, 0, 0);
}

// PaidOnCapital comes from the row alone; the payment mode costs a search of the posted heads and
// is looked up only when its field is active.
void TTableARBankServicePayedClaims::DoOnCalcFields() {
  TBoundTable::DoOnCalcFields();
  const ARBankServicePayedClaimsObject& row = *Obj();
  if (TvqField* paid = vqFieldByName(u"PaidOnCapital", true); paid->Active()) {
    paid->SetAsFloat(PaidOnCapitalOf(row));
  }
  TvqField* mode = vqFieldByName(u"ClaimPaymentMode", true);
  if (!mode->Active() || dynamic_cast<TvqDefaultDatabase*>(Database()) == nullptr) return;
  // The claim of this payment's bank: another bank's claim may have the same number and date.
  TTableARPostedBankServiceHead& heads = PostedHeads();
  heads.SetIndexNumber(kHeadsByClaim);
  if (heads.Findkey(ClaimKey(row.ClaimNumber()->GetAsInteger(), row.ClaimDate()->GetAsDate(),
                             row.BankNumber()->GetAsString()))) {
    mode->SetAsString(heads.Obj()->PaymentMode()->GetAsString());
  }
}

// The journal check runs before the base class's own checks, so its message is the one reported
// for a posted payment.
bool TTableARBankServicePayedClaims::CanDelete(String& errorText) {
  if (Obj()->PostedToJournal()->GetAsInteger() == kPostedToJournal) {
    errorText = FormatCatalogMessage(u"Búið er að bóka viðkomandi færslu.", {}, 3024724);
    return false;
  }
  return TBoundTable::CanDelete(errorText);
}

// Digest, payment and claim status change in one transaction. Outside a company database only the
// row is deleted.
void TTableARBankServicePayedClaims::InternalDelete() {
  const ARBankServicePayedClaimsObject& row = *Obj();
  auto* company = dynamic_cast<TvqDefaultDatabase*>(Database());
  if (company == nullptr) {
    TBoundTable::InternalDelete();
    return;
  }
  RunInTransaction(*Database(), [&] {
    // A digest of 0 means that the payment has none to remove.
    if (const int32_t digest = row.Md5HashID()->GetAsInteger(); digest != 0) {
      company->DeleteMD5Hash(digest);
    }
    // The key is copied before the delete, after which the buffer no longer holds this payment.
    // The status is updated last, so that the deleted amount is not in the sum.
    const int32_t claimNumber = row.ClaimNumber()->GetAsInteger();
    const uint32_t claimDate = row.ClaimDate()->GetAsDate();
    const String bankNumber = row.BankNumber()->GetAsString();
    TBoundTable::InternalDelete();
    UpdatePostedClaimStatus(claimNumber, claimDate, bankNumber);
  });
}

// With 5000 and 3000 paid on capital, deleting the 3000 leaves 5000 and status 5; deleting the
// other leaves 0 and status 3. If no posted claim has the key, nothing is changed.
void TTableARBankServicePayedClaims::UpdatePostedClaimStatus(int32_t claimNumber, uint32_t claimDate,
                                                             const String& bankNumber) {
  TTableARPostedBankServiceHead& heads = PostedHeads();
  heads.SetIndexNumber(kHeadsByClaim);
  const std::vector<Variant> key = ClaimKey(claimNumber, claimDate, bankNumber);
  if (!heads.Findkey(key)) return;
  TTableARBankServicePayedClaims& payments = Payments();
  payments.SetIndexNumber(kPaymentsByClaim);
  payments.SetRange(key);
  double paidOnCapital = 0;
  for (payments.First(); !payments.Eof(); payments.Next()) {
    paidOnCapital += PaidOnCapitalOf(*payments.Obj());
  }
  // The helper is kept for the next call, so it is not left limited to this claim.
  payments.CancelRange();
  heads.Edit();
  // A sum of floating-point amounts may miss zero by a rounding remainder, hence IsZeroAmount and
  // not a plain comparison.
  heads.Obj()->ClaimStatus()->SetAsInteger(IsZeroAmount(paidOnCapital) ? kClaimStatusUnpaid
                                                                         : kClaimStatusPartlyPaid);
  try {
    heads.Post();
  } catch (...) {
    // Takes the kept helper out of edit state before the error goes on to the enclosing
    // transaction.
    heads.Cancel();
    throw;
  }
}

}  // namespace brennic
