/*
 * Defines three tables that each link a record object, with most of the work in the yearly
 * withholding-tax table. There DoCreateFields sets the decimals of percentages and amounts, and
 * Validate checks the year, the main rate for years before 2010 and then a table of amount rules.
 * Failures are gathered and raised together, so the caller gets all of them at once.
 */
#include "tables/system/record_definition_tables.h"

#include <memory>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/amounts.h"
#include "foundation/messages.h"
#include "tables/validation_messages.h"
#include "platform/numbers.h"
#include "records/definitions/generated/system_records.h"

namespace brennic {
namespace {

// The new object is handed over to the table through the unique_ptr, and slot keeps a plain
// pointer to it that must not be deleted. The cast relies on the linked object being the one just
// made as an Object.
template <class Object>
Object* Bind(TvqTable& table, Object*& slot) {
  slot = &static_cast<Object&>(table.LinkObjToFields(std::make_unique<Object>()));
  return slot;
}

// The withholding-tax rules after the year: the field, whether a negative value is the only
// failure (else anything not above zero fails), the message and its id.
struct AmountRule {
  const char16_t* field;
  bool negativeOnly;
  const char16_t* message;
  int32_t messageId;
};

// The two rules with negativeOnly let 0 pass and fail at -1. In the texts %% is the format escape
// for one percent sign, so a new text with a percentage needs it doubled too.
constexpr AmountRule kAmountRules[] = {
    {u"SkattprosentaBarna", false,
     u"Skattprósenta barna verður að vera stærri en 0, t.d. fyrir árið 2007 er skattprósenta "
     u"barna 6%%.",
     3020743},
    {u"Personuafslattur0106", false,
     u"Persónuafsláttur jan/júní verður að vera stærri en 0, t.d. er persónuafslátturinn 32.150 "
     u"kr. á árinu 2007.",
     3020744},
    {u"Personuafslattur0712", false,
     u"Persónuafsláttur júlí/des verður að vera stærri en 0, t.d. er persónuafslátturinn 32.150 "
     u"kr. á árinu 2007.",
     3020745},
    {u"Sjomannaafslattur0106", true, u"Sjómannaafsláttur jan/júní má ekki vera negatífur.",
     3006726},
    {u"Sjomannaafslattur0712", true, u"Sjómannaafsláttur júlí/des má ekki vera negatífur.",
     3006727},
    {u"FritekjumarkBarna", false,
     u"Frítekjumark barna verður að vera stærra en 0, t.d. er frítekjumarið 100.745 kr. árið "
     u"2007.",
     3020746},
    {u"Nytingarhlutfall", false,
     u"Nýtingarhlutfall af skattkorti maka verður að vera stærra en 0, t.d. er "
     u"nýtingarhlutfallið 100%% á árinu 2007.",
     3020747},
    {u"HamarksLifeyrissjodsAfslattur", false,
     u"Hámark á lækkun staðgr.stofns v/lífeyissjóðs verður að vera stærra en 0, t.d. er hámarkið "
     u"8%% á árinu 2007.",
     3020748},
};

bool Fails(const AmountRule& rule, double value) {
  return rule.negativeOnly ? value < 0 : !IsPositiveOrEqualAmount(value);
}

}  // namespace

TTableWebsites::TTableWebsites() {
  SetTableName(u"WEBSITES.DAT");
  SetDatapath(u"SYSTEM");
  SetTableID(IDTABLEWEBSITES);
}

void TTableWebsites::DoCreateFields() {
  TvqTable::DoCreateFields();
  Bind(*this, fObj);
}

TTableStadgreidsluforsendur::TTableStadgreidsluforsendur() {
  SetTableName(u"STADGR.DAT");
  SetDatapath(u"COMMON");
  SetCountryDependent(true);
  SetTableID(IDTABLESTADGREIDSLUFORSENDUR);
}

void TTableStadgreidsluforsendur::DoCreateFields() {
  TvqTable::DoCreateFields();
  Bind(*this, fObj);
  // The decimals are set by the company database. On a database of another type, or none, the cast
  // gives null and this step is skipped.
  if (auto* company = dynamic_cast<TvqDefaultDatabase*>(Database())) {
    for (const char16_t* percent :
         {u"Skattprosenta", u"SkattprosentaBarna", u"Nytingarhlutfall",
          u"HamarksLifeyrissjodsAfslattur", u"VidmidunarmorkHatekjuskatts",
          u"SkattprosentaHatekjuskatts", u"SkattprosentaThrep1", u"SkattprosentaThrep2",
          u"SkattprosentaThrep3"}) {
      company->SetPercentDecimals(vqFieldByName(percent));
    }
    for (const char16_t* amount :
         {u"Personuafslattur0106", u"Personuafslattur0712", u"Sjomannaafslattur0106",
          u"Sjomannaafslattur0712", u"FritekjumarkBarna", u"TekjumorkThrep1", u"TekjumorkThrep2",
          u"TekjumorkThrep3"}) {
      company->SetAmountDecimals(vqFieldByName(amount), true);
    }
  }
}

void TTableStadgreidsluforsendur::Validate(StringList* warningMessage) {
  TvqTable::Validate(warningMessage);
  TValidationMessages messages(*this);
  auto fail = [&](const String& text, int32_t id, TvqField* field) { messages.Fail(text, id, field); };
  TvqField* year = vqFieldByName(u"Ar");
  const String yearText = year->GetAsString();
  // StrToIntDef gives 0 for text that is no number, so "0000" counts as not numeric too.
  const bool yearIsNumber = StrToIntDef(yearText, 0) != 0;
  // The year gets one of these messages at most: "07" fails on length, "200x" on its digits.
  if (yearText.size() < 4) {
    fail(u"Slá verður inn 4 stafa ártal.", 3006718, year);
  } else if (!yearIsNumber) {
    fail(u"Nota skal eingöngu tölustafi í ártalið.", 3006719, year);
  }
  TvqField* rate = vqFieldByName(u"Skattprosenta");
  // Text comparison orders four-digit years as numbers do: "2007" is below "2010" and has its rate
  // checked, while "2010" itself and later years do not. A year that is not a number skips this
  // check.
  if (yearIsNumber && yearText < u"2010" && !IsPositiveOrEqualAmount(rate->GetAsFloat())) {
    fail(u"Skattprósenta verður að vera stærri en 0, t.d. fyrir árið 2007 er skattprósentan "
         u"35,72%%.",
         3020742, rate);
  }
  // These rules run whatever the year is, also when the year itself has failed.
  for (const AmountRule& rule : kAmountRules) {
    TvqField* field = vqFieldByName(rule.field);
    if (Fails(rule, field->GetAsFloat())) fail(rule.message, rule.messageId, field);
  }
  messages.RaiseIfAny();
}

TTableCustomPackagingReference::TTableCustomPackagingReference() {
  SetTableName(u"CUPACREF.DAT");
  SetDatapath(u"COMMON");
  SetCountryDependent(true);
  SetTableID(IDTABLECUSTOMPACKAGINGREFERENCE);
}

void TTableCustomPackagingReference::DoCreateFields() {
  TvqTable::DoCreateFields();
  Bind(*this, fObj);
}

}  // namespace brennic
