#include "tables/in/serial_number_tables.h"

#include "db/field/field.h"
#include "db/table_ids.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/in_records.h"
#include "vocabulary/enumerations/enumerated_types.h"

namespace brennic {
namespace {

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

void TTableInSerialTransAction::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

}  // namespace brennic
