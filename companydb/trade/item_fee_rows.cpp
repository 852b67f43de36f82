/*
 * Copies item fields, fee codes and tariff rates out of shared lookup tables into plain structs,
 * so that callers hold no table position. ReadItem supplies the customs code, ForEachRateRow walks
 * the rate rows of that code, and FindFeeCode tells what kind of fee a row's code stands for. Each
 * call moves the table it reads, and each sets the index it needs or leaves the positioning to
 * ItemCodeExists.
 */
#include "companydb/trade/item_fee_rows.h"

#include "companydb/default_database.h"
#include "companydb/generated/in_tables.h"
#include "companydb/trade/stock_read_scope.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_lookup_manager.h"
#include "tables/system/code_list_tables.h"
#include "tables/system/customs_code_tables.h"

namespace brennic::fees {
namespace {

constexpr int32_t kCustomsCodeRows = 2;  // MiscType of the rate rows of a customs code

}  // namespace

// On false the struct keeps what it held before. Because the values are copied, a second item can
// be read straight after the first without losing it.
bool ReadItem(TvqDefaultDatabase& database, const String& itemCode, ItemFeeFields& item) {
  if (!database.ItemCodeExists(itemCode, false)) return false;
  const TvqTable& items = tables::InItemsTable(database);
  auto number = [&](const char16_t* name) { return items.vqFieldByName(name)->GetAsFloat(); };
  auto integer = [&](const char16_t* name) { return items.vqFieldByName(name)->GetAsInteger(); };
  item.itemClass = integer(u"ItemClass");
  item.extraFeeItemCode = items.vqFieldByName(u"ExtraFeeItemCode")->GetAsString();
  item.importCode = items.vqFieldByName(u"ImportCode")->GetAsString();
  item.unitPrice1 = number(u"UnitPrice1");
  item.netWeight = number(u"NetWeight");
  item.liters = number(u"Liters");
  item.alcoholPercent = number(u"AlcoholPercent");
  item.customPPCode = integer(u"CustomPPCode");
  item.customPPWeight = number(u"CustomPPWeight");
  item.customPLCode = integer(u"CustomPLCode");
  item.customPLWeight = number(u"CustomPLWeight");
  return true;
}

bool FindFeeCode(TvqDefaultDatabase& database, const String& code, FeeCode& feeCode) {
  TvqTable& codes = database.ReturnTable<TTableAdflutningsgjald>();
  codes.SetIndexNumber(1);
  if (!codes.Findkey({Variant::Str(code)})) return false;
  feeCode.gjaldstofn = codes.vqFieldByName(u"Gjaldstofn")->GetAsInteger();
  feeCode.paymentType = codes.vqFieldByName(u"PaymentType")->GetAsInteger();
  return true;
}

void ForEachRateRow(TvqDefaultDatabase& database, const String& customsCode,
                    const std::function<bool(const RateRow&)>& visit) {
  TvqTable& rows = database.ReturnTable<TTableCustMisc>();
  // Declared before the index and range change, so its destructor runs on every way out, including
  // the early return below.
  const RangeScope range(rows);
  rows.SetIndexNumber(2);
  // Only the first two key fields are bound, which takes in all rate rows of the customs code.
  rows.SetRange({Variant::Integer(kCustomsCodeRows), Variant::Str(customsCode)});
  for (rows.First(); !rows.Eof(); rows.Next()) {
    // The row is copied before the call. The visitor may move other tables, as a fee code search
    // does, but not this one, since the loop steps on from its current position.
    const RateRow row{rows.vqFieldByName(u"CustCode")->GetAsString(),
                      rows.vqFieldByName(u"RateAmount")->GetAsFloat()};
    if (!visit(row)) return;
  }
}

}  // namespace brennic::fees
