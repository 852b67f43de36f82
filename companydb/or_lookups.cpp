// The member-organisation existence tests of the company database.
#include "companydb/default_database.h"
#include "companydb/generated/or_tables.h"
#include "db/table/table.h"
#include "foundation/messages.h"
#include "foundation/stock_messages.h"

namespace brennic {
namespace {

constexpr int32_t kMsgCourse = 3023314;

}  // namespace

// The flag matters only for a course that is not found: false returns the miss, true raises it. A
// course that exists gives true either way.
bool TvqDefaultDatabase::ORCourseExists(const String& number, bool raiseIfNot) {
  TvqTable& courses = tables::ORCourseTable(*this);
  courses.SetIndexNumber(1);
  const bool found = courses.Findkey({Variant::Str(number)});
  if (found || !raiseIfNot) return found;
  // The catalog text supplies the noun, and the number completes the message.
  throw Exception(
      FormatNotExistsMessage(FormatCatalogMessage(u"Námskeið/Nám", {}, kMsgCourse), number));
}

}  // namespace brennic
