// What a sales line takes from its head: the fixed fields, the head's warehouse on a new line and
// the dimensions worked out for its item.
#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "db/field/field.h"
#include "records/definitions/generated/so_records.h"
#include "tables/so/so_head_tables.h"
#include "tables/so/so_line_tables.h"
#include "tables/so/so_sales_types.h"
#include "vocabulary/enumerations/enumerated_types.h"

namespace brennic {
namespace {

constexpr int32_t kBackorderNoDeliveredQuantity = 24781;
constexpr int32_t kHeadGroup = static_cast<int32_t>(TComboBox_GeGroups::_cbGroupSOHeadGroup);

}  // namespace

// Runs the base refresh first, then goes on only for a TTableSoHead with a loaded object and a
// company database; otherwise the line keeps what the base class gave it. The steps build on each
// other: fixed fields, warehouse, item dimensions, then the head's group over those.
void TTableSoLine::RefreshHead(BaseHeadTable* master) {
  BaseLineTable::RefreshHead(master);
  auto* head = dynamic_cast<TTableSoHead*>(master);
  auto* company = dynamic_cast<TvqDefaultDatabase*>(Database());
  if (head == nullptr || head->Obj() == nullptr || company == nullptr) return;
  SOHeadObject& headObj = *head->Obj();
  SOLineObject& line = *fObj;
  AddFixedFieldsFromHead(headObj);
  // A line in edit keeps its own warehouse. On a new line it must be set before the dimension
  // loop, which passes line.Warehouse() to DimForItem.
  if (State() == dsInsert) {
    AssignValueNoChangeEvent(line.Warehouse(), headObj.Warehouse()->GetAsVariant());
    AssignValueNoChangeEvent(line.IsINItemUNCCalc(),
                             Variant::Boolean(company->InItemUnitCodesVisible()));
  }
  struct Dimension {
    bool used;
    TComboBox_DimensionType type;
    TvqField* lineDim;
    TvqField* headDim;
    const char16_t* groupDim;
  };
  // The rows hold field pointers, not values, so both loops below read and write the line's
  // current contents.
  const Dimension dimensions[] = {
      {company->Dim1Visible(), TComboBox_DimensionType::_cbDim1, line.Dim1(), headObj.Dim1(), u"Dim1"},
      {company->Dim2Visible(), TComboBox_DimensionType::_cbDim2, line.Dim2(), headObj.Dim2(), u"Dim2"},
      {company->Dim3Visible(), TComboBox_DimensionType::_cbDim3, line.Dim3(), headObj.Dim3(), u"Dim3"},
  };
  for (const Dimension& d : dimensions) {
    if (!d.used) continue;
    AssignValueNoChangeEvent(
        d.lineDim, Variant::Str(company->DimForItem(
                       d.type, headObj.Customer()->GetAsString(), line.ItemCode()->GetAsString(),
                       line.Warehouse()->GetAsString(), d.lineDim->GetAsString(),
                       d.headDim->GetAsString(), true, String())));
  }
  // Only a backorder line whose head names an existing group goes further; for other lines the
  // item dimensions set above are final.
  if (line.SalesType()->GetAsInteger() != kSoBackOrder ||
      !company->GeGroupsExists(kHeadGroup, headObj.RecurringOrderGroup()->GetAsString())) {
    return;
  }
  // The search left the groups table on the head's group.
  TvqTable& groups = tables::GeGroupsTable(*company);
  // A filled group value replaces the item's dimension and an empty one leaves it: with "A" on the
  // line, a group value "B" gives "B", while an empty group value keeps "A".
  for (const Dimension& d : dimensions) {
    const String value = groups.vqFieldByName(d.groupDim)->GetAsString();
    if (d.used && !value.empty()) AssignValueNoChangeEvent(d.lineDim, Variant::Str(value));
  }
}

void TTableSoLine::AssignObjValues(const SOLineObject& from, SOHeadObject& currentHead) {
  SOLineObject& line = *fObj;
  // Saved before the copy and put back after it, so the line keeps its own identifier instead of
  // sharing the source's.
  const Variant identifier = line.LineIdentifier()->GetAsVariant();
  AssignValues(from, -1);
  AssignValueNoChangeEvent(line.LineIdentifier(), identifier);
  // Must follow the copy: customer, currency, exchange rate and the like then come from the
  // current head, even if the source line sat under another one.
  AddFixedFieldsFromHead(currentHead);
  DataSetCore* owner = from.SalesType()->DataSet();
  // A source row in this same table hands on no serial numbers.
  if (auto* serials = dynamic_cast<TTableBaseSerial*>(owner); serials != nullptr && serials != this) {
    SetSerialNumbers(&serials->SerialNumbers());
  }
  auto* company = dynamic_cast<TvqDefaultDatabase*>(Database());
  const bool fromBackorder = from.SalesType()->GetAsInteger() == kSoBackOrder;
  // With the setting at 0, a backorder turned into another sales type leaves here without its
  // variations; its serial numbers have already been handed over.
  if (company != nullptr && company->GetGeCtrlNumber(kBackorderNoDeliveredQuantity) == 0 &&
      fromBackorder && line.SalesType()->GetAsInteger() != kSoBackOrder) {
    return;
  }
  if (auto* variations = dynamic_cast<TBaseVariationTable*>(owner);
      variations != nullptr && variations != this) {
    SetVariation(&variations->Variations());
  }
}

}  // namespace brennic
