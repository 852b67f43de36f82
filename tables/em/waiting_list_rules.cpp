// The checks of a waiting-list row before a store, in the wording of the table's mode.
#include "companydb/default_database.h"
#include "companydb/generated/ar_tables.h"
#include "db/field/field.h"
#include "foundation/messages.h"
#include "platform/string_functions.h"
#include "tables/em/waiting_list_table.h"
#include "tables/validation_messages.h"

namespace brennic {

// The mode picks the text and its catalog id as a pair. Both texts get the same arguments, so
// their placeholders must agree.
String TTableEMWaitingList::ModeText(const char16_t* hotel, int32_t hotelId,
                                     const char16_t* general, int32_t generalId,
                                     const FormatArgs& args) const {
  return HotelMode() ? FormatCatalogMessage(hotel, args, hotelId)
                     : FormatCatalogMessage(general, args, generalId);
}

// Collects the failures of all fields and raises them together at the end, so a later check must
// cope with values that an earlier one has already rejected.
void TTableEMWaitingList::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  EMWaitingListObject& o = *Obj();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  const String ownerNumber = fOwnerNumber != nullptr ? fOwnerNumber->GetAsString() : String();
  // Looked up before the owner number is checked, because the room type and the room below are
  // searched within this owner.
  const int32_t owner = company.EMGetResourceGroupOwnerRecId(ownerNumber);
  // Kept right-justified: named without its leading spaces.
  const String customer = Trim(o.Customer()->GetAsString());
  const String group = o.ResourceGroupID()->GetAsString();
  const String resource = o.ResourceCode()->GetAsString();
  TValidationMessages messages(*this);
  TvqField* firstFailed = nullptr;
  // Reports through the shared messages and remembers the field of the first failure, which the
  // date checks below use. Call this rather than messages directly, or that field is lost.
  const auto fail = [&](const String& text, TvqField* field) {
    messages.FailFormatted(text, field);
    if (firstFailed == nullptr) firstFailed = field;
  };
  if (ownerNumber.empty()) {
    fail(ModeText(u"Nauðsynlegt er að skrá hótel", 3037715, u"Nauðsynlegt er að skrá eiganda",
                  3037716),
         fOwnerNumber);
  } else if (!company.EMResourceGroupOwnerExists(ownerNumber, false)) {
    fail(ModeText(u"Hótel %s er ekki til", 3037717, u"Eigandinn %s er ekki til", 3037718,
                  {FormatArg(ownerNumber)}),
         fOwnerNumber);
  }
  // The order matters: the blocked flag is read from the customer row that CustomerExists has just
  // found, so it may be tested only after that call succeeds.
  if (customer.empty()) {
    fail(FormatCatalogMessage(u"Nauðsynlegt er að skrá skuldunaut.", {}, 3037626), o.Customer());
  } else if (!company.CustomerExists(o.Customer()->GetAsString(), false)) {
    // The look-up gets the stored value with its leading spaces, while the message shows the
    // trimmed one.
    fail(FormatCatalogMessage(u"Skuldunautur %s er ekki til.", {FormatArg(customer)}, 3031377),
         o.Customer());
  } else if (tables::ARCustomerTable(company).vqFieldByName(u"Blocked")->GetAsBoolean()) {
    fail(FormatCatalogMessage(u"Skuldunautur %s er lokaður.", {FormatArg(customer)}, 3033768),
         o.Customer());
  }
  // The two dates give the focus to an earlier failure.
  if (o.RegisterDate()->GetAsFloat() == 0) {
    // If the customer is missing as well, both messages are reported, but this one points at the
    // customer field.
    fail(FormatCatalogMessage(u"Nauðsynlegt að skrá dagsetningu á biðlistaskráningu.", {},
                              3037719),
         firstFailed != nullptr ? firstFailed : o.RegisterDate());
  }
  if (o.ArrivalDate()->GetAsFloat() == 0) {
    // A missing register date counts as an earlier failure here, so with both dates empty the two
    // messages point at the register date.
    fail(FormatCatalogMessage(u"Nauðsynlegt að skrá dagsetningu á umbeðinnu bókunardagsetningu.",
                              {}, 3037720),
         firstFailed != nullptr ? firstFailed : o.ArrivalDate());
  }
  // The room type is required, and it must belong to the owner above: the same code under another
  // owner does not count.
  if (group.empty()) {
    fail(ModeText(u"Nauðsynlegt er að skrá tegund herbergis.", 3037721,
                  u"Nauðsynlegt er að skrá forða.", 3037722),
         o.ResourceGroupID());
  } else if (!company.EMResourceGroupExists(group, owner, false)) {
    fail(ModeText(u"Herbergjategundin %s er ekki til.", 3037723, u"Forðinn %s er ekki til.",
                  3037724, {FormatArg(group)}),
         o.ResourceGroupID());
  }
  // The single room is optional. Only a code that has been entered is looked up.
  if (!resource.empty() && !company.EMResourceExists(resource, owner, false)) {
    fail(ModeText(u"Herbergið %s er ekki til.", 3037725, u"Undirforðinn %s er ekki til.", 3037726,
                  {FormatArg(resource)}),
         o.ResourceCode());
  }
  // Negative counts fail here along with 0.
  if (o.ResourceGroupCount()->GetAsInteger() < 1) {
    fail(ModeText(u"Fjöldi herbergja verður að vera stærri en 0.", 3037727,
                  u"Fjöldi forða verður að vera stærri en 0.", 3037728),
         o.ResourceGroupCount());
  }
  // Has to stay last: a check placed after it would add messages that are not raised here.
  messages.RaiseIfAny();
}

}  // namespace brennic
