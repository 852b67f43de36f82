// The member fee's customer-row fields and memo page, and the post that writes them with the fee
// row in one transaction.
#include "companydb/default_database.h"
#include "companydb/generated/ar_tables.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "db/transaction_scope.h"
#include "records/definitions/generated/ar_records.h"
#include "tables/ar/customer_table.h"
#include "tables/or/member_fee_table.h"

namespace brennic {
namespace {

// Pairs a calculated field of the fee row with the customer column it is read from and written
// back to. A viewId of 0 leaves the field without a look-up view.
struct MemberFeeLink {
  const char16_t* linkField;
  const char16_t* customerField;
  int32_t viewId;
};

// PERSISTENT: the look-up views of the e-mail and web-address fields.
constexpr MemberFeeLink kMemberFeeLinks[TTableORMemberFee::kLinkFieldCount] = {
    {u"ARLinkName", u"Name", 0},
    {u"ARLinkAddress1", u"Address1", 0},
    {u"ARLinkAddress2", u"Address2", 0},
    {u"ARLinkAddress3", u"Address3", 0},
    {u"ARLinkAddress4", u"Address4", 0},
    {u"ARLinkZipCode", u"ZipCode", 0},
    {u"ARLinkCountryCode", u"CountryCode", 0},
    {u"ARLinkGroup", u"Group", 0},
    {u"ARLinkTag", u"Tag", 0},
    {u"ARLinkPhone", u"Phone", 0},
    {u"ARLinkPhoneLocal", u"PhoneLocal", 0},
    {u"ARLinkPhoneMobile", u"PhoneMobile", 0},
    {u"ARLinkTelex", u"Telex", 0},
    {u"ARLinkFax", u"Fax", 0},
    {u"ARLinkEmail", u"Email", 1031},
    {u"ARLinkUrl", u"URL", 1030},
};
constexpr int32_t kMemberFeeCustomersByNumber = 1;
constexpr int32_t kMemberFeeMembersView = 10569;

}  // namespace

// Label and size come from the customer table's own fields, so the copies follow the customer
// record. A column with a data size of 40 gives a field of 41.
void TTableORMemberFee::CreateLinkCalcFields() {
  TvqTable& customers = tables::ARCustomerTable(DefaultDatabase(*this));
  for (const MemberFeeLink& link : kMemberFeeLinks) {
    TvqField* source = customers.vqFieldByName(link.customerField);
    AddLookupField(link.linkField, source->DisplayLabel(), ftString, source->GetDataSize() + 1,
                   nullptr, false, 0, 0);
  }
}

// fARLinks is filled in the order of kMemberFeeLinks, and the methods below use one index for
// both. The fields must have been added by CreateLinkCalcFields first.
void TTableORMemberFee::SetUpLinkFields() {
  for (size_t i = 0; i < kLinkFieldCount; ++i) {
    TvqField* field = vqFieldByName(kMemberFeeLinks[i].linkField, true);
    // The link fields are not stored in the fee row, so a change to one has to mark the row as
    // modified itself; otherwise an edit of the phone alone would not lead to a post.
    field->RecordModifiedOnChange = true;
    if (kMemberFeeLinks[i].viewId != 0) field->Viewid = kMemberFeeLinks[i].viewId;
    fARLinks[i] = field;
  }
  SetArLinkFieldsActive(false);
}

// One switch for three things: whether the fields are visible, whether DoLookupFields fills them
// and whether InternalPost writes them to the customer. Turn it on after the fields are created,
// since SetUpLinkFields ends by turning it off.
void TTableORMemberFee::SetArLinkFieldsActive(bool value) {
  fArLinkFieldsActive = value;
  for (TvqField* field : fARLinks) {
    if (field != nullptr) field->SetSystemState(value ? 0 : SystemStateBit(sfsNOTVisible));
  }
}

bool TTableORMemberFee::LinkFieldsModified() const {
  for (const TvqField* field : fARLinks) {
    if (field != nullptr && field->Modified()) return true;
  }
  return false;
}

void TTableORMemberFee::ClearLinkFieldsModified() {
  for (TvqField* field : fARLinks) {
    if (field != nullptr) field->SetModified(false);
  }
}

// Returns this object's own customer table, standing on the row of the fee's member, or null when
// there is no such customer. The caller may read or edit that row directly.
TTableARCustomer* TTableORMemberFee::FindMemberCustomer() {
  TTableARCustomer* customers = fTableARCustomer;
  if (customers == nullptr) {
    customers = new TTableARCustomer();
    // Set before the table is opened below, which is why the table is made here and not left to
    // the opening call. The link fields need stored columns, not calculated ones.
    customers->SetBoolProp(tbpDoNotCalcFields, true);
    fTableARCustomer = customers;
    // Clears the pointer when the table goes away by another route, so that neither the next call
    // nor the destructor uses a dead table.
    LinkTableVariable(customers, [this] { fTableARCustomer = nullptr; });
  }
  OpenTableForDatabase(Database(), fTableARCustomer, false);
  fTableARCustomer->SetIndexNumber(kMemberFeeCustomersByNumber);
  if (!fTableARCustomer->Findkey({Variant::Str(Obj()->Member()->GetAsString())})) return nullptr;
  return fTableARCustomer;
}

void TTableORMemberFee::RefreshLinkFields() {
  TTableARCustomer* customer = FindMemberCustomer();
  if (customer == nullptr) return;
  for (size_t i = 0; i < kLinkFieldCount; ++i) {
    fARLinks[i]->SetAsString(customer->vqFieldByName(kMemberFeeLinks[i].customerField)->GetAsString());
  }
  // Filling the fields marks them as modified. The flags are cleared so that LinkFieldsModified
  // reports later edits and not this load.
  ClearLinkFieldsModified();
}

void TTableORMemberFee::PostLinkFields() {
  if (TTableARCustomer* customer = FindMemberCustomer()) {
    customer->UpdatingFromORMemberFee = true;
    try {
      customer->Edit();
      // All link fields are written, changed or not, so they must hold this customer's values from
      // RefreshLinkFields before one of them is edited.
      for (size_t i = 0; i < kLinkFieldCount; ++i) {
        customer->vqFieldByName(kMemberFeeLinks[i].customerField)
            ->SetAsString(fARLinks[i]->GetAsString());
      }
      customer->Post();
    } catch (...) {
      // The failure may come before or after the table has left edit state. Cancel is called just
      // in the first case, so the customer row is not left open for editing.
      if (customer->State() == dsEdit) customer->Cancel();
      customer->UpdatingFromORMemberFee = false;
      throw;
    }
    // ARLinkName may just have changed the customer's name, so the fee row's copy is taken from
    // the customer after the post and before the fee itself is written.
    Obj()->MemberName()->SetAsString(customer->Obj()->Name()->GetAsString());
  }
  ClearLinkFieldsModified();
}

void TTableORMemberFee::FillMemberName() {
  ORMemberFeeObject& fee = *Obj();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  const String member = fee.Member()->GetAsString();
  // The view on Member tells which sort of number it holds. With the customers' view the name is
  // found directly by customer number.
  if (fee.Member()->Viewid != kMemberFeeMembersView) {
    fee.MemberName()->SetAsString(company.ARCustomerName(member));
  } else if (company.ORMemberExists(member, false)) {
    // Reads the name from the company's customer table right after the member check and counts on
    // the check having placed that table on the member's row. No other customer search may come
    // between them.
    fee.MemberName()->SetAsString(
        tables::ARCustomerTable(company).vqFieldByName(u"Name")->GetAsString());
  }
}

// Writes the customer, the fee row and the memo in that order within one transaction. The customer
// goes first because PostLinkFields sets the member name in the fee row; the memo goes last
// because it is stored under the fee's record id.
void TTableORMemberFee::InternalPost() {
  if (State() == dsInsert) FillMemberName();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  RunInTransaction(*Database(), [&] {
    if (fArLinkFieldsActive && LinkFieldsModified()) PostLinkFields();
    // The write reads the row back into the buffer: the memo's text is taken before it.
    const bool memoChanged = fMemo != nullptr && fMemo->Modified();
    const String memo = memoChanged ? fMemo->GetAsString() : String();
    TBoundTable::InternalPost();
    if (!memoChanged) return;
    // Taken after the write, since a new row has no record id before it.
    const int32_t recordId = Obj()->RecordId()->GetAsInteger();
    // The page's present name is looked up and handed back, so that saving the text does not
    // rename the page.
    const String pageName = company.GeMemoPageName(IDTABLEORMEMBERFEE, recordId, kMemoKind, 0);
    company.InsertUpdateGeMemo(IDTABLEORMEMBERFEE, recordId, kMemoKind, 0, memo, pageName, 0,
                               Database());
  });
}

}  // namespace brennic
