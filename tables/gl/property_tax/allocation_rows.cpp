/*
 * Copies allocation rows between the GLFASTGD table and TAllocItem, and moves the table's cursor
 * to the rows wanted. The functions share the table passed in: a read takes whatever row the
 * cursor stands on, so a caller positions it first, for instance by record id or by walking a key
 * range. The record id read into ChangeRecId is what later finds the same row again for deletion.
 * An index selected here stays selected afterwards, so code that needs another one sets it itself.
 */
#include "tables/gl/property_tax/allocation_rows.h"

#include "db/field/field.h"
#include "foundation/messages.h"
#include "platform/exception.h"
#include "platform/numbers.h"

namespace brennic {

TAllocItem StoredAllocation(TvqTable& allocations) {
  const auto text = [&](const char16_t* name) { return allocations.vqFieldByName(name)->GetAsString(); };
  const auto number = [&](const char16_t* name) { return allocations.vqFieldByName(name)->GetAsInteger(); };
  TAllocItem item;
  item.Number = text(u"Number");
  item.AssetId = text(u"AssetId");
  item.OwnerNumber = text(u"OwnerNumber");
  item.CustomerNumber = text(u"CustomerNumber");
  item.SumAmount = allocations.vqFieldByName(u"SumAmount")->GetAsFloat();
  item.RuleId = text(u"RuleId");
  item.DueDateCount = number(u"DueDateCount");
  item.DueDateNumber = number(u"DueDateNumber");
  item.DueDate = static_cast<uint32_t>(number(u"DueDate"));
  item.DeadLineDate = static_cast<uint32_t>(number(u"DeadLineDate"));
  item.Amount = allocations.vqFieldByName(u"Amount")->GetAsFloat();
  item.Text = text(u"Text");
  item.ChangeRecId = number(u"RecordId");
  return item;
}

void InsertAllocation(TvqTable& allocations, const TAllocItem& item) {
  allocations.Insert();
  const auto text = [&](const char16_t* name, const String& value) {
    allocations.vqFieldByName(name)->SetAsString(value);
  };
  // Takes int64_t so that signed counts and unsigned dates both arrive whole; the uint32_t casts
  // in StoredAllocation undo the narrowing for dates.
  const auto number = [&](const char16_t* name, int64_t value) {
    allocations.vqFieldByName(name)->SetAsInteger(static_cast<int32_t>(value));
  };
  text(u"Number", item.Number);
  text(u"AssetId", item.AssetId);
  text(u"OwnerNumber", item.OwnerNumber);
  text(u"CustomerNumber", item.CustomerNumber);
  allocations.vqFieldByName(u"SumAmount")->SetAsFloat(item.SumAmount);
  text(u"RuleId", item.RuleId);
  number(u"DueDateCount", item.DueDateCount);
  number(u"DueDateNumber", item.DueDateNumber);
  number(u"DueDate", item.DueDate);
  number(u"DeadLineDate", item.DeadLineDate);
  allocations.vqFieldByName(u"Amount")->SetAsFloat(item.Amount);
  text(u"Text", item.Text);
  // Post closes the row opened by Insert. If a setter raises before it, the caller has to drop the
  // open row with Cancel, as SaveAllocListToGLFastGD does.
  allocations.Post();
}

void FindStoredAllocation(TvqTable& allocations, int32_t recordId, int32_t messageId,
                          const String& missing) {
  allocations.SetIndexNumber(0);
  if (!allocations.Findkey({Variant::Integer(recordId)})) {
    throw Exception(FormatCatalogMessage(missing, {IntToStr(recordId)}, messageId));
  }
}

void ForEachStoredAllocation(TvqTable& allocations, int32_t index,
                             const std::vector<Variant>& key,
                             const std::function<void(TvqTable&)>& visit) {
  allocations.SetIndexNumber(index);
  allocations.SetRange(key);
  try {
    // visit gets the live table, so it must leave the index, range and position alone or the walk
    // loses its place.
    for (allocations.First(); !allocations.Eof() && !allocations.IsEmpty(); allocations.Next()) {
      visit(allocations);
    }
  } catch (...) {
    allocations.CancelRange();
    throw;
  }
  allocations.CancelRange();
}

}  // namespace brennic
