// Bill-of-material types, the quantities in production and the figures of a production plan.
#include "companydb/default_database.h"
#include "companydb/generated/in_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "companydb/trade/stock_read_scope.h"
#include "db/field/field.h"
#include "platform/exception.h"

namespace brennic {
namespace {

// PERSISTENT: the bills by item, the BOM journal lines by line id and their final products by
// item, the plan heads by record id and by plan number, the plan lines by item and plan.
constexpr int32_t kBillsByItem = 2, kJournalLinesById = 1, kFinalProductsByItem = 2;
constexpr int32_t kPlansByRecordId = 0, kPlansByNumber = 1, kPlanLinesByItem = 2;
// PERSISTENT: the BOMType answered without a bill; a finished line and a line done processing.
constexpr int32_t kNoBill = 2, kBomFinished = 1, kBomProcessDone = 2;

// Back on index 0 without a range when the sum ends, also by an error.
class FinalProductsScope {
 public:
  explicit FinalProductsScope(TvqTable& table) : fTable(table) {}
  ~FinalProductsScope() {
    try {
      fTable.CancelRange();
      fTable.SetIndexNumber(0);
    } catch (...) {
      // The sum's own error is the one to report.
    }
  }
  FinalProductsScope(const FinalProductsScope&) = delete;
  FinalProductsScope& operator=(const FinalProductsScope&) = delete;

 private:
  TvqTable& fTable;
};

}  // namespace

int32_t TvqDefaultDatabase::InBomType(const String& itemCode) {
  TvqTable& bills = tables::InBOMHeadTable(*this);
  if (!lookups::FindExact(bills, kBillsByItem, {Variant::Str(itemCode)})) return kNoBill;
  return lookups::FieldInteger(bills, u"BOMType");
}

double TvqDefaultDatabase::InBomTotalInProduction(const String& itemCode, bool liters) {
  TvqTable& products = tables::InBomJournalLineFinalProductTable(*this);
  TvqTable& journalLines = tables::InBomJournalLineTable(*this);
  const FinalProductsScope giveBack(products);
  TvqField& quantity = *products.vqFieldByName(liters ? u"QuantityInLitres" : u"Quantity", true);
  if (liters) quantity.SetActive(true);
  products.SetIndexNumber(kFinalProductsByItem);
  products.SetRange({Variant::Str(itemCode)}, {Variant::Str(itemCode)});
  double total = 0;
  for (products.First(); !products.Eof(); products.Next()) {
    const int32_t lineId = lookups::FieldInteger(products, u"LineId");
    if (!lookups::FindExact(journalLines, kJournalLinesById, {Variant::Integer(lineId)})) continue;
    if (lookups::FieldInteger(journalLines, u"BOMStatus") == kBomFinished ||
        lookups::FieldInteger(journalLines, u"BOMProcessStatus") == kBomProcessDone) {
      continue;
    }
    total += quantity.GetAsFloat();
  }
  return total;
}

void TvqDefaultDatabase::InBomProductionPlanInfo(int32_t headId, const String& itemCode,
                                                 double& quantityInStock, double& quantitySold,
                                                 double& lastPlanQuantity) {
  quantityInStock = quantitySold = lastPlanQuantity = 0;
  TvqTable& plans = tables::INProductionPlanHeadTable(*this);
  if (!lookups::FindExact(plans, kPlansByRecordId, {Variant::Integer(headId)})) return;
  quantityInStock =
      InVentOnHandForItem(itemCode, lookups::FieldDate(plans, u"PeriodTo"), String());
  const String lastPlan = lookups::FieldText(plans, u"LastProductionPlan");
  if (lastPlan.empty() ||
      !lookups::FindExact(plans, kPlansByNumber, {Variant::Str(lastPlan)})) {
    return;
  }
  TvqTable& planLines = tables::INProductionPlanLineTable(*this);
  if (lookups::FindExact(planLines, kPlanLinesByItem,
                         {Variant::Str(itemCode),
                          Variant::Integer(lookups::FieldInteger(plans, u"RecordId"))})) {
    lastPlanQuantity = lookups::FieldFloat(planLines, u"PlanQuantity");
  }
}

}  // namespace brennic
