// The application services a database carries for its tables and the company-database object.
// The database only stores them; each is empty unless the application assigns it.
#pragma once

#include <cstdint>
#include <functional>
#include <variant>

#include "platform/datetime.h"
#include "platform/text.h"

namespace brennic {

class TvqDatabase;
class TvqField;
class TvqTable;
class StringList;

using TvqRecordIdValue = std::variant<std::monostate, int64_t, double, String>;

enum TDefaultRecordAction { odr_SaveRecord, odr_DeleteRecord, odr_RecordDefault };

struct TvqDatabaseEvents {
  std::function<String(TvqTable* table, TvqField* field, const String& value,
                       const TvqRecordIdValue& recordId, int32_t viewId)>
      OnGetLookupValue;
  std::function<bool(TvqField* field, const String& keyValue)> OnViewIdExists;
  std::function<void(TvqTable* table, TvqField* field, StringList& list)> OnGetLookupList;
  std::function<double(const String& key, uint32_t packedDate)> OnGetCurrencyRateSell;
  std::function<double(const String& key, uint32_t packedDate)> OnGetCurrencyRateBuy;
  std::function<double(const String& key, uint32_t packedDate)> OnGetCurrencyRateCust;
  std::function<void(int32_t tableId, int32_t tableRecordId, int32_t miscId, int32_t pageId,
                     const String& memoText, const String& memoName, int32_t action,
                     TvqDatabase* yourDatabase)>
      OnPutGeMemo;
  std::function<bool(int32_t priceNumber)> OnPriceVisible;
  std::function<String()> OnGetDefaultWarehouse;
  // Fills tableRecordSize bytes at buffer with the table's stored default record; false when the
  // table has none (buffer unchanged).
  std::function<bool(int32_t tableId, int32_t tableRecordSize, uint8_t* buffer)> OnInitRecord;
  std::function<void(TvqTable* dataSet, const String& errorList)> OnShowValidateErrorEvent;
  std::function<String(uint32_t packedDate)> OnFormatDate;
  std::function<String(uint32_t packedTime)> OnFormatTime;
  std::function<String(TDateTime value)> OnFormatDateTime;
  std::function<void(TvqTable* table, TDefaultRecordAction action, int32_t& result)>
      OnDefaultRecord;
  std::function<void(int32_t tableId, int32_t tableDefRangeValue, const String& showFields,
                     bool showHidden, bool showPanelUpDown)>
      OnFieldSetup;
  std::function<int32_t(int32_t tableId, int32_t tableDefRangeValue, const String& fieldName)>
      FieldSetupProp;
};

}  // namespace brennic
