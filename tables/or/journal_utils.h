// The dues-journal utilities: what the rest of the system asks of the remittance journals. A
// journal being entered may duplicate an unposted or posted one; a member's posted journal lines
// make a payment history, from which the fund's membership rules, the membership company the
// member paid to last and whether an employer paid for a member follow. Dates are packed.
//
// Ownership: the six journal tables of Init and the fund controller are owned; the member-file
// tables of the accessors are the database's, which frees them with its open tables. The database
// is the caller's and must outlive the object.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "companydb/lookups/or_journal_utils.h"
#include "platform/text.h"

namespace brennic {

class TFundInfoList;
struct TJournalExportRun;
class TORFundController;
class TTableMEFund;
class TTableMEFundAutomaticCode;
class TTableMEPaymentExtraLine;
class TTableMEPaymentHead;
class TTableMEPaymentLine;
class TTableMEPostedPaymentExtraLine;
class TTableMEPostedPaymentHead;
class TTableMEPostedPaymentLine;
class TTableORJournalHead;
class TTableORJournalLine;
enum class TComboBox_PrFundSALTypeType : uint8_t;

class TDuesJournalUtils : public TOrJournalUtils {
 public:
  // The progress events of the export: a false answer asks it to stop.
  using TOnSplash = std::function<bool(const String& message, bool finishTheRun)>;
  using TOnInteger = std::function<void(int32_t value)>;

  TDuesJournalUtils();
  ~TDuesJournalUtils() override;

  // Opens the posted head and line look-ups, the unposted head and line look-ups and the
  // unposted head and line, in that order, none of them with look-ups or calculated fields.
  void Init(TvqDefaultDatabase& database) override;

  // Whether another journal of the employer, membership company and period (text "YYYYMM", at
  // any workplace) has the total of the journal being entered (currentJournalRecordId), and with
  // checkTheJournalLines the same lines; unposted ones first when checkUnposted. errorString
  // tells which; a period that is no such text raises 3022693.
  bool ORJournalExists(String& errorString, const String& employer, const String& workplace,
                       const String& period, const String& membershipCompany, double totalAmount,
                       int32_t currentJournalRecordId, bool checkTheJournalLines,
                       bool checkUnposted);
  // The member's posted payments of lines overlapping dateFrom..dateTo, per line period, fund,
  // employer and fund type, sorted; funds and exceptionCustomers are selection texts (empty:
  // all, none). A line of an excepted employer counts once, with its first non-zero slot.
  std::unique_ptr<TFundInfoList> GetORPostedPaymentHistory(
      const String& ssNumber, const String& funds, int32_t dateFrom, int32_t dateTo,
      const String& exceptionCustomers) override;
  bool CheckORMembershipRules(const String& ssNumber, const String& fundCodes, int32_t dateFrom,
                              int32_t dateTo) override;
  // Retired and disabled members are active; without fundCode the first holiday-home fund's
  // rules count (none: active).
  bool MemberActiveInVacationFund(const String& member, const String& fundCode);
  // Whether the member's latest posted payment of the last six months went to membComp.
  bool IsMemberInMembershipCompany(const String& ssNumber, const String& membComp);
  bool HasCustomerPaidForMember(const String& customerNumber, const String& memberNumber,
                                const String& fundCode, int32_t dateFrom, int32_t dateTo);
  // The slot of fundCode on head, searched up to the first empty slot; -1 when absent.
  static int32_t FundIndex(const String& fundCode, const TTableORJournalHead& head);

  // The export of dues payments to the membership companies (tables/or/journal_export.h), in one
  // transaction of the thread's database: from the posted dues journals of the period (packed
  // dates, on the head's period) or, without sourceORJournals, from the member file's payment
  // journals of its years (posted ones with sourcePostedJournals). membershipCompanies is a
  // selection text; only amounts of funds whose type is in salTypes come from posted dues
  // journals; both journal dates non-zero limit the journals' dates. markExported stamps the
  // exported posted dues journals (journalCount counts them), onlyExportNew passes over stamped
  // ones; journalCount counts every payment journal read. batchIdFrom is not used.
  // A false answer of OnTick cancels: nothing is stamped, cancelled is set, the list is empty and
  // journalCount is 0. Failures (3028465, a fund without its automatic code) roll back and raise.
  std::vector<String> ExportJournals(int32_t& journalCount, int32_t dateFrom, int32_t dateTo,
                                     const String& membershipCompanies,
                                     std::span<const TComboBox_PrFundSALTypeType> salTypes,
                                     int32_t batchIdFrom, bool markExported, bool onlyExportNew,
                                     bool sourceORJournals, bool sourcePostedJournals,
                                     int32_t journalDateFrom, int32_t journalDateTo,
                                     bool& cancelled);

  // The member file's payment journals and funds, each opened on the database the first time it
  // is asked for and the same table afterwards.
  TTableMEPostedPaymentHead& TableMePostedPaymentHeadLookup();
  TTableMEPostedPaymentLine& TableMePostedPaymentLineLookup();
  TTableMEPostedPaymentExtraLine& TableMePostedPaymentExtraLineLookup();
  TTableMEPaymentHead& TableMePaymentHeadLookup();
  TTableMEPaymentLine& TableMePaymentLineLookup();
  TTableMEPaymentExtraLine& TableMePaymentExtraLineLookup();
  TTableMEFundAutomaticCode& TableMEFundAutomaticCode();
  TTableMEFund& TableMEFund();

  TORFundController& TheORFundController();
  TOnSplash OnTick;
  TOnInteger OnSetTickCount;

 private:
  TvqDefaultDatabase& Database() const;
  // Calls onLine for each of the member's posted lines that overlaps dateFrom..dateTo, with the
  // posted head look-up on its head and reading only the fields the history uses in scans; true
  // as soon as onLine answers true.
  bool WalkPostedLinesOf(const String& member, int32_t dateFrom, int32_t dateTo,
                         const std::function<bool()>& onLine);
  // Whether every line of the candidate has its counterpart among the current journal's lines.
  bool LinesMatch(TTableORJournalHead& candidate, TTableORJournalLine& candidateLines,
                  int32_t currentJournalRecordId);
  // The two sources of the export; false when OnTick cancelled. Each adds its lines to the
  // export's state (journal_export.cpp).
  bool ExportPostedDuesJournals(TJournalExportRun& run);
  bool ExportPaymentJournals(TJournalExportRun& run, bool posted);
  bool ScanForDuplicate(TTableORJournalHead& heads, TTableORJournalLine& lines, bool posted,
                        double totalAmount, int32_t currentJournalRecordId,
                        bool checkTheJournalLines, String& errorString);

  TvqDefaultDatabase* fDatabase = nullptr;
  std::unique_ptr<TTableORJournalHead> fTableORPostedJournalHeadLookup;
  std::unique_ptr<TTableORJournalLine> fTableORPostedJournalLineLookup;
  std::unique_ptr<TTableORJournalHead> fTableORJournalHeadLookup;
  std::unique_ptr<TTableORJournalLine> fTableORJournalLineLookup;
  std::unique_ptr<TTableORJournalHead> fTableORJournalHead;
  std::unique_ptr<TTableORJournalLine> fTableORJournalLine;
  std::unique_ptr<TORFundController> fORFundController;
  TTableMEPostedPaymentHead* fTableMePostedPaymentsHeadLookup = nullptr;
  TTableMEPostedPaymentLine* fTableMePostedPaymentsLineLookup = nullptr;
  TTableMEPostedPaymentExtraLine* fTableMePostedPaymentsExtraLineLookup = nullptr;
  TTableMEPaymentHead* fTableMePaymentsHeadLookup = nullptr;
  TTableMEPaymentLine* fTableMePaymentsLineLookup = nullptr;
  TTableMEPaymentExtraLine* fTableMePaymentsExtraLineLookup = nullptr;
  TTableMEFundAutomaticCode* fTableMEFundAutomaticCode = nullptr;
  TTableMEFund* fTableMEFund = nullptr;
};

}  // namespace brennic
