// The sale line's checks before a caller writes it: a known, active item, a quantity, a valid
// discount, an allocated room on a hotel booking, a known customer, a currency of the company or
// of the booking, and a line not yet invoiced.
#include "companydb/default_database.h"
#include "companydb/generated/in_tables.h"
#include "db/field/field.h"
#include "foundation/amounts.h"
#include "foundation/icelandic_collation.h"
#include "platform/format.h"
#include "tables/em/booking_sale_lines_table.h"
#include "tables/validation_messages.h"

namespace brennic {

// Each failing check adds its message and the run goes on, so one pass can report several faults
// of the line. Nothing is raised before the last statement.
void TTableEMBookingSaleLines::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  EMBookingSaleslinesObject& row = *Obj();
  TValidationMessages messages(*this);
  const String item = row.ItemCode()->GetAsString();
  if (item.empty()) {
    messages.Fail(u"Nauðsynlegt að skrá vörunúmer.", 3031579, row.ItemCode());
  } else if (!company.ItemCodeExists(item, false)) {
    messages.Fail(u"Engin vara til með vörunúmerið %s.", {FormatArg(item)}, 3031580,
                  row.ItemCode());
  } else {
    // Reads the row that ItemCodeExists has just found in the shared items table, so no other item
    // look-up may come between that call and these reads.
    TvqTable& items = tables::InItemsTable(company);
    if (items.vqFieldByName(u"Inactive", true)->GetAsBoolean()) {
      messages.Fail(u"Varan %s - %s er óvirk.",
                    {FormatArg(item),
                     FormatArg(items.vqFieldByName(u"Description", true)->GetAsString())},
                    3033769, row.ItemCode());
    }
  }
  // Only a quantity that counts as zero fails. A negative one passes.
  if (IsZeroAmount(row.Quantity()->GetAsFloat())) {
    messages.Fail(u"Magn má ekki vera 0.", 3031581, row.Quantity());
  }
  const double percent = row.ItemDiscountPercent()->GetAsFloat();
  // Both bounds are valid: 0 and 100 pass, while 100.5 and -1 fail.
  if (percent > 100 || percent < 0) {
    messages.Fail(u"Afsláttarprósenta er ekki gild.  Verður að vera milli 0 og 100", 3036515,
                  row.ItemDiscountPercent());
  }
  const String room = row.ResourceCode()->GetAsString();
  // A line without a room passes, and so does a line of another booking type, whatever room it
  // names.
  if (BookingType == TComboBox_EMBookingTypes::_cbEMEtHotelBooking && !room.empty() &&
      !company.EMResourceBookingExists(row.BookingRecordId()->GetAsInteger(), room, false)) {
    messages.Fail(u"Herbergi númer %s er ekki úthlutað á bókuninni.", {FormatArg(room)}, 3031582,
                  row.ResourceCode());
  }
  const String customer = row.Customer()->GetAsString();
  if (!customer.empty() && !company.CustomerExists(customer, false)) {
    messages.Fail(u"Skuldunautur númer %s er ekki til.", {FormatArg(customer)}, 3031583,
                  row.Customer());
  }
  const String currency = row.CurrencyCode()->GetAsString();
  // An empty currency is accepted, and nothing is checked while the company hides currencies.
  if (company.CurrencyVisible() && !currency.empty()) {
    if (!company.CurrencyExists(currency, false)) {
      messages.Fail(u"Gjaldmiðillinn %s er ekki til", {FormatArg(currency)}, 3033839,
                    row.CurrencyCode());
    }
    const String local = company.LocalCurrency();
    // BookingCurrency falls back to the local currency when the booking names none, so the
    // comparison below has a code to work with.
    const String booking = BookingCurrency().code;
    // With ISK as local currency and a booking in EUR, a line in ISK or EUR passes and one in USD
    // fails. A code that does not exist normally gets this message on top of the one above.
    if (CompareTextIcelandic(currency, local) != 0 &&
        CompareTextIcelandic(currency, booking) != 0) {
      // Two different currencies are both named in the message. When the booking is in the local
      // currency, one name is enough.
      if (CompareTextIcelandic(local, booking) != 0) {
        messages.Fail(u"Aðeins má nota gjaldmiðlana %s og %s í bókuninni",
                      {FormatArg(local), FormatArg(booking)}, 3036517, row.CurrencyCode());
      } else {
        messages.Fail(u"Aðeins má nota gjaldmiðilinn %s í bókuninni", {FormatArg(booking)},
                      3036516, row.CurrencyCode());
      }
    }
  }
  // Any status other than 0 blocks the write, whichever kind of invoice it stands for.
  if (row.InvoiceStatus()->GetAsInteger() != 0) {
    messages.Fail(u"Ekki er leyfilegt að breyta færslu sem komin er á reikning.", 3030882,
                  row.InvoiceStatus());
  }
  messages.RaiseIfAny();
}

}  // namespace brennic
