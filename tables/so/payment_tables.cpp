// Fields, new rows, field changes and shown values of the register payments.
#include "tables/so/payment_tables.h"

#include <cmath>

#include "companydb/default_database.h"
#include "companydb/generated/so_tables.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_lookup_manager.h"
#include "db/table_registry.h"
#include "foundation/amounts.h"
#include "foundation/messages.h"
#include "platform/variant.h"
#include "records/base_tables/bind_record_object.h"
#include "tables/ge/hidden_field.h"
#include "tables/so/payment_memos.h"
#include "tables/so/so_head_tables.h"

namespace brennic {
namespace {

constexpr int32_t kPaymentTypeList = 58;
// The PaymentType whose calculated amounts are shown with the opposite sign.
constexpr int32_t kChangeGivenBack = 6;
constexpr int32_t kHeadByRecordId = 0;

// A rate still to be taken from the head.
bool RateUnset(double exchange) { return exchange == 0 || std::fabs(exchange - 1) < 0.0001; }

}  // namespace

// These are the settings of the read-only view. The derived constructors run afterwards and
// replace those that do not suit them, so a setting changed here reaches them too unless they
// override it.
TTableSORUPaymentLookup::TTableSORUPaymentLookup() {
  SetDatapath(u"COMPANY");
  UseCompany = true;
  UseFileOf(IDTABLESORUPAYMENT);
  SetOpenMode(omREADONLY);
  SetBoolProp(tbpDoNotCalcFields, true);
}

// Only the file name and table id follow the argument. It may be called more than once: for the
// posted table the second call replaces what the first one set.
void TTableSORUPaymentLookup::UseFileOf(int32_t tableId) {
  SetTableName(IdTableConsToFileName(tableId, u".DAT"));
  SetTableDefFileName(u"SORUPAY");
  SetTableID(tableId);
}

void TTableSORUPaymentLookup::DoCreateFields() {
  TvqTable::DoCreateFields();
  // The record object is bound once the base has created the fields; fObj is not usable before
  // this, nor is Obj().
  BindRecordObject(*this, fObj);
  SORUPaymentObject& row = *fObj;
  row.PaymentTypeId()->Viewid = IDTABLESORUPAYMENTMODE;
  row.PaymentType()->SetComboKey(kPaymentTypeList);
  row.PaymentType()->FieldOptions = foPaymentType;
  // The view can also be opened on a database that is not a company database. The fields then keep
  // their default decimals and stay visible.
  auto* company = dynamic_cast<TvqDefaultDatabase*>(Database());
  if (company == nullptr) return;
  company->SetAmountDecimals(row.Amount(), false);
  company->SetAmountDecimals(row.LocalCurAmount(), false);
  company->SetExchangeDecimals(row.Exchange());
  // Without foreign currencies only LocalCurAmount stays on display, since the amount, currency
  // and rate would tell the user nothing more.
  if (!company->CurrencyVisible()) {
    HideFromDisplay(*row.Amount());
    HideFromDisplay(*row.CurrencyCode());
    HideFromDisplay(*row.Exchange());
  }
}

TTableSORUPayment::TTableSORUPayment() {
  // Undoes the base constructor's read-only mode and its skipping of calculated fields.
  SetOpenMode(omNORMAL);
  SetBoolProp(tbpDoNotCalcFields, false);
  ChangeLogSkipUpdate = true;
}

void TTableSORUPayment::DoCreateFields() {
  TTableSORUPaymentLookup::DoCreateFields();
  // The names must match those given in DoCreateCalcFields. The methods that use these pointers
  // test them for null first.
  fCalcAmount = vqFieldByName(u"CalcAmount", true);
  fCalcLocalCurAmount = vqFieldByName(u"CalcLocalCurAmount", true);
  fPaymentModeDescription = vqFieldByName(u"PaymentModeDescription", true);
  fPaperNumber = vqFieldByName(u"PaperNumber", true);
  fGiftCardTransactionIdMemo = vqFieldByName(u"GiftCardTransactionIdMemo", true);
  fGTWPaperNumber = vqFieldByName(u"GTWPaperNumber", true);
  for (TvqField* memo : {fGiftCardTransactionIdMemo, fGTWPaperNumber}) {
    // InternalPost writes a memo only when its field reports itself modified, so a change has to
    // be recorded on these two fields.
    if (memo != nullptr) memo->RecordModifiedOnChange = true;
  }
}

void TTableSORUPayment::DoCreateCalcFields() {
  TTableSORUPaymentLookup::DoCreateCalcFields();
  const auto label = [](const char16_t* text, int32_t id) {
    return FormatCatalogMessage(text, {}, id);
  };
  AddLookupField(u"CalcAmount", label(u"Upphæð í erl.", 3031544), ftFloat, 8, nullptr, false, 0,
                 2);
  AddLookupField(u"CalcLocalCurAmount", label(u"Upphæð", 3031545), ftFloat, 8, nullptr, false, 0,
                 2);
  AddLookupField(u"PaymentModeDescription", label(u"Greiðslumáti", 3031574), ftString, 31, nullptr,
                 false, 0, 0);
  AddLookupField(u"PaperNumber", label(u"Innleggsnóta/gjafabréf", 3049733), ftString, 13, nullptr,
                 false, 0, 0);
  AddLookupField(u"GiftCardTransactionIdMemo", u"GiftCardTransactionIdMemo", ftString, 2001,
                 nullptr, false, 0, 0);
  AddLookupField(u"GTWPaperNumber", u"GTWPaperNumber", ftString, 2001, nullptr, false, 0, 0);
}

// The posted flag decides whether open or posted heads are searched. The view belongs to the
// database and is shared, so the index is set before each search, and the returned pointer is not
// the caller's to free. Its row holds only until the next search in that view.
TTableSoHeadLookup* TTableSORUPayment::FindHead() {
  TTableSoHeadLookup& heads =
      BoolProp(tbpIsPostedTable)
          ? static_cast<TTableSoHeadLookup&>(Database()->RegisterLookupTable<TTableSoPostedHeadLookup>())
          : Database()->RegisterLookupTable<TTableSoHeadLookup>();
  heads.SetIndexNumber(kHeadByRecordId);
  if (!heads.Findkey({Variant::Integer(Obj()->HeadId()->GetAsInteger())})) return nullptr;
  return &heads;
}

void TTableSORUPayment::DoOnNewRecord() {
  TTableSORUPaymentLookup::DoOnNewRecord();
  SORUPaymentObject& row = *Obj();
  // The head id must be in the row before the rate is taken, because FindHead searches by it.
  row.HeadId()->SetAsInteger(LinkToHeadId);
  TakeHeadRate(true);
}

// The values that follow an entered one are set without change events: each would start the
// conversion again from the value just entered.
bool TTableSORUPayment::TakeHeadRate(bool withCurrency) {
  SORUPaymentObject& row = *Obj();
  TTableSoHeadLookup* head = FindHead();
  // Without a head nothing is changed, and the caller can tell from the result whether to
  // recalculate.
  if (head == nullptr) return false;
  AssignValueNoChangeEvent(row.Exchange(), head->Obj()->Exchange()->GetAsVariant());
  if (withCurrency) {
    AssignValueNoChangeEvent(row.CurrencyCode(), head->Obj()->CurrencyCode()->GetAsVariant());
  }
  return true;
}

void TTableSORUPayment::TakeHeadRateWhenUnset() {
  // A rate of 1.00005 counts as unset and is taken from the head again; 1.01 was chosen and is
  // kept. When the head is missing the rate stays 0 or 1, which the callers must allow for.
  if (RateUnset(Obj()->Exchange()->GetAsFloat())) TakeHeadRate(true);
}

void TTableSORUPayment::RecalculateLocalAmount() {
  SORUPaymentObject& row = *Obj();
  // The product is rounded to the decimals of the local amount: 10.5 at a rate of 137.2 gives
  // 1440.6, stored as 1441 when the field has no decimals.
  const double local = row.Amount()->GetAsFloat() * row.Exchange()->GetAsFloat();
  AssignValueNoChangeEvent(row.LocalCurAmount(),
                           Variant::Double(RoundToDecimals(
                               static_cast<int16_t>(row.LocalCurAmount()->Decimals), local)));
}

// Keeps amount, rate and local amount in step, whichever of them is entered. The field is
// recognised by its address, and one that is not listed passes through with the base handling
// alone.
void TTableSORUPayment::DoFieldChange(TvqField& field) {
  TTableSORUPaymentLookup::DoFieldChange(field);
  SORUPaymentObject& row = *Obj();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  if (&field == row.OrgAmount()) {
    // The flag records that a value was entered, which the amount alone could not show if it is 0.
    row.OrgAmountSet()->SetAsBoolean(true);
  } else if (&field == row.PaymentTypeId()) {
    // A mode that does not exist leaves both values at 0, so the type and issuer of an earlier
    // mode do not linger in the row.
    int32_t type = 0, issuer = 0;
    if (company.SORUPaymentModeExists(field.GetAsInteger(), false)) {
      TvqTable& modes = tables::SORUPaymentModeTable(company);
      type = modes.vqFieldByName(u"PaymentType")->GetAsInteger();
      issuer = modes.vqFieldByName(u"CardIssuerType")->GetAsInteger();
    }
    row.PaymentType()->SetAsInteger(type);
    row.CardIssuerType()->SetAsInteger(issuer);
  } else if (&field == row.Amount()) {
    // The rate has to be settled before the local amount is worked out from it.
    TakeHeadRateWhenUnset();
    RecalculateLocalAmount();
  } else if (&field == row.LocalCurAmount()) {
    TakeHeadRateWhenUnset();
    // The head may be missing or have a rate of 0 itself, so the rate is tested again before the
    // division below.
    if (row.Exchange()->GetAsFloat() == 0) AssignValueNoChangeEvent(row.Exchange(), Variant::Double(1));
    // The reverse calculation: a local amount of 1440.6 at 137.2 gives 10.5. The result is not
    // rounded here, and the entered local amount is left as it is.
    AssignValueNoChangeEvent(row.Amount(),
                             Variant::Double(field.GetAsFloat() / row.Exchange()->GetAsFloat()));
  } else if (&field == row.Exchange()) {
    // A rate entered as 0 becomes 1, which makes the local amount equal to the amount.
    if (field.GetAsFloat() == 0) AssignValueNoChangeEvent(&field, Variant::Double(1));
    RecalculateLocalAmount();
  } else if (&field == row.CurrencyCode()) {
    // Only the rate is taken; passing true would overwrite the currency just entered with the
    // head's.
    if (TakeHeadRate(false)) RecalculateLocalAmount();
  }
}

void TTableSORUPayment::ReadMemo(TvqField* field, int32_t kind, bool onlyWhenFilled) {
  if (field == nullptr || !field->Active()) return;
  const String text =
      DefaultDatabase(*this).GetGeMemo(TableID(), Obj()->RecordId()->GetAsInteger(), kind,
                                       kPaymentMemoPage);
  // In the calculation pass an empty store leaves the field's text alone. The lookup pass does
  // write the empty text, which removes what the previous row left there.
  if (onlyWhenFilled && text.empty()) return;
  field->SetAsString(text);
  // Loading a memo is not an edit. Without this the next post would write the text back to the
  // store.
  field->SetModified(false);
}

void TTableSORUPayment::DoLookupFields() {
  TTableSORUPaymentLookup::DoLookupFields();
  SORUPaymentObject& row = *Obj();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  // One active amount field is enough for both to be filled.
  const bool anyAmount = (fCalcAmount != nullptr && fCalcAmount->Active()) ||
                         (fCalcLocalCurAmount != nullptr && fCalcLocalCurAmount->Active());
  if (anyAmount) {
    double sign = 1;
    // The type comes from the payment mode, not from the row's own PaymentType; a mode that is not
    // found leaves the sign positive. For type 6 a stored 500 is shown as -500, and the stored
    // amount does not change.
    if (company.SORUPaymentModeExists(row.PaymentTypeId()->GetAsInteger(), false) &&
        tables::SORUPaymentModeTable(company).vqFieldByName(u"PaymentType")->GetAsInteger() ==
            kChangeGivenBack) {
      sign = -1;
    }
    if (fCalcAmount != nullptr) fCalcAmount->SetAsFloat(sign * row.Amount()->GetAsFloat());
    if (fCalcLocalCurAmount != nullptr) {
      fCalcLocalCurAmount->SetAsFloat(sign * row.LocalCurAmount()->GetAsFloat());
    }
  }
  ReadMemo(fGiftCardTransactionIdMemo, kGiftCardTransactionMemo, false);
  ReadMemo(fGTWPaperNumber, kGiftToWalletMemo, false);
}

void TTableSORUPayment::DoOnCalcFields() {
  TTableSORUPaymentLookup::DoOnCalcFields();
  SORUPaymentObject& row = *Obj();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  if (fPaymentModeDescription != nullptr && fPaymentModeDescription->Active()) {
    fPaymentModeDescription->SetAsString(
        company.SORUPaymentModeDescription(row.PaymentTypeId()->GetAsInteger()));
  }
  // A record id of 0 means no paper. The exists call comes last in the test because it positions
  // the paper table from which the number is then read.
  const int32_t paper = row.PaperRecordId()->GetAsInteger();
  if (fPaperNumber != nullptr && fPaperNumber->Active() && paper != 0 &&
      company.SOPaperExists(paper, false)) {
    fPaperNumber->SetAsString(tables::SOPapersTable(company).vqFieldByName(u"Number")->GetAsString());
  }
  ReadMemo(fGiftCardTransactionIdMemo, kGiftCardTransactionMemo, true);
  ReadMemo(fGTWPaperNumber, kGiftToWalletMemo, true);
}

TTableSOPostedRUPayment::TTableSOPostedRUPayment() {
  // Runs after the base constructors have chosen the open payments' file and replaces it. The
  // posted flag then sends FindHead to the posted heads; the open mode set for open payments
  // stays.
  UseFileOf(IDTABLESORUPOSTEDPAYMENT);
  SetBoolProp(tbpIsPostedTable, true);
}

}  // namespace brennic
