// The lines of the dues-journal export: every line 85 characters of fixed-width fields (an
// amount too long for its twelve places is written whole and makes its line longer).
//
//   1-10 employer    11-18 today      19 fund letter    20-22 membership-company number
//   23-32 member id  33-38 period     39-50 dues amount 51-62 other amount
//   63-65 "000"      66 " " or "S"    67-74 date from   75-82 date to   83-85 job ratio
//
// A detail line carries one amount of one member, fund and journal; a sum line a fund's total
// for its membership company; the total line the totals of both amount columns. Dates are packed;
// amounts are currency units, written in hundredths.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/text.h"

namespace brennic {

struct TJournalExportDetail {
  String employer;
  String fundLetter;
  int32_t membershipCompanyNumber = 0;
  String memberId;
  uint32_t period = 0;  // written as its year and month
  double amount = 0;
  bool duesColumn = false;
  uint32_t dateFrom = 0, dateTo = 0;
  int32_t jobRatio = 0;
};

String JournalExportDetailLine(uint32_t today, const TJournalExportDetail& detail);
String JournalExportSumLine(uint32_t today, const String& fundLetter,
                            int32_t membershipCompanyNumber, double total, bool duesColumn);
String JournalExportTotalLine(uint32_t today, double duesTotal, double otherTotal);

// Orders by membership-company number, fund letter, detail before sum and employer, each in
// Icelandic order; lines equal in all four keep the order they came in.
void SortJournalExportLines(std::vector<String>& lines);

}  // namespace brennic
