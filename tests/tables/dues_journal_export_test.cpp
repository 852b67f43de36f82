// The dues-journal export over real journal files: the lines of posted dues journals and of the
// member file's payment journals byte for byte, the export stamps, and that a failure or a
// cancel leaves every journal as it was.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "companydb/default_database.h"
#include "companydb/generated/ar_tables.h"
#include "companydb/generated/system_tables.h"
#include "companydb/planned_company_fixture.h"
#include "db/table_ids.h"
#include "records/companies/company_group_tables.h"
#include "support/field_values.h"
#include "support/pinned_clock.h"
#include "support/raised_message.h"
#include "tables/dues_journal_fixture.h"
#include "tables/or/journal_head_table.h"
#include "tables/or/journal_line_table.h"
#include "tables/or/journal_utils.h"
#include "tables/or/me_tables.h"
#include "vocabulary/enumerations/enumerated_types.h"

namespace brennic::test {
namespace {

using test_support::I;
using test_support::S;
using enum TComboBox_PrFundSALTypeType;

// Members: M1's customer row carries a valid national id, M2's an invalid one.
constexpr char16_t kValidId[] = u"0101302989";
// The company's own labour-union number (control string 24758).
constexpr int32_t kOwnLabourUnionNumber = 24758;
// Member-file funds by RecordId of their automatic codes; fund 9 has none.
constexpr int32_t kDuesFund = 1, kHolidayFund = 2, kJobRatioFund = 3, kOtherFund = 4;
constexpr int32_t kUncodedFund = 9;

struct ExportLine {  // a posted dues line
  const char16_t* member;
  // Element i goes to slot i + 1, the slot that takes funds[i] of the journal. A shorter list
  // leaves the later slots unset, and these write no line: {4} under FEL and ORL gives an F line
  // and no O line.
  std::vector<double> amounts;  // by slot
  double jobRatio = 0;
  // Stored on the line itself. Journal 44 has no company on its head and EF on its line, and a
  // selection of VR passes over it.
  const char16_t* membershipCompany = u"";
};

struct ExportJournal {  // a posted dues journal of May 2024
  int32_t batch;
  const char16_t* employer;
  std::vector<ExportLine> lines;
  const char16_t* membershipCompany = u"VR";
  std::vector<const char16_t*> funds = {u"FEL", u"ORL"};
  int32_t journalDate = JournalDay(2024, 5, 10);
};

struct FundLine {
  // The RecordId of a member-file fund, not a slot number: payment lines carry their funds as rows
  // of their own.
  int32_t fund;  // kDuesFund ...
  double amount;
};

struct PaymentLine {
  const char16_t* member;
  std::vector<FundLine> fundLines;
};

struct PaymentJournal {  // a payment journal of the member file, of 2023
  bool posted;
  const char16_t* number;
  const char16_t* employer;
  int32_t receiver;
  int month;
  std::vector<PaymentLine> lines;
};

// The defaults select the dues journals of May 2024. With sourceORJournals off,
// sourcePostedJournals chooses between the posted payment journals and the open ones. Zero journal
// dates set no bound: journals dated 10 May are exported with both at 0. Designated initialisers
// must keep the order of these members.
struct ExportArgs {
  std::vector<TComboBox_PrFundSALTypeType> salTypes = {_cbPrFelagsgjald, _cbPrOrlofsheimilasjodur};
  bool markExported = false, onlyExportNew = false;
  bool sourceORJournals = true, sourcePostedJournals = false;
  const char16_t* membershipCompanies = u"";
  int32_t journalDateFrom = 0, journalDateTo = 0;
  int32_t dateFrom = JournalDay(2024, 5, 1), dateTo = JournalDay(2024, 5, 31);
};

struct ExportRun {
  ExportArgs args;
  // Because an empty list switches the comparison off, a run that should export nothing has to
  // expect kOnlyTheTotalLine instead.
  std::vector<String> lines;  // none: not compared
  // The two sources count differently. Dues journals count when they are stamped, so a run without
  // markExported writes their lines and still gives 0; payment journals count when read, even if
  // no line comes of them.
  int32_t journalCount;
  // The batches stamped after this run, including those stamped by earlier runs of the same case,
  // since the runs share their files.
  std::vector<int32_t> stampedAfter;
};

struct ExportCase {
  const char* name;
  std::vector<ExportJournal> journals;
  std::vector<PaymentJournal> payments;
  // Order matters: the new-only run passes over journal 46 because the run before it stamped that
  // journal.
  std::vector<ExportRun> runs;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's sentence instead of the
// bytes of the struct.
void PrintTo(const ExportCase& c, std::ostream* out) { *out << c.name; }

// The expected lines are written column by column.
// clang-format off
// The lines of an export of nothing: the total line alone.
const std::vector<String> kOnlyTheTotalLine = {
    u"0000000000" u"20240615" u" " u"   " u"          " u"      " u"000000000000"
    u"000000000000" u"000" u"S" u"00000000" u"00000000" u"000"};
// clang-format on

// Company ALFA with the posted dues journals, the member file's payment journals and what the
// export reads besides; membership company VR is number 7, the dues fund FEL and the holiday-home
// fund ORL serve it, and company group 12 receives for receiver 5.
class DuesJournalExport : public PlannedCompanyTest {
 protected:
  // The clock is a member of this class, so it is pinned after the base constructor has run and
  // before the rows below are inserted. Noon on 15 June 2024 gives the 20240615 in the expected
  // lines and the date of the stamps.
  DuesJournalExport()
      : PlannedCompanyTest({u"ORJHEAD",  u"ORPJHEAD", u"ORJLINE",  u"ORPJLINE", u"DOFUNDS",
                            u"ARCUST",   u"ARWORKPL", u"NATION",   u"GEMEMO",   u"MEMBCOMP",
                            u"ORGRHEAD", u"ORGRLINE", u"ORGRLINK", u"GELINKS",  u"ORMEMSHP",
                            u"CRATLNK",  u"ARCONTCT", u"GENUMBER", u"ORJKLOG",  u"STETTARF",
                            u"ORJCALC",  u"MEPHEAD",  u"MEPLINE",  u"MEPLEXT",  u"MEPPHEAD",
                            u"MEPPLINE", u"MEPPLEXT", u"MEFUNDS",  u"MEFUNDAU", u"COGRHEAD"}),
        clock(EncodeDate(2024, 6, 15) + 0.5) {
    // The union number is what the lines show, padded to three digits: VR becomes 007 and EF
    // becomes 008. Sorting goes by this number, so VR comes before EF although the codes sort the
    // other way.
    InsertRowInto(tables::MembershipCompanyTable(*database),
                  {{u"Number", S(u"VR")}, {u"LaborUnionNumber", I(7)}});
    InsertRowInto(tables::MembershipCompanyTable(*database),
                  {{u"Number", S(u"EF")}, {u"LaborUnionNumber", I(8)}});
    // XMLFundID ties a fund code to the fund types an export asks for. FEL lines get the letter F
    // and fill the first amount column, ORL lines get O and fill the second.
    for (auto [code, type] : {std::pair{u"FEL", 1}, std::pair{u"ORL", 4}}) {
      InsertRowInto(*database->Factory(IDTABLEDOFUNDS, u"COMPANY"),
                    {{u"FundCode", S(code)}, {u"XMLFundID", I(type)}});
    }
    // A valid national id replaces the member number in the line, so M1 appears as 0101302989.
    // M2's id is not valid, so the line keeps M2 padded to ten characters.
    for (auto [number, id] : {std::pair{u"M1", kValidId}, std::pair{u"M2", u"1234567890"}}) {
      InsertRowInto(tables::ARCustomerTable(*database),
                    {{u"Number", S(number)}, {u"SSNumber", S(id)}});
    }
    // For payment journals the automatic code decides how an amount is written: dues as F, the
    // holiday-home fund as O, the job ratio as no line of its own, and the other fund as an
    // exclamation mark with its amount in the second column.
    for (auto [fund, code] :
         {std::pair{kDuesFund, u"Felagsgjald"}, std::pair{kHolidayFund, u"orlofsheimilasjodur"},
          std::pair{kJobRatioFund, u"Starfshlutfall"}, std::pair{kOtherFund, u"Annad"}}) {
      InsertRowInto(*database->Factory<TTableMEFundAutomaticCode>(),
                    {{u"FundRecordId", I(fund)}, {u"AutomaticCode", S(code)}});
    }
    // Receiver 5 is matched to MainCompanyId, and GroupNumberId 12 is written as 012 where a dues
    // journal has its membership company's number.
    InsertRowInto(
        *database->Factory<TTableCompanyGroupHead>(),
        {{u"CompanyGroupId", S(u"G5")}, {u"MainCompanyId", S(u"5")}, {u"GroupNumberId", I(12)}});
  }

  std::unique_ptr<TTableORJournalHead> PostedHeads() {
    auto heads = std::make_unique<TTableORJournalHead>();
    // The table object is turned to the posted file before it gets its database and is opened.
    SetUpPostedJournalTable(*heads, IDTABLEORPOSTEDJOURNALHEAD);
    heads->DoSkipLookupAndCalcFields = true;
    heads->SetDatabase(database.get());
    heads->Open();
    return heads;
  }
  void Journal(const ExportJournal& journal) {
    auto heads = PostedHeads();
    // Set before Insert so that the row takes the batch number the case names; Stamped reports
    // journals by that number.
    heads->BatchIdPreset = true;
    heads->Insert();
    ORJournalHeadObject& head = *heads->Obj();
    head.BatchId()->SetAsInteger(journal.batch);
    head.Customer()->SetAsString(journal.employer);
    head.MembershipCompany()->SetAsString(journal.membershipCompany);
    head.JournalDate()->SetAsDate(static_cast<uint32_t>(journal.journalDate));
    head.DateFrom()->SetAsDate(static_cast<uint32_t>(JournalDay(2024, 5, 1)));
    head.DateTo()->SetAsDate(static_cast<uint32_t>(JournalDay(2024, 5, 31)));
    // Slots count from 1 and the vector from 0. The amounts of the lines below are shifted in the
    // same way, so an amount and its fund code meet in one slot.
    for (size_t i = 0; i < journal.funds.size(); ++i) {
      heads->GetFundId(static_cast<int32_t>(i + 1))->SetAsString(journal.funds[i]);
    }
    heads->Post();
    auto lines = std::make_unique<TTableORJournalLine>();
    SetUpPostedJournalTable(*lines, IDTABLEORPOSTEDJOURNALLINE);
    lines->DoSkipLookupAndCalcFields = true;
    lines->SetDatabase(database.get());
    lines->Open();
    for (const ExportLine& line : journal.lines) {
      lines->Insert();
      // The head is posted before its lines are made, because they are tied to it by its RecordId.
      lines->Obj()->HeadId()->SetAsInteger(head.RecordId()->GetAsInteger());
      lines->Obj()->Supporter()->SetAsString(line.member);
      lines->Obj()->JobRatio()->SetAsFloat(line.jobRatio);
      lines->Obj()->MervikMembershipCompany()->SetAsString(line.membershipCompany);
      for (size_t i = 0; i < line.amounts.size(); ++i) {
        lines->SetFundsAmount(static_cast<int32_t>(i + 1), line.amounts[i]);
      }
      lines->Post();
    }
  }
  void Journal(const PaymentJournal& journal) {
    // The posted flag picks the head, line and extra-line tables alike. All three must come from
    // the same set, or the export would find a head without its lines.
    std::unique_ptr<TvqTable> heads = journal.posted
                                          ? database->Factory<TTableMEPostedPaymentHead>()
                                          : database->Factory<TTableMEPaymentHead>();
    heads->Insert();
    auto field = [&](const char16_t* name) { return heads->vqFieldByName(name); };
    field(u"JournalFixedSeqNumber")->SetAsString(journal.number);
    field(u"Customer")->SetAsString(journal.employer);
    field(u"ReceiverId")->SetAsInteger(journal.receiver);
    field(u"FixedYear")->SetAsString(u"2023");
    field(u"FixedMonth")->SetAsString(IntToStr(journal.month));
    field(u"DateReceived")->SetAsDate(static_cast<uint32_t>(JournalDay(2023, 9, 1)));
    field(u"DateFrom")->SetAsDate(static_cast<uint32_t>(JournalDay(2023, journal.month, 1)));
    // Day 28 exists in each month, so one rule serves whatever month a case names. Month 3 gives
    // the 20230301 and 20230328 of the expected lines.
    field(u"DateTo")->SetAsDate(static_cast<uint32_t>(JournalDay(2023, journal.month, 28)));
    heads->Post();
    // Read after Post; both the lines and their fund rows refer to this id.
    const int32_t head = field(u"RecordId")->GetAsInteger();
    std::unique_ptr<TvqTable> lines = journal.posted
                                          ? database->Factory<TTableMEPostedPaymentLine>()
                                          : database->Factory<TTableMEPaymentLine>();
    std::unique_ptr<TvqTable> fundLines = journal.posted
                                              ? database->Factory<TTableMEPostedPaymentExtraLine>()
                                              : database->Factory<TTableMEPaymentExtraLine>();
    int32_t sequence = 0;
    for (const PaymentLine& line : journal.lines) {
      ++sequence;
      // A line gets two different numbers: the second line has SequenceNumber 2 and
      // LineFixedSeqNumber 102. The fund rows refer to 102, so an export that joined them by
      // SequenceNumber would find no amounts.
      InsertRowInto(*lines, {{u"HeadId", I(head)},
                             {u"SequenceNumber", I(sequence)},
                             {u"LineFixedSeqNumber", I(100 + sequence)},
                             {u"MemberNumber", S(line.member)}});
      for (const FundLine& fundLine : line.fundLines) {
        InsertRowInto(*fundLines, {{u"JournalHeadId", I(head)},
                                   {u"JournalFixedLineId", I(100 + sequence)},
                                   {u"FundRecordId", I(fundLine.fund)},
                                   {u"Amount", Variant::Double(fundLine.amount)}});
      }
    }
  }
  // Passes the named arguments on in the order ExportJournals takes them. The journal count and
  // the cancelled flag come back through the references, the lines as the result.
  std::vector<String> Export(TDuesJournalUtils& utils, const ExportArgs& args,
                             int32_t& journalCount, bool& cancelled) {
    return utils.ExportJournals(journalCount, args.dateFrom, args.dateTo, args.membershipCompanies,
                                args.salTypes, 0, args.markExported, args.onlyExportNew,
                                args.sourceORJournals, args.sourcePostedJournals,
                                args.journalDateFrom, args.journalDateTo, cancelled);
  }
  // Tests take a new object for each export, so nothing held in one, such as a job ratio or an
  // event handler, can reach the next run.
  std::unique_ptr<TDuesJournalUtils> Utils() {
    auto utils = std::make_unique<TDuesJournalUtils>();
    utils->Init(*database);
    return utils;
  }
  // The batches whose journal carries an export stamp, each stamped today.
  std::vector<int32_t> Stamped() {
    std::vector<int32_t> batches;
    auto heads = PostedHeads();
    for (heads->First(); !heads->Eof(); heads->Next()) {
      // A date of 0 means that the journal has no stamp. The date is checked here, so a test that
      // compares the batches has checked the day of each stamp as well.
      const uint32_t stamp = heads->Obj()->ExportDate()->GetAsDate();
      if (stamp == 0) continue;
      EXPECT_EQ(stamp, static_cast<uint32_t>(JournalDay(2024, 6, 15)));
      batches.push_back(heads->Obj()->BatchId()->GetAsInteger());
    }
    return batches;
  }

  test_support::PinnedClock clock;
};

// clang-format off
std::vector<ExportCase> ExportCases() {
  // Amounts are written in hundredths over twelve characters: 7.25 becomes 000000000725 and -7.25
  // becomes 00000000-725. The dues sum is 7.25 + 10 = 17.25, written 1725, and the holiday sum is
  // 3 - 7.25 = -4.25, written -425 after eight zeros. Job ratio 80 appears as 080 at the end of
  // M1's lines.
  const ExportJournal may{41, u"500", {{u"M1", {7.25, 3}, 80}, {u"M2", {10, -7.25}}}};
  const ExportArgs markExported{.markExported = true};
  // Selects posted payment journals of receiver 5 for March and April 2023. That leaves out P3 for
  // its receiver 6, P4 for its month of May and U1 because it is not posted.
  const ExportArgs payments{.sourceORJournals = false,
                            .sourcePostedJournals = true,
                            .membershipCompanies = u"5",
                            .dateFrom = JournalDay(2023, 3, 1),
                            .dateTo = JournalDay(2023, 4, 30)};
  // In the payment case P1 gives M1 a holiday amount of 50 before the ratio of 80, so that line
  // ends in 000 and the dues of 1000 after it in 080. The ratio still holds for M2 and for P6 in
  // the next month. P2 has a zero amount and writes no line, yet P1, P2 and P6 make a count of 3.
  // The second column adds up to 50 + 1.50 + 2 = 53.50, written 5350. These journals get the total
  // line but no sum line for each fund.
  return {
      {"amounts in hundredths, a negative one with its minus after the zeros; a valid national "
       "id for the member; each fund's sum line after its detail lines",
       {may},
       {},
       {{markExported,
         {u"500       " u"20240615" u"F" u"007" u"0101302989" u"202405" u"000000000725"
          u"000000000000" u"000" u" " u"20240501" u"20240531" u"080",
          u"500       " u"20240615" u"F" u"007" u"M2        " u"202405" u"000000001000"
          u"000000000000" u"000" u" " u"20240501" u"20240531" u"000",
          u"0000000000" u"20240615" u"F" u"007" u"          " u"      " u"000000001725"
          u"000000000000" u"000" u"S" u"00000000" u"00000000" u"000",
          u"500       " u"20240615" u"O" u"007" u"0101302989" u"202405" u"000000000000"
          u"000000000300" u"000" u" " u"20240501" u"20240531" u"080",
          u"500       " u"20240615" u"O" u"007" u"M2        " u"202405" u"000000000000"
          u"00000000-725" u"000" u" " u"20240501" u"20240531" u"000",
          u"0000000000" u"20240615" u"O" u"007" u"          " u"      " u"000000000000"
          u"00000000-425" u"000" u"S" u"00000000" u"00000000" u"000",
          u"0000000000" u"20240615" u" " u"   " u"          " u"      " u"000000001725"
          u"00000000-425" u"000" u"S" u"00000000" u"00000000" u"000"},
         1,
         {41}}}},
      {"sorted by membership-company number, fund letter, detail before sum, then employer",
       {{61, u"600", {{u"M3", {1, 2}}}}, {62, u"599", {{u"M3", {4}}}, u"EF"}},
       {},
       {{{},
         {u"600       " u"20240615" u"F" u"007" u"M3        " u"202405" u"000000000100"
          u"000000000000" u"000" u" " u"20240501" u"20240531" u"000",
          u"0000000000" u"20240615" u"F" u"007" u"          " u"      " u"000000000100"
          u"000000000000" u"000" u"S" u"00000000" u"00000000" u"000",
          u"600       " u"20240615" u"O" u"007" u"M3        " u"202405" u"000000000000"
          u"000000000200" u"000" u" " u"20240501" u"20240531" u"000",
          u"0000000000" u"20240615" u"O" u"007" u"          " u"      " u"000000000000"
          u"000000000200" u"000" u"S" u"00000000" u"00000000" u"000",
          u"599       " u"20240615" u"F" u"008" u"M3        " u"202405" u"000000000400"
          u"000000000000" u"000" u" " u"20240501" u"20240531" u"000",
          u"0000000000" u"20240615" u"F" u"008" u"          " u"      " u"000000000400"
          u"000000000000" u"000" u"S" u"00000000" u"00000000" u"000",
          u"0000000000" u"20240615" u" " u"   " u"          " u"      " u"000000000500"
          u"000000000200" u"000" u"S" u"00000000" u"00000000" u"000"},
         0,
         {}}}},
      {"no fund types: nothing written, nothing stamped",
       {may},
       {},
       {{{.salTypes = {}, .markExported = true}, kOnlyTheTotalLine, 0, {}}}},
      {"only the funds of the types asked for; membership companies and journal dates outside "
       "the selection are passed over",
       {{42, u"501", {{u"M3", {1, 2}}}},
        {43, u"502", {{u"M3", {1, 2}}}, u"EF"},
        {44, u"503", {{u"M3", {1, 2}, 0, u"EF"}}, u""},
        {45, u"504", {{u"M3", {1, 2}}}, u"VR", {u"FEL", u"ORL"}, JournalDay(2024, 6, 1)}},
       {},
       {{{.salTypes = {_cbPrOrlofsheimilasjodur},
          .membershipCompanies = u"VR",
          .journalDateFrom = JournalDay(2024, 5, 1),
          .journalDateTo = JournalDay(2024, 5, 31)},
         {u"501       " u"20240615" u"O" u"007" u"M3        " u"202405" u"000000000000"
          u"000000000200" u"000" u" " u"20240501" u"20240531" u"000",
          u"0000000000" u"20240615" u"O" u"007" u"          " u"      " u"000000000000"
          u"000000000200" u"000" u"S" u"00000000" u"00000000" u"000",
          u"0000000000" u"20240615" u" " u"   " u"          " u"      " u"000000000000"
          u"000000000200" u"000" u"S" u"00000000" u"00000000" u"000"},
         0,
         {}}}},
      {"without markExported nothing is stamped; a new-only run passes over a stamped journal",
       {{46, u"505", {{u"M3", {4}}}}},
       {},
       {{{}, {}, 0, {}},
        {markExported, {}, 1, {46}},
        {{.onlyExportNew = true}, kOnlyTheTotalLine, 0, {46}}}},
      {"payment journals: a job ratio line writes nothing and holds for the lines after it, "
       "across journals; every journal read counts, written or not",
       {},
       {{true,
         u"P1",
         u"  600",
         5,
         3,
         {{u"M1", {{kHolidayFund, 50}, {kJobRatioFund, 80}, {kDuesFund, 1000}}},
          {u"M2", {{kOtherFund, 1.5}, {kDuesFund, 0}}}}},
        {true, u"P2", u"601", 5, 4, {{u"M1", {{kDuesFund, 0}}}}},
        {true, u"P6", u"609", 5, 4, {{u"M2", {{kHolidayFund, 2}}}}},
        {true, u"P3", u"602", 6, 4, {{u"M1", {{kDuesFund, 9}}}}},
        {true, u"P4", u"603", 5, 5, {{u"M1", {{kDuesFund, 9}}}}},
        {false, u"U1", u"604", 5, 4, {{u"M1", {{kDuesFund, 9}}}}}},
       {{payments,
         {u"600       " u"20240615" u"!" u"012" u"M2        " u"202303" u"000000000000"
          u"000000000150" u"000" u" " u"20230301" u"20230328" u"080",
          u"600       " u"20240615" u"F" u"012" u"0101302989" u"202303" u"000000100000"
          u"000000000000" u"000" u" " u"20230301" u"20230328" u"080",
          u"600       " u"20240615" u"O" u"012" u"0101302989" u"202303" u"000000000000"
          u"000000005000" u"000" u" " u"20230301" u"20230328" u"000",
          u"609       " u"20240615" u"O" u"012" u"M2        " u"202304" u"000000000000"
          u"000000000200" u"000" u" " u"20230401" u"20230428" u"080",
          u"0000000000" u"20240615" u" " u"   " u"          " u"      " u"000000100000"
          u"000000005350" u"000" u"S" u"00000000" u"00000000" u"000"},
         3,
         {}},
        {{.sourceORJournals = false,
          .dateFrom = JournalDay(2023, 4, 1),
          .dateTo = JournalDay(2023, 4, 30)},
         {u"604       " u"20240615" u"F" u"012" u"0101302989" u"202304" u"000000000900"
          u"000000000000" u"000" u" " u"20230401" u"20230428" u"000",
          u"0000000000" u"20240615" u" " u"   " u"          " u"      " u"000000000900"
          u"000000000000" u"000" u"S" u"00000000" u"00000000" u"000"},
         1,
         {}}}},
  };
}

// clang-format on

class DuesJournalExportLines : public DuesJournalExport,
                               public ::testing::WithParamInterface<ExportCase> {};

// Each case on files of its own: the lines of each run, its count and the stamps after it.
TEST_P(DuesJournalExportLines, AreWrittenByteForByte) {
  const ExportCase& c = GetParam();
  // The journals go in before the first run and are not renewed between runs, so a later run sees
  // the stamps of an earlier one.
  for (const ExportJournal& journal : c.journals) Journal(journal);
  for (const PaymentJournal& journal : c.payments) Journal(journal);
  int runNumber = 0;
  for (const ExportRun& run : c.runs) {
    SCOPED_TRACE(++runNumber);
    auto utils = Utils();
    // Both start with values that no case expects, so the export has to set them itself.
    int32_t journalCount = -1;
    bool cancelled = true;
    const std::vector<String> lines = Export(*utils, run.args, journalCount, cancelled);
    EXPECT_FALSE(cancelled);
    if (!run.lines.empty()) {
      EXPECT_EQ(lines, run.lines);
      // The columns add up to 85: employer 10, date 8, fund letter 1, union number 3, member 10,
      // month 6, two amounts of 12, then 3, the sum mark 1, two dates of 8 and the job ratio 3.
      for (const String& line : lines) EXPECT_EQ(line.size(), 85u) << ToUtf8(line);
    }
    EXPECT_EQ(journalCount, run.journalCount);
    EXPECT_EQ(Stamped(), run.stampedAfter);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, DuesJournalExportLines, ::testing::ValuesIn(ExportCases()),
                         [](const ::testing::TestParamInfo<ExportCase>& info) {
                           // Test names may hold letters, digits and underscores, and the case
                           // names are whole sentences, so the index is used.
                           return "case" + std::to_string(info.index);
                         });

// A failure half-way leaves no stamp of the journals before it and no transaction open.
TEST_F(DuesJournalExport, AFailureRollsBackWithNoJournalStamped) {
  struct Case {
    const char* name;
    ExportArgs args;
    const char16_t* message;
  };
  const Case cases[] = {
      {"a labour-union number that names no membership company",
       {.markExported = true},
       u"Aðildarfélag númer 99 finnst ekki"},
      {"a payment journal's fund without its automatic code",
       {.sourceORJournals = false,
        .sourcePostedJournals = true,
        .dateFrom = JournalDay(2023, 1, 1),
        .dateTo = JournalDay(2023, 12, 31)},
       u"Finn ekki lykil fyrir rafræna móttöku fyrir sjóð með RecordID 9"},
  };
  // No membership company has the number 99; the fixture knows 7 and 8. A journal that names no
  // company falls back to this number, so journal 48 fails while 47, which names VR, gets through.
  database->SetGeCtrlString(kOwnLabourUnionNumber, u"99");
  Journal(ExportJournal{47, u"506", {{u"M3", {5}}}});
  // Read after journal 47: it names no membership company, nor do its lines.
  Journal(ExportJournal{48, u"507", {{u"M3", {5}}}, u""});
  // The dues line has its automatic code and the line of fund 9 has none, so the failure comes
  // after a fund that could be written. The first case does not read this journal, and the second
  // does not read the dues journals.
  Journal(
      PaymentJournal{true, u"P5", u"608", 5, 6, {{u"M1", {{kDuesFund, 4}, {kUncodedFund, 2}}}}});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto utils = Utils();
    int32_t journalCount = -1;
    bool cancelled = false;
    // The whole message is compared, not a part of it.
    EXPECT_EQ(RaisedMessage([&] { Export(*utils, c.args, journalCount, cancelled); }), c.message);
    EXPECT_FALSE(database->TransactionActive());
    // In the first case journal 47 had been read with markExported on when 48 failed, so an empty
    // list here shows that its stamp was undone.
    EXPECT_EQ(Stamped(), std::vector<int32_t>{});
  }
}

// A false answer of the progress event cancels the export: no stamp, an empty list, and the
// caller is told. The events see the journals about to be read and each journal's number.
TEST_F(DuesJournalExport, ACancelledExportStampsNothingAndSaysSo) {
  Journal(ExportJournal{51, u"510", {{u"M3", {5}}}});
  Journal(ExportJournal{52, u"511", {{u"M3", {6}}}});
  // The complete run comes last because it stamps both journals; before the others it would leave
  // stamps where they expect none.
  for (int cancelAt : {1, 2, 0}) {
    SCOPED_TRACE(cancelAt);
    auto utils = Utils();
    std::vector<std::pair<String, bool>> ticks;
    int32_t tickCount = 0;
    utils->OnSetTickCount = [&](int32_t count) { tickCount = count; };
    utils->OnTick = [&](const String& message, bool finished) {
      ticks.emplace_back(message, finished);
      // The tick is recorded first, so the size is the number of this call: cancelAt 2 answers
      // false at the second journal, when the first has been read. The size is at least 1 here, so
      // cancelAt 0 lets the export finish.
      return static_cast<int>(ticks.size()) != cancelAt;
    };
    int32_t journalCount = -1;
    // Starts as the opposite of the expected answer, so an export that leaves the flag alone fails
    // the check.
    bool cancelled = cancelAt == 0;
    const std::vector<String> lines =
        Export(*utils, {.markExported = true}, journalCount, cancelled);
    // The number of journals is announced before the first tick, so it is 2 even when the first
    // tick cancels.
    EXPECT_EQ(tickCount, 2);
    EXPECT_EQ(cancelled, cancelAt != 0);
    if (cancelAt != 0) {
      EXPECT_EQ(lines, std::vector<String>{});
      EXPECT_EQ(journalCount, 0);
      EXPECT_EQ(Stamped(), std::vector<int32_t>{});
      // No tick follows the false answer, not even the closing message.
      EXPECT_EQ(ticks.size(), static_cast<size_t>(cancelAt));
    } else {
      // One detail line for each of the two employers, the fund's sum line and the total line.
      EXPECT_EQ(lines.size(), 4u);
      EXPECT_EQ(journalCount, 2);
      EXPECT_EQ(Stamped(), (std::vector<int32_t>{51, 52}));
      // The flag is true for the closing message and false for each journal's own tick.
      const std::vector<std::pair<String, bool>> all = {{u"Skilagrein númer 51", false},
                                                        {u"Skilagrein númer 52", false},
                                                        {u"Vinnslu lokið.", true}};
      EXPECT_EQ(ticks, all);
    }
    EXPECT_FALSE(database->TransactionActive());
  }
}

// Shortly after local midnight an hour east of UTC: the lines carry the UTC date, the stamp the
// local one.
TEST_F(DuesJournalExport, TodayIsTheUtcDateAndTheStampTheLocalOne) {
  // Half an hour as a fraction of a day gives 00:30 local time on 15 June, which is 23:30 on 14
  // June in UTC. In a POSIX time zone text the sign is reversed, so CET-1 is an hour ahead of UTC.
  test_support::PinnedClock nearMidnight(EncodeDate(2024, 6, 15) + 0.5 / 24, 60, "CET-1");
  Journal(ExportJournal{71, u"512", {{u"M3", {5}}}});
  auto utils = Utils();
  int32_t journalCount = 0;
  bool cancelled = false;
  const std::vector<String> lines = Export(*utils, {.markExported = true}, journalCount, cancelled);
  // Detail, sum and total line. The date follows the ten characters of the employer in all three,
  // hence the substring from 10.
  ASSERT_EQ(lines.size(), 3u);
  for (const String& line : lines) EXPECT_EQ(line.substr(10, 8), u"20240614");
  // Stamped also checks that the stamp is 15 June, so this line covers the local date while the
  // loop above covers the UTC one.
  EXPECT_EQ(Stamped(), std::vector<int32_t>{71});
}

}  // namespace
}  // namespace brennic::test
