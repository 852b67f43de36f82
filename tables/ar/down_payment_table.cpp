/*
 * Loads, checks, posts and deletes customers' down payments, moving two long texts between look-up
 * fields and memo pages. Loading joins the pages of each text and clears its modified mark, so
 * that a later post can tell a user's change from a load. Posting takes the changed texts first,
 * then writes the row and their pages in one transaction. A delete likewise unlinks the payment
 * authorisation and removes the row with its own memos in one transaction. Both texts depend on
 * record ids: the row's own for the receipt, PaymentsClaimsRecordId for the payment.
 */
#include "tables/ar/down_payment_table.h"

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "db/transaction_scope.h"
#include "foundation/amounts.h"
#include "foundation/messages.h"
#include "foundation/stock_messages.h"
#include "platform/exception.h"
#include "platform/numbers.h"
#include "tables/ar/ar_codes.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

// PERSISTENT: the memo keys of the two texts and the text sizes.
constexpr int32_t kReceiptMiscId = 101;
constexpr int32_t kPaymentMiscId = 100;
constexpr int32_t kAllMemos = -1;
// Passed to InsertUpdateGeMemo for each page that WritePages stores.
constexpr int32_t kMemoAction = 1;
constexpr size_t kPageSize = 2000;
constexpr size_t kTextLimit = 2 * kPageSize;
// One more than kTextLimit, which is 2 * 2000 = 4000 characters.
constexpr int32_t kTextFieldSize = 4001;

struct TMemoKey {
  int32_t tableId, recordId, miscId;
};

// Page 0 comes first and page 1 is appended with nothing between, the reverse of the split in
// WritePages.
String ReadPages(TvqDefaultDatabase& company, const TMemoKey& key) {
  return company.GetGeMemo(key.tableId, key.recordId, key.miscId, 0) +
         company.GetGeMemo(key.tableId, key.recordId, key.miscId, 1);
}

void WritePages(TvqDefaultDatabase& company, TvqDatabase* database, const TMemoKey& key,
                const String& text) {
  // Both pages are written even when the text fits in one, so a shortened text leaves no old tail
  // behind. A text of 2500 characters gives pages of 2000 and 500; one of exactly 2000 gives a
  // full page and an empty one. Anything past 4000 would be dropped here, which is why
  // InternalPost refuses it beforehand.
  for (size_t page = 0; page < 2; ++page) {
    const String part = text.size() > page * kPageSize ? text.substr(page * kPageSize, kPageSize)
                                                       : String();
    company.InsertUpdateGeMemo(key.tableId, key.recordId, key.miscId, static_cast<int32_t>(page),
                               part, kMemoAction, database);
  }
}

}  // namespace

TTableArDownPayments::TTableArDownPayments()
    : TBoundTable(u"ARDPAYM.DAT", u"COMPANY", IDTABLEARDOWNPAYMENTS) {}

void TTableArDownPayments::DoCreateFields() {
  TBoundTable::DoCreateFields();
  Obj()->CustomerNumber()->StringRJust = true;
  Obj()->CustomerNumber()->Viewid = ar::kViewCustomers;
  Obj()->Voucher()->StringRJust = true;
  fReceiptXML = vqFieldByName(u"ReceiptXML", true);
  fPaymentXML = vqFieldByName(u"PaymentXML", true);
  for (TvqField* text : {fReceiptXML, fPaymentXML}) {
    HideField(text);
    text->RecordModifiedOnChange = true;  // a changed text alone posts the row
  }
}

void TTableArDownPayments::DoCreateCalcFields() {
  TBoundTable::DoCreateCalcFields();
  AddLookupField(u"ReceiptXML", u"ReceiptXML", ftString, kTextFieldSize, nullptr, false, 0, 0);
  AddLookupField(u"PaymentXML", u"PaymentXML", ftString, kTextFieldSize, nullptr, false, 0, 0);
}

void TTableArDownPayments::DoLookupFields() {
  TBoundTable::DoLookupFields();
  // Without the bound fields there is nothing to fill.
  if (fReceiptXML == nullptr) return;
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  if (fReceiptXML->Active()) {
    fReceiptXML->SetAsString(
        ReadPages(company, {TableID(), RecordId()->GetAsInteger(), kReceiptMiscId}));
    // Filling the field must not count as an edit: InternalPost writes back whichever text is
    // marked as modified.
    fReceiptXML->SetModified(false);
  }
  if (fPaymentXML->Active()) {
    fPaymentXML->SetAsString(ReadPages(
        company, {IDTABLESOPAYMENTAUTHORISATIONS,
                  Obj()->PaymentsClaimsRecordId()->GetAsInteger(), kPaymentMiscId}));
    fPaymentXML->SetModified(false);
  }
}

void TTableArDownPayments::InternalPost() {
  struct TText {
    TvqField* field;
    bool changed;
    String text;
  } texts[] = {{fReceiptXML, false, String()}, {fPaymentXML, false, String()}};
  // The marks and texts are taken before the base post, and the fields are not consulted again
  // afterwards. A text of 4000 characters passes and one of 4001 throws.
  for (TText& t : texts) {
    if (t.field == nullptr || !t.field->Modified()) continue;
    t.changed = true;
    t.text = t.field->GetAsString();
    // A cut text would no longer parse: refused before anything is written.
    if (t.text.size() > kTextLimit) {
      throw Exception(t.field->DisplayLabel() + u" má ekki vera lengri en " +
                      IntToStr(static_cast<int32_t>(kTextLimit)) + u" stafir");
    }
  }
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  const bool savedSameBufferCheck = SameBufferCheckOnEditPost;
  // The texts are stored outside the row, so a change to a text alone leaves the row's own values
  // equal to the stored ones. The check is off for such a post and gets its earlier setting back
  // on success and on failure.
  if (texts[0].changed || texts[1].changed) SameBufferCheckOnEditPost = false;
  try {
    RunInTransaction(*Database(), [&] {
      TBoundTable::InternalPost();
      // The memo key is built after the base post, so the record id used is the one the row has by
      // then.
      if (texts[0].changed) {
        WritePages(company, Database(),
                   {TableID(), RecordId()->GetAsInteger(), kReceiptMiscId}, texts[0].text);
      }
      if (texts[1].changed) {
        WritePages(company, Database(),
                   {IDTABLESOPAYMENTAUTHORISATIONS,
                    Obj()->PaymentsClaimsRecordId()->GetAsInteger(), kPaymentMiscId},
                   texts[1].text);
      }
    });
  } catch (...) {
    SameBufferCheckOnEditPost = savedSameBufferCheck;
    throw;
  }
  SameBufferCheckOnEditPost = savedSameBufferCheck;
}

void TTableArDownPayments::InternalDelete() {
  // The id is read while the row still exists; the row itself goes last, after its link and memos.
  const int32_t recordId = RecordId()->GetAsInteger();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  RunInTransaction(*Database(), [&] {
    company.UnlinkSOPaymentAuthorisation(TComboBox_vqPosAuthorisationType::_cbvqPosCTDeposit,
                                         recordId);
    company.DeleteGeMemo(TableID(), recordId, Database(), kAllMemos, kAllMemos);
    TBoundTable::InternalDelete();
  });
}

void TTableArDownPayments::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  ArCustDownPaymentObject& row = *Obj();
  TValidationMessages messages(*this);
  TvqField* customer = row.CustomerNumber();
  const String number = customer->GetAsString();
  // The three customer checks form a chain, so at most one message is given, and the ledger code
  // is looked up only for a customer that exists.
  if (OnlySpaces(number)) {
    messages.Fail(u"Reiturinn Skuldunautur má ekki vera tómur", 3044575, customer);
  } else if (!company.ARCustomerExists(number, false, true)) {
    messages.Fail(u"Skuldunauturinn %s er ekki til.", {number}, 3044576, customer);
  } else if (company.ArCustomerLedgerCode(number) == nullptr) {
    messages.Fail(u"Enginn bókunarflokkur á þessu skuldunaut %s", {number}, 3047512, customer);
  }
  TvqField* paymentType = row.PaymentTypeid();
  const int32_t type = paymentType->GetAsInteger();
  // Type 0 means that no payment mode is given and is accepted. The amount is tested only when the
  // mode passes: type 0 with amount 0 reports the amount, while an unknown mode reports just the
  // mode.
  if (type != 0 && !company.SORUPaymentModeExists(type, false)) {
    messages.FailFormatted(
        FormatNotExistsMessage(paymentType->DisplayLabel(), paymentType->GetText(true)),
        paymentType);
  } else if (!IsPositiveAmount(row.Amount()->GetAsFloat())) {
    messages.Fail(u"Upphæð verður að vera hærri en 0", 3047513, row.Amount());
  }
  messages.RaiseIfAnyOnLastField();
}

}  // namespace brennic
