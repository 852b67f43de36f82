/*
 * Puts the origin of an error in front of its message before the base exception receives it. Each
 * constructor uses its own helper, which returns the message unchanged for a null pointer.
 */
#include "tables/or/or_exception.h"

#include "db/database.h"
#include "db/table/table.h"

namespace brennic {
namespace {

constexpr char16_t kORExceptionBreak[] = u"\r\r";

String TableMessage(const TvqTable* table, const String& msg) {
  if (table == nullptr) return msg;
  // A table without a database gives an empty company name, so the text then begins with the dash.
  const String company = table->Database() != nullptr ? table->Database()->Company() : String();
  return company + u" - " + table->DisplayName() + u" [" + table->TableName() + u"]:" +
         kORExceptionBreak + msg;
}

String DatabaseMessage(const TvqDatabase* database, const String& msg) {
  if (database == nullptr) return msg;
  return database->Company() + u" - " + kORExceptionBreak + msg;
}

}  // namespace

EORException::EORException(const TvqTable* table, const String& msg)
    : EDatabaseError(TableMessage(table, msg)) {}

EORException::EORException(const TvqDatabase* database, const String& msg)
    : EDatabaseError(DatabaseMessage(database, msg)) {}

}  // namespace brennic
