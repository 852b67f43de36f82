/*
 * Binds and maintains the cost invoice rows: it adds the display-only fields, carries a changed
 * field on to those that depend on it, checks a row and clears its booking links when it is
 * deleted. Three private look-up tables (vendors, cost types, links) are opened after the table
 * itself and freed with it. The vendor and cost type accessors move those tables' cursors and hand
 * out their shared row objects, so the next look-up changes what an earlier result shows. Amount
 * and CurAmount are kept in step through Exchange. The posted table inherits all of this and
 * differs in its file, id and posted flag.
 */
#include "tables/po/cost_invoice_tables.h"

#include <cmath>

#include "companydb/default_database.h"
#include "db/database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "db/table_registry.h"
#include "db/transaction_scope.h"
#include "foundation/icelandic_collation.h"
#include "foundation/messages.h"
#include "foundation/packed_dates.h"
#include "platform/exception.h"
#include "platform/numbers.h"
#include "platform/string_functions.h"
#include "records/base/scope_guards.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/ap_records.h"
#include "records/definitions/generated/ge_records.h"
#include "tables/ap/vendor_lookup_table.h"
#include "tables/pj/owned_tables.h"
#include "tables/po/lookup_rows.h"
#include "tables/ge/ge_links_tables.h"
#include "tables/po/purchasing_code_tables.h"
#include "tables/po/purchasing_fields.h"
#include "tables/po/purchasing_keys.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

// PERSISTENT: the number series of the cost invoices' unique numbers and the keys read.
constexpr int32_t kSeriesUniqId = 80;  // "PO-APIUNIQID"
constexpr int32_t kCostInvoiceLinesByHead = 0;
constexpr int32_t kCostTypesByCode = 1;
constexpr int32_t kLinksByUnitAndKeyFrom = 3;
constexpr int32_t kViewCostTypes = 9495, kViewVendors = 8704, kViewCurrencies = 12046;

using po::Label;

}  // namespace

TTablePOrderJournalLineApInvoice::TTablePOrderJournalLineApInvoice() {
  SetTableName(IdTableConsToFileName(IDTABLEPOJLINEAPINVOICE, u".DAT"));
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(IDTABLEPOJLINEAPINVOICE);
  SetSeqNumberIndexNumber(kCostInvoiceLinesByHead);
}

TTablePOrderJournalLineApInvoice::~TTablePOrderJournalLineApInvoice() {
  TvqDatabase* database = Database();
  pj::FreeOwned(fVendors, database);
  pj::FreeOwned(fCostTypes, database);
  pj::FreeOwned(fLinks, database);
}

// The names given here must match those DoCreateFields looks up. None of the four is entered by
// the user: DoOnCalcFields fills AmountWithoutTax and DoLookupFields the other three.
void TTablePOrderJournalLineApInvoice::DoCreateCalcFields() {
  TvqTable::DoCreateCalcFields();
  AddLookupField(u"VendorName", Label(u"Heiti lánardr.", 3040880), ftString, 31, nullptr, false,
                 0, 0);
  AddLookupField(u"Booked", Label(u"Bókuð", 3040935), ftBoolean, 1, nullptr, false, 0, 0);
  AddLookupField(u"APIHeadId", Label(u"Auðkenni reiknings.", 3040936), ftInteger, 4, nullptr,
                 false, 0, 0);
  AddLookupField(u"AmountWithoutTax", Label(u"Upphæð án VSK", 3047616), ftFloat, 8, nullptr,
                 false, 0, 0);
}

void TTablePOrderJournalLineApInvoice::DoCreateFields() {
  TvqTable::DoCreateFields();
  // Sets fObj, which the rest of this method dereferences. Field changes that arrive before this
  // point are stopped by the null test in DoFieldChange.
  BindRecordObject(*this, fObj);
  POrderJournalLineApInvoiceObject& row = *fObj;
  fVendorName = vqFieldByName(u"VendorName", true);
  fBooked = vqFieldByName(u"Booked", true);
  fAPIHeadId = vqFieldByName(u"APIHeadId", true);
  fAmountWithoutTax = vqFieldByName(u"AmountWithoutTax", true);
  row.POType()->Viewid = kViewCostTypes;
  row.Vendor()->StringRJust = true;
  row.Vendor()->Viewid = kViewVendors;
  row.CurrencyCode()->Viewid = kViewCurrencies;
  auto* company = dynamic_cast<TvqDefaultDatabase*>(Database());
  // Without a company database there are no decimals, currency name or visibility setting to
  // apply; the fields are bound by now and stay usable.
  if (company == nullptr) return;
  company->SetExchangeDecimals(row.Exchange());
  company->SetAmountDecimals(row.Amount(), false);
  company->SetAmountDecimals(row.CurAmount(), false);
  row.Amount()->SetDisplayLabel(row.Amount()->DisplayLabel() + u" " + company->LocalCurrency());
  if (!company->CurrencyVisible()) {
    // CurAmount stays visible as the entry field, and CurAmountChanged still fills the hidden
    // Amount from it.
    for (TvqField* field : {row.Amount(), row.Exchange(), row.CurrencyCode()}) HideField(field);
  }
}

void TTablePOrderJournalLineApInvoice::InternalOpen() {
  // During the first base open the look-ups are still null. DoLookupFields tests for that, while
  // APVendorObj and POjTypeObj raise.
  TvqTable::InternalOpen();
  TvqDatabase* database = Database();
  OpenTableForDatabase(database, fVendors, true);
  OpenTableForDatabase(database, fCostTypes, true);
  OpenTableForDatabase(database, fLinks, false);
}

APVendorObject* TTablePOrderJournalLineApInvoice::APVendorObj() {
  if (fVendors == nullptr || !fVendors->Active()) {
    throw Exception(u"Error _TTablePOrderJournalLineApInvoice.GetAPVendorObj");
  }
  APVendorObject& vendor = *fVendors->Obj();
  // The look-up is positioned anew on each call, from the vendor number now in the row, so a
  // caller never gets the vendor of an earlier value.
  po::PositionLookupOn(*fVendors, *vendor.Number(), fObj->Vendor()->GetAsString(),
                       po::kVendorsByNumber);
  return &vendor;
}

POjTypeObject* TTablePOrderJournalLineApInvoice::POjTypeObj() {
  if (fCostTypes == nullptr || !fCostTypes->Active()) {
    throw Exception(u"Error _TTablePOrderJournalLineApInvoice.GetPOjTypeObj");
  }
  POjTypeObject& type = *fCostTypes->Obj();
  po::PositionLookupOn(*fCostTypes, *type.POType(), fObj->POType()->GetAsString(),
                       kCostTypesByCode);
  return &type;
}

void TTablePOrderJournalLineApInvoice::AssignObjValues(const TvqFieldList& fromObj,
                                                       const TvqFieldList& currentHeadObj) {
  AssignValues(fromObj, -1);
  const TvqField* headId = currentHeadObj.FindField(u"RecordId");
  const TvqField* fixedNumber = currentHeadObj.FindField(u"POJournalFixedNumber");
  // A head list that lacks one of these fields leaves the value copied from fromObj in place.
  if (headId != nullptr) {
    AssignValueNoChangeEvent(fObj->HeadId(), Variant::Integer(headId->GetAsInteger()));
  }
  if (fixedNumber != nullptr) {
    AssignValueNoChangeEvent(fObj->POJournalFixedNumber(),
                             Variant::Integer(fixedNumber->GetAsInteger()));
  }
}

// --- new rows and field changes ---

void TTablePOrderJournalLineApInvoice::DoOnNewRecord() {
  TvqTable::DoOnNewRecord();
  // The host sets AssignHeadId before inserting; otherwise the row goes under head 0. Change
  // events are kept off here because a date change would work out a due date and a rate while the
  // row has no vendor yet.
  AssignValueNoChangeEvent(fObj->HeadId(), Variant::Integer(AssignHeadId));
  AssignValueNoChangeEvent(fObj->InvoiceDate(), Variant::UInt32(UtcTodayRec()));
  AssignValueNoChangeEvent(fObj->Exchange(), Variant::Double(1));
}

void TTablePOrderJournalLineApInvoice::DoAfterInsert() {
  TvqTable::DoAfterInsert();
  // Drawn as the insert starts: a cancelled insert uses its number up.
  if (!BoolProp(tbpIsPostedTable)) {
    fObj->UniqId()->SetAsInteger(DefaultDatabase(*this).GetNextGeNumbers(kSeriesUniqId));
  }
}

double TTablePOrderJournalLineApInvoice::UsableExchange() {
  // Keeps the division in DoFieldChange away from zero. DoFieldChange has no branch for Exchange,
  // so storing the 1 starts no further calculation there.
  if (fObj->Exchange()->IsZero()) fObj->Exchange()->SetAsFloat(1);
  return fObj->Exchange()->GetAsFloat();
}

void TTablePOrderJournalLineApInvoice::CurAmountChanged() {
  // The foreign amount leads: 200 at a rate of 140.5 gives an Amount of 28100.
  fObj->Amount()->SetAsFloat(fObj->CurAmount()->GetAsFloat() * UsableExchange());
}

void TTablePOrderJournalLineApInvoice::CurrencyCodeChanged() {
  // Takes the selling rate of the invoice date, then recalculates Amount while CurAmount stands.
  // With CurAmount 100, a rate going from 140 to 150 moves Amount from 14000 to 15000.
  fObj->Exchange()->SetAsFloat(DefaultDatabase(*this).CurrencyRateSell(
      fObj->CurrencyCode()->GetAsString(), fObj->InvoiceDate()->GetAsDate()));
  CurAmountChanged();
}

void TTablePOrderJournalLineApInvoice::DoFieldChange(TvqField& field) {
  TvqTable::DoFieldChange(field);
  if (fObj == nullptr) return;
  POrderJournalLineApInvoiceObject& row = *fObj;
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  if (&field == row.Vendor()) {
    if (fVendorName != nullptr) fVendorName->SetAsString(APVendorObj()->Name()->GetAsString());
    const String currency = APVendorObj()->CurrencyCode()->GetAsString();
    // A vendor without a currency is taken to invoice in the local one. The code must be in the
    // row before CurrencyCodeChanged reads it.
    row.CurrencyCode()->SetAsString(currency.empty() ? company.LocalCurrency() : currency);
    CurrencyCodeChanged();
  } else if (&field == row.POType()) {
    // Copied into the row, so changing the cost type's setting later leaves existing rows as they
    // are until their type is set again.
    row.IncludeInPriceCalc()->SetAsBoolean(POjTypeObj()->IncludeInPriceCalc()->GetAsBoolean());
  } else if (&field == row.InvoiceDate()) {
    // The due date and the rate both depend on the invoice date, so both are renewed here.
    row.DueDate()->SetAsDate(static_cast<uint32_t>(company.APVendorDueDate(
        row.Vendor()->GetAsString(), static_cast<int32_t>(row.InvoiceDate()->GetAsDate()))));
    CurrencyCodeChanged();
  } else if (&field == row.CurrencyCode()) {
    CurrencyCodeChanged();
  } else if (&field == row.Amount()) {
    // The reverse direction, for a typed local amount: 28100 at 140.5 gives 200.
    row.CurAmount()->SetAsFloat(row.Amount()->GetAsFloat() / UsableExchange());
  } else if (&field == row.CurAmount()) {
    CurAmountChanged();
  }
}

// --- calculated and look-up fields ---

void TTablePOrderJournalLineApInvoice::DoOnCalcFields() {
  TvqTable::DoOnCalcFields();
  // Saves the tax look-up when the field is not in use.
  if (fAmountWithoutTax == nullptr || !fAmountWithoutTax->Active()) return;
  // Amount includes the tax, whose percentage depends on cost type and invoice date. At 24
  // percent, 1240 becomes 1240 / 1.24 = 1000.
  const double percent = DefaultDatabase(*this).PojTypesTaxPercent(
      fObj->POType()->GetAsString(), static_cast<int32_t>(fObj->InvoiceDate()->GetAsDate()));
  fAmountWithoutTax->SetAsFloat(fObj->Amount()->GetAsFloat() / (1 + percent / 100));
}

void TTablePOrderJournalLineApInvoice::DoLookupFields() {
  TvqTable::DoLookupFields();
  if (fVendorName != nullptr && fVendorName->Active() && fVendors != nullptr &&
      fVendors->Active()) {
    fVendorName->SetAsString(APVendorObj()->Name()->GetAsString());
  }
  const bool wantsBooking = (fBooked != nullptr && fBooked->Active()) ||
                            (fAPIHeadId != nullptr && fAPIHeadId->Active());
  if (!wantsBooking || fLinks == nullptr || !fLinks->Active()) return;
  fLinks->SetIndexNumber(kLinksByUnitAndKeyFrom);
  // The link's key is text, so number 1234 is sought as "1234". Without a link the method returns
  // and writes neither field.
  if (!fLinks->Findkey({Variant::Integer(kGeLinkCostInvoiceBooked),
                        Variant::Str(IntToStr(fObj->UniqId()->GetAsInteger()))})) {
    return;
  }
  fBooked->SetAsBoolean(true);
  // KeyTo holds the id as text; anything that is not a number gives 0.
  fAPIHeadId->SetAsInteger(StrToIntDef(Trim(fLinks->Obj()->KeyTo()->GetAsString()), 0));
}

// --- delete and validation ---

void TTablePOrderJournalLineApInvoice::DeleteBookingLinks() {
  if (fLinks == nullptr || !fLinks->Active()) return;
  TTableGeLinks& links = *fLinks;
  links.SetIndexNumber(kLinksByUnitAndKeyFrom);
  const std::vector<Variant> key{Variant::Integer(kGeLinkCostInvoiceBooked),
                                 Variant::Str(IntToStr(fObj->UniqId()->GetAsInteger()))};
  // The same key at both ends limits the range to the links of this one row.
  links.SetRange(key, key);
  RestoreOnExit cancel([&] {
    try {
      links.CancelRange();
    } catch (const std::exception&) {
      // The delete's own failure is the one to report.
    }
  });
  // There is no step to the next row: deleting brings the following one under the cursor, and an
  // extra step would skip it.
  for (links.First(); !links.Eof();) links.Delete();
}

void TTablePOrderJournalLineApInvoice::InternalDelete() {
  if (DoNotDeleteLink) {
    // Cleared before the delete, so the exemption is used up even if the delete fails.
    DoNotDeleteLink = false;
    TvqTable::InternalDelete();
    return;
  }
  try {
    // Links and row go together: if the row cannot be deleted, its links are rolled back too.
    RunInTransaction(*Database(), [&] {
      DeleteBookingLinks();
      TvqTable::InternalDelete();
    });
  } catch (...) {
    EndDeleteProcess();
    throw;
  }
}

void TTablePOrderJournalLineApInvoice::Validate(StringList* warningMessage) {
  TvqTable::Validate(warningMessage);
  POrderJournalLineApInvoiceObject& row = *fObj;
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  TValidationMessages messages(*this, TReportedField::kLastFailing);
  // Guards the duplicate check, which runs only when both cost type and vendor exist. An empty
  // number is still reported then: an unknown vendor with no invoice number gives two messages.
  bool failed = false;
  if (!company.POjTypesExists(row.POType()->GetAsString(), false)) {
    messages.Fail(u"Kostnaðartegund er ekki til!", 3040937, row.POType());
    failed = true;
  }
  if (!company.VendorExists(row.Vendor()->GetAsString(), false)) {
    messages.Fail(u"Lánardrottinn er ekki til!", 3040938, row.Vendor());
    failed = true;
  }
  const String invoiceNumber = row.InvoiceNumber()->GetAsString();
  if (!failed &&
      company.APInvoicePostedExists(invoiceNumber, row.Vendor()->GetAsString(), false)) {
    messages.Fail(u"Lánardrottinn á þegar reikning með þessu númeri!", 3040939,
                  row.InvoiceNumber());
  } else if (invoiceNumber.empty()) {
    messages.Fail(u"Fylla þarf út reikningsnúmer!", 3040940, row.InvoiceNumber());
  }
  if (row.InvoiceDate()->GetAsDate() == 0) {
    messages.Fail(u"Fylla þarf út dagsetningu!", 3040941, row.InvoiceDate());
  }
  // Only zero is refused; a negative amount passes.
  if (row.CurAmount()->IsZero()) messages.Fail(u"Upphæð má ekki vera 0!", 3040942, row.CurAmount());
  messages.RaiseIfAny();
}

TTablePOrderPostedJournalLineApInvoice::TTablePOrderPostedJournalLineApInvoice() {
  // The base constructor has already set the open table's file and id, which these calls replace.
  // The company data path and the sequence index stay as set there.
  SetTableName(IdTableConsToFileName(IDTABLEPOJPOSTEDLINEAPINVOICE, u".DAT"));
  SetTableDefFileName(u"POJLAPI");
  SetTableID(IDTABLEPOJPOSTEDLINEAPINVOICE);
  // Keeps DoAfterInsert from drawing a new unique number for a posted row.
  SetBoolProp(tbpIsPostedTable, true);
}

}  // namespace brennic
