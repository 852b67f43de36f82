// Helpers of the step-row groups that write rows of several tables: a row stamped as created and
// modified by one user at one time, numbers right-justified as the tables store them, and the
// dispatch of a table's name to the group's writer; and the values that more than one group
// writes or names.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/datetime.h"
#include "platform/text.h"
#include "tools/sample/sample_plan.h"
#include "tools/sample/sample_record.h"

namespace brennic::sample {

// Both stamps at `at` by `user`; RecordId set unless 0 (then the file numbers the row).
SampleRecord StampedRow(const char16_t* table, TDateTime at, const String& user,
                        int32_t recordId = 0);
// Every field zero, no stamps.
SampleRecord UnstampedRow(const String& table);

// 01.01.2019 12:00, before every step ran: rows stamped then are older than any step's stamp.
inline constexpr double kBeforeEveryStep = 43466.5;
// Created and modified at kBeforeEveryStep, by no one.
SampleRecord StampedBeforeSteps(const String& table);
// Modified at kBeforeEveryStep, never created.
SampleRecord ModifiedBeforeSteps(const String& table);

// Codes and numbers are stored right-justified, most of them in kCodeWidth characters.
inline constexpr int kCodeWidth = 12;
String Justified(const String& number, size_t width = kCodeWidth);

// A line row of a head-line table takes its fixed number (in FixedFiller, after the flag and the
// memo status), under which its extended rows and memos are kept.
inline constexpr size_t kLineFixedSeqNumberAt = 2;
void PutLineFixedNumber(const char16_t* table, std::vector<uint8_t>& row, uint32_t fixedNumber);

// PERSISTENT: the misc id of a head's first text and the memo page of a line.
inline constexpr int32_t kHeadText1 = 300;
inline constexpr int32_t kLineMemoPage = 101;

struct Day {
  int year, month, day;
};

struct TableRowsOf {
  const char16_t* table;
  void (*append)(RecordImages&);
};
// Appends the rows of tableName when the group writes that table.
void AppendRowsOf(std::span<const TableRowsOf> tables, const String& tableName, RecordImages& rows);

// The counted warehouse that most groups stock.
inline constexpr char16_t kWarehouse[] = u"AP";
// The customer of the sales and stock rows, and the customer of the prices and offers.
inline constexpr char16_t kSalesCustomer[] = u"         500";
inline constexpr char16_t kPriceCustomer[] = u"      VERDK1";
// The items the unstamped-item and item-price groups write were created then.
inline const TDateTime kItemCreated = EncodeDate(2010, 5, 4) + 0.5;
// The posted head of invoice 1010 (10.03.2019): record 5 of the sales step rows.
inline constexpr int32_t kPostedHead1010 = 5;
// PERSISTENT: the table id of posted sales lines, which serial-number transactions link to.
inline constexpr int32_t kPostedSalesLines = 8963;
// The project group's open and posted journal heads, which its transactions name.
inline constexpr int32_t kProjectOpenHead = 7711;
inline constexpr int32_t kProjectPostedHead = 7712;

// The purchase invoices and the ledger rows they read were entered on one day by one user, and so
// were the goods receipts and their lines.
SampleRecord InvoiceStamped(const char16_t* table, int32_t recordId = 0);
SampleRecord ReceiptStamped(const String& table, int32_t recordId = 0);

}  // namespace brennic::sample
