// The dues-journal export: the posted dues journals of a period, or the member file's payment
// journals of its years, become the lines of tables/or/journal_export.h, sorted, with the sum
// lines of the funds and the total line. The only writes are the export stamps of the posted dues
// journals, inside the export's transaction, which a cancel or a failure rolls back.
#include "tables/or/journal_export.h"

#include <algorithm>
#include <memory>

#include "companydb/default_database.h"
#include "companydb/generated/ar_tables.h"
#include "companydb/generated/system_tables.h"
#include "companydb/thread_databases.h"
#include "db/field/field.h"
#include "foundation/amounts.h"
#include "foundation/icelandic_collation.h"
#include "foundation/id_numbers.h"
#include "foundation/messages.h"
#include "foundation/packed_dates.h"
#include "foundation/text_helpers.h"
#include "platform/datetime.h"
#include "platform/exception.h"
#include "platform/format.h"
#include "platform/numbers.h"
#include "records/base/scope_guards.h"
#include "records/companies/company_group_tables.h"
#include "tables/or/fund_controller.h"
#include "tables/or/fund_info_list.h"
#include "tables/or/journal_head_table.h"
#include "tables/or/journal_line_table.h"
#include "tables/or/journal_selection.h"
#include "tables/or/journal_utils.h"
#include "tables/or/me_tables.h"
#include "vocabulary/enumerations/enumerated_types.h"
#include "vocabulary/fund_codes.h"

namespace brennic {

// What one export gathers while it reads.
struct TJournalExportRun {
  // The selection is parsed once here and then asked for each journal or line through Selected.
  TJournalExportRun(TvqDefaultDatabase& thread, const String& membershipCompanies)
      : company(thread), funds(thread), selection(JournalSelection(membershipCompanies)) {}

  TvqDefaultDatabase& company;
  TORFundController funds;
  TSelectionEntryList selection;
  int32_t dateFrom = 0, dateTo = 0, journalDateFrom = 0, journalDateTo = 0;
  std::span<const TComboBox_PrFundSALTypeType> salTypes;
  bool markExported = false, onlyExportNew = false;
  uint32_t today = UtcTodayRec();
  // Taken once, so that all journals stamped by one export carry the same time.
  TDateTime stamp = Now();
  std::vector<String> lines;
  // AddDetail adds each amount to one of these two, by its duesColumn; they end up in the total
  // line.
  double duesTotal = 0, otherTotal = 0;
  // Used by the payment walk; the posted walk takes the ratio from the journal line itself.
  // Payment amounts met before the first ratio go out with 0.
  int32_t jobRatio = 0;
  // The posted walk counts the journals it stamps, the payment walk those that pass its filters.
  int32_t journalCount = 0;

  bool Selected(const String& value) const { return InJournalSelection(selection, value); }
  // Both journal dates given and date outside them.
  bool OutsideJournalDates(int32_t date) const {
    // Both ends are inclusive. If either journal date is 0 the filter is off and no date is
    // outside.
    return journalDateFrom != 0 && journalDateTo != 0 &&
           (date < journalDateFrom || date > journalDateTo);
  }
  // Total and line are added together, so the total line agrees with the detail lines. An amount
  // that must not count has to be filtered out before this call.
  void AddDetail(const TJournalExportDetail& detail) {
    (detail.duesColumn ? duesTotal : otherTotal) += detail.amount;
    lines.push_back(JournalExportDetailLine(today, detail));
  }
};

namespace {

// PERSISTENT: the indexes the export reads: posted dues heads by period, lines by head; payment
// heads by year, lines by head, fund lines by (head, line), automatic codes by fund, company
// groups by the receiver.
constexpr int32_t kExportHeadsByPeriod = 11, kExportLinesByHead = 0;
constexpr int32_t kExportPaymentHeadsByYear = 10, kExportPaymentLinesByHead = 0;
constexpr int32_t kExportExtraLinesByLine = 1, kExportAutomaticCodesByFund = 2;
constexpr int32_t kExportCompanyGroupsByReceiver = 3;
// The company's own labour-union number, for journals that name no membership company.
constexpr int32_t kExportLabourUnionNumberSetting = 24758;
constexpr char16_t kExportJobRatioCode[] = u"Starfshlutfall";
constexpr char16_t kExportDuesLetter[] = u"F";

// The payment walk sees its tables as plain TvqTable, posted or not, so it reaches their fields by
// name through these helpers.
String ExportFieldText(const TvqTable& table, const char16_t* name) {
  return table.vqFieldByName(name)->GetAsString();
}

int32_t ExportFieldInteger(const TvqTable& table, const char16_t* name) {
  return table.vqFieldByName(name)->GetAsInteger();
}

int32_t ExportFieldDate(const TvqTable& table, const char16_t* name) {
  return static_cast<int32_t>(table.vqFieldByName(name)->GetAsDate());
}

// The member as displayed, or the national id of the member's customer row when it is valid.
String ExportMemberId(TvqDefaultDatabase& company, const TvqField& member) {
  // The check must come first: the customer table is then read at its current row, with no look-up
  // of its own here.
  if (company.ORMemberExists(member.GetAsString(), false)) {
    const String ssNumber =
        tables::ARCustomerTable(company).vqFieldByName(u"SSNumber")->GetAsString();
    if (IsValidIdNumber(ToAnsi(ssNumber))) return ssNumber;
  }
  return member.GetText(true);
}

// The membership company of journals that name none: the company's own labour-union number
// when the setting holds one, which must then name a membership company.
String ExportOwnMembershipCompany(TvqDefaultDatabase& company) {
  const String setting = company.GetGeCtrlString(kExportLabourUnionNumberSetting);
  int32_t number = 0;
  // A setting that is no integer gives an empty company and no error; a number without a
  // membership company raises and so ends the export.
  if (!TryStrToInt(setting, number)) return String();
  if (!company.MembershipCompanyExists(number, false)) {
    throw Exception(FormatCatalogMessage(u"Aðildarfélag númer %s finnst ekki", {setting}, 3028465));
  }
  return tables::MembershipCompanyTable(company).vqFieldByName(u"Number")->GetAsString();
}

// True means go on, which is also the answer when no handler is set. A handler that returns false
// cancels the export.
bool ExportTick(const TDuesJournalUtils::TOnSplash& onTick, const String& journalNumber) {
  return !onTick ||
         onTick(FormatCatalogMessage(u"Skilagrein númer %s", {journalNumber}, 3024894), false);
}

String ExportFundLetter(char16_t letter) { return letter == 0 ? String() : String(1, letter); }

}  // namespace

// Fills a run from one of two walks, then adds the sum lines, sorts, and closes with the total
// line. When sourceORJournals is set, sourcePostedJournals has no effect; otherwise it chooses
// between the posted and the unposted payment journals.
std::vector<String> TDuesJournalUtils::ExportJournals(
    int32_t& journalCount, int32_t dateFrom, int32_t dateTo, const String& membershipCompanies,
    std::span<const TComboBox_PrFundSALTypeType> salTypes, int32_t /*batchIdFrom*/,
    bool markExported, bool onlyExportNew, bool sourceORJournals, bool sourcePostedJournals,
    int32_t journalDateFrom, int32_t journalDateTo, bool& cancelled) {
  // Both results are reset before any work, and the count is filled in after the commit, so a
  // cancelled or failed export leaves it at 0.
  journalCount = 0;
  cancelled = false;
  Database();
  // The posted head look-up reads every field here: only the history's walk narrows it, and
  // gives the fields back when it ends.
  TvqDefaultDatabase& thread = ThreadDatabase();
  TJournalExportRun run(thread, membershipCompanies);
  run.dateFrom = dateFrom;
  run.dateTo = dateTo;
  run.journalDateFrom = journalDateFrom;
  run.journalDateTo = journalDateTo;
  run.salTypes = salTypes;
  run.markExported = markExported;
  run.onlyExportNew = onlyExportNew;

  // Opened before the walk because the posted walk stamps journals as it goes; without the commit
  // further down, those stamps are undone.
  TransactionScope transaction(thread);
  const bool finished = sourceORJournals ? ExportPostedDuesJournals(run)
                                         : ExportPaymentJournals(run, sourcePostedJournals);
  // A cancelled export is no export: its stamps roll back with the scope, so that a later run
  // of new journals still finds the journals read so far.
  if (!finished) {
    cancelled = true;
    return {};
  }
  // These totals are built up by the posted walk alone. A fund whose type was not asked for can be
  // in the list as well, but nothing is added to its total, so the zero test leaves it out.
  for (const auto& membershipCompany : run.funds.MembershipCompanies()) {
    for (const auto& fund : membershipCompany->Funds()) {
      if (IsZeroAmount(fund->ExportTotal)) continue;
      run.lines.push_back(JournalExportSumLine(run.today, ExportFundLetter(fund->Letter),
                                               fund->LoadedForNumber, fund->ExportTotal,
                                               fund->XMLFundID == fund_types::kDues));
    }
  }
  // The total line is added after the sort so that it stays last.
  SortJournalExportLines(run.lines);
  run.lines.push_back(JournalExportTotalLine(run.today, run.duesTotal, run.otherTotal));
  // Committed once all lines are built, so a failure while building them also takes back the
  // stamps.
  transaction.Commit();
  journalCount = run.journalCount;
  if (OnTick) OnTick(u"Vinnslu lokið.", true);
  // The lines are a member of run, not a local variable, so without the move the whole list would
  // be copied.
  return std::move(run.lines);
}

// Goes from journal to line to fund slot and adds a detail for each amount that passes the
// filters. False means that the tick handler stopped the walk; stamps already written are then
// left for the caller's transaction to undo.
bool TDuesJournalUtils::ExportPostedDuesJournals(TJournalExportRun& run) {
  TTableORJournalHead& heads = *fTableORPostedJournalHeadLookup;
  TTableORJournalLine& lines = *fTableORPostedJournalLineLookup;
  heads.SetIndexNumber(kExportHeadsByPeriod);
  heads.SetRange({Variant::Integer(run.dateFrom)}, {Variant::Integer(run.dateTo)});
  lines.SetIndexNumber(kExportLinesByHead);
  if (OnSetTickCount) OnSetTickCount(heads.GetRecordCount());
  // Bound once before the loops; they read whatever row their table stands on, so moving the table
  // changes what they return.
  const ORJournalHeadObject& head = *heads.Obj();
  const ORJournalLineObject& line = *lines.Obj();
  for (heads.First(); !heads.Eof(); heads.Next()) {
    if (!ExportTick(OnTick, IntToStr(head.BatchId()->GetAsInteger()))) return false;
    const String headCompany = head.MembershipCompany()->GetAsString();
    // A journal that names no membership company passes here, as the choice is then made line by
    // line.
    if ((run.onlyExportNew && head.ExportDate()->GetAsDate() != 0) ||
        (!headCompany.empty() && !run.Selected(headCompany)) ||
        run.OutsideJournalDates(static_cast<int32_t>(head.JournalDate()->GetAsDate()))) {
      continue;
    }
    bool exported = false;
    lines.SetRange({Variant::Integer(head.RecordId()->GetAsInteger())});
    for (lines.First(); !lines.Eof(); lines.Next()) {
      const String memberId = ExportMemberId(run.company, *line.Supporter());
      const String lineCompany = line.MervikMembershipCompany()->GetAsString();
      // A company on the line decides by itself, even against the journal's: with 5 selected and 7
      // not, a line naming 7 in a journal of 5 is skipped. A line without one follows its journal,
      // which has already passed; if neither names a company, the empty value itself must be in
      // the selection.
      if (lineCompany.empty() ? headCompany.empty() && !run.Selected(String())
                              : !run.Selected(lineCompany)) {
        continue;
      }
      for (int32_t slot = 1; slot <= kJournalFundSlots; ++slot) {
        const double amount = lines.GetFundsAmount(slot);
        if (IsZeroAmount(amount)) continue;
        String membershipCompany = headCompany.empty() ? lineCompany : headCompany;
        if (membershipCompany.empty()) membershipCompany = ExportOwnMembershipCompany(run.company);
        ORFundObj& fund =
            run.funds.AddFund(heads.GetFundId(slot)->GetAsString(), membershipCompany);
        // The fund has to be loaded before its type can be tested. With an empty salTypes no
        // amount passes, so no line is written and no journal is stamped.
        if (std::find(run.salTypes.begin(), run.salTypes.end(),
                      static_cast<TComboBox_PrFundSALTypeType>(fund.XMLFundID)) ==
            run.salTypes.end()) {
          continue;
        }
        run.AddDetail({.employer = head.Customer()->GetText(true),
                       .fundLetter = ExportFundLetter(fund.Letter),
                       .membershipCompanyNumber = fund.LoadedForNumber,
                       .memberId = memberId,
                       .period = head.DateTo()->GetAsDate(),
                       .amount = amount,
                       .duesColumn = fund.XMLFundID == fund_types::kDues,
                       .dateFrom = head.DateFrom()->GetAsDate(),
                       .dateTo = head.DateTo()->GetAsDate(),
                       .jobRatio = line.JobRatio()->GetAsInteger()});
        // Added after all filters, so a fund's sum line equals the sum of its detail lines.
        fund.ExportTotal += amount;
        exported = true;
      }
    }
    // Done once the journal's lines are all read. One exported amount is enough to stamp the
    // journal, while one that gave no line keeps its empty export date and is found again by a
    // later run with onlyExportNew.
    if (exported && run.markExported) {
      ++run.journalCount;
      heads.Edit();
      head.ExportDate()->SetAsDateTime(run.stamp);
      heads.Post();
    }
  }
  return true;
}

// One walk serves both the posted and the unposted tables, which therefore must share the field
// names used below. It does not look at salTypes, onlyExportNew or markExported, and it writes no
// row.
bool TDuesJournalUtils::ExportPaymentJournals(TJournalExportRun& run, bool posted) {
  TvqTable& heads = posted ? static_cast<TvqTable&>(TableMePostedPaymentHeadLookup())
                           : TableMePaymentHeadLookup();
  TvqTable& lines = posted ? static_cast<TvqTable&>(TableMePostedPaymentLineLookup())
                           : TableMePaymentLineLookup();
  TvqTable& extraLines = posted ? static_cast<TvqTable&>(TableMePostedPaymentExtraLineLookup())
                                : TableMePaymentExtraLineLookup();
  TvqTable& automaticCodes = TableMEFundAutomaticCode();
  automaticCodes.SetIndexNumber(kExportAutomaticCodesByFund);
  std::unique_ptr<TvqTable> companyGroups = run.company.Factory<TTableCompanyGroupHead>();
  companyGroups->SetIndexNumber(kExportCompanyGroupsByReceiver);
  heads.SetIndexNumber(kExportPaymentHeadsByYear);
  // Packed dates hold the year above bit 16, the month above bit 8 and the day below, so 1 March
  // 2024 is 132645633 and shifts down to 2024. The index key is text, hence the conversion. The
  // range takes whole years; the exact limits are tested for each journal.
  heads.SetRange({Variant::Str(IntToStr(run.dateFrom >> 16))},
                 {Variant::Str(IntToStr(run.dateTo >> 16))});
  lines.SetIndexNumber(kExportPaymentLinesByHead);
  extraLines.SetIndexNumber(kExportExtraLinesByLine);
  if (OnSetTickCount) OnSetTickCount(heads.GetRecordCount());
  for (heads.First(); !heads.Eof(); heads.Next()) {
    if (!ExportTick(OnTick, ExportFieldText(heads, u"JournalFixedSeqNumber"))) return false;
    const int32_t receiver = ExportFieldInteger(heads, u"ReceiverId");
    // Builds the packed first day of the journal's month, so that it compares directly with
    // dateFrom and dateTo. A March journal is left out when dateFrom is 15 March, but taken when
    // dateTo is 1 March.
    const int32_t firstDay = (StrToIntDef(ExportFieldText(heads, u"FixedYear"), 0) << 16) |
                             (StrToIntDef(ExportFieldText(heads, u"FixedMonth"), 0) << 8) | 1;
    if (!run.Selected(IntToStr(receiver)) || firstDay < run.dateFrom || firstDay > run.dateTo ||
        run.OutsideJournalDates(ExportFieldDate(heads, u"DateReceived"))) {
      continue;
    }
    ++run.journalCount;
    // One detail serves the whole journal: the employer and dates are set here, and the loops
    // below overwrite the member, fund and amount before each AddDetail.
    TJournalExportDetail detail;
    detail.employer = TrimLeftChar(ExportFieldText(heads, u"Customer"), u' ');
    detail.period = static_cast<uint32_t>(ExportFieldDate(heads, u"DateTo"));
    detail.dateFrom = static_cast<uint32_t>(ExportFieldDate(heads, u"DateFrom"));
    detail.dateTo = detail.period;
    lines.SetRange({Variant::Integer(ExportFieldInteger(heads, u"RecordId"))});
    for (lines.First(); !lines.Eof(); lines.Next()) {
      detail.memberId = ExportMemberId(run.company, *lines.vqFieldByName(u"MemberNumber"));
      // The fund amounts hang on journal and line together, so both keys are needed to keep out
      // amounts of the journal's other lines.
      extraLines.SetRange({Variant::Integer(ExportFieldInteger(lines, u"HeadId")),
                           Variant::Integer(ExportFieldInteger(lines, u"LineFixedSeqNumber"))});
      for (extraLines.First(); !extraLines.Eof(); extraLines.Next()) {
        const TvqField& amount = *extraLines.vqFieldByName(u"Amount");
        // Tested before the code look-up, so a zero amount for a fund without an automatic code
        // does not stop the export.
        if (IsZeroAmount(amount.GetAsFloat())) continue;
        const int32_t fundRecordId = ExportFieldInteger(extraLines, u"FundRecordId");
        if (!automaticCodes.Findkey({Variant::Integer(fundRecordId)})) {
          throw Exception(
              Format(u"Finn ekki lykil fyrir rafræna móttöku fyrir sjóð með RecordID %s",
                     {IntToStr(fundRecordId)}));
        }
        const String code = ExportFieldText(automaticCodes, u"AutomaticCode");
        // The job ratio holds for the lines after it, across lines and journals.
        if (CompareTextIcelandic(code, kExportJobRatioCode) == 0) {
          // Here the amount field carries the ratio, not money, so it is kept for later details
          // and stays out of the totals.
          run.jobRatio = amount.GetAsInteger();
          continue;
        }
        FundTypeLetterCode(FundTypeOfName(code), detail.fundLetter);
        // A code whose fund type has no letter is passed over and joins neither total.
        if (detail.fundLetter.empty()) continue;
        // The receiver is looked up as the group's text key.
        detail.membershipCompanyNumber = companyGroups->Findkey({Variant::Str(IntToStr(receiver))})
                                             ? ExportFieldInteger(*companyGroups, u"GroupNumberId")
                                             : 0;
        detail.amount = amount.GetAsFloat();
        // Here the letter decides the column, whereas the posted walk goes by the fund's
        // XMLFundID.
        detail.duesColumn = detail.fundLetter == kExportDuesLetter;
        detail.jobRatio = run.jobRatio;
        run.AddDetail(detail);
      }
    }
  }
  return true;
}

}  // namespace brennic
