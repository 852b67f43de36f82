// The sales-line calculation on raw head and line records, through temporary objects bound to
// the sales tables' field definitions.
#include <cmath>
#include <memory>
#include <span>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_lookup_manager.h"
#include "foundation/amounts.h"
#include "platform/exception.h"
#include "records/definitions/generated/ar_records.h"
#include "records/definitions/generated/in_records.h"
#include "records/definitions/generated/so_records.h"
#include "tables/ar/customer_table.h"
#include "tables/in/items_table.h"

namespace brennic {
namespace {

void CheckFits(const TFieldsBaseObject& object, size_t size) {
  for (int i = 0; i < object.Count(); ++i) {
    const TvqField& field = *object.Fields(i);
    if (static_cast<size_t>(field.RecOffset()) + static_cast<size_t>(field.GetDataSize()) > size) {
      throw Exception(u"The sales record is too short for field " + field.FieldName());
    }
  }
}

void Load(TFieldsBaseObject& object, std::span<const uint8_t> rec) {
  CheckFits(object, rec.size());
  for (int i = 0; i < object.Count(); ++i) {
    TvqField& field = *object.Fields(i);
    field.SetInternalBufferValue(rec.data() + field.RecOffset());
  }
}

// The shared table's record object on key (index 1), or null when no row has it.
template <class Table>
auto* PositionedObject(Table& table, const String& key) {
  table.SetIndexNumber(1);
  return table.Findkey({Variant::Str(key)}) ? table.Obj() : nullptr;
}

// The self-paid share of the line's amount with VAT; a share near a half unit of its last
// decimal is lowered so that it rounds down.
double SelfShare(const SOLineObject& line, int32_t decimals) {
  const double withTax = line.NetAmountWithTax()->GetAsFloat();
  const double payer = line.PayerPercentAmount()->GetAsFloat();
  double share = withTax;
  if (IsNonZeroAmount(payer)) {
    share = line.PayerShareAmountUsed()->GetAsBoolean() ? withTax - payer
                                                        : (100 - std::fabs(payer)) / 100 * withTax;
  }
  const double scaled = std::fabs(share) * std::pow(10.0, decimals);
  if (std::fabs(scaled - std::floor(scaled) - 0.5) < 0.01) share -= std::pow(10.0, -decimals - 3);
  return share;
}

}  // namespace

void TvqDefaultDatabase::CalculateSalesLine(std::span<const uint8_t> headRec,
                                            std::span<uint8_t> rec, int32_t senderOfs,
                                            bool findNewPrice) {
  auto head = std::make_unique<SOHeadObject>();
  auto line = std::make_unique<SOLineObject>();
  head->CreateFields(this);
  line->CreateFields(this);
  Load(*head, headRec);
  Load(*line, rec);
  TvqField* sender = nullptr;
  for (int i = 0; senderOfs != 0 && i < line->Count() && sender == nullptr; ++i) {
    if (line->Fields(i)->RecOffset() == senderOfs) sender = line->Fields(i);
  }
  // A customer or item that is not there is read as an empty one, never as whatever row the
  // shared table happened to stand on.
  std::unique_ptr<ARCustomerObject> noCustomer;
  std::unique_ptr<InItemObject> noItem;
  ARCustomerObject* customer =
      PositionedObject(ReturnTable<TTableARCustomer>(), head->Customer()->GetAsString());
  if (customer == nullptr) {
    noCustomer = std::make_unique<ARCustomerObject>();
    noCustomer->CreateFields(this);
    customer = noCustomer.get();
  }
  InItemObject* item = PositionedObject(ReturnTable<TTableINItems>(), line->ItemCode()->GetAsString());
  if (item == nullptr) {
    noItem = std::make_unique<InItemObject>();
    noItem->CreateFields(this);
    item = noItem.get();
  }
  CalculateSalesLine(*head, *line, *customer, *item, sender, findNewPrice,
                     TCalcLineType::_cltBasic, false, false);
  line->SelfAmountShare()->SetAsFloat(SelfShare(*line, CompanyDecimals()));
  for (int i = 0; i < line->Count(); ++i) {
    TvqField& field = *line->Fields(i);
    field.GetInternalBufferValue(rec.data() + field.RecOffset());
  }
}

}  // namespace brennic
