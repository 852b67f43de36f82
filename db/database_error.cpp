/*
 * Composes the text of a database error and throws it with its number and field. The field
 * routines only choose the wording and pass through RaiseDatabaseError with kErrFieldError, while
 * a bookmark failure gets its own subclass. IsDeviceFailure later reads the number back from a
 * caught exception.
 */
#include "db/database_error.h"

#include <algorithm>

#include "db/status_names.h"
#include "engine/engine_codes.h"

namespace brennic {
namespace {

// The line feed at the end is part of the head, so callers can append their text directly. Without
// a field the label is empty.
String Head(int32_t errorNumber, const ErrorField* field) {
  String name = StatusCodeName(errorNumber);
  std::replace(name.begin(), name.end(), u'_', u' ');
  const String label = field ? field->ErrorDisplayLabel() : String();
  return Format(u"Database error number: %d - \"%s\" %s\n", {errorNumber, name, label});
}

}  // namespace

void RaiseDatabaseError(const String& format, const FormatArgs& args, int32_t errorNumber,
                        const ErrorField* field) {
  String text = errorNumber == -1 ? String() : Head(errorNumber, field);
  text += Format(format, args);
  String tableName, agentLetters;
  if (field && field->ErrorTable(tableName, agentLetters)) {
    // With table T.DAT and letters AB the message reads T.DAT, line feed, head and text, then
    // [AB].
    text = tableName + u"\n" + text + u" [" + agentLetters + u"]";
  }
  throw EvqDatabaseError(std::move(text), field, errorNumber);
}

void RaiseInvalidBookmarkError(const String& format, const FormatArgs& args, int32_t errorNumber,
                               const ErrorField* field) {
  // The head already ends in a line feed, so two empty lines come before the text.
  String text = Head(errorNumber, field) + u"\n\n" + Format(format, args);
  throw EvqInvalidBookmarkError(std::move(text), field, errorNumber);
}

void RaiseFieldAccessError(const String& fieldName, const String& typeName) {
  RaiseDatabaseError(u"Can't access field \"%s\" as %s", {fieldName, typeName}, kErrFieldError);
}

void RaiseFieldFunctionError(const String& operation, const ErrorField& field,
                             const String& message) {
  String tableName, agentLetters;
  if (field.ErrorTable(tableName, agentLetters)) {
    // This call throws, so the raise below is reached only by a field without a table.
    RaiseDatabaseError(u"Error in function %s for field %s@%s [%s]",
                       {operation, field.ErrorFieldName(), tableName, message}, kErrFieldError,
                       &field);
  }
  RaiseDatabaseError(u"Error in function %s for field %s. [%s]",
                     {operation, field.ErrorFieldName(), message}, kErrFieldError, &field);
}

void RaiseFieldNotFound(const String& fieldName) {
  RaiseDatabaseError(u"Field not found %s", {fieldName}, kErrFieldError);
}

bool IsDeviceFailure(const std::exception& error) {
  // An exception of another kind gives null here and so counts as no device failure; the bookmark
  // subclass is tested like its base.
  const auto* database = dynamic_cast<const EvqDatabaseError*>(&error);
  return database != nullptr && (database->ErrorNumber() == engine::kStatusIoError ||
                                 database->ErrorNumber() == engine::kStatusDiskFull);
}

}  // namespace brennic
