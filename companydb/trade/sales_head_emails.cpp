// The e-mail address a sales document goes to: the head's contact, its item receiver, then its
// customer, each tried only while no address is found.
#include <algorithm>
#include <cstring>
#include <memory>

#include "companydb/default_database.h"
#include "companydb/generated/ar_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "db/field/field.h"
#include "foundation/address_checks.h"
#include "records/definitions/generated/so_records.h"
#include "tables/so/so_head_tables.h"

namespace brennic {
namespace {

// The switch of a contact or item receiver that accepts the sales type's documents; none for
// the other types.
const char16_t* AcceptsDocumentsField(int32_t salesType) {
  switch (salesType) {
    case 0: return u"EMailInvoices";
    case 1: return u"EMailSalesOrders";
    case 2: return u"EMailQuotes";
    default: return nullptr;
  }
}

String PersonEmail(const TvqTable& people, int32_t salesType) {
  const char16_t* accepts = AcceptsDocumentsField(salesType);
  const String email = lookups::FieldText(people, u"Email");
  if (accepts != nullptr && IsValidEmailList(email) && lookups::FieldBoolean(people, accepts)) {
    return email;
  }
  return u"";
}

}  // namespace

String TvqDefaultDatabase::SOHeadHasValidEmail(int32_t salesType, const String& customer,
                                               const String& itemReceiver, const String& contact,
                                               bool oneInvoice) {
  String result;
  if (!contact.empty() && ARContactExists(customer, contact, false)) {
    result = PersonEmail(tables::ARContactTable(*this), salesType);
  }
  if (result.empty() && !itemReceiver.empty() && ARItemReceiverExists(customer, itemReceiver, false)) {
    result = PersonEmail(tables::ARItemReceiverTable(*this), salesType);
  }
  if (!result.empty()) return result;
  String email;
  bool sendInvoices = false;
  if (CustomerExists(customer, false)) {
    TvqTable& customers = tables::ARCustomerTable(*this);
    email = lookups::FieldText(customers, u"Email");
    sendInvoices = lookups::FieldBoolean(customers, u"SendInvoicesToEmail");
  }
  if (oneInvoice) {
    if (email.empty()) return u"?";
    return IsValidEmailList(email) ? email : u"";
  }
  return IsValidEmailList(email) && sendInvoices ? email : u"";
}

String TvqDefaultDatabase::SOHeadHasValidEmail(const SOHeadObject& headObj, bool oneInvoice) {
  return SOHeadHasValidEmail(headObj.SalesType()->GetAsInteger(), headObj.Customer()->GetAsString(),
                             headObj.ItemReceiver()->GetAsString(), headObj.CContact()->GetAsString(),
                             oneInvoice);
}

String TvqDefaultDatabase::SOHeadHasValidEmail(const SOHeadRec& headRec, bool oneInvoice) {
  // The record is read through the open heads' own fields, in a buffer of their definition.
  std::unique_ptr<TTableSoHead> heads = Factory<TTableSoHead>();
  heads->Append();
  const size_t size = std::min<size_t>(heads->RecFixedSize(), headRec.size());
  std::memcpy(heads->ActiveBuffer(), headRec.data(), size);
  const String result = SOHeadHasValidEmail(*heads->Obj(), oneInvoice);
  heads->Cancel();
  return result;
}

}  // namespace brennic
