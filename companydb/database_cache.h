// TvqDatabaseCache: what the table rules of one company database look up again and again while
// records are read. The event-management maps (resource groups, resources, booking-period
// groups, resource-group price lists) fill themselves from the owning database's tables on a
// miss and are dropped whole when their table marks them dirty; every other map is put and
// removed by its users.
//
// Ownership: the maps own their values. The four event-management lookups share theirs with the
// caller, so what was handed out stays valid for its holder after the map is rebuilt. Member and
// CRM items are lent: valid until their key is removed or the map is cleaned.
// Thread-safety: none; a database and its cache belong to one thread.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "companydb/em_resource_periods.h"
#include "companydb/member_cache_items.h"
#include "platform/text.h"

namespace brennic {

class TvqDefaultDatabase;
struct EMResourceValueObject;
struct EMResourceGroupValueObject;

class TMemberCache {
 public:
  // The stored switch of the field name, false when none is stored.
  bool FieldActiveStatus(const String& fieldName) const;
  void SetFieldActiveStatus(const String& fieldName, bool value);

 private:
  friend class TvqDatabaseCache;
  std::unordered_map<String, std::unique_ptr<TMemberCacheItem>> fMemberCacheDict;
  std::unordered_map<String, bool> fMemberActiveStatus;
};

class TCRMCache {
 private:
  friend class TvqDatabaseCache;
  std::unordered_map<String, std::unique_ptr<TCrmItem>> fCRMDict;
};

class TvqDatabaseCache {
 public:
  // database: the owner, whose tables the event-management lookups read.
  explicit TvqDatabaseCache(TvqDefaultDatabase& database);
  ~TvqDatabaseCache();
  TvqDatabaseCache(const TvqDatabaseCache&) = delete;
  TvqDatabaseCache& operator=(const TvqDatabaseCache&) = delete;

  // --- event management: codes are upper-cased (Icelandic letters included). A code that is
  // not found gives null and is not remembered. Table errors pass to the caller and add
  // nothing. Each lookup leaves its table on its index and the row it found. ---
  std::shared_ptr<EMResourceGroupValueObject> GetEMResourceGroup(const String& groupID,
                                                                 int32_t ownerRecID);
  std::shared_ptr<EMResourceValueObject> GetEMResource(const String& resourceCode,
                                                       int32_t ownerRecID);
  std::shared_ptr<TEMResourceBookingPeriodGroup> GetEMResourceBookingPeriod(
      const String& periodGroup);
  // An empty price list when the resource group exists; prices are added by the caller.
  std::shared_ptr<TEMResourceGroupPriceList> GetEMResourceGroupPriceList(
      int32_t resourceGroupOwnerRecID, const String& resourceGroup);
  // A dirty map is dropped whole before its next lookup.
  void EMResourceBookingPeriodGroupCacheDirty(bool dirty) {
    fEMResourceBookingPeriodGroupCacheDirty = dirty;
  }
  void EMResourceGroupPriceListCacheDirty(bool dirty) { fEMResourceGroupPriceListCacheDirty = dirty; }
  void EMResourceGroupCacheDirty(bool dirty) { fEMResourceGroupCacheDirty = dirty; }
  void EMResourceCacheDirty(bool dirty) { fEMResourceCacheDirty = dirty; }
  void CleanCacheForResourceBookingPeriodGroup() { fEMResourceBookingPeriodGroupCache.reset(); }
  void CleanCacheForResourceGroupPriceList() { fEMResourceGroupPriceListCache.reset(); }
  void CleanCacheForResourceGroup() { fEMResourceGroupCache.reset(); }
  void CleanCacheForResource() { fEMResourceCache.reset(); }
  // The four event-management maps, the member items, the workplaces, the decimals and the
  // visible switches; the CRM items stay.
  void CleanupAllCache();

  // --- member and CRM items: keys lose their leading blanks ---
  TMemberCacheItem* GetMemberCache(const String& key) const;
  // The cache owns the item from now on; an item put under the key before is freed.
  void PutMemberCache(const String& key, std::unique_ptr<TMemberCacheItem> value);
  void RemMemberCache(const String& key);
  // Every member item goes; the field switches stay.
  void CleanMemberCache();
  bool MemberFieldActiveStatus(const String& fieldName) const;
  void SetFieldActiveStatus(const String& fieldName, bool value);
  TCrmItem* GetCRMCache(const String& key) const;
  void PutCRMCache(const String& key, std::unique_ptr<TCrmItem> value);
  void RemCRMCache(const String& key);
  void ClearCRMCache();

  // --- workplaces (keys used as given), decimals and visible switches ---
  String GetMemberWorkplace(const String& key) const;
  void PutMemberWorkplace(const String& key, const String& value);
  void RemMemberWorkplace(const String& key);
  void ClearCacheForMemberWorkplace();
  // True and res set when the key is stored; false and res 0 (false) otherwise.
  bool GetDecimalsMap(int32_t key, int32_t& res) const;
  void PutDecimalsMap(int32_t key, int32_t res);
  bool GetVisibleMap(int32_t nr, bool& res) const;
  void PutVisibleMap(int32_t nr, bool res);

 private:
  template <class T>
  using SharedMap = std::unordered_map<String, std::shared_ptr<T>>;
  // The map ready for a lookup: a new empty one when there is none or it is dirty.
  template <class T>
  SharedMap<T>& FreshMap(std::unique_ptr<SharedMap<T>>& map, bool& dirty);

  TvqDefaultDatabase& fDatabase;
  std::unique_ptr<SharedMap<TEMResourceBookingPeriodGroup>> fEMResourceBookingPeriodGroupCache;
  std::unique_ptr<SharedMap<TEMResourceGroupPriceList>> fEMResourceGroupPriceListCache;
  std::unique_ptr<SharedMap<EMResourceGroupValueObject>> fEMResourceGroupCache;
  std::unique_ptr<SharedMap<EMResourceValueObject>> fEMResourceCache;
  std::unordered_map<String, String> fMemberWorkplace;
  TMemberCache fMemberCache;
  TCRMCache fCRMCache;
  std::unordered_map<int32_t, int32_t> fDecimalsCache;
  std::unordered_map<int32_t, bool> fVisibleCache;
  bool fEMResourceBookingPeriodGroupCacheDirty = false;
  bool fEMResourceGroupPriceListCacheDirty = false;
  bool fEMResourceGroupCacheDirty = false;
  bool fEMResourceCacheDirty = false;
};

}  // namespace brennic
