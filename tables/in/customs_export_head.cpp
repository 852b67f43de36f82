/*
 * Runs the head of a customs export report, with totals from its lines and a side record kept in a
 * second table. Opening finds the calculated quantity field and opens the side tables; a scroll
 * then loads the side record and sums the line quantities. A new row is filled from the company's
 * own data and settings. Posting and deleting treat head and side record as one transaction, both
 * keyed by the head's RecordId, and line changes reach the totals through UpdateLineCounters.
 */
#include "tables/in/customs_export_head.h"

#include "companydb/default_database.h"
#include "companydb/generated/customs_tables.h"
#include "db/field/field.h"
#include "db/table_class_registry.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "db/transaction_scope.h"
#include "foundation/messages.h"
#include "records/base/base_raw_line_table.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/ge_records.h"
#include "records/definitions/generated/so_records.h"
#include "tables/in/customs_head_rules.h"
#include "tables/in/customs_import_head.h"
#include "tables/in/customs_misc_tables.h"
#include "tables/in/inventory_table_helpers.h"
#include "tables/system/customs_code_tables.h"

namespace brennic {
namespace {

constexpr int32_t kExportNumberSeries = 81;  // "SO-EXPORTREPORTNUMBER"

using inventory::Label;

}  // namespace

TTableExportHead::TTableExportHead() {
  SetTableName(IdTableConsToFileName(IDTABLESOEXPORTHEAD, u".DAT"));
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(IDTABLESOEXPORTHEAD);
}

TTableExportHead::~TTableExportHead() {
  TvqDatabase* database = Database();
  // While the database is being destroyed the two side tables are left to it; otherwise they
  // belong to this head and go with it.
  if (database != nullptr && database->Destroying()) return;
  delete fMiscTable;
  delete fCustMisc;
}

const TableClassInfo* TTableExportHead::DetailTableClass() const {
  // The line class must be registered under exactly this name; InternalDelete passes on its create
  // function to delete the lines.
  return FindTableClassByName(u"_TTableExportLine");
}

double TTableExportHead::SumQuantity() const { return fSumQuantity->GetAsFloat(); }

void TTableExportHead::DoCreateFields() {
  BaseHeadTable::DoCreateFields();
  // SetLookupTables and the two HideField calls go through fObj, so the record must be bound
  // first.
  BindRecordObject(*this, fObj);
  SetLookupTables();
  HideField(fObj->VYKey());
  HideField(fObj->ReportNumber());
}

// Gives each listed field the view it is looked up in. The six currency code fields share one
// view, and ReportNumber and VYKey get theirs although DoCreateFields then hides them.
void TTableExportHead::SetLookupTables() {
  ExportHeadObject& row = *fObj;
  const struct {
    TvqField* field;
    int32_t view;
  } views[] = {
      {row.ReportNumber(), IDTABLEAFGREIDSLUMATAR},   {row.VYKey(), IDTABLEVYLYKLAR},
      {row.CountryCode(), IDTABLECOUNTRY},            {row.TransporterNationality(), IDTABLECOUNTRY},
      {row.CurrencyCode(), IDTABLECURRENCYHEADS},     {row.TransportCode1(), IDTABLECURRENCYHEADS},
      {row.TransportCode2(), IDTABLECURRENCYHEADS},   {row.OtherCode1(), IDTABLECURRENCYHEADS},
      {row.OtherCode2(), IDTABLECURRENCYHEADS},       {row.InsuranceCode(), IDTABLECURRENCYHEADS},
      {row.CustRate(), IDTABLECURRENCYLINES},         {row.PaymentTerm(), IDTABLEGREIDSLUMATAR},
      {row.TermOfDelivery(), IDTABLEARDELIVERYTERMS}, {row.ImporterAgentZipCode(), IDTABLEPOSTCODES},
      {row.CustomsClearanceType(), IDTABLECUSTOMSCLEARANCE},
      {row.Warehouse(), IDTABLEINWAREHOUSE},          {row.ImporterAgentNumber(), IDTABLEARCUSTOMERS},
      {row.CustomsClearancePlace(), IDTABLETOLLAFGREIDSLUSTADIR},
  };
  for (const auto& view : views) view.field->Viewid = view.view;
  row.CustRate()->SubViewid = 2;
}

// Tags fields with the box of the form they belong to. Fields may share a box: the eleven
// transport, other-cost and insurance fields all carry "Reitur 28". It needs fSumQuantity, so it
// runs from InternalOpen and not with the other field set-up.
void TTableExportHead::SetFormBoxes() {
  ExportHeadObject& row = *fObj;
  const struct {
    const char16_t* box;
    std::initializer_list<TvqField*> fields;
  } boxes[] = {
      {u"Reitur 1", {row.CustomsClearanceType()}},   {u"Reitur 2", {row.ImporterName()}},
      {u"Reitur 6", {fSumQuantity}},                 {u"Reitur 7", {row.ImportReference()}},
      {u"Reitur 8", {row.ImporterAgentNumber()}},    {u"Reitur 17a", {row.CountryCode()}},
      {u"Reitur 19", {row.CustomsTransportType()}},  {u"Reitur 20-1", {row.TermOfDelivery()}},
      {u"Reitur 20-2", {row.PlaceOfDelivery()}},     {u"Reitur 21-1", {row.DeliveryNumber()}},
      {u"Reitur 21-2", {row.TransporterNationality()}}, {u"Reitur 22-1", {row.CurrencyCode()}},
      {u"Reitur 22-2", {row.TotalInvoiceAmount()}},  {u"Reitur 24", {row.PaymentTerm()}},
      {u"Reitur 28",
       {row.TransportPrice1(), row.TransportCode1(), row.TransportPrice2(), row.TransportCode2(),
        row.OtherCost1(), row.OtherCode1(), row.OtherCost2(), row.OtherCode2(),
        row.InsurancePercent(), row.InsurancePrice(), row.InsuranceCode()}},
      {u"Reitur 29", {row.CustomsClearancePlace()}}, {u"Reitur 46", {row.FobPrice()}},
  };
  for (const auto& box : boxes) {
    for (TvqField* field : box.fields) field->StringTag = box.box;
  }
}

void TTableExportHead::DoCreateCalcFields() {
  BaseHeadTable::DoCreateCalcFields();
  AddLookupField(u"SumQuantity", ftFloat, 8);
}

void TTableExportHead::InternalOpen() {
  BaseHeadTable::InternalOpen();
  // Must come before SetFormBoxes, which tags this field as box 6. DoAfterScroll later writes the
  // sum into it.
  fSumQuantity = vqFieldByName(u"SumQuantity", true);
  SetFormBoxes();
  OpenTableForDatabase(Database(), fMiscTable, false);
  OpenTableForDatabase(Database(), fCustMisc, true);
}

void TTableExportHead::DoOnNewRecord() {
  BaseHeadTable::DoOnNewRecord();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  // The number is drawn when the new row is begun, not when it is posted.
  fObj->ReportFixedNumber()->SetAsInteger(company.GetNextGeNumbers(kExportNumberSeries));
  GeCompanyObject& own = company.CurrentGeCompanyObject();
  fObj->ImporterName()->SetAsString(own.Name()->GetAsString());
  fObj->ImporterSSNumber()->SetAsString(own.SSNumber()->GetAsString());
  FillFromSettings();
}

void TTableExportHead::FillFromSettings() {
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  ExportHeadObject& row = *fObj;
  row.ReportNumber()->SetAsString(company.GetGeCtrlString(17153));   // "CUSTOMREPORT-REPORTNUMBER"
  row.CashController()->SetAsString(company.GetGeCtrlString(25925)); // "CU-EXPORTCASHCONTROLLER"
  row.VYKey()->SetAsString(company.GetGeCtrlString(25927));          // "CU-EXPORTVYLYKILL"
  row.CountryCode()->SetAsString(company.GetGeCtrlString(25928));    // "CU-EXPORTCOUNTRYCODE"
  // The country code has to be set before this call, since the currency is found from it.
  SetCurrencyFromCountry(*this, *row.CountryCode(), *row.CurrencyCode(), *row.CustRate(),
                         *row.ReportDate());
  row.TermOfDelivery()->SetAsString(company.GetGeCtrlString(25929));
  row.PaymentTerm()->SetAsString(company.GetGeCtrlString(25930));
  // The setting holds hundredths of a percent: 150 becomes 1.5. Dividing by 100.0 keeps the
  // decimals.
  row.InsurancePercent()->SetAsFloat(company.GetGeCtrlNumber(25918) / 100.0);
  row.LineWeight()->SetAsBoolean(company.GetGeCtrlNumber(25920) != 0);
  row.LineDescription()->SetAsInteger(company.GetGeCtrlNumber(25922));
  // Only the value 1 switches this on, whereas LineWeight above takes any value but 0.
  row.UniteCustNumbers()->SetAsBoolean(company.GetGeCtrlNumber(25926) == 1);
  row.PrintUnits()->SetAsBoolean(company.GetGeCtrlNumber(25927) == 1);
}

void TTableExportHead::DoAfterScroll() {
  BaseHeadTable::DoAfterScroll();
  // The side table is null until InternalOpen has opened it; a scroll before that stops here.
  if (fMiscTable == nullptr) return;
  LoadMiscObj();
  if (fSumQuantity != nullptr) {
    fSumQuantity->SetAsFloat(SumLineQuantities(tables::ExportLineTable(DefaultDatabase(*this)),
                                               fObj->RecordId()->GetAsInteger()));
  }
}

void TTableExportHead::LoadMiscObj() { fMisc.Load(*fMiscTable, fObj->RecordId()->GetAsInteger()); }

void TTableExportHead::PostMiscObj() { fMisc.Post(*fMiscTable, fObj->RecordId()->GetAsInteger()); }

void TTableExportHead::InternalInsert() {
  BaseHeadTable::InternalInsert();
  // Without this a new head would start with, and later post, the side values of the row that was
  // current before.
  fMisc.Clear();
}

void TTableExportHead::UpdateLineCounters(BaseRawLineTable& line, bool deleting) {
  BaseHeadTable::UpdateLineCounters(line, deleting);
  ExportHeadObject& row = *fObj;
  // One line column may feed two head fields: CurrencyFOBPrice goes to both LineFOBAmount and
  // FobPrice.
  AddLineTotals(line, deleting, *row.FixedLineSeqNumber(),
                {{row.LineNettoWeight(), u"NetWeight"},
                 {row.LineFOBAmount(), u"CurrencyFOBPrice"},
                 {row.LineCIFAmount(), u"CIFPrice"},
                 {row.LineCustomAmount(), u"CustomAmount"},
                 {row.FobPrice(), u"CurrencyFOBPrice"},
                 {row.WeightBrutto(), u"NetWeight"}});
  // A change to the lines, a deletion included, sets the report's status back to 0.
  row.CustomReportStatus()->SetAsInteger(0);
}

void TTableExportHead::Validate(StringList* warningMessage) {
  BaseHeadTable::Validate(warningMessage);
  ValidateShipmentNumber(*this, *fObj->DeliveryNumber(),
                         Label(u"Sendingarnúmer er ekki rétt formað.", 3042755));
}

// Status is the only test here: a report that is neither sent nor done may be deleted. The message
// is written only on refusal.
bool TTableExportHead::CanDelete(String& message) {
  const int32_t status = fObj->CustomReportStatus()->GetAsInteger();
  if (status != kCustomsStatusSmtSent && status != kCustomsStatusSmtDone) return true;
  message = Label(u"Ekki er hægt að fella tollskýrslu með stöðu SMT send eða SMT lokið.", 3042756);
  return false;
}

void TTableExportHead::InternalPost() {
  // The head is posted first, then the side record, which is stored under the head's RecordId. If
  // the second post fails, the transaction takes the head back too.
  RunInTransaction(*Database(), [&] {
    BaseHeadTable::InternalPost();
    PostMiscObj();
  });
}

void TTableExportHead::InternalDelete() {
  // Read before anything is deleted, as both the side record and the lines are found by this id.
  const int32_t recordId = fObj->RecordId()->GetAsInteger();
  RunInTransaction(*Database(), [&] {
    fMisc.DeleteStored(*fMiscTable, recordId);
    // With no active detail table the lines are deleted here by the head's id, so that none stay
    // behind without a head. With one active this step is skipped.
    if (!DetailActive()) {
      DefaultDatabase(*this).TableDeleteTransactions(DetailTableClass()->create, 0,
                                                     {Variant::Integer(recordId)}, this);
    }
    BaseHeadTable::InternalDelete();
  });
}

}  // namespace brennic
