// The cost of a fabricated item rolled up from the bill of material that makes it, following the
// sub-bills of its components. Each level works on table objects of its own, freed on every way
// out; a bill met again on the current path is refused, as it has no cost.
#include <algorithm>
#include <memory>
#include <vector>

#include "companydb/default_database.h"
#include "companydb/trade/item_classes.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "foundation/messages.h"
#include "platform/exception.h"
#include "tables/in/bom_tables.h"
#include "tables/in/generated/least_tables.h"
#include "tables/in/items_table.h"

namespace brennic {
namespace {

using stock::kBOMItem;

constexpr int32_t kFabricationBill = 0;  // BOMType whose cost rolls up

[[noreturn]] void Raise(const String& text, const FormatArgs& args, int32_t messageId) {
  throw Exception(FormatCatalogMessage(text, args, messageId));
}

class BillCostRollUp {
 public:
  explicit BillCostRollUp(TvqDefaultDatabase& database) : fDb(database) {}
  double Cost(const String& number, double quantityInBOM);

 private:
  TvqDefaultDatabase& fDb;
  std::vector<String> fPath;  // the items whose bills are being costed, outermost first
};

bool Find(TvqTable& table, int32_t index, const String& key) {
  table.SetIndexNumber(index);
  return table.Findkey({Variant::Str(key)});
}

double BillCostRollUp::Cost(const String& number, double quantityInBOM) {
  auto heads = fDb.Factory<TTableInBOMHead>();
  auto lines = fDb.Factory<TTableInBOMLine>();
  auto items = fDb.Factory<TTableINItems>();
  if (!Find(*items, 1, number)) Raise(u"Finn ekki vörunúmer %s", {number}, 3047636);
  if (!Find(*heads, 2, number)) Raise(u"Finn ekki uppskrift númer %s", {number}, 3042370);
  const double produced = heads->vqFieldByName(u"AmountProduced")->GetAsFloat();
  if (quantityInBOM == 0 || produced == 0) return 0;
  const String billNumber = heads->vqFieldByName(u"Number")->GetAsString();
  const double factor = quantityInBOM / produced;
  fPath.push_back(number);
  lines->SetIndexNumber(0);
  lines->SetRange({heads->vqFieldByName(u"RecordId")->GetAsVariant()});
  double sum = 0;
  for (lines->First(); !lines->Eof(); lines->Next()) {
    const String lineItem = lines->vqFieldByName(u"ItemCode")->GetAsString();
    const double lineQuantity = factor * lines->vqFieldByName(u"Quantity")->GetAsFloat();
    if (!Find(*items, 1, lineItem)) {
      Raise(u"Finn ekki vörunúmer \"%s\" á uppskrift \"%s\".", {lineItem, billNumber}, 3004506);
    }
    if (items->vqFieldByName(u"ItemClass")->GetAsInteger() != kBOMItem) {
      sum += lineQuantity * items->vqFieldByName(u"CostPrice")->GetAsFloat();
      continue;
    }
    if (!Find(*heads, 2, lineItem)) {
      Raise(u"Finn ekki uppskrift með vörunúmer %s á uppskrift númer %s.", {lineItem, number},
            3042372);
    }
    if (heads->vqFieldByName(u"BOMType")->GetAsInteger() != kFabricationBill) continue;
    if (std::find(fPath.begin(), fPath.end(), lineItem) != fPath.end()) {
      throw Exception(SafeFormat(u"Uppskrift vöru %s inniheldur sjálfa sig á uppskrift %s.",
                                 {lineItem, billNumber}));
    }
    sum += Cost(lineItem, lineQuantity);
  }
  fPath.pop_back();
  return sum;
}

}  // namespace

double TvqDefaultDatabase::CalculateCostPrice(const String& number, double quantityInBOM) {
  return BillCostRollUp(*this).Cost(number, quantityInBOM);
}

}  // namespace brennic
