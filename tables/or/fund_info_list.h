// A member's posted dues payments, one entry per line period, fund, employer and fund type, as
// the journal utilities collect them: the totals a grant rule asks for, and whether the payments
// meet a fund's membership rules (months paid in sequence and in total, a grace of missing
// months, a least amount per month). Dates are packed.
//
// Ownership: the list owns its entries.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include "platform/text.h"

namespace brennic {

// Fund types (value list of the funds' XMLFundID) as integers.
using TSALTypeSet = std::set<int32_t>;

namespace fund_types {
inline constexpr int32_t kDues = 1;         // _cbPrFelagsgjald
inline constexpr int32_t kHolidayHome = 4;  // _cbPrOrlofsheimilasjodur
inline constexpr int32_t kFamily = 8;       // _cbPrFjolskyldusjodur, kept as the support fund
inline constexpr int32_t kSupport = 9;      // _cbPrStyrktarsjodur
}  // namespace fund_types

struct TFundInfo {
  double Amount = 0;
  int32_t DateReceived = 0;  // not set by this system
  int32_t DateFrom = 0, DateTo = 0;
  int32_t SALType = 0;
  String MembershipCompany;  // upper case
  String CompanyID;
  String Customer;          // the employer
  String MembCompFundCode;  // membership company, "_", fund code
  String FundCode;          // upper case

  // In the short date order; empty for no date.
  String FormattedDateFrom() const;
  String FormattedDateTo() const;
};

class TFundInfoList {
 public:
  void AddFundInfo(std::unique_ptr<TFundInfo> fundInfo);
  int32_t Count() const { return static_cast<int32_t>(fFundInfoList.size()); }
  TFundInfo& GetFundInfo(int32_t index) { return *fFundInfoList.at(static_cast<size_t>(index)); }
  const TFundInfo& GetFundInfo(int32_t index) const {
    return *fFundInfoList.at(static_cast<size_t>(index));
  }
  // By DateTo, then fund type; entries that tie keep their order.
  void Sort();
  // The fund types of the entries, the family fund counted as the support fund.
  TSALTypeSet GetFundSALType() const;
  // The sorted, distinct membership companies of the entries.
  const std::vector<String>& MembershipCompanyList() const { return fMembershipCompanyList; }
  int32_t MembershipCompanyListCount() const {
    return static_cast<int32_t>(fMembershipCompanyList.size());
  }

  // The amounts of fundCode's entries that lie within dateFrom..dateTo. Needs Sort.
  double GetTotalAmount(const String& fundCode, int32_t dateFrom, int32_t dateTo) const;
  // Whether the payments back from this month (the UTC clock) meet the rules. An empty
  // membershipCompany or fundCode (a selection text) takes every entry; a payment of another
  // fund counts when its employer is in the exceptionCustomers selection and the list holds a
  // payment of fundSALType. A negative variation counts as none. Needs Sort; periodTo is not
  // used.
  bool ActiveInFund(const String& membershipCompany, const String& fundCode, int32_t fundSALType,
                    int32_t ruleMonthPayedInSequence, int32_t ruleMonthPayedTotal,
                    int32_t ruleVariation, int32_t periodFrom, int32_t periodTo,
                    double ruleMinAmountPerMonth, const String& exceptionCustomers) const;

 private:
  TSALTypeSet fAllSALTypes;
  std::vector<std::unique_ptr<TFundInfo>> fFundInfoList;
  std::vector<String> fMembershipCompanyList;
};

}  // namespace brennic
