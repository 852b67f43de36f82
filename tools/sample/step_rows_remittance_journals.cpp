// The union company's posted dues-remittance journals with the receivables transactions of their
// claims (origin 18, head id the batch number) and the settlements of the paid ones, the bank
// transfer and payment batch line that paid the November money on to the union, the posted member
// payment head and bank transfer setup of the December report; the member-management module's
// members, groups, group lines and days off, payment journals open and posted, funds with their
// codes and ledger setup, points and allergies; and the employer reports as imported documents
// linked to their journals. No step converts any of them: the upgrade keeps their bytes.
#include "tools/sample/remittance_journal_rows.h"

#include "companydb/default_database.h"
#include "platform/datetime.h"
#include "platform/exception.h"
#include "platform/numbers.h"
#include "records/base/scope_guards.h"
#include "tables/or/imported_remittance_store.h"
#include "tables/table_classes.h"
#include "tools/sample/sample_companies.h"
#include "tools/sample/sample_record.h"
#include "tools/sample/stamped_rows.h"

namespace brennic::sample {
// Named, so that its helpers meet no neighbour's in a unity batch.
namespace remittance_rows {
namespace {

// A TDateTime counts days, so the fraction is the time of day: 0.5 is noon, and the 0.375 of the
// reports' arrival below is 09:00. Arrival must stay the earlier of the two.
const TDateTime kRemittancePosted = EncodeDate(2024, 1, 8) + 0.5;
// The reports were read in the morning of the posting day.
const TDateTime kReportsArrived = EncodeDate(2024, 1, 8) + 0.375;
constexpr char16_t kRemittanceClerk[] = u"Sigga";
// The union's company code, written to the journal heads and to each employee row of the stored
// reports. FundLedgerSetup and TransferSetups spell the same code out as a literal, so a change
// here has to be made there too.
constexpr char16_t kRemittanceUnion[] = u"SKILA";
// An integer in the journal heads and a string in the stored reports. PaymentHeads writes the same
// workplace as the literal text 3, justified, in its from and to columns.
constexpr int32_t kRemittanceWorkplace = 3;
// Marks the claims in ARTRANS and their settlements in ARSETTLE as coming from remittance
// journals. Both tables must carry the same value, so both take it from here.
constexpr int32_t kReportOrigin = 18;

// Every row of this part starts here, so the rows share one clerk and one posting time. The record
// id is left out for the line tables ORPJLINE, GEPAYBAL, MEPLINE, MEPPLINE and MEGDLINE, whose
// rows are placed by HeadId and SequenceNumber instead.
SampleRecord RemittanceStamped(const char16_t* table, int32_t recordId = 0) {
  return StampedRow(table, kRemittancePosted, kRemittanceClerk, recordId);
}

// One posted journal, the source of both its head and its lines. A journal has two numbers that
// must not be mixed up: recordId is what ORPJLINE names as HeadId, while batchId is what the bank
// transfer link, the report links and the claims of the first two journals name.
struct PostedJournal {
  int32_t recordId, batchId, createType;
  Day from, to;
  double total;
  const char16_t* reference;
  int32_t originRecord;  // the imported report a journal of create type 5 was made from
};
// The totals agree with rows elsewhere. The first is its three claims of 10000, the second its two
// of 9000, and the last is the December report, 2 employees with 4000 + 2250 each, which makes
// 12500. The third journal takes back the second with the same period and the opposite sign, and
// has no claims of its own. Change a total only together with kClaims and kSampleReports.
constexpr PostedJournal kPostedJournals[] = {
    {1, kPartlySettledJournal, 0, {2023, 11, 1}, {2023, 11, 30}, 30000, u"SK-1101", 0},
    {2, kSettledJournal, 0, {2023, 10, 1}, {2023, 10, 31}, 18000, u"SK-1001", 0},
    {3, kReversingJournal, 0, {2023, 10, 1}, {2023, 10, 31}, -18000, u"SK-1001B", 0},
    {4, kReportJournal, 5, {2023, 12, 1}, {2023, 12, 31}, 12500, u"4711", kDecemberReportHead},
};

void PostedHeads(RecordImages& rows) {
  for (const PostedJournal& j : kPostedJournals) {
    // The journal date is the last day of the period, while the booking date is the fixed posting
    // day. For the first journal that gives 30 November 2023 against 8 January 2024.
    rows.push_back(RemittanceStamped(u"ORPJHEAD", j.recordId)
                       .Integer(u"BatchId", j.batchId)
                       .Integer(u"JournalCreateType", j.createType)
                       .Date(u"JournalDate", j.to.year, j.to.month, j.to.day)
                       .Date(u"DateFrom", j.from.year, j.from.month, j.from.day)
                       .Date(u"DateTo", j.to.year, j.to.month, j.to.day)
                       .Text(u"Customer", Justified(kRemittanceEmployer))
                       .Integer(u"WorkplaceId", kRemittanceWorkplace)
                       .Text(u"MembershipCompany", kRemittanceUnion)
                       .Text(u"Reference", j.reference)
                       .Float(u"TotalAmount", j.total)
                       .Text(u"CustomerName", u"Fiskvinnslan hf.")
                       .Text(u"FundId1", u"FELAG")
                       .Text(u"FundHeadText1", u"Félagsgjald")
                       .Text(u"FundId2", u"SJUKRA")
                       .Text(u"FundHeadText2", u"Sjúkrasjóður")
                       .Integer(u"OriginRecordID", j.originRecord)
                       .Date(u"BookingDate", 2024, 1, 8)
                       .Text(u"Group1", u"DEILD")
                       .Bytes());
  }
}

// Two members' remittances on each journal, the reversal's with the signs turned.
void PostedLines(RecordImages& rows) {
  // Each member's share of the journal total per fund. Because the shares are multiplied by the
  // signed total, the reversing journal needs no branch of its own: its first line gets -18000 *
  // 0.6 = -10800 for fund 1.
  const struct {
    const char16_t* member;
    double fund1, fund2;
  } members[] = {{u"7201", 0.6, 0.4}, {u"7202", 0.3, 0.2}};
  for (const PostedJournal& j : kPostedJournals) {
    int32_t sequence = 0;
    for (const auto& m : members) {
      ++sequence;
      // LineId is built from the head so that it stays unique across journals: the second member
      // on journal 2 gets 100 * 2 + 2 = 202. This holds while a journal has fewer than 100 lines.
      // SequenceNumber runs 10000, 20000 and starts again for each journal.
      rows.push_back(RemittanceStamped(u"ORPJLINE")
                         .Integer(u"HeadId", j.recordId)
                         .Integer(u"SequenceNumber", 10000 * sequence)
                         .Integer(u"LineId", 100 * j.recordId + sequence)
                         .Date(u"JournalDate", j.to.year, j.to.month, j.to.day)
                         .Text(u"Supporter", Justified(m.member))
                         .Float(u"Fund1Amount", j.total * m.fund1)
                         .Float(u"Fund2Amount", j.total * m.fund2)
                         .Float(u"JobRatio", 100)
                         .Text(u"SubGroup1", u"A")
                         .Date(u"DateFrom", j.from.year, j.from.month, j.from.day)
                         .Date(u"DateTo", j.to.year, j.to.month, j.to.day)
                         .Bytes());
    }
  }
}

// The settlements that paid the claims, by their ids.
constexpr int32_t kFirstPayment = 9311;
constexpr int32_t kSecondPayment = 9312;

// One receivables claim. In the rows below, settledType is 2 when settled equals amount, 1 when
// only part is paid and 0 when nothing is; settledId names a settlement only for the fully paid
// ones and is 0 otherwise. The headId is the journal's batch number, except for the report
// journal's claim, which carries the report's reference number.
struct Claim {
  int32_t recordId, headId;
  double sequence, amount, settled;
  int32_t settledType, claimStatus, settledId;
  const char16_t *voucher, *reference;
};
// The partly settled journal's three claims (2, 2, 1 in key order), the settled journal's two
// (2, 2) and the report journal's one, under the report's number.
constexpr Claim kClaims[] = {
    {9211, kPartlySettledJournal, 0, 10000, 10000, 2, 2, kFirstPayment, u"SK-9201", u"SK-1101"},
    {9212, kPartlySettledJournal, 1, 10000, 10000, 2, 1, kSecondPayment, u"SK-9201", u"SK-1101"},
    {9213, kPartlySettledJournal, 2, 10000, 4000, 1, 2, 0, u"SK-9201", u"SK-1101"},
    {9221, kSettledJournal, 0, 9000, 9000, 2, 2, kFirstPayment, u"SK-9202", u"SK-1001"},
    {9222, kSettledJournal, 1, 9000, 9000, 2, 2, kSecondPayment, u"SK-9202", u"SK-1001"},
    {9241, kRemittanceReportReference, 0, 12500, 0, 0, 1, 0, u"SK-9204", u"4711"},
};

void Claims(RecordImages& rows) {
  for (const Claim& c : kClaims) {
    // The report's claim is recognised by its head id, since it has no flag of its own. It is
    // dated the posting day, 8 January, and the others 5 January.
    const bool report = c.headId == kRemittanceReportReference;
    // The amounts are in ISK at exchange rate 1, so the currency columns repeat the plain ones. A
    // claim in another currency would need separate figures for CurAmount and SettleCurAmount.
    rows.push_back(RemittanceStamped(u"ARTRANS", c.recordId)
                       .Integer(u"Origin", kReportOrigin)
                       .Integer(u"HeadId", c.headId)
                       .Float(u"SequenceNumber", c.sequence)
                       .Text(u"Customer", Justified(kRemittanceEmployer))
                       .Date(u"JournalDate", 2024, 1, report ? 8 : 5)
                       .Text(u"Voucher", Justified(c.voucher))
                       .Text(u"Text", u"Skilagrein")
                       .Text(u"Reference", c.reference)
                       .Date(u"DueDate", 2024, 1, 20)
                       .Float(u"Amount", c.amount)
                       .Float(u"InputAmount", c.amount)
                       .Float(u"ABSAmount", c.amount)
                       .Text(u"CurrencyCode", u"ISK")
                       .Float(u"Exchange", 1)
                       .Float(u"CurAmount", c.amount)
                       .Float(u"SettleAmount", c.settled)
                       .Float(u"SettleCurAmount", c.settled)
                       .Integer(u"SettledType", c.settledType)
                       .Integer(u"SettledId", c.settledId)
                       .Integer(u"ClaimStatus", c.claimStatus)
                       .Integer(u"ARRecordType", 2)
                       .Bytes());
  }
}

// Each payment covers one claim from each of two journals, so its amount must equal their sum:
// 9311 pays claims 9211 and 9221, 10000 + 9000 = 19000, and 9312 pays 9212 and 9222 likewise. The
// 4000 paid on claim 9213 belongs to neither, as that claim has settledId 0.
void Settlements(RecordImages& rows) {
  const struct {
    int32_t recordId, settlementId;
    Day day;
    double amount;
  } settlements[] = {{9331, kFirstPayment, {2023, 12, 10}, 19000},
                     {9332, kSecondPayment, {2023, 12, 15}, 19000}};
  for (const auto& s : settlements) {
    rows.push_back(RemittanceStamped(u"ARSETTLE", s.recordId)
                       .Integer(u"SettlementId", s.settlementId)
                       .Float(u"SettlementAmount", s.amount)
                       .Float(u"SettlementCurAmount", s.amount)
                       .Integer(u"OriginId", kReportOrigin)
                       .Text(u"Customer", Justified(kRemittanceEmployer))
                       .Date(u"JournalDate", s.day.year, s.day.month, s.day.day)
                       .Text(u"CurrencyCode", u"ISK")
                       .Bytes());
  }
}

// The November money went on to the union by bank transfer 9401, through payment batch line
// 9411 (paid 20.12.2023).
constexpr int32_t kUnionTransfer = 9401;
constexpr int32_t kUnionPaymentLine = 9411;

// First step of the trail from a journal to the money paid on. This row ties the partly settled
// journal to the union transfer, PaymentLineLinks ties the transfer to a payment batch line, and
// PaymentLines holds that line. The steps join by kUnionTransfer and kUnionPaymentLine, so the
// trail breaks if one row uses another id.
void BankTransferLinks(RecordImages& rows) {
  rows.push_back(RemittanceStamped(u"ORBALINK", 9421)
                     .Integer(u"BankTransRecordId", kUnionTransfer)
                     .Integer(u"JournalBatchID", kPartlySettledJournal)
                     .Text(u"JournalFundCode", u"FELAG")
                     .Bytes());
}

void PaymentLineLinks(RecordImages& rows) {
  // The 24000 is what has been settled on the journal's claims so far, 10000 + 10000 + 4000, and
  // not its total of 30000. PaymentLines repeats the amount.
  rows.push_back(RemittanceStamped(u"GEPAYLNK", 9431)
                     .Integer(u"BatchType", 0)
                     .Integer(u"SourceID", kUnionTransfer)
                     .Integer(u"PaymentBatchLineID", kUnionPaymentLine)
                     .Float(u"Amount", 24000)
                     .Bytes());
}

void PaymentLines(RecordImages& rows) {
  // The link row finds this line by LineId; the row is written without a record id, and 9441 is
  // the batch head it belongs to.
  rows.push_back(RemittanceStamped(u"GEPAYBAL")
                     .Integer(u"HeadId", 9441)
                     .Integer(u"SequenceNumber", 1)
                     .Integer(u"LineId", kUnionPaymentLine)
                     .Float(u"Amount", 24000)
                     .Text(u"SSNumber", u"6901694229")
                     .Text(u"BankCode", u"0111")
                     .Text(u"BankAccGroup", u"26")
                     .Text(u"BankAccount", u"012345")
                     .Integer(u"Status", 2)
                     .Date(u"PaymentDate", 2023, 12, 20)
                     .Text(u"Reference", u"SK-1101")
                     .Text(u"Description", u"Félagsgjöld nóvember")
                     .Bytes());
}

// The December report's member payment journal, posted, and the bank transfer setup that paid
// it (05.01.2024).
constexpr int32_t kReportPaymentHead = 9501;

// Writes the head for both the open and the posted table, which share their columns. The table
// name decides which of the two journals is written.
void PaymentHeads(const char16_t* table, RecordImages& rows) {
  // The String on the right makes this a comparison of text. Two bare char16_t pointers would be
  // compared by address, which says nothing reliable about equal names.
  const bool posted = table == String(u"MEPPHEAD");
  // The open head's id 9511 is repeated in OpenPaymentLines and OpenPaymentExtraLines, so change
  // all three together. The posted head uses kReportPaymentHead, which its lines and the transfer
  // setup refer to as well.
  rows.push_back(RemittanceStamped(table, posted ? kReportPaymentHead : 9511)
                     .Text(u"Customer", Justified(kRemittanceEmployer))
                     .Text(u"Description", posted ? u"Skilagrein desember" : u"Skilagrein janúar")
                     .Text(u"WorkplaceIdFrom", Justified(u"3"))
                     .Text(u"WorkplaceIdTo", Justified(u"3"))
                     .Integer(u"ThePeriodId", posted ? 202312 : 202401)
                     .Text(u"JournalFixedSeqNumber",
                           posted ? IntToStr(kRemittanceReportReference) : String(u"4712"))
                     .Integer(u"JournalStatus", posted ? 2 : 0)
                     .Float(u"TotalAmount", 12500)
                     .Date(u"DateReceived", 2024, 1, 8)
                     .Date(u"DateFrom", 2023, 12, 1)
                     .Date(u"DateTo", 2023, 12, 31)
                     .Text(u"FixedMonth", u"12")
                     .Text(u"FixedYear", u"2023")
                     .Integer(u"JournalCreateType", 5)
                     .Flag(u"HasBeenUpdated", posted)
                     .Bytes());
}

void PaymentLinesOf(const char16_t* table, int32_t headId, RecordImages& rows) {
  int32_t sequence = 0;
  for (const char16_t* member : {u"7201", u"7202"}) {
    ++sequence;
    rows.push_back(RemittanceStamped(table)
                       .Integer(u"HeadId", headId)
                       .Integer(u"SequenceNumber", sequence)
                       .Integer(u"LineFixedSeqNumber", sequence)
                       .Text(u"MemberNumber", Justified(member))
                       .Text(u"MemberName", sequence == 1 ? u"Jón Jónsson" : u"Anna Árnadóttir")
                       .Bytes());
  }
}

// Record ids that tie the member-management rows together. Funds, GroupTypes and GroupHeads write
// the rows that own them; the other functions only refer to them.
constexpr int32_t kUnionFund = 9521;
constexpr int32_t kUnionGroupType = 9531;
constexpr int32_t kUnionGroup = kRemittanceMemberGroup;

void PaymentExtraLinesOf(const char16_t* table, int32_t headId, RecordImages& rows) {
  rows.push_back(RemittanceStamped(table, headId + 50)
                     .Integer(u"JournalHeadId", headId)
                     .Integer(u"JournalFixedLineId", 1)
                     .Integer(u"FundRecordId", kUnionFund)
                     .Integer(u"GroupTypeRecordId", kUnionGroupType)
                     .Text(u"GroupNumber", u"D1")
                     .Float(u"Amount", 7500)
                     .Integer(u"FundType", 1)
                     .Bytes());
}

// The numbers 7201 and 7202 are the ones used by the journal lines, group lines, points and
// allergies. The ssNumber values are also how the reports identify the two employees, so they must
// agree with the lists in ReportToStore and SampleRemittanceReportText.
void Members(RecordImages& rows) {
  const struct {
    int32_t recordId;
    const char16_t *number, *name, *ssNumber;
  } members[] = {{9551, u"7201", u"Jón Jónsson", u"0101802989"},
                 {9552, u"7202", u"Anna Árnadóttir", u"0202852979"}};
  for (const auto& m : members) {
    // The member number is stored in two forms: right-justified in Number and as typed in
    // MemberShipNumber.
    rows.push_back(RemittanceStamped(u"MEMEMBER", m.recordId)
                       .Text(u"Number", Justified(m.number))
                       .Text(u"Name", m.name)
                       .Text(u"Address1", u"Hafnargata 2")
                       .Text(u"ZipCode", u"230")
                       .Text(u"City", u"Reykjanesbær")
                       .Text(u"CountryCode", u"IS")
                       .Text(u"SSNumber", m.ssNumber)
                       .Text(u"Email", u"felagi@example.is")
                       .Flag(u"IsActive", true)
                       .Text(u"SortedName", m.name)
                       .Date(u"StartDate", 2015, 3, 1)
                       .Date(u"StartMembershipDate", 2015, 3, 1)
                       .Text(u"MemberShipNumber", m.number)
                       .Float(u"WorkPercentage", 100)
                       .Bytes());
  }
}

void GroupTypes(RecordImages& rows) {
  rows.push_back(RemittanceStamped(u"MEGTYPES", kUnionGroupType)
                     .Integer(u"TheId", 1)
                     .Text(u"TheDescription", u"Deildir")
                     .Flag(u"IsLinkedToMember", true)
                     .Integer(u"TheSortIndex", 1)
                     .Text(u"HeadViewDesc", u"Deild")
                     .Text(u"LineViewDesc", u"Félagi")
                     .Text(u"DefaultItemCode", u"ASKRIFT")
                     .Bytes());
}

// The member counts are stored figures, not computed here. They must be kept in step with
// GroupLines, which writes two lines for this group. HeadMaster names member 7201 without
// justification, unlike the group lines.
void GroupHeads(RecordImages& rows) {
  rows.push_back(RemittanceStamped(u"MEGDHEAD", kUnionGroup)
                     .Integer(u"GroupTypeRecordId", kUnionGroupType)
                     .Text(u"Number", u"D1")
                     .Text(u"Name", u"Suðurnesjadeild")
                     .Text(u"Address1", u"Hafnargata 2")
                     .Text(u"ZipCode", u"230")
                     .Integer(u"NumberOfMembers", 2)
                     .Integer(u"NumberOfMales", 1)
                     .Integer(u"NumberOfFemales", 1)
                     .Text(u"HeadMaster", u"7201")
                     .Text(u"GroupId", u"D1")
                     .Bytes());
}

// The group's subscription lines: a weekday subscriber with a card and a password, and a
// free-of-charge line.
void GroupLines(RecordImages& rows) {
  // ValidForDays adds up one bit per weekday: 2 + 4 + 8 + 16 + 32 = 62, so bits 1 to 5 are set.
  // The subscription's start and end are time stamps at midnight, while the card and payment dates
  // are plain dates.
  rows.push_back(RemittanceStamped(u"MEGDLINE")
                     .Integer(u"HeadId", kUnionGroup)
                     .Integer(u"SequenceNumber", 1)
                     .Text(u"MemberNumber", Justified(u"7201"))
                     .Text(u"MemberName", u"Jón Jónsson")
                     .Float(u"JobPercentRatio", 100)
                     .Integer(u"GroupTypeRecordId", kUnionGroupType)
                     .TimeStamp(u"SubScriptionFromDate", EncodeDate(2024, 1, 1))
                     .TimeStamp(u"SubScriptionToDate", EncodeDate(2024, 12, 31))
                     .Text(u"SubScriptionItemCode", u"ASKRIFT")
                     .Float(u"SubScriptionFixedPrice", 4900)
                     .Integer(u"CreditCardType", 1)
                     .Text(u"CreditCardNumber", u"4111111111111111")
                     .Date(u"CreditCardDueDate", 2026, 12, 31)
                     .Date(u"LastPayDate", 2024, 1, 2)
                     .Integer(u"ValidForDays", 62)  // Monday to Friday (bit 0 is Sunday)
                     .Integer(u"Password", 4321)
                     .Bytes());
  // This line sets no subscription period, price, card or password, so the group has one row with
  // those columns filled and one where they are left unset.
  rows.push_back(RemittanceStamped(u"MEGDLINE")
                     .Integer(u"HeadId", kUnionGroup)
                     .Integer(u"SequenceNumber", 2)
                     .Text(u"MemberNumber", Justified(u"7202"))
                     .Text(u"MemberName", u"Anna Árnadóttir")
                     .Integer(u"GroupTypeRecordId", kUnionGroupType)
                     .Flag(u"IsFreeOfCharge", true)
                     .Bytes());
}

// The day off is limited to one group by naming both the group type and the group.
void DaysOff(RecordImages& rows) {
  rows.push_back(RemittanceStamped(u"MENODATE", 9561)
                     .Date(u"NoDate", 2024, 6, 17)
                     .Integer(u"GroupTypeRecordId", kUnionGroupType)
                     .Integer(u"GroupRecordId", kUnionGroup)
                     .Text(u"Description", u"Þjóðhátíðardagurinn")
                     .Bytes());
}

// The short description is the fund code that the posted journal heads carry as FundId1 and the
// bank transfer link as JournalFundCode. FundType 1 is also the type of the extra lines and of the
// first amount in the stored reports.
void Funds(RecordImages& rows) {
  rows.push_back(RemittanceStamped(u"MEFUNDS", kUnionFund)
                     .Integer(u"FundId", 1)
                     .Text(u"Description", u"Félagsgjald")
                     .Flag(u"UseInInput", true)
                     .Text(u"ShortDescription", u"FELAG")
                     .Float(u"CalcPercentage", 1)
                     .Integer(u"FundType", 1)
                     .Integer(u"GroupTypeId", kUnionGroupType)
                     .Text(u"NumberOfDecimals", u"0")
                     .Bytes());
}

void FundCodes(RecordImages& rows) {
  rows.push_back(RemittanceStamped(u"MEFUNDAU", 9571)
                     .Integer(u"AutomaticCodeType", 1)
                     .Integer(u"FundRecordId", kUnionFund)
                     .Text(u"AutomaticCode", u"FG-01")
                     .Bytes());
}

// Hangs on the fund and the group type by their record ids. The payee's bank details are the same
// as in PaymentLines and TransferSetups; here the account type is text, whereas TransferSetups
// writes BankAccType as an integer.
void FundLedgerSetup(RecordImages& rows) {
  rows.push_back(RemittanceStamped(u"MEFUGLJ", 9581)
                     .Integer(u"FundRecordId", kUnionFund)
                     .Integer(u"GroupTypeRecordId", kUnionGroupType)
                     .Integer(u"LineNumber", 1)
                     .Text(u"Description", u"Félagsgjöld til tekna")
                     .Flag(u"IsActive", true)
                     .Text(u"CompanyId", u"SKILA")
                     .Text(u"Account", u"3100")
                     .Text(u"Text", u"Félagsgjöld")
                     .Text(u"Dim1", u"D1")
                     .Integer(u"DebCred", 1)
                     .Integer(u"AmountType", 1)
                     .Text(u"SSNumber", u"6901694229")
                     .Text(u"BankCode", u"0111")
                     .Text(u"BankAccount", u"012345")
                     .Text(u"BankAccType", u"26")
                     .Text(u"CalcCode", u"F1")
                     .Bytes());
}

// Repeats the number, the amount of 12500, the month and the create type of the December report's
// payment journal.
void PaymentContainers(RecordImages& rows) {
  rows.push_back(RemittanceStamped(u"MEPACONT", 9591)
                     .Text(u"Customer", Justified(kRemittanceEmployer))
                     .Text(u"Description", u"Skilagreinar 2023")
                     .Text(u"JournalFixedSeqNumber", u"4711")
                     .Float(u"TotalAmount", 12500)
                     .Date(u"DateReceived", 2024, 1, 8)
                     .Text(u"FixedMonth", u"12")
                     .Text(u"FixedYear", u"2023")
                     .Integer(u"JournalCreateType", 5)
                     .Bytes());
}

// The points follow from the rule row below: 60000 divided by its denominator 5000 gives 12. The
// transaction date, 31 December 2023, is the last day on which that rule applies.
void MemberPoints(RecordImages& rows) {
  rows.push_back(RemittanceStamped(u"MEPOINTS", 9601)
                     .Text(u"MemberNumber", u"7201")
                     .Text(u"Description", u"Orlofspunktar 2023")
                     .Date(u"TransDate", 2023, 12, 31)
                     .Integer(u"TransType", 1)
                     .Float(u"Amount", 60000)
                     .Text(u"NumberOfPoints", u"12")
                     .Bytes());
}

// The limits and the denominator are text columns, so the numbers are written as strings. Changing
// the denominator or the period calls for new figures in MemberPoints.
void PointRules(RecordImages& rows) {
  rows.push_back(RemittanceStamped(u"MEPORULE", 9611)
                     .Text(u"LabourUnionPaymentFrom", u"0")
                     .Text(u"LabourUnionPaymentTo", u"5000")
                     .Date(u"DateFrom", 2023, 1, 1)
                     .Date(u"DateTo", 2023, 12, 31)
                     .Integer(u"RuleType", 1)
                     .Text(u"Denominator", u"5000")
                     .Bytes());
}

void Allergies(RecordImages& rows) {
  // Kept as typed: the allergy table does not right-justify its member numbers.
  rows.push_back(RemittanceStamped(u"MEALLERG", 9621)
                     .Text(u"MemberNumber", u"7202")
                     .Integer(u"AllergyId", 2)
                     .Text(u"Description", u"Hnetur")
                     .Date(u"DateFrom", 2020, 1, 1)
                     .Flag(u"Open", true)
                     .Bytes());
}

// A head's link to its journal and whether the journal was made without errors.
void ReportLinks(RecordImages& rows) {
  // The journal column takes batch numbers, not the record ids of ORPJHEAD. The heads are not
  // created here: StoreSampleRemittanceReports stores them separately and checks that they get
  // these very ids. For December the same head is also named by originRecord in kPostedJournals.
  const struct {
    int32_t recordId, journal, head;
  } links[] = {{9631, kReportJournal, kDecemberReportHead},
               {9632, kPartlySettledJournal, kNovemberReportHead}};
  for (const auto& l : links) {
    rows.push_back(RemittanceStamped(u"IDBXMLLN", l.recordId)
                       .Integer(u"JournalFixedSeqNumber", l.journal)
                       .Integer(u"HeadRecordId", l.head)
                       .Bytes());
  }
}

// This and the wrappers below bind a table name, and for the lines a head id, so that each
// function takes just the row list, as the entries of kRemittanceTables require.
void OpenPaymentHeads(RecordImages& rows) { PaymentHeads(u"MEPHEAD", rows); }
void PostedPaymentHeads(RecordImages& rows) { PaymentHeads(u"MEPPHEAD", rows); }
void OpenPaymentLines(RecordImages& rows) { PaymentLinesOf(u"MEPLINE", 9511, rows); }
void PostedPaymentLines(RecordImages& rows) {
  PaymentLinesOf(u"MEPPLINE", kReportPaymentHead, rows);
}
void OpenPaymentExtraLines(RecordImages& rows) { PaymentExtraLinesOf(u"MEPLEXT", 9511, rows); }
void PostedPaymentExtraLines(RecordImages& rows) {
  PaymentExtraLinesOf(u"MEPPLEXT", kReportPaymentHead, rows);
}

// Pays the posted head in full, 12500, and refers to it by record id. The open head has no
// transfer setup.
void TransferSetups(RecordImages& rows) {
  rows.push_back(RemittanceStamped(u"BATRSET", 9641)
                     .Integer(u"PaymentHeadRecordId", kReportPaymentHead)
                     .Float(u"Amount", 12500)
                     .Text(u"SSNumber", u"6901694229")
                     .Text(u"BankCode", u"0111")
                     .Text(u"BankAccount", u"012345")
                     .Integer(u"BankAccType", 26)
                     .Flag(u"RecordPaid", true)
                     .Date(u"ActualPaymentDate", 2024, 1, 5)
                     .Text(u"CompanyId1", u"SKILA")
                     .Text(u"Id1DebetGLAccount", u"7100")
                     .Text(u"Id1CreditGLAccount", u"1010")
                     .Bytes());
}

// Maps each table name to the function that writes its rows; a new rows function has no effect
// until it is listed here. IDBXMLH, IDBXMLL and IDBXMLB are absent because the imported reports
// are not built as row images but go through StoreSampleRemittanceReports.
constexpr TableRowsOf kRemittanceTables[] = {
    {u"ORPJHEAD", PostedHeads},
    {u"ORPJLINE", PostedLines},
    {u"ARTRANS", Claims},
    {u"ARSETTLE", Settlements},
    {u"ORBALINK", BankTransferLinks},
    {u"GEPAYLNK", PaymentLineLinks},
    {u"GEPAYBAL", PaymentLines},
    {u"BATRSET", TransferSetups},
    {u"MEMEMBER", Members},
    {u"MEGTYPES", GroupTypes},
    {u"MEGDHEAD", GroupHeads},
    {u"MEGDLINE", GroupLines},
    {u"MENODATE", DaysOff},
    {u"MEPHEAD", OpenPaymentHeads},
    {u"MEPLINE", OpenPaymentLines},
    {u"MEPLEXT", OpenPaymentExtraLines},
    {u"MEPPHEAD", PostedPaymentHeads},
    {u"MEPPLINE", PostedPaymentLines},
    {u"MEPPLEXT", PostedPaymentExtraLines},
    {u"MEFUNDS", Funds},
    {u"MEFUNDAU", FundCodes},
    {u"MEFUGLJ", FundLedgerSetup},
    {u"MEPACONT", PaymentContainers},
    {u"MEPOINTS", MemberPoints},
    {u"MEPORULE", PointRules},
    {u"MEALLERG", Allergies},
    {u"IDBXMLLN", ReportLinks},
};

// The figures of one imported report. The amounts are per employee, by fund, and both employees
// get the same ones, so November comes to 2 * (10000 + 5000) = 30000, the total of its journal.
struct SampleReport {
  int32_t head;
  const char16_t* period;
  double amounts[2];
};
// The reports are stored in this order, and the RecordId each one receives must equal its head, so
// do not reorder or insert entries without checking the ids.
constexpr SampleReport kSampleReports[] = {
    {kDecemberReportHead, u"2023-12", {4000, 2250}},
    {kNovemberReportHead, u"2023-11", {10000, 5000}},
};

// The returned reference stays valid because the table is a constant with static lifetime. An
// unknown head throws, so callers need no check for a missing report.
const SampleReport& ReportOf(int32_t head) {
  for (const SampleReport& report : kSampleReports) {
    if (report.head == head) return report;
  }
  throw Exception(u"no sample remittance report " + IntToStr(head));
}

// Turns the sample figures into the structure that the import store takes. The document text is
// made from the same entry, looked up again by its head, so the text and the employee rows agree
// on period and amounts.
ImportedRemittanceReport ReportToStore(const SampleReport& sample) {
  ImportedRemittanceReport report;
  report.employer = kRemittanceEmployer;
  report.workPlace = IntToStr(kRemittanceWorkplace);
  report.period = sample.period;
  report.text = SampleRemittanceReportText(sample.head);
  report.originIdentifier = u"skil-" + String(sample.period);
  // The number of the document's digest among the received ones.
  report.originMd5HashId = IntToStr(5100 + sample.head);
  report.senderEmail = u"laun@fiskvinnslan.is";
  // The same employees in the same order as in SampleRemittanceReportText; a change to one list
  // must be made in the other. The fund types 1 and 2 match the tegund attributes there.
  for (const char16_t* employee : {u"0101802989", u"0202852979"}) {
    ImportedRemittanceEmployee& row = report.employees.emplace_back();
    row.employee = employee;
    row.labourUnion = kRemittanceUnion;
    row.jobRatio = 100;
    row.amounts[0] = sample.amounts[0];
    row.amounts[1] = sample.amounts[1];
    row.fundTypes[0] = 1;
    row.fundTypes[1] = 2;
  }
  return report;
}

}  // namespace
}  // namespace remittance_rows

void AppendRemittanceJournalRows(const String& tableName, RecordImages& rows) {
  AppendRowsOf(remittance_rows::kRemittanceTables, tableName, rows);
}

// Builds the XML from the entry for the head, so equal input gives equal text. Throws for a head
// that is not in kSampleReports.
String SampleRemittanceReportText(int32_t head) {
  const remittance_rows::SampleReport& report = remittance_rows::ReportOf(head);
  String text =
      u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<skilagrein tegund=\"stettarfelag\">\n";
  text += u"  <launagreidandi kennitala=\"5501692829\" numer=\"" + String(kRemittanceEmployer) +
          u"\">Fiskvinnslan hf.</launagreidandi>\n";
  text += u"  <timabil>" + String(report.period) + u"</timabil>\n";
  int n = 0;
  for (const char16_t* employee : {u"0101802989", u"0202852979"}) {
    text += u"  <launamadur kennitala=\"" + String(employee) + u"\" starfshlutfall=\"100\">\n";
    // The cast drops any fraction, so 2250.0 is written as 2250. The sample amounts must stay
    // whole numbers, or the text would differ from the amounts that ReportToStore passes on.
    text += u"    <sjodur tegund=\"1\">" + IntToStr(static_cast<int64_t>(report.amounts[0])) +
            u"</sjodur>\n";
    text += u"    <sjodur tegund=\"2\">" + IntToStr(static_cast<int64_t>(report.amounts[1])) +
            u"</sjodur>\n";
    text += u"  </launamadur>\n";
    ++n;
  }
  // The total line holds the number of employees written, here 2, and not a sum of money.
  text += u"  <samtals fjoldi=\"" + IntToStr(n) + u"\"/>\n</skilagrein>\n";
  return text;
}

// True only when the company has remittance journals and the plan contains all three report
// tables; a single missing table is enough for false.
bool StoresRemittanceReports(const CompanyPlan& company, const InstallationPlan& plan) {
  if (!company.withRemittanceJournals) return false;
  for (const char16_t* table : {u"IDBXMLH", u"IDBXMLL", u"IDBXMLB"}) {
    if (!PlanHasTable(plan, table)) return false;
  }
  return true;
}

// Stores the reports through the import store rather than as ready-made rows. The root folder must
// end with a separator, as the subfolder names are appended to it directly.
void StoreSampleRemittanceReports(const String& root, const String& dataFolder,
                                  const CompanyPlan& company) {
  Clock& previous = CurrentClock();
  FixedClock arrived(remittance_rows::kReportsArrived);
  SetClock(&arrived);
  // Declared after the fixed clock, so it is destroyed first: the previous clock is back in place
  // before the fixed one goes away, also when an exception leaves the function.
  RestoreOnExit restoreClock([&previous] { SetClock(&previous); });
  EnsureTableClassesRegistered();
  TvqDefaultDatabase database;
  database.SetDirectory(dataFolder);
  database.SetEmptyDirectory(root + u"EmptyDB/");
  database.SetTableDefPath(root + u"Viewini/DEFAULT/");
  database.SetCompany(company.id);
  database.SetCountryDependentCode(u"IS");
  database.UserId = u"Admin";
  database.SetConnected(true);
  for (const remittance_rows::SampleReport& sample : remittance_rows::kSampleReports) {
    const int32_t head = StoreImportedRemittance(database, remittance_rows::ReportToStore(sample));
    // ReportLinks and the December journal name these heads by fixed ids written separately.
    // Another id would leave those references pointing at the wrong report or at none, so the run
    // stops with both numbers in the message.
    if (head != sample.head) {
      throw Exception(u"the sample report of " + String(sample.period) + u" took RecordId " +
                      IntToStr(head) + u", its link names " + IntToStr(sample.head));
    }
  }
  database.SetConnected(false);
}

}  // namespace brennic::sample
