// The payment line: its field set-up, reactions, store, bank fields and validation.
#include <cmath>

#include "companydb/default_database.h"
#include "companydb/generated/ap_tables.h"
#include "db/field/field.h"
#include "db/table_class_registry.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "foundation/locale_manager.h"
#include "foundation/messages.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/ap_records.h"
#include "tables/ap/ap_codes.h"
#include "tables/ap/payment_journal_tables.h"
#include "tables/ap/dimension_checks.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

constexpr int32_t kPaymentLineSequenceIndex = 0;
// Amounts are binary floats, so a difference or payment below this counts as zero.
constexpr double kSmallest = 0.0001;
// Lines with this OriginType skip both invoice number checks in Validate.
constexpr int32_t kOriginWithoutInvoice = 2;

String Label(const char16_t* text, int32_t id) { return FormatCatalogMessage(text, {}, id); }

// Gives the value as the field shows it to the user, for use in messages.
String Displayed(const TvqField& field) {
  return field.GetDisplayTextForValue(field.GetAsVariant());
}

}  // namespace

TTableAPInvoicePaymentLine::TTableAPInvoicePaymentLine()
    : TTableAPInvoicePaymentLine(u"APIPLINE.DAT", IDTABLEAPINVOICEPAYLINE) {}

TTableAPInvoicePaymentLine::TTableAPInvoicePaymentLine(const String& fileName, int32_t tableId) {
  SetTableName(fileName);
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(tableId);
  SetSeqNumberIndexNumber(kPaymentLineSequenceIndex);
}

void TTableAPInvoicePaymentLine::DoCreateFields() {
  BaseLineTable::DoCreateFields();
  BindRecordObject(*this, fObj);
  APInvoicePaymentLineObject& row = *fObj;
  row.VendorNumber()->StringRJust = true;
  row.Voucher()->StringRJust = true;
  row.VendorNumber()->Viewid = IDTABLEAPVENDORS;
  row.InvoiceNumber()->Viewid = IDTABLEAPTRANSACTIONS;
  row.Reference()->Viewid = ap::kViewReferences;
  row.CurrencyCode()->Viewid = ap::kViewCurrencies;
  for (TvqField* f : {row.SumLineIdFrom(), row.SumLineIdTo(), row.FixedFiller(), row.LineType(),
                      row.ErrorCode(), row.Discount()}) {
    HideField(f);
  }
  // These five are the calculated fields added by DoCreateCalcFields; the names must match there.
  // DoOnCalcFields uses the pointers directly and relies on all of them being set.
  fBankCode = vqFieldByName(u"BankCode", true);
  fBankAccGroup = vqFieldByName(u"BankAccGroup", true);
  fBankAccount = vqFieldByName(u"BankAccount", true);
  fBankSSNumber = vqFieldByName(u"BankSSNumber", true);
  fSlipNumber = vqFieldByName(u"SlipNumber", true);
  auto* company = dynamic_cast<TvqDefaultDatabase*>(Database());
  // The fields below are hidden according to company settings, so without a company database they
  // are left as they are.
  if (company == nullptr) return;
  if (!company->CurrencyVisible()) {
    HideField(row.CurrencyCode());
    HideField(row.Exchange());
  }
  if (!company->Dim1Visible()) HideField(row.Dim1());
  if (!company->Dim2Visible()) HideField(row.Dim2());
  if (!company->Dim3Visible()) HideField(row.Dim3());
  if (company->SystemCountry() == _scIceland) HideField(row.CheckNumber());
  if (!company->UseAP_VOVIPayments()) {
    for (TvqField* f : {row.PaymentStatus(), row.PaymentDate(), row.ErrorMessage(),
                        row.DefaultCosts(), row.OtherCosts(), row.OtherDefaultCosts(),
                        row.DefaultInterest(), row.NoticeAndPaymentFee()}) {
      HideField(f);
    }
  }
}

// Adds the bank fields, which DoOnCalcFields fills and the payment line does not enter itself.
// Labels come from the message catalog by id, with the Icelandic text passed along.
void TTableAPInvoicePaymentLine::DoCreateCalcFields() {
  BaseLineTable::DoCreateCalcFields();
  const struct {
    const char16_t* name;
    int32_t size;
    const char16_t* label;
    int32_t id;
  } fields[] = {
      {u"BankCode", 9, u"Banki", 3040824},
      {u"BankAccGroup", 5, u"Höfuðbók", 3040825},
      {u"BankAccount", 11, u"Bankareikningur", 3040826},
      {u"BankSSNumber", 11, u"Kennitala", 3040827},
      {u"SlipNumber", 9, u"Seðilnúmer", 3042444},
  };
  for (const auto& f : fields) {
    AddLookupField(f.name, Label(f.label, f.id), ftString, f.size, nullptr, false, 0, 0);
  }
}

// Follows the line's OriginId to the ledger row it pays, and from there to the vendor. The values
// array runs parallel to bankFields: 0 bank, 1 account group, 2 account, 3 SSNumber, 4 slip
// number. A change of order in one must be made in the other.
void TTableAPInvoicePaymentLine::DoOnCalcFields() {
  BaseLineTable::DoOnCalcFields();
  TvqField* const bankFields[] = {fBankCode, fBankAccGroup, fBankAccount, fBankSSNumber,
                                  fSlipNumber};
  String values[5];
  bool anyActive = false;
  // The ledger and vendor lookups are made only if at least one of the five fields is active.
  for (TvqField* f : bankFields) anyActive = anyActive || f->Active();
  const int32_t originId = fObj->OriginId()->GetAsInteger();
  auto* company = dynamic_cast<TvqDefaultDatabase*>(Database());
  if (anyActive && originId != 0 && company != nullptr &&
      company->APTransactionExists(originId, false)) {
    // The reads take the table's current row, so they must come after the Exists call for that
    // same key. The same holds for the vendor below.
    TvqTable& entry = tables::APTransTable(*company);
    const String vendor = entry.vqFieldByName(u"Vendor")->GetAsString();
    if (company->VendorExists(vendor, false)) {
      TvqTable& vendors = tables::APVendorTable(*company);
      values[3] = vendors.vqFieldByName(u"SSNumber")->GetAsString();
      values[0] = vendors.vqFieldByName(u"BankCode")->GetAsString();
      values[1] = vendors.vqFieldByName(u"BankAccGroup")->GetAsString();
      values[2] = vendors.vqFieldByName(u"BankAccount")->GetAsString();
    }
    // A ledger row with UseOCR replaces the vendor's bank, group and account, even with blanks,
    // and is the only source of the slip number. SSNumber still comes from the vendor.
    if (entry.vqFieldByName(u"UseOCR")->GetAsBoolean()) {
      values[0] = entry.vqFieldByName(u"OCRBank")->GetAsString();
      values[1] = entry.vqFieldByName(u"OCRBankAccType")->GetAsString();
      values[2] = entry.vqFieldByName(u"OCRBankAccount")->GetAsString();
      values[4] = entry.vqFieldByName(u"OCRSlipNumber")->GetAsString();
    }
  }
  // Values that were not found are written as empty strings, so the bank details of a previously
  // calculated row do not linger.
  for (int i = 0; i < 5; ++i) {
    if (bankFields[i]->Active()) bankFields[i]->SetAsString(values[i]);
  }
}

// Choosing a vendor fills the text with the vendor's name, replacing what stood there.
void TTableAPInvoicePaymentLine::DoFieldChange(TvqField& field) {
  BaseLineTable::DoFieldChange(field);
  auto* company = dynamic_cast<TvqDefaultDatabase*>(Database());
  if (company == nullptr) return;
  APInvoicePaymentLineObject& row = *fObj;
  if (&field == row.VendorNumber()) {
    row.Text()->SetAsString(company->VendorName(row.VendorNumber()->GetAsString()));
  }
  // For slip type 1, a payment that differs from the invoice amount is marked as a deposit. On an
  // invoice of 1000, paying 800 sets the mark, while paying 1000 or 0 clears it.
  if (&field == row.CurPayAmount() && row.TypeOfPaymentSlip()->GetAsString() == u"1") {
    const double pay = row.CurPayAmount()->GetAsFloat();
    row.IsDeposit()->SetAsBoolean(std::fabs(pay - row.CurInvoiceAmount()->GetAsFloat()) >= kSmallest &&
                                  std::fabs(pay) >= kSmallest);
  }
}

// The line takes its currency from the head, not from itself, and reads the posted or the open
// head class to match its own kind.
void TTableAPInvoicePaymentLine::InternalPost() {
  auto* company = dynamic_cast<TvqDefaultDatabase*>(Database());
  const TableClassInfo* headClass = FindTableClassByName(
      IsPostedTable() ? u"_TTableAPPostedInvoicePaymentHead" : u"_TTableAPInvoicePaymentHead");
  BaseHeadTable* head = company && headClass ? GetMaster(*headClass) : nullptr;
  // A line without a stored head finds a blank one, whose code is empty.
  const String code = head ? head->vqFieldByName(u"CurrencyCode")->GetAsString() : String();
  // A non-empty code can only come from a head, and a head is only fetched when company is set, so
  // the pointer is valid here. With an empty or foreign code the exchange rate and amounts are
  // stored as they stand.
  if (!code.empty() && company->IsLocalCurrency(code)) {
    APInvoicePaymentLineObject& row = *fObj;
    row.Exchange()->SetAsFloat(1);
    row.PayAmount()->SetAsFloat(row.CurPayAmount()->GetAsFloat());
    row.AmountUnSettled()->SetAsFloat(row.CurAmountUnSettled()->GetAsFloat());
    row.InvoiceAmount()->SetAsFloat(row.CurInvoiceAmount()->GetAsFloat());
  }
  BaseLineTable::InternalPost();
}

void TTableAPInvoicePaymentLine::Validate(StringList* warningMessage) {
  BaseLineTable::Validate(warningMessage);
  // Failures are gathered here and raised together by RaiseIfAny at the end, so one attempt can
  // report several faults. A check added after that call would not be reported.
  TValidationMessages messages(*this);
  ValidateVendorAndAmounts(messages);
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  APInvoicePaymentLineObject& row = *fObj;
  const String invoice = row.InvoiceNumber()->GetAsString();
  const int32_t originType = row.OriginType()->GetAsInteger();
  if (originType != kOriginWithoutInvoice) {
    if (OnlySpaces(invoice)) {
      messages.Fail(u"Þú verður að slá inn númer reiknings", 3040788, row.InvoiceNumber());
    } else if (!company.APInvoicePostedExists(invoice, row.VendorNumber()->GetAsString(), false)) {
      messages.Fail(u"Finn ekki reikning númer %s fyrir lánardrottinn %s",
                    {invoice, Displayed(*row.VendorNumber())}, 3040789, row.InvoiceNumber());
    }
  }
  const int32_t originId = row.OriginId()->GetAsInteger();
  // Looks for a journal line with the same origin. This line's own HeadId and SequenceNumber go
  // along to identify it. Lines with OriginId 0 are not tested.
  if (originId != 0 &&
      company.APInvoicePaymentLineExists(originType, originId, row.HeadId()->GetAsInteger(),
                                         row.SequenceNumber()->GetAsInteger(), false)) {
    messages.Fail(u"Valinn reikningur lánardrottins er þegar til í greiðsludagbók", 3036757,
                  row.InvoiceNumber());
  }
  FailUnknownDimensions(messages, company, row.Dim1(), row.Dim2(), row.Dim3());
  messages.RaiseIfAny();
}

// The vendor checks form a chain, so at most one of them reports: blank, unknown, then blocked.
// Blocked is read from the vendor table's current row and therefore has to follow VendorExists.
// The amount checks run even when the vendor has failed.
void TTableAPInvoicePaymentLine::ValidateVendorAndAmounts(TValidationMessages& messages) {
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  APInvoicePaymentLineObject& row = *fObj;
  TvqField* vendorField = row.VendorNumber();
  const String vendor = vendorField->GetAsString();
  if (OnlySpaces(vendor)) {
    messages.Fail(u"Vantar að velja lánardrottinn", 3036754, vendorField);
  } else if (!company.VendorExists(vendor, false)) {
    messages.Fail(u"Lánardrottinn %s er ekki til", {Displayed(*vendorField)}, 3040366, vendorField);
  } else if (tables::APVendorTable(company).vqFieldByName(u"Blocked")->GetAsBoolean()) {
    messages.Fail(u"Lánardrottinn %s er lokaður", {Displayed(*vendorField)}, 3040367, vendorField);
  }
  const double pay = row.CurPayAmount()->GetAsFloat();
  const double open = row.CurAmountUnSettled()->GetAsFloat();
  // A payment of zero is accepted whatever is outstanding.
  if (std::fabs(pay) < kSmallest) return;
  // The payment must have the sign of the open amount: paying 20 on -50, or -20 on 100, fails
  // here. With matching signs the size is tested next: 120 on an open 100 is 20 too much and
  // fails, while an excess of 0.00005 is within kSmallest and passes.
  if ((open < 0 && pay > kSmallest) || (open > kSmallest && pay < 0)) {
    messages.Fail(u"Formerki á greiðsluupphæð er rangt", 3000924, row.CurPayAmount());
  } else if (pay - open > kSmallest) {
    messages.Fail(u"Greiðsluupphæð er hærri en sem nemur eftirstöðvum", 3000925,
                  row.CurPayAmount());
  }
}

TTableAPPostedInvoicePaymentLine::TTableAPPostedInvoicePaymentLine()
    : TTableAPInvoicePaymentLine(u"APPIPLIN.DAT", IDTABLEAPPOSTEDINVOICEPAYLINE) {
  // Set after the shared constructor has run; from then on InternalPost looks for the posted head
  // class.
  SetBoolProp(tbpIsPostedTable, true);
}

}  // namespace brennic
