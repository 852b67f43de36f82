// The item price calculation on an item value object and on a raw item record, both through the
// database's scratch item object, and the switch that lets the cost price be recalculated.
#include <memory>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "platform/exception.h"
#include "records/definitions/generated/in_records.h"
#include "records/values/base_value_object.h"

namespace brennic {
namespace {

constexpr int32_t kStaticCostPrice = 25781;  // INSTATICCOSTPRICE

// The field's bytes lie inside the record; a short record is refused and stays unchanged.
void CheckFits(const TvqField& field, std::span<uint8_t> rec) {
  // Both numbers are widened before they are added, so the sum cannot overflow int32_t. A field at
  // offset 10 with 8 bytes needs a record of at least 18.
  if (static_cast<size_t>(field.RecOffset()) + static_cast<size_t>(field.GetDataSize()) >
      rec.size()) {
    throw Exception(u"The item record is too short for field " + field.FieldName());
  }
}

}  // namespace

// The object is reused by later calls and still holds the values of the last calculation, so a
// caller clears it before loading. It is stored only after CreateFields succeeds; if that throws,
// the next call starts again.
InItemObject& TvqDefaultDatabase::ScratchItemObject() {
  if (!fInitemsobj) {
    auto object = std::make_shared<InItemObject>();
    object->CreateFields(this);
    fInitemsobj = std::move(object);
  }
  return *fInitemsobj;
}

bool TvqDefaultDatabase::CalculateItemPrices(TBaseValueObject& obj, const String& fieldName,
                                             bool inPrTrItemForm) {
  InItemObject& scratch = ScratchItemObject();
  // Without this, a field that the value object has no property for would keep the previous item's
  // value and enter the calculation.
  scratch.ClearFields();
  for (int i = 0; i < obj.PropertyCount(); ++i) {
    TvqField* field = scratch.FindField(obj.PropertyName(i));
    if (field != nullptr) field->SetAsVariant(obj.GetProperty(i));
  }
  TvqField* sender = scratch.FieldByName(fieldName, true);
  if (!CalculateItemPrices(scratch, sender, inPrTrItemForm)) return false;
  // Copies back each property that has a matching field, not just the sender's, because one change
  // can move the cost, the factor and several levels.
  for (int i = 0; i < obj.PropertyCount(); ++i) {
    TvqField* field = scratch.FindField(obj.PropertyName(i));
    if (field != nullptr) obj.SetProperty(i, field->GetAsVariant());
  }
  return true;
}

bool TvqDefaultDatabase::CalculateItemPrices(std::span<uint8_t> rec, int32_t senderOfs,
                                             bool inPrTrItemForm) {
  InItemObject& scratch = ScratchItemObject();
  scratch.ClearFields();
  TvqField* sender = nullptr;
  for (int i = 0; i < scratch.Count(); ++i) {
    TvqField& field = *scratch.Fields(i);
    // The check runs for each field while loading, before anything is written, so the write-back
    // loop below needs none.
    CheckFits(field, rec);
    field.SetInternalBufferValue(rec.data() + field.RecOffset());
    // When several fields share the offset the first one is the sender. With no match sender stays
    // null, which the calculation refuses, and the record is left untouched.
    if (field.RecOffset() == senderOfs && sender == nullptr) sender = &field;
  }
  if (!CalculateItemPrices(scratch, sender, inPrTrItemForm)) return false;
  for (int i = 0; i < scratch.Count(); ++i) {
    TvqField& field = *scratch.Fields(i);
    field.GetInternalBufferValue(rec.data() + field.RecOffset());
  }
  return true;
}

bool TvqDefaultDatabase::CalculateItemPrices(std::span<uint8_t> rec, const String& fieldName,
                                             bool inPrTrItemForm) {
  // Only the offset is taken from the scratch field, so it does no harm that the call below clears
  // and reloads the same object.
  const TvqField* field = ScratchItemObject().FieldByName(fieldName, true);
  return CalculateItemPrices(rec, field->RecOffset(), inPrTrItemForm);
}

bool TvqDefaultDatabase::CostPriceChangeIsEnabled() {
  if (fINItemManualEdit) return true;
  // The control number is read again on each call that gets this far. During a manual edit the
  // method has already returned, so InStaticCostPrice then still shows the result of an earlier
  // call.
  fInStaticCostPrice = GetGeCtrlNumber(kStaticCostPrice) == 1;
  return !fInStaticCostPrice;
}

}  // namespace brennic
