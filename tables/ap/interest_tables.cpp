/*
 * Sets up the interest notes, their posted copies and the interest terms, and validates the terms
 * and their dated rates. The posted head and line derive from the open ones and pass another file
 * name and table id through a protected constructor, so both share the same field binding. The
 * head uses its table id to choose which line class belongs to it. The two Validate methods
 * collect failures and raise them together, and the dated rates also look for another row with the
 * same term and date.
 */
#include "tables/ap/interest_tables.h"

#include "companydb/default_database.h"
#include "companydb/generated/ap_tables.h"
#include "db/database.h"
#include "db/field/field.h"
#include "db/table_class_registry.h"
#include "db/table_ids.h"
#include "records/base/head_line_fillers.h"
#include "records/base_tables/bind_record_object.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

constexpr int32_t kSequenceNumberIndex = 0;

// Whether the term-date table, positioned by an existence lookup, stands on another row than
// the one being validated.
bool FoundOtherRow(TvqDefaultDatabase& company, int32_t ownRecordId) {
  // Call it only after an existence lookup has succeeded, as it reads whatever row the shared
  // table stands on. Editing row 12 and finding row 12 gives false; finding row 15 gives true and
  // means a duplicate.
  return tables::APInterestTermDateTable(company).vqFieldByName(u"RecordId")->GetAsInteger() !=
         ownRecordId;
}

}  // namespace

TTableAPInterestHead::TTableAPInterestHead()
    : TTableAPInterestHead(u"APINHEAD.DAT", IDTABLEAPINTERESTHEAD) {}

// The setup for open and posted heads alike; a derived class differs by the name and id it passes.
TTableAPInterestHead::TTableAPInterestHead(const String& fileName, int32_t tableId) {
  SetTableName(fileName);
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(tableId);
}

// Decided by table id, so the posted head needs no override. The class is found by its registered
// name, which must match the text that the line class returns from ClassName.
const TableClassInfo* TTableAPInterestHead::DetailTableClass() const {
  return FindTableClassByName(TableID() == IDTABLEAPPOSTEDINTERESTHEAD
                                  ? u"_TTableAPPostedInterestLine"
                                  : u"_TTableAPInterestLine");
}

void TTableAPInterestHead::DoCreateFields() {
  BaseHeadTable::DoCreateFields();
  // Fills fObj, so it must come before the vendor field is touched; until then Obj() returns null.
  BindRecordObject(*this, fObj);
  fObj->Vendor()->StringRJust = true;
}

// Sets no condition of its own and leaves the error text untouched.
bool TTableAPInterestHead::CanDelete(String&) { return true; }

void TTableAPInterestHead::ClearHeadForInsertLines(bool) {
  ClearFixedFieldsBeforeInsert(true, false);
  // The filler may be null or lack a line number, and then there is nothing to restart. The number
  // is set after the clearing so that the clearing cannot undo it.
  TvqField* filler = FixedFiller();
  if (filler != nullptr && HasHeadLineNumber(*filler)) SetHeadLineNextSeqNumber(*filler, 1);
}

TTableAPPostedInterestHead::TTableAPPostedInterestHead()
    : TTableAPInterestHead(u"APPINHEA.DAT", IDTABLEAPPOSTEDINTERESTHEAD) {}

TTableAPInterestLine::TTableAPInterestLine()
    : TTableAPInterestLine(u"APINLINE.DAT", IDTABLEAPINTERESTLINE) {}

// Each line table, posted or open, creates and owns a head table of its own, which the destructor
// releases.
TTableAPInterestLine::TTableAPInterestLine(const String& fileName, int32_t tableId)
    : fTableAPInterestHead(new TTableAPInterestHead()) {
  SetTableName(fileName);
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(tableId);
  SetSeqNumberIndexNumber(kSequenceNumberIndex);
}

TTableAPInterestLine::~TTableAPInterestLine() {
  // A database that is being destroyed frees every table it holds itself.
  if (Database() == nullptr || !Database()->Destroying()) delete fTableAPInterestHead;
}

void TTableAPInterestLine::DoCreateFields() {
  BaseLineTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

TTableAPPostedInterestLine::TTableAPPostedInterestLine()
    : TTableAPInterestLine(u"APPINLIN.DAT", IDTABLEAPPOSTEDINTERESTLINE) {
  // Besides file, table id and class name, this flag is what sets the posted lines apart from the
  // open ones.
  SetBoolProp(tbpIsPostedTable, true);
}

TTableAPInterestTerm::TTableAPInterestTerm()
    : TBoundTable(u"APINTRST.DAT", u"COMPANY", IDTABLEAPINTERESTTERM) {}

// Code and text are required. The two minimum amounts and the rate may be zero, and only a
// negative figure fails.
void TTableAPInterestTerm::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  APInterestTermObject& row = *Obj();
  TValidationMessages messages(*this);
  if (OnlySpaces(row.Code()->GetAsString())) {
    messages.Fail(u"Slá verður inn vaxtaskilmála.", 3024537, row.Code());
  }
  if (OnlySpaces(row.InterestTxt()->GetAsString())) {
    messages.Fail(u"Slá verður inn texta á vaxtafærslu.", 3024538, row.InterestTxt());
  }
  if (row.AmountMinimum()->GetAsFloat() < 0) {
    messages.Fail(u"Lágmarksupphæð skuldar verður að vera jafnt og eða stærri en núll.", 3024539,
                  row.AmountMinimum());
  }
  if (row.InterestMinimum()->GetAsFloat() < 0) {
    messages.Fail(u"Lágmarksupphæð vaxta verður að vera jafnt og eða stærri en núll.", 3024540,
                  row.InterestMinimum());
  }
  if (row.Rate()->GetAsFloat() < 0) {
    messages.Fail(u"Vaxtaprósenta verður að vera jafnt og eða stærri en núll.", 3024541,
                  row.Rate());
  }
  messages.RaiseIfAny();
}

TTableAPInterestTermDate::TTableAPInterestTermDate()
    : TBoundTable(u"APINTDAT.DAT", u"COMPANY", IDTABLEAPINTERESTTERMDATE) {}

// Code and both dates are required, the range must run forward and the rate may not be negative.
// Neither date may already be used by another row of the same term.
void TTableAPInterestTermDate::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  APInterestTermDateObject& row = *Obj();
  TValidationMessages messages(*this, TReportedField::kLastFailing);
  const String code = row.Code()->GetAsString();
  TvqField& from = *row.InterestDateFrom();
  TvqField& to = *row.InterestDateTo();
  if (OnlySpaces(code)) {
    messages.Fail(u"Vaxtaskilmálar verður að vera útfylltur.", 3043075, row.Code());
  }
  if (OnlySpaces(from.GetAsString())) {
    messages.Fail(u"Gildistími frá verður að vera útfylltur.", 3024202, &from);
  }
  if (OnlySpaces(to.GetAsString())) {
    messages.Fail(u"Gildistími til verður að vera útfylltur.", 3024203, &to);
  }
  // Equal dates fail too: a rate from 1 March to 1 March is refused, while 1 March to 2 March
  // passes.
  if (from.GetAsDate() >= to.GetAsDate()) {
    messages.Fail(u"Gildistími frá má ekki vera yngri en gildistími til.", 3024204, &from);
  }
  if (row.Rate()->GetAsFloat() < 0) {
    messages.Fail(u"Vaxtaprósenta verður að vera jafnt og eða stærri en núll.", 3024205,
                  row.Rate());
  }
  const int32_t ownRecordId = RecordId()->GetAsInteger();
  // The order within the condition matters: the lookup positions the table that FoundOtherRow then
  // reads, and the && skips that read when nothing was found. Without the second half, saving an
  // unchanged row would be refused as its own duplicate.
  if (company.APInterestTermDateFromExists(code, from.GetAsDate(), false) &&
      FoundOtherRow(company, ownRecordId)) {
    messages.Fail(u"Gildistími frá %s er nú þegar til", {from.GetAsString()}, 3043092, &from);
  }
  // This lookup moves the same shared table again, so the start date test has to be finished
  // before it.
  if (company.APInterestTermDateToExists(code, to.GetAsDate(), false) &&
      FoundOtherRow(company, ownRecordId)) {
    messages.Fail(u"Gildistími til %s er nú þegar til", {to.GetAsString()}, 3043093, &to);
  }
  messages.RaiseIfAny();
}

}  // namespace brennic
