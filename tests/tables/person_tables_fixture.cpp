/*
 * Opens person registers of a given type on the fixture's database and reads, writes and finds
 * their rows by field name. Rows() builds on the other helpers and opens its own register, so it
 * shows stored rows and leaves a test's cursor alone.
 */
#include "tables/person_tables_fixture.h"

#include "db/field/field.h"
#include "platform/string_functions.h"

namespace brennic::test {

std::unique_ptr<TTableGePerson> PersonTablesTest::OfType(int32_t type) {
  auto persons = std::make_unique<TTableGePerson>();
  persons->SetPersonType(type);
  persons->SetDatabase(database.get());
  persons->Open();
  return persons;
}

void PersonTablesTest::Set(TvqTable& table, const char16_t* field, const String& value) {
  table.vqFieldByName(field, true)->SetAsString(value);
}

String PersonTablesTest::Get(TvqTable& table, const char16_t* field) {
  return Trim(table.vqFieldByName(field, true)->GetAsString());
}

bool PersonTablesTest::Find(TvqTable& persons, int32_t type, const String& number) {
  persons.SetIndexNumber(1);
  return persons.Findkey({Variant::Integer(type), Variant::Str(number)});
}

std::vector<String> PersonTablesTest::Rows() {
  // A register of this type walks the rows of the other person types too, which lets a test
  // compare a whole party at once.
  auto persons = OfType(TTableGePerson::kNameRegister);
  persons->SetIndexNumber(1);
  std::vector<String> rows;
  for (persons->First(); !persons->Eof(); persons->Next()) {
    rows.push_back(Get(*persons, u"PersonType") + u":" + Get(*persons, u"Number") + u":" +
                   Get(*persons, u"FullName"));
  }
  return rows;
}

}  // namespace brennic::test
