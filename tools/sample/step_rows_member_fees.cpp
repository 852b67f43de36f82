// The blocked member's fee agreement under a subscription with two issues, and the member's
// lottery ticket with a draw and the ticket's charge in it. No step converts them; the upgrade
// keeps their bytes.
#include "platform/datetime.h"
#include "tools/sample/sample_record.h"
#include "tools/sample/stamped_rows.h"
#include "tools/sample/step_rows.h"

namespace brennic::sample {
namespace {

// RecordIds of their own, after the elections' 12101 on.
constexpr int32_t kFeeAgreement = 12301, kFeeHead = 12302, kFirstIssue = 12303,
                  kSecondIssue = 12304, kTicket = 12305, kDraw = 12306, kTicketCharge = 12307;
// Held without padding; the agreement, ticket and charge rows each pass it through Justified
// before writing it to Member.
constexpr char16_t kFeeMember[] = u"7101";  // the blocked member of the member rows
// The agreement row stores its own copy of the name, so this text has to match the Name of member
// 7101 in the ARCUST rows.
constexpr char16_t kFeeMemberName[] = u"Lokaður Félagi";
// Joins the agreement, the subscription head and both issues; a change made here reaches all four
// rows.
constexpr char16_t kFeeHeadNumber[] = u"FB";
constexpr char16_t kTicketNumber[] = u"M100";
constexpr char16_t kDrawId[] = u"202403A";
// PERSISTENT: a member pays (PayerType 11), monthly (RateIntervalType 1); a charge
// (TransactionType 0).
constexpr int32_t kPayerIsMember = 11, kMonthly = 1, kCharge = 0;
// The 0.5 is half a day, so the stamp is noon on 2 October 2023, a day after the agreement and the
// ticket begin.
const TDateTime kFeesStamped = EncodeDate(2023, 10, 2) + 0.5;

SampleRecord FeeStamped(const char16_t* table, int32_t recordId) {
  return StampedRow(table, kFeesStamped, u"Dóra", recordId);
}

// The year is fixed at 2024 and month sets only IssueDate, so the caller keeps it in step with the
// issue text: u"202402" with 2 gives 1 February 2024.
std::vector<uint8_t> Issue(int32_t recordId, const char16_t* issue, int month) {
  return FeeStamped(u"ORFEEHIS", recordId)
      .Text(u"FeeHeadNumber", kFeeHeadNumber)
      .Text(u"Issue", issue)
      .Float(u"UnitPrice", 1500)
      .Date(u"IssueDate", 2024, month, 1)
      .Bytes();
}

}  // namespace

// Adds to rows without clearing them, and a table name not listed here adds nothing. ORMEMFEE also
// gets a row with RecordId 1 from the person rows, so the ids here have to stay clear of that one.
void AppendMemberFeeStepRows(const String& tableName, RecordImages& rows) {
  if (tableName == u"ORMEMFEE") {
    // BatchKey repeats the value of kFeeAgreement as text, so the two change together.
    rows.push_back(FeeStamped(u"ORMEMFEE", kFeeAgreement)
                       .Text(u"Member", Justified(kFeeMember))
                       .Date(u"DateFrom", 2023, 10, 1)
                       .Text(u"Description", u"Félagsblaðið")
                       .Float(u"RateSplit", 1)
                       .Float(u"RateMonth", 1)
                       .Float(u"RateIntervalType", kMonthly)
                       .Float(u"Amount", 1500)
                       .Text(u"FeeHeadNumber", kFeeHeadNumber)
                       .Integer(u"PayerType", kPayerIsMember)
                       .Text(u"BatchKey", u"12301")
                       .Text(u"MemberName", kFeeMemberName)
                       .Text(u"LotteryTicket", kTicketNumber)
                       .Bytes());
  } else if (tableName == u"ORFEEHEA") {
    // IssueLast and IssueNext name the two issues written under ORFEEHIS, January and February
    // 2024.
    rows.push_back(FeeStamped(u"ORFEEHEA", kFeeHead)
                       .Text(u"Number", kFeeHeadNumber)
                       .Text(u"Name", u"Félagsblaðið")
                       .Text(u"IssueLast", u"202401")
                       .Text(u"IssueNext", u"202402")
                       .Bytes());
  } else if (tableName == u"ORFEEHIS") {
    rows.push_back(Issue(kFirstIssue, u"202401", 1));
    rows.push_back(Issue(kSecondIssue, u"202402", 2));
  } else if (tableName == u"ORLOTTIC") {
    rows.push_back(FeeStamped(u"ORLOTTIC", kTicket)
                       .Text(u"LotteryTicket", kTicketNumber)
                       .Text(u"Description", u"Happdrættismiði")
                       .Text(u"Member", Justified(kFeeMember))
                       .Date(u"DateFrom", 2023, 10, 1)
                       .Bytes());
  } else if (tableName == u"ORLTDRAW") {
    // DrawDate is written as a float: EncodeDate gives a whole day count, so it carries no time of
    // day.
    rows.push_back(FeeStamped(u"ORLTDRAW", kDraw)
                       .Text(u"LotteryDrawId", kDrawId)
                       .Text(u"Description", u"Marsdráttur")
                       .Float(u"DrawDate", EncodeDate(2024, 3, 28))
                       .Bytes());
  } else if (tableName == u"ORLTTRAN") {
    // Joined to the ticket by LotteryTicket and to the draw by LotteryDrawId; its date, 1 March,
    // falls before the draw on 28 March.
    rows.push_back(FeeStamped(u"ORLTTRAN", kTicketCharge)
                       .Date(u"TransactionDate", 2024, 3, 1)
                       .Integer(u"TransactionType", kCharge)
                       .Text(u"LotteryTicket", kTicketNumber)
                       .Text(u"Member", Justified(kFeeMember))
                       .Float(u"Amount", 2000)
                       .Text(u"LotteryDrawId", kDrawId)
                       .Bytes());
  }
}

}  // namespace brennic::sample
