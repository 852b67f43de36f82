/*
 * Works on fields handed in by the caller instead of on a head class, so that two unrelated record
 * types can use the same steps. Results are written straight into those fields. The line functions
 * depend on state outside their arguments: one moves the cursor of the line table, the other reads
 * the line's edit state.
 */
#include "tables/in/customs_head_rules.h"

#include "companydb/default_database.h"
#include "companydb/generated/system_tables.h"
#include "db/field/field.h"
#include "foundation/shipment_numbers.h"
#include "platform/string_functions.h"
#include "platform/variant.h"
#include "records/base/base_raw_line_table.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

constexpr size_t kCargoStart = 14;  // character 15, counting from 1
constexpr size_t kCargoLength = 4;

bool CheckShipment(const String& number, bool showErrors) {
  AnsiStr text = ToAnsi(number);
  return CheckShipmentNumber(text, text.size(), showErrors, false);
}

}  // namespace

void SetCurrencyFromCountry(TvqTable& head, TvqField& country, TvqField& currency, TvqField& rate,
                            TvqField& date) {
  TvqDefaultDatabase& company = DefaultDatabase(head);
  if (!company.CountryExists(country.GetAsString(), false)) return;
  currency.SetAsString(tables::CountryTable(company).vqFieldByName(u"CurrencyCode")->GetAsString());
  // Reads the currency just stored above, so the two settings must stay in this order.
  rate.SetAsFloat(company.CurrencyRateCust(currency.GetAsString(), date.GetAsDate()));
}

void SetCargoFromShipment(TvqField& shipment, TvqField& cargo) {
  const String number = shipment.GetAsString();
  if (OnlySpaces(number) || !CheckShipment(number, true)) return;
  const char16_t first = number[0];
  const bool carries = first == u'E' || first == u'M' || first == u'S';
  // The length test keeps substr inside the text: 14 characters or fewer give an empty cargo
  // number, 16 would give the last two.
  cargo.SetAsString(carries && number.size() > kCargoStart ? number.substr(kCargoStart, kCargoLength)
                                                           : String());
}

void ValidateShipmentNumber(TvqTable& head, TvqField& shipment, const String& message) {
  TValidationMessages messages(head);
  if (!CheckShipment(shipment.GetAsString(), false)) messages.FailFormatted(message, &shipment);
  messages.RaiseIfAny();
}

double SumLineQuantities(TvqTable& lines, int32_t headId) {
  // The table stays open on index 0 and its cursor is moved, so a caller loses its former place in
  // it.
  if (!lines.Active()) lines.Open();
  lines.SetIndexNumber(0);
  lines.SetRange({Variant::Integer(headId)}, {Variant::Integer(headId)});
  struct RangeEnd {
    TvqTable& table;
    ~RangeEnd() { table.CancelRange(); }
  } rangeEnd{lines};
  double sum = 0;
  TvqField& quantity = *lines.vqFieldByName(u"UnitNumber");
  for (lines.First(); !lines.Eof(); lines.Next()) sum += quantity.GetAsFloat();
  return sum;
}

void AddLineTotals(BaseRawLineTable& line, bool deleting, TvqField& fixedLineCounter,
                   std::initializer_list<TLineTotal> totals) {
  // Deleting does not lower the counter, so the number of a removed line is not handed out again.
  if (!deleting && line.State() == dsInsert) {
    fixedLineCounter.SetAsInteger(fixedLineCounter.GetAsInteger() + 1);
  }
  // Needs the line's state and old values, so call it before the line is posted. With a total of
  // 100, editing a line from 30 to 45 gives 100 - 30 + 45 = 115; deleting that line then gives 70.
  const bool edited = !deleting && line.State() == dsEdit;
  const double sign = deleting ? -1 : 1;
  for (const TLineTotal& sum : totals) {
    TvqField& lineField = *line.vqFieldByName(sum.lineField);
    double total = sum.total->GetAsFloat();
    if (edited) total -= line.OldValueFloat(lineField);
    sum.total->SetAsFloat(total + sign * lineField.GetAsFloat());
  }
}

}  // namespace brennic
