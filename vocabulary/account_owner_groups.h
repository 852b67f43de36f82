// The registers whose records can own accounts, attributes and links, each known by its table id.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/text.h"

namespace brennic {

class StringList;

// Clears text, then stores the group's name for a group's table id; any other id leaves it empty.
void AccountOwnerGroupText(int32_t tableId, String& text);

// Clears list, or makes it when it is null (the caller owns it either way), then adds every group
// in its fixed order, its table id as the item's object.
void FillAccountOwnerGroupList(std::unique_ptr<StringList>& list);

}  // namespace brennic
