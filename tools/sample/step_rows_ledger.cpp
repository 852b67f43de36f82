// The step rows of the ledger, bank, VAT and payables steps, and of the steps that move a
// retired field into its successor. Each function writes one table's rows (or the rows of
// tables that share a shape): rows the step must change and rows its guards must leave alone.
#include <string>

#include "db/field/text_justify.h"
#include "platform/datetime.h"
#include "tools/sample/sample_definitions.h"
#include "tools/sample/sample_record.h"
#include "tools/sample/stamped_rows.h"
#include "tools/sample/step_rows.h"

namespace brennic::sample {
namespace {

// Rows of the tables whose missing modified stamps step 437 fills carry one, so that only the
// step the row is written for changes it.
SampleRecord ModifiedRow(const String& table) {
  return UnstampedRow(table).TimeStamp(u"RecordModified", EncodeDate(2020, 3, 2) + 0.5);
}

struct Date {
  int year, month, day;
};

// --- 254, 293, 378: a bank account number becomes the record id of that ledger bank account.

// Record ids 1, 2 and 3 in this order.
constexpr const char16_t* kBankAccounts[] = {u"0101-26-001122", u"0515-26-334455",
                                             u"0301-26-998877"};

void BankAccounts(const String& table, RecordImages& rows) {
  for (const char16_t* number : kBankAccounts) {
    rows.push_back(
        UnstampedRow(table).Text(u"BankAccount", number).Text(u"BankName", u"Banki").Bytes());
  }
}

// Besides the numbers of accounts: a number of none, one that only starts like an account's,
// and none at all; each stays as it is.
void DonationFunds(const String& table, RecordImages& rows) {
  struct Fund {
    const char16_t *code, *bankAccount;
  };
  constexpr Fund kFunds[] = {{u"F1", u"0515-26-334455"},
                             {u"F2", u"0101-26-001122"},
                             {u"F3", u"9999-26-000000"},
                             {u"F4", u"0101-26-0011"},
                             {u"F5", u""}};
  for (const Fund& fund : kFunds) {
    // The incoming account is another field: the step leaves it.
    rows.push_back(UnstampedRow(table)
                       .Text(u"FundCode", fund.code)
                       .Text(u"Name", String(u"Sjodur ") + fund.code)
                       .Text(u"GLBankAccount", fund.bankAccount)
                       .Text(u"GLBankAccountIncoming", kBankAccounts[0])
                       .Bytes());
  }
}

void BankServices(const String& table, RecordImages& rows) {
  constexpr const char16_t* kNumbers[] = {u"0301-26-998877", u"0101-26-000000", u""};
  int id = 0;
  for (const char16_t* number : kNumbers) {
    rows.push_back(UnstampedRow(table)
                       .Integer(u"ID", ++id)
                       .Text(u"Description", u"Innheimta")
                       .Text(u"BankAccount", number)
                       .Text(u"BankNumber", u"0101")
                       .Bytes());
  }
}

void StatementBalances(const String& table, RecordImages& rows) {
  constexpr const char16_t* kNumbers[] = {u"0101-26-001122", u"0515-26-334455", u"0700-26-123456",
                                          u"0101-26-00112", u""};
  for (const char16_t* number : kNumbers) {
    rows.push_back(UnstampedRow(table)
                       .Text(u"BankAccount", number)
                       .Text(u"AccountPeriod", u"2015")
                       .Text(u"EndOfMonthBalance01", u"1000")
                       .Bytes());
  }
}

// --- 300: VAT codes at 25.5 % and 7 % go to 24 % and 11 %; history rows keep the old rates.

struct TaxCode {
  const char16_t* number;
  const char16_t* description;
  double percent;
  Date validFrom;  // {0, 0, 0}: none
  double oldPercent;
  const char16_t* oldDescription;
};

constexpr TaxCode kTaxCodes[] = {
    // Converted: no valid-from date (one history row, even with an old percent) ...
    {u"1", u"Útskattur 25,5%", 25.5, {0, 0, 0}, 24.5, u"Útskattur 24,5%"},
    // ... with a date and an old percent (two history rows), both ways of writing the rate.
    {u"2", u"Útskattur 25.5% og 25,5%", 25.5, {2010, 1, 1}, 24.5, u"Útskattur 24,5%"},
    {u"3", u"Innskattur 7,0%", 7, {2007, 3, 1}, 0, u""},
    {u"4", u"Matur 7%", 7.00005, {0, 0, 0}, 14, u"Matur 14%"},  // within the tolerance
    {u"5", u"Bækur 7.0 prósent", 7, {2011, 1, 1}, 14, u"Bækur 14"},
    // Left alone: the new rates, and a rate just outside the tolerance.
    {u"6", u"Útskattur 24%", 24, {2015, 1, 1}, 25.5, u"Útskattur 25,5%"},
    {u"7", u"Innskattur 11%", 11, {2015, 1, 1}, 0, u""},
    {u"8", u"Útflutningur 25,4%", 25.4, {2010, 1, 1}, 0, u""},
    // Converted with one history row: the old percent is zero within the tolerance.
    {u"9", u"Vsk 7", 7, {2012, 1, 1}, 0.00005, u"Gamalt"},
    // Converted: only the whole number that shows the old rate changes.
    {u"A", u"Gisting 7,00% (áður 17 % frá 2007)", 7, {2013, 1, 1}, 0, u""},
    {u"B", u"Útskattur 25.50", 25.5, {2014, 1, 1}, 0, u""},
};

void TaxCodes(const String& table, RecordImages& rows) {
  int account = 2710;
  for (const TaxCode& code : kTaxCodes) {
    SampleRecord row = UnstampedRow(table);
    row.Text(u"Number", code.number)
        .Text(u"Description", code.description)
        .Float(u"Percent", code.percent)
        .Text(u"AccountNumber", FromUtf8(std::to_string(account++)))
        .Float(u"NotUsed_OldPercent", code.oldPercent)
        .Text(u"NotUsed_OldDescription", code.oldDescription)
        .Flag(u"InUse", true);
    if (code.validFrom.year != 0) {
      row.Date(u"ValidFromDate", code.validFrom.year, code.validFrom.month, code.validFrom.day);
    }
    rows.push_back(row.Bytes());
  }
}

// A history row from before: the step only appends.
void TaxHistory(const String& table, RecordImages& rows) {
  rows.push_back(UnstampedRow(table)
                     .Text(u"Number", u"6")
                     .Date(u"ValidFromDate", 2000, 1, 1)
                     .Text(u"Description", u"Útskattur 25,5%")
                     .Float(u"Percent", 25.5)
                     .Text(u"AccountNumber", u"2715")
                     .Bytes());
}

// --- 460: every bank transaction key without a mapping of priority 0 gets one.

void BankTransactionKeys(const String& table, RecordImages& rows) {
  struct Key {
    const char16_t *key, *account, *dim1, *dim2, *dim3;
  };
  constexpr Key kKeys[] = {{u"01", u"7810", u"D1", u"D2", u"D3"},  // no mapping
                           {u"02", u"7820", u"D1", u"", u""},      // mapped at priority 0
                           {u"03", u"7830", u"D1", u"", u""},      // mapped at priority 5 only
                           {u"04", u"", u"", u"", u""}};           // nothing to map to
  for (const Key& key : kKeys) {
    // Dim1 to Dim3 are not the contra dimensions the mapping takes.
    rows.push_back(UnstampedRow(table)
                       .Text(u"TransactionKey", key.key)
                       .Text(u"ContraAccount", key.account)
                       .Text(u"ContraDim1", key.dim1)
                       .Text(u"ContraDim2", key.dim2)
                       .Text(u"ContraDim3", key.dim3)
                       .Text(u"Dim1", u"X1")
                       .Bytes());
  }
}

void BankTransactionMappings(const String& table, RecordImages& rows) {
  rows.push_back(UnstampedRow(table)
                     .Integer(u"MappingPriority", 0)
                     .Text(u"MapFromTransactionKey", u"02")
                     .Integer(u"MapToJournalType", 2)
                     .Text(u"MapToAccount", u"1000")
                     .Text(u"MapToSubAccount", u"S1")
                     .Bytes());
  rows.push_back(UnstampedRow(table)
                     .Integer(u"MappingPriority", 5)
                     .Text(u"MapFromTransactionKey", u"03")
                     .Text(u"MapToAccount", u"1100")
                     .Bytes());
}

// --- 475: the ledger postings of AP invoices dated 1.4.2021 to 1.6.2022.

// The periods that the invoices' dates fall in (the ledger rows are ranged on their ids). The
// first ends on 30 November: December 2021 lies between the two.
void AccountPeriods(const String& table, RecordImages& rows) {
  struct Period {
    int year;
    Date from, to;
  };
  constexpr Period kPeriods[] = {{2021, {2021, 1, 1}, {2021, 11, 30}},
                                 {2022, {2022, 1, 1}, {2022, 12, 31}}};
  for (const Period& period : kPeriods) {
    rows.push_back(UnstampedRow(table)
                       .Text(u"PeriodId", FromUtf8(std::to_string(period.year)))
                       .Date(u"FromDate", period.from.year, period.from.month, period.from.day)
                       .Date(u"ToDate", period.to.year, period.to.month, period.to.day)
                       .Bytes());
  }
}

struct PostedInvoice {
  const char16_t *vendor, *number, *voucher, *text;
  Date date;
};

// Record ids 1 to 4: the range's first and last day, and the days just outside it; 5: a day in
// the range that no period holds.
constexpr PostedInvoice kPostedInvoices[] = {
    {u"V10", u"R-100", u"B100", u"Reikningur V10", {2021, 4, 1}},
    {u"V11", u"R-200", u"B200", u"Reikningur V11", {2022, 6, 1}},
    {u"V12", u"R-300", u"B300", u"Reikningur V12", {2021, 3, 31}},
    {u"V13", u"R-400", u"B400", u"Reikningur V13", {2022, 6, 2}},
    {u"V14", u"R-500", u"B500", u"Reikningur V14", {2021, 12, 15}},
};

void PostedInvoiceHeads(const String& table, RecordImages& rows) {
  for (const PostedInvoice& head : kPostedInvoices) {
    rows.push_back(UnstampedRow(table)
                       .Text(u"Vendor", Justified(head.vendor))
                       .Text(u"InvoiceNumber", head.number)
                       .Date(u"InvoiceDate", head.date.year, head.date.month, head.date.day)
                       .Text(u"Voucher", Justified(head.voucher))
                       .Text(u"Text", head.text)
                       .Text(u"Posted", u"1")
                       .Bytes());
  }
}

void PostedInvoiceLines(const String& table, RecordImages& rows) {
  struct Line {
    int headId, sequence, type;  // type 0: the vendor line
    const char16_t *account, *text, *reference;
    double amount;
    Date date;
  };
  constexpr Line kLines[] = {
      // Its row corrected; its row gets number and reference; no row with its amount; dated
      // after its head.
      {1, 1, 0, u"2400", u"Vörukaup", u"T-1", -1000, {2021, 4, 1}},
      {1, 2, 1, u"4100", u"Vörukaup", u"T-2", 800, {2021, 4, 1}},
      {1, 3, 1, u"4200", u"Flutningur", u"T-3", 200, {2021, 4, 1}},
      {1, 4, 1, u"4300", u"Umbúðir", u"T-8", 50, {2021, 4, 5}},
      // Their rows need nothing.
      {2, 1, 0, u"2400", u"Þjónusta", u"T-4", -500, {2022, 6, 1}},
      {2, 2, 2, u"5100", u"Þjónusta", u"T-5", 500, {2022, 6, 1}},
      // Heads before and after the range.
      {3, 1, 0, u"2400", u"Vörukaup", u"T-6", -300, {2021, 3, 31}},
      {4, 1, 0, u"2400", u"Vörukaup", u"T-7", -400, {2022, 6, 2}},
      // The head between the periods.
      {5, 1, 0, u"2400", u"Vörukaup", u"T-9", -600, {2021, 12, 15}}};
  for (const Line& line : kLines) {
    rows.push_back(UnstampedRow(table)
                       .Integer(u"HeadId", line.headId)
                       .Integer(u"SequenceNumber", line.sequence)
                       .Date(u"InvoiceDate", line.date.year, line.date.month, line.date.day)
                       .Integer(u"InvoiceLineType", line.type)
                       .Text(u"Account", line.account)
                       .Text(u"Text", line.text)
                       .Text(u"Reference", line.reference)
                       .Text(u"Dim1", u"D1")
                       .Float(u"CurAmount", line.amount)
                       .Bytes());
  }
}

struct LedgerRow {
  int headId, sequence;
  const char16_t *period, *dim1, *account, *voucher;
  Date date;
  const char16_t* text;
  double amount;
  const char16_t *subAccount, *invoiceNumber;
};

// The journals of the invoices (head ids 10 to 40) and rows that look like theirs.
constexpr LedgerRow kLedgerRows[] = {
    // Invoice 1's vendor line: another amount, its first match and the counter posting after
    // it, a second match.
    {10, 1, u"2021", u"D1", u"2400", u"B100", {2021, 4, 1}, u"Vörukaup", -999, u"", u""},
    {10, 2, u"2021", u"D1", u"2400", u"B100", {2021, 4, 1}, u"Vörukaup", -1000.00005, u"", u""},
    {10, 3, u"2021", u"D1", u"6100", u"B100", {2021, 4, 1}, u"Reikningur V10", 1000, u"", u""},
    {10, 4, u"2021", u"D1", u"2400", u"B100", {2021, 4, 1}, u"Vörukaup", -1000, u"", u""},
    // Its other line: the text in other letters, another sub-account kept; the counter posting
    // has the number.
    {10, 5, u"2021", u"D1", u"4100", u"B100", {2021, 4, 1}, u"VÖRUKAUP", 800, u"Z1", u"R-99"},
    {10, 6, u"2021", u"D1", u"6100", u"B100", {2021, 4, 1}, u"Reikningur V10", -800, u"", u"R-100"},
    // The line without a match, and the row after its near match.
    {10, 7, u"2021", u"D1", u"4200", u"B100", {2021, 4, 1}, u"Flutningur", 201, u"", u""},
    {10, 8, u"2021", u"D1", u"6100", u"B100", {2021, 4, 1}, u"Reikningur V10", -201, u"", u""},
    // The line dated after its head: its own date, and the head's.
    {12, 1, u"2021", u"D1", u"4300", u"B100", {2021, 4, 5}, u"Umbúðir", 50, u"", u""},
    {12, 2, u"2021", u"D1", u"4300", u"B100", {2021, 4, 1}, u"Umbúðir", 50, u"", u""},
    // Another period, another department.
    {11, 1, u"2022", u"D1", u"2400", u"B100", {2021, 4, 1}, u"Vörukaup", -1000, u"", u""},
    {11, 2, u"2021", u"D2", u"2400", u"B100", {2021, 4, 1}, u"Vörukaup", -1000, u"", u""},
    // Invoice 2: rows right already; one counter posting without the number, one with another
    // text.
    {20, 1, u"2022", u"D1", u"2400", u"B200", {2022, 6, 1}, u"Þjónusta", -500, u"V11", u"R-200"},
    {20, 2, u"2022", u"D1", u"6100", u"B200", {2022, 6, 1}, u"Reikningur V11", 500, u"", u""},
    {20, 3, u"2022", u"D1", u"5100", u"B200", {2022, 6, 1}, u"Þjónusta", 500, u"X9", u"R-200"},
    {20, 4, u"2022", u"D1", u"6100", u"B200", {2022, 6, 1}, u"Annar texti", -500, u"", u""},
    // Invoices 3 and 4, outside the dates.
    {30, 1, u"2021", u"D1", u"2400", u"B300", {2021, 3, 31}, u"Vörukaup", -300, u"", u""},
    {30, 2, u"2021", u"D1", u"6100", u"B300", {2021, 3, 31}, u"Reikningur V12", 300, u"", u""},
    {40, 1, u"2022", u"D1", u"2400", u"B400", {2022, 6, 2}, u"Vörukaup", -400, u"", u""},
    {40, 2, u"2022", u"D1", u"6100", u"B400", {2022, 6, 2}, u"Reikningur V13", 400, u"", u""},
    // Invoice 5, dated between the periods: its rows carry the period after the gap, the one a
    // search by last day lands on.
    {50, 1, u"2022", u"D1", u"2400", u"B500", {2021, 12, 15}, u"Vörukaup", -600, u"", u""},
    {50, 2, u"2022", u"D1", u"6100", u"B500", {2021, 12, 15}, u"Reikningur V14", 600, u"", u""},
};

void LedgerTransactions(const String& table, RecordImages& rows) {
  for (const LedgerRow& row : kLedgerRows) {
    rows.push_back(ModifiedRow(table)
                       .Integer(u"Origin", 5)
                       .Integer(u"HeadId", row.headId)
                       .Float(u"SequenceNumber", row.sequence)
                       .Text(u"PeriodId", row.period)
                       .Text(u"Dim1", row.dim1)
                       .Text(u"Account", row.account)
                       .Text(u"Voucher", Justified(row.voucher))
                       .Date(u"JournalDate", row.date.year, row.date.month, row.date.day)
                       .Text(u"Text", row.text)
                       .Float(u"CurAmount", row.amount)
                       .Text(u"SubAccount", *row.subAccount ? Justified(row.subAccount) : String())
                       .Text(u"InvoiceNumber", row.invoiceNumber)
                       .Bytes());
  }
}

// --- 488: a vendor, an open invoice and an employee that the AP approval step would change;
// as the driver calls it the step changes nothing (the repairs have moved its counter on).

void ApprovingVendors(const String& table, RecordImages& rows) {
  rows.push_back(ModifiedRow(table)
                     .Text(u"Number", RightJustified(u"V20", kCodeWidth))
                     .Text(u"Name", u"Birgir med samthykkt")
                     .Integer(u"Approve", 5)
                     .Text(u"Approverer", u"EMP1")
                     .Bytes());
}

void OpenInvoiceHeads(const String& table, RecordImages& rows) {
  rows.push_back(UnstampedRow(table)
                     .Text(u"Vendor", Justified(u"V20"))
                     .Text(u"InvoiceNumber", u"A-1")
                     .Date(u"InvoiceDate", 2024, 5, 2)
                     .Text(u"ApprovedBy", Justified(u"EMP2"))
                     .Integer(u"ApprovedStatus2", 1)
                     .Integer(u"ApprovedStatus3", 1)
                     .Bytes());
}

void LedgerApprovers(const String& table, RecordImages& rows) {
  for (const char16_t* code : {u"EMP1", u"EMP2"}) {
    rows.push_back(UnstampedRow(table)
                       .Text(u"Number", RightJustified(code, kCodeWidth))
                       .Text(u"Name", u"Samthykkjandi")
                       .Flag(u"Owner", false)
                       .Bytes());
  }
}

// The first approver is stamped in on the time clock, so the register refuses its delete.
void OpenStamps(const String& table, RecordImages& rows) {
  rows.push_back(UnstampedRow(table)
                     .Text(u"Employee", RightJustified(u"EMP1", kCodeWidth))
                     .Text(u"Text", u"Inn")
                     .Bytes());
}

// --- 284, 305, 306, 315, 337: a retired field's value moves into its successor.

// 284: an integer number becomes text, also over an old text; 0 is no number.
void CarItems(const String& table, RecordImages& rows) {
  struct Item {
    const char16_t* car;
    int32_t oldNumber;
    const char16_t* number;
  };
  constexpr Item kItems[] = {
      {u"CAR-1", 4711, u""}, {u"CAR-2", -12, u"gamalt"}, {u"CAR-3", 0, u"K-9"}};
  for (const Item& item : kItems) {
    rows.push_back(UnstampedRow(table)
                       .Text(u"CARNumber", item.car)
                       .Integer(u"NOT_USED_SupplierInvoiceNumber", item.oldNumber)
                       .Text(u"SupplierInvoiceNumber", item.number)
                       .Bytes());
  }
  // A customer's open request with its long texts (GEMEMO) and a supplier's processed one.
  if (table == u"GECAR001") {
    rows.push_back(UnstampedRow(table)
                       .Integer(u"RecordId", kCarOpenRequestId)
                       .Text(u"CARNumber", u"CAR-10")
                       .Integer(u"CARType", 3)
                       .Text(u"Customer", Justified(u"K-1"))
                       .Integer(u"NOT_USED_SupplierInvoiceNumber", 88)
                       .Bytes());
  } else if (table == u"GECAR002") {
    rows.push_back(UnstampedRow(table)
                       .Integer(u"RecordId", kCarProcessedRequestId)
                       .Text(u"CARNumber", u"CAR-11")
                       .Integer(u"CARType", 2)
                       .Text(u"Supplier", Justified(u"V-1"))
                       .Integer(u"NOT_USED_SupplierInvoiceNumber", 99)
                       .Bytes());
  }
}

// 305 and 306: a text moves and the source is emptied; an empty source leaves the target.
struct TextMove {
  const char16_t *source, *target;
};
constexpr TextMove kTextMoves[] = {{u"NR-1", u""}, {u"NR-2", u"gamalt"}, {u"", u"NR-9"}};

void AssetSerialNumbers(const String& table, RecordImages& rows) {
  int number = 0;
  for (const TextMove& move : kTextMoves) {
    rows.push_back(UnstampedRow(table)
                       .Text(u"Number", u"E-" + FromUtf8(std::to_string(++number)))
                       .Text(u"Description", u"Eign")
                       .Text(u"NotUsed_SerialNumber", move.source)
                       .Text(u"SerialNumber", move.target)
                       .Bytes());
  }
}

// The first payment batch (record 7801) is in progress with two lines, one of them paid
// (PaymentBatchLines): 306 moves its number and leaves its counts and status.
constexpr int32_t kPaymentBatchInProgress = 7801;
// The first grant payment batch, open and posted, counts three lines, two paid and one in error,
// and is in progress: 306 moves its number and leaves its counters and batch status.
constexpr int32_t kGrantBatchInProgress = 7811;

void BatchNumbers(const String& table, RecordImages& rows) {
  bool first = true;
  for (const TextMove& move : kTextMoves) {
    SampleRecord row = UnstampedRow(table);
    if (table == u"GEPAYBAT" && first) {
      row.Integer(u"RecordId", kPaymentBatchInProgress)
          .Integer(u"PaymentCount", 2)
          .Integer(u"PaidCount", 1)
          .Integer(u"BatchStatus", 1)
          .Integer(u"BatchType", 3)
          .Float(u"TotalAmount", 300);
    }
    if ((table == u"ORGRPAHE" || table == u"ORGRPPAH") && first) {
      row.Integer(u"RecordId", kGrantBatchInProgress)
          .Integer(u"PaymentCount", 3)
          .Integer(u"PaidCount", 2)
          .Integer(u"ErrorCount", 1)
          .Integer(u"BookedCount", 0)
          .Integer(u"BatchStatus", 1)
          .Float(u"TotalAmount", 450);
    }
    first = false;
    rows.push_back(row.Text(u"NotUsed_BatchNumber", move.source)
                       .Text(u"BatchNumber", move.target)
                       .Bytes());
  }
}

// The first bank transfer's links to dues journals: one to the posted journal of batch 9101
// (step_rows_dues_journals.cpp), one to a batch no journal has. No step converts them.
void BankTransferLinks(const String& table, RecordImages& rows) {
  for (const int32_t batch : {9101, 9199}) {
    rows.push_back(UnstampedRow(table)
                       .Integer(u"BankTransRecordId", 1)
                       .Integer(u"JournalBatchID", batch)
                       .Text(u"JournalFundCode", u"S1")
                       .Bytes());
  }
}

// Payroll rows 306 posts through their classes without their checks: a deduction dated a year
// back whose employee is gone, and a bank transfer (record 7901) with two detail rows that stay.
constexpr int32_t kTransferWithDetails = 7901;

void PayrollBatchNumbers(const String& table, RecordImages& rows) {
  BatchNumbers(table, rows);
  SampleRecord row = UnstampedRow(table);
  if (table == u"PRDEDUCT") {
    row.Text(u"Employee", Justified(u"HORFINN"))
        .Text(u"PaymentCode", u"990")
        .Date(u"Date", 2025, 12, 1)
        .Float(u"Amount", 2500)
        .Text(u"NotUsed_BatchNumber", u"NR-5");
  } else {
    row.Integer(u"RecordId", kTransferWithDetails)
        .Text(u"Employee", u"          E7")
        .Float(u"Amount", 300)
        .Text(u"NotUsed_BatchNumber", u"NR-6");
  }
  rows.push_back(row.Bytes());
}

void BankTransferDetails(const String& table, RecordImages& rows) {
  for (int32_t sequence : {1, 2}) {
    rows.push_back(UnstampedRow(table)
                       .Integer(u"HeadId", kTransferWithDetails)
                       .Integer(u"SequenceNumber", sequence)
                       .Integer(u"LineId", sequence)
                       .Text(u"PaymentCode", u"10" + FromUtf8(std::to_string(sequence)))
                       .Float(u"Amount", 100.0 * sequence + 50)
                       .Bytes());
  }
}

void PaymentBatchLines(const String& table, RecordImages& rows) {
  const struct {
    int32_t sequence, status;
    double amount;
  } lines[] = {{1, 0, 100}, {2, 3, 200}};
  for (const auto& line : lines) {
    rows.push_back(UnstampedRow(table)
                       .Integer(u"HeadId", kPaymentBatchInProgress)
                       .Integer(u"SequenceNumber", line.sequence)
                       .Integer(u"LineId", line.sequence)
                       .Integer(u"Status", line.status)
                       .Float(u"Amount", line.amount)
                       .Text(u"Reference", u"FORN-" + FromUtf8(std::to_string(line.sequence)))
                       .Bytes());
  }
}

// 315: the EAN number is copied (and kept) into the accounting cost, whose type goes to 0.
void AccountingCosts(const String& table, RecordImages& rows) {
  struct Receiver {
    const char16_t *number, *ean, *cost;
  };
  constexpr Receiver kReceivers[] = {{u"1", u"5690000000017", u"gamalt"}, {u"2", u"", u"K1"}};
  for (const Receiver& receiver : kReceivers) {
    SampleRecord row = ModifiedRow(table);
    // The customer's own number is right-justified, the receiver's number is not.
    const bool customer = table == u"ARCUST";
    if (!customer) row.Text(u"Customer", Justified(u"C-1"));
    const String number = customer ? Justified(receiver.number) : String(receiver.number);
    rows.push_back(row.Text(u"Number", number)
                       .Text(u"Name", String(u"Vidtakandi ") + receiver.number)
                       .Text(u"EANNumber", receiver.ean)
                       .Text(u"AccountingCost", receiver.cost)
                       .Integer(u"AccountingCostType", 1)
                       .Bytes());
  }
}

// 337: every mapping goes to accounts payable, whatever it held.
void LineMappings(const String& table, RecordImages& rows) {
  struct Mapping {
    const char16_t* vendor;
    int32_t destination;
  };
  constexpr Mapping kMappings[] = {{u"V30", 0}, {u"V31", 2}, {u"V32", 1}};
  for (const Mapping& mapping : kMappings) {
    rows.push_back(UnstampedRow(table)
                       .Text(u"VendorNumber", Justified(mapping.vendor))
                       .Text(u"MappingTitle", u"Voruflokkur")
                       .Integer(u"DestinationType", mapping.destination)
                       .Bytes());
  }
}

using TableRowsFunction = void (*)(const String& table, RecordImages& rows);

struct TableRowsEntry {
  const char16_t* table;
  TableRowsFunction append;
};

constexpr TableRowsEntry kTableRows[] = {
    {u"GLBNKACC", BankAccounts},
    {u"DOFUNDS", DonationFunds},
    {u"ARBSID", BankServices},
    {u"GLBSMEB", StatementBalances},
    {u"GETAX", TaxCodes},
    {u"GETAXOLD", TaxHistory},
    {u"GLBATRAK", BankTransactionKeys},
    {u"GLBTMAP", BankTransactionMappings},
    {u"GEPERIOD", AccountPeriods},
    {u"APPIHEAD", PostedInvoiceHeads},
    {u"APPILINE", PostedInvoiceLines},
    {u"GLTRANS", LedgerTransactions},
    {u"APVEND", ApprovingVendors},
    {u"APIHEAD", OpenInvoiceHeads},
    {u"GEEMPL", LedgerApprovers},
    {u"GEOTC", OpenStamps},
    {u"GECAR001", CarItems},
    {u"GECAR002", CarItems},
    {u"GECAR003", CarItems},
    {u"FAASSETS", AssetSerialNumbers},
    {u"GEPAYBAT", BatchNumbers},
    {u"GEPAYBAL", PaymentBatchLines},
    {u"ORBATRAN", BatchNumbers},
    {u"ORBALINK", BankTransferLinks},
    {u"ORGRPAHE", BatchNumbers},
    {u"ORGRPPAH", BatchNumbers},
    {u"PRDEDUCT", PayrollBatchNumbers},
    {u"PRBATRAN", PayrollBatchNumbers},
    {u"PRBATRDE", BankTransferDetails},
    {u"ARCUST", AccountingCosts},
    {u"ARITMRCV", AccountingCosts},
    {u"APILMAP", LineMappings},
};

}  // namespace

void AppendLedgerStepRows(const String& tableName, RecordImages& rows) {
  for (const TableRowsEntry& entry : kTableRows) {
    if (tableName == entry.table) entry.append(tableName, rows);
  }
}

}  // namespace brennic::sample
