#include "tables/in/serial_number_tables.h"

#include "db/field/field.h"
#include "db/table_lookup_manager.h"
#include "db/table_open_procedures.h"
#include "db/table_ids.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/in_records.h"
#include "tables/in/stock_tables.h"
#include "vocabulary/enumerations/enumerated_types.h"

namespace brennic {
namespace {

// PERSISTENT: the inventory-transaction origins of invoices (sales invoice, project invoice).
constexpr int32_t kOriginSalesInvoice = 3;
constexpr int32_t kOriginProjectInvoice = 11;

int32_t IntegerOf(const TvqTable& table, const char16_t* name) {
  return table.vqFieldByName(name)->GetAsInteger();
}

void RangeOnSerial(TvqTable& table, const String& itemCode, const String& serialNumber) {
  table.SetIndexNumber(1);
  table.SetRange({Variant::Str(itemCode), Variant::Str(serialNumber)});
}

}  // namespace

TTableInSerialNumber::TTableInSerialNumber() {
  SetTableName(u"INSERIAL.DAT");
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(IDTABLEINSERIALNUMBERS);
}

void TTableInSerialNumber::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

bool TTableInSerialNumber::IsInVoiced(TvqTable& table, const String& itemCode,
                                      const String& serialNumber) {
  RangeOnSerial(table, itemCode, serialNumber);
  int32_t status = 0;
  for (table.Last(); !table.Bof(); table.Prior()) {
    const int32_t linkTo = IntegerOf(table, u"LinkToTable");
    if (linkTo == IDTABLEINTRANSACTIONS) {
      status = IntegerOf(table, u"IntransStatus");
    } else if (status != 0 && linkTo == IDTABLESOPOSTEDLINE) {
      return status == static_cast<int32_t>(TComboBox_INJLineTransferStatus::_cbINJLineOut);
    }
  }
  return false;
}

bool TTableInSerialNumber::OnOpenInvoice(TvqTable& table, int32_t headId, int32_t seq,
                                         const String& itemCode, const String& serialNumber) {
  RangeOnSerial(table, itemCode, serialNumber);
  for (table.First(); !table.Eof(); table.Next()) {
    if (IntegerOf(table, u"LinkToTable") != IDTABLESOLINE) continue;
    if (IntegerOf(table, u"LinkToRecordId") != headId) return true;
    if (IntegerOf(table, u"LinkToLineId") != seq) return true;
  }
  return false;
}

TTableInSerialTransAction::TTableInSerialTransAction() {
  SetTableName(u"INSERLTR.DAT");
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(IDTABLEINSERIALTRANSACTION);
}

TTableInSerialTransAction::~TTableInSerialTransAction() {
  if (fPostedHeads && !(Database() && Database()->Destroying())) delete fPostedHeads;
}

void TTableInSerialTransAction::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

void TTableInSerialTransAction::DoCreateCalcFields() {
  TvqTable::DoCreateCalcFields();
  AddLookupField(u"_InvoiceNumber", u"Reikningsnúmer", ftInteger, 4, nullptr, false, 0, 0);
  AddLookupField(u"_InvoiceNumberType", u"Tegund reiknings", ftInteger, 4, nullptr, false, 35, 0);
}

bool TTableInSerialTransAction::FindPostedHead(int32_t recordId) {
  if (fPostedHeads == nullptr) {
    TvqTable* heads = nullptr;
    try {
      OpenTableById(Database(), heads, IDTABLESOPOSTEDHEAD, u"COMPANY", true);
    } catch (...) {
      delete heads;
      throw;
    }
    ForgetTableVariable(heads);  // this table frees it, not the database's variable list
    fPostedHeads = heads;
  }
  if (!fPostedHeads->Active()) fPostedHeads->Open();
  if (fPostedHeads->IndexNumber() != 0) fPostedHeads->SetIndexNumber(0);
  return fPostedHeads->Findkey({Variant::Integer(recordId)});
}

void TTableInSerialTransAction::SetInvoiceFromPostedHead() {
  vqFieldByName(u"_InvoiceNumber", true)
      ->SetAsInteger(IntegerOf(*fPostedHeads, u"InvoiceNumber"));
  vqFieldByName(u"_InvoiceNumberType", true)
      ->SetAsInteger(IntegerOf(*fPostedHeads, u"TypeOfSalesOrder"));
}

void TTableInSerialTransAction::DoLookupFields() {
  TvqTable::DoLookupFields();
  TvqField* linkToTable = vqFieldByName(u"LinkToTable");
  if (!linkToTable->Active() && !vqFieldByName(u"_InvoiceNumber", true)->Active()) return;
  const int32_t linkedTable = linkToTable->GetAsInteger();
  const int32_t linkedRecord = IntegerOf(*this, u"LinkToRecordId");
  if (linkedTable == IDTABLEINTRANSACTIONS) {
    TTableINTransLookup& transactions = Database()->RegisterLookupTable<TTableINTransLookup>();
    if (transactions.IndexNumber() != 0) transactions.SetIndexNumber(0);
    if (!transactions.Findkey({Variant::Integer(linkedRecord)})) return;
    const int32_t origin = IntegerOf(transactions, u"Origin");
    if (origin != kOriginSalesInvoice && origin != kOriginProjectInvoice) return;
    if (FindPostedHead(IntegerOf(transactions, u"HeadId"))) SetInvoiceFromPostedHead();
  } else if (linkedTable == IDTABLESOPOSTEDLINE) {
    if (FindPostedHead(linkedRecord)) SetInvoiceFromPostedHead();
  }
}

}  // namespace brennic
