// The rebuild of the sales totals (default_database.h).
#include <initializer_list>
#include <memory>

#include "companydb/default_database.h"
#include "companydb/row_fields.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "platform/exception.h"
#include "platform/filesystem.h"
#include "platform/variant.h"
#include "tables/in/stock_tables.h"
#include "tables/so/so_line_tables.h"
#include "tables/so/so_totals_table.h"

namespace brennic {
namespace {

// PERSISTENT: what the pharmacy link writes in Text of its inventory transactions; the totals
// carry it as their sales person.
constexpr char16_t kPharmacyLinkText[] = u"Torvane";
constexpr int32_t kTransactionsByItemIndex = 2;

template <class T>
std::unique_ptr<T> NewTable(TvqDefaultDatabase& database) {
  auto table = std::make_unique<T>();
  table->SetDatabase(&database);
  return table;
}

// Only the given fields are read, and no calculated field of a row: the sums take stored values
// alone, and a sales line's calculated fields are look-ups in other tables for every row.
void ReadOnly(TvqTable& table, std::initializer_list<const char16_t*> names) {
  table.SetBoolProp(tbpDoNotCalcFields, true);
  table.SetAllFields(false);
  for (const char16_t* name : names) table.vqFieldByName(name)->SetActive(true);
}

void AddPostedLines(TTableSOTotals& totals, TTableSoPostedLine& lines) {
  ReadOnly(lines, {u"HeadId", u"InvoiceDate", u"ItemCode", u"Warehouse", u"Customer",
                   u"SalesPerson", u"NetAmount", u"NetAmountWithTax", u"Discount", u"Quantity",
                   u"CostPrice", u"UnitPrice", u"DiscountPercent"});
  lines.SetIndexNumber(0);
  // The walk reads the same fields of every line: each found once (the fields stay while the
  // table lives).
  const TvqField& headId = Field(lines, u"HeadId");
  const TvqField& invoiceDate = Field(lines, u"InvoiceDate");
  const TvqField& itemCode = Field(lines, u"ItemCode");
  const TvqField& warehouse = Field(lines, u"Warehouse");
  const TvqField& customer = Field(lines, u"Customer");
  const TvqField& salesPerson = Field(lines, u"SalesPerson");
  const TvqField& netAmount = Field(lines, u"NetAmount");
  const TvqField& netAmountWithTax = Field(lines, u"NetAmountWithTax");
  const TvqField& discount = Field(lines, u"Discount");
  const TvqField& quantity = Field(lines, u"Quantity");
  const TvqField& costPrice = Field(lines, u"CostPrice");
  const TvqField& unitPrice = Field(lines, u"UnitPrice");
  const TvqField& discountPercent = Field(lines, u"DiscountPercent");
  for (lines.First(); !lines.Eof(); lines.Next()) {
    totals.UpdateBalance(invoiceDate.GetAsDate(), itemCode.GetAsString(), warehouse.GetAsString(),
                         customer.GetAsString(), salesPerson.GetAsString(), netAmount.GetAsFloat(),
                         netAmountWithTax.GetAsFloat(), discount.GetAsFloat(),
                         quantity.GetAsFloat(), costPrice.GetAsFloat(), unitPrice.GetAsFloat(),
                         discountPercent.GetAsFloat(), headId.GetAsInteger(), false);
  }
}

// The link's transactions go out of stock as sales: their quantity is reversed, and the unit
// cost is the one that makes the row's cost grow by the transaction's own cost amount reversed.
void AddPharmacyLinkTransactions(TTableSOTotals& totals, TTableINTrans& transactions) {
  ReadOnly(transactions, {u"HeadId", u"JournalDate", u"ItemCode", u"Warehouse", u"Customer",
                          u"SalesAmount", u"Quantity", u"CostPrice", u"CostAmount", u"Text"});
  transactions.Filter(transactions.vqFieldByName(u"Text"), Variant::Str(kPharmacyLinkText), Eq,
                      false);
  transactions.SetFiltered(true);
  transactions.SetIndexNumber(kTransactionsByItemIndex);
  const TvqField& headId = Field(transactions, u"HeadId");
  const TvqField& journalDate = Field(transactions, u"JournalDate");
  const TvqField& itemCode = Field(transactions, u"ItemCode");
  const TvqField& warehouse = Field(transactions, u"Warehouse");
  const TvqField& customer = Field(transactions, u"Customer");
  const TvqField& salesAmountField = Field(transactions, u"SalesAmount");
  const TvqField& quantityField = Field(transactions, u"Quantity");
  const TvqField& costPrice = Field(transactions, u"CostPrice");
  const TvqField& costAmount = Field(transactions, u"CostAmount");
  for (transactions.First(); !transactions.Eof(); transactions.Next()) {
    const double quantity = -quantityField.GetAsFloat();
    const double unitCost = quantity != 0 ? -costAmount.GetAsFloat() / quantity : 0;
    const double salesAmount = salesAmountField.GetAsFloat();
    totals.UpdateBalance(journalDate.GetAsDate(), itemCode.GetAsString(), warehouse.GetAsString(),
                         customer.GetAsString(), kPharmacyLinkText, salesAmount, salesAmount, 0,
                         quantity, unitCost, costPrice.GetAsFloat(), 0, headId.GetAsInteger(),
                         false);
  }
}

}  // namespace

void TvqDefaultDatabase::CreateSoTotals() {
  CloseDataSets(false);
  ResetTableFile(IDTABLESOTOTALS);
  auto totals = NewTable<TTableSOTotals>(*this);
  auto lines = NewTable<TTableSoPostedLine>(*this);
  auto transactions = NewTable<TTableINTrans>(*this);
  const String fileName = totals->TableName();
  const String base = fileName.substr(0, fileName.find(u'.'));
  const String folder = totals->Directory();
  const String dataFile = ResolvePath(folder + fileName);
  const String temporary = ResolvePath(folder + base + u".TMP");
  if (FileExists(temporary)) DeleteFileAt(temporary);
  // Totals built beside a data file that cannot be moved aside would never take its place.
  if (!RenameFileAt(dataFile, temporary)) {
    throw EInOutError(u"The file \"" + dataFile + u"\" cannot be renamed to \"" + temporary +
                      u"\".");
  }
  totals->SetTableDefFileName(base);
  totals->SetTableName(base + u".TMP");
  totals->Open();
  lines->Open();
  AddPostedLines(*totals, *lines);
  transactions->Open();
  AddPharmacyLinkTransactions(*totals, *transactions);
  totals->Close();
  // The new totals take effect only under the data file's name.
  if (!RenameFileAt(temporary, dataFile)) {
    throw EInOutError(u"The file \"" + temporary + u"\" cannot be renamed to \"" + dataFile +
                      u"\".");
  }
}

}  // namespace brennic
