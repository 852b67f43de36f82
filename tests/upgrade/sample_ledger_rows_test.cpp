// What the ledger, bank, VAT and payables steps and the field moves must make of the sample
// company's rows (tools/sample/step_rows_ledger.cpp); the values are worked out from the rules
// of each step. Rows not listed must come out as they went in.
#include <utility>
#include <vector>

#include "upgrade/sample_values.h"
#include "upgrade/upgraded_sample.h"

namespace brennic::test {
namespace {

// The expectations of a table whose rows the steps change, or add to.
TableExpectation Changed(const char16_t* table, std::vector<ChangedRow> rows) {
  TableExpectation expectation;
  expectation.table = table;
  expectation.changed = std::move(rows);
  return expectation;
}

TableExpectation Added(const char16_t* table, std::vector<Fields> rows) {
  TableExpectation expectation;
  expectation.table = table;
  expectation.added = std::move(rows);
  return expectation;
}

// 254, 293, 378: the bank accounts 0101-26-001122, 0515-26-334455 and 0301-26-998877 have the
// record ids 1, 2 and 3. A number of no account (also one that only starts like an account's
// number) and an empty field stay; so does the funds' incoming account, another field.
const bool kBankAccountIds = RegisterExpectedChanges({
    OfSteps({254},
            Changed(u"DOFUNDS",
                    {{.which = {{u"FundCode", u"F1"}}, .after = {{u"GLBankAccount", u"2"}}},
                     {.which = {{u"FundCode", u"F2"}}, .after = {{u"GLBankAccount", u"1"}}}})),
    OfSteps({293},
            Changed(u"ARBSID", {{.which = {{u"ID", u"1"}}, .after = {{u"BankAccount", u"3"}}}})),
    OfSteps({378}, Changed(u"GLBSMEB", {{.which = {{u"BankAccount", u"0101-26-001122"}},
                                         .after = {{u"BankAccount", u"1"}}},
                                        {.which = {{u"BankAccount", u"0515-26-334455"}},
                                         .after = {{u"BankAccount", u"2"}}}})),
});

// 300: the codes at 25.5 % go to 24 %, those at 7 % (within 0.0001) to 11 %; in the description
// a whole number that reads as the old rate shows the new one ("25,5", "25.50", "7,0" and "7,00"
// do, "17" and "2007" do not); each valid from
// 1.1.2015 with the old description and percent cleared. The history row keeps the code's
// date, 1.1.2000 when it had none; an old percent gives a second row from 1.1.2000, but only
// when the code had a date (codes 1 and 4 have none) and the old percent is not zero within
// 0.0001 (code 9's is 0.00005). Codes at 24, 11 and 25.4 stay.
Fields ConvertedCode(const char16_t* percent, const char16_t* description) {
  return {{u"Percent", percent},
          {u"Description", description},
          {u"ValidFromDate", u"01.01.2015"},
          {u"NotUsed_OldPercent", u"0"},
          {u"NotUsed_OldDescription", u""}};
}

Fields History(const char16_t* number, const char16_t* validFrom, const char16_t* description,
               const char16_t* percent, const char16_t* account) {
  return {{u"Number", number},
          {u"ValidFromDate", validFrom},
          {u"Description", description},
          {u"Percent", percent},
          {u"AccountNumber", account}};
}

const bool kVat2015 = RegisterExpectedChanges({
    OfSteps(
        {300},
        Changed(
            u"GETAX",
            {{.which = {{u"Number", u"1"}}, .after = ConvertedCode(u"24", u"Útskattur 24%")},
             {.which = {{u"Number", u"2"}}, .after = ConvertedCode(u"24", u"Útskattur 24% og 24%")},
             {.which = {{u"Number", u"3"}}, .after = ConvertedCode(u"11", u"Innskattur 11%")},
             {.which = {{u"Number", u"4"}}, .after = ConvertedCode(u"11", u"Matur 11%")},
             {.which = {{u"Number", u"5"}}, .after = ConvertedCode(u"11", u"Bækur 11 prósent")},
             {.which = {{u"Number", u"9"}}, .after = ConvertedCode(u"11", u"Vsk 11")},
             {.which = {{u"Number", u"A"}},
              .after = ConvertedCode(u"11", u"Gisting 11% (áður 17 % frá 2007)")},
             {.which = {{u"Number", u"B"}}, .after = ConvertedCode(u"24", u"Útskattur 24")}})),
    OfSteps(
        {300},
        Added(u"GETAXOLD",
              {History(u"1", u"01.01.2000", u"Útskattur 25,5%", u"25.5", u"2710"),
               History(u"2", u"01.01.2010", u"Útskattur 25.5% og 25,5%", u"25.5", u"2711"),
               History(u"2", u"01.01.2000", u"Útskattur 24,5%", u"24.5", u"2711"),
               History(u"3", u"01.03.2007", u"Innskattur 7,0%", u"7", u"2712"),
               History(u"4", u"01.01.2000", u"Matur 7%", u"7.00005", u"2713"),
               History(u"5", u"01.01.2011", u"Bækur 7.0 prósent", u"7", u"2714"),
               History(u"5", u"01.01.2000", u"Bækur 14", u"14", u"2714"),
               History(u"9", u"01.01.2012", u"Vsk 7", u"7", u"2718"),
               History(u"A", u"01.01.2013", u"Gisting 7,00% (áður 17 % frá 2007)", u"7", u"2719"),
               History(u"B", u"01.01.2014", u"Útskattur 25.50", u"25.5", u"2720")})),
});

// 460: keys 01, 03 (mapped at priority 5 only) and 04 get a mapping of priority 0 to the
// contra account, which is also the sub-account, and the contra dimensions; key 02's mapping
// and the priority-5 mapping stay.
Fields Mapping(const char16_t* key, const char16_t* account, const char16_t* dim1,
               const char16_t* dim2, const char16_t* dim3) {
  return {{u"MapFromTransactionKey", key},
          {u"MappingPriority", u"0"},
          {u"MapToJournalType", u"0"},
          {u"MapToAccount", account},
          {u"MapToSubAccount", account},
          {u"MapToDim1", dim1},
          {u"MapToDim2", dim2},
          {u"MapToDim3", dim3}};
}

const bool kBankTransactionMappings = RegisterExpectedChanges({
    OfSteps({460}, Added(u"GLBTMAP", {Mapping(u"01", u"7810", u"D1", u"D2", u"D3"),
                                      Mapping(u"03", u"7830", u"D1", u"", u""),
                                      Mapping(u"04", u"", u"", u"", u"")})),
});

// 475: of the invoices dated 1.4.2021 and 1.6.2022 (in the periods 2021 and 2022); those of
// 31.3.2021 and 2.6.2022 are outside. R-500 of 15.12.2021 lies between the periods (2021 ends
// 30.11.2021): it has no period, so its rows 50/1 and 50/2, which match it but for their period
// 2022, stay as they are.
// - Invoice R-100's vendor line: the first row of its period, department, account, voucher and
//   date with its amount (within 0.0001) and text is 10/2; it gets vendor, number and the line's
//   reference, its counter posting 10/3 (same text as the head) the number. 10/4 matches too
//   but comes after.
// - Its other line (type 1): 10/5, text in capitals, keeps its sub-account and gets number and
//   reference; its counter posting has the number already. The line of amount 200 has no row.
// - Its line dated 5.4.2021 is ranged on its own date: 12/1, not 12/2 of the head's date.
// - Invoice R-200's rows hold vendor and number already; the counter posting 20/2 of the vendor
//   line gets the number, 20/4 of the other line has another text.
ChangedRow Ledger(const char16_t* headId, const char16_t* sequence, Fields after) {
  return {.which = {{u"HeadId", headId}, {u"SequenceNumber", sequence}}, .after = after};
}

const bool kPayablesPostings = RegisterExpectedChanges({
    OfSteps(
        {475},
        Changed(
            u"GLTRANS",
            {Ledger(u"10", u"2",
                    {{u"SubAccount", u"         V10"},  // as the ledger stores it
                     {u"InvoiceNumber", u"R-100"},
                     {u"Reference", u"T-1"}}),
             Ledger(u"10", u"3", {{u"InvoiceNumber", u"R-100"}}),
             Ledger(u"10", u"5",
                    {{u"SubAccount", u"          Z1"},
                     {u"InvoiceNumber", u"R-100"},
                     {u"Reference", u"T-2"}}),
             Ledger(u"12", u"1", {{u"InvoiceNumber", u"R-100"}, {u"Reference", u"T-8"}}),
             Ledger(u"20", u"2", {{u"InvoiceNumber", u"R-200"}})})),
});

// 488 changes nothing as the driver runs it: its vendor, open invoice and employees stay.

// 284: the integer number becomes its decimal text (over an old text too), the source 0; a
// row without a number stays.
ChangedRow CarItem(const char16_t* car, const char16_t* number) {
  return {.which = {{u"CARNumber", car}},
          .after = {{u"SupplierInvoiceNumber", number}, {u"NOT_USED_SupplierInvoiceNumber", u"0"}}};
}

// 305 and 306: the text moves (over an old text too) and the source is emptied; a row with an
// empty source keeps its target.
ChangedRow TextMoved(const char16_t* key, const char16_t* keyValue, const char16_t* source,
                     const char16_t* target, const char16_t* value) {
  return {.which = {{key, keyValue}}, .after = {{target, value}, {source, u""}}};
}

TableExpectation BatchNumbersMoved(const char16_t* table) {
  return Changed(table, {TextMoved(u"NotUsed_BatchNumber", u"NR-1", u"NotUsed_BatchNumber",
                                   u"BatchNumber", u"NR-1"),
                         TextMoved(u"NotUsed_BatchNumber", u"NR-2", u"NotUsed_BatchNumber",
                                   u"BatchNumber", u"NR-2")});
}

// 315: the EAN number is copied into the accounting cost and kept; the type goes to 0. The row
// without an EAN number stays. A customer is posted through its table, whose store also fills
// BOffNumber with the number without its leading blanks.
TableExpectation AccountingCostFromEanIn(const char16_t* table, const char16_t* ean,
                                         bool customerStore = false) {
  const String number = customerStore ? Justified(u"1") : String(u"1");
  ChangedRow row{.which = {{u"Number", number}},
                 .after = {{u"AccountingCost", ean}, {u"AccountingCostType", u"0"}, {u"EANNumber", ean}}};
  if (customerStore) row.after.push_back({u"BOffNumber", u"1"});
  return Changed(table, {row});
}

// 337: every mapping gets destination 1; the one that held it already comes out as it was.
ChangedRow ToAccountsPayable(const char16_t* vendor) {
  return {.which = {{u"VendorNumber", Justified(vendor)}}, .after = {{u"DestinationType", u"1"}}};
}

std::vector<TableExpectation> FieldMoves() {
  std::vector<TableExpectation> moves;
  for (const char16_t* table : {u"GECAR001", u"GECAR002", u"GECAR003"}) {
    std::vector<ChangedRow> rows = {CarItem(u"CAR-1", u"4711"), CarItem(u"CAR-2", u"-12")};
    if (table == String(u"GECAR001")) rows.push_back(CarItem(u"CAR-10", u"88"));
    if (table == String(u"GECAR002")) rows.push_back(CarItem(u"CAR-11", u"99"));
    moves.push_back(OfSteps({284}, Changed(table, rows)));
  }
  moves.push_back(OfSteps(
      {305},
      Changed(u"FAASSETS",
              {TextMoved(u"Number", u"E-1", u"NotUsed_SerialNumber", u"SerialNumber", u"NR-1"),
               TextMoved(u"Number", u"E-2", u"NotUsed_SerialNumber", u"SerialNumber", u"NR-2")})));
  for (const char16_t* table : {u"GEPAYBAT", u"ORBATRAN", u"ORGRPAHE", u"ORGRPPAH"}) {
    moves.push_back(OfSteps({306}, BatchNumbersMoved(table)));
  }
  // The payroll rows also move without their checks: a deduction dated in the past whose
  // employee is gone, and a transfer whose two detail rows stay as they are.
  const struct {
    const char16_t *table, *batch;
  } payrollRows[] = {{u"PRDEDUCT", u"NR-5"}, {u"PRBATRAN", u"NR-6"}};
  for (const auto& payroll : payrollRows) {
    TableExpectation moved = BatchNumbersMoved(payroll.table);
    moved.changed.push_back(TextMoved(u"NotUsed_BatchNumber", payroll.batch, u"NotUsed_BatchNumber",
                                   u"BatchNumber", payroll.batch));
    moves.push_back(OfSteps({306}, moved));
  }
  moves.push_back(OfSteps({315}, AccountingCostFromEanIn(u"ARCUST", u"5690000000017", true)));
  moves.push_back(OfSteps({315}, AccountingCostFromEanIn(u"ARITMRCV", u"5690000000017")));
  moves.push_back(
      OfSteps({337}, Changed(u"APILMAP", {ToAccountsPayable(u"V30"), ToAccountsPayable(u"V31")})));
  return moves;
}

const bool kFieldMoves = RegisterExpectedChanges(FieldMoves());

}  // namespace
}  // namespace brennic::test
