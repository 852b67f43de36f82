// The recycling fees of paper and plastic packaging on a line, and the excise-fee transaction
// that a fabricated item's inventory transaction carries.
#include <exception>

#include "companydb/default_database.h"
#include "companydb/generated/in_tables.h"
#include "companydb/generated/system_tables.h"
#include "companydb/trade/item_fee_rows.h"
#include "companydb/trade/stock_rows.h"
#include "db/database_error.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_lookup_manager.h"
#include "foundation/icelandic_collation.h"
#include "foundation/messages.h"
#include "platform/exception.h"
#include "tables/in/stock_tables.h"

namespace brennic {
namespace {

// Packaging weight codes of the item.
constexpr int32_t kWeightPerUnit = 1, kPercentOfNetWeight = 2;
constexpr int32_t kFeeTransactionCode = 2, kFeeJournalHType = 1, kFeeTypeOfInTransaction = 5;
// Moves the fee's sequence number a million up from the given one: 7 becomes 1000007, clear of the
// numbers below a million.
constexpr int32_t kFeeSequenceOffset = 1000000;

// A fee of 0: the transaction being inserted is cancelled.
struct NothingToWrite {};

// How the weight of one packaging material is found: code chooses between a fixed weight per unit
// and a percentage of the net weight, and percentField names the customs-code column that holds
// the percentage.
struct Packaging {
  int32_t code;
  double weightPerUnit;
  const char16_t* percentField;
};

// With code 1, 0.05 per unit and a quantity of 200 give 10. With code 2, 3 percent of a net weight
// of 400 gives 12. Another code means no packaging weight.
double PackagingWeight(TvqDefaultDatabase& database, const Packaging& packaging, double quantity,
                       double netWeight) {
  if (packaging.code == kWeightPerUnit) return packaging.weightPerUnit * quantity;
  if (packaging.code != kPercentOfNetWeight) return 0;
  // Reads the current row of the customs-code table without a lookup, so ItemWithCustomsCode must
  // have succeeded for the same item beforehand.
  const double percent =
      tables::CustCodeTable(database).vqFieldByName(packaging.percentField)->GetAsFloat();
  return percent / 100 * netWeight;
}

// The item's fields when it exists and its customs code does (the customs-code table then on it).
bool ItemWithCustomsCode(TvqDefaultDatabase& database, const String& itemCode,
                         fees::ItemFeeFields& item) {
  // The order matters: ReadItem fills in the importCode that the second call looks up.
  return fees::ReadItem(database, itemCode, item) &&
         database.CustomItemExists(item.importCode, false);
}

// The rate of the first fee row of the code, or with lastWins of the last; 0 without one.
double RecyclingRate(TvqDefaultDatabase& database, const String& customsCode,
                     const char16_t* feeCode, bool lastWins) {
  // Stays 0 when no row qualifies, which makes the fee 0 as well. A row qualifies when its code
  // matches and the code is found and is a fee.
  double rate = 0;
  fees::ForEachRateRow(database, customsCode, [&](const fees::RateRow& row) {
    fees::FeeCode code;
    if (CompareTextIcelandic(row.custCode, feeCode) != 0) return true;
    if (!fees::FindFeeCode(database, row.custCode, code) || !code.IsFee()) return true;
    rate = row.rateAmount;
    // Returning true goes on to the next row, so a later match overwrites the rate; returning
    // false stops at this one.
    return lastWins;
  });
  return rate;
}

Packaging PaperOf(const fees::ItemFeeFields& item) {
  return {item.customPPCode, item.customPPWeight, u"PPpercent"};
}
Packaging PlasticOf(const fees::ItemFeeFields& item) {
  return {item.customPLCode, item.customPLWeight, u"PLpercent"};
}

}  // namespace

// Computes both materials at once and takes the last matching rate row, whereas the two methods
// for a single material take the first. With several rows for one fee code the amounts can
// therefore differ.
void TvqDefaultDatabase::InExtraRecyclingAmount(const String& itemCode, double quantity,
                                                double netWeight, double& extraPaperAmount,
                                                double& extraPlasticAmount) {
  // Set before the lookup so that an item without a customs code yields 0 and not what the
  // caller's variables held.
  extraPaperAmount = 0;
  extraPlasticAmount = 0;
  fees::ItemFeeFields item;
  if (!ItemWithCustomsCode(*this, itemCode, item)) return;
  // Both weights are taken before the rate rows are walked, so the percentages do not depend on
  // where that walk leaves the tables.
  const double paperWeight = PackagingWeight(*this, PaperOf(item), quantity, netWeight);
  const double plasticWeight = PackagingWeight(*this, PlasticOf(item), quantity, netWeight);
  extraPaperAmount = RecyclingRate(*this, item.importCode, u"BV", true) * paperWeight;
  extraPlasticAmount = RecyclingRate(*this, item.importCode, u"BX", true) * plasticWeight;
}

void TvqDefaultDatabase::InExtraRecyclingPaperAmount(const String& itemCode, double quantity,
                                                     double netWeight, double& extraPaperAmount,
                                                     double& extraPaperWeight) {
  extraPaperAmount = 0;
  extraPaperWeight = 0;
  fees::ItemFeeFields item;
  if (!ItemWithCustomsCode(*this, itemCode, item)) return;
  // The weight is handed back even when no rate is found; only the amount is 0 then.
  extraPaperWeight = PackagingWeight(*this, PaperOf(item), quantity, netWeight);
  extraPaperAmount = RecyclingRate(*this, item.importCode, u"BV", false) * extraPaperWeight;
}

// Works as the paper method does, with the item's plastic code and weight and the fee code BX.
void TvqDefaultDatabase::InExtraRecyclingPlasticAmount(const String& itemCode, double quantity,
                                                       double netWeight,
                                                       double& extraPlasticAmount,
                                                       double& extraPlasticWeight) {
  extraPlasticAmount = 0;
  extraPlasticWeight = 0;
  fees::ItemFeeFields item;
  if (!ItemWithCustomsCode(*this, itemCode, item)) return;
  extraPlasticWeight = PackagingWeight(*this, PlasticOf(item), quantity, netWeight);
  extraPlasticAmount = RecyclingRate(*this, item.importCode, u"BX", false) * extraPlasticWeight;
}

// Writes a fee transaction beside the source transaction, for the same quantity, and returns the
// fee per unit. It returns 0 with nothing written when the fee item code is empty, the source is
// not found, its quantity is 0 or the fee is 0.
double TvqDefaultDatabase::CreateExtraFeeBOMFabricateItemsInTrans(
    int32_t originalINTransRecordId, int32_t fSequenceNumber, const String& extraFeeItemCode) {
  if (extraFeeItemCode.empty()) return 0;
  TvqTable& sources = ReturnTable<TTableINTransLookup>();
  sources.SetIndexNumber(0);
  if (!sources.Findkey({Variant::Integer(originalINTransRecordId)})) return 0;
  const double quantity = sources.vqFieldByName(u"Quantity")->GetAsFloat();
  if (quantity == 0) return 0;
  // Fetched only so that both error reports below can point at the field.
  const TvqField* feeField = tables::InItemsTable(*this).vqFieldByName(u"ExtraFeeItemCode");
  if (!ItemExists(extraFeeItemCode, false)) {
    RaiseDatabaseError(u"%s",
                       {FormatCatalogMessage(
                           u"Vörunúmer \"%s\" fyrir vörugjald finnst ekki í birgðaskrá",
                           {extraFeeItemCode}, 3018362)},
                       kErrFieldValueInvalid, feeField);
  }
  // Read while the items table is on the fee item, where ItemExists has put it. The fee
  // calculation further down is given the source item, so the text is kept in a variable
  // beforehand.
  const String feeDescription =
      tables::InItemsTable(*this).vqFieldByName(u"Description")->GetAsString();
  const String sourceItem = sources.vqFieldByName(u"ItemCode")->GetAsString();
  TvqTable& transactions = tables::IntransTable(*this);
  double costPrice = 0;
  try {
    transactions.Insert();
    stock::PostOrCancel(transactions, [&] {
      for (const char16_t* name : {u"Origin", u"HeadId", u"Warehouse", u"Dim1", u"Dim2", u"Dim3",
                                   u"JournalDate", u"Quantity", u"NetWeight", u"UnitVolume"}) {
        transactions.vqFieldByName(name)->SetAsVariant(
            sources.vqFieldByName(name)->GetAsVariant());
      }
      transactions.vqFieldByName(u"SequenceNumber")
          ->SetAsInteger(fSequenceNumber + kFeeSequenceOffset);
      transactions.vqFieldByName(u"ItemCode")->SetAsString(extraFeeItemCode);
      transactions.vqFieldByName(u"Text")->SetAsString(feeDescription);
      transactions.vqFieldByName(u"TransactionCode")->SetAsInteger(kFeeTransactionCode);
      transactions.vqFieldByName(u"JournalHType")->SetAsInteger(kFeeJournalHType);
      // The fee is calculated for the source item, not for the fee item. The result goes into the
      // outer variable, which is still there to be returned after posting.
      costPrice = InExtraFeeAmount(sourceItem, String(), 0);
      transactions.vqFieldByName(u"CostPrice")->SetAsFloat(costPrice);
      transactions.vqFieldByName(u"CostAmount")->SetAsFloat(quantity * costPrice);
      // The sales amount cancels the cost amount: a quantity of 10 and a fee of 3 give 30 and -30.
      transactions.vqFieldByName(u"SalesAmount")->SetAsFloat(-(quantity * costPrice));
      transactions.vqFieldByName(u"TypeOfInTransaction")->SetAsInteger(kFeeTypeOfInTransaction);
      // Leaves by exception because a plain return would let the post go ahead. NothingToWrite
      // does not derive from std::exception, so the handler that reports errors does not catch it.
      if (costPrice == 0) throw NothingToWrite();
    });
  } catch (const NothingToWrite&) {
    return 0;
  } catch (const std::exception& error) {
    // Puts the fee item's code in front of the original error text, so the message tells which
    // item failed as well as why.
    RaiseDatabaseError(u"%s%s%s",
                       {FormatCatalogMessage(u"Mistókst að skrá vörunúmer \"%s\" fyrir vörugjald",
                                             {extraFeeItemCode}, 3030352),
                        String(u"\n"), FromUtf8(error.what())},
                       kErrFieldValueInvalid, feeField);
  }
  return costPrice;
}

}  // namespace brennic
