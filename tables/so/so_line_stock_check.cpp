// The stock check an input form makes of a sales line's quantity.
#include "companydb/default_database.h"
#include "db/field/field.h"
#include "foundation/messages.h"
#include "records/definitions/generated/in_records.h"
#include "records/definitions/generated/so_records.h"
#include "tables/so/so_head_tables.h"
#include "tables/so/so_line_tables.h"

namespace brennic {
namespace {

constexpr double kTolerance = 0.0001;
constexpr int32_t kSkipWarningOnNegativeItem = 50, kWarningOnMinimumStock = 93;

bool IsOneOfTypes(int32_t salesType, std::initializer_list<int32_t> types) {
  for (int32_t type : types) {
    if (type == salesType) return true;
  }
  return false;
}

}  // namespace

bool TTableSoLine::CheckLineQuantity(String& messageString, bool& isWarning, bool baseCheckOnly) {
  messageString.clear();
  isWarning = false;
  SOLineObject& line = *fObj;
  const double quantity = line.Quantity()->GetAsFloat();
  if (quantity <= 0 || OldValueFloat(*line.Quantity()) == quantity) return true;
  TTableSoHead* head = SoMaster();
  const int32_t salesType = head != nullptr && head->Obj() != nullptr
                                ? head->Obj()->SalesType()->GetAsInteger()
                                : line.SalesType()->GetAsInteger();
  if (IsOneOfTypes(salesType, {2, 3, 6})) return true;
  auto& company = dynamic_cast<TvqDefaultDatabase&>(*Database());
  const double available =
      company.GetInventOnHand(line.ItemCode()->GetAsString(), line.Warehouse()->GetAsString()) +
      quantity;
  InItemObject& item = Initemsobj();
  if (quantity - available > kTolerance) {
    if (baseCheckOnly || !item.NegativeInventory()->GetAsBoolean()) {
      messageString = FormatCatalogMessage(
          u"Ekki er til nægjanlegt magn á lager og negatífar birgðir eru ekki leyfðar", {}, 3000838);
      isWarning = !IsOneOfTypes(salesType, {0, 4, 5, 7, 8});
      return false;
    }
    if (company.GetGeCtrlNumber(kSkipWarningOnNegativeItem) != 0) return true;
    messageString = FormatCatalogMessage(u"Magn á lager fer niður fyrir 0", {}, 3001109);
    isWarning = true;
    return false;
  }
  const double minimum = item.MinInventOnHand()->GetAsFloat();
  if (minimum <= 0 || minimum - (available - quantity) <= kTolerance) return true;
  if (company.GetGeCtrlNumber(kWarningOnMinimumStock) == 0) return true;
  messageString =
      FormatCatalogMessage(u"Magn á lager fer niður fyrir lágmarkslager", {}, 3013879);
  isWarning = true;
  return false;
}

}  // namespace brennic
