// An inspection station's rows of the old company: a vehicle with its comments and a link under
// its number, a licence plate with its two texts and its mileage row, two remark codes, an
// inspection of the vehicle with two remarks and its memo, the appointment it came from, and one
// row in each of the small sales tables. No step converts them.
#include "db/table_ids.h"
#include "platform/datetime.h"
#include "tools/sample/sample_definitions.h"
#include "tools/sample/sample_record.h"
#include "tools/sample/step_rows.h"

namespace brennic::sample {
namespace {

// RecordIds of the rows, apart from every other group's.
constexpr int32_t kVehicle = 13401;
// Besides being the plate's own RecordId, this is the HeadRecordId of its mileage row and the
// record that its two memo pages belong to, so all of them move together when it changes.
constexpr int32_t kPlate = 13402;
constexpr int32_t kInspection = 13403;
// The second code row takes kFirstCode + 1, that is 13405, which is why the next constant is
// 13406. Do not give 13405 to another row.
constexpr int32_t kFirstCode = 13404;
constexpr int32_t kAppointment = 13406;
// Shared by the claim, margin, salesperson's warehouse, customer and forecast rows. They can share
// it because each lies in a different table; a second row in one of those tables needs an id of
// its own.
constexpr int32_t kSmallRow = 13407;
// Kept apart from kSmallRow because the plan's payment line points back to it through HeadId.
constexpr int32_t kPaymentPlan = 13408;
constexpr int32_t kLinkRow = 13409;
constexpr int32_t kMilageRow = 13410;

constexpr int32_t kVehicleComments = 101;
// Both texts of the plate have the same table id and record id, so this number and kPlateSalesHead
// are what keep their pages apart. The vehicle and the inspection can both use 101 because their
// table ids differ.
constexpr int32_t kPlateText = 100;
constexpr int32_t kPlateSalesHead = 300;
constexpr int32_t kInspectionMemo = 101;
constexpr int32_t kMilageSequence = 500;
constexpr int32_t kLinkUnit = 1;
// The fraction is a part of a day: 0.375 * 24 = 9, so the stamp is 09:00 on 12 February 2024. The
// plate's transaction and the appointment's two times use it as well, and the inspection is dated
// the same day.
const TDateTime kInspectionStamped = EncodeDate(2024, 2, 12) + 0.375;

// Starts a row of the given table with its stamps filled in and hands the record back unfinished.
// The callers chain the table's own fields onto it and end with Bytes(), which gives the image
// that goes into the list.
SampleRecord InspectionStamped(const char16_t* table, int32_t recordId) {
  SampleRecord record(SampleTable(table));
  record.TimeStamp(u"RecordCreated", kInspectionStamped)
      .Text(u"RecordCreator", u"Bragi")
      .TimeStamp(u"RecordModified", kInspectionStamped)
      .Text(u"RecordModifier", u"Bragi");
  // Zero means that the row gets no RecordId here. The inspection's remarks and the payment line
  // pass it, as they are found by HeadId and SequenceNumber instead.
  if (recordId != 0) record.Integer(u"RecordId", recordId);
  return record;
}

// Compares the whole table name and adds nothing for a name it does not know, so the caller can
// pass it any table.
void AppendVehicleRows(const String& tableName, RecordImages& rows) {
  if (tableName == u"SOVEHICL") {
    rows.push_back(InspectionStamped(u"SOVEHICL", kVehicle)
                       .Text(u"VehicleNumber", u"AB123")
                       .Text(u"VehicleType", u"Toyota Corolla")
                       .Text(u"VehicleCategory", u"M1")
                       .Text(u"Color", u"Rauður")
                       .Text(u"ModelYear", u"2019")
                       .Date(u"FirstRegistrationDate", 2019, 4, 2)
                       .Bytes());
  } else if (tableName == u"SOVELICP") {
    rows.push_back(InspectionStamped(u"SOVELICP", kPlate)
                       .Text(u"VehicleNumber", u"AB123")
                       .Text(u"Regno", u"AB123")
                       .TimeStamp(u"TransactionDate", kInspectionStamped)
                       .Text(u"ActionCode", u"3")
                       .Text(u"PlateType", u"1")
                       .Integer(u"PlateCount", 2)
                       .Bytes());
  } else if (tableName == u"GELINKS") {
    // The link joins its two ends by text, not by record id: KeyFrom holds the vehicle number
    // AB123, so changing that number in the vehicle row means changing it here too. It spells
    // SOVEHICLE in full, unlike the eight-letter table name SOVEHICL.
    rows.push_back(InspectionStamped(u"GELINKS", kLinkRow)
                       .Integer(u"SystemUnit", kLinkUnit)
                       .Text(u"KeyFrom", u"SOVEHICLE->AB123")
                       .Text(u"KeyTo", u"SOHEAD 4711")
                       .Bytes());
  } else if (tableName == u"GEMISC") {
    // This table is shared between kinds of record, so the row needs both the table id and the
    // plate's record id to find its owner. Its value, 120000, is the same as the OdoMeter of the
    // inspection below.
    rows.push_back(InspectionStamped(u"GEMISC", kMilageRow)
                       .Integer(u"TableId", IDTABLESOVEHICLELICENCEPLATES)
                       .Integer(u"HeadRecordId", kPlate)
                       .Integer(u"SequenceNumber", kMilageSequence)
                       .Integer(u"TheInteger", 120000)
                       .Bytes());
  }
}

void AppendInspectionRows(const String& tableName, RecordImages& rows) {
  if (tableName == u"SOVECODE") {
    // The AllowValue flags name the values a remark with this code may have. K1 has all three set,
    // and its remark below uses 1.
    rows.push_back(InspectionStamped(u"SOVECODE", kFirstCode)
                       .Text(u"Code", u"K1")
                       .Text(u"DescriptionNew", u"Hemlar")
                       .Text(u"Section", u"5.1")
                       .Flag(u"AllowValue1", true)
                       .Flag(u"AllowValue2", true)
                       .Flag(u"AllowValue3", true)
                       .Bytes());
    // AllowValue2 is left unset here, so K2 differs from K1 in what it allows. Its remark uses 3,
    // which is flagged; changing that remark to 2 would contradict this row.
    rows.push_back(InspectionStamped(u"SOVECODE", kFirstCode + 1)
                       .Text(u"Code", u"K2")
                       .Text(u"DescriptionNew", u"Ljós")
                       .Text(u"Section", u"4.1")
                       .Flag(u"AllowValue1", true)
                       .Flag(u"AllowValue3", true)
                       .Bytes());
  } else if (tableName == u"SOVEINHE") {
    // LineCounter is written by hand and has to match the number of SOVEINLI rows below, now 2.
    // AppointmentId is the RecordId of the SOVEINAP row.
    rows.push_back(InspectionStamped(u"SOVEINHE", kInspection)
                       .Integer(u"LineCounter", 2)
                       .Text(u"VehicleNumber", u"AB123")
                       .Date(u"InspectionDate", 2024, 2, 12)
                       .Text(u"StationType", u"S")
                       .Integer(u"AppointmentId", kAppointment)
                       .Integer(u"OdoMeter", 120000)
                       .Bytes());
  } else if (tableName == u"SOVEINLI") {
    // HeadId ties the remark to the inspection, and SequenceNumber, counted from 1, orders it
    // among the inspection's remarks.
    rows.push_back(InspectionStamped(u"SOVEINLI", 0)
                       .Integer(u"HeadId", kInspection)
                       .Integer(u"SequenceNumber", 1)
                       .Text(u"InspectionCode", u"K1")
                       .Integer(u"InspectionValue", 1)
                       .Bytes());
    rows.push_back(InspectionStamped(u"SOVEINLI", 0)
                       .Integer(u"HeadId", kInspection)
                       .Integer(u"SequenceNumber", 2)
                       .Text(u"InspectionCode", u"K2")
                       .Integer(u"InspectionValue", 3)
                       .Bytes());
  } else if (tableName == u"SOVEINAP") {
    rows.push_back(InspectionStamped(u"SOVEINAP", kAppointment)
                       .Text(u"VehicleNumber", u"AB123")
                       .TimeStamp(u"ArriveTime", kInspectionStamped)
                       .TimeStamp(u"AppointmentTime", kInspectionStamped)
                       .Integer(u"Priority", 2)
                       .Bytes());
  }
}

void AppendSmallSalesRows(const String& tableName, RecordImages& rows) {
  if (tableName == u"SOCLAIM") {
    rows.push_back(InspectionStamped(u"SOCLAIM", kSmallRow)
                       .Integer(u"HeadId", 4711)
                       .Date(u"ClaimDate", 2024, 2, 12)
                       .Date(u"DateDue", 2024, 3, 1)
                       .Text(u"Description", u"Skoðunargjald")
                       .Float(u"Amount", 14900)
                       .Bytes());
  } else if (tableName == u"SOMINMRA") {
    rows.push_back(InspectionStamped(u"SOMINMRA", kSmallRow)
                       .Text(u"SalesPerson", u"S1")
                       .Integer(u"ItemPriceType", 1)
                       .Text(u"ItemGroup", u"G1")
                       .Float(u"MarginRatioPercent", 12.5)
                       .Date(u"ToDate", 2024, 12, 31)
                       .Bytes());
  } else if (tableName == u"SOSPERWH") {
    rows.push_back(InspectionStamped(u"SOSPERWH", kSmallRow)
                       .Text(u"SalesPerson", u"S1")
                       .Text(u"Warehouse", u"AÐAL")
                       .Bytes());
  } else if (tableName == u"SOPPLANH") {
    // The payer is padded on the left to 12 characters: nine spaces and then C10.
    rows.push_back(InspectionStamped(u"SOPPLANH", kPaymentPlan)
                       .Text(u"Invoice", u"4711")
                       .Text(u"Description", u"Greiðsludreifing")
                       .Float(u"TotalInvoiceAmount", 30000)
                       .Text(u"Payer", u"         C10")
                       .Bytes());
  } else if (tableName == u"SOPPLANL") {
    // This payment covers 15000 of the plan's total of 30000.
    rows.push_back(InspectionStamped(u"SOPPLANL", 0)
                       .Integer(u"HeadId", kPaymentPlan)
                       .Integer(u"SequenceNumber", 1)
                       .Date(u"PaymentDate", 2024, 3, 1)
                       .Float(u"Amount", 15000)
                       .Bytes());
  } else if (tableName == u"SOCUSTC") {
    rows.push_back(InspectionStamped(u"SOCUSTC", kSmallRow)
                       .Text(u"CustNumber", u"87032110")
                       .Text(u"Description", u"Fólksbílar")
                       .Bytes());
  } else if (tableName == u"SOFORCST") {
    rows.push_back(InspectionStamped(u"SOFORCST", kSmallRow)
                       .Text(u"ItemCode", u"V100")
                       .Text(u"Warehouse", u"AÐAL")
                       .Float(u"SalesForecastJanuary", 40)
                       .Float(u"SalesForecastFebruary", 35)
                       .Float(u"Multiplier", 1)
                       .Bytes());
  }
}

}  // namespace

// Called with one table name at a time. The three helpers and the memo branch test different
// names, so a call adds the rows of one table at most and the order of the helpers does not
// matter. Rows are appended, so what the list already holds stays.
void AppendVehicleInspectionStepRows(const String& tableName, RecordImages& rows) {
  AppendVehicleRows(tableName, rows);
  AppendInspectionRows(tableName, rows);
  AppendSmallSalesRows(tableName, rows);
  // The pages are tied to their owners by table id, record id and memo number, so these arguments
  // must agree with the rows added above. The texts are narrow strings, written without accented
  // letters.
  if (tableName == u"GEMEMO") {
    rows.push_back(OldMemoPage(IDTABLESOVEHICLE, kVehicle, kVehicleComments, "Ryd i silsum\r\n"));
    rows.push_back(OldMemoPage(IDTABLESOVEHICLELICENCEPLATES, kPlate, kPlateText,
                               "Plata i geymslu\r\n"));
    rows.push_back(OldMemoPage(IDTABLESOVEHICLELICENCEPLATES, kPlate, kPlateSalesHead, "4711\r\n"));
    rows.push_back(OldMemoPage(IDTABLESOVEHICLEINSPECTIONHEAD, kInspection, kInspectionMemo,
                               "Endurskodun ekki naudsynleg\r\n"));
  }
}

}  // namespace brennic::sample
