// A health-care seller's doctor with a facilities fee, a vehicle and a till's down payment of the
// old company. The fee is a general link row keyed by the doctor and the date from (year first),
// holding a whole percentage as the old releases did; the down payment's receipt text is a memo
// page under it, its payment text one under its payment authorisation. No step converts them.
#include "db/table_ids.h"
#include "foundation/packed_dates.h"
#include "platform/datetime.h"
#include "tools/sample/sample_definitions.h"
#include "tools/sample/sample_record.h"
#include "tools/sample/step_rows.h"

namespace brennic::sample {
namespace {

constexpr int32_t kRowId = 11101;  // RecordId of the doctor, the vehicle and the down payment
constexpr int32_t kDownPaymentAuthorisation = 11102;
constexpr int32_t kDoctorFeeUnit = 19;  // the link unit of doctors' facilities fees
constexpr int32_t kVehicleMemo = 100;
constexpr int32_t kPaymentMemo = 100;
constexpr int32_t kReceiptMemo = 101;
const TDateTime kDoctorStamped = EncodeDate(2023, 11, 6) + 0.5;

SampleRecord DoctorStamped(const char16_t* table) {
  SampleRecord record(SampleTable(table));
  record.TimeStamp(u"RecordCreated", kDoctorStamped)
      .Text(u"RecordCreator", u"Dóra")
      .TimeStamp(u"RecordModified", kDoctorStamped)
      .Text(u"RecordModifier", u"Dóra")
      .Integer(u"RecordId", kRowId);
  return record;
}

}  // namespace

void AppendDoctorVehicleStepRows(const String& tableName, RecordImages& rows) {
  if (tableName == u"ARDOCTOR") {
    rows.push_back(DoctorStamped(u"ARDOCTOR")
                       .Text(u"Number", u"L7")
                       .Text(u"Name", u"Helga læknir")
                       .Text(u"Owner", u"C10")
                       .Integer(u"DoctorType", 1)
                       .Bytes());
  } else if (tableName == u"GELINKS") {
    rows.push_back(DoctorStamped(u"GELINKS")
                       .Integer(u"SystemUnit", kDoctorFeeUnit)
                       .Text(u"KeyFrom", u"L7")
                       .Text(u"KeyTo", u"20230101")
                       .Integer(u"FromTag", 3)
                       .Integer(u"ToTag", static_cast<int32_t>(PackDateRec(2023, 1, 1)))
                       .Float(u"DoubleTag", 10)
                       .Bytes());
  } else if (tableName == u"ARVEHICL") {
    rows.push_back(DoctorStamped(u"ARVEHICL")
                       .Integer(u"VehicleType", 1)
                       .Integer(u"TransactionNumber", 1)
                       .Text(u"Customer", u"         C10")
                       .Text(u"CustomerName", u"Útgerðin hf.")
                       .Text(u"ZipCode", u"600")
                       .Date(u"RegistrationDate", 2021, 5, 14)
                       .Bytes());
  } else if (tableName == u"ARDPAYM") {
    rows.push_back(DoctorStamped(u"ARDPAYM")
                       .Text(u"CustomerNumber", u"         C10")
                       .Date(u"TransactionDate", 2023, 11, 6)
                       .Float(u"Amount", 5000)
                       .Integer(u"PaymentTypeid", 98)
                       .Integer(u"PaymentsClaimsRecordId", kDownPaymentAuthorisation)
                       .Text(u"Reference", u"Innborgun")
                       .Integer(u"TillNumber", 1)
                       .Bytes());
  } else if (tableName == u"GEMEMO") {
    rows.push_back(OldMemoPage(IDTABLEARARVEHICLE, kRowId, kVehicleMemo, "Vetrardekk\r\n"));
    rows.push_back(OldMemoPage(IDTABLEARDOWNPAYMENTS, kRowId, kReceiptMemo,
                               "<receipt>5000 kr.</receipt>"));
    rows.push_back(OldMemoPage(IDTABLESOPAYMENTAUTHORISATIONS, kDownPaymentAuthorisation,
                               kPaymentMemo, "<payment>5000 kr.</payment>"));
  }
}

}  // namespace brennic::sample
