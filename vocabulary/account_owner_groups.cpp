#include "vocabulary/account_owner_groups.h"

#include "foundation/messages.h"
#include "platform/string_list.h"

namespace brennic {
namespace {

struct OwnerGroup {
  int32_t tableId;
  const char16_t* text;
  int32_t messageId;
};

// In the order the list shows them.
constexpr OwnerGroup kGroups[] = {
    {11264, u"Viðskiptamenn", 3021356},  // CRM prospects
    {8448, u"Skuldunautar", 3021357},    // receivables customers
    {10250, u"Starfsmenn", 3021358},     // employees
    {8704, u"Lánardrottnar", 3021359},   // payables vendors
    {10496, u"Félagar", 3021360},        // members
    {9216, u"Birgðir", 3021633},         // inventory items
    {10251, u"Sölumenn", 3021634},       // sales persons
};

}  // namespace

void AccountOwnerGroupText(int32_t tableId, String& text) {
  text.clear();
  for (const OwnerGroup& group : kGroups)
    if (group.tableId == tableId)
      text = FormatCatalogMessage(group.text, FormatArgs(), group.messageId);
}

void FillAccountOwnerGroupList(std::unique_ptr<StringList>& list) {
  if (list)
    list->Clear();
  else
    list = std::make_unique<StringList>();
  for (const OwnerGroup& group : kGroups) {
    String text;
    AccountOwnerGroupText(group.tableId, text);
    list->AddObject(text, group.tableId);
  }
}

}  // namespace brennic
