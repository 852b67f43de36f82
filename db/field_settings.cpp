// The field settings of FIELDSET: per table, field, company, user and range value.
#include "db/dictionary_table.h"
#include "db/record_bytes.h"
#include "db/table_field_manager.h"

namespace brennic {
namespace {

using namespace fieldset;

constexpr int32_t kGlJournalLinesTableId = 8194;
constexpr int32_t kRepeatFlag = 1, kJumpOverFlag = 2, kHiddenFlag = 4, kMandatoryFlag = 0x4000;

DictionaryRecord SettingProbe(const DictionaryTable& table, int32_t tableId, int32_t rangeValue,
                              const String& company, const String& user, const String& fieldName) {
  DictionaryRecord r = table.NewRecord();
  PutLE<int32_t>(r.data(), kTableId, tableId);
  PutZText(r.data(), kFieldName, fielddef::kFieldNameWidth, fieldName);
  PutZText(r.data(), kCompany, kCompanyWidth, company);
  PutZText(r.data(), kUser, kUserWidth, user);
  PutLE<int32_t>(r.data(), kRangeValue, rangeValue);
  return r;
}

}  // namespace

bool TTableFieldManager::FieldSetupPropertiesExists(int32_t tableId, int32_t rangeValue,
                                                    const String& company, const String& user) {
  if (!fTableFieldSet) return false;
  DictionaryTable& settings = *fTableFieldSet;
  ClosesOnExit closes(settings);
  settings.Open(false);
  DictionaryRecord row = settings.NewRecord();
  return settings.FindKey(2, SettingProbe(settings, tableId, rangeValue, company, user, String()),
                          4, row);
}

void TTableFieldManager::CreateFieldSetupProperties(int32_t tableId, int32_t rangeValue,
                                                    const String& company, const String& user,
                                                    const String& fieldName,
                                                    int32_t inputSpecialFlag, bool inputRepeat,
                                                    bool inputJumpOver) {
  if (!fTableFieldSet) return;
  DictionaryTable& settings = *fTableFieldSet;
  ClosesOnExit closes(settings);
  settings.Open(true);
  DictionaryRecord row = SettingProbe(settings, tableId, rangeValue, company, user, fieldName);
  DictionaryRecord existing = settings.NewRecord();
  if (settings.FindKey(1, row, 5, existing)) return;
  PutLE<int32_t>(row.data(), kInputSpecialFlag, inputSpecialFlag);
  row[kInputRepeat] = inputRepeat ? 1 : 0;
  row[kInputJumpOver] = inputJumpOver ? 1 : 0;
  settings.Insert(row);
}

bool TTableFieldManager::FindFieldSetting(int32_t tableId, int32_t rangeValue,
                                          const String& company, const String& user,
                                          const String& fieldName, std::vector<uint8_t>& row) {
  DictionaryTable& settings = *fTableFieldSet;
  settings.Open(false);
  struct Owner {
    String company, user;
  };
  // The most specific setting first; the GL journal lines only ever use the user's own.
  std::vector<Owner> order;
  if (tableId == kGlJournalLinesTableId) {
    order = {{String(), user}};
  } else {
    order = {{company, user}, {company, String()}, {String(), user}, {String(), String()}};
  }
  for (const Owner& o : order) {
    const DictionaryRecord probe =
        SettingProbe(settings, tableId, rangeValue, o.company, o.user, fieldName);
    if (settings.FindKey(1, probe, 5, row)) return true;
  }
  return false;
}

int32_t TTableFieldManager::FieldSetupProperties(int32_t tableId, int32_t rangeValue,
                                                 const String& company, const String& user,
                                                 const String& fieldName) {
  if (!fTableFieldSet) return 0;
  DictionaryRecord row = fTableFieldSet->NewRecord();
  if (!FindFieldSetting(tableId, rangeValue, company, user, fieldName, row)) return 0;
  int32_t flags = GetLE<int32_t>(row.data(), kInputSpecialFlag);
  if (row[kInputRepeat]) flags |= kRepeatFlag;
  if (row[kInputJumpOver]) flags |= kJumpOverFlag;
  if (row[kHidden]) flags |= kHiddenFlag;
  if (row[kMandatory]) flags |= kMandatoryFlag;
  if (flags & kHiddenFlag) flags &= ~kMandatoryFlag;  // a hidden field is never mandatory
  return flags;
}

}  // namespace brennic
