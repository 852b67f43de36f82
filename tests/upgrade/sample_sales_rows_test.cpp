// What the sales, inventory and serial-number steps make of the sample's oldest company
// (tools/sample/step_rows_sales.cpp). The values are worked out from the steps' rules; rows a
// step must leave alone are not listed.
#include <initializer_list>
#include <vector>

#include "upgrade/upgraded_sample.h"

namespace brennic::test {
namespace {

// 344: a link to an invoiced inventory transaction gets 1 (out of stock) when the invoice is a
// debit (type 0) or a reversed credit (4), else 2 (into stock); a link to any other table gets
// 0, and so does a link to a transaction that no numbered invoice made (a journal's, a missing
// one). A debit link already at 1 keeps it.
// 435: the serial's warranty end goes to its links (same item and serial) that have none; a link
// with an end of its own, one of another item and those of a serial without an end keep theirs.
const bool kSerialLinks = RegisterExpectedChanges({
    {.table = u"INSERLTR",
     .changed =
         {
             {.which = {{u"Description", u"344 reversed credit in"}},
              .after = {{u"IntransStatus", u"1"}}},
             {.which = {{u"Description", u"344 reversal out"}},
              .after = {{u"IntransStatus", u"2"}}},
             {.which = {{u"Description", u"344 posted line"}}, .after = {{u"IntransStatus", u"0"}}},
             {.which = {{u"Description", u"344 project credit out"}},
              .after = {{u"IntransStatus", u"2"}}},
             {.which = {{u"Description", u"344 journal"}}, .after = {{u"IntransStatus", u"0"}}},
             {.which = {{u"Description", u"344 transaction missing"}},
              .after = {{u"IntransStatus", u"0"}}},
         },
     .steps = {344}},
    {.table = u"INSERLTR",
     .changed = {{.which = {{u"Description", u"435 without end"}},
                  .after = {{u"WarrantyEnd", u"31.12.2021"}}}},
     .steps = {435}},
});

// 416: per serial its links to posted sales lines, newest first. A credit, return or reversal
// (types 1 to 3) at or above the serial's invoice clears the sale; any other head with a higher
// invoice number becomes the sale, with its invoice date.
const bool kSerialInvoices = RegisterExpectedChanges({
    {.table = u"INSERIAL",
     .changed =
         {
             {.which = {{u"SerialNumber", u"SER-SOLD"}},
              .after = {{u"InvoiceNumber", u"1001"}, {u"DateOfSale", u"01.02.2019"}}},
             {.which = {{u"SerialNumber", u"SER-SOLD-LATER"}},
              .after = {{u"InvoiceNumber", u"1010"}, {u"DateOfSale", u"10.03.2019"}}},
             {.which = {{u"SerialNumber", u"SER-RETURNED"}},
              .after = {{u"InvoiceNumber", u"0"}, {u"DateOfSale", u"0"}}},
             // The credit 1004 (newest) clears invoice 1002, then the sale 1001 is above nothing.
             {.which = {{u"SerialNumber", u"SER-RETURNED-THEN-SOLD"}},
              .after = {{u"InvoiceNumber", u"1001"}, {u"DateOfSale", u"01.02.2019"}}},
         },
     .steps = {416}},
});

// 353: the confirmed orders' lines (sales type 7) add their quantity to what is stored, also the
// lines of a head that is gone (410 deletes them only later): A1/AP 5 + 2 + 3 + 5, A1/BR
// 0 + 4 + 0.5. B2 has no confirmed order line.
// 410: the lines of the missing heads 9001 (a run of three) and 9005 go; those of heads 1 to 3
// stay, the one of head 3 written before the others too.
const bool kSalesOrders = RegisterExpectedChanges({
    {.table = u"INITMWH",
     .changed = {{.which = {{u"ItemCode", u"A1"}, {u"Warehouse", u"AP"}},
                  .after = {{u"QuantityUndispatchedSalesOrder", u"15"}}},
                 {.which = {{u"ItemCode", u"A1"}, {u"Warehouse", u"BR"}},
                  .after = {{u"QuantityUndispatchedSalesOrder", u"4.5"}}}},
     .steps = {353}},
    {.table = u"SOLINE",
     .removed = {{{u"HeadId", u"9001"}, {u"SequenceNumber", u"1"}},
                 {{u"HeadId", u"9001"}, {u"SequenceNumber", u"2"}},
                 {{u"HeadId", u"9001"}, {u"SequenceNumber", u"3"}},
                 {{u"HeadId", u"9005"}, {u"SequenceNumber", u"1"}}},
     .steps = {410}},
});

// One totals row of customer 500 (right-justified, as customer numbers are stored) and
// warehouse AP, its texts as the table holds them.
struct SalesTotalsRow {
  const char16_t* period;
  const char16_t* item;
  const char16_t* salesPerson;
  const char16_t* lastDate;
  const char16_t *lastPrice, *lastDiscount, *lastQuantity;
  const char16_t *netAmount, *netAmountWithTax, *discount, *quantity, *costAmount;
  const char16_t *invoiceCount, *itemInvoiceCount;
};

std::vector<Fields> TotalsRows(std::initializer_list<SalesTotalsRow> rows) {
  std::vector<Fields> fields;
  for (const SalesTotalsRow& r : rows) {
    fields.push_back(SalesTotalsFields(
        {r.period, r.item, u"         500", r.salesPerson, u"AP", r.lastDate, r.lastPrice,
         r.lastDiscount, r.lastQuantity, r.netAmount, r.netAmountWithTax, r.discount, r.quantity,
         r.costAmount, r.invoiceCount, r.itemInvoiceCount}));
  }
  return fields;
}

// 252 adds the "Kvarnix" transactions to the totals, but 438 then builds them from nothing
// (SO-NEWINVOICELOOK is not set in the company), so none of them stays: the posted lines in key
// order, then the "Torvane" transactions in item and date order. Per month, item, customer,
// sales person and warehouse: the sums, the last sale of the latest date, and the invoice
// counters, which count a head on the row of its first line and a head and item pair on the row
// of the first line with that item; the transactions share the heads seen before. A
// transaction's cost is its own cost amount reversed (quantity x cost price).
const bool kSalesTotals = RegisterExpectedChanges({
    {.table = u"SOTOTALS",
     .added = TotalsRows({
         // Lines 11/1 (the latest date), 11/2, 12/2 and 14/1; head 12 was counted on its B2 row.
         // 14/1 is of the same latest date but later in pass order: the last sale stays 11/1's.
         {u"201903", u"A1", u"JON", u"31.03.2019", u"52.5", u"4", u"2", u"215", u"267", u"7", u"5",
          u"150", u"2", u"3"},
         // Line 11/3 (head 11 counted before), the credit line 13/1 of a later date, then 14/2 of
         // an earlier one (head 14 and its A1 were counted in March).
         {u"201904", u"A1", u"JON", u"10.04.2019", u"50", u"0", u"-1", u"100", u"125", u"0", u"3",
          u"90", u"1", u"1"},
         {u"201903", u"B2", u"JON", u"20.03.2019", u"10", u"0", u"4", u"40", u"50", u"0", u"4",
          u"24", u"1", u"1"},
         // Head 0: no counter moves.
         {u"201903", u"A1", u"Torvane", u"25.03.2019", u"30", u"0", u"3", u"150", u"150", u"0",
          u"3", u"90", u"0", u"0"},
         // Head 12 and the pair 12/B2 were counted by line 12/1.
         {u"201904", u"B2", u"Torvane", u"02.04.2019", u"6", u"0", u"2", u"30", u"30", u"0", u"2",
          u"12", u"0", u"0"},
     }),
     .steps = {438}},
});

}  // namespace
}  // namespace brennic::test
