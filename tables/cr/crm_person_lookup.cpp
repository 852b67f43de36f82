// The person object's look-up pass, and its customers and members: read once per number through
// the database's CRM cache, with the national register when the number is no customer's.
#include "tables/cr/crm_person_lookup.h"

#include <memory>

#include "companydb/database_cache.h"
#include "companydb/default_database.h"
#include "companydb/member_cache_items.h"
#include "db/field/field.h"
#include "db/table/data_change_lock.h"
#include "db/table/table.h"
#include "foundation/cannot_run_errors.h"
#include "foundation/date_parsing.h"
#include "foundation/date_texts.h"
#include "foundation/icelandic_collation.h"
#include "foundation/messages.h"
#include "foundation/packed_dates.h"
#include "foundation/text_helpers.h"
#include "platform/numbers.h"
#include "platform/string_functions.h"
#include "tables/ar/customer_lookup_table.h"
#include "tables/ar/customer_table.h"
#include "tables/or/member_table.h"
#include "tables/system/register_tables.h"

namespace brennic {
namespace {

// PERSISTENT: the customer record types the look-up reads and writes.
constexpr int32_t kCustomerAndMember = 1, kMemberOnly = 2;
constexpr int32_t kCustomerIndex = 1, kNationIndex = 1;
// The gender codes the look-up writes (value list 70): unknown, and from the national register.
constexpr int32_t kGenderUnknown = 3, kGenderFromRegister = 4;

// The host's field-change event and data-change events are off while the fields are filled;
// both come back, and the one-look-up refresh ends, on every way out.
class LookupQuiet {
 public:
  LookupQuiet(TvqTable& host, bool& forceRefresh)
      : fHost(host),
        fForceRefresh(forceRefresh),
        fSaved(std::move(host.OnFieldChange)),
        fLock(host) {
    fHost.OnFieldChange = nullptr;
  }
  ~LookupQuiet() {
    fHost.OnFieldChange = std::move(fSaved);
    fForceRefresh = false;
  }
  LookupQuiet(const LookupQuiet&) = delete;
  LookupQuiet& operator=(const LookupQuiet&) = delete;

 private:
  TvqTable& fHost;
  bool& fForceRefresh;
  TvqTable::FieldChangeEvent fSaved;
  DataChangeLock fLock;
};

// Month names may start with a capital, also an Icelandic one.
String LowerIcelandic(String text) {
  for (char16_t& c : text) {
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c + 0x20);
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) c = static_cast<char16_t>(c + 0x20);
  }
  return text;
}

using crm::Text;

}  // namespace

void TCRMPerson::DoOnLookupfields(int32_t linkType, const String& number,
                                  const String& ownerNumber) {
  if (TvqField* gender = Field(CrmPersonField::Gender)) gender->SetAsInteger(kGenderUnknown);
  if (Trim(number).empty() || !fActive) return;
  LookupQuiet quiet(fTable, ForceRefresh);
  Field(CrmPersonField::CRMLinkType_)->SetAsInteger(linkType & 0xFF);
  Field(CrmPersonField::CRMLinkNumber)->SetAsString(number);
  static constexpr CrmLinkTypeDef kNoParty{0, 0, CrmSource::None};
  const CrmLinkTypeDef* def = CrmLinkTypeOf(linkType);
  if (def != nullptr && def->tableId != 0) fTableID = def->tableId;
  CrmPersonLookup(*this, linkType, number, ownerNumber).Run(def != nullptr ? *def : kNoParty);
}

void CrmPersonLookup::Run(const CrmLinkTypeDef& def) {
  if (def.source == CrmSource::CachedCustomer || def.source == CrmSource::CachedMember) {
    Cached(def.source == CrmSource::CachedMember);
    return;
  }
  if (def.source == CrmSource::Beneficiary) {
    Beneficiary();
  } else {
    Source(def.source);
  }
  TvqField* zip = p.Field(F::ZipCode);
  p.Field(F::City)->SetAsString(p.Company().PostCodeName(zip->GetAsString()));
}

String CrmPersonLookup::FieldText(const TvqTable& table, const char16_t* name) {
  return table.vqFieldByName(name)->GetAsString();
}

String CrmPersonLookup::WithoutLeadingBlanks(const String& text) {
  size_t begin = 0;
  while (begin < text.size() && text[begin] == u' ') ++begin;
  return text.substr(begin);
}

void CrmPersonLookup::BirthData(uint32_t date, TCrmItem& item, bool withAge) {
  if (date == 0) return;
  item.BirthDayYear = static_cast<int32_t>(date >> 16);
  const int month = static_cast<int>((date >> 8) & 0xFF);
  item.BirthDay =
      IntToStr(date & 0xFF) + u". " + LowerIcelandic(FromAnsi(IcelandicMonthName(month, false)));
  if (withAge) item.AAge = AgeInYears(DateRecToDateTime(date));
}

void CrmPersonLookup::BirthDataFromId(const String& idNumber, TCrmItem& item) {
  const uint32_t date = IdNumberToDateRec(ToAnsi(idNumber));
  if (date != kNoIdNumberDate) BirthData(date, item, true);
}

// --- customers and members ---

void CrmPersonLookup::Cached(bool member) {
  TvqTable& source = member ? static_cast<TvqTable&>(*p.OpenMemberTable())
                            : static_cast<TvqTable&>(*p.OpenCustomerTable());
  TvqDatabaseCache& cache = p.Company().DatabaseCache();
  if (TCrmItem* hit = cache.GetCRMCache(fNumber)) {
    p.AssignFromCrmItem(*hit);
    return;
  }
  // Into the cache only once filled: a look-up that raises leaves nothing half made behind.
  auto item = std::make_unique<TCrmItem>();
  source.SetIndexNumber(kCustomerIndex);
  bool found = FindCustomer(source);
  if (p.CreateIfNotExist) {
    if (found && source.vqFieldByName(u"RecType")->GetAsInteger() == kMemberOnly) {
      RaiseToCustomerAndMember(source, member);
    } else if (!found) {
      p.Company().CreateFromNationCustomer(fNumber, TComboBox_CustomerRecType{0});
      source.SetIndexNumber(kCustomerIndex);
      found = source.Findkey({Variant::Str(fNumber)});
    }
  }
  if (found) {
    CustomerMapping(source, *item);
    if (member && p.DoMemberExtra) MemberData(*item);
    const int32_t recType = source.vqFieldByName(u"RecType")->GetAsInteger();
    if (!fOwnerNumber.empty() && (recType == kCustomerAndMember || recType == kMemberOnly) &&
        source.Findkey({Variant::Str(fOwnerNumber)})) {
      item->ISATNumber = Text(source, u"ISATNumber");
    }
    if (p.Field(F::Attributes)->Active() || p.Field(F::AttributesLookup)->Active()) {
      AttributeTexts(*item);
    }
  } else {
    NationFallBack(*item);
  }
  item->City = p.Company().PostCodeName(item->ZipCode);
  TCrmItem& kept = *item;
  cache.PutCRMCache(fNumber, std::move(item));
  p.AssignFromCrmItem(kept);
}

bool CrmPersonLookup::FindCustomer(TvqTable& customers) {
  // The customer number field compares and seeks the number in its stored form, also when a host
  // keeps it padded wider (links keep 40 characters).
  const Variant key = Variant::Str(fNumber);
  if (!p.ForceRefresh && customers.Active() &&
      customers.vqFieldByName(u"Number")->Compare(key) == 0) {
    return true;
  }
  return customers.Findkey({key});
}

// The look-up table of customers is read-only: a writable customer table made for the call
// raises the row, and the look-up table reads it again.
void CrmPersonLookup::RaiseToCustomerAndMember(TvqTable& customers, bool member) {
  if (member) {
    customers.Edit();
    customers.vqFieldByName(u"RecType")->SetAsInteger(kCustomerAndMember);
    customers.Post();
    return;
  }
  std::unique_ptr<TTableARCustomer> writable = p.Company().Factory<TTableARCustomer>();
  writable->SetIndexNumber(kCustomerIndex);
  if (writable->Findkey({Variant::Str(fNumber)})) {
    writable->Edit();
    writable->vqFieldByName(u"RecType")->SetAsInteger(kCustomerAndMember);
    writable->Post();
  }
  writable.reset();
  customers.SetIndexNumber(kCustomerIndex);
  customers.Findkey({Variant::Str(fNumber)});
}

void CrmPersonLookup::CustomerMapping(TvqTable& customers, TCrmItem& item) {
  item.RecordID = customers.vqFieldByName(u"RecordId")->GetAsInteger();
  for (const CrmPersonFieldDef& def : CrmPersonFieldDefs()) {
    if (def.customerField == nullptr) continue;
    const TvqField& field = *customers.vqFieldByName(def.customerField);
    if (def.itemText != nullptr) {
      item.*def.itemText = def.plainString ? field.GetAsString() : field.GetText(true);
    }
    if (def.itemNumber != nullptr) item.*def.itemNumber = field.GetAsInteger();
    if (def.itemFlag != nullptr) item.*def.itemFlag = field.GetAsBoolean();
  }
  item.Isactive = !item.IsBlocked;
  item.GroupName = p.Company().CustomerGroupName(item.Group);
  const String ownerId = Text(customers, u"BankAccountIdNumber");
  if (ownerId != Text(customers, u"SSNumber")) item.BankAccIdNumber = ownerId;
  BirthDataFromId(item.SSNumber, item);
}

void CrmPersonLookup::MemberData(TCrmItem& item) {
  TCrmMemberExtras& extras = *p.MemberExtras();
  item.MembershipNumberLooup = extras.MembershipNumberField()->GetAsString();
  TvqField* startYear = extras.MemberStartYearField();
  if (startYear->Active() && p.Field(F::MemberGroups)->Active()) {
    p.Field(F::MemberStart)->SetAsInteger(startYear->GetAsInteger());
  }
  // The workplace object may not make its fields (yet): no workplace then.
  if (TvqField* workplace = extras.WorkplaceNumberField()) {
    item.MemberWorkPlaceNumber = workplace->GetText(true);
  }
  if (TvqField* workplace = extras.WorkplaceNameField()) {
    item.MemberWorkPlaceName = workplace->GetAsString();
  }
}

void CrmPersonLookup::NationFallBack(TCrmItem& item) {
  TvqTable& nation = *p.OpenNationTable();
  nation.SetIndexNumber(kNationIndex);
  // The register's key is no right-justified field: the number is sought without the blanks a
  // host padded it with, as the register's look-up asks.
  if (!nation.Findkey({Variant::Str(WithoutLeadingBlanks(fNumber))})) {
    item.Name = FormatCatalogMessage(u"Finnst ekki í þjóðskrá", {}, 3024427);
    return;
  }
  item.Name = Text(nation, u"Name");
  item.Gender = kGenderFromRegister;
  item.Address1 = Text(nation, u"Address");
  item.Address2 =
      Text(nation, u"Street") + u" " + Text(nation, u"House") + u" " + Text(nation, u"Floor");
  item.ZipCode = Text(nation, u"Zipcode");
  item.SSNumber = Text(nation, u"PersIdNumber");
  item.Dead = Text(nation, u"CurrentState") == u"LÉST";
}

void CrmPersonLookup::Beneficiary() {
  TvqTable& customers = *p.OpenCustomerTable();
  customers.SetIndexNumber(kCustomerIndex);
  if (!FindCustomer(customers)) return;
  TCrmItem item;
  CustomerMapping(customers, item);
  p.AssignFromCrmItem(item);
}

}  // namespace brennic
