// A donation supporter's name as letters address it: "surname, first middle title".
#include "companydb/default_database.h"
#include "companydb/generated/do_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "foundation/token_texts.h"

namespace brennic {

String TvqDefaultDatabase::DoSupporterName(const String& number) {
  if (!DoSupporterExists(number, false)) return String();
  TvqTable& supporters = tables::DoSupporterTable(*this);
  auto text = [&](const char16_t* field) { return lookups::FieldText(supporters, field); };
  String line;
  ComposeAddressLine(text(u"Title"), text(u"FirstName"), text(u"MiddleName"), line, 1,
                     text(u"SurName"));
  return line;
}

}  // namespace brennic
