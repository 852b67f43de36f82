// Buffer fields for a free-standing record image, built from a table's definition.
#pragma once

#include "platform/text.h"

namespace brennic {

class PublishedFieldList;
class TvqDatabase;

// Error 10000 without a database. Otherwise clears the object and reads the definition
// TableDefPath + tableName up to its first "." + ".TAB" (from the process's field-definition
// dictionary when it has the table): every entry whose name is a published field of the object
// becomes a buffer field of the object's own list, stored in that member. Entries the object
// does not name are passed over; members the definition lacks stay empty. A definition that
// cannot be read raises the reader's error (10001, 10002).
void CreateObjectFieldsFromTableDef(PublishedFieldList& object, const String& tableName,
                                    TvqDatabase* database);

}  // namespace brennic
