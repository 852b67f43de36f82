// The database layer's one exception type and the routines that build its messages. Every raise
// routine throws; none returns.
#pragma once

#include <cstdint>

#include "platform/dataset/dataset_error.h"
#include "platform/exception.h"
#include "platform/format.h"
#include "platform/text.h"

namespace brennic {

// What an error message needs of the field it concerns; the field class implements it.
class ErrorField {
 public:
  virtual ~ErrorField() = default;
  virtual String ErrorFieldName() const = 0;
  virtual String ErrorDisplayLabel() const = 0;
  // True when the field belongs to a table: its file name (TableName) and the two agent letters
  // of the table's session.
  virtual bool ErrorTable(String& tableName, String& agentLetters) const = 0;
};

class EvqDatabaseError : public EDatabaseError {
 public:
  EvqDatabaseError(String message, const ErrorField* field, int32_t errorNumber)
      : EDatabaseError(std::move(message)), fField(field), fErrorNumber(errorNumber) {}

  // A record-manager status, a framework code 10000..10034, another number, or -1.
  int32_t ErrorNumber() const { return fErrorNumber; }
  void SetErrorNumber(int32_t value) { fErrorNumber = value; }
  // Not owned; may be null.
  const ErrorField* Field() const { return fField; }

 private:
  const ErrorField* fField;
  int32_t fErrorNumber;
};

// The record manager could not read or write the device (an I/O error, a full disk): a failure of
// the books' storage, which no caller may take for an answer about the data.
bool IsDeviceFailure(const std::exception& error);

// A table could not go back to a remembered position.
class EvqInvalidBookmarkError : public EvqDatabaseError {
 public:
  using EvqDatabaseError::EvqDatabaseError;
};

// Framework error codes. PERSISTENT: callers test them and they appear in messages.
enum FrameworkError : int32_t {
  kErrNoDatabase = 10000,
  kErrTableDef = 10001,
  kErrOpenTabledef = 10002,
  kErrNoDataset = 10003,
  kErrInvalidDataset = 10004,
  kErrFieldSizeZero = 10005,
  kErrFieldCompare = 10006,
  kErrVersionMismatch = 10007,
  kErrExtendedType = 10008,
  kErrAllfields = 10009,
  kErrInvalidIndex = 10010,
  kErrBrowseMode = 10011,
  kErrNoCompany = 10012,
  kErrRangeError = 10013,
  kErrCircularDataLink = 10014,
  kErrInactive = 10015,
  kErrGetRec = 10016,
  kErrInvalidRecSize = 10017,
  kErrInsertLine = 10018,
  kErrNoTableName = 10019,
  kErrDBNotCon = 10020,
  kErrFieldClass = 10021,
  kErrCalcField = 10022,
  kErrFieldReadOnly = 10023,
  kErrMemoField = 10024,
  kErrDBDir = 10025,
  kErrDBComp = 10026,
  kErrDBDef = 10027,
  kErrClientId = 10028,
  kErrDBDefault = 10029,
  kErrFieldError = 10030,
  kErrDecodeEncode = 10031,
  kErrInvalidTableClass = 10032,
  kErrFieldValueInvalid = 10033,
  kErrCustProspRecordExists = 10034,
};

// Message: unless errorNumber is -1, a head line naming the number, its status name and the
// field's label; then the formatted text. With a field of a table, the table's file name comes
// first and the session letters last.
[[noreturn]] void RaiseDatabaseError(const String& format, const FormatArgs& args,
                                     int32_t errorNumber, const ErrorField* field = nullptr);
// The head (always, also for -1), two line feeds, the formatted text.
[[noreturn]] void RaiseInvalidBookmarkError(const String& format, const FormatArgs& args,
                                            int32_t errorNumber, const ErrorField* field = nullptr);
[[noreturn]] void RaiseFieldAccessError(const String& fieldName, const String& typeName);
[[noreturn]] void RaiseFieldFunctionError(const String& operation, const ErrorField& field,
                                          const String& message);
[[noreturn]] void RaiseFieldNotFound(const String& fieldName);

// "\nCheck TableDef.dat and FieldDef.dat on SYSTEM" while the global field-definition dictionary
// exists, else "": added to messages about table definitions.
String TableDefHint();

}  // namespace brennic
