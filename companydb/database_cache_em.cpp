// The event-management lookups of the database cache: each fills its map from the owning
// database's table on a miss. The owner, not the calling thread's database: that one need not be
// the owner, and its rows would be cached as this company's.
#include <cstdint>

#include "companydb/database_cache.h"
#include "companydb/default_database.h"
#include "companydb/generated/em_tables.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/row_fields.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "foundation/icelandic_collation.h"
#include "platform/numbers.h"
#include "records/values/generated/value_objects.h"

namespace brennic {
namespace {

// PERSISTENT: the group type of booking-period groups (_cbGroupEMResourceBookingPeriod).
constexpr int32_t kGroupEMResourceBookingPeriod = 25;

// The text helpers' upper case: a-z and the small Icelandic letters; other units unchanged.
String UpperCaseCode(const String& code) {
  String upper = code;
  for (char16_t& unit : upper) {
    // The cast keeps just the low byte, so units outside these ranges must not reach it: U+0141
    // would be cut to 0x41 and turn into a plain A. The units 0x80 to 0x9F are left as they are
    // too.
    if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF)) {
      unit = UpCaseIcelandic(static_cast<uint8_t>(unit));
    }
  }
  return upper;
}

// A value object of the table's current row, or null when findKey found none.
template <class Value>
std::shared_ptr<Value> ReadRow(TvqTable& table, const std::vector<Variant>& key) {
  // Findkey searches the current index, so the index is set first; the key values must follow the
  // field order of index 1.
  table.SetIndexNumber(1);
  if (!table.Findkey(key)) return nullptr;
  auto value = std::make_shared<Value>();
  table.AssignFields(*value);
  return value;
}

}  // namespace

// The dirty flag comes in by reference because this call also clears it. Marking a map dirty
// therefore costs nothing until the next lookup, which starts from an empty map and fills it entry
// by entry.
template <class T>
TvqDatabaseCache::SharedMap<T>& TvqDatabaseCache::FreshMap(std::unique_ptr<SharedMap<T>>& map,
                                                           bool& dirty) {
  if (!map || dirty) {
    map = std::make_unique<SharedMap<T>>();
    // Cleared only once the new map is in place: if the allocation throws, the map still counts as
    // dirty.
    dirty = false;
  }
  return *map;
}

std::shared_ptr<EMResourceGroupValueObject> TvqDatabaseCache::GetEMResourceGroup(
    const String& groupID, int32_t ownerRecID) {
  // The upper-cased code serves both the map key and the table search, so "hall" and "HALL" share
  // one entry.
  const String code = UpperCaseCode(groupID);
  auto& map = FreshMap(fEMResourceGroupCache, fEMResourceGroupCacheDirty);
  // The owner is part of the key because the same code may stand under several owners: "hall" of
  // owner 12 is kept as "HALL_12", that of owner 13 as "HALL_13".
  const String key = code + u"_" + IntToStr(ownerRecID);
  if (const auto found = map.find(key); found != map.end()) return found->second;
  auto group = ReadRow<EMResourceGroupValueObject>(
      tables::EMResourceGroupTable(fDatabase), {Variant::Str(code), Variant::Integer(ownerRecID)});
  // A miss is not stored, so a row added later is found by the next lookup without marking the map
  // dirty.
  if (group) map.emplace(key, group);
  return group;
}

std::shared_ptr<EMResourceValueObject> TvqDatabaseCache::GetEMResource(const String& resourceCode,
                                                                       int32_t ownerRecID) {
  const String code = UpperCaseCode(resourceCode);
  auto& map = FreshMap(fEMResourceCache, fEMResourceCacheDirty);
  const String key = code + u"_" + IntToStr(ownerRecID);
  if (const auto found = map.find(key); found != map.end()) return found->second;
  auto resource = ReadRow<EMResourceValueObject>(
      tables::EMResourceTable(fDatabase), {Variant::Str(code), Variant::Integer(ownerRecID)});
  if (resource) map.emplace(key, resource);
  return resource;
}

std::shared_ptr<TEMResourceBookingPeriodGroup> TvqDatabaseCache::GetEMResourceBookingPeriod(
    const String& periodGroup) {
  const String code = UpperCaseCode(periodGroup);
  auto& map =
      FreshMap(fEMResourceBookingPeriodGroupCache, fEMResourceBookingPeriodGroupCacheDirty);
  if (const auto found = map.find(code); found != map.end()) return found->second;
  TvqTable& groups = tables::GeGroupsTable(fDatabase);
  groups.SetIndexNumber(1);
  // The groups table is searched by group type and code together, so a group of another type with
  // the same code does not answer.
  if (!groups.Findkey({Variant::Integer(kGroupEMResourceBookingPeriod), Variant::Str(code)})) {
    return nullptr;
  }
  auto group = std::make_shared<TEMResourceBookingPeriodGroup>(
      Field(groups, u"Group").GetAsString(), Field(groups, u"Description").GetAsString());
  TvqTable& rows = tables::EMResourceBookingPeriodsTable(fDatabase);
  // SetRange works on the current index, so index 4 has to be chosen before it. With the head's
  // record id as both bounds, the loop meets only the rows of this group.
  rows.SetIndexNumber(4);
  const Variant groupRecordId = Variant::Integer(groups.RecordId()->GetAsInteger());
  rows.SetRange({groupRecordId}, {groupRecordId});
  for (rows.First(); !rows.Eof(); rows.Next()) {
    const TDateTime validFrom = Field(rows, u"ValidDateFrom").GetAsDateTime();
    const TDateTime validTo = Field(rows, u"ValidDateTo").GetAsDateTime();
    // Each row carries its validity dates along with one time slot, so rows with the same dates
    // share one period. Three rows, two valid January to June and one July to December, give two
    // periods.
    TEMResourceBookingPeriod* period = group->GetResourceBookingPeriod(validFrom, validTo);
    if (period == nullptr) period = group->AddResourceBookingPeriod(validFrom, validTo);
    const TDateTime timeFrom = Field(rows, u"TimeFrom").GetAsDateTime();
    const TDateTime timeTo = Field(rows, u"TimeTo").GetAsDateTime();
    // The first row in index order wins: if 08:00 to 12:00 comes with ratio 1 and again with ratio
    // 0.5 in the same period, the slot keeps 1 and the second row is passed over.
    if (period->GetTimeSlot(timeFrom, timeTo) != nullptr) continue;
    period->AddTimeSlot(timeFrom, timeTo, Field(rows, u"PeriodRatio").GetAsFloat(),
                        Field(rows, u"TimeFromCalcMapping").GetAsDateTime(),
                        Field(rows, u"TimeToCalcMapping").GetAsDateTime());
  }
  // Stored only after the last row is read, so an error on the way leaves no half-filled group
  // behind. A group without rows is stored as well, with no periods.
  map.emplace(code, group);
  return group;
}

std::shared_ptr<TEMResourceGroupPriceList> TvqDatabaseCache::GetEMResourceGroupPriceList(
    int32_t resourceGroupOwnerRecID, const String& resourceGroup) {
  const String code = UpperCaseCode(resourceGroup);
  auto& map = FreshMap(fEMResourceGroupPriceListCache, fEMResourceGroupPriceListCacheDirty);
  const String key = IntToStr(resourceGroupOwnerRecID) + u"_" + code;
  if (const auto found = map.find(key); found != map.end()) return found->second;
  // With false a missing group is answered rather than raised, and becomes null here. The check
  // also places the resource-group table on the group's row, from which the description is read
  // next; nothing may move that table in between.
  if (!fDatabase.EMResourceGroupExists(code, resourceGroupOwnerRecID, false)) return nullptr;
  auto list = std::make_shared<TEMResourceGroupPriceList>(
      resourceGroupOwnerRecID, code,
      Field(tables::EMResourceGroupTable(fDatabase), u"Description").GetAsString());
  // The map and the caller hold the same list, so prices the caller adds are there for later
  // lookups of this key until the map is dropped.
  map.emplace(key, list);
  return list;
}

}  // namespace brennic
