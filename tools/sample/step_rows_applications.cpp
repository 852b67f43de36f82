// A grant application of the blocked member with three payment lines, one paid and booked, one
// paid and one open, so partly paid (status 4), its total the sum of the lines; and a sub-group
// line of the same amount. No step converts them; the upgrade keeps their bytes.
#include "platform/datetime.h"
#include "tools/sample/sample_record.h"
#include "tools/sample/stamped_rows.h"
#include "tools/sample/step_rows.h"

namespace brennic::sample {
namespace {

// RecordIds of their own, after the member fees' 12301 on.
constexpr int32_t kApplication = 12401;
constexpr char16_t kApplicant[] = u"7101";  // the blocked member of the member rows
constexpr char16_t kApplicationFund[] = u"SJ1";
constexpr char16_t kApplicationGrant[] = u"G1";
// PERSISTENT: status 4 "Greidd að hluta"; payment type 0, a payment that the head's total holds.
constexpr int32_t kPartlyPaid = 4, kHeadPayment = 0;
const TDateTime kApplicationsStamped = EncodeDate(2023, 9, 12) + 0.5;

struct ApplicationLine {
  int32_t lineId;
  double amount;
  bool paid, booked;
};
constexpr ApplicationLine kApplicationLines[] = {
    {1, 100, true, true}, {2, 150, true, false}, {3, 50, false, false}};

SampleRecord ApplicationStamped(const char16_t* table, int32_t recordId = 0) {
  return StampedRow(table, kApplicationsStamped, u"Dóra", recordId);
}

}  // namespace

void AppendApplicationStepRows(const String& tableName, RecordImages& rows) {
  if (tableName == u"ORAPHEAD") {
    double total = 0;
    for (const ApplicationLine& line : kApplicationLines) total += line.amount;
    rows.push_back(ApplicationStamped(u"ORAPHEAD", kApplication)
                       .Integer(u"LineCounter", 3)
                       .Text(u"Member", Justified(kApplicant))
                       .Text(u"FundCode", kApplicationFund)
                       .Text(u"Grant", kApplicationGrant)
                       .Text(u"Description", u"Námskeiðsstyrkur")
                       .Integer(u"ApplicationNumber", 1)
                       .Integer(u"Status", kPartlyPaid)
                       .Date(u"ApplicationDate", 2023, 9, 12)
                       .Float(u"TotalAmount", total)
                       .Float(u"ApplicationAmount", total)
                       .Bytes());
  } else if (tableName == u"ORAPLINE") {
    for (const ApplicationLine& line : kApplicationLines) {
      rows.push_back(ApplicationStamped(u"ORAPLINE")
                         .Integer(u"HeadId", kApplication)
                         .Integer(u"SequenceNumber", line.lineId)
                         .Integer(u"LineId", line.lineId)
                         .Text(u"Member", Justified(kApplicant))
                         .Integer(u"TypeOfPayment", kHeadPayment)
                         .Date(u"PaymentDate", 2023, 10, line.lineId)
                         .Float(u"PaymentAmount", line.amount)
                         .Flag(u"PaymentApproved", true)
                         .Flag(u"PaymentPaid", line.paid)
                         .Flag(u"PaymentBooked", line.booked)
                         .Text(u"FundCode", kApplicationFund)
                         .Text(u"Grant", kApplicationGrant)
                         .Bytes());
    }
  } else if (tableName == u"ORAPSUBL") {
    rows.push_back(ApplicationStamped(u"ORAPSUBL")
                       .Integer(u"HeadId", kApplication)
                       .Integer(u"SequenceNumber", 1)
                       .Integer(u"LineId", 1)
                       .Text(u"Member", Justified(kApplicant))
                       .Text(u"ApplSupgroup", u"S1")
                       .Text(u"Description", u"Námskeiðsgjald")
                       .Float(u"Amount", 300)
                       .Bytes());
  }
}

}  // namespace brennic::sample
