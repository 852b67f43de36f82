// Whether an item may be deleted: not while stock, sales, purchase or plating rows use it.
#include "companydb/default_database.h"
#include "db/table_class_registry.h"
#include "foundation/messages.h"
#include "platform/exception.h"

namespace brennic {
namespace {

struct ItemUse {
  const char16_t* tableClass;
  int32_t indexNumber;
  int32_t messageId;
  const char16_t* message;
};

constexpr const char16_t* kHasTransactions =
    u"Vörunúmer á sér hreyfingar og því má ekki fella það!";
constexpr int32_t kHasTransactionsId = 3006459;

// PERSISTENT: the tables and indexes that key on the item number, in the order they are asked
// (the first hit decides).
constexpr ItemUse kItemUses[] = {
    {u"_TTableINTrans", 2, kHasTransactionsId, kHasTransactions},
    {u"_TTableSoLine", 4, 3032153, u"Vörunúmer er skráð í sölukerfi og því má ekki fella það!"},
    {u"_TTableSoPostedLine", 4, 3052444,
     u"Búið er að selja vörunúmer í sölukerfi og því má ekki fella það!"},
    {u"_TTablePOLine", 4, 3032154,
     u"Vörunúmer er skráð í innkaupapöntun og því má ekki fella það!"},
    {u"_TTablePOrderJournalLine", 2, 3032155,
     u"Vörunúmer er skráð í vörumóttöku og því má ekki fella það!"},
};
// With plating journals in use, their lines key on the item out and the item in.
constexpr ItemUse kPlatingUses[] = {
    {u"_TTableInPlatingJournalLine", 2, kHasTransactionsId, kHasTransactions},
    {u"_TTableInPlatingJournalLine", 3, kHasTransactionsId, kHasTransactions},
};
constexpr int32_t kPlatingInUse = 25743;  // "INPLATING"

TableClassFactory ClassNamed(const char16_t* name) {
  const TableClassInfo* info = FindTableClassByName(name);
  if (info == nullptr) throw Exception(String(u"table class ") + name + u" is not registered");
  return info->create;
}

}  // namespace

bool TvqDefaultDatabase::InItems_CanDelete(const String& number, String& errorText) {
  const auto usedBy = [&](const ItemUse& use) {
    if (!TableHasTransactions(ClassNamed(use.tableClass), use.indexNumber,
                              {Variant::Str(number)})) {
      return false;
    }
    errorText = FormatCatalogMessage(use.message, {}, use.messageId);
    return true;
  };
  for (const ItemUse& use : kItemUses) {
    if (usedBy(use)) return false;
  }
  if (GetGeCtrlNumber(kPlatingInUse) != 1) return true;
  for (const ItemUse& use : kPlatingUses) {
    if (usedBy(use)) return false;
  }
  return true;
}

}  // namespace brennic
