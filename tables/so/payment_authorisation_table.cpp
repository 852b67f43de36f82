/*
 * Shows the invoice, customer and card claim data of a payment authorisation as calculated fields,
 * and deletes a row together with its stored claim data. The invoice and customer come from the
 * posted sales head, the claim data from a memo kept under the row's record id. Both are fetched
 * only when a field that shows them is active.
 */
#include "tables/so/payment_authorisation_table.h"

#include "companydb/default_database.h"
#include "companydb/generated/so_tables.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/transaction_scope.h"
#include "foundation/messages.h"
#include "tables/so/payment_memos.h"

namespace brennic {
namespace {

constexpr int32_t kCardDataInputModeList = 395;

// A missing field and an inactive one are treated alike, so callers need no null test of their own
// before asking.
bool Shown(const TvqField* field) { return field != nullptr && field->Active(); }

}  // namespace

TTableSOPaymentAuthorisations::TTableSOPaymentAuthorisations()
    : TBoundTable(u"COMPANY", IDTABLESOPAYMENTAUTHORISATIONS) {
  // A change-log entry would carry the card data.
  ChangeLogSkipUpdate = true;
  ChangeLogSkipDelete = true;
}

void TTableSOPaymentAuthorisations::DoCreateFields() {
  TBoundTable::DoCreateFields();
  Obj()->CardDataInputMode()->SetComboKey(kCardDataInputModeList);
  fInvoiceNumber = vqFieldByName(u"InvoiceNumber", true);
  fCustomerNumber = vqFieldByName(u"CustomerNumber", true);
  fCustomerName = vqFieldByName(u"CustomerName", true);
  fCardClaimData = vqFieldByName(u"CardClaimData", true);
  if (fCustomerNumber != nullptr) fCustomerNumber->StringRJust = true;
}

void TTableSOPaymentAuthorisations::DoCreateCalcFields() {
  TBoundTable::DoCreateCalcFields();
  const auto label = [](const char16_t* text, int32_t id) {
    return FormatCatalogMessage(text, {}, id);
  };
  AddLookupField(u"InvoiceNumber", label(u"Reikningsnúmer", 3033437), ftInteger, 4, nullptr, false,
                 0, 0);
  AddLookupField(u"CustomerNumber", label(u"Skuldunautanúmer", 3033438), ftString, 13, nullptr,
                 false, 0, 0);
  AddLookupField(u"CustomerName", label(u"Nafn skuldunauts", 3033439), ftString, 31, nullptr,
                 false, 0, 0);
  AddLookupField(u"CardClaimData", label(u"Upplýsingar kortafærslu", 3054063), ftString, 2000,
                 nullptr, false, 0, 0);
}

void TTableSOPaymentAuthorisations::DoOnCalcFields() {
  TBoundTable::DoOnCalcFields();
  SOPaymentAuthorisationsObject& row = *Obj();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  // One active field of the three is enough to look up the head, which then serves them all.
  const bool headShown = Shown(fInvoiceNumber) || Shown(fCustomerNumber) || Shown(fCustomerName);
  if (headShown && row.AuthParentType()->GetAsInteger() == kRegisterPaymentParent &&
      company.SOPostedHeadExists(row.ParentHeadID()->GetAsInteger(), false)) {
    // The head's values are read after SOPostedHeadExists has searched for it, so that test must
    // stay ahead of this. For another parent type, or a head not found, the three fields are not
    // written here.
    TvqTable& heads = tables::SoHeadPostedTable(company);
    // Each pointer is tested again because the lookup may have been started by one of the other
    // two fields.
    if (fInvoiceNumber != nullptr) {
      fInvoiceNumber->SetAsInteger(heads.vqFieldByName(u"InvoiceNumber")->GetAsInteger());
    }
    if (fCustomerNumber != nullptr) {
      fCustomerNumber->SetAsString(heads.vqFieldByName(u"Customer")->GetAsString());
    }
    if (fCustomerName != nullptr) {
      fCustomerName->SetAsString(heads.vqFieldByName(u"CName")->GetAsString());
    }
  }
  // The claim data depends on the row's own id and not on the parent, so it is filled even when no
  // head was found.
  if (Shown(fCardClaimData)) {
    fCardClaimData->SetAsString(company.GetCardPaymentAuthJsonMemo(RecordId()->GetAsInteger()));
  }
}

// The claim data would stay behind in the memo store otherwise.
void TTableSOPaymentAuthorisations::InternalDelete() {
  // The id is taken while the row is still there, as the memo is stored under it.
  const int32_t recordId = RecordId()->GetAsInteger();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  // Both deletions share one transaction, so a failure in the second does not leave a row that has
  // lost its claim data.
  RunInTransaction(*Database(), [&] {
    company.DeleteGeMemo(TableID(), recordId, Database(), kCardClaimMemo, kEveryMemo);
    TBoundTable::InternalDelete();
  });
}

}  // namespace brennic
