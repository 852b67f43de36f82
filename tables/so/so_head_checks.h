// The checks of a sales head before it is stored, shared by the head's own checks
// (so_head_validation.cpp) and those of its lines (so_head_line_checks.cpp).
#pragma once

#include <cstdint>
#include <initializer_list>

#include "foundation/messages.h"
#include "platform/text.h"

namespace brennic {

class ARCustomerObject;
class SOHeadObject;
class StringList;
class TTableSoHead;
class TvqDefaultDatabase;
class TvqField;

class SoHeadChecks {
 public:
  SoHeadChecks(TTableSoHead& table, StringList* warnings);

  // Every check in order; raises what was collected at the end.
  void Run();

 private:
  void CustomerChecks();
  void LedgerCodeChecks();
  void MultiLedgerCodeChecks();
  void NonPointOfSaleChecks();
  void ReceiverAndContactChecks();
  void DateAndSalesPersonChecks();
  void ClaimSlipIdNumberCheck();
  void PeriodChecks();
  void CreditLimitCheck();
  void CurrencyChecks();
  void DimensionChecks();
  void PayerCheck();
  // so_head_line_checks.cpp
  void LineChecks();
  void LineSumCheck(double netSum, double taxSum, int32_t currencyDecimals);

  void Fail(const String& message, TvqField* field);
  void Fail(const String& text, const FormatArgs& args, int32_t id, TvqField* field);
  void Warn(const String& text, const FormatArgs& args, int32_t id);
  bool SalesTypeIn(std::initializer_list<int32_t> types) const;

  TTableSoHead& table;
  SOHeadObject& head;
  TvqDefaultDatabase& company;
  StringList* warnings;
  ARCustomerObject* customer = nullptr;
  String collected;
  TvqField* focus = nullptr;
  bool warned = false;
};

}  // namespace brennic
