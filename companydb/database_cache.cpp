// The maps of the database cache that their users fill: member and CRM items, member field
// switches, workplaces, decimals and visible switches. The event-management lookups are in
// database_cache_em.cpp.
#include "companydb/database_cache.h"

#include "records/values/generated/value_objects.h"

namespace brennic {
namespace {

// Only blanks at the front go, so "  12" and "12" reach the same entry while "12 " stays a key of
// its own. A key of nothing but blanks becomes the empty key.
String WithoutLeadingBlanks(const String& key) {
  // The npos case needs its own answer, because substr throws when its start lies past the end.
  const size_t first = key.find_first_not_of(u' ');
  return first == String::npos ? String() : key.substr(first);
}

// Gives the raw pointer and leaves ownership with the map. Looking up with find adds no entry, so
// a miss gives null and the map stays as it was.
template <class Map>
typename Map::mapped_type::element_type* Borrowed(const Map& map, const String& key) {
  const auto found = map.find(WithoutLeadingBlanks(key));
  return found == map.end() ? nullptr : found->second.get();
}

}  // namespace

TvqDatabaseCache::TvqDatabaseCache(TvqDefaultDatabase& database) : fDatabase(database) {}

// The CRM items, which CleanupAllCache leaves alone, are freed when fCRMCache itself is destroyed.
TvqDatabaseCache::~TvqDatabaseCache() { CleanupAllCache(); }

// The first four calls drop the map objects themselves, and FreshMap builds a new one at the next
// lookup. The other maps are only emptied, since their users reach them without such a step.
void TvqDatabaseCache::CleanupAllCache() {
  CleanCacheForResourceBookingPeriodGroup();
  CleanCacheForResourceGroupPriceList();
  CleanCacheForResourceGroup();
  CleanCacheForResource();
  CleanMemberCache();
  ClearCacheForMemberWorkplace();
  fDecimalsCache.clear();
  fVisibleCache.clear();
}

bool TMemberCache::FieldActiveStatus(const String& fieldName) const {
  const auto found = fMemberActiveStatus.find(fieldName);
  return found != fMemberActiveStatus.end() && found->second;
}

void TMemberCache::SetFieldActiveStatus(const String& fieldName, bool value) {
  fMemberActiveStatus[fieldName] = value;
}

TMemberCacheItem* TvqDatabaseCache::GetMemberCache(const String& key) const {
  return Borrowed(fMemberCache.fMemberCacheDict, key);
}

// The key must be trimmed here as in GetMemberCache and RemMemberCache, or an item put under a
// padded key would not be found again. A null item can be stored, but reads back like a missing
// one.
void TvqDatabaseCache::PutMemberCache(const String& key, std::unique_ptr<TMemberCacheItem> value) {
  fMemberCache.fMemberCacheDict[WithoutLeadingBlanks(key)] = std::move(value);
}

// Frees the item, so pointers from GetMemberCache for this key dangle afterwards. An unknown key
// changes nothing.
void TvqDatabaseCache::RemMemberCache(const String& key) {
  fMemberCache.fMemberCacheDict.erase(WithoutLeadingBlanks(key));
}

void TvqDatabaseCache::CleanMemberCache() { fMemberCache.fMemberCacheDict.clear(); }

bool TvqDatabaseCache::MemberFieldActiveStatus(const String& fieldName) const {
  return fMemberCache.FieldActiveStatus(fieldName);
}

void TvqDatabaseCache::SetFieldActiveStatus(const String& fieldName, bool value) {
  fMemberCache.SetFieldActiveStatus(fieldName, value);
}

TCrmItem* TvqDatabaseCache::GetCRMCache(const String& key) const {
  return Borrowed(fCRMCache.fCRMDict, key);
}

void TvqDatabaseCache::PutCRMCache(const String& key, std::unique_ptr<TCrmItem> value) {
  fCRMCache.fCRMDict[WithoutLeadingBlanks(key)] = std::move(value);
}

void TvqDatabaseCache::RemCRMCache(const String& key) {
  fCRMCache.fCRMDict.erase(WithoutLeadingBlanks(key));
}

void TvqDatabaseCache::ClearCRMCache() { fCRMCache.fCRMDict.clear(); }

// An empty answer means either no entry or a stored empty workplace; the caller cannot tell them
// apart.
String TvqDatabaseCache::GetMemberWorkplace(const String& key) const {
  const auto found = fMemberWorkplace.find(key);
  return found == fMemberWorkplace.end() ? String() : found->second;
}

void TvqDatabaseCache::PutMemberWorkplace(const String& key, const String& value) {
  fMemberWorkplace[key] = value;
}

void TvqDatabaseCache::RemMemberWorkplace(const String& key) { fMemberWorkplace.erase(key); }

void TvqDatabaseCache::ClearCacheForMemberWorkplace() { fMemberWorkplace.clear(); }

// The return value separates a stored 0 from a missing key: after PutDecimalsMap(7, 0), key 7
// gives true with res 0, while a key never put gives false with res 0. The old content of res is
// overwritten in both cases.
bool TvqDatabaseCache::GetDecimalsMap(int32_t key, int32_t& res) const {
  const auto found = fDecimalsCache.find(key);
  res = found == fDecimalsCache.end() ? 0 : found->second;
  return found != fDecimalsCache.end();
}

void TvqDatabaseCache::PutDecimalsMap(int32_t key, int32_t res) { fDecimalsCache[key] = res; }

// As with the decimals, res alone does not tell a stored false from a missing number; only the
// return value does.
bool TvqDatabaseCache::GetVisibleMap(int32_t nr, bool& res) const {
  const auto found = fVisibleCache.find(nr);
  res = found != fVisibleCache.end() && found->second;
  return found != fVisibleCache.end();
}

void TvqDatabaseCache::PutVisibleMap(int32_t nr, bool res) { fVisibleCache[nr] = res; }

}  // namespace brennic
