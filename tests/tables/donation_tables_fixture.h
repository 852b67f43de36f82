// The donation tables over a small sample installation, with validation messages collected so
// that a test sees every message of one validation and the field it is attributed to.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <utility>

#include "db/field/field.h"
#include "foundation/locale_manager.h"
#include "db/table/table.h"
#include "platform/variant.h"
#include "tables/planned_tables_fixture.h"

namespace brennic::test {

// The installation's country for one scope ("GB" England, "SE" Sweden, "IS" Iceland).
class InstallationCountryScope {
 public:
  explicit InstallationCountryScope(const String& code) : fOld(InstallationCountryCode) {
    InstallationCountryCode = code;
  }
  ~InstallationCountryScope() { InstallationCountryCode = fOld; }
  InstallationCountryScope(const InstallationCountryScope&) = delete;
  InstallationCountryScope& operator=(const InstallationCountryScope&) = delete;

 private:
  String fOld;
};

class DonationTablesTest : public PlannedTablesTest {
 protected:
  using PlannedTablesTest::PlannedTablesTest;

  struct Refusal {
    String text;   // every collected message, empty when the row passes
    String field;  // the field the refusal points at
  };
  using Values = std::initializer_list<std::pair<const char16_t*, Variant>>;

  static void Set(TvqTable& table, Values values) {
    for (const auto& [name, value] : values) table.vqFieldByName(name)->SetAsVariant(value);
  }
  // What Validate reports for the row the table is on (in insert or edit state).
  Refusal Validate(TvqTable& table) {
    database->OnShowValidateErrorEvent = [](TvqTable*, const String&) {};
    Refusal refusal;
    table.OnThrowValidateMessage = [&](TvqTable&, const String& text, TvqField* field) {
      refusal = {text, field ? field->FieldName() : String()};
    };
    table.Validate(nullptr);
    table.OnThrowValidateMessage = nullptr;
    database->OnShowValidateErrorEvent = nullptr;
    return refusal;
  }
  // What Validate reports for a new row of the class with these values.
  template <class T>
  Refusal ValidateNew(Values values) {
    std::unique_ptr<T> table = Open<T>();
    table->Insert();
    Set(*table, values);
    Refusal refusal = Validate(*table);
    table->Cancel();
    return refusal;
  }
  template <class T>
  int32_t Add(Values values) {
    std::unique_ptr<T> table = Open<T>();
    table->Insert();
    Set(*table, values);
    table->Post();
    return table->RecordId()->GetAsInteger();
  }
  static Variant S(const char16_t* text) { return Variant::Str(text); }
  static Variant I(int32_t value) { return Variant::Integer(value); }
  static bool Has(const String& text, const String& part) { return text.find(part) != String::npos; }
};

}  // namespace brennic::test
