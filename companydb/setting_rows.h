// The row access the settings stores share: a lookup on index 1 by the key texts, and a write
// that edits the row found or inserts one with its key fields, then posts; a failed write
// cancels the pending edit or insert and raises again, so the shared table object is left
// browsing.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "platform/text.h"

namespace brennic {

class TvqField;
class TvqTable;

using SettingKey = std::vector<std::pair<const char16_t*, String>>;  // field name, key text

// The key of a row found by its Key text alone (control numbers and strings, named locks).
inline SettingKey KeyOf(const String& key) { return {{u"Key", key}}; }

bool FindSettingRow(TvqTable& table, const SettingKey& key);
TvqField& SettingField(TvqTable& table, const char16_t* name);
void WriteSettingRow(TvqTable& table, const SettingKey& key,
                     const std::function<void(TvqTable&)>& setValue);
// Deletes the row when it exists.
void DeleteSettingRow(TvqTable& table, const SettingKey& key);

}  // namespace brennic
