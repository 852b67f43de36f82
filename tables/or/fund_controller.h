// The funds of the membership companies met during one job, with their settings and calculation
// rules, loaded on demand from the company (or from the company a membership company names as
// its main company): the wage base an amount paid to a fund stands for, and the share of it that
// another amount is. A company object numbered "_" stands for no membership company.
//
// Ownership: the controller owns its company objects, each its funds, each fund its rules; all
// keep the order they were added in. A second company database lives only for the call that
// opened it.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/text.h"
#include "records/values/generated/value_objects.h"

namespace brennic {

class TTableMembershipCompany;
class TvqDefaultDatabase;

class ORJournalCalcRulesObj : public ORJournalCalcRulesValueObject {};

class ORFundObj : public DoFundValueObject {
 public:
  void AddCalcRule(std::unique_ptr<ORJournalCalcRulesObj> rule);
  const std::vector<std::unique_ptr<ORJournalCalcRulesObj>>& CalcRules() const { return fRules; }
  // The first rule of the employer (both trimmed), else the fund's own setting.
  double GetRealPercent(const String& customer) const;
  double GetCalculateCondition(const String& customer) const;
  double GetCalculatedPercent(const String& /*customer*/) const { return 0; }
  double GetCalculatedTotalAmount(const String& /*customer*/) const { return 0; }

  // The membership company the fund was loaded under, its number and the fund's letter.
  String LoadedFor;
  int32_t LoadedForNumber = 0;
  char16_t Letter = 0;
  double EmployeeFundAmount = 0;
  double ExportTotal = 0;
  // The fund's slot (1..10) in the company's fund settings; -1 when loaded from the whole table.
  int32_t SlotIndex = 0;

 private:
  std::vector<std::unique_ptr<ORJournalCalcRulesObj>> fRules;
};

class MembershipCompanyObj : public MembershipCompanyValueObject {
 public:
  // Each gives the first fund that matches: by exact code, by letter, by fund type.
  ORFundObj* GetFund(const String& fundCode) const;
  ORFundObj* GetFund(char16_t letter) const;
  ORFundObj* GetFundOfType(int32_t salType) const;
  ORFundObj& AddFund(std::unique_ptr<ORFundObj> fund);
  const std::vector<std::unique_ptr<ORFundObj>>& Funds() const { return fFunds; }

 private:
  std::vector<std::unique_ptr<ORFundObj>> fFunds;
};

class TORFundController {
 public:
  // threadDatabase: the calling thread's company database, which must outlive the controller.
  explicit TORFundController(TvqDefaultDatabase& threadDatabase);
  ~TORFundController();
  TORFundController(const TORFundController&) = delete;
  TORFundController& operator=(const TORFundController&) = delete;

  // The company's funds of the fund settings' slots when the fund table is small and not
  // loadAllFunds, else every fund that serves the company; an unknown code raises 3023711, a
  // main company that does not exist or that the company path refuses loads nothing.
  void InitFunds(const String& membershipCompany, bool loadAllFunds);
  void InitFunds(int32_t membershipCompanyNumber, bool loadAllFunds);

  bool MembershipCompanyExists(const String& membershipCompany) const;
  bool MembershipCompanyExists(int32_t membershipCompanyNumber) const;
  // An empty code finds the company "_".
  MembershipCompanyObj* GetMembershipCompany(const String& membershipCompany) const;
  MembershipCompanyObj* GetMembershipCompany(int32_t membershipCompanyNumber) const;

  bool FundExists(const String& fundCode, const String& membershipCompany) const;
  ORFundObj* GetFund(const String& fundCode, const String& membershipCompany) const;
  bool FundExists(char16_t letter, int32_t membershipCompanyNumber) const;
  ORFundObj* GetFund(char16_t letter, int32_t membershipCompanyNumber) const;
  bool FundExistsOfType(int32_t salType, int32_t membershipCompanyNumber) const;
  ORFundObj* GetFundOfType(int32_t salType, const String& membershipCompany) const;
  // The company's funds whose letter is the first character of letter; none for an empty text.
  std::vector<ORFundObj*> GetFunds(const String& letter, int32_t membershipCompanyNumber) const;

  // The loaded fund, else loaded with the company; failures to read it raise EORException.
  ORFundObj& AddFund(const String& fundCode, const String& membershipCompany);
  ORFundObj& AddFund(const String& fundCode, int32_t membershipCompanyNumber);

  void SetFundAmount(const String& fundCode, const String& membershipCompany, double amount);
  void SetFundAmount(char16_t letter, int32_t membershipCompanyNumber, double amount);
  void ClearFundAmounts(const String& membershipCompany);

  // The wage base that the amount set on the fund's calculation base stands for; 0 without a
  // base. paidAmount is not used.
  double GetFundCalculatedTotalAmount(const String& fundCode, const String& membershipCompany,
                                      double paidAmount) const;
  // The percentage of that wage base that paidAmount is; 0 without one.
  double GetFundCalculatedPercent(const String& fundCode, const String& membershipCompany,
                                  double paidAmount) const;
  // By letter and number the fund's codes to calculate by are not settled; no caller needs
  // them, so they give 0 as for a fund that is not loaded.
  double GetFundCalculatedTotalAmount(char16_t letter, int32_t membershipCompanyNumber,
                                      double paidAmount) const;
  double GetFundCalculatedPercent(char16_t letter, int32_t membershipCompanyNumber,
                                  double paidAmount) const;

  const std::vector<std::unique_ptr<MembershipCompanyObj>>& MembershipCompanies() const {
    return fMembershipCompanies;
  }

 private:
  const ORFundObj* CalculationBase(const String& fundCode, const String& membershipCompany) const;
  MembershipCompanyObj& CompanyFromRow();
  void LoadFundsFrom(TvqDefaultDatabase& fundDatabase, const String& membershipCompany,
                     bool loadAllFunds);
  ORFundObj& ReadFund(TvqDefaultDatabase& fundDatabase, MembershipCompanyObj& company,
                      const String& code, const String& fundCode);

  TvqDefaultDatabase& fThreadDatabase;
  // The database funds are read from while InitFunds runs; null otherwise.
  TvqDefaultDatabase* fFundDatabase = nullptr;
  std::unique_ptr<TTableMembershipCompany> fTableMembershipCompany;
  std::vector<std::unique_ptr<MembershipCompanyObj>> fMembershipCompanies;
};

}  // namespace brennic
