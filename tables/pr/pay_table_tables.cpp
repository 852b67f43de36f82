/*
 * Keeps dated pay tables and their lines consistent: it binds the record objects, fills the closed
 * flag, removes lines with their head and checks input. Both classes set up their file themselves
 * in the constructor and get fObj when the fields are created, which the other methods rely on.
 * The head compares itself with other heads through a second cursor, while a line checks its codes
 * against the company database.
 */
#include "tables/pr/pay_table_tables.h"

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_class_registry.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "db/table_registry.h"
#include "db/transaction_scope.h"
#include "foundation/date_texts.h"
#include "foundation/text_helpers.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/pr_records.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

// PERSISTENT: key numbers.
constexpr int32_t kHeadsByNumberAndDate = 1;
constexpr int32_t kLinesByHead = 0;

// The file name is derived from the table id, so id and name cannot drift apart. Both constructors
// call this because their base classes are given no table id.
void UseCompanyFile(TvqTable& table, int32_t tableId) {
  table.SetTableName(IdTableConsToFileName(tableId, u".DAT"));
  table.SetDatapath(u"COMPANY");
  table.UseCompany = true;
  table.SetTableID(tableId);
}

// Removes spaces anywhere in the value, not just at the ends: " 1 2" becomes "12", and a value of
// spaces becomes empty.
String StrippedPayTableValue(const TvqField& field) { return RemoveChar(field.GetAsString(), u' '); }

}  // namespace

TTablePrPayTableHead::TTablePrPayTableHead() { UseCompanyFile(*this, IDTABLEPRPAYTABLEHEAD); }

TTablePrPayTableHead::~TTablePrPayTableHead() {
  TvqDatabase* database = Database();
  // While the database is being destroyed the cursor is not deleted here and the pointer is just
  // cleared. With no database at all it is deleted.
  if (fPrPayTableHeadLookUp != nullptr && !(database != nullptr && database->Destroying())) {
    delete fPrPayTableHeadLookUp;
  }
  fPrPayTableHeadLookUp = nullptr;
}

const TableClassInfo* TTablePrPayTableHead::DetailTableClass() const {
  // Found by registered name, so this text must stay equal to the line class's ClassName().
  return FindTableClassByName(u"_TTablePrPayTableLine");
}

void TTablePrPayTableHead::DoCreateFields() {
  BaseHeadTable::DoCreateFields();
  BindRecordObject(*this, fObj);
  fClosedRecord = vqFieldByName(u"ClosedRecord", true);
}

void TTablePrPayTableHead::DoCreateCalcFields() {
  BaseHeadTable::DoCreateCalcFields();
  // DoCreateFields() looks this field up by the same name to set fClosedRecord.
  AddLookupField(u"ClosedRecord", FormatCatalogMessage(u"Lokað", {}, 3053027), ftBoolean, 1,
                 nullptr, false, 0, 0);
}

void TTablePrPayTableHead::DoLookupFields() {
  BaseHeadTable::DoLookupFields();
  // The flag is optional: a missing or inactive field is passed over. Otherwise it is copied from
  // InUse for the current row and never written back.
  if (fClosedRecord != nullptr && fClosedRecord->Active()) {
    fClosedRecord->SetAsBoolean(fObj->InUse()->GetAsBoolean());
  }
}

void TTablePrPayTableHead::InternalDelete() {
  // The id is taken while the head still exists; the lines are keyed by it and go first.
  const int32_t recordId = fObj->RecordId()->GetAsInteger();
  RunInTransaction(*Database(), [&] {
    DefaultDatabase(*this).TableDeleteTransactions(&NewTable<TTablePrPayTableLine>, kLinesByHead,
                                                   {Variant::Integer(recordId)});
    BaseHeadTable::InternalDelete();
  });
}

void TTablePrPayTableHead::Validate(StringList* warningMessage) {
  BaseHeadTable::Validate(warningMessage);
  // The second cursor lets the search move without leaving the row being validated. Its index is
  // set once, on opening, because nothing else in this class changes it.
  if (fPrPayTableHeadLookUp == nullptr) {
    OpenTableForDatabase(Database(), fPrPayTableHeadLookUp, false);
    fPrPayTableHeadLookUp->SetIndexNumber(kHeadsByNumberAndDate);
  }
  TValidationMessages messages(*this);
  const String number = fObj->Number()->GetAsString();
  const uint32_t fromDate = static_cast<uint32_t>(fObj->FromDate()->GetAsInteger());
  TTablePrPayTableHead& others = *fPrPayTableHeadLookUp;
  // The row may find itself, so the record ids are compared. When head 7 is saved again and the
  // search returns 7, it passes; if it returns 9, number and date are already taken.
  if (others.Findkey({Variant::Str(number), Variant::UInt32(fromDate)}) &&
      others.Obj()->RecordId()->GetAsInteger() != fObj->RecordId()->GetAsInteger()) {
    messages.Fail(u"Þegar er til launatafla númer %s með dagsetninguna %s",
                  {FormatArg(number), FormatArg(FromAnsi(DateRecToStr(fromDate)))}, 3051878,
                  fObj->Number());
  }
  // A date that reads as 0 counts as not entered. This is checked apart from the duplicate search,
  // so both messages can be raised together.
  if (fromDate == 0) messages.Fail(u"Slá verður inn gildir frá", 3051879, fObj->FromDate());
  messages.RaiseIfAny();
}

TTablePrPayTableLine::TTablePrPayTableLine() {
  UseCompanyFile(*this, IDTABLEPRPAYTABLELINE);
  SetSeqNumberIndexNumber(0);
}

void TTablePrPayTableLine::DoCreateFields() {
  BaseLineTable::DoCreateFields();
  BindRecordObject(*this, fObj);
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  PrPayTableLineObject& line = *fObj;
  line.Dim1()->Viewid = IDTABLEGEDIMENSION1;
  line.Dim2()->Viewid = IDTABLEGEDIMENSION2;
  line.Dim3()->Viewid = IDTABLEGEDIMENSION3;
  line.GeneralPaymentCode()->Viewid = IDTABLEPRGENERALPAYMENTCODES;
  if (!company.Dim1Visible()) HideField(line.Dim1());
  if (!company.Dim2Visible()) HideField(line.Dim2());
  if (!company.Dim3Visible()) HideField(line.Dim3());
  for (TvqField* unused : {line.IsFomula(), line.FromGenPaymCode(), line.ExternalPayTable(),
                           line.CalcMethod(), line.Coefficient(), line.FineTuneAddOn(),
                           line.UseAddOnForDecendants()}) {
    HideField(unused);
  }
}

void TTablePrPayTableLine::DoFieldChange(TvqField& field) {
  BaseLineTable::DoFieldChange(field);
  // Only a change of the pay code replaces the description, so a text typed afterwards stays until
  // the code changes again.
  if (&field == fObj->GeneralPaymentCode()) {
    fObj->Description()->SetAsString(
        DefaultDatabase(*this).PrGeneralPaymentCodeDescription(field.GetAsString()));
  }
}

void TTablePrPayTableLine::Validate(StringList* warningMessage) {
  BaseLineTable::Validate(warningMessage);
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  PrPayTableLineObject& line = *fObj;
  TValidationMessages messages(*this);
  // The stripped form only decides whether a code was entered; the search below uses the code as
  // stored, spaces included.
  const String payCode = StrippedPayTableValue(*line.GeneralPaymentCode());
  if (payCode.empty()) {
    messages.Fail(u"Slá verður inn númer launaliðar.", 3047992, line.GeneralPaymentCode());
  }
  const String storedCode = line.GeneralPaymentCode()->GetAsString();
  if (!company.PrGeneralPaymentCodeExists(storedCode, false)) {
    messages.Fail(u"Launaliðurinn %s finnst ekki.", {FormatArg(storedCode)}, 3011449,
                  line.GeneralPaymentCode());
  }
  // Checked whether or not the dimension is in use.
  const String dim1 = StrippedPayTableValue(*line.Dim1());
  // Dimensions are optional, so an empty one passes. Unlike the pay code they are searched in
  // stripped form: " 10" is looked up as "10".
  if (!dim1.empty() && !company.Dim1Exists(dim1, false)) {
    messages.Fail(u"Deild %s finnst ekki", {FormatArg(dim1)}, 3043113, line.Dim1());
  }
  const String dim2 = StrippedPayTableValue(*line.Dim2());
  if (!dim2.empty() && !company.Dim2Exists(dim2, false)) {
    messages.Fail(u"Verkefni %s finnst ekki", {FormatArg(dim2)}, 3043113, line.Dim2());
  }
  const String dim3 = StrippedPayTableValue(*line.Dim3());
  if (!dim3.empty() && !company.Dim3Exists(dim3, false)) {
    messages.Fail(u"Viðhangsefni %s finnst ekki", {FormatArg(dim3)}, 3043113, line.Dim3());
  }
  messages.RaiseIfAny();
}

}  // namespace brennic
