/*
 * Keeps one process-wide registry in which the name map owns the class entries and the id map
 * points into them. An id pointer must therefore be dropped before its entry is replaced or
 * erased.
 */
#include "db/table_class_registry.h"

#include <map>
#include <memory>

namespace brennic {
namespace {

struct Registry {
  std::map<String, std::unique_ptr<TableClassInfo>> byName;
  std::map<int32_t, const TableClassInfo*> byId;
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

// The pointer comparison matters when a second class has taken over the id: removing the first
// class then leaves the second one's entry in place.
void DropId(Registry& r, const TableClassInfo* info) {
  if (info && info->tableId != 0) {
    auto it = r.byId.find(info->tableId);
    if (it != r.byId.end() && it->second == info) r.byId.erase(it);
  }
}

}  // namespace

void RegisterTableClass(const TableClassInfo& info) {
  Registry& r = TheRegistry();
  auto& slot = r.byName[info.name];
  DropId(r, slot.get());
  slot = std::make_unique<TableClassInfo>(info);
  if (info.tableId != 0) r.byId[info.tableId] = slot.get();
}

void UnregisterTableClass(const String& name) {
  Registry& r = TheRegistry();
  auto it = r.byName.find(name);
  if (it == r.byName.end()) return;
  DropId(r, it->second.get());
  r.byName.erase(it);
}

const TableClassInfo* FindTableClassByName(const String& name) {
  const Registry& r = TheRegistry();
  auto it = r.byName.find(name);
  return it == r.byName.end() ? nullptr : it->second.get();
}

const TableClassInfo* FindTableClassById(int32_t tableId) {
  const Registry& r = TheRegistry();
  auto it = r.byId.find(tableId);
  return it == r.byId.end() ? nullptr : it->second;
}

}  // namespace brennic
