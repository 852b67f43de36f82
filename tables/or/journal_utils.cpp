#include "tables/or/journal_utils.h"

#include <climits>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "companydb/default_database.h"
#include "companydb/generated/ar_tables.h"
#include "companydb/generated/do_tables.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "foundation/amounts.h"
#include "foundation/icelandic_collation.h"
#include "foundation/messages.h"
#include "foundation/number_texts.h"
#include "foundation/packed_dates.h"
#include "foundation/text_helpers.h"
#include "foundation/token_texts.h"
#include "platform/exception.h"
#include "platform/numbers.h"
#include "platform/string_functions.h"
#include "tables/or/fund_controller.h"
#include "tables/or/fund_info_list.h"
#include "tables/or/journal_head_table.h"
#include "tables/or/journal_line_table.h"
#include "tables/or/journal_selection.h"
#include "tables/or/me_tables.h"
#include "vocabulary/enumerations/enumerated_types.h"

namespace brennic {
namespace {

// PERSISTENT: the indexes read: heads by record id and by (employer, workplace, membership
// company, period); lines by (head, sequence), (head, member) and (member, date).
constexpr int32_t kJournalHeadsByRecordId = 0, kJournalHeadsByEmployerPeriod = 13;
constexpr int32_t kUtilsLinesByHead = 0, kUtilsLinesByHeadAndMember = 2;
constexpr int32_t kJournalLinesByMemberAndDate = 7;
// The head kinds a duplicate check passes over (value lists of the journal heads).
constexpr int32_t kPassedOverHeadType = 1, kPassedOverCreateType = 3;
// The group type of the members every fund counts as active.
constexpr int32_t kActiveMembersGroupType = 11;
constexpr int32_t kOpenDateTo = 2147483647;
constexpr int kMembershipCompanyWindowMonths = 6;

Variant JournalText(const String& text) { return Variant::Str(text); }

String FirstToken(const String& list) {
  String rest = list, token;
  ExtractToken(rest, ',', token);
  return token;
}

// Reads only the named fields during scans, all fields when none are named, and gives every
// field its earlier state back when it ends. Keyed look-ups read whole records all the same.
class JournalFieldReads {
 public:
  JournalFieldReads(TvqTable& table, const std::vector<std::u16string_view>& names)
      : fTable(table) {
    for (int i = 0; i < table.vqFieldCount(); ++i) {
      TvqField* field = table.vqFields(i);
      fWasActive.push_back(field->Active());
      bool read = names.empty();
      for (std::u16string_view name : names)
        read = read || CompareTextIcelandic(field->FieldName(), name) == 0;
      field->SetActive(read);
    }
  }
  ~JournalFieldReads() {
    for (int i = 0; i < fTable.vqFieldCount() && i < static_cast<int>(fWasActive.size()); ++i) {
      fTable.vqFields(i)->SetActive(fWasActive[static_cast<size_t>(i)]);
    }
  }
  JournalFieldReads(const JournalFieldReads&) = delete;
  JournalFieldReads& operator=(const JournalFieldReads&) = delete;

 private:
  TvqTable& fTable;
  std::vector<bool> fWasActive;
};

// What the history's scans of the posted heads read.
const std::vector<std::u16string_view> kHistoryHeadFields = {
    u"RecordId", u"DateFrom", u"DateTo",  u"MembershipCompany", u"FundId1",
    u"FundId2",  u"FundId3",  u"FundId4", u"FundId5",           u"FundId6",
    u"FundId7",  u"FundId8",  u"FundId9", u"FundId10"};

// The line's total over its fund slots, the sum its calculated LineTotal holds, read from the
// slots themselves: the tables keep their calculated fields switched off, and no switch is turned
// that a later read could find turned.
double LineTotal(const TTableORJournalLine& lines) {
  double total = 0;
  for (int32_t slot = 1; slot <= kJournalFundSlots; ++slot) total += lines.GetFundsAmount(slot);
  return total;
}

// Every fund of from's head has the same amount on to's line, or is missing there with none.
bool SlotAmountsAgree(const TTableORJournalHead& fromHead, const TTableORJournalLine& fromLine,
                      const TTableORJournalHead& toHead, const TTableORJournalLine& toLine) {
  for (int32_t slot = 1; slot <= kJournalFundSlots; ++slot) {
    const String fund = fromHead.GetFundId(slot)->GetAsString();
    if (fund.empty()) continue;
    const int32_t toSlot = toHead.FundSlot(fund, false);
    const double toAmount = toSlot > 0 ? toLine.GetFundsAmount(toSlot) : 0;
    if (IsNonZeroAmount(fromLine.GetFundsAmount(slot) - toAmount)) return false;
  }
  return true;
}

int32_t PeriodOfText(const String& period) {
  if (!IsNumericShort(ToAnsi(period)) || period.size() < 6) {
    throw Exception(
        FormatCatalogMessage(u"Tímabilið \"%s\" er ekki á réttu formi", {period}, 3022693));
  }
  const int32_t year = StrToInt(period.substr(0, 4));
  const int32_t month = StrToInt(period.substr(4, 2));
  return (year << 16) | (month << 8) | 1;
}

void OpenJournalTable(TvqTable& table, TvqDefaultDatabase& database, bool doNotCalcFields) {
  table.SetDatabase(&database);
  if (doNotCalcFields) table.SetBoolProp(tbpDoNotCalcFields, true);
  table.Open();
}

std::unique_ptr<TTableORJournalHead> NewJournalHeads(bool posted) {
  auto heads = std::make_unique<TTableORJournalHead>();
  if (posted) SetUpPostedJournalTable(*heads, IDTABLEORPOSTEDJOURNALHEAD);
  heads->DoSkipLookupAndCalcFields = true;
  return heads;
}

std::unique_ptr<TTableORJournalLine> NewJournalLines(bool posted) {
  auto lines = std::make_unique<TTableORJournalLine>();
  if (posted) SetUpPostedJournalTable(*lines, IDTABLEORPOSTEDJOURNALLINE);
  lines->DoSkipLookupAndCalcFields = true;
  return lines;
}

}  // namespace

TDuesJournalUtils::TDuesJournalUtils() = default;

TDuesJournalUtils::~TDuesJournalUtils() {
  // The accessors' tables outlive this object with the database, which must not clear these
  // variables once they are gone.
  for (TvqTable* table : std::initializer_list<TvqTable*>{
           fTableMePostedPaymentsHeadLookup, fTableMePostedPaymentsLineLookup,
           fTableMePostedPaymentsExtraLineLookup, fTableMePaymentsHeadLookup,
           fTableMePaymentsLineLookup, fTableMePaymentsExtraLineLookup, fTableMEFundAutomaticCode,
           fTableMEFund}) {
    if (table != nullptr) ForgetTableVariable(table);
  }
}

TTableMEPostedPaymentHead& TDuesJournalUtils::TableMePostedPaymentHeadLookup() {
  return *OpenTableForDatabase(&Database(), fTableMePostedPaymentsHeadLookup, false);
}

TTableMEPostedPaymentLine& TDuesJournalUtils::TableMePostedPaymentLineLookup() {
  return *OpenTableForDatabase(&Database(), fTableMePostedPaymentsLineLookup, false);
}

TTableMEPostedPaymentExtraLine& TDuesJournalUtils::TableMePostedPaymentExtraLineLookup() {
  return *OpenTableForDatabase(&Database(), fTableMePostedPaymentsExtraLineLookup, false);
}

TTableMEPaymentHead& TDuesJournalUtils::TableMePaymentHeadLookup() {
  return *OpenTableForDatabase(&Database(), fTableMePaymentsHeadLookup, false);
}

TTableMEPaymentLine& TDuesJournalUtils::TableMePaymentLineLookup() {
  return *OpenTableForDatabase(&Database(), fTableMePaymentsLineLookup, false);
}

TTableMEPaymentExtraLine& TDuesJournalUtils::TableMePaymentExtraLineLookup() {
  return *OpenTableForDatabase(&Database(), fTableMePaymentsExtraLineLookup, false);
}

TTableMEFundAutomaticCode& TDuesJournalUtils::TableMEFundAutomaticCode() {
  return *OpenTableForDatabase(&Database(), fTableMEFundAutomaticCode, false);
}

TTableMEFund& TDuesJournalUtils::TableMEFund() {
  return *OpenTableForDatabase(&Database(), fTableMEFund, false);
}

TvqDefaultDatabase& TDuesJournalUtils::Database() const {
  if (fDatabase == nullptr) throw Exception(u"TOrJournalUtils: Init must come first");
  return *fDatabase;
}

void TDuesJournalUtils::Init(TvqDefaultDatabase& database) {
  fDatabase = &database;
  fTableORPostedJournalHeadLookup = NewJournalHeads(true);
  OpenJournalTable(*fTableORPostedJournalHeadLookup, database, false);
  fTableORPostedJournalLineLookup = NewJournalLines(true);
  OpenJournalTable(*fTableORPostedJournalLineLookup, database, true);
  fTableORJournalHeadLookup = NewJournalHeads(false);
  OpenJournalTable(*fTableORJournalHeadLookup, database, true);
  fTableORJournalLineLookup = NewJournalLines(false);
  OpenJournalTable(*fTableORJournalLineLookup, database, true);
  fTableORJournalHead = NewJournalHeads(false);
  OpenJournalTable(*fTableORJournalHead, database, false);
  fTableORJournalLine = NewJournalLines(false);
  OpenJournalTable(*fTableORJournalLine, database, false);
}

TORFundController& TDuesJournalUtils::TheORFundController() {
  if (fORFundController == nullptr) {
    fORFundController = std::make_unique<TORFundController>(Database());
  }
  return *fORFundController;
}

int32_t TDuesJournalUtils::FundIndex(const String& fundCode, const TTableORJournalHead& head) {
  return head.FundSlot(fundCode, true);
}

// --- duplicates ---

bool TDuesJournalUtils::ORJournalExists(String& errorString, const String& employer,
                                        const String& /*workplace*/, const String& period,
                                        const String& membershipCompany, double totalAmount,
                                        int32_t currentJournalRecordId, bool checkTheJournalLines,
                                        bool checkUnposted) {
  errorString.clear();
  Database();
  const JournalFieldReads allFields(*fTableORPostedJournalHeadLookup, {});
  const int32_t periodDate = PeriodOfText(period);
  // Every workplace of the employer: the workplace bounds run from the lowest to the highest
  // value of the field's type (the workplace is a number in some data versions, a text in others).
  const bool textWorkplace =
      fTableORPostedJournalHeadLookup->Obj()->WorkplaceId()->DataType() == ftString;
  const Variant lowestWorkplace =
      textWorkplace ? JournalText(String()) : Variant::Integer(INT32_MIN);
  const Variant highestWorkplace =
      textWorkplace ? JournalText(String(12, u'\xFF')) : Variant::Integer(INT32_MAX);
  const std::vector<Variant> from = {JournalText(employer), lowestWorkplace,
                                     JournalText(membershipCompany), Variant::Integer(periodDate)};
  const std::vector<Variant> to = {JournalText(employer), highestWorkplace,
                                   JournalText(membershipCompany), Variant::Integer(periodDate)};
  struct Scan {
    TTableORJournalHead* heads;
    TTableORJournalLine* lines;
    bool posted;
  };
  std::vector<Scan> scans;
  if (checkUnposted) {
    scans.push_back({fTableORJournalHeadLookup.get(), fTableORJournalLineLookup.get(), false});
  }
  scans.push_back(
      {fTableORPostedJournalHeadLookup.get(), fTableORPostedJournalLineLookup.get(), true});
  for (const Scan& scan : scans) {
    scan.heads->SetIndexNumber(kJournalHeadsByEmployerPeriod);
    scan.heads->SetRange(from, to);
    if (ScanForDuplicate(*scan.heads, *scan.lines, scan.posted, totalAmount, currentJournalRecordId,
                         checkTheJournalLines, errorString)) {
      return true;
    }
  }
  return false;
}

bool TDuesJournalUtils::ScanForDuplicate(TTableORJournalHead& heads, TTableORJournalLine& lines,
                                         bool posted, double totalAmount,
                                         int32_t currentJournalRecordId, bool checkTheJournalLines,
                                         String& errorString) {
  for (heads.First(); !heads.Eof(); heads.Next()) {
    const ORJournalHeadObject& head = *heads.Obj();
    if (head.JournalHeadType()->GetAsInteger() == kPassedOverHeadType ||
        head.JournalCreateType()->GetAsInteger() == kPassedOverCreateType) {
      continue;
    }
    // A posted journal is never the one being entered.
    if (!posted && head.RecordId()->GetAsInteger() == currentJournalRecordId) continue;
    if (IsNonZeroAmount(head.TotalAmount()->GetAsFloat() - totalAmount)) continue;
    fTableORJournalHead->SetIndexNumber(kJournalHeadsByRecordId);
    if (!fTableORJournalHead->Findkey({Variant::Integer(currentJournalRecordId)})) continue;
    const String batch = IntToStr(head.BatchId()->GetAsInteger());
    if (!checkTheJournalLines) {
      errorString = posted ? FormatCatalogMessage(
                                 u"Uppfærð skilagrein númer %s er með sömu upphæð, sama "
                                 u"launagreiðanda, aðildarfélag og tímabil.",
                                 {batch}, 3022876)
                           : FormatCatalogMessage(
                                 u"Til er óuppfærð skilagrein fyrir sama launagreiðanda, "
                                 u"aðildarfélag og tímabil með sömu upphæð.",
                                 {}, 3022875);
      return true;
    }
    if (LinesMatch(heads, lines, currentJournalRecordId)) {
      errorString =
          posted ? FormatCatalogMessage(u"Uppfærð skilagrein númer %s er nákvæmlega eins og þessi.",
                                        {batch}, 3022696)
                 : FormatCatalogMessage(
                       u"Til er óuppfærð skilagrein sem er nákvæmlega eins og þessi.", {}, 3022695);
      return true;
    }
  }
  return false;
}

bool TDuesJournalUtils::LinesMatch(TTableORJournalHead& candidate,
                                   TTableORJournalLine& candidateLines,
                                   int32_t currentJournalRecordId) {
  TTableORJournalLine& currentLines = *fTableORJournalLine;
  candidateLines.SetIndexNumber(kUtilsLinesByHead);
  candidateLines.SetRange({Variant::Integer(candidate.Obj()->RecordId()->GetAsInteger())});
  currentLines.SetIndexNumber(kUtilsLinesByHeadAndMember);
  // The current journal's lines without a counterpart are covered by the equal totals.
  for (candidateLines.First(); !candidateLines.Eof(); candidateLines.Next()) {
    if (!currentLines.Findkey({Variant::Integer(currentJournalRecordId),
                               JournalText(candidateLines.Obj()->Supporter()->GetAsString())})) {
      return false;
    }
    if (IsNonZeroAmount(LineTotal(candidateLines) - LineTotal(currentLines))) return false;
    if (!SlotAmountsAgree(*fTableORJournalHead, currentLines, candidate, candidateLines) ||
        !SlotAmountsAgree(candidate, candidateLines, *fTableORJournalHead, currentLines)) {
      return false;
    }
  }
  return true;
}

// --- payment history ---

std::unique_ptr<TFundInfoList> TDuesJournalUtils::GetORPostedPaymentHistory(
    const String& ssNumber, const String& funds, int32_t dateFrom, int32_t dateTo,
    const String& exceptionCustomers) {
  TvqDefaultDatabase& company = Database();
  TvqTable& fundTable = tables::DoFundTable(company);
  String supportFund;
  if (company.ORFundExists(TComboBox_PrFundSALTypeType::_cbPrStyrktarsjodur, false)) {
    supportFund = fundTable.vqFieldByName(u"FundCode")->GetAsString();
  }
  const TSelectionEntryList fundSelection = JournalSelection(funds);
  const TSelectionEntryList exceptions = JournalSelection(exceptionCustomers);
  const String firstFund = FirstToken(funds);
  auto fundType = [&](const String& code) {
    return company.ORFundExists(code, false) ? fundTable.vqFieldByName(u"XMLFundID")->GetAsInteger()
                                             : 0;
  };

  const TTableORJournalHead& heads = *fTableORPostedJournalHeadLookup;
  const TTableORJournalLine& lines = *fTableORPostedJournalLineLookup;
  auto history = std::make_unique<TFundInfoList>();
  auto addTo = [&](const String& slotFund, int32_t salType, double amount) {
    const ORJournalHeadObject& head = *heads.Obj();
    const ORJournalLineObject& line = *lines.Obj();
    TFundInfo wanted;
    wanted.DateFrom = static_cast<int32_t>(line.DateFrom()->GetAsDate());
    wanted.DateTo = static_cast<int32_t>(line.DateTo()->GetAsDate());
    wanted.SALType = salType;
    wanted.FundCode = UpperCase(slotFund);
    // A family fund's payment is kept as one of the support fund.
    if (salType == fund_types::kFamily) {
      wanted.SALType = fund_types::kSupport;
      wanted.FundCode = supportFund;
    }
    wanted.Customer = head.Customer()->GetAsString();
    String membership = line.MervikMembershipCompany()->GetAsString();
    if (membership.empty()) membership = head.MembershipCompany()->GetAsString();
    wanted.MembershipCompany = UpperCase(membership);
    for (int32_t i = history->Count() - 1; i >= 0; --i) {
      TFundInfo& entry = history->GetFundInfo(i);
      if (entry.DateFrom == wanted.DateFrom && entry.DateTo == wanted.DateTo &&
          entry.SALType == wanted.SALType && entry.FundCode == wanted.FundCode &&
          entry.Customer == wanted.Customer) {
        entry.Amount += amount;
        return;
      }
    }
    auto entry = std::make_unique<TFundInfo>(wanted);
    entry->CompanyID = company.MembershipCompanyCompanyID(entry->MembershipCompany);
    entry->MembCompFundCode = entry->MembershipCompany + u"_" + entry->FundCode;
    entry->Amount = amount;
    history->AddFundInfo(std::move(entry));
  };

  WalkPostedLinesOf(ssNumber, dateFrom, dateTo, [&] {
    const bool exceptedEmployer =
        !exceptions.empty() && !firstFund.empty() &&
        InJournalSelection(exceptions, TrimLeftChar(heads.Obj()->Customer()->GetAsString(), u' '));
    for (int32_t slot = 1; slot <= kJournalFundSlots; ++slot) {
      const double amount = lines.GetFundsAmount(slot);
      if (IsZeroAmount(amount)) continue;
      const String slotFund = heads.GetFundId(slot)->GetAsString();
      const int32_t salType = fundType(slotFund);
      // An excepted employer's line counts once, under the first fund's type, with the amount
      // of its first non-zero slot.
      if (exceptedEmployer && company.ORFundExists(firstFund, false)) {
        addTo(slotFund, fundType(firstFund), amount);
        break;
      }
      if (InJournalSelection(fundSelection, slotFund)) addTo(slotFund, salType, amount);
    }
    return false;
  });
  history->Sort();
  return history;
}

// --- membership rules ---

bool TDuesJournalUtils::CheckORMembershipRules(const String& ssNumber, const String& fundCodes,
                                               int32_t dateFrom, int32_t dateTo) {
  TvqDefaultDatabase& company = Database();
  const String firstFund = Trim(FirstToken(fundCodes));
  company.ORFundExists(firstFund, true);
  const TvqTable& fund = tables::DoFundTable(company);
  auto integer = [&](const char16_t* name) { return fund.vqFieldByName(name)->GetAsInteger(); };
  const int32_t inSequence = integer(u"MembershipMonthPayedInSequence");
  const int32_t total = integer(u"MembershipMonthPayedTotal");
  const int32_t variation = integer(u"MembershipVariation");
  const int32_t fundType = integer(u"XMLFundID");
  const double minPerMonth = fund.vqFieldByName(u"MembershipMinAmountPerMonth")->GetAsFloat();
  const String activeCustomers = fund.vqFieldByName(u"AllMembersAreActiveCustomer")->GetAsString();
  const String activeGroup = fund.vqFieldByName(u"AllMembersAreActiveInGroup")->GetAsString();
  if (inSequence == 0 && total == 0) return true;
  if (!activeGroup.empty() &&
      company.ORMemberInGroup(kActiveMembersGroupType, ssNumber, activeGroup)) {
    return true;
  }
  const std::unique_ptr<TFundInfoList> history =
      GetORPostedPaymentHistory(ssNumber, String(), dateFrom, dateTo, activeCustomers);
  return history->ActiveInFund(String(), fundCodes, fundType, inSequence, total, variation,
                               dateFrom, dateTo, minPerMonth, activeCustomers);
}

bool TDuesJournalUtils::MemberActiveInVacationFund(const String& member, const String& fundCode) {
  TvqDefaultDatabase& company = Database();
  if (!company.ORMemberExists(member, false)) return false;
  const TvqTable& customer = tables::ARCustomerTable(company);
  if (customer.vqFieldByName(u"Retierd")->GetAsBoolean() ||
      customer.vqFieldByName(u"Disabled")->GetAsBoolean()) {
    return true;
  }
  if (!fundCode.empty()) return CheckORMembershipRules(member, fundCode, 0, kOpenDateTo);
  TvqTable& funds = tables::DoFundTable(company);
  funds.SetIndexNumber(1);
  for (funds.First(); !funds.Eof(); funds.Next()) {
    if (funds.vqFieldByName(u"XMLFundID")->GetAsInteger() == fund_types::kHolidayHome) {
      return CheckORMembershipRules(member, funds.vqFieldByName(u"FundCode")->GetAsString(), 0,
                                    kOpenDateTo);
    }
  }
  return true;
}

bool TDuesJournalUtils::IsMemberInMembershipCompany(const String& ssNumber,
                                                    const String& membComp) {
  const uint32_t dateTo = LastDayOfMonthRec(UtcTodayRec());
  const uint32_t dateFrom = LastDayOfMonthRec(DecMonths(dateTo, kMembershipCompanyWindowMonths));
  std::unique_ptr<TFundInfoList> history = GetORPostedPaymentHistory(
      ssNumber, String(), static_cast<int32_t>(dateFrom), static_cast<int32_t>(dateTo), String());
  if (history->Count() == 0) return false;
  history->Sort();
  return CompareTextIcelandic(history->GetFundInfo(history->Count() - 1).MembershipCompany,
                              membComp) == 0;
}

bool TDuesJournalUtils::HasCustomerPaidForMember(const String& customerNumber,
                                                 const String& memberNumber, const String& fundCode,
                                                 int32_t dateFrom, int32_t dateTo) {
  const TTableORJournalHead& heads = *fTableORPostedJournalHeadLookup;
  const TTableORJournalLine& lines = *fTableORPostedJournalLineLookup;
  return WalkPostedLinesOf(memberNumber, dateFrom, dateTo, [&] {
    if (CompareTrimmedShort(ToAnsi(heads.Obj()->Customer()->GetAsString()),
                            ToAnsi(customerNumber)) != 0) {
      return false;
    }
    for (int32_t slot = 1; slot <= kJournalFundSlots; ++slot) {
      if (heads.GetFundId(slot)->GetAsString() == fundCode &&
          IsNonZeroAmount(lines.GetFundsAmount(slot))) {
        return true;
      }
    }
    return false;
  });
}

bool TDuesJournalUtils::WalkPostedLinesOf(const String& member, int32_t dateFrom, int32_t dateTo,
                                          const std::function<bool()>& onLine) {
  Database();
  TTableORJournalHead& heads = *fTableORPostedJournalHeadLookup;
  TTableORJournalLine& lines = *fTableORPostedJournalLineLookup;
  const JournalFieldReads headFields(heads, kHistoryHeadFields);
  heads.SetIndexNumber(kJournalHeadsByRecordId);
  lines.SetIndexNumber(kJournalLinesByMemberAndDate);
  lines.SetRange({JournalText(member), Variant::Integer(dateFrom)},
                 {JournalText(member), Variant::Integer(dateTo)});
  for (lines.First(); !lines.Eof(); lines.Next()) {
    const ORJournalLineObject& line = *lines.Obj();
    if (static_cast<int32_t>(line.DateFrom()->GetAsDate()) > dateTo ||
        static_cast<int32_t>(line.DateTo()->GetAsDate()) < dateFrom) {
      continue;
    }
    if (!heads.Findkey({Variant::Integer(line.HeadId()->GetAsInteger())})) continue;
    if (onLine()) return true;
  }
  return false;
}

}  // namespace brennic
